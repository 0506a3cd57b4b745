#include "AecDbEntity.h"

#include "AcRxClass.h"
#include "AecDesc.h"

ACDB_DEFINE_MEMBERS(AecDbEntity, AcDbEntity, nullptr)

AecDbEntity::AecDbEntity() = default;

AecDbEntity::~AecDbEntity() = default;

void AecDbEntity::describe(AecDesc&) const {}

const char* AecDbEntity::getDescriptiveText(AecRmCString& text) const {
    text.Empty();
    return text.GetString();
}
