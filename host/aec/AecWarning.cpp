/*
 * Formats a warning printf-style and hands the text to the current sink. That sink is a global
 * pointer and is never null, since aecSetWarningSink puts the standard error sink in place of
 * null.
 */
#include "host/aec/AecWarning.h"

#include <cstdio>

#include "host/aec/AecRmCString.h"

namespace {

void standardErrorSink(const char* text) { std::fprintf(stderr, "Warning: %s\n", text); }

AecWarningSink g_sink = standardErrorSink;

}  // namespace

AecWarningSink aecSetWarningSink(AecWarningSink sink) {
    AecWarningSink previous = g_sink;
    g_sink = sink ? sink : standardErrorSink;
    return previous;
}

void aecWarning(const char* format, ...) {
    AecRmCString text;
    va_list args;
    va_start(args, format);
    text.FormatV(format, args);
    va_end(args);
    g_sink(text);
}
