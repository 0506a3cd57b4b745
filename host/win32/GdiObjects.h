#pragma once
// Fonts and brushes: logical fonts created from LOGFONT records, solid and
// system-colour brushes, and the stock objects. Stock objects are never
// deleted; DeleteObject ignores them.
#include "host/win32/Win32Types.h"

constexpr int LF_FACESIZE = 32;

struct LOGFONTA {
    LONG lfHeight = 0;  // < 0: character height in pixels; > 0: cell height; 0: default
    LONG lfWidth = 0;
    LONG lfEscapement = 0;
    LONG lfOrientation = 0;
    LONG lfWeight = 0;  // 0 default, 400 normal, 700 bold
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = 0;
    BYTE lfOutPrecision = 0;
    BYTE lfClipPrecision = 0;
    BYTE lfQuality = 0;
    BYTE lfPitchAndFamily = 0;
    char lfFaceName[LF_FACESIZE] = {};
};
using LOGFONT = LOGFONTA;

constexpr LONG FW_DONTCARE = 0;
constexpr LONG FW_NORMAL = 400;
constexpr LONG FW_BOLD = 700;
constexpr BYTE ANSI_CHARSET = 0;
constexpr BYTE DEFAULT_CHARSET = 1;

constexpr int WHITE_BRUSH = 0;
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int DKGRAY_BRUSH = 3;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int HOLLOW_BRUSH = NULL_BRUSH;
constexpr int OEM_FIXED_FONT = 10;
constexpr int ANSI_FIXED_FONT = 11;
constexpr int ANSI_VAR_FONT = 12;
constexpr int SYSTEM_FONT = 13;
constexpr int DEVICE_DEFAULT_FONT = 14;
constexpr int SYSTEM_FIXED_FONT = 16;
constexpr int DEFAULT_GUI_FONT = 17;

HFONT CreateFontIndirectA(const LOGFONTA* font);
inline HFONT CreateFontIndirect(const LOGFONTA* font) { return CreateFontIndirectA(font); }
HBRUSH CreateSolidBrush(COLORREF color);
// The brush of a system colour (COLOR_...); owned by the system.
HBRUSH GetSysColorBrush(int index);
// A stock brush or font; null for an unknown index.
HGDIOBJ GetStockObject(int index);
// Copies a font's LOGFONTA (size at least sizeof(LOGFONTA)) and returns the
// bytes copied; 0 for anything else. With a null buffer, the size needed.
int GetObjectA(HGDIOBJ object, int size, void* buffer);
inline int GetObject(HGDIOBJ object, int size, void* buffer) { return GetObjectA(object, size, buffer); }
// Frees a font or brush that was created; false for stock and unknown objects.
BOOL DeleteObject(HGDIOBJ object);

// Whether `object` is a live font / brush of this service.
bool rixIsFont(HGDIOBJ object);
bool rixIsBrush(HGDIOBJ object);
// The colour of a brush; false for the null brush and non-brushes.
bool rixBrushColor(HBRUSH brush, COLORREF& color);
