/*
 * Keeps one process-wide catalog pointer, which it does not own, and answers font lookups with
 * null while none is set.
 */
#include "host/gi/AcGiFontCatalog.h"

namespace {
AcGiFontCatalog* g_current = nullptr;
}

AcGiFontCatalog* AcGiFontCatalog::current() { return g_current; }
void AcGiFontCatalog::setCurrent(AcGiFontCatalog* catalog) { g_current = catalog; }

const AcGiTextFont* AcGiFontCatalog::find(const AcGiFontRequest& request) {
    return g_current ? g_current->font(request) : nullptr;
}
