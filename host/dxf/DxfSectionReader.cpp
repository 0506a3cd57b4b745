/*
 * Turns the flat run of tags into items: section begins and ends, header variables, classes and
 * objects. Each call of next() looks one tag ahead, chooses by m_state what to read, and fills the
 * matching member, which the following call may overwrite. Texts are decoded only when a tag is
 * taken, with the codec as the header has set it by then, and changed ones live in an arena that
 * next() empties. When recovering, some breaks in the section structure become repair notes;
 * otherwise they end the reading as errors.
 */
#include "host/dxf/DxfSectionReader.h"

#include "host/dxf/DxfVersion.h"

namespace {

constexpr int kFirstOwnerVersion = 1012;  // R13: records name their owners

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    return s;
}

// Blanks and tabs around the word are ignored, so a padded " ENDSEC" still closes its section.
bool isMarker(const DxfTag& t, std::string_view word) {
    return t.code == 0 && trimmed(t.text) == word;
}

// A handle that fails this is not taken out as a record's handle or owner but stays among its
// tags.
bool isGoodHandle(const DxfTag& t) {
    return t.type == DxfValueType::kHandle && !(t.flags & DxfTag::kBadHandle);
}

// Code and value for a message, as in "0/LINE": at most 40 bytes of the text, with control
// characters shown as '?' so that the message stays on one line.
std::string describe(const DxfTag& t) {
    std::string s = std::to_string(t.code) + "/";
    std::string_view v = t.text.substr(0, 40);
    for (char c : v) s += (static_cast<unsigned char>(c) < 0x20) ? '?' : c;
    return s;
}

}  // namespace

DxfSectionReader::DxfSectionReader(DxfTokenReader& tokens) : m_tokens(tokens) {
    // Until $DWGCODEPAGE says otherwise: UTF-8, stray bytes read as ANSI_1252.
    m_codec.setUtf8();
}

// Takes the tag that peek() holds before reading further, which keeps the order. The tag comes
// raw: text not decoded, coordinates not joined.
bool DxfSectionReader::fetch(DxfTag& tag) {
    if (m_haveAhead) {
        tag = m_ahead;
        m_haveAhead = false;
        return true;
    }
    return nextToken(tag);
}

// The list interface's negative codes (entity names and the like) are no
// drawing file's: passed over, and said, as a code that holds them has no text.
bool DxfSectionReader::nextToken(DxfTag& tag) {
    while (m_tokens.next(tag)) {
        if (tag.code >= 0) return true;
        repair(tag.where, "group code " + std::to_string(tag.code) + " is none a drawing file has; passed over");
    }
    return false;
}

// The pointer is to m_ahead, which the next read ahead overwrites, so copy what is needed before
// peeking again. The tag is left undecoded, since the code page may still change before it is
// taken.
const DxfTag* DxfSectionReader::peek() {
    if (!m_haveAhead) m_haveAhead = nextToken(m_ahead);
    return m_haveAhead ? &m_ahead : nullptr;
}

bool DxfSectionReader::readTag(DxfTag& tag) {
    if (!fetch(tag)) return false;
    if (tag.type == DxfValueType::kString) {
        decodeText(tag);
    } else if (tag.type == DxfValueType::kDouble && dxfIsPointCode(tag.code)) {
        const DxfTag* y = peek();
        // Coordinates join only when they follow directly: 10, 20, 30 become one tag of code 10
        // with three dimensions, and 11, 21 one of code 11 with two. A 10 without its 20 stays a
        // plain real, and a tag that does not fit stays ahead for the next read.
        if (y && y->code == tag.code + 10 && y->type == DxfValueType::kDouble) {
            const double px = tag.real, py = y->real;
            m_haveAhead = false;
            tag.point[0] = px;
            tag.point[1] = py;
            tag.point[2] = 0.0;
            tag.dimensions = 2;
            const DxfTag* z = peek();
            if (z && z->code == tag.code + 20 && z->type == DxfValueType::kDouble) {
                tag.point[2] = z->real;
                tag.dimensions = 3;
                m_haveAhead = false;
            }
        }
    }
    return true;
}

