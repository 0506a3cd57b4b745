/*
 * Implements font and brush handles as heap records that begin with a kind tag, and converts
 * between LOGFONTA and QFont. newFont and newBrush enter each record in a set of live addresses,
 * and an untyped handle must pass isLive before kindOf reads its tag. Stock objects and system
 * colour brushes are made on first use, kept, and refused by DeleteObject. rixQFont turns a font
 * handle into a QFont and falls back to the default font for a handle that is not a live font.
 */
#include "host/win32/GdiObjects.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <cstring>
#include <unordered_set>

#include "host/win32/GdiQt.h"
#include "host/win32/SystemMetrics.h"

// Every GDI object starts with its kind, so a bare HGDIOBJ can be told apart.
enum class GdiKind { kFont = 0x464f4e54, kBrush = 0x42525348 };

// kind has to stay the first member, here and in HBRUSH__, because kindOf reads it through an
// untyped pointer.
struct HFONT__ {
    GdiKind kind = GdiKind::kFont;
    LOGFONTA logFont;
    bool stock = false;
};

// null marks the stock NULL_BRUSH, which has no colour to paint with; stock bars deletion.
struct HBRUSH__ {
    GdiKind kind = GdiKind::kBrush;
    COLORREF color = 0;
    bool null = false;
    bool stock = false;
};

namespace {

std::unordered_set<const void*>& liveObjects() {
    static std::unordered_set<const void*> objects;
    return objects;
}

bool isLive(const void* object) { return object && liveObjects().count(object) != 0; }

// Call this only after isLive: it dereferences the handle to read the tag.
GdiKind kindOf(const void* object) { return *static_cast<const GdiKind*>(object); }

HFONT newFont(const LOGFONTA& lf, bool stock) {
    auto* f = new HFONT__;
    f->logFont = lf;
    // The caller's face name may fill the array without a terminator; ending it here keeps later
    // string reads inside the array.
    f->logFont.lfFaceName[LF_FACESIZE - 1] = '\0';
    f->stock = stock;
    liveObjects().insert(f);
    return f;
}

HBRUSH newBrush(COLORREF color, bool null, bool stock) {
    auto* b = new HBRUSH__;
    b->color = color;
    b->null = null;
    b->stock = stock;
    liveObjects().insert(b);
    return b;
}

bool haveGuiApp() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

// Face names that Windows dialog templates use and that stand for "the
// system's dialog font" here.
bool isDialogFace(const char* face) {
    // The empty name is in the list so that a font without a face name keeps the application's
    // family. The comparison ignores case.
    static const char* const names[] = {"", "MS Shell Dlg", "MS Shell Dlg 2", "MS Sans Serif", "System", "Tahoma"};
    for (const char* n : names)
        if (qstricmp(face, n) == 0) return true;
    return false;
}

LOGFONTA stockLogFont(int index) {
    // The system fonts need a GUI application, so without one a fixed description is returned. A
    // height of -12 asks for characters 12 pixels high.
    if (!haveGuiApp()) {
        LOGFONTA lf;
        lf.lfHeight = -12;
        lf.lfWeight = FW_NORMAL;
        std::strcpy(lf.lfFaceName, index == ANSI_FIXED_FONT || index == OEM_FIXED_FONT || index == SYSTEM_FIXED_FONT
                                       ? "Monospace"
                                       : "Sans Serif");
        return lf;
    }
    bool fixed = index == ANSI_FIXED_FONT || index == OEM_FIXED_FONT || index == SYSTEM_FIXED_FONT;
    return rixLogFont(fixed ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QGuiApplication::font());
}

}  // namespace

LOGFONTA rixLogFont(const QFont& font) {
    LOGFONTA lf;
    // QFontInfo describes the font Qt really matched, so a pixel size is available even when the
    // font was set in points. The minus sign marks it as character height, which rixQFont reads
    // back unchanged.
    QFontInfo info(font);
    lf.lfHeight = -info.pixelSize();
    lf.lfWeight = info.bold() ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = font.italic() ? 1 : 0;
    lf.lfUnderline = font.underline() ? 1 : 0;
    lf.lfStrikeOut = font.strikeOut() ? 1 : 0;
    lf.lfCharSet = DEFAULT_CHARSET;
    // The name is cut in bytes, not characters, to leave room for the terminator: with LF_FACESIZE
    // at 32, at most 31 bytes are copied.
    QByteArray face = font.family().toUtf8().left(LF_FACESIZE - 1);
    std::memcpy(lf.lfFaceName, face.constData(), static_cast<size_t>(face.size()));
    lf.lfFaceName[face.size()] = '\0';
    return lf;
}

