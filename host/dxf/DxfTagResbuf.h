#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/db/types/AcDbObjectId.h"
#include "host/db/resbuf/AcDbResbuf.h"

struct DxfTag;
struct DxfRawObject;
struct DxfClassEntry;
class DxfTokenWriter;

using DxfTagList = std::vector<std::pair<int, std::string>>;
using DxfIdResolver = std::function<AcDbObjectId(std::uint64_t)>;

// One tag as a result buffer; pointer codes become entity names of the ids
// the resolver gives (null ids without one). Null for the codes of the list
// interface's own types, which no DXF tag can take.
resbuf* dxfTagToResbuf(const DxfTag& tag, const DxfIdResolver& resolver);
// Writes a chain of result buffers as tags; entity names are written as the
// handles of their ids.
void dxfWriteResbufChain(DxfTokenWriter& out, const resbuf* chain);

// Tags of a kept section as (code, UTF-8 text) pairs, written through one
// memory writer for the whole section; the list is complete after finish().
class DxfTagTextCollector {
public:
    explicit DxfTagTextCollector(DxfTagList& out);
    ~DxfTagTextCollector();
    void tag(const DxfTag& tag);
    void record(const DxfRawObject& record);
    void classEntry(const DxfClassEntry& entry);
    void finish();

private:
    DxfTagList& m_out;
    std::unique_ptr<DxfTokenWriter> m_writer;
    std::size_t m_taken = 0;  // bytes of the writer's text already in m_out
};
// A kept tag written back: text codes as text, the others as they read.
void dxfWriteTagPair(DxfTokenWriter& out, int code, std::string_view text);
void dxfWriteTagList(DxfTokenWriter& out, const DxfTagList& tags);
