/*
 * Resets, searches and writes back a record that was split into common parts and remaining tags.
 * Writing puts the parts together in a fixed order around the handle, so groups need not return to
 * the place they had among each other.
 */
#include "host/dxf/DxfRawObject.h"

#include "host/dxf/DxfTokenWriter.h"

void DxfRawObject::clear() {
    type = {};
    where = handle = owner = xdictionary = 0;
    // Back to the usual code, or a record following a DIMSTYLE would keep 105.
    handleCode = 5;
    hasHandle = hasOwner = hasReactors = hasXDictionary = false;
    damage = 0;
    tagsBeforeHandle = 0;
    markers = 0;
    reactors.clear();
    appGroups.clear();
    xdata.clear();
    tags.clear();
    groupTags.clear();
    xdataTags.clear();
}

const DxfTag* DxfRawObject::find(int code) const {
    for (const DxfTag& t : tags)
        if (t.code == code) return &t;
    return nullptr;
}

void DxfRawObject::write(DxfTokenWriter& out) const {
    out.writeString(0, type);
    // With tagsBeforeHandle 1, as for a TABLE's name, tags[0] goes out before the handle and the
    // second loop resumes at tags[1]. Without a handle, all tags follow the groups.
    std::size_t first = hasHandle ? tagsBeforeHandle : 0;
    if (first > tags.size()) first = tags.size();
    for (std::size_t i = 0; i < first; ++i) out.writeTag(tags[i]);
    if (hasHandle) out.writeHandle(handleCode, handle);
    for (const DxfTagRange& g : appGroups) {
        out.writeString(102, std::string("{").append(g.name));
        for (const DxfTag& t : groupTagsOf(g)) out.writeTag(t);
        out.writeString(102, "}");
    }
    // Tests the flag, not the list, so an empty reactors group is still written.
    if (hasReactors) {
        out.writeString(102, "{ACAD_REACTORS");
        for (std::uint64_t r : reactors) out.writeHandle(330, r);
        out.writeString(102, "}");
    }
    if (hasXDictionary) {
        out.writeString(102, "{ACAD_XDICTIONARY");
        out.writeHandle(360, xdictionary);
        out.writeString(102, "}");
    }
    if (hasOwner) out.writeHandle(330, owner);
    for (std::size_t i = first; i < tags.size(); ++i) out.writeTag(tags[i]);
    for (const DxfTagRange& x : xdata) {
        out.writeString(1001, x.name);
        for (const DxfTag& t : xdataTagsOf(x)) out.writeTag(t);
    }
}
