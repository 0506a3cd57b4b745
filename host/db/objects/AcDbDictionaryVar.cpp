#include "host/db/objects/AcDbDictionaryVar.h"

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbDictionaryVar, AcDbObject, "DICTIONARYVAR")
ACDB_DEFINE_FIELD_TAGS(AcDbDictionaryVar)

namespace {
// The fields the getters read, by subclass part and group code.
constexpr AcDbDxfField kSchema{"DictionaryVariables", 280};
constexpr AcDbDxfField kValue{"DictionaryVariables", 1};
}  // namespace

Adesk::Int32 AcDbDictionaryVar::schema() const {
    return static_cast<Adesk::Int32>(m_fields.integer(kSchema));
}

std::string AcDbDictionaryVar::value() const {
    return m_fields.text(kValue);
}
