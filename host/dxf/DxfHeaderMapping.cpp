/*
 * Moves header variables between their DXF tags, resbuf chains and the database. On reading,
 * dxfHeaderValue builds the chain and dxfApplyHeaderVariable stores it, either as a variable the
 * database knows or among the others. On writing, the known variables go out first and the others
 * after them. The code page takes its own route: it is stored among the others but skipped when
 * they are written, and read back through dxfDrawingCodePage.
 */
#include "host/dxf/DxfHeaderMapping.h"

#include <string>

#include "host/db/core/AcDbDatabase.h"
#include "host/dxf/DxfHeaderVariable.h"
#include "host/dxf/DxfTextCodec.h"
#include "host/dxf/DxfTagResbuf.h"
#include "host/dxf/DxfTokenWriter.h"

namespace {
// Written by the writer itself from the database's own state (the code
// page it was read with is kept among the other variables).
bool writtenByWriter(std::string_view name) {
    return name == "ACADVER" || name == "HANDSEED" || name == "DWGCODEPAGE";
}
}  // namespace

resbuf* dxfHeaderValue(const DxfHeaderVariable& variable, const DxfIdResolver& resolver) {
    resbuf* head = nullptr;
    resbuf** tail = &head;
    for (const DxfTag& t : variable.values) {
        *tail = dxfTagToResbuf(t, resolver);
        // A tag that gives no resbuf leaves tail in place, so the next one fills the same slot and
        // the chain has no gap.
        if (*tail) tail = &(*tail)->rbnext;
    }
    return head;
}

bool dxfApplyHeaderVariable(AcDbDatabase* db, const char* name, const resbuf* value, bool& kept) {
    kept = false;
    if (!name || !*name) return true;
    // Must come before the writtenByWriter test, which also matches this name and would drop the
    // page that dxfDrawingCodePage looks for.
    if (std::string_view(name) == "DWGCODEPAGE") {
        db->setOtherHeaderVar(name, value);
        return true;
    }
    if (writtenByWriter(name)) return true;
    if (!AcDbHeaderVariables::headerVarInfo(name)) {
        db->setOtherHeaderVar(name, value);  // not one the database holds: kept as read
        return true;
    }
    Acad::ErrorStatus es = db->setHeaderVar(name, value);
    // The second attempt replaces es, so its result decides the checks that follow.
    if (es == Acad::eKeyNotFound) es = db->keepUnresolvedHeaderName(name, value);
    if (es == Acad::eInvalidInput && db->keepHeaderVar(name, value) == Acad::eOk) {
        kept = true;
        return true;
    }
    return es == Acad::eOk;
}

void dxfWriteHeaderVariables(AcDbDatabase* db, DxfTokenWriter& out, AcDb::AcDbDwgVersion version) {
    for (int i = 0; i < AcDbHeaderVariables::headerVarCount(); ++i) {
        const AcDbHeaderVarInfo* info = AcDbHeaderVariables::headerVarInfo(i);
        // Variables introduced after the target version are left out.
        if (!info || writtenByWriter(info->name) || info->since > version) continue;
        resbuf* value = nullptr;
        if (db->getHeaderVar(info->name, value) != Acad::eOk || !value) continue;
        out.headerVariable(std::string("$") + info->name);
        // A two-dimensional point goes out without z. The kind is checked too, because rpoint is
        // only meaningful for point values.
        if (info->dimensions == 2 && acdbGroupCodeValueKind(value->restype) == AcDbGroupValueKind::kPoint)
            out.writePoint(value->restype, value->resval.rpoint[0], value->resval.rpoint[1]);
        else
            dxfWriteResbufChain(out, value);
        // The chain from getHeaderVar is freed here; those from otherHeaderVarValue below are not.
        acutRelRb(value);
    }
    for (int i = 0; i < db->otherHeaderVarCount(); ++i) {
        const char* name = db->otherHeaderVarName(i);
        if (!name || writtenByWriter(name)) continue;
        out.headerVariable(std::string("$") + name);
        dxfWriteResbufChain(out, db->otherHeaderVarValue(i));
    }
}

std::string dxfSavedCodePage(AcDbDatabase* db, AcDb::AcDbDwgVersion version) {
    std::string page = dxfDrawingCodePage(db);
    if (version >= AcDb::kDHL_1021) return page;
    // The probe only tests whether the codec accepts the page name; an empty or refused one falls
    // back to ANSI_1252.
    DxfTextCodec probe;
    return !page.empty() && probe.setCodePage(page) ? page : std::string("ANSI_1252");
}

std::string dxfDrawingCodePage(AcDbDatabase* db) {
    for (int i = 0; i < db->otherHeaderVarCount(); ++i) {
        const char* name = db->otherHeaderVarName(i);
        const resbuf* value = db->otherHeaderVarValue(i);
        // The kind is checked before rstring is read, since resval is a union.
        if (name && std::string_view(name) == "DWGCODEPAGE" && value &&
            acdbGroupCodeValueKind(value->restype) == AcDbGroupValueKind::kString && value->resval.rstring)
            return value->resval.rstring;
    }
    return {};
}
