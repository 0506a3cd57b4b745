#pragma once
#include <string_view>

// The number of a $ACADVER text: "AC1009" is 1009 (R12), "AC1015" R2000,
// "AC1018" R2004, "AC1021" R2007, "AC1024" R2010, "AC1027" R2013, "AC1032"
// R2018. 0 for a text of another form.
int dxfVersionNumber(std::string_view acadVer);

// R2007 and later files are UTF-8; earlier ones use $DWGCODEPAGE.
inline bool dxfVersionIsUtf8(int version) { return version >= 1021; }
