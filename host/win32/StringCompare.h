#pragma once
// Comparing texts as the user reads them: UTF-8 text, letter case ignored
// for every script, not only for ASCII letters.

// Negative, zero or positive as strcmp; a null text is an empty one.
int lstrcmpiA(const char* first, const char* second);
