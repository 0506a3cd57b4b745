#pragma once
#include <memory>
#include <string>
#include <vector>

class AecSettingsStore;

// The one settings file behind all settings stores: read on first use, kept
// in memory, rewritten whole (temporary file, then rename) on every change.
// Comments in the file survive a rewrite.
//
// A damaged file (a line that is no section, value or comment) gives empty
// settings and one warning naming the file and line; the file is then never
// written during the session, so nothing in it is lost.
class AecSettingsFile {
public:
    static AecSettingsFile& instance();

    // "" selects the default path. Forgets what was read; the next use reads
    // the file again.
    void setPath(const std::string& path);
    const std::string& path();

    // Null when the value is not stored.
    const std::string* value(const std::string& section, const std::string& key);
    // Stores a value (section and key must be valid names) and saves.
    // Returns true when stored and saved.
    bool setValue(const std::string& section, const std::string& key, const std::string& value);
    // Returns true when the value was there and the file was saved.
    bool removeValue(const std::string& section, const std::string& key);

    // The store whose sections are prefixed by `root`; created on first use.
    AecSettingsStore* store(const std::string& root);

    static bool isValidSection(const std::string& name);
    static bool isValidKey(const std::string& name);

private:
    struct Entry {
        bool comment = false;
        std::string key;    // the comment's line when `comment`
        std::string value;  // unescaped
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
    };

    AecSettingsFile() = default;
    void load();
    bool parse(const std::string& text, int& badLine, std::string& reason);
    std::string text() const;
    bool save();
    Section* findSection(const std::string& name);
    Entry* findEntry(Section& section, const std::string& key);

    std::string m_requestedPath;
    std::string m_path;
    bool m_loaded = false;
    bool m_damaged = false;        // never write over a damaged file
    bool m_saveWarned = false;     // one warning until a save succeeds again
    std::vector<std::string> m_preamble;  // comments before the first section
    std::vector<Section> m_sections;
    std::vector<std::unique_ptr<AecSettingsStore>> m_stores;
};
