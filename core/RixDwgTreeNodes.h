#pragma once
#include "RixTreeInfo.h"

// What the drawing tree sink needs of the tree control that holds its nodes.
class RixDwgTreeNodes {
public:
    enum InsertCode { kInserted = 0, kFound = 3 };

    virtual ~RixDwgTreeNodes() = default;
    // Inserts a node at the end of parent's children, or with checkDuplicates
    // returns an existing child of equal info and label. The code is
    // kInserted or kFound; anything else means nothing was inserted.
    virtual int insertNode(const char* label, const RixTreeInfo& info, void* parent,
                           bool checkDuplicates, void*& item) = 0;
    virtual RixTreeInfo nodeInfo(void* item) const = 0;
    virtual void* parentNode(void* item) const = 0;
};
