#include "RixAecDbEntityHandler.h"

#include "AecDbEntity.h"
#include "RixHandlerSupport.h"

bool RixAecDbEntityHandler::summaryInfo(const AcRxObject* object, AecDesc& desc) const {
    if (!rixIsKindOf(object, AecDbEntity::desc())) return false;
    static_cast<const AecDbEntity*>(object)->describe(desc);
    return true;
}
