#pragma once
// Windows-style paths on this host: a drive letter names a directory
// (C: is the user's home directory unless set otherwise) and backslashes
// are separators. Paths of other drives stay as they are.
#include <string>

// "C:\QA-log.htm" -> "<home>/QA-log.htm"; "a\b.txt" -> "a/b.txt".
std::string rixHostPath(const char* path);
// Sets the directory a drive letter names; null or empty removes it.
void rixSetDriveDirectory(char drive, const char* directory);
