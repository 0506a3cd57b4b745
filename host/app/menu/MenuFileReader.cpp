/*
 * Turns menu file text into a MenuGroup. readFile loads the bytes and calls parse, which splits
 * them into lines and runs a Parser over them. A "***" header closes the section before it and may
 * set m_pop or m_inHelp; the lines after it go to popLine or helpLine, or are dropped when neither
 * is set. popLine uses m_open as a stack of item lists to build nested cascades. The result is
 * gathered in a fresh group that replaces the caller's only once a group name was found.
 */
#include "host/app/menu/MenuFileReader.h"

#include <fstream>
#include <sstream>
#include <vector>

namespace {

// Cascades nest at most this deep; deeper "->" marks are read as plain items.
constexpr std::size_t kCascadeLimit = 16;

std::string trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && menuNameEquals(std::string(text.substr(0, prefix.size())), std::string(prefix));
}

// Splits into lines, dropping a UTF-8 byte order mark and carriage returns.
std::vector<std::string> splitLines(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n' || c == '\r') {
            // A carriage return with a line feed counts as one break, and blank lines are kept, so
            // that the line numbers in warnings match the file.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            lines.push_back(std::move(line));
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty())
        lines.push_back(std::move(line));
    return lines;
}

class Parser {
public:
    Parser(MenuGroup& group) : m_group(group) {}

    void run(const std::vector<std::string>& lines) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // Taken before any lines are joined, so a continued item reports the line it starts
            // on.
            const int lineNo = static_cast<int>(i) + 1;
            std::string line = lines[i];
            const std::string trimmed = trim(line);
            if (trimmed.empty() || trimmed.rfind("//", 0) == 0)
                continue;
            if (trimmed.rfind("***", 0) == 0) {
                section(trimmed.substr(3), lineNo);
                continue;
            }
            // A macro ending in "+" goes on in the next line.
            while (!line.empty() && line.back() == '+' && i + 1 < lines.size() && (m_pop || m_inHelp)) {
                line.pop_back();
                // The joined text is tested for "+" again, so a macro can run over several lines.
                // The index moves on too, which keeps the outer loop from reading the added line a
                // second time.
                line += lines[++i];
            }
            if (m_pop)
                popLine(line, lineNo);
            else if (m_inHelp)
                helpLine(line, lineNo);
        }
        closeSection();
    }

