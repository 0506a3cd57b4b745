/*
 * Compares two C strings under the folding of AcDbNameLess; null equals only null.
 */
#include "host/db/core/AcDbNameLess.h"

bool acdbNamesEqual(const char* a, const char* b) {
    if (!a || !b) return a == b;
    for (; *a && *b; ++a, ++b)
        if (AcDbNameLess::fold(*a) != AcDbNameLess::fold(*b)) return false;
    return *a == *b;
}
