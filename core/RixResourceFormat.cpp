#include "core/RixResourceFormat.h"

#include <cstring>

#include "core/RixResourceString.h"

AecRmCString rixFormatText(const char* format, std::initializer_list<const char*> texts) {
    AecRmCString out;
    rixFormatTextInto(out, format, texts);
    return out;
}

void rixFormatTextInto(AecRmCString& out, const char* format, std::initializer_list<const char*> texts) {
    out.Empty();
    if (!format) return;
    const char* const* next = texts.begin();
    const char* p = format;
    while (*p) {
        // The text up to the next conversion in one piece: logs fill a
        // format per event.
        const char* percent = std::strchr(p, '%');
        if (!percent) {
            out.Append(p);
            break;
        }
        out.Append(p, static_cast<int>(percent - p));
        if (percent[1] == '%') {
            out += '%';
            p = percent + 2;
            continue;
        }
        // Flags, width, precision and length letters up to the conversion.
        const char* q = percent + 1;
        while (*q && std::strchr("-+ #0123456789.hlLqjzt", *q)) ++q;
        if (!*q) {
            out.Append(percent);
            break;
        }
        if (next != texts.end()) {
            if (*next) out += *next;
            ++next;
        }
        p = q + 1;
    }
}

AecRmCString rixFormatResource(RixString::Id id, std::initializer_list<const char*> texts) {
    return rixFormatText(rixResourceString(id), texts);
}
