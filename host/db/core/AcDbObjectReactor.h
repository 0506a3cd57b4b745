/*
 * Gives object notifications empty bodies, so that a derived reactor overrides just the ones it
 * needs. The object arguments are const, and objectClosed gets an id in place of a pointer, so its
 * receiver must look the object up.
 */
#pragma once
#include "host/db/types/AcDbObjectId.h"
#include "host/rx/AcRxObject.h"

class AcDbObject;

// A transient reactor attached to objects; receives their notifications.
class AcDbObjectReactor : public AcRxObject {
    ACRX_DECLARE_MEMBERS(AcDbObjectReactor)
public:
    virtual void cancelled(const AcDbObject*) {}
    virtual void copied(const AcDbObject*, const AcDbObject*) {}
    virtual void erased(const AcDbObject*, bool /*erasing*/ = true) {}
    virtual void goodbye(const AcDbObject*) {}
    virtual void openedForModify(const AcDbObject*) {}
    virtual void modified(const AcDbObject*) {}
    virtual void modifiedXData(const AcDbObject*) {}
    virtual void unappended(const AcDbObject*) {}
    virtual void reappended(const AcDbObject*) {}
    virtual void objectClosed(const AcDbObjectId) {}
};
