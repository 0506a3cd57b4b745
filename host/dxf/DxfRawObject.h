#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "host/dxf/DxfTag.h"

class DxfTokenWriter;

// A named run of tags inside a record: an application group (102 {NAME ...
// 102 }) or the extended data of one application (1001 NAME, then its
// 1000-1071 tags). The tags live in the record's groupTags / xdataTags.
struct DxfTagRange {
    std::string_view name;
    std::uint32_t begin = 0;
    std::uint32_t end = 0;
};

// One entity, object or table record as it stands in the file, with the
// parts every record shares taken out: handle, owner, persistent reactors,
// extension dictionary, other application groups and extended data. The
// rest keeps its order, subclass markers (100) included, with points merged.
// A record is transient: the section reader reuses it, and its texts are
// valid only until the reader moves on.
struct DxfRawObject {
    enum Damage : std::uint8_t {
        kUnclosedGroup = 1,   // a 102 {NAME group had no closing 102 }
        kMisplacedXData = 2,  // tags below 1000 after extended data began
    };

    std::string_view type;           // the 0 tag: LINE, LAYER, DICTIONARY, ...
    std::uint64_t where = 0;         // line or offset of the 0 tag
    std::uint64_t handle = 0;
    std::uint64_t owner = 0;         // 330 before the first subclass marker
    std::uint64_t xdictionary = 0;   // 360 of {ACAD_XDICTIONARY
    std::int16_t handleCode = 5;     // 105 for DIMSTYLE records
    bool hasHandle = false;
    bool hasOwner = false;
    bool hasReactors = false;        // a {ACAD_REACTORS group was present
    bool hasXDictionary = false;
    std::uint8_t damage = 0;
    std::uint32_t tagsBeforeHandle = 0;  // tags that stood before the handle (TABLE's 2 name)
    std::uint32_t markers = 0;           // subclass markers (100) among the tags

    std::vector<std::uint64_t> reactors;  // 330s of {ACAD_REACTORS
    std::vector<DxfTagRange> appGroups;   // other 102 groups, in file order
    std::vector<DxfTagRange> xdata;       // per application, in file order
    std::vector<DxfTag> tags;             // everything else, in file order
    std::vector<DxfTag> groupTags;
    std::vector<DxfTag> xdataTags;

    void clear();
    std::span<const DxfTag> groupTagsOf(const DxfTagRange& r) const {
        return std::span<const DxfTag>(groupTags).subspan(r.begin, r.end - r.begin);
    }
    std::span<const DxfTag> xdataTagsOf(const DxfTagRange& r) const {
        return std::span<const DxfTag>(xdataTags).subspan(r.begin, r.end - r.begin);
    }
    // The first tag with this code in tags, or nullptr.
    const DxfTag* find(int code) const;

    // Writes the record back: 0 type, the handle in its place, application
    // groups, reactors, extension dictionary, owner, the remaining tags and
    // the extended data.
    void write(DxfTokenWriter& out) const;
};
