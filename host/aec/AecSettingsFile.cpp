/*
 * Keeps the settings in memory as an ordered list of sections, entries and comment lines, and
 * mirrors it to an INI-style text file. Lookups and changes call load() first, which parses the
 * file once into m_preamble and m_sections. setValue() and removeValue() alter these lists and
 * then call save(), which rebuilds the whole text and swaps it in for the old file. What escaped()
 * writes, unescaped() must read back, so the two change together. After a failed load, m_damaged
 * blocks save() until setPath() forces a new load.
 */
#include "host/aec/AecSettingsFile.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/aec/AecSettingsStore.h"
#include "host/aec/AecWarning.h"
#include "host/dxf/DxfSaveTarget.h"

namespace fs = std::filesystem;

namespace {

// Folds A to Z only, whatever the locale. Letters beyond ASCII must match byte for byte.
bool equalNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char ca = a[i], cb = b[i];
        if (ca >= 'A' && ca <= 'Z') ca += 'a' - 'A';
        if (cb >= 'A' && cb <= 'Z') cb += 'a' - 'A';
        if (ca != cb) return false;
    }
    return true;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string trimmed(const std::string& s) {
    size_t begin = 0, end = s.size();
    while (begin < end && isBlank(s[begin])) ++begin;
    while (end > begin && isBlank(s[end - 1])) --end;
    return s.substr(begin, end - begin);
}

// Reading the bytes as unsigned keeps UTF-8 text valid: as a signed char, a byte such as 0xC3
// would be negative and count as below 0x20.
bool hasControl(const std::string& s) {
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7f) return true;
    return false;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Values are written with backslash escapes so that any text, with line
// breaks or edge blanks, comes back as it was.
std::string escaped(const std::string& value) {
    std::string out;
    for (size_t i = 0; i < value.size(); ++i) {
        unsigned char c = value[i];
        // parse() trims blanks around a value, so a space at either end must be escaped: " a b" is
        // written as \x20a b, with the inner space left alone.
        bool edge = (i == 0 || i + 1 == value.size());
        if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\t') out += "\\t";
        else if (c < 0x20 || c == 0x7f || (c == ' ' && edge)) {
            static const char digits[] = "0123456789ABCDEF";
            out += "\\x";
            out += digits[c >> 4];
            out += digits[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// An unknown escape keeps its backslash, so hand-written paths such as
// C:\QA-log.htm read as they were meant.
std::string unescaped(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c != '\\' || i + 1 == text.size()) {
            out += c;
            continue;
        }
        char n = text[i + 1];
        if (n == '\\') out += '\\', ++i;
        else if (n == 'n') out += '\n', ++i;
        else if (n == 'r') out += '\r', ++i;
        else if (n == 't') out += '\t', ++i;
        else if (n == 'x' && i + 3 < text.size() && hexDigit(text[i + 2]) >= 0 &&
                 hexDigit(text[i + 3]) >= 0) {
            // Both digits are known to exist here: \x20 gives 2 * 16 + 0 = 32, a space. A cut-off
            // \x2 stays as text.
            out += static_cast<char>(hexDigit(text[i + 2]) * 16 + hexDigit(text[i + 3]));
            i += 3;
        } else {
            out += c;
        }
    }
    return out;
}

// A comment's line as written: one that ends in a carriage return gets a
// line end that reading takes off again ("\r\n"), so it stays as it was.
std::string commentLine(const std::string& comment) {
    return comment + (!comment.empty() && comment.back() == '\r' ? "\r\n" : "\n");
}

std::string defaultPath() {
    std::string base;
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !home[0]) {
            const passwd* pw = getpwuid(getuid());
            home = pw ? pw->pw_dir : nullptr;
        }
        base = std::string(home && home[0] ? home : ".") + "/.config";
    }
    return base + "/rixprobix/settings.ini";
}

