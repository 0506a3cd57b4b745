/*
 * Supplies the defaults for entities that add no description: nothing is streamed, and the text
 * comes back empty.
 */
#include "host/aec/AecDbEntity.h"

#include "host/rx/AcRxClass.h"
#include "host/aec/AecDesc.h"

ACDB_DEFINE_MEMBERS(AecDbEntity, AcDbEntity, nullptr)

AecDbEntity::AecDbEntity() = default;

AecDbEntity::~AecDbEntity() = default;

void AecDbEntity::describe(AecDesc&) const {}

// The returned pointer refers to the caller's text, so it must not outlive that string.
const char* AecDbEntity::getDescriptiveText(AecRmCString& text) const {
    text.Empty();
    return text.GetString();
}
