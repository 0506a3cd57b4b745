#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class AcDbDatabase;
class AcRxClass;

// A drawing's live objects by the DXF name they are filed under, as its
// CLASSES section counts them: how many objects each name has, and the
// classes that need an entry there (acdbNeedsClassEntry), in the order their
// first object joined the drawing.
class DxfClassCensus {
public:
    explicit DxfClassCensus(const AcDbDatabase* db);

    std::int32_t count(std::string_view dxfName) const;
    const std::vector<const AcRxClass*>& classesNeedingEntries() const { return m_needEntries; }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::int32_t, Hash, std::equal_to<>> m_counts;
    std::vector<const AcRxClass*> m_needEntries;
};
