#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "host/db/types/AcDbObjectId.h"

class AcDbDatabase;

// One field of an object that is not the same in the two drawings, named by
// the object's own filing: the filer's label and the field's place in it.
struct RixFieldChange {
    enum Kind : std::uint8_t {
        kValue,         // a value changed
        kReference,     // a pointer names another object
        kOwner,         // the object's owner is another
        kEntryAdded,    // the object owns an entry it did not own
        kEntryRemoved,  // ... or no longer owns one
        kFieldAdded,    // filed only in the second drawing
        kFieldRemoved,  // filed only in the current drawing
    };
    Kind kind = kValue;
    std::uint32_t position = 0;  // 1-based place in the filing (the current drawing's, else the second's)
    bool extendedData = false;
    std::string label;
    std::string before, after;  // the values as text; empty where there is none
};

// An object found in only one drawing, or in both and not the same.
struct RixObjectChange {
    enum Kind : std::uint8_t { kAdded, kRemoved, kMoved, kChanged };
    Kind kind = kChanged;
    std::uint64_t handle = 0;
    std::string className;
    std::uint64_t ownerBefore = 0, ownerAfter = 0;  // handles; 0 where absent
    AcDbObjectId before, after;  // the object in the current and in the second drawing
    std::vector<RixFieldChange> fields;

    bool changesReferences() const;
};

struct RixDrawingDifferences {
    std::vector<RixObjectChange> objects;  // in handle order
    std::size_t compared = 0;              // objects found in both drawings
    std::size_t count(RixObjectChange::Kind kind) const;
};

// Compares two drawings object by object, matched by handle. Each object
// of both is filed into a RixFieldRecorder, one pair at a time, and the two
// recordings compared value by value: labels and values must match, reals
// within a relative 1e-12, references by the handles they name. What an
// object owns is compared as a set: an entry that comes or goes because the
// object it owns was added, removed or moved is that object's change, so it
// is not reported again on its owner (nor the owner's count of entries that
// moves with it, nor an entry's key filed just before it).
class RixDrawingCompare {
public:
    // `current` is compared with `other`: added objects are those only
    // `other` has, removed ones those only `current` has.
    static RixDrawingDifferences compare(AcDbDatabase* current, AcDbDatabase* other);

    // Handles as drawings write them: upper-case hexadecimal.
    static std::string handleText(std::uint64_t handle);

    // Reals match when they differ by at most this much of the larger.
    static constexpr double kRelativeTolerance = 1e-12;
};
