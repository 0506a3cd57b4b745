#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "AcDbObjectId.h"
#include "AcDbResbuf.h"

struct DxfTag;
struct DxfRawObject;
struct DxfClassEntry;
class DxfTokenWriter;

using DxfTagList = std::vector<std::pair<int, std::string>>;
using DxfIdResolver = std::function<AcDbObjectId(std::uint64_t)>;

// One tag as a result buffer. With a resolver, pointer codes become entity
// names of the ids they name; without one they stay hexadecimal text.
resbuf* dxfTagToResbuf(const DxfTag& tag, const DxfIdResolver& resolver);
// Writes a chain of result buffers as tags; entity names are written as the
// handles of their ids.
void dxfWriteResbufChain(DxfTokenWriter& out, const resbuf* chain);

// Tags of kept sections as (code, UTF-8 text) pairs.
void dxfAppendTagText(const DxfTag& tag, DxfTagList& out);
void dxfAppendRecordText(const DxfRawObject& record, DxfTagList& out);
void dxfAppendClassText(const DxfClassEntry& entry, DxfTagList& out);
void dxfWriteTagList(DxfTokenWriter& out, const DxfTagList& tags);
