#pragma once
#include "host/db/types/AcDbObjectId.h"
#include "ui/controls/RixUiCtrlDwgTree.h"
#include "host/mfc/windows/CFormView.h"
#include "resources/RixDialog.h"

class AcDbDatabase;
class AcRxObject;

// The main window's tree pane: a form (template 118) holding the drawing
// tree control, which fills it. Its first update puts every open document
// into the tree and selects the pre-selected object.
class RixUiDwgProbixTreeView : public CFormView {
    DECLARE_DYNCREATE(RixUiDwgProbixTreeView)
public:
    enum { IDD = RixDialog::kTreePane, kTreeControl = RixDialog::kTreeControl };

    RixUiDwgProbixTreeView();

    void OnInitialUpdate() override;
    void OnSize(UINT type, int cx, int cy) override;
    void DoDataExchange(CDataExchange* dx) override;
    // The tree's find command (the find-object dialog, whose object the
    // panes then show and the tree selects) and its relations commands (the
    // selected object's relations by one of the framework's three queries).
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;

    // The tree's current object; before the control exists, the pre-selected one.
    AcDbObjectId curSelection() const;
    void setPreSelected(const AcDbObjectId& id) { m_preSelectedId = id; }
    void dwgFileOpened(AcDbDatabase* db);
    void dwgFileClosing(AcDbDatabase* db);
    // Selects the node of an object some other pane selected.
    void updateView(const AcRxObject* object);
    // Follows the drawing's selection: its last object becomes the tree's.
    void pickfirstModified();
    void closeView() {}

    RixUiCtrlDwgTree& treeControl() { return m_tree; }

private:
    void layoutControl(int cx, int cy);
    void showRelations(UINT command);

    RixUiCtrlDwgTree m_tree;
    AcDbObjectId m_preSelectedId;
};
