/*
 * Decodes both texts from UTF-8 and compares them by Unicode value, not by locale order.
 */
#include "host/win32/StringCompare.h"

#include <QString>

int lstrcmpiA(const char* first, const char* second) {
    return QString::compare(QString::fromUtf8(first ? first : ""), QString::fromUtf8(second ? second : ""),
                            Qt::CaseInsensitive);
}
