#include "ui/RixUiDwgProbixTreeView.h"

#include <algorithm>
#include <memory>

#include "host/ap/AcApDocManager.h"
#include "host/ap/AcApDocument.h"
#include "host/ap/AcApDocumentIterator.h"
#include "host/aec/AecResourceOverride.h"
#include "host/aec/AecUiDocRecord.h"
#include "core/RixDwgTree.h"
#include "core/RixResourceString.h"
#include "ui/RixUiDlgFindObject.h"
#include "host/mfc/core/CDataExchange.h"
#include "host/win32/SystemMetrics.h"

IMPLEMENT_DYNCREATE(RixUiDwgProbixTreeView, CFormView)

namespace {
constexpr int kMinimumSize = 50;
}

RixUiDwgProbixTreeView::RixUiDwgProbixTreeView() : CFormView(IDD), m_tree(this) {}

void RixUiDwgProbixTreeView::DoDataExchange(CDataExchange* dx) {
    CFormView::DoDataExchange(dx);
    DDX_Control(dx, kTreeControl, m_tree);
}

void RixUiDwgProbixTreeView::OnInitialUpdate() {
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
    if (cx == 0 || cy == 0 || !m_hWnd || !m_tree.m_hWnd) return;
    const int bx = GetSystemMetrics(SM_CXBORDER);
    const int by = GetSystemMetrics(SM_CYBORDER);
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
    if (ids && !ids->isEmpty()) m_tree.selectObject(ids->last());
}

BOOL RixUiDwgProbixTreeView::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) {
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
