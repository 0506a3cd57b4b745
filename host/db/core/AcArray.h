/*
 * Wraps a std::vector behind int indices and the host's method names. Elements stay contiguous, so
 * asArrayPtr can be used as a plain C array until a call that reallocates. Searching goes through
 * find, which contains and remove build on. Editing calls return the array itself so they can be
 * chained, except append, which returns the new index, and remove, which tells whether it found
 * something.
 */
#pragma once
#include <algorithm>
#include <vector>

// The host's growable array: a thin, contiguous sequence with the host's names.
template <typename T>
class AcArray {
public:
    AcArray() = default;
    explicit AcArray(int physicalLength, int growLength = 8) : m_growLength(growLength) {
        // Reserves room only: the length stays 0, and a negative size counts as 0.
        m_items.reserve(physicalLength > 0 ? physicalLength : 0);
    }

    int length() const { return static_cast<int>(m_items.size()); }
    int logicalLength() const { return length(); }
    bool isEmpty() const { return m_items.empty(); }
    int growLength() const { return m_growLength; }
    T& operator[](int i) { return m_items[static_cast<std::size_t>(i)]; }
    const T& operator[](int i) const { return m_items[static_cast<std::size_t>(i)]; }
    // Throws std::out_of_range for a bad index, negative ones included since the cast makes them
    // huge; operator[] does not check.
    T& at(int i) { return m_items.at(static_cast<std::size_t>(i)); }
    const T& at(int i) const { return m_items.at(static_cast<std::size_t>(i)); }
    // Like last and removeLast, needs a non-empty array.
    const T& first() const { return m_items.front(); }
    const T& last() const { return m_items.back(); }
    int append(const T& value) { m_items.push_back(value); return length() - 1; }
    AcArray& removeAt(int i) { m_items.erase(m_items.begin() + i); return *this; }
    AcArray& removeLast() { m_items.pop_back(); return *this; }
    // Growing adds value-initialized elements, so an AcDbVoidPtrArray gains null pointers.
    AcArray& setLogicalLength(int n) { m_items.resize(static_cast<std::size_t>(n)); return *this; }
    AcArray& removeAll() { m_items.clear(); return *this; }
    AcArray& insertAt(int i, const T& value) { m_items.insert(m_items.begin() + i, value); return *this; }
    bool contains(const T& value, int start = 0) const { return find(value, start) >= 0; }
    int find(const T& value, int start = 0) const {
        for (int i = start; i < length(); ++i)
            if (m_items[static_cast<std::size_t>(i)] == value) return i;
        return -1;
    }
    // Removes one match at most: on {5, 7, 5}, remove(5, 1) leaves {5, 7}.
    bool remove(const T& value, int start = 0) {
        int i = find(value, start);
        if (i < 0) return false;
        removeAt(i);
        return true;
    }
    T* asArrayPtr() { return m_items.data(); }
    const T* asArrayPtr() const { return m_items.data(); }
    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::vector<T> m_items;
    int m_growLength = 8;
};

// A declaration is enough here, because naming the alias does not instantiate the array.
class AcDbObjectId;
using AcDbObjectIdArray = AcArray<AcDbObjectId>;
using AcDbVoidPtrArray = AcArray<void*>;
