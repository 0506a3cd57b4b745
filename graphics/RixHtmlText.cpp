/*
 * Escapes five HTML characters in a single pass, so an ampersand it writes is not escaped again;
 * null text gives an empty string.
 */
#include "graphics/RixHtmlText.h"

AecRmCString rixHtmlText(const char* text) {
    AecRmCString out;
    if (!text) return out;
    for (const char* c = text; *c; ++c) {
        switch (*c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += *c;
        }
    }
    return out;
}
