/*
 * Keeps one shared record for each distinct set of class names and flags, and carries such records
 * through a DWG filer. Reading ends in intern, so proxies filed with equal values end up with the
 * same pointer. dwgIn has to read in the order dwgOut writes: three strings, then the flags.
 */
#include "host/db/objects/AcDbProxyClass.h"

#include <memory>
#include <tuple>
#include <unordered_map>

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/db/resbuf/AcDbResbuf.h"

namespace {
// All four values make the identity: equal names with different flags give two records.
struct Key {
    std::string dxf, app, cls;
    std::int32_t flags;
    bool operator==(const Key& o) const { return std::tie(dxf, app, cls, flags) == std::tie(o.dxf, o.app, o.cls, o.flags); }
};
struct KeyHash {
    std::size_t operator()(const Key& k) const {
        std::hash<std::string> h;
        return h(k.dxf) ^ (h(k.app) * 31) ^ (h(k.cls) * 131) ^ static_cast<std::size_t>(k.flags);
    }
};
}  // namespace

const AcDbProxyClass* AcDbProxyClass::intern(const char* dxfName, const char* appName, const char* className,
                                             std::int32_t proxyFlags) {
    static std::unordered_map<Key, std::unique_ptr<AcDbProxyClass>, KeyHash> s_classes;
    Key key{dxfName ? dxfName : "", appName ? appName : "", className ? className : "", proxyFlags};
    auto& slot = s_classes[key];
    // A new key leaves an empty slot to fill. The record lives outside the map's own storage, so
    // pointers already handed out survive a rehash.
    if (!slot) slot.reset(new AcDbProxyClass{key.dxf, key.app, key.cls, proxyFlags});
    return slot.get();
}

void AcDbProxyClass::dwgOut(const AcDbProxyClass* cls, const char* dxfName, AcDbDwgFiler* filer) {
    filer->writeString(cls ? cls->dxfName.c_str() : dxfName);
    filer->writeString(cls ? cls->appName.c_str() : "");
    filer->writeString(cls ? cls->className.c_str() : "");
    filer->writeInt32(cls ? cls->proxyFlags : 0);
}

const AcDbProxyClass* AcDbProxyClass::dwgIn(AcDbDwgFiler* filer) {
    std::string names[3];
    for (std::string& name : names) {
        char* text = nullptr;
        filer->readString(&text);
        // A null string becomes empty, and the text is copied before its buffer is released.
        name = text ? text : "";
        acutDelString(text);
    }
    Adesk::Int32 flags = 0;
    filer->readInt32(&flags);
    return intern(names[0].c_str(), names[1].c_str(), names[2].c_str(), flags);
}
