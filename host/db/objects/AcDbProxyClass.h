#pragma once
#include <cstdint>
#include <string>

class AcDbDwgFiler;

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

    // The class part of a proxy's own fields, as both kinds of proxy file
    // it: DXF name (dxfName for a proxy without a class), application
    // name, class name and proxy flags.
    static void dwgOut(const AcDbProxyClass* cls, const char* dxfName, AcDbDwgFiler* filer);
    // The class those fields name.
    static const AcDbProxyClass* dwgIn(AcDbDwgFiler* filer);
};
