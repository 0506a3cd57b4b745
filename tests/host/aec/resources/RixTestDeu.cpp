// German test resources; the strings are deliberately not sorted by id.
#include "host/win32/ResourceData.h"

namespace {

const RixStringResource kStrings[] = {
    {75, "Zeichnungsinspektor"},
    {2, "Nein"},
    {1, "Ja"},
};

const RixResourceModule kModule = {kRixResourceMagic, kRixResourceFormat, "DEU", kStrings, 3,
                                   nullptr, 0, nullptr, 0, nullptr};

}  // namespace

extern "C" const RixResourceModule* rixResourceModule() { return &kModule; }
