#pragma once
#include <string>

// A drawing read from outside must be refused with a reason or loaded; a
// loaded one must write, read back what it wrote, and write that again
// byte for byte the same. Any other outcome aborts, so the fuzzer keeps it.
void fuzzDxfRoundTrip(const std::string& bytes);
