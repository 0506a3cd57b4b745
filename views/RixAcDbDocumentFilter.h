#pragma once
#include "host/db/core/AcArray.h"
#include "host/rx/AcadErrorStatus.h"
#include "views/RixAcDbFilter.h"

class AcApDocument;
class AcDbDatabase;
class AcDbObject;

// The drawings an object activity log lists: a set of databases, chosen
// through their documents, each once, in the order added.
class RixAcDbDocumentFilter : public RixAcDbFilter {
public:
    // eInvalidInput for a null document or a title no open document has.
    Acad::ErrorStatus add(AcApDocument* doc);
    Acad::ErrorStatus remove(AcApDocument* doc);
    Acad::ErrorStatus add(const char* title);
    Acad::ErrorStatus remove(const char* title);
    // Whether the document's database is in the list, active or not.
    bool contains(AcApDocument* doc) const;
    bool acceptsObject(const AcDbObject* obj) const;
    bool acceptsDatabase(const AcDbDatabase* db) const;
    int count() const { return m_databases.length(); }
    void clear() override { m_databases.removeAll(); }

    // The first open document whose title is `title`, letter case ignored.
    static AcApDocument* documentOfTitle(const char* title);

private:
    AcArray<AcDbDatabase*> m_databases{0, 8};
};
