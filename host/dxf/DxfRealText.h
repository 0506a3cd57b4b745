#pragma once

// A real in the shortest form that reads back to the same value, character
// for character as std::to_chars(first, last, value) writes it ("0.1",
// "123.456", "1e-07", "-0"), only faster for the values drawings are made
// of. Needs room for 32 characters at out; returns the end of what it wrote.
char* dxfShortestReal(char* out, double value);
