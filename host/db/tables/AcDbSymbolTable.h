#pragma once
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/db/core/AcDbNameLess.h"
#include "host/db/core/AcDbObject.h"

class AcDbSymbolTableRecord;
class AcDbSymbolTableIterator;
class AcRxClass;

// A table of named records (layers, linetypes, blocks ...). Records keep the
// order they were added in; names compare without regard to letter case.
class AcDbSymbolTable : public AcDbObject {
    ACDB_DECLARE_MEMBERS(AcDbSymbolTable)
public:
    AcDbSymbolTable();
    ~AcDbSymbolTable() override;

    Acad::ErrorStatus getAt(const char* name, AcDbSymbolTableRecord*& record, AcDb::OpenMode mode,
                            bool openErased = false) const;
    // With getErased an erased record of the name is found when no live one is.
    Acad::ErrorStatus getAt(const char* name, AcDbObjectId& id, bool getErased = false) const;
    bool has(const char* name) const;
    bool has(AcDbObjectId id) const;

    // Adds a record that is in no database yet; it joins the table's database
    // open for write (the caller closes it) and the table owns it. Names
    // "*U", "*D", "*X", "*T", "*E", "*A" are made unique with a number.
    Acad::ErrorStatus add(AcDbSymbolTableRecord* record);
    Acad::ErrorStatus add(AcDbObjectId& id, AcDbSymbolTableRecord* record);

    Acad::ErrorStatus newIterator(AcDbSymbolTableIterator*& iterator, bool atBeginning = true,
                                  bool skipDeleted = true) const;

    // The record class the table holds.
    virtual AcRxClass* recordClass() const;

    // Every record id in table order, erased ones too.
    const std::vector<AcDbObjectId>& recordIds() const { return m_records; }
    // Enters a record while a drawing is read (after its name is known).
    void addRecordDirect(AcDbObjectId id);

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

    // Called by a record being renamed; refuses a name another live record has.
    Acad::ErrorStatus recordRenamed(AcDbObjectId id, const std::string& oldName, const char* newName);

protected:
    // Told after a record joined the table through add().
    virtual void recordAdded(AcDbSymbolTableRecord* record);
    unsigned int numLiveRecords() const;

private:
    // Keeps m_byFoldedName in step with m_byName for one name.
    void reindex(std::string_view name);

    std::vector<AcDbObjectId> m_records;
    std::multimap<std::string, AcDbObjectId, AcDbNameLess> m_byName;
    // Name folded to lower case -> its record when the name has exactly one,
    // null when it has several (erased ones among them): most lookups, a
    // drawing being read names a layer with every entity, end here.
    // Hashes and compares a name as folded, so a lookup copies nothing.
    struct FoldedHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const;
    };
    struct FoldedEqual {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };
    std::unordered_map<std::string, AcDbObjectId, FoldedHash, FoldedEqual> m_byFoldedName;
    unsigned int m_anonymousCounter = 0;
};

// Walks a table's records. It follows the table as it is, so records added
// while walking are met; the table must stay in its database.
class AcDbSymbolTableIterator : public AcRxObject {
    ACRX_DECLARE_MEMBERS(AcDbSymbolTableIterator)
public:
    explicit AcDbSymbolTableIterator(AcDbObjectId tableId);

    void start(bool atBeginning = true, bool skipDeleted = true);
    bool done() const;
    void step(bool forward = true, bool skipDeleted = true);
    Acad::ErrorStatus getRecordId(AcDbObjectId& id) const;
    Acad::ErrorStatus getRecord(AcDbSymbolTableRecord*& record, AcDb::OpenMode mode,
                                bool openErased = false) const;
    Acad::ErrorStatus seek(AcDbObjectId id);
    Acad::ErrorStatus seek(const AcDbSymbolTableRecord* record);

private:
    const std::vector<AcDbObjectId>* list() const;
    AcDbObjectId m_tableId;
    long m_index = 0;
};

// Declares the typed members of a table class over its record and iterator classes.
#define ACDB_SYMBOL_TABLE_MEMBERS(TABLE, RECORD, ITERATOR)                                       \
    ACDB_DECLARE_MEMBERS(TABLE)                                                                  \
public:                                                                                          \
    using AcDbSymbolTable::getAt;                                                                \
    using AcDbSymbolTable::newIterator;                                                          \
    Acad::ErrorStatus getAt(const char* name, RECORD*& record, AcDb::OpenMode mode,              \
                            bool openErased = false) const;                                      \
    Acad::ErrorStatus newIterator(ITERATOR*& iterator, bool atBeginning = true,                  \
                                  bool skipDeleted = true) const;                                \
    AcRxClass* recordClass() const override;                                                     \
                                                                                                 \
private:

#define ACDB_SYMBOL_TABLE_ITERATOR_MEMBERS(ITERATOR, RECORD)                                     \
    ACRX_DECLARE_MEMBERS(ITERATOR)                                                               \
public:                                                                                          \
    using AcDbSymbolTableIterator::AcDbSymbolTableIterator;                                      \
    using AcDbSymbolTableIterator::getRecord;                                                    \
    Acad::ErrorStatus getRecord(RECORD*& record, AcDb::OpenMode mode, bool openErased = false) const; \
                                                                                                 \
private:
