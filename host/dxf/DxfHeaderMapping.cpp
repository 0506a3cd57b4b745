#include "host/dxf/DxfHeaderMapping.h"

#include <string>

#include "host/db/core/AcDbDatabase.h"
#include "host/dxf/DxfHeaderVariable.h"
#include "host/dxf/DxfTagResbuf.h"
#include "host/dxf/DxfTokenWriter.h"

namespace {
// Written by the writer itself from the database's own state.
bool writtenByWriter(std::string_view name) {
    return name == "ACADVER" || name == "HANDSEED" || name == "DWGCODEPAGE";
}
}  // namespace

resbuf* dxfHeaderValue(const DxfHeaderVariable& variable) {
    resbuf* head = nullptr;
    resbuf** tail = &head;
    for (const DxfTag& t : variable.values) {
        *tail = dxfTagToResbuf(t, nullptr);
        if (*tail) tail = &(*tail)->rbnext;
    }
    return head;
}

bool dxfApplyHeaderVariable(AcDbDatabase* db, const char* name, const resbuf* value) {
    if (!name || !*name || writtenByWriter(name)) return true;
    if (!AcDbHeaderVariables::headerVarInfo(name)) {
        db->setOtherHeaderVar(name, value);  // not one the database holds: kept as read
        return true;
    }
    return db->setHeaderVar(name, value) == Acad::eOk;
}

void dxfWriteHeaderVariables(AcDbDatabase* db, DxfTokenWriter& out, AcDb::AcDbDwgVersion version) {
    for (int i = 0; i < AcDbHeaderVariables::headerVarCount(); ++i) {
        const AcDbHeaderVarInfo* info = AcDbHeaderVariables::headerVarInfo(i);
        if (!info || writtenByWriter(info->name) || info->since > version) continue;
        resbuf* value = nullptr;
        if (db->getHeaderVar(info->name, value) != Acad::eOk || !value) continue;
        out.headerVariable(std::string("$") + info->name);
        dxfWriteResbufChain(out, value);
        acutRelRb(value);
    }
    for (int i = 0; i < db->otherHeaderVarCount(); ++i) {
        const char* name = db->otherHeaderVarName(i);
        if (!name || writtenByWriter(name)) continue;
        out.headerVariable(std::string("$") + name);
        dxfWriteResbufChain(out, db->otherHeaderVarValue(i));
    }
}
