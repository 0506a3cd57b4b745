/*
 * Wraps a std::vector behind int indices and the MFC array interface. Add and SetAtGrow ask
 * reserveFor for room before they touch the vector, so they follow the growth step stored by
 * SetSize. SetSize, InsertAt and Append leave growth to the vector itself. Element access is
 * unchecked: an index must lie between 0 and GetUpperBound.
 */
#pragma once
// A growable array of TYPE elements; ARG_TYPE is how elements are passed.
// Indices are int. SetSize's growth is the least number of elements added
// when the array must grow; it grows by at least half its size, so adding one
// element at a time stays linear.
#include <algorithm>
#include <vector>

#include "host/win32/Win32Types.h"

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray {
public:
    CArray() = default;

    int GetSize() const { return static_cast<int>(m_data.size()); }
    int GetCount() const { return GetSize(); }
    // -1 for an empty array, so a loop up to and including it runs zero times.
    int GetUpperBound() const { return GetSize() - 1; }
    BOOL IsEmpty() const { return m_data.empty(); }
    // A negative growBy keeps the step set earlier, and a negative newSize empties the array.
    // Slots gained are value-initialised, so numbers and pointers start at zero.
    void SetSize(int newSize, int growBy = -1) {
        if (growBy >= 0) m_growBy = growBy;
        m_data.resize(static_cast<size_t>(std::max(newSize, 0)));
    }
    void FreeExtra() { m_data.shrink_to_fit(); }
    // Destroys the elements but keeps the capacity; FreeExtra afterwards asks for the memory back.
    void RemoveAll() { m_data.clear(); }

    const TYPE& GetAt(int index) const { return m_data[static_cast<size_t>(index)]; }
    TYPE& GetAt(int index) { return m_data[static_cast<size_t>(index)]; }
    void SetAt(int index, ARG_TYPE element) { m_data[static_cast<size_t>(index)] = element; }
    TYPE& ElementAt(int index) { return m_data[static_cast<size_t>(index)]; }
    const TYPE& operator[](int index) const { return GetAt(index); }
    TYPE& operator[](int index) { return GetAt(index); }
    const TYPE* GetData() const { return m_data.data(); }
    TYPE* GetData() { return m_data.data(); }

    void SetAtGrow(int index, ARG_TYPE element) {
        if (index >= GetSize()) {
            reserveFor(static_cast<size_t>(index) + 1);
            m_data.resize(static_cast<size_t>(index) + 1);
        }
        m_data[static_cast<size_t>(index)] = element;
    }
    int Add(ARG_TYPE element) {
        reserveFor(m_data.size() + 1);
        m_data.push_back(element);
        return GetUpperBound();
    }
    // Returns the index where the first appended element landed, which is the old size.
    int Append(const CArray& other) {
        int first = GetSize();
        m_data.insert(m_data.end(), other.m_data.begin(), other.m_data.end());
        return first;
    }
    void Copy(const CArray& other) { m_data = other.m_data; }
    void InsertAt(int index, ARG_TYPE element, int count = 1) {
        if (count <= 0) return;
        // Inserting past the end first fills the gap with value-initialised elements. With size 3,
        // index 5 and count 2, slots 3 and 4 are filler, 5 and 6 get the element, and the size
        // becomes 7.
        if (index >= GetSize()) {
            m_data.resize(static_cast<size_t>(index));
            m_data.insert(m_data.end(), static_cast<size_t>(count), element);
        } else {
            m_data.insert(m_data.begin() + index, static_cast<size_t>(count), element);
        }
    }
    void RemoveAt(int index, int count = 1) {
        if (index < 0 || count <= 0 || index >= GetSize()) return;
        // A count reaching past the end is cut: with 5 elements, index 3 and count 10 remove
        // elements 3 and 4.
        int end = std::min(GetSize(), index + count);
        m_data.erase(m_data.begin() + index, m_data.begin() + end);
    }

private:
    void reserveFor(size_t needed) {
        if (needed <= m_data.capacity()) return;
        // The largest of three steps wins: the set step (4 if none), half the size, and what is
        // needed now. A full array of 100 with no step set grows by 50 to 150. The last term makes
        // a far SetAtGrow fit in one go.
        size_t step = std::max<size_t>({static_cast<size_t>(m_growBy > 0 ? m_growBy : 4), m_data.size() / 2,
                                        needed - m_data.size()});
        m_data.reserve(m_data.size() + step);
    }

    std::vector<TYPE> m_data;
    int m_growBy = 0;
};

using CPtrArray = CArray<void*, void*>;
using CDWordArray = CArray<DWORD, DWORD>;
using CUIntArray = CArray<UINT, UINT>;
