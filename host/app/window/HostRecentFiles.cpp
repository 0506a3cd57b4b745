/*
 * Keeps a short list of paths in the settings store. A change reads the list with files(), edits
 * that copy and writes it back with store(). Without a store, files() is empty and store() does
 * nothing.
 */
#include "host/app/window/HostRecentFiles.h"

#include <algorithm>

#include "host/aec/AecRmCString.h"
#include "host/aec/AecSettingsStore.h"

namespace {
const char* const kSection = "RecentFiles";

std::string keyOf(int i) { return "File" + std::to_string(i + 1); }
}  // namespace

std::vector<std::string> HostRecentFiles::files() const {
    std::vector<std::string> out;
    if (!m_settings) return out;
    for (int i = 0; i < kMaximum; ++i) {
        AecRmCString value;
        // An absent or empty slot is skipped, and the paths after it move up.
        if (m_settings->getString(kSection, keyOf(i).c_str(), value) && value.GetLength() > 0)
            out.push_back(value.GetString());
    }
    return out;
}

void HostRecentFiles::add(const std::string& path) {
    if (path.empty() || path[0] != '/') return;
    std::vector<std::string> list = files();
    // Erasing before inserting keeps one copy: adding b to a, b, c gives b, a, c.
    list.erase(std::remove(list.begin(), list.end(), path), list.end());
    list.insert(list.begin(), path);
    if (list.size() > static_cast<std::size_t>(kMaximum)) list.resize(kMaximum);
    store(list);
}

void HostRecentFiles::store(const std::vector<std::string>& list) {
    if (!m_settings) return;
    for (int i = 0; i < kMaximum; ++i) {
        // Slots past the list's end are removed, so a shorter list leaves no old entry behind.
        if (static_cast<std::size_t>(i) < list.size()) m_settings->setString(kSection, keyOf(i).c_str(), list[i].c_str());
        else m_settings->removeValue(kSection, keyOf(i).c_str());
    }
}