private:
    void warn(int line, const std::string& text) {
        m_group.warnings.push_back("line " + std::to_string(line) + ": " + text);
    }

    void closeSection() {
        // Both this stack and m_pop point into the group's menus, so neither may outlive its
        // section.
        m_open.clear();  // an open cascade ends with its section
        m_pop = nullptr;
        m_inHelp = false;
    }

    void section(const std::string& header, int line) {
        closeSection();
        if (startsWithNoCase(header, "MENUGROUP=")) {
            // 10 is the length of "MENUGROUP=".
            const std::string name = trim(header.substr(10));
            if (name.empty())
                warn(line, "menu group without a name");
            else if (!m_group.name.empty())
                warn(line, "second ***MENUGROUP ignored");
            else
                m_group.name = name;
            return;
        }
        if (menuNameEquals(header, "HELPSTRINGS")) {
            m_inHelp = true;
            return;
        }
        // Digits alone may follow the prefix: "POP12" is a menu, "POP" and "POPUP1" are not.
        if (startsWithNoCase(header, "POP") && header.size() > 3 &&
            header.find_first_not_of("0123456789", 3) == std::string::npos) {
            std::string name = trim(header);
            for (char& c : name)
                if (c >= 'a' && c <= 'z')
                    c = static_cast<char>(c - 'a' + 'A');
            if (m_group.findPop(name)) {
                warn(line, "second ***" + name + " ignored");
                // m_pop is still null after closeSection, so the lines of the repeated menu are
                // skipped as well.
                return;
            }
            m_group.pops.emplace_back();
            // Must be taken after emplace_back, which may move the menus to new storage.
            m_pop = &m_group.pops.back();
            m_pop->section = name;
            m_pop->line = line;
            m_haveTitle = false;
        }
        // Any other section (toolbars, buttons, images, ...) is not ours.
    }

    // Splits "tag [label]macro"; false when the line holds no complete label.
    bool splitItem(const std::string& line, int lineNo, std::string& tag, std::string& label,
                   std::string& macro) {
        const auto open = line.find('[');
        if (open == std::string::npos) {
            tag.clear();
            // Without brackets the whole trimmed line serves as both label and macro.
            label = trim(line);
            macro = label;
            return true;
        }
        const auto close = line.find(']', open + 1);
        if (close == std::string::npos) {
            warn(lineNo, "label without \"]\"");
            return false;
        }
        tag = trim(line.substr(0, open));
        label = line.substr(open + 1, close - open - 1);
        // Left untrimmed, since MenuMacro::steps treats each blank in a macro as typed input.
        macro = line.substr(close + 1);
        return true;
    }

    void helpLine(const std::string& line, int lineNo) {
        std::string tag, label, macro;
        if (!splitItem(line, lineNo, tag, label, macro))
            return;
        // When a tag occurs twice, the later text replaces the earlier one.
        if (tag.empty())
            warn(lineNo, "help string without a name tag");
        else
            m_group.helpStrings[tag] = label;
    }

    void popLine(const std::string& line, int lineNo) {
        const std::string trimmed = trim(line);
        if (trimmed.rfind("**", 0) == 0) {
            const std::string alias = trim(trimmed.substr(2));
            if (!alias.empty())
                m_pop->aliases.push_back(alias);
            return;
        }
        MenuItem item;
        item.line = lineNo;
        std::string label;
        if (!splitItem(line, lineNo, item.id, label, item.macro))
            return;

        // Cascade marks first, then state marks.
        bool opens = false;
        int closes = 0;
        std::string_view rest = label;
        // "<-<-Last" closes two cascades and leaves the label "Last". A remaining "<-" with
        // nothing after it is kept as the label and closes nothing.
        for (;;) {
            if (rest.substr(0, 2) == "->" && !opens) {
                opens = true;
                rest.remove_prefix(2);
            } else if (rest.substr(0, 2) == "<-" && rest != "<-") {
                ++closes;
                rest.remove_prefix(2);
            } else {
                break;
            }
        }
        for (;;) {
            if (rest.substr(0, 1) == "~") {
                item.grayed = true;
                rest.remove_prefix(1);
            } else if (rest.substr(0, 2) == "!.") {
                item.checked = true;
                rest.remove_prefix(2);
            } else {
                break;
            }
        }
        item.label = std::string(rest);
        // Tested once the marks are stripped, so "<---" is a separator that also ends its cascade.
        if (item.label == "--" && !opens)
            item.kind = MenuItem::kSeparator;

        // The first item line of a menu becomes its title and never enters the item list.
        if (!m_haveTitle) {
            m_haveTitle = true;
            if (opens || closes)
                warn(lineNo, "cascade mark on the menu title ignored");
            // A title reading "--" was marked as a separator just above; this undoes it.
            item.kind = MenuItem::kCommand;
            m_pop->title = std::move(item);
            return;
        }
        if (opens && m_open.size() >= kCascadeLimit) {
            warn(lineNo, "cascades nested too deeply; item kept in its parent");
            // The item stays a plain command, and the items after it land in the same list.
            opens = false;
        }
        std::vector<MenuItem>& target = m_open.empty() ? m_pop->items : *m_open.back();
        if (opens) {
            item.kind = MenuItem::kSubmenu;
            target.push_back(std::move(item));
            // The address must come from the stored element, as the local item has been moved
            // from.
            m_open.push_back(&target.back().items);
        } else {
            target.push_back(std::move(item));
        }
        // Closing comes after the item is stored, so a "<-" item is the last one inside its
        // cascade: after "[->A]" and "[<-B]", B lies in A's list and the next item stands beside
        // A. Surplus marks are cut to the number of open cascades, so pop_back never meets an
        // empty stack.
        if (closes > static_cast<int>(m_open.size())) {
            warn(lineNo, "\"<-\" without an open cascade");
            closes = static_cast<int>(m_open.size());
        }
        for (int c = 0; c < closes; ++c)
            m_open.pop_back();
    }

    MenuGroup& m_group;
    MenuPop* m_pop = nullptr;
    bool m_inHelp = false;
    bool m_haveTitle = false;
    // The item lists of the open cascades. Each points into its parent's
    // last item, which stays put while the child fills.
    std::vector<std::vector<MenuItem>*> m_open;
};

}  // namespace

bool MenuFileReader::parse(std::string_view text, MenuGroup& group, std::string& error) {
    MenuGroup read;
    // Carried over because the assignment at the end replaces the whole group.
    read.fileName = group.fileName;
    Parser(read).run(splitLines(text));
    if (read.name.empty()) {
        error = "no ***MENUGROUP= line names the menu group";
        return false;
    }
    group = std::move(read);
    return true;
}

bool MenuFileReader::readFile(const std::string& path, MenuGroup& group, std::string& error) {
    // Binary mode leaves line ends as they are; splitLines deals with them.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot open menu file \"" + path + "\"";
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) {
        error = "cannot read menu file \"" + path + "\"";
        return false;
    }
    // Set before the call because parse copies it into the new group. It stays set even when parse
    // fails.
    group.fileName = path;
    return parse(text.str(), group, error);
}