QFont rixQFont(HFONT font) {
    QFont base = haveGuiApp() ? QGuiApplication::font() : QFont();
    if (!isLive(font) || kindOf(font) != GdiKind::kFont) return base;
    const LOGFONTA& lf = font->logFont;
    QFont q = base;
    if (!isDialogFace(lf.lfFaceName)) q.setFamily(QString::fromUtf8(lf.lfFaceName));
    // A negative height is the character height, so -16 gives 16 pixels. A positive one is the
    // height of the whole cell and is taken at four fifths: 20 gives 16. For 1 the division yields
    // 0, which Qt does not accept as a size, so 1 is kept. Zero leaves the default size.
    if (lf.lfHeight < 0)
        q.setPixelSize(-lf.lfHeight);
    else if (lf.lfHeight > 0)
        q.setPixelSize(lf.lfHeight * 4 / 5 > 0 ? lf.lfHeight * 4 / 5 : lf.lfHeight);
    // Weight 0 means no preference and keeps the default; others are clamped, so 50 becomes 100
    // and 1000 becomes 900.
    if (lf.lfWeight > 0) q.setWeight(static_cast<QFont::Weight>(qBound(100, static_cast<int>(lf.lfWeight), 900)));
    q.setItalic(lf.lfItalic != 0);
    q.setUnderline(lf.lfUnderline != 0);
    q.setStrikeOut(lf.lfStrikeOut != 0);
    return q;
}

HFONT CreateFontIndirectA(const LOGFONTA* font) { return font ? newFont(*font, false) : nullptr; }

HBRUSH CreateSolidBrush(COLORREF color) { return newBrush(color, false, false); }

HBRUSH GetSysColorBrush(int index) {
    // One brush per colour index, made on first use; the colour is read anew.
    static HBRUSH brushes[32] = {};
    if (index < 0 || index >= 32) return nullptr;
    if (!brushes[index]) brushes[index] = newBrush(0, false, true);
    // The record is shared, so handles given out earlier for this index show the new colour too.
    brushes[index]->color = GetSysColor(index);
    return brushes[index];
}

HGDIOBJ GetStockObject(int index) {
    // One slot for each index from 0 to DEFAULT_GUI_FONT, which is 17; the array has to grow with
    // that bound.
    static HGDIOBJ objects[18] = {};
    if (index < 0 || index > DEFAULT_GUI_FONT) return nullptr;
    if (objects[index]) return objects[index];
    switch (index) {
    case WHITE_BRUSH: objects[index] = newBrush(RGB(255, 255, 255), false, true); break;
    case LTGRAY_BRUSH: objects[index] = newBrush(RGB(192, 192, 192), false, true); break;
    case GRAY_BRUSH: objects[index] = newBrush(RGB(128, 128, 128), false, true); break;
    case DKGRAY_BRUSH: objects[index] = newBrush(RGB(64, 64, 64), false, true); break;
    case BLACK_BRUSH: objects[index] = newBrush(RGB(0, 0, 0), false, true); break;
    case NULL_BRUSH: objects[index] = newBrush(0, true, true); break;
    case OEM_FIXED_FONT:
    case ANSI_FIXED_FONT:
    case ANSI_VAR_FONT:
    case SYSTEM_FONT:
    case DEVICE_DEFAULT_FONT:
    case SYSTEM_FIXED_FONT:
    // The result is cached, so a font first asked for before the GUI application exists keeps its
    // fallback description.
    case DEFAULT_GUI_FONT: objects[index] = newFont(stockLogFont(index), true); break;
    // Indexes within range that have no case, such as the Win32 stock pens, give null and leave
    // their slot empty.
    default: return nullptr;
    }
    return objects[index];
}

// Describes fonts only. A null buffer asks for the size needed; a buffer that is too small gets 0
// and no partial copy.
int GetObjectA(HGDIOBJ object, int size, void* buffer) {
    if (!isLive(object) || kindOf(object) != GdiKind::kFont) return 0;
    if (!buffer) return static_cast<int>(sizeof(LOGFONTA));
    if (size < static_cast<int>(sizeof(LOGFONTA))) return 0;
    std::memcpy(buffer, &static_cast<HFONT>(object)->logFont, sizeof(LOGFONTA));
    return static_cast<int>(sizeof(LOGFONTA));
}

BOOL DeleteObject(HGDIOBJ object) {
    // The liveness test comes before the tag is read, so deleting a handle a second time returns
    // FALSE instead of touching freed memory.
    if (!isLive(object)) return FALSE;
    if (kindOf(object) == GdiKind::kFont) {
        auto* f = static_cast<HFONT>(object);
        if (f->stock) return FALSE;
        // Contexts that still have the font selected are not told; they notice through rixIsFont
        // once the address has left the set.
        liveObjects().erase(f);
        delete f;
        return TRUE;
    }
    auto* b = static_cast<HBRUSH>(object);
    if (b->stock) return FALSE;
    liveObjects().erase(b);
    delete b;
    return TRUE;
}

bool rixIsFont(HGDIOBJ object) { return isLive(object) && kindOf(object) == GdiKind::kFont; }
bool rixIsBrush(HGDIOBJ object) { return isLive(object) && kindOf(object) == GdiKind::kBrush; }

// On false, color keeps its old value; this covers dead handles, fonts and the null brush.
bool rixBrushColor(HBRUSH brush, COLORREF& color) {
    if (!rixIsBrush(brush) || brush->null) return false;
    color = brush->color;
    return true;
}