// write() may take fewer bytes than asked, so the loop goes on from there. On failure errno is
// left for save() to report.
bool writeAll(int fd, const std::string& data) {
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

AecSettingsFile& AecSettingsFile::instance() {
    // Never destroyed: modules may still save settings while the process ends.
    static AecSettingsFile* file = new AecSettingsFile;
    return *file;
}

// Only marks the contents as stale; the next load() clears the lists and the damage flag. m_stores
// is left alone, so pointers from store() stay valid.
void AecSettingsFile::setPath(const std::string& path) {
    m_requestedPath = path;
    m_path.clear();
    m_loaded = false;
}

const std::string& AecSettingsFile::path() {
    if (m_path.empty()) m_path = m_requestedPath.empty() ? defaultPath() : m_requestedPath;
    return m_path;
}

// A name must survive being written in brackets and parsed again. An inner ] is fine, since
// parse() tests only the last character: [a]b] names a]b.
bool AecSettingsFile::isValidSection(const std::string& name) {
    return !name.empty() && !hasControl(name) && trimmed(name) == name;
}

// parse() splits at the first = and takes a leading [, ; or # for a section or comment, so such a
// key would not come back.
bool AecSettingsFile::isValidKey(const std::string& name) {
    return !name.empty() && !hasControl(name) && trimmed(name) == name &&
           name.find('=') == std::string::npos && name[0] != '[' && name[0] != ';' &&
           name[0] != '#';
}

void AecSettingsFile::load() {
    if (m_loaded) return;
    // Set before reading, so a file that fails is neither read nor warned about again on every
    // access.
    m_loaded = true;
    m_damaged = false;
    m_saveWarned = false;
    m_preamble.clear();
    m_sections.clear();

    const std::string& file = path();
    std::error_code ec;
    if (!fs::exists(file, ec)) return;  // first start: nothing stored yet
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    if (in) content << in.rdbuf();
    // A directory may open as a stream, and the failed copy then marks content instead of in,
    // hence the separate test. An empty file also leaves in good and counts as valid, with no
    // settings.
    if (!in || fs::is_directory(file, ec)) {
        m_damaged = true;
        aecWarning("settings file %s cannot be read; default settings are used", file.c_str());
        return;
    }
    int badLine = 0;
    std::string reason;
    if (!parse(content.str(), badLine, reason)) {
        m_damaged = true;
        // parse() fills the lists as it goes, so the lines before the bad one have to be dropped.
        m_preamble.clear();
        m_sections.clear();
        aecWarning("settings file %s, line %d: %s; default settings are used and the file is "
                   "left unchanged",
                   file.c_str(), badLine, reason.c_str());
    }
}

bool AecSettingsFile::parse(const std::string& text, int& badLine, std::string& reason) {
    size_t pos = 0;
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) pos = 3;
    Section* current = nullptr;
    for (int lineNo = 1; pos < text.size(); ++lineNo) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        badLine = lineNo;
        if (line.find('\0') != std::string::npos) {
            reason = "the line holds a zero byte";
            return false;
        }
        std::string t = trimmed(line);
        if (t.empty()) continue;
        if (t[0] == ';' || t[0] == '#') {
            Entry comment;
            comment.comment = true;
            comment.key = line;
            if (current) current->entries.push_back(comment);
            else m_preamble.push_back(line);
            continue;
        }
        if (t[0] == '[') {
            // This also catches a lone [, whose length of 1 would make size() - 2 below wrap
            // around.
            if (t.back() != ']') {
                reason = "a section name is not closed by ]";
                return false;
            }
            std::string name = trimmed(t.substr(1, t.size() - 2));
            if (!isValidSection(name)) {
                reason = "the section name is empty or invalid";
                return false;
            }
            // A section that appears again continues the first one, so a save writes the two
            // merged. current is set anew after push_back, which may move the sections.
            current = findSection(name);
            if (!current) {
                m_sections.push_back(Section{name, {}});
                current = &m_sections.back();
            }
            continue;
        }
        size_t eq = t.find('=');
        if (eq == std::string::npos) {
            reason = "the line is not a [section], a key=value pair or a comment";
            return false;
        }
        std::string key = trimmed(t.substr(0, eq));
        if (!isValidKey(key)) {
            reason = "the key is empty or invalid";
            return false;
        }
        if (!current) {
            reason = "a value stands before the first section";
            return false;
        }
        // Trimming must come before unescaping, or an edge space stored as \x20 would be lost.
        // Splitting at the first = lets the value hold more of them: a=b=c gives key a and value
        // b=c.
        std::string value = unescaped(trimmed(t.substr(eq + 1)));
        if (Entry* entry = findEntry(*current, key)) {
            entry->value = value;  // the last one wins, as in any INI reader
        } else {
            Entry fresh;
            fresh.key = key;
            fresh.value = value;
            current->entries.push_back(fresh);
        }
    }
    badLine = 0;
    return true;
}

