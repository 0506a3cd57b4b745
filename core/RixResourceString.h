#pragma once
#include "AecRmCString.h"

// The name under which the framework finds this module's resources.
const char* resourceModuleName();

// String `id` of this module's resource module; empty when it is missing.
AecRmCString rixResourceString(unsigned id);
