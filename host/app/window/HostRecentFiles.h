#pragma once
#include <string>
#include <vector>

class AecSettingsStore;

// The drawings opened or saved last, newest first, kept in the settings
// (application "rixhost", section "RecentFiles", keys File1 to File8).
class HostRecentFiles {
public:
    static constexpr int kMaximum = 8;
    explicit HostRecentFiles(AecSettingsStore* settings) : m_settings(settings) {}
    std::vector<std::string> files() const;
    // Puts an absolute path first (once).
    void add(const std::string& path);

private:
    void store(const std::vector<std::string>& files);
    AecSettingsStore* m_settings;
};
