/*
 * Turns typed reads and writes into text values in the one settings file. A store holds nothing
 * but a root name: fullSection joins it to the caller's section, and rawValue and setRaw pass the
 * result to AecSettingsFile, which loads, looks up and saves. The typed getters parse the text
 * they get back and assign the caller's variable only after all of it has proved valid. The
 * setters format their value so that the matching getter accepts it.
 */
#include "host/aec/AecSettingsStore.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

#include "host/aec/AecSettingsFile.h"

namespace {

// Whole-text decimal integers within int's range; anything else is not one.
bool parseInt(const char* text, long long low, long long high, long long& out) {
    // Null is accepted as "no number", so getters can pass on the result of rawValue untested.
    if (!text || !*text) return false;
    // strtoll reports overflow only through errno and does not clear it on success, so an old
    // error would reject a good number.
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(text, &end, 10);
    // 3000000000 fits a long long but lies above INT_MAX, so getInt refuses it instead of cutting
    // it down.
    if (errno != 0 || end == text || v < low || v > high) return false;
    while (*end == ' ') ++end;
    // Trailing spaces are allowed, other text is not: "12 " gives 12, "12a" fails.
    if (*end != '\0') return false;
    out = v;
    return true;
}

}  // namespace

// The returned store belongs to the settings file object; callers must not delete it.
AecSettingsStore* AecSettingsStore::global() { return AecSettingsFile::instance().store("Global"); }

AecSettingsStore* AecSettingsStore::application(const char* moduleName) {
    if (!moduleName || !*moduleName) return nullptr;
    std::string root = std::string("Applications\\") + moduleName;
    // Checked here because setValue would refuse each section under such a root, for example after
    // a module name with a trailing blank or a control character.
    if (!AecSettingsFile::isValidSection(root)) return nullptr;
    return AecSettingsFile::instance().store(root);
}

void AecSettingsStore::setFilePath(const char* path) {
    AecSettingsFile::instance().setPath(path ? path : "");
}

AecRmCString AecSettingsStore::filePath() {
    return AecRmCString(AecSettingsFile::instance().path().c_str());
}

// Root "Global" and section "Language\English" give "Global\Language\English". An empty section is
// refused, so no value is stored directly under the root.
bool AecSettingsStore::fullSection(const char* section, AecRmCString& out) const {
    if (!section || !*section) return false;
    out = m_root;
    out += '\\';
    out += section;
    return true;
}

// Null stands for a bad argument as well as for a value that is not stored. The text belongs to
// the settings file and holds only until the next change, so the getters use it before they
// return.
const char* AecSettingsStore::rawValue(const char* section, const char* key) const {
    AecRmCString full;
    if (!key || !fullSection(section, full)) return nullptr;
    const std::string* value = AecSettingsFile::instance().value(full.GetString(), key);
    return value ? value->c_str() : nullptr;
}

bool AecSettingsStore::setRaw(const char* section, const char* key, const char* value) {
    AecRmCString full;
    if (!key || !fullSection(section, full)) return false;
    // A null value is stored as empty text, which hasValue still reports as present; removeValue
    // is the way to delete it.
    return AecSettingsFile::instance().setValue(full.GetString(), key, value ? value : "");
}

bool AecSettingsStore::getInt(const char* section, const char* key, int& value) const {
    long long v = 0;
    if (!parseInt(rawValue(section, key), INT_MIN, INT_MAX, v)) return false;
    value = static_cast<int>(v);
    return true;
}

bool AecSettingsStore::getBool(const char* section, const char* key, bool& value) const {
    int v = 0;
    if (!getInt(section, key, v)) return false;
    // Any integer but 0 counts as true, while a word such as "yes" is not an integer and makes
    // getInt fail.
    value = v != 0;
    return true;
}

bool AecSettingsStore::getString(const char* section, const char* key,
                                 AecRmCString& value) const {
    const char* raw = rawValue(section, key);
    if (!raw) return false;
    value = raw;
    return true;
}

// A placement is stored as ten integers: flags, show command, the minimised
// and maximised positions (x y) and the normal rectangle (left top right bottom).
bool AecSettingsStore::getWindowPlacement(const char* section, const char* key,
                                          AecWindowPlacement& value) const {
    const char* raw = rawValue(section, key);
    if (!raw) return false;
    long long v[10];
    const char* p = raw;
    for (int i = 0; i < 10; ++i) {
        while (*p == ' ') ++p;
        const char* start = p;
        while (*p && *p != ' ') ++p;
        std::string field(start, p);
        // The first two fields are unsigned and may go up to UINT_MAX, which an int could not
        // hold; the other eight are signed, as positions can be negative.
        long long low = i < 2 ? 0 : INT_MIN, high = i < 2 ? UINT_MAX : INT_MAX;
        // With too few numbers the field is empty and parseInt fails: "0 1" stops at i = 2.
        if (!parseInt(field.c_str(), low, high, v[i])) return false;
    }
    while (*p == ' ') ++p;
    // An eleventh field makes the whole text invalid.
    if (*p) return false;
    AecWindowPlacement wp;
    wp.flags = static_cast<unsigned>(v[0]);
    wp.showCmd = static_cast<unsigned>(v[1]);
    wp.ptMinPosition = {static_cast<int>(v[2]), static_cast<int>(v[3])};
    wp.ptMaxPosition = {static_cast<int>(v[4]), static_cast<int>(v[5])};
    wp.rcNormalPosition = {static_cast<int>(v[6]), static_cast<int>(v[7]), static_cast<int>(v[8]),
                           static_cast<int>(v[9])};
    value = wp;
    return true;
}

bool AecSettingsStore::setInt(const char* section, const char* key, int value) {
    return setRaw(section, key, std::to_string(value).c_str());
}

bool AecSettingsStore::setBool(const char* section, const char* key, bool value) {
    return setInt(section, key, value ? 1 : 0);
}

bool AecSettingsStore::setString(const char* section, const char* key, const char* value) {
    return setRaw(section, key, value);
}

bool AecSettingsStore::setWindowPlacement(const char* section, const char* key,
                                          const AecWindowPlacement& value) {
    AecRmCString text;
    // The order must match the indexes v[0] to v[9] in getWindowPlacement, and %u matches the
    // unsigned range it allows for the first two.
    text.Format("%u %u %d %d %d %d %d %d %d %d", value.flags, value.showCmd,
                value.ptMinPosition.x, value.ptMinPosition.y, value.ptMaxPosition.x,
                value.ptMaxPosition.y, value.rcNormalPosition.left, value.rcNormalPosition.top,
                value.rcNormalPosition.right, value.rcNormalPosition.bottom);
    return setRaw(section, key, text);
}

bool AecSettingsStore::hasValue(const char* section, const char* key) const {
    return rawValue(section, key) != nullptr;
}

bool AecSettingsStore::removeValue(const char* section, const char* key) {
    AecRmCString full;
    if (!key || !fullSection(section, full)) return false;
    return AecSettingsFile::instance().removeValue(full.GetString(), key);
}
