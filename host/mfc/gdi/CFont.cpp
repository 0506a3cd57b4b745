/*
 * Creates fonts from a description or a point size, and keeps one lasting wrapper for each
 * non-null handle passed to FromHandle. Both creation routes end in CreateFontIndirect, which
 * refuses while the object already holds a font.
 */
#include "host/mfc/gdi/CFont.h"

#include <cstring>
#include <map>
#include <memory>

#include "host/mfc/gdi/CDC.h"
#include "host/win32/DeviceContext.h"

IMPLEMENT_DYNCREATE(CFont, CGdiObject)

CFont* CFont::FromHandle(HFONT font) {
    if (!font) return nullptr;
    static std::map<HFONT, std::unique_ptr<CFont>> wrappers;
    // The lookup adds an empty entry for a new handle; equal handles get the same wrapper pointer.
    auto& wrapper = wrappers[font];
    if (!wrapper) {
        wrapper = std::make_unique<CFont>();
        wrapper->m_hObject = font;
    }
    return wrapper.get();
}

BOOL CFont::CreateFontIndirect(const LOGFONTA* logFont) {
    if (m_hObject || !logFont) return FALSE;
    m_hObject = ::CreateFontIndirectA(logFont);
    return m_hObject != nullptr;
}

BOOL CFont::CreatePointFont(int pointSize, const char* faceName, CDC* dc) {
    LOGFONTA lf;
    int dpi = 96;
    if (dc && dc->m_hDC) {
        dpi = ::GetDeviceCaps(dc->m_hDC, LOGPIXELSY);
    } else {
        HDC screen = ::CreateCompatibleDC(nullptr);
        dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
        ::DeleteDC(screen);
    }
    // 720 is 72 points per inch times ten: 120 tenths at 96 dpi give -16. The minus asks for
    // character height, not cell height.
    lf.lfHeight = -MulDiv(pointSize, dpi, 720);
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    if (faceName) std::strncpy(lf.lfFaceName, faceName, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

int CFont::GetLogFont(LOGFONTA* logFont) const { return ::GetObjectA(m_hObject, sizeof(LOGFONTA), logFont); }
