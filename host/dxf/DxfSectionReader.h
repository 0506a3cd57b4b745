#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/dxf/DxfClassEntry.h"
#include "host/dxf/DxfHeaderVariable.h"
#include "host/dxf/DxfRawObject.h"
#include "host/dxf/DxfTag.h"
#include "host/dxf/DxfTextArena.h"
#include "host/dxf/DxfTextCodec.h"
#include "host/dxf/DxfTokenReader.h"

// Walks a DXF file section by section over a token reader: header variables,
// class entries, and one record (DxfRawObject) per entity, object or table
// entry. Text values arrive as UTF-8: the reader follows $ACADVER and
// $DWGCODEPAGE itself. Points are merged. Sections it does not know are
// passed on whole: their leading tags as the preamble, then their records
// without the common parts taken out.
//
// Every view (texts, tags, records) is valid until the next call to next().
// A structure fault (missing ENDSEC, SECTION without a name, no EOF) ends
// reading with kError and a message naming the file and line.
class DxfSectionReader {
public:
    enum Item {
        kSectionBegin,   // sectionName() and sectionPreamble() are set
        kHeaderVariable,
        kClass,
        kObject,
        kSectionEnd,
        kEndOfFile,      // 0/EOF read
        kError
    };

    explicit DxfSectionReader(DxfTokenReader& tokens);

    Item next();

    const std::string& sectionName() const { return m_sectionName; }
    // Tags between "2 NAME" and the section's first record (THUMBNAILIMAGE data).
    const std::vector<DxfTag>& sectionPreamble() const { return m_preamble; }
    const DxfHeaderVariable& headerVariable() const { return m_variable; }
    const DxfClassEntry& classEntry() const { return m_class; }
    const DxfRawObject& object() const { return m_object; }

    // $ACADVER as a number (1009, 1015, ...); 0 until read or without one.
    int version() const { return m_version; }
    const DxfTextCodec& codec() const { return m_codec; }
    // False when $DWGCODEPAGE named a page that cannot be read here; its
    // text is then read as ANSI_1252.
    bool codePageSupported() const { return m_codePageSupported; }
    const std::string& codePageName() const { return m_codePageName; }

    // Reading past damage, as RECOVER does: tags outside any section are
    // skipped, a section left open ends where the next begins or the file
    // ends, a missing 0/EOF is supplied. Each is noted with its line.
    void setRecovering(bool recovering) { m_recovering = recovering; }
    const std::vector<std::string>& repairs() const { return m_repairs; }

    bool failed() const { return m_tokens.failed(); }
    const std::string& error() const { return m_tokens.error(); }
    DxfTokenReader& tokens() { return m_tokens; }

private:
    enum class State { kTop, kHeader, kClasses, kObjects, kOther };

    bool fetch(DxfTag& tag);
    bool nextToken(DxfTag& tag);
    const DxfTag* peek();
    bool readTag(DxfTag& tag);
    void decodeText(DxfTag& tag);
    Item fail(std::uint64_t where, const std::string& message);
    Item beginSection();
    void readHeaderVariable();
    void readClass();
    void readObject(bool split);
    void closeGroup(std::string_view name, std::uint32_t start);
    void repair(std::uint64_t where, const std::string& what);
    Item skipToSection(const DxfTag& first);

    DxfTokenReader& m_tokens;
    DxfTextCodec m_codec;
    DxfTextArena m_arena;
    std::string m_scratch;
    DxfTag m_ahead;
    bool m_haveAhead = false;
    State m_state = State::kTop;
    bool m_done = false;
    bool m_sawCodePage = false;
    bool m_codePageSupported = true;
    bool m_recovering = false;
    std::vector<std::string> m_repairs;
    int m_version = 0;
    std::string m_sectionName;
    std::string m_codePageName;
    std::vector<DxfTag> m_preamble;
    DxfHeaderVariable m_variable;
    DxfClassEntry m_class;
    DxfRawObject m_object;
};
