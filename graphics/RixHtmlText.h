#pragma once
#include "host/aec/AecRmCString.h"

// Text put into the QA log's HTML as it reads: names from dump files and
// file names cannot open tags or entities there.
AecRmCString rixHtmlText(const char* text);
