#pragma once
#include <memory>

#include "host/db/core/AcArray.h"
#include "host/db/types/AcDb.h"
#include "host/db/types/AcDbObjectId.h"
#include "host/db/resbuf/AcDbResbuf.h"
#include "host/gi/AcGiDrawable.h"

class AcDbDatabase;
class AcDbDwgFiler;
class AcDbDxfFiler;
class AcDbObjectReactor;
class AcDbDictionary;
struct AcDbObjectExtras;

// Declares the members every database class has: run-time class and copy.
#define ACDB_DECLARE_MEMBERS(CLASS)                 \
    ACRX_DECLARE_MEMBERS(CLASS)                     \
public:                                             \
    AcRxObject* clone() const override;             \
                                                    \
private:

// The host's own database classes name this application in drawing files.
#define ACDB_HOST_APP_NAME "ObjectDBX Classes"

// The members of a database class that an application other than the
// host's database defines (its name goes into the drawing's CLASSES section).
#define ACDB_DEFINE_MEMBERS_OF_APP(CLASS, PARENT, DXFNAME, APPNAME)                           \
    static AcRxObject* rxMake_##CLASS() { return new CLASS(); }                                \
    ACRX_DEFINE_MEMBERS_EX(CLASS, PARENT, DXFNAME, APPNAME, rxMake_##CLASS)                    \
    AcRxObject* CLASS::clone() const { return new CLASS(*this); }

#define ACDB_DEFINE_MEMBERS(CLASS, PARENT, DXFNAME) \
    ACDB_DEFINE_MEMBERS_OF_APP(CLASS, PARENT, DXFNAME, ACDB_HOST_APP_NAME)

// A database-resident object. Objects are opened through acdbOpenAcDbObject
// and closed with close(); the database owns them.
class AcDbObject : public AcGiDrawable {
    ACDB_DECLARE_MEMBERS(AcDbObject)
public:
    AcDbObject();
    AcDbObject(const AcDbObject& other);
    AcDbObject& operator=(const AcDbObject& other);
    ~AcDbObject() override;

    // Identity
    AcDbObjectId objectId() const { return m_id; }
    AcDbObjectId id() const override { return m_id; }
    AcDbObjectId ownerId() const { return m_ownerId; }
    virtual Acad::ErrorStatus setOwnerId(AcDbObjectId ownerId);
    AcDbDatabase* database() const;
    void getAcDbHandle(AcDbHandle& handle) const;
    AcDbHandle handle() const;

    // Open state
    bool isReadEnabled() const;
    bool isWriteEnabled() const;
    bool isNotifyEnabled() const;
    bool isErased() const;
    bool isNewObject() const;
    Acad::ErrorStatus upgradeOpen();
    Acad::ErrorStatus downgradeOpen();
    Acad::ErrorStatus close();
    Acad::ErrorStatus erase(bool erasing = true);
    void assertReadEnabled() const {}
    void assertWriteEnabled() {}

    // Extension dictionary
    AcDbObjectId extensionDictionary() const;
    Acad::ErrorStatus createExtensionDictionary();
    Acad::ErrorStatus releaseExtensionDictionary();
    void setExtensionDictionary(AcDbObjectId id);  // used while a drawing is read

    // Extended data: a chain starting at each application's 1001 buffer.
    // null application means the data of all applications; "*" does the same.
    resbuf* xData(const char* regappName = nullptr) const;
    Acad::ErrorStatus setXData(const resbuf* xdata);
    bool hasXData() const;

    // Other applications' 102 groups of a drawing file, kept to be written back:
    // each group is a 102 "{NAME" buffer, its tags, and a 102 "}" buffer.
    const resbuf* applicationGroups() const;
    void setApplicationGroups(resbuf* groups);  // takes ownership

    // Reactors: transient reactor pointers and persistent reactor markers.
    const AcDbVoidPtrArray* reactors() const;
    void addReactor(AcDbObjectReactor* reactor) const;
    void removeReactor(AcDbObjectReactor* reactor) const;
    Acad::ErrorStatus addPersistentReactor(AcDbObjectId reactorId);
    Acad::ErrorStatus removePersistentReactor(AcDbObjectId reactorId);
    bool hasPersistentReactor(AcDbObjectId reactorId) const;

    // Filing. dwgOutFields writes owner, persistent reactors, extension
    // dictionary, then the class's own fields.
    virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
    virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
    // DXF filing of the class's own fields (from its first subclass marker on);
    // handle, owner, reactors, extension dictionary and extended data are
    // filed by the DXF layer around these.
    virtual Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;
    virtual Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer);

    // Notifications this object receives as a persistent reactor.
    virtual void cancelled(const AcDbObject* object);
    virtual void copied(const AcDbObject* object, const AcDbObject* newObject);
    virtual void erased(const AcDbObject* object, bool erasing = true);
    virtual void goodbye(const AcDbObject* object);
    virtual void openedForModify(const AcDbObject* object);
    virtual void modified(const AcDbObject* object);
    virtual void modifiedXData(const AcDbObject* object);
    virtual void unappended(const AcDbObject* object);
    virtual void reappended(const AcDbObject* object);
    virtual void objectClosed(AcDbObjectId objectId);

    // Hooks for derived classes.
    virtual Acad::ErrorStatus subOpen(AcDb::OpenMode mode);
    virtual Acad::ErrorStatus subErase(bool erasing);

    // The database's bookkeeping; not for general use.
    void setIdentity(AcDbObjectId id) { m_id = id; }
    void setOwnerIdDirect(AcDbObjectId id) { m_ownerId = id; }

private:
    AcDbObjectExtras& extras() const;

    AcDbObjectId m_id;
    AcDbObjectId m_ownerId;
    mutable std::unique_ptr<AcDbObjectExtras> m_extras;  // null for most objects
};

// Opens an object. Erased objects open only with openErased; a write open
// needs no other opener; an entity on a locked layer does not open for write.
Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode,
                                     bool openErased = false);
Acad::ErrorStatus acdbOpenObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode,
                                 bool openErased = false);

// Opens an object of a given class; eNotThatKindOfClass (and nothing open) otherwise.
template <typename T>
Acad::ErrorStatus acdbOpenObject(T*& object, AcDbObjectId id, AcDb::OpenMode mode,
                                 bool openErased = false) {
    object = nullptr;
    AcDbObject* raw = nullptr;
    Acad::ErrorStatus es = acdbOpenAcDbObject(raw, id, mode, openErased);
    if (es != Acad::eOk) return es;
    object = T::cast(raw);
    if (!object) {
        raw->close();
        return Acad::eNotThatKindOfClass;
    }
    return Acad::eOk;
}

// Persistent reactors stand in reactor lists as markers, not pointers.
bool acdbIsPersistentReactor(const void* reactor);
AcDbObjectId acdbPersistentReactorObjectId(const void* reactor);
void* acdbPersistentReactorMarker(AcDbObjectId id);
