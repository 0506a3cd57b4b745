#pragma once
// A map from strings (compared exactly, letter case counts) to pointers.
// Keys are passed as C strings; GetNextAssoc fills any string type that can
// be assigned a C string.
#include <string>

#include "host/mfc/collections/CMap.h"

class CMapStringToPtr : public CMap<std::string, const char*, void*, void*> {
public:
    CMapStringToPtr() = default;
    explicit CMapStringToPtr(int blockSize) : CMap(blockSize) {}

    template <class STRING>
    void GetNextAssoc(POSITION& position, STRING& key, void*& value) const {
        std::string k;
        CMap::GetNextAssoc(position, k, value);
        key = k.c_str();
    }
};
