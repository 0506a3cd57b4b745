#pragma once

// The application layer's enumerations.
namespace AcAp {
// How a document is locked. A command locks its document for write while it
// runs; kNotLocked between commands.
enum DocLockMode {
    kNone = 0x00,
    kAutoWrite = 0x01,
    kNotLocked = 0x02,
    kWrite = 0x04,
    kProtectedAutoWrite = 0x14,
    kRead = 0x20,
    kXWrite = 0x40,
};
}  // namespace AcAp
