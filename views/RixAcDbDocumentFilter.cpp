/*
 * Keeps a set of databases, reached through their open documents, and tells whether an object or a
 * database belongs to it. The title overloads look the document up first and pass a null on to the
 * document overloads, which answer eInvalidInput. While the filter is inactive both accept methods
 * say yes even to null; once it is active, an empty set accepts nothing.
 */
#include "views/RixAcDbDocumentFilter.h"

#include <memory>

#include "host/ap/AcApDocManager.h"
#include "host/ap/AcApDocument.h"
#include "host/ap/AcApDocumentIterator.h"
#include "host/db/core/AcDbObject.h"
#include "host/win32/StringCompare.h"

Acad::ErrorStatus RixAcDbDocumentFilter::add(AcApDocument* doc) {
    if (!doc) return Acad::eInvalidInput;
    AcDbDatabase* db = doc->database();
    if (!m_databases.contains(db)) m_databases.append(db);
    return Acad::eOk;
}

Acad::ErrorStatus RixAcDbDocumentFilter::remove(AcApDocument* doc) {
    if (!doc) return Acad::eInvalidInput;
    // A database that is not in the set is no error: the call still returns eOk.
    m_databases.remove(doc->database());
    return Acad::eOk;
}

Acad::ErrorStatus RixAcDbDocumentFilter::add(const char* title) { return add(documentOfTitle(title)); }

Acad::ErrorStatus RixAcDbDocumentFilter::remove(const char* title) { return remove(documentOfTitle(title)); }

bool RixAcDbDocumentFilter::contains(AcApDocument* doc) const {
    return doc && m_databases.contains(doc->database());
}

bool RixAcDbDocumentFilter::acceptsObject(const AcDbObject* obj) const {
    if (!m_active) return true;
    return obj && acceptsDatabase(obj->database());
}

bool RixAcDbDocumentFilter::acceptsDatabase(const AcDbDatabase* db) const {
    if (!m_active) return true;
    return db && m_databases.contains(const_cast<AcDbDatabase*>(db));
}

AcApDocument* RixAcDbDocumentFilter::documentOfTitle(const char* title) {
    if (!title) return nullptr;
    std::unique_ptr<AcApDocumentIterator> it(acDocManagerPtr()->newAcApDocumentIterator());
    for (; it && !it->done(); it->step())
        if (AcApDocument* doc = it->document(); doc && lstrcmpiA(doc->docTitle(), title) == 0) return doc;
    return nullptr;
}
