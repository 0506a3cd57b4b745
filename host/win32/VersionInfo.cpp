/*
 * Answers the three version-resource queries by loading a module with dlopen, flattening its
 * exported version record into one byte block and searching that block by name. The size call and
 * the copy call each build the block afresh from the module, so a caller asks for the size,
 * allocates, fetches the data and then queries it. No state is kept between calls; a value that
 * VerQueryValueA returns points into the caller's buffer and lasts as long as that buffer does.
 */
#include "host/win32/VersionInfo.h"

#include <dlfcn.h>

#include <cstring>
#include <strings.h>
#include <string>

#include "host/win32/ModuleInstance.h"

// The block is "RIXV", then for each present value its name, a zero, the
// value and a zero, and a final zero.
namespace {

constexpr char kBlockMagic[4] = {'R', 'I', 'X', 'V'};
constexpr const char* kStringPrefix = "\\StringFileInfo\\040904b0\\";

std::string buildBlock(const RixVersionResource& v) {
    std::string block(kBlockMagic, 4);
    auto add = [&block](const char* name, const char* value) {
        if (!value) return;
        block.append(name).push_back('\0');
        block.append(value).push_back('\0');
    };
    add("CompanyName", v.companyName);
    add("FileDescription", v.fileDescription);
    add("FileVersion", v.fileVersion);
    add("LegalCopyright", v.legalCopyright);
    add("ProductName", v.productName);
    add("ProductVersion", v.productVersion);
    block.push_back('\0');
    return block;
}

// The version block of a file, read from its exported tables. A file that is
// loaded already is used as it is; any other one is opened for the read only.
bool readBlock(const char* path, std::string& block) {
    if (!path || !*path) return false;
    // RTLD_NOLOAD yields a handle only for a module already in the process, but still takes a
    // reference on it, so the single dlclose below balances either kind of open.
    void* library = dlopen(path, RTLD_LAZY | RTLD_LOCAL | RTLD_NOLOAD);
    if (!library) library = dlopen(path, RTLD_LAZY | RTLD_LOCAL);
    if (!library) return false;
    bool found = false;
    if (auto fn = reinterpret_cast<RixResourceModuleFunc>(dlsym(library, RIX_RESOURCE_MODULE_SYMBOL))) {
        const RixResourceModule* tables = fn();
        if (tables && tables->magic == kRixResourceMagic && tables->version == kRixResourceFormat &&
            tables->versionInfo) {
            // The strings are copied now because the record lives in the module, which dlclose may
            // unmap.
            block = buildBlock(*tables->versionInfo);
            found = true;
        }
    }
    dlclose(library);
    return found;
}

}  // namespace

DWORD GetFileVersionInfoSizeA(const char* path, DWORD* handle) {
    if (handle) *handle = 0;
    std::string block;
    return readBlock(path, block) ? static_cast<DWORD>(block.size()) : 0;
}

BOOL GetFileVersionInfoA(const char* path, DWORD, DWORD length, void* data) {
    std::string block;
    if (!data || !readBlock(path, block) || length < block.size()) return FALSE;
    std::memcpy(data, block.data(), block.size());
    return TRUE;
}

BOOL VerQueryValueA(const void* block, const char* subBlock, void** buffer, UINT* length) {
    if (!block || !subBlock || !buffer || !length) return FALSE;
    const char* p = static_cast<const char*>(block);
    if (std::memcmp(p, kBlockMagic, 4) != 0) return FALSE;
    size_t prefixLength = std::strlen(kStringPrefix);
    if (strncasecmp(subBlock, kStringPrefix, prefixLength) != 0) return FALSE;
    const char* name = subBlock + prefixLength;
    // A name starts each entry, so a zero byte here is the block's final one and ends the walk.
    for (p += 4; *p;) {
        const char* key = p;
        const char* value = key + std::strlen(key) + 1;
        size_t valueLength = std::strlen(value);
        if (strcasecmp(key, name) == 0) {
            if (valueLength == 0) return FALSE;
            *buffer = const_cast<char*>(value);
            *length = static_cast<UINT>(valueLength + 1);
            return TRUE;
        }
        p = value + valueLength + 1;
    }
    return FALSE;
}