// Replaces the tag's text by its decoded form. Call it once for a tag, since a second pass would
// decode text that is already decoded.
void DxfSectionReader::decodeText(DxfTag& tag) {
    if (!DxfTextCodec::mayNeedDecoding(tag.text)) return;
    // Texts end at a zero byte wherever the host passes them on, as they do
    // in a binary file: read up to it, and say so.
    if (const std::size_t zero = tag.text.find('\0'); zero != std::string_view::npos) {
        repair(tag.where, "the text of group code " + std::to_string(tag.code) + " holds a zero byte; read up to it");
        tag.text = tag.text.substr(0, zero);
        if (!DxfTextCodec::mayNeedDecoding(tag.text)) return;
    }
    m_scratch.clear();
    m_codec.decode(tag.text, m_scratch);
    // The scratch buffer is reused for the next text, so a changed text moves to the arena. An
    // unchanged one keeps pointing where it did and costs no copy.
    if (m_scratch != tag.text) tag.text = m_arena.store(m_scratch);
}

// Ends the reading for good: with m_done set, later calls of next() go no further. Callers pass 0
// and an empty message when failed() already holds and there is nothing to add.
DxfSectionReader::Item DxfSectionReader::fail(std::uint64_t where, const std::string& message) {
    m_tokens.fail(where, message);
    m_done = true;
    return kError;
}

// Keeps a note of something that was read differently from how it stands in the file. Negative
// codes and zero bytes are noted here even when not recovering.
void DxfSectionReader::repair(std::uint64_t where, const std::string& what) {
    m_repairs.push_back("line " + std::to_string(where) + ": " + what);
}

// Recovering: what stands outside any section is passed over to the next
// section or the end of the file.
DxfSectionReader::Item DxfSectionReader::skipToSection(const DxfTag& first) {
    const std::uint64_t from = first.where;
    // Starts at 1 for the tag already taken by next(). The SECTION or EOF that ends the loop is
    // not counted: two stray tags before a SECTION give 2.
    std::size_t skipped = 1;
    for (DxfTag t; fetch(t); ++skipped) {
        if (isMarker(t, "SECTION") || isMarker(t, "EOF")) {
            repair(from, std::to_string(skipped) + " tags outside any section skipped, from " + describe(first));
            if (isMarker(t, "SECTION")) return beginSection();
            m_done = true;
            return kEndOfFile;
        }
    }
    // fetch() returns false both for a read error and for the plain end of the tags; only the
    // latter can be repaired.
    if (failed()) return fail(0, {});
    repair(from, std::to_string(skipped) + " tags outside any section skipped, from " + describe(first) +
                     "; the file ends without 0/EOF");
    m_done = true;
    return kEndOfFile;
}

