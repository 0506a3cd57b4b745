/*
 * Turns the common properties of an entity into label and value lines. The summary runs down the
 * properties in a fixed order and sends them to the description as they are read. Values that
 * stand for a setting taken from elsewhere, such as by layer or by block, are shown as words
 * instead of numbers. A block reference goes on to a helper, which adds its own lines after the
 * common ones.
 */
#include "handlers/RixAcDbEntityHandler.h"

#include <cstdlib>

#include "host/db/core/AcDbObjectCloser.h"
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
    // The id is written before the block is opened, so that a block that cannot be opened still
    // has its reference line and lacks just the name.
    RixDatabaseTools::formatObjectIdRef(blockId, text);
    desc.stream(label(RixString::kBlockTableRecord), text);
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, blockId, AcDb::kForRead, false) == Acad::eOk) {
        const AcDbObjectCloser closer(block);
        const char* name = nullptr;
        if (block->getName(name) == Acad::eOk) desc.stream(label(RixString::kBlockName), name);
    }
    desc.stream(label(RixString::kPosition), reference->position(), Aec::kLinearCurrent, -1);
    desc.stream(label(RixString::kRotation), AcGeScale3d(reference->rotation()), Aec::kLinearDecimal, -1);
    desc.stream(label(RixString::kNormal), reference->normal(), Aec::kLinearCurrent, -1);
    desc.stream(label(RixString::kScaleFactors), reference->scaleFactors(), Aec::kLinearDecimal, -1);
}

}  // namespace

bool RixAcDbEntityHandler::summaryInfo(const AcRxObject* object, AecDesc& desc) const {
    if (!rixIsKindOf(object, AcDbEntity::desc())) return false;
    const auto* entity = static_cast<const AcDbEntity*>(object);
    const RixResourceLabels label;

    const int color = entity->colorIndex();
    // Two index values are markers, not colours, and get a word; any other index goes out as a
    // number, so index 3 shows as 3.
    if (color == AcCm::kIndexByBlock)
        desc.stream(label(RixString::kColor), label(RixString::kByBlock));
    else if (color == AcCm::kIndexByLayer)
        desc.stream(label(RixString::kColor), label(RixString::kByLayer));
    else
        desc.streamInt(label(RixString::kColor), color);

    char* layer = entity->layer();
    desc.stream(label(RixString::kLayer), layer);
    // The name belongs to this method, which must release it after it has been streamed.
    acutDelString(layer);
    char* linetype = entity->linetype();
    desc.stream(label(RixString::kLinetype), linetype);
    std::free(linetype);

    AecRmCString text;
    RixDatabaseTools::formatReal(entity->linetypeScale(), text);
    desc.stream(label(RixString::kLinetypeScale), text);

    // Ordinary weights are numbers in hundredths of a millimetre, so 0.25 mm shows as 25; the
    // three markers need words.
    switch (const int weight = entity->lineWeight()) {
    case AcDb::kLnWtByLayer: desc.stream(label(RixString::kLineweight), label(RixString::kByLayer)); break;
    case AcDb::kLnWtByBlock: desc.stream(label(RixString::kLineweight), label(RixString::kByBlock)); break;
    case AcDb::kLnWtByLwDefault: desc.stream(label(RixString::kLineweight), label(RixString::kLineweightDefault)); break;
    default: desc.streamInt(label(RixString::kLineweight), weight); break;
    }

    desc.stream(label(RixString::kVisibility), label(entity->visibility() == AcDb::kVisible ? RixString::kVisible : RixString::kInvisible));

    AcDbExtents extents;
    const Acad::ErrorStatus es = entity->getGeomExtents(extents);
    // An entity without valid extents gets a line saying so; any other failure leaves the extents
    // out without a word.
    if (es == Acad::eInvalidExtents) {
        desc.stream(label(RixString::kExtents), label(RixString::kNoValidExtents));
    } else if (es == Acad::eOk) {
        desc.stream(label(RixString::kMinimumExtents), extents.minPoint(), Aec::kLinearCurrent, -1);
        desc.stream(label(RixString::kMaximumExtents), extents.maxPoint(), Aec::kLinearCurrent, -1);
    }

    // The cast gives null for other classes, so these lines appear for block references alone.
    if (const AcDbBlockReference* reference = AcDbBlockReference::cast(entity))
        addBlockReferenceLines(reference, desc);
    return true;
}

bool RixAcDbEntityHandler::expand(AcRxObject* object, void*, RixDbTree*) const {
    rixIsKindOf(object, AcDbEntity::desc());
    return false;
}
