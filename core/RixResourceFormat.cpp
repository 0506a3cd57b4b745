#include "core/RixResourceFormat.h"

#include <cstring>

#include "core/RixResourceString.h"

// Scans the format once from left to right. Texts pair with conversions by position alone, since
// the conversion letter is skipped unread: "%-5d of %s" with "3" and "7" gives "3 of 7".
AecRmCString rixFormatText(const char* format, std::initializer_list<const char*> texts) {
    AecRmCString out;
    if (!format) return out;
    const char* const* next = texts.begin();
    for (const char* p = format; *p; ++p) {
        if (*p != '%') {
            out += *p;
            continue;
        }
        if (p[1] == '%') {
            out += '%';
            ++p;
            continue;
        }
        // Flags, width, precision and length letters up to the conversion.
        const char* q = p + 1;
        while (*q && std::strchr("-+ #0123456789.hlLqjzt", *q)) ++q;
        // An unfinished conversion at the end is copied as it stands, so "50%" stays "50%".
        if (!*q) {
            out += p;
            break;
        }
        if (next != texts.end()) {
            // A null text adds nothing but still uses up its turn.
            if (*next) out += *next;
            ++next;
        }
        p = q;
    }
    return out;
}

AecRmCString rixFormatResource(RixString::Id id, std::initializer_list<const char*> texts) {
    return rixFormatText(rixResourceString(id), texts);
}
