#pragma once
#include <cstdint>
#include <string>

// The class of a proxy as the drawing named it: its DXF record name, the
// application that defines it and its C++ class name (from the CLASSES
// section), and its proxy flags. Shared by every proxy of the class and
// kept for the life of the process.
struct AcDbProxyClass {
    std::string dxfName;
    std::string appName;
    std::string className;
    std::int32_t proxyFlags = 0;

    // The one record of these values; null names count as empty.
    static const AcDbProxyClass* intern(const char* dxfName, const char* appName, const char* className,
                                        std::int32_t proxyFlags);
};
