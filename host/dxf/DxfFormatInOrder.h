#pragma once
#include <cstddef>
#include <functional>

class DxfTokenWriter;

// Formats the items [0, count) into `out` in chunks of `chunkItems` on
// `threads` threads, the caller's among them: each chunk goes into a memory
// writer of its own with out's code page and line ends, and the chunks are
// appended to `out` in order, so that the bytes are those of formatting the
// items one after the other into `out`. `format` writes the items [begin,
// end) into the writer it is given; it runs on several threads at once and
// must only read what they share. At most a few chunks per thread wait to be
// appended, so a large section is never held whole in memory.
void dxfFormatInOrder(DxfTokenWriter& out, std::size_t count, std::size_t chunkItems, unsigned threads,
                      const std::function<void(DxfTokenWriter& chunk, std::size_t begin, std::size_t end)>& format);
