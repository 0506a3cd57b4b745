#include "handlers/RixAcDbEntityHandler.h"

#include <cstdlib>

#include "host/db/entities/AcDbBlockReference.h"
#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/db/entities/AcDbEntity.h"
#include "host/db/core/AcDbExtents.h"
#include "host/db/resbuf/AcDbResbuf.h"
#include "host/ge/AcGeScale3d.h"
#include "host/aec/AecDesc.h"
#include "tools/RixDatabaseTools.h"
#include "handlers/RixHandlerSupport.h"

namespace {

void addBlockReferenceLines(const AcDbBlockReference* reference, AecDesc& desc) {
    const RixResourceLabels label;
    AecRmCString text;
    const AcDbObjectId blockId = reference->blockTableRecord();
    RixDatabaseTools::formatObjectIdRef(blockId, text);
    desc.stream(label(154), text);
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, blockId, AcDb::kForRead, false) == Acad::eOk) {
        const char* name = nullptr;
        if (block->getName(name) == Acad::eOk) desc.stream(label(155), name);
        block->close();
    }
    desc.stream(label(156), reference->position(), Aec::kLinearCurrent, -1);
    desc.stream(label(157), AcGeScale3d(reference->rotation()), Aec::kLinearDecimal, -1);
    desc.stream(label(158), reference->normal(), Aec::kLinearCurrent, -1);
    desc.stream(label(159), reference->scaleFactors(), Aec::kLinearDecimal, -1);
}

}  // namespace

bool RixAcDbEntityHandler::summaryInfo(const AcRxObject* object, AecDesc& desc) const {
    if (!rixIsKindOf(object, AcDbEntity::desc())) return false;
    const auto* entity = static_cast<const AcDbEntity*>(object);
    const RixResourceLabels label;

    const int color = entity->colorIndex();
    if (color == 0)
        desc.stream(label(7), label(8));
    else if (color == 256)
        desc.stream(label(7), label(9));
    else
        desc.streamInt(label(7), color);

    char* layer = entity->layer();
    desc.stream(label(10), layer);
    acutDelString(layer);
    char* linetype = entity->linetype();
    desc.stream(label(11), linetype);
    std::free(linetype);

    AecRmCString text;
    RixDatabaseTools::formatReal(entity->linetypeScale(), text);
    desc.stream(label(12), text);

    switch (const int weight = entity->lineWeight()) {
    case AcDb::kLnWtByLayer: desc.stream(label(13), label(9)); break;
    case AcDb::kLnWtByBlock: desc.stream(label(13), label(8)); break;
    case AcDb::kLnWtByLwDefault: desc.stream(label(13), label(14)); break;
    default: desc.streamInt(label(13), weight); break;
    }

    desc.stream(label(15), label(entity->visibility() == AcDb::kVisible ? 16 : 17));

    AcDbExtents extents;
    const Acad::ErrorStatus es = entity->getGeomExtents(extents);
    if (es == Acad::eInvalidExtents) {
        desc.stream(label(18), label(19));
    } else if (es == Acad::eOk) {
        desc.stream(label(20), extents.minPoint(), Aec::kLinearCurrent, -1);
        desc.stream(label(21), extents.maxPoint(), Aec::kLinearCurrent, -1);
    }

    if (const AcDbBlockReference* reference = AcDbBlockReference::cast(entity))
        addBlockReferenceLines(reference, desc);
    return true;
}

bool RixAcDbEntityHandler::expand(AcRxObject* object, void*, RixDbTree*) const {
    rixIsKindOf(object, AcDbEntity::desc());
    return false;
}
