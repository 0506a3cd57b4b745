/*
 * Turns the result of a drawing compare into a one-line summary, a plain text report and an HTML
 * page, and writes such a report to disk. text and html walk the same section table, and for each
 * kind of change that occurs they pass over the whole object list and pick the objects of that
 * kind. Both take the field captions from fieldName and the counts from summary, so a change there
 * shows in both forms. writeFile stands apart: it takes finished content and needs no report
 * object.
 */
#include "views/RixCompareReport.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <unordered_set>

#include <unistd.h>

#include "core/RixResourceFormat.h"
#include "core/RixResourceString.h"
#include "graphics/RixHtmlText.h"

namespace {
struct Section {
    RixObjectChange::Kind kind;
    RixString::Id title;
};
// The order here is the order of the sections in both reports. An object whose kind has no entry
// would be left out of them.
constexpr Section kSections[] = {
    {RixObjectChange::kAdded, RixString::kCompareAdded},
    {RixObjectChange::kRemoved, RixString::kCompareRemoved},
    {RixObjectChange::kMoved, RixString::kCompareMoved},
    {RixObjectChange::kChanged, RixString::kCompareChanged},
};

std::string escaped(const std::string& text) { return rixHtmlText(text.c_str()).GetString(); }

// Handle 0 means there is no owner and prints as a dash.
std::string ownerText(std::uint64_t handle) { return handle ? RixDrawingCompare::handleText(handle) : "-"; }

// "#12 Point3d" and what kind of field change it is.
std::string fieldName(const RixFieldChange& f, const RixResourceLabels& label) {
    std::string name = "#" + std::to_string(f.position) + " " + f.label;
    // kCompareNone stands for "no note", which is how a plain value change leaves the switch.
    RixString::Id note = RixString::kCompareNone;
    switch (f.kind) {
        case RixFieldChange::kReference: note = RixString::kCompareReferenceChange; break;
        case RixFieldChange::kOwner: note = RixString::kCompareOwnerChange; break;
        case RixFieldChange::kEntryAdded: note = RixString::kCompareEntryAdded; break;
        case RixFieldChange::kEntryRemoved: note = RixString::kCompareEntryRemoved; break;
        case RixFieldChange::kFieldAdded: note = RixString::kCompareFieldAdded; break;
        case RixFieldChange::kFieldRemoved: note = RixString::kCompareFieldRemoved; break;
        case RixFieldChange::kValue: break;
    }
    std::string notes;
    if (f.extendedData) notes = label(RixString::kCompareExtendedData);
    // The extended data note comes first and the kind of change second, with a comma between them
    // only when both are there: "#12 Point3d (first, second)". With neither, the parentheses are
    // dropped too.
    if (note != RixString::kCompareNone) notes += (notes.empty() ? "" : ", ") + std::string(label(note));
    if (!notes.empty()) name += " (" + notes + ")";
    return name;
}
}  // namespace

// The differences are kept by reference, so they must outlive the report; the two names are the
// report's own.
RixCompareReport::RixCompareReport(const RixDrawingDifferences& differences, std::string currentName,
                                   std::string otherName)
    : m_differences(differences), m_current(std::move(currentName)), m_other(std::move(otherName)) {}

// The strings made by n live until the end of the whole return expression, so the pointers in the
// list stay valid while the text is formatted and copied. Keeping those pointers in a variable
// first would leave them dangling.
std::string RixCompareReport::summary() const {
    const auto& d = m_differences;
    auto n = [](std::size_t v) { return std::to_string(v); };
    return rixFormatResource(RixString::kCompareSummary,
                             {m_current.c_str(), m_other.c_str(), n(d.compared).c_str(),
                              n(d.count(RixObjectChange::kAdded)).c_str(), n(d.count(RixObjectChange::kRemoved)).c_str(),
                              n(d.count(RixObjectChange::kMoved)).c_str(), n(d.count(RixObjectChange::kChanged)).c_str()})
        .GetString();
}

std::string RixCompareReport::text() const {
    const RixResourceLabels label;
    std::string out = std::string(label(RixString::kCompareHeading)) + "\n" + summary() + "\n";
    if (m_differences.objects.empty()) out += std::string(label(RixString::kCompareNoDifferences)) + "\n";
    for (const Section& section : kSections) {
        if (m_differences.count(section.kind) == 0) continue;
        out += "\n" + std::string(label(section.title)) + "\n";
        for (const RixObjectChange& o : m_differences.objects) {
            if (o.kind != section.kind) continue;
            // The owner before the change is shown where there is one, else the owner after it, so
            // an object that only has a new owner still names it.
            out += "  " + RixDrawingCompare::handleText(o.handle) + "\t" + o.className + "\t" +
                   label(RixString::kCompareOwner) + " " + ownerText(o.ownerBefore ? o.ownerBefore : o.ownerAfter);
            if (o.kind == RixObjectChange::kMoved) out += " -> " + ownerText(o.ownerAfter);
            if (o.changesReferences()) out += "\t(" + std::string(label(RixString::kCompareReferences)) + ")";
            out += "\n";
            for (const RixFieldChange& f : o.fields)
                out += "    " + fieldName(f, label) + ": " + f.before + " -> " + f.after + "\n";
        }
    }
    return out;
}

