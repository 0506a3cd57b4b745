#pragma once
#include <memory>
#include <string_view>
#include <vector>

// Storage for the decoded texts of one record: views handed out stay valid
// until reset(), which keeps the first block for the next record.
class DxfTextArena {
public:
    std::string_view store(std::string_view text);
    void reset();

private:
    static constexpr std::size_t kBlockSize = 16 * 1024;
    struct Block {
        std::unique_ptr<char[]> data;
        std::size_t size = 0;
        std::size_t used = 0;
    };
    std::vector<Block> m_blocks;
};
