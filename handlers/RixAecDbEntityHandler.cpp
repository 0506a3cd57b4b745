/*
 * Checks the class of a framework entity, then lets the entity write its own lines through
 * describe().
 */
#include "handlers/RixAecDbEntityHandler.h"

#include "host/aec/AecDbEntity.h"
#include "handlers/RixHandlerSupport.h"

bool RixAecDbEntityHandler::summaryInfo(const AcRxObject* object, AecDesc& desc) const {
    if (!rixIsKindOf(object, AecDbEntity::desc())) return false;
    static_cast<const AecDbEntity*>(object)->describe(desc);
    return true;
}
