#include "host/db/filers/AcDbDxfPartFiler.h"

Acad::ErrorStatus AcDbDxfPartFiler::readItem(AcDbDxfTag& tag) {
    if (m_ended) return Acad::eEndOfObject;
    Acad::ErrorStatus es = m_filer->readItem(tag);
    if (es != Acad::eOk) return es;
    if (tag.code == 100 && tag.text == m_endMarker) {
        m_filer->pushBackItem();
        m_ended = true;
        return Acad::eEndOfObject;
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDxfPartFiler::pushBackItem() {
    // Past the end there is nothing of this part to read again.
    if (m_ended) return Acad::eOk;
    return m_filer->pushBackItem();
}

bool AcDbDxfPartFiler::atSubclassData(const char* subclassName) {
    // The end marker belongs to the next reader.
    if (m_ended || (subclassName && std::string_view(subclassName) == m_endMarker)) return false;
    return m_filer->atSubclassData(subclassName);
}
