#pragma once
#include <cstdint>

#include "host/db/types/AcDbObjectId.h"

// How one object refers to another.
enum class AcDbReferenceKind : std::uint8_t {
    kHardOwnership,        // it owns the other and takes it along
    kSoftOwnership,        // it owns the other loosely
    kHardPointer,          // it needs the other (a layer, a block, a style)
    kSoftPointer,          // it points at the other
    kOwner,                // the other is its owner (the back-pointer every object files first)
    kReactor,              // the other is one of its persistent reactors
    kExtensionDictionary,  // the other is its extension dictionary
    kHandle,               // a plain handle field names the other
    kXDataHandle,          // a 1005 handle of its extended data names the other
};

// The text a kind is shown with: "hard pointer", "extension dictionary", ...
const char* acdbReferenceKindName(AcDbReferenceKind kind);

// One reference: the object that refers, and how.
struct AcDbReference {
    AcDbObjectId from;
    AcDbReferenceKind kind;
};
