/*
 * Feeds a drawing tree control and keeps it in step with the application's documents and
 * selection. The first update adds the open documents and applies the pre-selected id; after that,
 * open and close notifications add and remove document nodes, and selection changes elsewhere move
 * the tree's selection. Commands arrive through OnCmdMsg, which takes the tree's find and
 * relations commands and leaves the rest to the form. A relations command opens the selected
 * object for read, runs one query on its database's relation service and shows the result in a
 * modal dialog.
 */
#include "ui/RixUiDwgProbixTreeView.h"

#include <algorithm>
#include <memory>

#include "host/ap/AcApDocManager.h"
#include "host/ap/AcApDocument.h"
#include "host/ap/AcApDocumentIterator.h"
#include "host/aec/AecResourceOverride.h"
#include "host/mfc/modal/AfxMessageBox.h"
#include "host/aec/AecDesc.h"
#include "host/aec/AecDbUtil.h"
#include "host/aec/AecDbDwgData.h"
#include "host/aec/AecUiDocRecord.h"
#include "core/RixDwgTree.h"
#include "core/RixResourceString.h"
#include "ui/RixUiDlgFindObject.h"
#include "ui/RixUiDlgShowRelations.h"
#include "host/mfc/core/CDataExchange.h"
#include "host/win32/SystemMetrics.h"

IMPLEMENT_DYNCREATE(RixUiDwgProbixTreeView, CFormView)

namespace {
// Lower bound in pixels for the tree's width and height, so that a tiny pane still gives the
// control a positive size.
constexpr int kMinimumSize = 50;
}

RixUiDwgProbixTreeView::RixUiDwgProbixTreeView() : CFormView(IDD), m_tree(this) {}

void RixUiDwgProbixTreeView::DoDataExchange(CDataExchange* dx) {
    CFormView::DoDataExchange(dx);
    DDX_Control(dx, kTreeControl, m_tree);
}

void RixUiDwgProbixTreeView::OnInitialUpdate() {
    // The base call runs the data exchange that attaches m_tree to its window, so it must come
    // before the first node is added.
    CFormView::OnInitialUpdate();
    std::unique_ptr<AcApDocumentIterator> it(acDocManagerPtr()->newAcApDocumentIterator());
    for (; it && !it->done(); it->step())
        if (AcApDocument* doc = it->document()) m_tree.addDocumentNode(doc, false);
    m_tree.dwgTree()->expandAll(false);
    m_tree.selectObject(m_preSelectedId);
    CRect client;
    GetClientRect(&client);
    layoutControl(client.Width(), client.Height());
}

void RixUiDwgProbixTreeView::OnSize(UINT type, int cx, int cy) {
    CFormView::OnSize(type, cx, cy);
    layoutControl(cx, cy);
}

void RixUiDwgProbixTreeView::layoutControl(int cx, int cy) {
    // Size messages can arrive while the form is still being created, and a minimised window
    // reports 0 by 0. Both are skipped; OnInitialUpdate lays out again once the tree has its
    // window.
    if (cx == 0 || cy == 0 || !m_hWnd || !m_tree.m_hWnd) return;
    const int bx = GetSystemMetrics(SM_CXBORDER);
    const int by = GetSystemMetrics(SM_CYBORDER);
    // The tree is inset by one border on each side. With borders of 1 and a client area of 300 by
    // 40 it becomes 298 by 50: the height of 38 is raised to the minimum and runs past the client
    // area.
    m_tree.SetWindowPos(nullptr, bx, by, std::max(kMinimumSize, cx - 2 * bx), std::max(kMinimumSize, cy - 2 * by),
                        SWP_NOZORDER);
}

AcDbObjectId RixUiDwgProbixTreeView::curSelection() const {
    return m_tree.m_hWnd ? m_tree.currentObjectId() : m_preSelectedId;
}

void RixUiDwgProbixTreeView::dwgFileOpened(AcDbDatabase* db) {
    m_tree.addDocumentNode(acDocManagerPtr()->document(db), true);
}

