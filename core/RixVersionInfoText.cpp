#include "core/RixVersionInfoText.h"

#include <cstdlib>
#include <cstring>

#include "host/aec/AecResourceManager.h"
#include "host/aec/AecResourceModule.h"
#include "core/RixResourceString.h"
#include "host/win32/VersionInfo.h"

namespace {
// Values longer than this are cut, at a character boundary.
constexpr std::size_t kValueBuffer = 256;
}  // namespace

AecRmCString versionInfoText() {
    AecRmCString text;
    // The version record travels with the texts, in the resource module.
    AecResourceModule* resources = AecResourceManager::instance().module(resourceModuleName());
    if (!resources) return text;
    const char* path = resources->path();
    DWORD handle = 0;
    DWORD size = GetFileVersionInfoSizeA(path, &handle);
    if (size == 0) return text;
    void* block = std::malloc(size);
    if (!block) return text;
    if (!GetFileVersionInfoA(path, handle, size, block)) {
        std::free(block);
        return text;
    }
    struct Row {
        const char* query;
        const char* format;
    };
    static const Row kRows[] = {
        {"\\StringFileInfo\\040904b0\\CompanyName", "Company: %s\r\n"},
        {"\\StringFileInfo\\040904b0\\FileDescription", "Description: %s\r\n"},
        {"\\StringFileInfo\\040904b0\\FileVersion", "Fileversion: %s\r\n"},
        {"\\StringFileInfo\\040904b0\\LegalCopyright", "Copyright: %s\r\n"},
        {"\\StringFileInfo\\040904b0\\ProductName", "Productname: %s\r\n"},
        {"\\StringFileInfo\\040904b0\\ProductVersion", "Productversion: %s\r\n"},
    };
    for (const Row& row : kRows) {
        void* value = nullptr;
        UINT length = 0;
        if (!VerQueryValueA(block, row.query, &value, &length) || !value) continue;
        const auto* source = static_cast<const unsigned char*>(value);
        std::size_t n = strnlen(static_cast<const char*>(value), kValueBuffer - 1);
        // A cut inside a UTF-8 sequence would leave half a character: the cut
        // moves back to the start of the character it falls in.
        while (n > 0 && (source[n] & 0xC0) == 0x80) --n;
        char buffer[kValueBuffer];
        std::memcpy(buffer, source, n);
        buffer[n] = '\0';
        text.AppendFormat(row.format, buffer);
    }
    std::free(block);
    return text;
}
