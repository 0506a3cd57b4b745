/*
 * Maps each kind of reference to a fixed English text; the results are string literals, so callers
 * must not free them.
 */
#include "host/db/core/AcDbReference.h"

const char* acdbReferenceKindName(AcDbReferenceKind kind) {
    switch (kind) {
        case AcDbReferenceKind::kHardOwnership: return "hard ownership";
        case AcDbReferenceKind::kSoftOwnership: return "soft ownership";
        case AcDbReferenceKind::kHardPointer: return "hard pointer";
        case AcDbReferenceKind::kSoftPointer: return "soft pointer";
        case AcDbReferenceKind::kOwner: return "owner";
        case AcDbReferenceKind::kReactor: return "reactor";
        case AcDbReferenceKind::kExtensionDictionary: return "extension dictionary";
        case AcDbReferenceKind::kHandle: return "handle";
        case AcDbReferenceKind::kXDataHandle: return "extended data handle";
    }
    // Reached only by a value outside the enumerators; with no default label, compilers can warn
    // when a new kind lacks its text.
    return "reference";
}
