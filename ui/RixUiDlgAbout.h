#pragma once
#include "host/aec/AecUiDlgBase.h"
#include "ui/controls/RixHyperlink.h"

// The about box: the module's version text and a link to the maker's web page.
class RixUiDlgAbout : public AecUiDlgBase {
    DECLARE_DYNAMIC(RixUiDlgAbout)
public:
    // The web page the link opens.
    static const char kWebPage[];

    explicit RixUiDlgAbout(CWnd* parent = nullptr);

    RixHyperlink& link() { return m_link; }

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    RixHyperlink m_link;
};
