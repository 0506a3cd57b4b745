/*
 * Resets a CLASSES entry for reuse and writes it back as tags in a fixed order.
 */
#include "host/dxf/DxfClassEntry.h"

#include "host/dxf/DxfTokenWriter.h"

void DxfClassEntry::clear() {
    dxfName = cppName = appName = {};
    proxyFlags = instanceCount = 0;
    hasInstanceCount = wasProxy = isEntity = false;
    otherTags.clear();
    where = 0;
}

void DxfClassEntry::write(DxfTokenWriter& out) const {
    out.writeString(0, "CLASS");
    out.writeString(1, dxfName);
    out.writeString(2, cppName);
    out.writeString(3, appName);
    out.writeInt(90, proxyFlags);
    // Decided by the flag and not by the number, so a stated count of 0 is still written.
    if (hasInstanceCount) out.writeInt(91, instanceCount);
    out.writeInt(280, wasProxy ? 1 : 0);
    out.writeInt(281, isEntity ? 1 : 0);
    // These follow the known codes, wherever they stood among them before.
    for (const DxfTag& t : otherTags) out.writeTag(t);
}
