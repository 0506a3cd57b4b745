#pragma once
#include <string>
#include <vector>

#include "host/db/types/AcDbObjectId.h"

// An object's data as LIST shows it: one row per group of its data list
// (extended data of every application included), the code and the value's
// text (strings quoted, references as "<Entity name: handle>").
class HostEntityRows {
public:
    struct Row {
        int code = 0;
        std::string value;
    };
    // Empty for an object that cannot be read.
    static std::vector<Row> of(AcDbObjectId id);
};