DxfSectionReader::Item DxfSectionReader::next() {
    // Decoded texts of the previous item end here. The tag held ahead is not affected, since it
    // has not been decoded yet.
    m_arena.reset();
    if (m_done) return failed() ? kError : kEndOfFile;
    if (m_state == State::kTop) {
        DxfTag t;
        if (!fetch(t)) {
            if (failed()) return fail(0, {});
            if (m_recovering) {
                repair(m_tokens.position(), "the file ends without 0/EOF");
                m_done = true;
                return kEndOfFile;
            }
            return fail(m_tokens.position(), "file ends without 0/EOF (truncated?)");
        }
        if (isMarker(t, "EOF")) {
            m_done = true;
            return kEndOfFile;
        }
        if (isMarker(t, "SECTION")) return beginSection();
        if (m_recovering) return skipToSection(t);
        return fail(t.where, "expected 0/SECTION, found " + describe(t));
    }

    const DxfTag* ahead = peek();
    if (!ahead) {
        if (failed()) return fail(0, {});
        if (m_recovering) {
            // Only the section is closed here. The next call finds no tag at the top level and
            // notes the missing 0/EOF as a repair of its own.
            repair(m_tokens.position(), "section " + m_sectionName + " is not closed by ENDSEC (file ends); closed");
            m_state = State::kTop;
            return kSectionEnd;
        }
        return fail(m_tokens.position(),
                    "section " + m_sectionName + " is not closed by ENDSEC (file ends)");
    }
    if (ahead->code == 0) {
        if (isMarker(*ahead, "ENDSEC")) {
            m_haveAhead = false;
            // At the header's end, a known version before UTF-8 that came without $DWGCODEPAGE
            // switches the codec from the starting UTF-8 to ANSI_1252. This must happen before the
            // texts of later sections are decoded.
            if (m_state == State::kHeader && !m_sawCodePage && m_version &&
                !dxfVersionIsUtf8(m_version))
                m_codec.setCodePage("ANSI_1252");
            m_state = State::kTop;
            return kSectionEnd;
        }
        const bool sectionLeftOpen = isMarker(*ahead, "SECTION") || isMarker(*ahead, "EOF");
        const bool headerBroken = !sectionLeftOpen && m_state == State::kHeader;
        // The offending tag is left ahead on purpose. The next call meets it at the top level,
        // where SECTION and EOF are taken as usual and a stray record starts skipToSection().
        if (m_recovering && (sectionLeftOpen || headerBroken)) {
            repair(ahead->where, sectionLeftOpen ? "section " + m_sectionName + " is not closed by ENDSEC; closed"
                                                 : "HEADER holds " + describe(*ahead) + "; the header ends there");
            m_state = State::kTop;
            return kSectionEnd;
        }
        if (sectionLeftOpen)
            return fail(ahead->where, "section " + m_sectionName + " is not closed by ENDSEC");
        if (headerBroken)
            return fail(ahead->where, "HEADER holds " + describe(*ahead) + " where 9/$NAME belongs");
    }
    // The tag ahead now belongs to the section's content. Each reader below takes at least that
    // tag and stops before the one that starts the next item, so the calls move forward.
    switch (m_state) {
        case State::kHeader:
            readHeaderVariable();
            return failed() ? fail(0, {}) : kHeaderVariable;
        case State::kClasses:
            readClass();
            return failed() ? fail(0, {}) : kClass;
        case State::kObjects:
        case State::kOther:
            // Only the known record sections have their records split into handle, owner, groups
            // and extended data. Elsewhere the tags stay in one list, in the order read.
            readObject(m_state == State::kObjects);
            return failed() ? fail(0, {}) : kObject;
        case State::kTop: break;
    }
    return kError;
}

// Called with the SECTION tag already taken; the name must follow at once. A missing name is an
// error even when recovering.
DxfSectionReader::Item DxfSectionReader::beginSection() {
    DxfTag name;
    if (!fetch(name)) return failed() ? fail(0, {}) : fail(m_tokens.position(), "file ends after SECTION");
    if (name.code != 2) return fail(name.where, "SECTION without its name (2), found " + describe(name));
    decodeText(name);
    // A copy, because the name is needed in messages of later calls, when the arena has been
    // emptied.
    m_sectionName = std::string(trimmed(name.text));
    m_preamble.clear();
    // A header's tags are its variables; other sections may lead with
    // tags of their own before the first record.
    const bool header = m_sectionName == "HEADER";
    // Takes tags up to the first of code 0, so that readClass() and readObject() can rely on
    // finding a 0 tag ahead.
    for (const DxfTag* t = header ? nullptr : peek(); t && t->code != 0; t = peek()) {
        DxfTag tag;
        readTag(tag);
        m_preamble.push_back(tag);
    }
    // The loop also stops when the tags run out. A plain end of file is left for the next call,
    // which reports the section as not closed.
    if (failed()) return fail(0, {});
    if (header) m_state = State::kHeader;
    else if (m_sectionName == "CLASSES") m_state = State::kClasses;
    else if (m_sectionName == "TABLES" || m_sectionName == "BLOCKS" ||
             m_sectionName == "ENTITIES" || m_sectionName == "OBJECTS")
        m_state = State::kObjects;
    else m_state = State::kOther;
    return kSectionBegin;
}

