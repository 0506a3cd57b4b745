/*
 * Writes a header entry back; stray tags go out without a name.
 */
#include "host/dxf/DxfHeaderVariable.h"

#include "host/dxf/DxfTokenWriter.h"

void DxfHeaderVariable::write(DxfTokenWriter& out) const {
    if (named) out.headerVariable(name);
    for (const DxfTag& t : values) out.writeTag(t);
}
