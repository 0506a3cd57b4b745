/*
 * Keeps one process-wide host pointer, null until one is set and never deleted here; the default
 * file dialog returns RTERROR.
 */
#include "host/ap/AcEdHost.h"

#include "host/db/resbuf/AcDbResbuf.h"

int AcEdHost::fileDialog(const char*, const char*, const char*, int, std::string&) { return RTERROR; }

namespace {
AcEdHost*& installed() {
    static AcEdHost* s_host = nullptr;
    return s_host;
}
}  // namespace

AcEdHost* acedHost() { return installed(); }
void acedSetHost(AcEdHost* host) { installed() = host; }
