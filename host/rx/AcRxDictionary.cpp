/*
 * Implements a string-keyed map of object pointers, its iterator, and the two process-wide
 * dictionaries built on it. acrxSysRegistry enters the class dictionary in the registry, while
 * class registration reaches acrxClassDictionary directly. A failed lookup gives null, so a stored
 * null looks the same as a missing key.
 */
#include "host/rx/AcRxDictionary.h"

#include "host/rx/AcRxClass.h"

ACRX_DEFINE_MEMBERS(AcRxDictionary, AcRxObject)
ACRX_DEFINE_MEMBERS(AcRxDictionaryIterator, AcRxObject)

AcRxDictionary::~AcRxDictionary() {
    // The flag is off by default, and the objects then outlive the dictionary.
    if (m_deletesObjects)
        for (auto& [key, object] : m_entries) delete object;
}

AcRxObject* AcRxDictionary::at(const char* key) const {
    if (!key) return nullptr;
    auto it = m_entries.find(key);
    return it == m_entries.end() ? nullptr : it->second;
}

AcRxObject* AcRxDictionary::atPut(const char* key, AcRxObject* object) {
    if (!key) return nullptr;
    // operator[] makes a null slot for a new key, so a first insertion returns null. A replaced
    // object is handed back undeleted even when the dictionary deletes its objects.
    AcRxObject*& slot = m_entries[key];
    AcRxObject* previous = slot;
    slot = object;
    return previous;
}

AcRxObject* AcRxDictionary::remove(const char* key) {
    if (!key) return nullptr;
    auto it = m_entries.find(key);
    if (it == m_entries.end()) return nullptr;
    AcRxObject* object = it->second;
    m_entries.erase(it);
    return object;
}

AcRxDictionaryIterator* AcRxDictionary::newIterator(AcRx::DictIterType) const {
    return new AcRxDictionaryIterator(this);
}

// Starts on the first entry, so key() and object() can be read before next(). The dictionary must
// outlive the iterator, and erasing the current entry invalidates it.
AcRxDictionaryIterator::AcRxDictionaryIterator(const AcRxDictionary* dict)
    : m_dict(dict), m_it(dict->m_entries.begin()) {}

bool AcRxDictionaryIterator::next() {
    // Incrementing a map's end iterator is undefined, so a call at the end just returns false
    // again.
    if (!done()) ++m_it;
    return !done();
}

// The registry and its class dictionary are created on first use, so that
// classes may register from any library's static initialisers.
AcRxDictionary* acrxClassDictionary() {
    // An object behind a static pointer gets no destructor call at exit, so it stays usable while
    // other statics are destroyed.
    static AcRxDictionary* s_classes = new AcRxDictionary();
    return s_classes;
}

AcRxDictionary* acrxSysRegistry() {
    static AcRxDictionary* s_registry = [] {
        auto* registry = new AcRxDictionary();
        registry->atPut(ACRX_CLASS_DICTIONARY, acrxClassDictionary());
        return registry;
    }();
    return s_registry;
}