std::string AecSettingsFile::text() const {
    std::string out;
    for (const std::string& comment : m_preamble) out += commentLine(comment);
    for (const Section& section : m_sections) {
        // Blank lines of the file are not stored; one is put before each section but the first, so
        // their number does not grow from save to save.
        if (&section != &m_sections.front()) out += "\n";
        out += "[" + section.name + "]\n";
        for (const Entry& entry : section.entries) {
            if (entry.comment) out += commentLine(entry.key);
            else out += entry.key + "=" + escaped(entry.value) + "\n";
        }
    }
    return out;
}

bool AecSettingsFile::save() {
    if (m_damaged) return false;
    // As a drawing is saved: through links to the file they name, by a
    // temporary file that a killed save leaves for the next save to remove.
    std::string target = DxfSaveTarget::resolve(path());
    std::error_code ec;
    fs::path parent = fs::path(target).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);

    std::string temp;
    std::string data = text();
    int fd = DxfSaveTarget::createTemporary(target, temp);
    bool ok = fd >= 0;
    int error = ok ? 0 : errno;
    // The data is synced before the rename, so that a crash does not leave the final name on
    // unwritten data. errno is copied at once because later calls may change it.
    if (ok && !(writeAll(fd, data) && ::fsync(fd) == 0)) ok = false, error = errno;
    // The descriptor is closed even after a failure, but a close error is recorded only when
    // nothing went wrong before it.
    if (fd >= 0 && ::close(fd) != 0 && ok) ok = false, error = errno;
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) ok = false, error = errno;
    if (!ok) {
        if (fd >= 0) ::unlink(temp.c_str());
        if (!m_saveWarned)
            aecWarning("settings file %s cannot be written: %s", target.c_str(),
                       std::strerror(error));
        m_saveWarned = true;
        return false;
    }
    m_saveWarned = false;
    return true;
}

AecSettingsFile::Section* AecSettingsFile::findSection(const std::string& name) {
    for (Section& section : m_sections)
        if (equalNoCase(section.name, name)) return &section;
    return nullptr;
}

AecSettingsFile::Entry* AecSettingsFile::findEntry(Section& section, const std::string& key) {
    // A comment keeps its whole line in key, so it has to be left out of the comparison.
    for (Entry& entry : section.entries)
        if (!entry.comment && equalNoCase(entry.key, key)) return &entry;
    return nullptr;
}

const std::string* AecSettingsFile::value(const std::string& section, const std::string& key) {
    load();
    Section* s = findSection(section);
    Entry* e = s ? findEntry(*s, key) : nullptr;
    // Points into the stored entry, so copy the text before the next change or reload.
    return e ? &e->value : nullptr;
}

bool AecSettingsFile::setValue(const std::string& section, const std::string& key,
                               const std::string& value) {
    if (!isValidSection(section) || !isValidKey(key)) return false;
    load();
    Section* s = findSection(section);
    if (!s) {
        m_sections.push_back(Section{section, {}});
        s = &m_sections.back();
    }
    Entry* e = findEntry(*s, key);
    if (e) {
        e->value = value;
    } else {
        Entry fresh;
        fresh.key = key;
        fresh.value = value;
        s->entries.push_back(fresh);
    }
    return save();
}

bool AecSettingsFile::removeValue(const std::string& section, const std::string& key) {
    load();
    Section* s = findSection(section);
    if (!s) return false;
    for (auto it = s->entries.begin(); it != s->entries.end(); ++it) {
        if (!it->comment && equalNoCase(it->key, key)) {
            // erase() makes the iterator invalid, so the loop must be left here. A section emptied
            // this way keeps its header in the file.
            s->entries.erase(it);
            return save();
        }
    }
    return false;
}

AecSettingsStore* AecSettingsFile::store(const std::string& root) {
    for (auto& store : m_stores)
        if (equalNoCase(store->m_root.GetString(), root)) return store.get();
    // The constructor is private and open to this class as a friend, which make_unique could not
    // use. Holding the store by pointer keeps its address when m_stores grows.
    m_stores.emplace_back(new AecSettingsStore(root.c_str()));
    return m_stores.back().get();
}
