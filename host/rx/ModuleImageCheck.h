#pragma once
#include <string>

// Whether a shared object's file holds everything the dynamic loader maps
// from it. The loader maps segments straight from the file, so a file cut
// short (a copy that stopped, a full disk) faults inside the loader
// instead of failing; such a file is refused here first. Files that are no
// 64-bit ELF object pass: the loader refuses them itself with its reason.
class ModuleImageCheck {
public:
    // False with the reason in `why` when the file cannot be read or its
    // program headers or a segment lie past its end.
    static bool check(const char* path, std::string& why);
};
