#pragma once
#include <string>
#include <vector>

#include "host/db/types/AcDbObjectId.h"

class AcDbDatabase;

// The layouts of a drawing as its tabs show them (model first, then the
// paper layouts in their tab order), and which one is current: the one
// whose block is the database's current space.
class AcApLayoutManager {
public:
    struct Layout {
        std::string name;
        AcDbObjectId blockId;  // the block its entities live in
        int tabOrder = 0;
    };
    static std::vector<Layout> layouts(AcDbDatabase* db);
    static std::string currentLayout(AcDbDatabase* db);
    // Makes the layout named (letter case ignored) current: TILEMODE, the
    // current space and the editor's layoutSwitched. False when there is
    // no such layout; the name as the drawing has it in `found`.
    static bool setCurrentLayout(AcDbDatabase* db, const std::string& name, std::string& found);
};
