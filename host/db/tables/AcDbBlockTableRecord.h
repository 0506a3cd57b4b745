#pragma once
#include <vector>

#include "host/db/tables/AcDbSymbolTableRecord.h"
#include "host/ge/AcGePoint3d.h"

class AcDbEntity;
class AcDbBlockBegin;
class AcDbBlockEnd;
class AcDbBlockTableRecordIterator;

// A block: model space, a paper space layout, or a named or anonymous block
// definition. Its entities are kept as a list of ids in the order they joined.
class AcDbBlockTableRecord : public AcDbSymbolTableRecord {
    ACDB_DECLARE_MEMBERS(AcDbBlockTableRecord)
public:
    AcDbBlockTableRecord();

    // Entities. An entity in no database yet joins the block's database open
    // for write (the caller closes it); the block becomes its owner and the
    // database's current properties fill what the entity has not set.
    Acad::ErrorStatus appendAcDbEntity(AcDbEntity* entity);
    Acad::ErrorStatus appendAcDbEntity(AcDbObjectId& id, AcDbEntity* entity);
    Acad::ErrorStatus newIterator(AcDbBlockTableRecordIterator*& iterator, bool atBeginning = true,
                                  bool skipDeleted = true) const;
    const std::vector<AcDbObjectId>& entityIds() const { return m_entities; }
    // Enters an entity read from a drawing: no checks, no notifications.
    void appendEntityDirect(AcDbObjectId id);

    Acad::ErrorStatus openBlockBegin(AcDbBlockBegin*& begin, AcDb::OpenMode mode);
    Acad::ErrorStatus openBlockEnd(AcDbBlockEnd*& end, AcDb::OpenMode mode);
    AcDbObjectId blockBeginId() const { return m_blockBeginId; }
    AcDbObjectId blockEndId() const { return m_blockEndId; }
    // Links begin and end objects read from a drawing; a begin object's block
    // values (origin, flags, path, description) pass to the record.
    void setBlockBeginDirect(AcDbObjectId id);
    void setBlockEndDirect(AcDbObjectId id);
    // Makes the begin and end objects a block lacks (in the block's database).
    Acad::ErrorStatus createBeginAndEnd();

    AcGePoint3d origin() const { return m_origin; }
    Acad::ErrorStatus setOrigin(const AcGePoint3d& origin);
    Acad::ErrorStatus comments(const char*& text) const;
    Acad::ErrorStatus setComments(const char* text);
    Acad::ErrorStatus pathName(const char*& path) const;
    Acad::ErrorStatus setPathName(const char* path);

    bool isAnonymous() const { return flagBit(kAnonymous); }
    Acad::ErrorStatus setIsAnonymous(bool anonymous);
    bool hasAttributeDefinitions() const { return flagBit(kHasAttributes); }
    Acad::ErrorStatus setHasAttributeDefinitions(bool has);
    bool isFromExternalReference() const { return flagBit(kExternal); }
    bool isFromOverlayReference() const { return flagBit(kOverlay); }
    Acad::ErrorStatus setIsFromOverlayReference(bool overlay);
    bool isLayout() const { return !m_layoutId.isNull(); }
    AcDbObjectId getLayoutId() const { return m_layoutId; }
    Acad::ErrorStatus setLayoutId(AcDbObjectId layoutId);
    // DXF group 70 of the BLOCK_RECORD: the units of the block's contents.
    Adesk::Int16 blockInsertUnits() const { return m_insertUnits; }
    Acad::ErrorStatus setBlockInsertUnits(Adesk::Int16 units);
    bool explodable() const { return m_explodable; }
    Acad::ErrorStatus setExplodable(bool explodable);
    // 0 any scaling, 1 uniform scaling only.
    Adesk::UInt8 blockScaling() const { return m_scaling; }
    Acad::ErrorStatus setBlockScaling(Adesk::UInt8 scaling);
    // The preview image (DXF 310), as stored.
    const std::vector<unsigned char>& previewIcon() const { return m_preview; }
    Acad::ErrorStatus setPreviewIcon(const std::vector<unsigned char>& bytes);

    // The DXF of the block's BLOCK entity, written for its begin object.
    void dxfOutBlockBegin(AcDbDxfFiler* filer) const;

    // Erasing a block erases (and unerasing unerases) its entities.
    Acad::ErrorStatus subErase(bool erasing) override;

    // Own fields: origin, description, path, layout, insert units,
    // explodable, scaling, preview size and bytes, block begin, entity
    // count and ids, block end.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    // The BLOCK_RECORD entry: name, layout, units, explodable, scaling, preview.
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

    enum BlockFlags : Adesk::UInt16 {
        kAnonymous = 1,
        kHasAttributes = 2,
        kExternal = 4,
        kOverlay = 8
    };

private:
    std::vector<AcDbObjectId> m_entities;
    std::vector<unsigned char> m_preview;
    std::string m_comments;
    std::string m_pathName;
    AcGePoint3d m_origin;
    AcDbObjectId m_blockBeginId;
    AcDbObjectId m_blockEndId;
    AcDbObjectId m_layoutId;
    Adesk::Int16 m_insertUnits = 0;
    Adesk::UInt8 m_scaling = 0;
    bool m_explodable = true;
};

// Walks a block's entities. It follows the block as it is, so entities
// appended while walking are met.
class AcDbBlockTableRecordIterator : public AcRxObject {
    ACRX_DECLARE_MEMBERS(AcDbBlockTableRecordIterator)
public:
    explicit AcDbBlockTableRecordIterator(AcDbObjectId blockId);

    void start(bool atBeginning = true, bool skipDeleted = true);
    bool done() const;
    void step(bool forward = true, bool skipDeleted = true);
    Acad::ErrorStatus getEntityId(AcDbObjectId& id) const;
    Acad::ErrorStatus getEntity(AcDbEntity*& entity, AcDb::OpenMode mode, bool openErased = false) const;
    Acad::ErrorStatus seek(AcDbObjectId id);
    Acad::ErrorStatus seek(const AcDbEntity* entity);
    AcDbObjectId blockId() const { return m_blockId; }

private:
    const std::vector<AcDbObjectId>* list() const;
    AcDbObjectId m_blockId;
    long m_index = 0;
    // The block found last: while its stub holds the same object of the
    // same class, its list is where it was.
    mutable const AcDbObject* m_lastBlock = nullptr;
    mutable const AcRxClass* m_lastClass = nullptr;
    mutable const std::vector<AcDbObjectId>* m_lastList = nullptr;
};
