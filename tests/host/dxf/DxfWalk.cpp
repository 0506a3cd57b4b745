/*
 * Drives the section reader over a block of DXF data until it reports the end or an error,
 * counting what it meets and reading the text of the tags. When rewriting is asked for, each item
 * goes to the token writer as soon as it is read, so the output keeps the order of the input. The
 * rewritten text is handed over only at a normal end; after an error the result holds the message
 * and the counts so far.
 */
#include "tests/host/dxf/DxfWalk.h"

#include "host/dxf/DxfSectionReader.h"
#include "host/dxf/DxfTokenWriter.h"

DxfWalkResult dxfWalk(std::string_view data, bool rewrite) {
    DxfWalkResult r;
    DxfTokenReader tokens;
    if (!tokens.openMemory(data, "walk.dxf")) {
        r.error = tokens.error();
        return r;
    }
    DxfSectionReader reader(tokens);
    DxfTokenWriter out;
    // Volatile keeps the compiler from dropping reads whose sum nobody uses.
    volatile std::size_t sink = 0;  // reads every byte of every view
    auto touch = [&sink, &r](const DxfTag& t) {
        ++r.tags;
        for (char c : t.text) sink = sink + static_cast<unsigned char>(c);
    };
    for (;;) {
        // Taken again before each step, so the writer follows the reader's codec as it changes. An
        // item is written with the codec the reader held before reading it.
        out.setCodec(reader.codec());
        switch (reader.next()) {
            case DxfSectionReader::kSectionBegin:
                ++r.sections;
                for (const DxfTag& t : reader.sectionPreamble()) touch(t);
                if (rewrite) {
                    out.beginSection(reader.sectionName());
                    for (const DxfTag& t : reader.sectionPreamble()) out.writeTag(t);
                }
                break;
            case DxfSectionReader::kHeaderVariable:
                ++r.variables;
                for (const DxfTag& t : reader.headerVariable().values) touch(t);
                if (rewrite) reader.headerVariable().write(out);
                break;
            case DxfSectionReader::kClass:
                ++r.classes;
                for (const DxfTag& t : reader.classEntry().otherTags) touch(t);
                if (rewrite) reader.classEntry().write(out);
                break;
            case DxfSectionReader::kObject: {
                ++r.objects;
                const DxfRawObject& o = reader.object();
                for (const DxfTag& t : o.tags) touch(t);
                for (const DxfTag& t : o.groupTags) touch(t);
                for (const DxfTag& t : o.xdataTags) touch(t);
                // The sizes are thrown away; the point is to make the reader's object resolve each
                // stored range.
                for (const DxfTagRange& g : o.appGroups) (void)o.groupTagsOf(g).size();
                for (const DxfTagRange& x : o.xdata) (void)o.xdataTagsOf(x).size();
                if (rewrite) o.write(out);
                break;
            }
            case DxfSectionReader::kSectionEnd:
                if (rewrite) out.endSection();
                break;
            case DxfSectionReader::kEndOfFile:
                if (rewrite) {
                    out.endOfFile();
                    r.written = std::string(out.text());
                }
                // Set at the normal end only, so ok stays false on both error returns.
                r.ok = true;
                return r;
            case DxfSectionReader::kError:
                r.error = reader.error();
                return r;
        }
    }
}
