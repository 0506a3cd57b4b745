/*
 * Adds one default id to a dictionary. Each reader and writer runs the base class's part first and
 * goes on only if that succeeds, so the default follows the entries in both formats and reading
 * must keep that order.
 */
#include "host/db/objects/AcDbDictionaryWithDefault.h"

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbDictionaryWithDefault, AcDbDictionary, "ACDBDICTIONARYWDFLT")

AcDbDictionaryWithDefault::AcDbDictionaryWithDefault() = default;

Acad::ErrorStatus AcDbDictionaryWithDefault::setDefaultId(AcDbObjectId id) {
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    // A default must be a live entry of this dictionary, so add the object with setAt first. A
    // null id passes and clears the default.
    if (!id.isNull() && !has(id)) return Acad::eKeyNotFound;
    m_defaultId = id;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionaryWithDefault::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbDictionary::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeHardPointerId(m_defaultId);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbDictionaryWithDefault::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AcDbDictionary::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    filer->readHardPointerId(&m_defaultId);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbDictionaryWithDefault::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbDictionary::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeSubclassMarker("AcDbDictionaryWithDefault");
    filer->writeObjectId(340, m_defaultId);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionaryWithDefault::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbDictionary::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    // The base reader stops at this marker and puts it back. Without it a warning is given and
    // reading still goes on.
    if (!filer->atSubclassData("AcDbDictionaryWithDefault"))
        filer->warn("missing subclass marker AcDbDictionaryWithDefault");
    AcDbDxfTag tag;
    // Takes all that is left of the record; only 340 is used, and other codes are warned about and
    // dropped.
    while (filer->readItem(tag) == Acad::eOk) {
        if (tag.code == 340) m_defaultId = filer->idFromHandle(static_cast<std::uint64_t>(tag.integer));
        else filer->warn("unknown group code in a dictionary with default");
    }
    return Acad::eOk;
}
