#pragma once
#include "host/aec/AecRmCString.h"

// The About text: one "Name: value\r\n" line per value of the version record
// of the module's resource module; empty when there is no record.
AecRmCString versionInfoText();
