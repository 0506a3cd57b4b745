#pragma once
// A font object: made from a LOGFONT or a point size and face name.
#include "host/mfc/gdi/CGdiObject.h"

class CDC;

class CFont : public CGdiObject {
    DECLARE_DYNCREATE(CFont)
public:
    CFont() = default;
    // A wrapper of a font owned elsewhere; it stays valid for the process
    // and does not delete the font.
    static CFont* FromHandle(HFONT font);
    operator HFONT() const { return static_cast<HFONT>(m_hObject); }

    BOOL CreateFontIndirect(const LOGFONTA* logFont);
    // `pointSize` in tenths of a point.
    BOOL CreatePointFont(int pointSize, const char* faceName, CDC* dc = nullptr);
    int GetLogFont(LOGFONTA* logFont) const;
};
