/*
 * Turns an object's data list into rows of group code and readable text. The id is converted to an
 * entity name, the list is fetched as a resbuf chain, and valueText formats each node by reading
 * the union member that fits its group code.
 */
#include "host/app/commands/HostEntityRows.h"

#include <cstdio>

#include "host/db/resbuf/AcDbEntGet.h"
#include "host/db/resbuf/AcDbResbuf.h"

namespace {
// Six significant digits, so 1234567 shows as 1.23457e+06.
std::string real(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

std::string handleText(AcDbObjectId id) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%llX", static_cast<unsigned long long>(id.handle().value()));
    return buf;
}

std::string valueText(const resbuf* rb) {
    // Tested before the switch because these codes hold an entity name, which is shown by its
    // handle; -1 is the object's own name.
    if (rb->restype == -1 || acdbIsEntityNameCode(rb->restype)) {
        AcDbObjectId id;
        acdbGetObjectId(id, rb->resval.rlname);
        return "<Entity name: " + handleText(id) + ">";
    }
    switch (acdbGroupCodeValueKind(rb->restype)) {
    case AcDbGroupValueKind::kString:
    case AcDbGroupValueKind::kHandle:
        return std::string("\"") + (rb->resval.rstring ? rb->resval.rstring : "") + "\"";
    case AcDbGroupValueKind::kReal: return real(rb->resval.rreal);
    case AcDbGroupValueKind::kPoint:
        return real(rb->resval.rpoint[0]) + " " + real(rb->resval.rpoint[1]) + " " + real(rb->resval.rpoint[2]);
    case AcDbGroupValueKind::kInt16:
    case AcDbGroupValueKind::kBool: return std::to_string(rb->resval.rint);
    case AcDbGroupValueKind::kInt32: return std::to_string(rb->resval.rlong);
    case AcDbGroupValueKind::kInt64: return std::to_string(rb->resval.mnInt64);
    case AcDbGroupValueKind::kBinary: return "<" + std::to_string(rb->resval.rbinary.clen) + " bytes>";
    // The row is still listed with its code, only without text.
    default: return std::string();
    }
}
}  // namespace

std::vector<HostEntityRows::Row> HostEntityRows::of(AcDbObjectId id) {
    std::vector<Row> rows;
    ads_name name;
    if (acdbGetAdsName(name, id) != Acad::eOk) return rows;
    // A one-node request list on the stack, so it is not released; "*" asks for the extended data
    // of all applications.
    resbuf all;
    all.rbnext = nullptr;
    all.restype = RTSTR;
    char star[] = "*";
    all.resval.rstring = star;
    resbuf* data = acdbEntGetX(name, &all);
    for (const resbuf* rb = data; rb; rb = rb->rbnext) rows.push_back({rb->restype, valueText(rb)});
    // The chain belongs to the caller. The rows hold their own strings, so it can go now.
    if (data) acutRelRb(data);
    return rows;
}
