/*
 * Keeps one process-wide pointer to the drawing reader and writer, without owning it.
 */
#include "host/ap/AcApDrawingIo.h"

namespace {
AcApDrawingIo*& installed() {
    static AcApDrawingIo* s_io = nullptr;
    return s_io;
}
}  // namespace

AcApDrawingIo* acapDrawingIo() { return installed(); }
void acapSetDrawingIo(AcApDrawingIo* io) { installed() = io; }
