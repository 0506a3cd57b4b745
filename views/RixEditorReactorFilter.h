#pragma once
#include <cstdint>

// The event categories one editor-log display shows: one bit per category,
// 0x0001 commands up to 0x1000 document manager events.
struct RixEditorReactorFilter {
    static constexpr std::uint32_t kAll = 0x1FFF;
    std::uint32_t flags = kAll;
};
