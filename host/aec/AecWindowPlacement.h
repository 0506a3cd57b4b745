#pragma once
// A window's placement as the settings stores keep it: the fields of the
// Win32 window placement record, in screen pixels.
struct AecWindowPlacement {
    struct Point {
        int x = 0, y = 0;
    };
    struct Rect {
        int left = 0, top = 0, right = 0, bottom = 0;
    };
    unsigned length = sizeof(AecWindowPlacement);
    unsigned flags = 0;
    unsigned showCmd = 0;
    Point ptMinPosition;
    Point ptMaxPosition;
    Rect rcNormalPosition;
};
