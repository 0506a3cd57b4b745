#include "views/RixRelationText.h"

#include <string>

#include "core/RixResourceString.h"
#include "host/db/types/AcDbObjectId.h"
#include "tools/RixDatabaseTools.h"

AecRmCString RixRelationText::kindText(Adesk::Int32 kind) {
    AecRmCString text;
    if (kind >= 0 && kind <= 5) {
        text = rixResourceString(static_cast<RixString::Id>(RixString::kRelationHardOwnership + kind));
        text += ',';
        return text;
    }
    // Only the format's "%d" is filled: no text of a resource module can
    // ask for arguments that are not there.
    const std::string format = rixResourceString(RixString::kRelationUnknown).GetString();
    const std::size_t at = format.find("%d");
    const std::string filled =
        at == std::string::npos ? format : format.substr(0, at) + std::to_string(kind) + format.substr(at + 2);
    text = filled.c_str();
    return text;
}

AecRmCString RixRelationText::line(const AcDbObjectId& id, Adesk::Int32 kind) {
    // The resource texts end without blanks; the line puts them between.
    AecRmCString text = rixResourceString(RixString::kRelationLine);
    text += ' ';
    text += kindText(kind);
    text += ' ';
    AecRmCString reference;
    text += RixDatabaseTools::formatObjectIdRef(id, reference);
    return text;
}
