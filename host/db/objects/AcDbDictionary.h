#pragma once
#include <map>
#include <string>
#include <vector>

#include "host/db/core/AcDbNameLess.h"
#include "host/db/core/AcDbObject.h"

class AcDbDictionaryIterator;

// A container of objects by key. Keys compare without regard to letter case
// and keep the text they were given; lookups are logarithmic. Entries whose
// object is erased are left out of lookups, counts and iteration.
class AcDbDictionary : public AcDbObject {
    ACDB_DECLARE_MEMBERS(AcDbDictionary)
public:
    AcDbDictionary();
    ~AcDbDictionary() override;

    Acad::ErrorStatus getAt(const char* key, AcDbObject*& object, AcDb::OpenMode mode) const;
    Acad::ErrorStatus getAt(const char* key, AcDbObjectId& id) const;
    Acad::ErrorStatus nameAt(AcDbObjectId id, std::string& key) const;
    // The key is allocated with acutNewString; the caller frees it.
    Acad::ErrorStatus nameAt(AcDbObjectId id, char*& key) const;
    bool has(const char* key) const;
    bool has(AcDbObjectId id) const;
    unsigned int numEntries() const;

    // Adds or replaces the entry of key; a replaced object is erased. An object
    // not yet in a database is added to the dictionary's (and closed by the
    // caller as usual); the dictionary becomes its owner.
    Acad::ErrorStatus setAt(const char* key, AcDbObject* value, AcDbObjectId& id);
    // Removing an entry leaves its object as it is.
    Acad::ErrorStatus remove(const char* key);
    Acad::ErrorStatus remove(const char* key, AcDbObjectId& id);
    Acad::ErrorStatus remove(AcDbObjectId id);
    Acad::ErrorStatus setName(const char* oldKey, const char* newKey);

    // kDictSorted: key order; kDictCollated: the order entries were made.
    AcDbDictionaryIterator* newIterator(AcRx::DictIterType type = AcRx::kDictSorted) const;

    // Hard ownership: the entries are owned, not just referred to.
    bool isTreatElementsAsHard() const { return m_hardOwner; }
    void setTreatElementsAsHard(bool hard);
    AcDb::DuplicateRecordCloning mergeStyle() const { return m_mergeStyle; }
    void setMergeStyle(AcDb::DuplicateRecordCloning style);

    // Fills the entries while a drawing is read: no checks, no ownership change.
    void setEntryDirect(const char* key, AcDbObjectId id);

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

    // Erasing a dictionary erases (and unerasing unerases) the entries it owns.
    Acad::ErrorStatus subErase(bool erasing) override;

    struct Entry {
        AcDbObjectId id;
        std::uint32_t sequence = 0;  // the order of insertion, for collated iteration
        std::int16_t dxfCode = 0;    // 350 or 360 as a file gave it; 0 for the dictionary's kind
    };

private:
    std::map<std::string, Entry, AcDbNameLess> m_entries;
    std::uint32_t m_nextSequence = 0;
    bool m_hardOwner = false;
    std::int8_t m_hardOwnerFlag = -1;  // 280 as a file gave it, -1 when it gave none
    bool m_read = false;               // filled from a file
    AcDb::DuplicateRecordCloning m_mergeStyle = AcDb::kDrcIgnore;
};

// Walks a dictionary's entries as they were when the iterator was made;
// changes to the dictionary afterwards do not disturb it.
class AcDbDictionaryIterator : public AcRxObject {
    ACRX_DECLARE_MEMBERS(AcDbDictionaryIterator)
public:
    struct Item {
        std::string key;
        AcDbObjectId id;
    };
    explicit AcDbDictionaryIterator(std::vector<Item> items);

    const char* name() const;
    AcDbObjectId objectId() const;
    Acad::ErrorStatus getObject(AcDbObject*& object, AcDb::OpenMode mode);
    bool next();
    bool done() const;

private:
    std::vector<Item> m_items;
    std::size_t m_index = 0;
};