// Reads one variable: a 9 with its name and the tags up to the next 9 or 0. Relies on next()
// having just looked ahead, as it uses m_ahead directly.
void DxfSectionReader::readHeaderVariable() {
    m_variable.clear();
    DxfTag t;
    m_variable.where = m_ahead.where;
    // Values that stand before any 9 still form a variable, with named left unset, so they are not
    // lost.
    if (m_ahead.code == 9) {
        fetch(t);
        decodeText(t);
        m_variable.name = trimmed(t.text);
        m_variable.named = true;
    }
    for (const DxfTag* a = peek(); a && a->code != 0 && a->code != 9; a = peek()) {
        readTag(t);
        m_variable.values.push_back(t);
    }
    const DxfTag* value = m_variable.value();
    if (!value) return;
    if (m_variable.name == "$ACADVER") {
        m_version = dxfVersionNumber(value->text);
        // The version decides how texts from here on are decoded, those of later header variables
        // included.
        if (dxfVersionIsUtf8(m_version)) m_codec.setUtf8();
    } else if (m_variable.name == "$DWGCODEPAGE") {
        m_sawCodePage = true;
        m_codePageName = std::string(trimmed(value->text));
        // For a UTF-8 version the code page's name is only recorded; the codec stays as it is.
        if (!dxfVersionIsUtf8(m_version)) m_codePageSupported = m_codec.setCodePage(m_codePageName);
    }
}

void DxfSectionReader::readClass() {
    m_class.clear();
    DxfTag t;
    // next() has seen this tag ahead, so the fetch succeeds.
    fetch(t);  // 0 CLASS
    m_class.where = t.where;
    for (const DxfTag* a = peek(); a && a->code != 0; a = peek()) {
        readTag(t);
        switch (t.code) {
            case 1: m_class.dxfName = t.text; break;
            case 2: m_class.cppName = t.text; break;
            case 3: m_class.appName = t.text; break;
            case 90: m_class.proxyFlags = static_cast<std::int32_t>(t.integer); break;
            case 91:
                m_class.instanceCount = static_cast<std::int32_t>(t.integer);
                // Tells a count of 0 in the file from a count that was not given.
                m_class.hasInstanceCount = true;
                break;
            case 280: m_class.wasProxy = t.integer != 0; break;
            case 281: m_class.isEntity = t.integer != 0; break;
            // Unknown codes are kept in the order read.
            default: m_class.otherTags.push_back(t); break;
        }
    }
}

// Settles the group whose tags run from start to the end of groupTags. Reactors or an extension
// dictionary in the expected form move to their own fields and the tags are cut off again; any
// other group is recorded as a range. Cutting is possible because groups do not nest, so the open
// group's tags are the last ones.
void DxfSectionReader::closeGroup(std::string_view name, std::uint32_t start) {
    DxfRawObject& o = m_object;
    const std::uint32_t end = static_cast<std::uint32_t>(o.groupTags.size());
    if (name == "ACAD_REACTORS" && !o.hasReactors) {
        // Reactors name objects: a group with handle 0 among them (as a bad
        // handle is written back) stays a group, as read.
        bool plain = true;
        // One tag that is not a good, nonzero 330 keeps the whole group as it is. An empty group
        // passes and sets hasReactors with an empty list.
        for (std::uint32_t i = start; i < end; ++i)
            if (o.groupTags[i].code != 330 || !isGoodHandle(o.groupTags[i]) || o.groupTags[i].handle() == 0)
                plain = false;
        if (plain) {
            for (std::uint32_t i = start; i < end; ++i) o.reactors.push_back(o.groupTags[i].handle());
            o.hasReactors = true;
            o.groupTags.resize(start);
            return;
        }
    }
    // Exactly one good 360 is required. A second such group, or one with more tags, stays an
    // ordinary group.
    if (name == "ACAD_XDICTIONARY" && !o.hasXDictionary && end == start + 1 &&
        o.groupTags[start].code == 360 && isGoodHandle(o.groupTags[start])) {
        o.xdictionary = o.groupTags[start].handle();
        o.hasXDictionary = true;
        o.groupTags.resize(start);
        return;
    }
    o.appGroups.push_back({name, start, end});
}

