#pragma once
#include <initializer_list>
#include <vector>

#include "host/aec/AecUiPp.h"
#include "views/RixAcDbFilter.h"

// What the pages of the list filters share: the check box that makes the
// filter apply, the controls it switches on and off, and the lists filled
// from the page's own copy of the filter, which OK keeps.
class RixUiPpListFilter : public AecUiPp {
    DECLARE_DYNAMIC(RixUiPpListFilter)
public:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

    virtual void refillLists() = 0;
    virtual void updateEnabling();

protected:
    RixUiPpListFilter(UINT templateId, UINT captionId, UINT activeCheckId, std::initializer_list<UINT> switched);

    // The page's copy of the filter.
    virtual RixAcDbFilter& listFilter() = 0;
    // True when the command was the active check's click, handled here.
    bool onActiveCheck(WPARAM wParam);

private:
    UINT m_activeCheckId;
    std::vector<UINT> m_switched;
    int m_activeCheck = 0;
};
