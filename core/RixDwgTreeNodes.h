#pragma once
#include "core/RixTreeInfo.h"

// What the drawing tree sink needs of the tree control that holds its nodes.
// Items are opaque handles; null stands for the top level.
class RixDwgTreeNodes {
public:
    enum InsertCode { kInserted = 0, kFound = 3 };

    virtual ~RixDwgTreeNodes() = default;
    // Inserts a node at the end of parent's children, or with checkDuplicates
    // returns an existing child of equal info (RixTreeInfo::operator==) and
    // byte-wise equal label. The code is kInserted or kFound; anything else
    // means nothing was inserted and `item` is to be ignored.
    virtual int insertNode(const char* label, const RixTreeInfo& info, void* parent,
                           bool checkDuplicates, void*& item) = 0;
    virtual RixTreeInfo nodeInfo(void* item) const = 0;
    // The parent of an item; null for a top-level item.
    virtual void* parentNode(void* item) const = 0;
};
