#pragma once
#include <map>
#include <string>

#include "host/rx/AcRxObject.h"

class AcRxDictionaryIterator;

// A name-keyed dictionary of run-time objects, iterated in sorted name order.
class AcRxDictionary : public AcRxObject {
    ACRX_DECLARE_MEMBERS(AcRxDictionary)
public:
    AcRxDictionary() = default;
    ~AcRxDictionary() override;

    AcRxObject* at(const char* key) const;
    // Returns the previous entry of that key, which the caller then owns.
    AcRxObject* atPut(const char* key, AcRxObject* object);
    AcRxObject* remove(const char* key);
    bool has(const char* key) const { return at(key) != nullptr; }
    unsigned long numEntries() const { return static_cast<unsigned long>(m_entries.size()); }
    AcRxDictionaryIterator* newIterator(AcRx::DictIterType type = AcRx::kDictSorted) const;
    bool deletesObjects() const { return m_deletesObjects; }
    void setDeletesObjects(bool on) { m_deletesObjects = on; }

private:
    friend class AcRxDictionaryIterator;
    std::map<std::string, AcRxObject*> m_entries;
    bool m_deletesObjects = false;
};

class AcRxDictionaryIterator : public AcRxObject {
    ACRX_DECLARE_MEMBERS(AcRxDictionaryIterator)
public:
    explicit AcRxDictionaryIterator(const AcRxDictionary* dict);
    bool done() const { return m_it == m_dict->m_entries.end(); }
    bool next();
    const char* key() const { return done() ? "" : m_it->first.c_str(); }
    AcRxObject* object() const { return done() ? nullptr : m_it->second; }

private:
    const AcRxDictionary* m_dict;
    std::map<std::string, AcRxObject*>::const_iterator m_it;
};

// The system registry: holds "ClassDictionary" (every run-time class by name).
AcRxDictionary* acrxSysRegistry();
AcRxDictionary* acrxClassDictionary();
#define ACRX_CLASS_DICTIONARY "ClassDictionary"
