#include "host/aec/AecUiPp.h"

#include "host/aec/AecUiResourceHandle.h"
#include "host/win32/ModuleInstance.h"

IMPLEMENT_DYNAMIC(AecUiPp, CPropertyPage)

AecUiPp::AecUiPp(UINT templateId, HINSTANCE resources, UINT captionId)
    : CPropertyPage(templateId, captionId), m_resources(resources ? resources : aecResourceHandle()) {
    // The sheet makes the page later, maybe with other resources current:
    // the page's template is taken from its own resources now.
    InitModalIndirect(rixFindDialog(m_resources, templateId));
}
