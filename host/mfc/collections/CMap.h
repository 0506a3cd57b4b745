/*
 * Keeps each entry in a heap node that is reachable in two ways: through a hash index for lookup,
 * and through a doubly linked list that records insertion order. The map owns the nodes, so each
 * add or removal must update both the index and the list. Public methods turn their argument into
 * a KEY with makeKey first, then search the index or call find, which adds what is missing.
 */
#pragma once
// A hash map from KEY to VALUE (ARG_KEY and ARG_VALUE are how they are
// passed). Iteration with GetStartPosition / GetNextAssoc visits the entries
// in the order they were first added. Keys hash with HashKey, which callers
// may specialise for their own key types; the default uses std::hash.
#include <functional>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "host/win32/Win32Types.h"

// Never instantiated: a POSITION is an Assoc pointer in disguise, so callers can hold one without
// seeing the node type.
struct __POSITION {};
using POSITION = __POSITION*;

template <class KEY>
UINT HashKey(const KEY& key) {
    // Cutting the hash to UINT can only add collisions, which the index settles by comparing keys.
    return static_cast<UINT>(std::hash<KEY>()(key));
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap {
public:
    CMap() = default;
    explicit CMap(int /*blockSize*/) {}
    // A copy would share the nodes, and both destructors would delete them.
    CMap(const CMap&) = delete;
    CMap& operator=(const CMap&) = delete;
    ~CMap() { RemoveAll(); }

    int GetCount() const { return static_cast<int>(m_index.size()); }
    int GetSize() const { return GetCount(); }
    BOOL IsEmpty() const { return m_index.empty(); }
    void InitHashTable(UINT size, BOOL = TRUE) { m_index.reserve(size); }
    UINT GetHashTableSize() const { return static_cast<UINT>(m_index.bucket_count()); }

    // On a miss, value is left untouched and nothing is added, unlike operator[], which creates
    // the entry.
    BOOL Lookup(ARG_KEY key, VALUE& value) const {
        auto it = m_index.find(makeKey(key));
        if (it == m_index.end()) return FALSE;
        value = it->second->value;
        return TRUE;
    }
    VALUE& operator[](ARG_KEY key) { return find(makeKey(key))->value; }
    void SetAt(ARG_KEY key, ARG_VALUE value) { find(makeKey(key))->value = value; }
    BOOL RemoveKey(ARG_KEY key) {
        auto it = m_index.find(makeKey(key));
        if (it == m_index.end()) return FALSE;
        // Unlinking reads the node's neighbours, so it must come before the delete. Erasing last
        // works because the index holds its own copy of the key.
        unlink(it->second);
        delete it->second;
        m_index.erase(it);
        return TRUE;
    }
    void RemoveAll() {
        for (Assoc* a = m_first; a;) {
            Assoc* next = a->next;
            delete a;
            a = next;
        }
        m_first = m_last = nullptr;
        m_index.clear();
    }

    // Null for an empty map; GetNextAssoc dereferences its position, so callers must test for null
    // before each call.
    POSITION GetStartPosition() const { return reinterpret_cast<POSITION>(m_first); }
    void GetNextAssoc(POSITION& position, KEY& key, VALUE& value) const {
        const Assoc* a = reinterpret_cast<const Assoc*>(position);
        key = a->key;
        value = a->value;
        // The position already stands on the following entry, so the entry just returned may be
        // removed during a walk, but not the one after it.
        position = reinterpret_cast<POSITION>(a->next);
    }

private:
    static KEY makeKey(ARG_KEY key) {
        // A null C string becomes an empty key, because constructing a std::string from null is
        // undefined.
        if constexpr (std::is_same_v<KEY, std::string> && std::is_pointer_v<std::decay_t<ARG_KEY>>)
            return key ? KEY(key) : KEY();
        else
            return KEY(key);
    }
    struct Assoc {
        KEY key;
        VALUE value{};
        Assoc* prev = nullptr;
        Assoc* next = nullptr;
    };
    struct Hasher {
        size_t operator()(const KEY& key) const { return HashKey<KEY>(key); }
    };

    // Finds or creates. A new node starts with a value-initialised value and goes to the tail; an
    // existing one keeps its place in the order even when SetAt overwrites its value.
    Assoc* find(const KEY& key) {
        auto it = m_index.find(key);
        if (it != m_index.end()) return it->second;
        Assoc* a = new Assoc{key};
        a->prev = m_last;
        if (m_last) m_last->next = a; else m_first = a;
        m_last = a;
        m_index.emplace(key, a);
        return a;
    }
    void unlink(Assoc* a) {
        if (a->prev) a->prev->next = a->next; else m_first = a->next;
        if (a->next) a->next->prev = a->prev; else m_last = a->prev;
    }

    std::unordered_map<KEY, Assoc*, Hasher> m_index;
    Assoc* m_first = nullptr;
    Assoc* m_last = nullptr;
};