// Goes through a record in three stages: the common part up to the first 100, the subclass data,
// and extended data from the first 1001. Without split the stages are left out and the tags after
// the 0 are kept plain.
void DxfSectionReader::readObject(bool split) {
    DxfRawObject& o = m_object;
    o.clear();
    DxfTag t;
    fetch(t);  // the 0 tag
    decodeText(t);
    o.type = trimmed(t.text);
    o.where = t.where;
    // In a DIMSTYLE a 5 is therefore an ordinary tag and stays in the list.
    o.handleCode = o.type == "DIMSTYLE" ? 105 : 5;

    bool common = split;  // still before the first subclass marker
    bool inGroup = false;
    std::string_view groupName;
    std::uint32_t groupStart = 0;
    bool inXData = false;
    for (const DxfTag* a = peek(); a && a->code != 0; a = peek()) {
        readTag(t);
        if (inXData) {
            if (t.code >= 1000) {
                if (t.code == 1001) {
                    auto at = static_cast<std::uint32_t>(o.xdataTags.size());
                    // Ranges are half open, and start out empty: 1001, 1070, 1070, 1001, 1040 give
                    // 0 to 2 for the first application and 2 to 3 for the second.
                    o.xdata.push_back({t.text, at, at});
                } else {
                    o.xdataTags.push_back(t);
                    o.xdata.back().end = static_cast<std::uint32_t>(o.xdataTags.size());
                }
                continue;
            }
            // A code below 1000 ends the extended data. The damage is marked and the tag goes on
            // through the checks below, so it is kept; a later 1001 opens extended data again.
            o.damage |= DxfRawObject::kMisplacedXData;
            inXData = false;
        }
        if (split && t.code == 1001) {
            // Extended data cannot lie inside a group, so an open one is closed first with the
            // tags it has.
            if (inGroup) {
                closeGroup(groupName, groupStart);
                o.damage |= DxfRawObject::kUnclosedGroup;
                inGroup = false;
            }
            common = false;
            inXData = true;
            auto at = static_cast<std::uint32_t>(o.xdataTags.size());
            o.xdata.push_back({t.text, at, at});
            continue;
        }
        if (common) {
            if (inGroup) {
                if (t.code == 102 && trimmed(t.text) == "}") {
                    closeGroup(groupName, groupStart);
                    inGroup = false;
                    continue;
                }
                // Until its "}" a group takes in everything but a 100, even another 102 that opens
                // with a brace. A 100 closes the group and is then handled below as the first
                // subclass marker.
                if (t.code != 100) {
                    o.groupTags.push_back(t);
                    continue;
                }
                closeGroup(groupName, groupStart);
                o.damage |= DxfRawObject::kUnclosedGroup;
                inGroup = false;
            }
            if (t.code == 102 && !t.text.empty() && t.text.front() == '{') {
                inGroup = true;
                // The name without its brace: "{ACAD_REACTORS" gives the "ACAD_REACTORS" that
                // closeGroup() compares.
                groupName = t.text.substr(1);
                groupStart = static_cast<std::uint32_t>(o.groupTags.size());
                continue;
            }
            if (t.code == o.handleCode && !o.hasHandle && isGoodHandle(t)) {
                o.handle = t.handle();
                o.hasHandle = true;
                // Remembers the handle's place among the kept tags, as it is itself left out of
                // them: 1 when one kept tag came before it.
                o.tagsBeforeHandle = static_cast<std::uint32_t>(o.tags.size());
                continue;
            }
            // R12 has no owners: a 330 there is a kept reference, written back
            // as such, since an R12 save writes no owner and would lose it
            // (and a kept one it wrote after the handle would be taken next).
            if (t.code == 330 && !o.hasOwner && isGoodHandle(t) && m_version >= kFirstOwnerVersion) {
                o.owner = t.handle();
                o.hasOwner = true;
                continue;
            }
            // No continue here: the marker ends the common part but is itself counted and kept
            // below.
            if (t.code == 100) common = false;
        } else if (split && !o.hasHandle && o.markers == 1 && t.code == o.handleCode && isGoodHandle(t)) {
            // Some writers put the handle into the entity part, after its marker.
            o.handle = t.handle();
            o.hasHandle = true;
            o.tagsBeforeHandle = 0;
            continue;
        }
        if (t.code == 100) ++o.markers;
        o.tags.push_back(t);
    }
    // The record ended inside a group. Its tags are settled as if the "}" had come, and the damage
    // flag records that it had not.
    if (inGroup) {
        closeGroup(groupName, groupStart);
        o.damage |= DxfRawObject::kUnclosedGroup;
    }
}
