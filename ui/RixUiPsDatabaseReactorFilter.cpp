/*
 * Builds a two-page property sheet whose pages are its own members, so they live as long as the
 * sheet.
 */
#include "ui/RixUiPsDatabaseReactorFilter.h"

#include "host/aec/AecUiResourceHandle.h"
#include "core/RixResourceString.h"

IMPLEMENT_DYNAMIC(RixUiPsDatabaseReactorFilter, AecUiPs)

RixUiPsDatabaseReactorFilter::RixUiPsDatabaseReactorFilter(CWnd* parent)
    : AecUiPs(RixString::kListFilterCaption, parent, aecResourceHandle(resourceModuleName())) {
    AddPage(&m_documentPage);
    AddPage(&m_objectPage);
}
