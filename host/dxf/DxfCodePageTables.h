#pragma once

// The characters of bytes 0x80-0xFF of a single-byte Windows code page
// (874, 1250-1258), or nullptr for any other page.
const char16_t* dxfSingleByteTable(int codePage);
