#pragma once

class AcDbDatabase;
class RixTreeInfo;

// The tree sink handlers add nodes to. The base adds nothing.
class RixDbTree {
public:
    enum eNodeCreationType { kNodeCreated = 0, kNodeReused = 1 };

    virtual ~RixDbTree();
    // Adds a child below parentItem (null: the top level) and returns its item.
    virtual void* addItem(const char* label, RixTreeInfo& info, void* parentItem,
                          eNodeCreationType* creation);
    // Adds the children of a database below a node, through the registry.
    virtual void expand(AcDbDatabase* db, void* parentItem);
};