std::string RixCompareReport::html() const {
    const RixResourceLabels label;
    // All listed handles are gathered before any row is written, because a row may link to an
    // object that comes in a later section.
    std::unordered_set<std::uint64_t> listed;
    for (const RixObjectChange& o : m_differences.objects) listed.insert(o.handle);
    // A handle of a listed object links to its row; a value that starts with one does too.
    auto handleLink = [&](std::uint64_t handle) {
        const std::string text = ownerText(handle);
        // A handle without a row of its own stays plain text, so the page has no link that leads
        // nowhere.
        if (!listed.count(handle)) return escaped(text);
        return "<a href=\"#h" + text + "\">" + escaped(text) + "</a>";
    };
    auto valueCell = [&](const RixFieldChange& f, const std::string& value) {
        // Only reference and owner changes can hold handles; a plain value such as "10" would
        // otherwise be taken for one.
        if (f.kind != RixFieldChange::kReference && f.kind != RixFieldChange::kOwner) return escaped(value);
        std::size_t end = 0;
        while (end < value.size() && std::isxdigit(static_cast<unsigned char>(value[end]))) ++end;
        // The leading hex digits count as a handle only when the value ends there or a blank
        // follows, and 16 digits are the most that fit into 64 bits. In "2F abc" the scan stops at
        // 2, the blank is accepted and the handle is 0x2F.
        if (end > 0 && end <= 16 && (end == value.size() || value[end] == ' ')) {
            const std::uint64_t handle = std::strtoull(value.substr(0, end).c_str(), nullptr, 16);
            // The digits must also be spelled just as handleText writes them, so that replacing
            // them with the link leaves the visible value unchanged.
            if (listed.count(handle) && RixDrawingCompare::handleText(handle) == value.substr(0, end))
                return handleLink(handle) + escaped(value.substr(end));
        }
        return escaped(value);
    };
    std::string out = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" +
                      escaped(label(RixString::kCompareHeading)) +
                      "</title>\n<style>body{font-family:sans-serif}table{border-collapse:collapse;margin-bottom:1em}"
                      "th,td{border:1px solid #999;padding:2px 6px;text-align:left;vertical-align:top}"
                      "th{background:#ddd}td.h{font-family:monospace}tr:target{background:#ffc}</style></head><body>\n";
    out += "<h1>" + escaped(label(RixString::kCompareHeading)) + "</h1>\n<p>" + escaped(summary()) + "</p>\n";
    if (m_differences.objects.empty()) out += "<p>" + escaped(label(RixString::kCompareNoDifferences)) + "</p>\n";
    for (const Section& section : kSections) {
        if (m_differences.count(section.kind) == 0) continue;
        out += "<h2>" + escaped(label(section.title)) + "</h2>\n<table><tr>";
        for (RixString::Id column : {RixString::kCompareHandle, RixString::kCompareClass, RixString::kCompareOwner,
                                     RixString::kCompareField, RixString::kCompareBefore, RixString::kCompareAfter})
            out += "<th>" + escaped(label(column)) + "</th>";
        out += "</tr>\n";
        for (const RixObjectChange& o : m_differences.objects) {
            if (o.kind != section.kind) continue;
            const std::string handle = RixDrawingCompare::handleText(o.handle);
            // The handle, class and owner cells span all field rows of the object. With three
            // fields they get a row span of 3; an object without fields still needs one row.
            const std::size_t rows = std::max<std::size_t>(1, o.fields.size());
            const std::string span = rows > 1 ? " rowspan=\"" + std::to_string(rows) + "\"" : "";
            std::string owner = handleLink(o.ownerBefore ? o.ownerBefore : o.ownerAfter);
            if (o.kind == RixObjectChange::kMoved) owner += " &rarr; " + handleLink(o.ownerAfter);
            std::string classCell = escaped(o.className);
            if (o.changesReferences()) classCell += "<br><i>" + escaped(label(RixString::kCompareReferences)) + "</i>";
            // The row's id is "h" and the handle, the same form handleLink uses as its target, so
            // the two must be changed together.
            out += "<tr id=\"h" + escaped(handle) + "\"><td class=\"h\"" + span + "><a href=\"#h" + escaped(handle) +
                   "\">" + escaped(handle) + "</a></td><td" + span + ">" + classCell + "</td><td class=\"h\"" + span +
                   ">" + owner + "</td>";
            // Three empty cells fill the field, before and after columns and close the row.
            if (o.fields.empty()) out += "<td></td><td></td><td></td></tr>\n";
            for (std::size_t i = 0; i < o.fields.size(); ++i) {
                const RixFieldChange& f = o.fields[i];
                // The first field completes the row already opened with the spanning cells; each
                // later field opens a row that holds just its own three cells.
                if (i > 0) out += "<tr>";
                out += "<td>" + escaped(fieldName(f, label)) + "</td><td>" + valueCell(f, f.before) + "</td><td>" +
                       valueCell(f, f.after) + "</td></tr>\n";
            }
        }
        out += "</table>\n";
    }
    return out + "</body></html>\n";
}

bool RixCompareReport::writeFile(const std::string& path, const std::string& content, std::string& error) {
    // The temporary file lies beside the target, so the rename stays within one file system. The
    // process id keeps two processes that write the same path from sharing it.
    const std::string temporary = path + ".rixtmp-" + std::to_string(::getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (out) out.write(content.data(), static_cast<std::streamsize>(content.size()));
        // Closing flushes what is still buffered, so a disk that fills up only now is noticed by
        // the check below, before the target is touched.
        if (out) out.close();
        if (!out) {
            // The reason is taken before the removal, which may change errno.
            error = std::strerror(errno);
            std::remove(temporary.c_str());
            return false;
        }
    }
    // On POSIX systems the rename replaces an existing target in one step, so a reader finds
    // either the old report or the whole new one.
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = std::strerror(errno);
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}
