/*
 * Gives each database notification an empty default, so a subclass overrides just the ones it
 * needs and the rest do nothing. The database comes first in each call, so one reactor can serve
 * several and tell them apart.
 */
#pragma once
#include "host/db/core/AcArray.h"
#include "host/rx/AcRxObject.h"

class AcDbDatabase;
class AcDbObject;

// Receives a database's notifications, synchronously, on the host's thread.
class AcDbDatabaseReactor : public AcRxObject {
    ACRX_DECLARE_MEMBERS(AcDbDatabaseReactor)
public:
    virtual void objectAppended(const AcDbDatabase*, const AcDbObject*) {}
    virtual void objectUnAppended(const AcDbDatabase*, const AcDbObject*) {}
    virtual void objectReAppended(const AcDbDatabase*, const AcDbObject*) {}
    virtual void objectOpenedForModify(const AcDbDatabase*, const AcDbObject*) {}
    virtual void objectModified(const AcDbDatabase*, const AcDbObject*) {}
    // The flag tells erasing (true) from unerasing (false), so the call alone does not mean that
    // the object is gone.
    virtual void objectErased(const AcDbDatabase*, const AcDbObject*, bool /*erased*/ = true) {}
    virtual void headerSysVarWillChange(const AcDbDatabase*, const char* /*name*/) {}
    virtual void headerSysVarChanged(const AcDbDatabase*, const char* /*name*/, bool /*success*/) {}
    virtual void proxyResurrectionCompleted(const AcDbDatabase*, const char* /*appName*/,
                                            AcDbObjectIdArray& /*objects*/) {}
    virtual void goodbye(const AcDbDatabase*) {}
};