void RixUiDwgProbixTreeView::dwgFileClosing(AcDbDatabase* db) {
    m_tree.removeDocumentNodes(acDocManagerPtr()->document(db));
}

void RixUiDwgProbixTreeView::updateView(const AcRxObject* object) { m_tree.selectNodeFor(object); }

void RixUiDwgProbixTreeView::pickfirstModified() {
    AecUiDocRecord* record = AecUiDocRecord::current();
    const AcDbObjectIdArray* ids = record ? record->pickfirstSet() : nullptr;
    // A missing record or an empty pick-first set leaves the tree's selection as it is.
    if (ids && !ids->isEmpty()) m_tree.selectObject(ids->last());
}

BOOL RixUiDwgProbixTreeView::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) {
    const bool relations = id == RixUiCtrlDwgTree::kCmdRelationsFirst || id == RixUiCtrlDwgTree::kCmdRelationsSecond ||
                           id == RixUiCtrlDwgTree::kCmdRelationsThird;
    if (relations && code == CN_COMMAND) {
        // A non-null handlerInfo means the framework is only asking whether a handler exists, so
        // the command is claimed without being run.
        if (!handlerInfo) showRelations(id);
        return TRUE;
    }
    if (id == RixUiCtrlDwgTree::kCmdFindObject && code == CN_COMMAND) {
        if (!handlerInfo) {
            // The dialog keeps its radix with the module's settings.
            AecResourceOverride scope(resourceModuleName());
            RixUiDlgFindObject dialog;
            if (dialog.DoModal() == IDOK) dialog.selectFoundObject();
        }
        return TRUE;
    }
    return CFormView::OnCmdMsg(id, code, extra, handlerInfo);
}

void RixUiDwgProbixTreeView::showRelations(UINT command) {
    AecResourceOverride scope(resourceModuleName());
    HTREEITEM item = m_tree.GetSelectedItem();
    if (!item) return;
    const RixTreeInfo info = m_tree.nodeInfo(item);
    // A document node is passed over silently; other nodes without a valid object id get a
    // message.
    if (info.type() == RixTreeInfo::kDocument) return;
    const AcDbObjectId id = info.type() == RixTreeInfo::kObjectId ? info.objectId() : AcDbObjectId::kNull;
    if (!id.isValid()) {
        AfxMessageBox(rixResourceString(RixString::kNoObjectSelected), MB_OK);
        return;
    }
    AcDbObject* object = nullptr;
    // Once this succeeds the object is open for read, and each later way out has to close it, the
    // one for a missing relation service included.
    if (const Acad::ErrorStatus es = AecDbUtil::openObject(object, id, AcDb::kForRead); es != Acad::eOk) {
        AecDesc::errorReport(es);
        return;
    }
    AecDbDwgData* data = AecDbDwgData::forDatabase(object->database());
    const AecDbRelationService* service = data ? data->relationService() : nullptr;
    if (!service) {
        AfxMessageBox(rixResourceString(RixString::kNoRelationService), MB_OK);
        object->close();
        return;
    }
    AcDbObjectIdArray ids(0, 8);
    AcArray<Adesk::Int32> kinds(0, 8);
    RixString::Id title = RixString::kRelationsFirstTitle;
    // OnCmdMsg passes in only the three relations commands, so the last branch stands for the
    // third.
    if (command == RixUiCtrlDwgTree::kCmdRelationsFirst) {
        service->getReferences(object, ids, kinds);
    } else if (command == RixUiCtrlDwgTree::kCmdRelationsSecond) {
        service->getReferencedBy(object, ids, kinds);
        title = RixString::kRelationsSecondTitle;
    } else {
        service->getOwnership(object, ids, kinds);
        title = RixString::kRelationsThirdTitle;
    }
    RixUiDlgShowRelations dialog;
    dialog.setTitle(rixResourceString(title));
    dialog.setIds(ids);
    dialog.setKinds(kinds);
    dialog.DoModal();
    object->close();
}
