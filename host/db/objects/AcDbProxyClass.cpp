#include "host/db/objects/AcDbProxyClass.h"

#include <memory>
#include <tuple>
#include <unordered_map>

namespace {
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
    if (!slot) slot.reset(new AcDbProxyClass{key.dxf, key.app, key.cls, proxyFlags});
    return slot.get();
}
