// The strings of the inspector's class handlers, for the inspector tests.
#include "host/win32/ResourceData.h"

namespace {

const RixStringResource kStrings[] = {
#define RIX_STRING(name, id, use, english, german) {id, english},
#include "resources/RixStrings.inc"
#undef RIX_STRING
};

const RixResourceModule kModule = {kRixResourceMagic, kRixResourceFormat, "ENU",
                                   kStrings, sizeof kStrings / sizeof kStrings[0],
                                   nullptr, 0, nullptr, 0, nullptr};

}  // namespace

extern "C" const RixResourceModule* rixResourceModule() { return &kModule; }
