#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class AcDbDatabase;
class AcDbObject;
class AcRxClass;

// A drawing's live objects by the DXF name they are filed under, as its
// CLASSES section counts them: how many objects each name has, and the
// classes that need an entry there (acdbNeedsClassEntry), in the order their
// first object joined the drawing.
class DxfClassCensus {
public:
    explicit DxfClassCensus(const AcDbDatabase* db);
    // Empty, for a caller that walks the objects itself and adds each live one.
    DxfClassCensus() = default;
    DxfClassCensus(const DxfClassCensus&) = delete;  // it points into its own counts
    DxfClassCensus& operator=(const DxfClassCensus&) = delete;
    void add(const AcDbObject* object);

    std::int32_t count(std::string_view dxfName) const;
    const std::vector<const AcRxClass*>& classesNeedingEntries() const { return m_needEntries; }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    // What a run-time class is filed as, looked up once per class: a
    // drawing has few classes and many objects.
    struct Filed {
        bool proxy = false;
        std::int32_t* count = nullptr;
    };
    std::unordered_map<const AcRxClass*, Filed> m_byClass;
    std::unordered_map<std::string, std::int32_t, Hash, std::equal_to<>> m_counts;
    std::vector<const AcRxClass*> m_needEntries;
};
