/*
 * Streams the name of an object's run-time class, or a failure text when it has none.
 */
#include "handlers/RixAcRxObjectHandler.h"

#include "host/aec/AecDesc.h"
#include "handlers/RixHandlerSupport.h"

bool RixAcRxObjectHandler::summaryInfo(const AcRxObject* object, AecDesc& desc) const {
    if (!object) return false;
    const RixResourceLabels label;
    AecRmCString name;
    try {
        const AcRxClass* cls = object->isA();
        // Thrown to reach the handler below, which thus covers a null class and a throwing isA()
        // alike.
        if (!cls) throw cls;
        name = cls->name();
    } catch (...) {
        name.Format("! isA() FAILED ! (%s)", AcRxObject::desc()->name());
    }
    desc.stream(label(RixString::kClass), name);
    return true;
}
