#pragma once
#include <initializer_list>

#include "host/aec/AecRmCString.h"
#include "resources/RixString.h"

// Fills a format string of the resource module with texts. The format is
// data read from a file, so it is never handed to printf: each conversion
// ("%s", "%d", with or without flags and width) takes the next text as it
// is, "%%" is a percent sign, and a conversion beyond the texts given is
// left empty.
AecRmCString rixFormatText(const char* format, std::initializer_list<const char*> texts);
// The same into `out`, whose room is kept: a log fills one per event.
void rixFormatTextInto(AecRmCString& out, const char* format, std::initializer_list<const char*> texts);
// The same with string `id` of this module's resources.
AecRmCString rixFormatResource(RixString::Id id, std::initializer_list<const char*> texts);
