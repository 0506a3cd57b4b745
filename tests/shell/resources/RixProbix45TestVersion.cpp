// A resource module whose version record lacks the copyright and carries a
// description longer than the version text takes.
#include "host/win32/ResourceData.h"
#include "resources/RixString.h"

namespace {

#define RIX_TEN "dddddddddd"
#define RIX_HUNDRED RIX_TEN RIX_TEN RIX_TEN RIX_TEN RIX_TEN RIX_TEN RIX_TEN RIX_TEN RIX_TEN RIX_TEN
// 254 letters, then "é" (two bytes) across the 255-byte cut, then more.
const char kDescription[] = RIX_HUNDRED RIX_HUNDRED RIX_TEN RIX_TEN RIX_TEN RIX_TEN RIX_TEN
    "dddd"
    "\xC3\xA9"
    "tail";

const RixStringResource kStrings[] = {
    {RixString::kKeywordYes, "Yes"},
};

const RixVersionResource kVersion = {"RixProbix", kDescription, "4.5.0",
                                     nullptr,     "RixProbix",  "4.5"};

const RixResourceModule kModule = {
    kRixResourceMagic, kRixResourceFormat, "ENU", kStrings, 1, nullptr, 0, nullptr, 0, &kVersion};

}  // namespace

extern "C" const RixResourceModule* rixResourceModule() { return &kModule; }
