#pragma once
// Helpers of the event-log tests: the module's English resources, settings
// in a scratch file, the module's reactors as the application makes them,
// two drawings open in the host's document manager, and editor-log
// displays in a parent window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/db/types/AcDbObjectId.h"
#include "core/RixDwgProbix.h"
#include "host/mfc/windows/CWnd.h"

class AcApDocument;
class AcDbDatabase;
class RixAcDbObjectViewEditorReactor;
class RixUiCrtlHListBox;

// The lines of a list box.
std::vector<std::string> linesOf(const RixUiCrtlHListBox* list);

// What the main window was told through its hooks.
struct FrameRecord {
    bool exists = false;
    bool hasTree = false;
    int pickfirstModified = 0;
    std::vector<AcDbDatabase*> opened, closing;
    // The tree: the ids inserted (in order), removed, and expansions.
    std::vector<AcDbObjectId> inserted, removed;
    int expansions = 0;
};

class ReactorTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The main window's hooks, recording into `frame`; a tree whose insert
    // answers 1 while the object's owner has no node.
    void installFrame(bool withTree);
    // A display as a pane opens it, and closes it.
    RixUiCrtlHListBox* openDisplay();
    void closeDisplay(RixUiCrtlHListBox* display);
    // Appends a line to model space of `db`; its id.
    static AcDbObjectId appendLine(AcDbDatabase* db);
    static void setErased(AcDbObjectId id, bool erased);
    // Tells the editor reactors, as the host does at the end of a command.
    static void endCommand(const char* name = "LINE");

    CWnd m_parent;
    RixAcDbObjectViewEditorReactor* m_view = nullptr;
    std::vector<RixUiCrtlHListBox*> m_displays;
    AcApDocument* m_docA = nullptr;
    AcApDocument* m_docB = nullptr;
    static FrameRecord frame;
};
