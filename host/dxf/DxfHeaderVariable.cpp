#include "DxfHeaderVariable.h"

#include "DxfTokenWriter.h"

void DxfHeaderVariable::write(DxfTokenWriter& out) const {
    if (named) out.headerVariable(name);
    for (const DxfTag& t : values) out.writeTag(t);
}
