#pragma once
// The inspector window in process: the module's application object loaded
// as the host loads it (handlers, views, reactors, commands, the frame's
// hooks), drawings built in code and opened in the host's document manager,
// the window opened by the command rix_rixprobix, and message boxes and file
// dialogs answered by the test.
#include <deque>
#include <string>
#include <vector>

#include "host/db/core/AcArray.h"
#include "host/db/types/AcDbObjectId.h"
#include "host/mfc/modal/CCallbackModalDriver.h"
#include "host/win32/TreeViewMessages.h"
#include "tests/shell/ShellInProcess.h"

class AcApDocument;
class AcDbDatabase;
class RixUiCtrlDwgTree;
class RixUiDwgProbixFrame;
class RixUiDwgProbixView;

class InspectorWindowTest : public ShellInProcessTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new drawing, current from now on, with `lines` lines in model space.
    AcApDocument* openDrawing(const char* name, int lines = 0);
    static AcDbObjectId addLine(AcDbDatabase* db, double x = 0);
    static AcDbObjectIdArray modelSpaceIds(AcDbDatabase* db);
    // Types the command as a user would.
    void command(const std::string& typed);
    RixUiDwgProbixFrame* openInspector();
    RixUiCtrlDwgTree* tree();
    RixUiDwgProbixView* pane(int index);
    std::string summaryText();
    // The first node whose text is `label`, below `below` (null: anywhere).
    static HTREEITEM findItem(RixUiCtrlDwgTree* tree, const std::string& label, HTREEITEM below = nullptr);

    CCallbackModalDriver m_driver;
    std::vector<std::string> m_messages;  // message boxes shown, in order
    std::deque<int> m_messageAnswers;     // buttons to press; the default when empty
    std::string m_fileAnswer;             // the file dialogs' answer; cancelled when empty
    std::vector<AcApDocument*> m_docs;

private:
    CModalDriver* m_previousDriver = nullptr;
};
