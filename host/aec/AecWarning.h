#pragma once
// Warnings of the framework services (a damaged settings file, a missing
// resource string): one line of text each, sent to a replaceable sink so the
// host can show them on its command line and tests can collect them.

using AecWarningSink = void (*)(const char* text);

// Installs `sink` (null restores the default, standard error) and returns the
// previous one.
AecWarningSink aecSetWarningSink(AecWarningSink sink);

void aecWarning(const char* format, ...) __attribute__((format(printf, 1, 2)));
