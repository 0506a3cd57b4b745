#pragma once
#include "host/aec/AecUiDlgBase.h"

// The display preferences: how integers and how references to objects are
// written. OK sets them in the registry and refreshes every pane of the
// inspector window.
class RixUiDlgOptions : public AecUiDlgBase {
    DECLARE_DYNAMIC(RixUiDlgOptions)
public:
    explicit RixUiDlgOptions(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
};
