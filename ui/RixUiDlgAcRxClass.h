#pragma once
#include "host/aec/AecUiDlgBase.h"
#include "host/mfc/controls/CEdit.h"
#include "ui/controls/RixUiCtrlAcRxClassTree.h"

class AcRxClass;

// The run-time class browser: the host's class tree beside the selected
// class's description; its find button picks a class by name. Its
// placement is kept under "AcRxClassTree".
class RixUiDlgAcRxClass : public AecUiDlgBase {
    DECLARE_DYNAMIC(RixUiDlgAcRxClass)
public:
    explicit RixUiDlgAcRxClass(CWnd* parent = nullptr);

    // The class selected when the dialog opens.
    void setClass(AcRxClass* cls) { m_initialClass = cls; }
    RixUiCtrlAcRxClassTree& classTree() { return m_tree; }

    const char* settingsSection() const override { return "AcRxClassTree"; }
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnSize(UINT type, int cx, int cy) override;

private:
    void findClass();

    CEdit m_infoText;
    RixUiCtrlAcRxClassTree m_tree;
    AcRxClass* m_initialClass = nullptr;
};
