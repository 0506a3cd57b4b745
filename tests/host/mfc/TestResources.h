#pragma once
// A resource module defined in the tests: strings, menus and dialog
// templates, made current for the window layer by ScopedTestResources.
#include "host/mfc/core/AfxResourceHandle.h"
#include "host/win32/ResourceData.h"

namespace test_ids {
constexpr unsigned kDialog = 100;
constexpr unsigned kPage1 = 101;
constexpr unsigned kPage2 = 102;
constexpr unsigned kForm = 110;
constexpr unsigned kMenu = 200;
constexpr unsigned kBadMenu = 201;
constexpr unsigned kSheetCaption = 300;
constexpr unsigned kGreeting = 301;
// Controls of kDialog.
constexpr unsigned kEdit = 185;
constexpr unsigned kDecimal = 187;
constexpr unsigned kHex = 189;
constexpr unsigned kCheck = 190;
constexpr unsigned kList = 191;
constexpr unsigned kCombo = 192;
constexpr unsigned kLabel = 193;
// Controls of the pages and the form.
constexpr unsigned kPageCheck = 241;
constexpr unsigned kPageEdit = 242;
constexpr unsigned kSelector = 175;
}  // namespace test_ids

const RixResourceModule& testResources();

class ScopedTestResources {
public:
    ScopedTestResources() : m_previous(AfxGetResourceHandle()) { AfxSetResourceHandle(rixResourceInstance(&testResources())); }
    ~ScopedTestResources() { AfxSetResourceHandle(m_previous); }

private:
    HINSTANCE m_previous;
};
