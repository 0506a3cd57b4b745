#pragma once
#include <string>
#include <string_view>

// Orders names as the host compares symbol names and dictionary keys: ASCII
// letters without regard to case, every other byte as it is. Transparent, so
// containers keyed by std::string are searched with a view or a C string;
// inline, because every name lookup of a drawing being read runs through it.
struct AcDbNameLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const {
        const std::size_t n = a.size() < b.size() ? a.size() : b.size();
        for (std::size_t i = 0; i < n; ++i) {
            const unsigned char x = fold(a[i]), y = fold(b[i]);
            if (x != y) return x < y;
        }
        return a.size() < b.size();
    }
    static unsigned char fold(char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u >= 'A' && u <= 'Z') ? static_cast<unsigned char>(u + 32) : u;
    }
};

// True when two names are the same for the host.
bool acdbNamesEqual(const char* a, const char* b);
