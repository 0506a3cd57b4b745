#pragma once

// The ids of the inspector's strings in its resource modules.
namespace RixString {
enum Id : unsigned {
#define RIX_STRING(name, id, use, english, german) name = id,
#include "resources/RixStrings.inc"
#undef RIX_STRING
};
}  // namespace RixString
