#pragma once

// What the sample module's classes carry in a drawing's CLASSES section
// besides their names: the application that defines them, and what a host
// without the module may do to their proxies (erase 1, colour 4, layer 8,
// linetype 16, linetype scale 32, visibility 64, clone 128, lineweight 256,
// plot style 512). A wall's proxy may not be moved: its footprint would
// stay behind. A door's proxy may only be erased and cloned: it follows its
// wall, which only the module knows how to do.
inline constexpr const char* kRixAecSampleAppName = "RixAecSample45";
inline constexpr int kRixAecWallProxyFlags = 1 | 4 | 8 | 16 | 32 | 64 | 128 | 256 | 512;
inline constexpr int kRixAecDoorProxyFlags = 1 | 128;
