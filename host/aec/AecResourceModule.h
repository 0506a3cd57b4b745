#pragma once
#include <vector>

#include "host/aec/AecRmCString.h"
#include "host/win32/ResourceData.h"

// One loaded resource module: a shared object whose rixResourceModule()
// returns its tables of strings, menus and dialog templates by id. The
// pointers it hands out stay valid until the module is deleted.
class AecResourceModule {
public:
    // Opens the module at `path`. Returns null, with the reason in `error`,
    // for a file that cannot be opened, exports no tables, or whose tables
    // are not in a format this host reads.
    static AecResourceModule* open(const char* path, AecRmCString& error);
    ~AecResourceModule();
    AecResourceModule(const AecResourceModule&) = delete;
    AecResourceModule& operator=(const AecResourceModule&) = delete;

    const char* path() const { return m_path; }
    const char* language() const;
    // Null when the module has no such entry.
    const char* string(unsigned id) const;
    const RixMenuResource* menu(unsigned id) const;
    const RixDialogResource* dialog(unsigned id) const;
    const RixVersionResource* versionInfo() const { return m_data->versionInfo; }
    const RixResourceModule* data() const { return m_data; }

private:
    AecResourceModule() = default;

    void* m_handle = nullptr;
    const RixResourceModule* m_data = nullptr;
    // Every string by its id: the inspector asks for a dozen labels for
    // each object it describes.
    std::vector<const char*> m_stringById;
    AecRmCString m_path;
};
