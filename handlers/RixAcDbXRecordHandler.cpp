/*
 * Streams the values of an xrecord, one line each, labelled with the group code in brackets, such
 * as "[70]".
 */
#include "handlers/RixAcDbXRecordHandler.h"

#include "host/db/resbuf/AcDbResbuf.h"
#include "host/db/objects/AcDbXrecord.h"
#include "host/aec/AecDesc.h"
#include "tools/RixDatabaseTools.h"
#include "handlers/RixHandlerSupport.h"

bool RixAcDbXRecordHandler::summaryInfo(const AcRxObject* object, AecDesc& desc) const {
    if (!rixIsKindOf(object, AcDbXrecord::desc())) return false;
    resbuf* list = nullptr;
    // An empty or unreadable xrecord still answers true, with no lines.
    if (static_cast<const AcDbXrecord*>(object)->rbChain(&list, nullptr) != Acad::eOk || !list) {
        if (list) acutRelRb(list);
        return true;
    }
    AecRmCString label, value;
    for (const resbuf* rb = list; rb; rb = rb->rbnext) {
        label.Format("[%d]", static_cast<int>(rb->restype));
        RixDatabaseTools::formatResbufValue(rb, value);
        desc.stream(label, value);
    }
    // The chain is owned here and must be freed after the last line.
    acutRelRb(list);
    return true;
}
