#pragma once
#include <string>

class AcDbDatabase;

// LAYER (and -LAYER) and LAYOUT on the command line.
class HostTableCommands {
public:
    static void registerCommands();
    // The name of the database's current layout ("Model" for model space).
    static std::string currentLayout(AcDbDatabase* db);
};
