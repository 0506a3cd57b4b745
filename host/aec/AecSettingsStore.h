#pragma once
#include "host/aec/AecRmCString.h"
#include "host/aec/AecWindowPlacement.h"

// A settings store: integers, strings and window placements by section and
// key. Section names may contain backslashes ("Language\English"); sections
// and keys compare without regard to ASCII case. The global store and one
// application store per module name all live in one INI-style text file;
// every change is saved at once, atomically.
//
// Getters return false and leave `value` unchanged when nothing (or nothing
// of the asked kind) is stored, so callers preset the default. Setters return
// true when the value was stored and saved; a value is kept for the session
// even when the file could not be written.
class AecSettingsStore {
public:
    // The store shared by all modules.
    static AecSettingsStore* global();
    // The store of one module; null for a null or empty name.
    static AecSettingsStore* application(const char* moduleName);

    // The settings file; null or empty selects the default,
    // $XDG_CONFIG_HOME/rixprobix/settings.ini. It is read again on next use.
    static void setFilePath(const char* path);
    static AecRmCString filePath();

    bool getInt(const char* section, const char* key, int& value) const;
    bool getBool(const char* section, const char* key, bool& value) const;
    bool getString(const char* section, const char* key, AecRmCString& value) const;
    bool getWindowPlacement(const char* section, const char* key, AecWindowPlacement& value) const;

    bool setInt(const char* section, const char* key, int value);
    bool setBool(const char* section, const char* key, bool value);
    bool setString(const char* section, const char* key, const char* value);
    bool setWindowPlacement(const char* section, const char* key, const AecWindowPlacement& value);

    bool hasValue(const char* section, const char* key) const;
    // Removes one value; true when it was there and the file was saved.
    bool removeValue(const char* section, const char* key);

    AecSettingsStore(const AecSettingsStore&) = delete;
    AecSettingsStore& operator=(const AecSettingsStore&) = delete;

private:
    friend class AecSettingsFile;
    explicit AecSettingsStore(const char* root) : m_root(root) {}
    bool fullSection(const char* section, AecRmCString& out) const;
    const char* rawValue(const char* section, const char* key) const;
    bool setRaw(const char* section, const char* key, const char* value);

    AecRmCString m_root;  // prefix of this store's sections in the file
};
