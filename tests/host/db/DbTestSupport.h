#pragma once
#include <string>
#include <vector>

#include "host/db/core/AcDbDatabaseReactor.h"
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/db/entities/AcDbEntity.h"
#include "host/db/core/AcDbObjectReactor.h"

// A plain entity for the tests: one value and an optional hard reference.
class RixTestEntity : public AcDbEntity {
    ACDB_DECLARE_MEMBERS(RixTestEntity)
public:
    RixTestEntity() = default;
    double value = 0.0;
    AcDbObjectId reference;  // filed as a hard pointer
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
};

// Appends a test entity to model space; returns its id (null on failure).
AcDbObjectId appendTestEntity(AcDbDatabase& db, double value = 0.0);

// Logs every database notification as "<event> <handle>" or "<event> <name>".
class RecordingDatabaseReactor : public AcDbDatabaseReactor {
public:
    std::vector<std::string> events;
    void objectAppended(const AcDbDatabase*, const AcDbObject* o) override;
    void objectUnAppended(const AcDbDatabase*, const AcDbObject* o) override;
    void objectReAppended(const AcDbDatabase*, const AcDbObject* o) override;
    void objectOpenedForModify(const AcDbDatabase*, const AcDbObject* o) override;
    void objectModified(const AcDbDatabase*, const AcDbObject* o) override;
    void objectErased(const AcDbDatabase*, const AcDbObject* o, bool erased) override;
    void headerSysVarWillChange(const AcDbDatabase*, const char* name) override;
    void headerSysVarChanged(const AcDbDatabase*, const char* name, bool success) override;
    void goodbye(const AcDbDatabase*) override;
};

// Logs object notifications as "obj:<event> <handle>".
class RecordingObjectReactor : public AcDbObjectReactor {
public:
    std::vector<std::string>* log = nullptr;
    void openedForModify(const AcDbObject* o) override;
    void modified(const AcDbObject* o) override;
    void erased(const AcDbObject* o, bool erasing) override;
    void objectClosed(AcDbObjectId id) override;
    void goodbye(const AcDbObject* o) override;
};

std::string handleText(const AcDbObject* object);
std::string handleText(AcDbObjectId id);
