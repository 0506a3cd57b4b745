#pragma once
#include <cstdint>

#include "views/RixAcDbDocumentFilter.h"
#include "views/RixAcDbObjectFilter.h"

class AcDbDatabase;
class AcDbObject;

// What one object activity display lists: the event categories of its log
// word, for the drawings and objects of its list filters; the message word
// names the categories that also show a message box. Copied by value: the
// filter dialogs edit copies.
class RixDatabaseReactorFilter {
public:
    static constexpr std::uint32_t kDefaultFlags = 0x7FF;

    std::uint32_t flags() const { return m_flags; }
    void setFlags(std::uint32_t flags) { m_flags = flags; }
    std::uint32_t messageFlags() const { return m_messageFlags; }
    void setMessageFlags(std::uint32_t flags) { m_messageFlags = flags; }
    RixAcDbDocumentFilter& documentFilter() { return m_documentFilter; }
    const RixAcDbDocumentFilter& documentFilter() const { return m_documentFilter; }
    void setDocumentFilter(const RixAcDbDocumentFilter& filter) { m_documentFilter = filter; }
    RixAcDbObjectFilter& objectFilter() { return m_objectFilter; }
    const RixAcDbObjectFilter& objectFilter() const { return m_objectFilter; }
    void setObjectFilter(const RixAcDbObjectFilter& filter) { m_objectFilter = filter; }

    bool acceptsObjectEvent(std::uint32_t bit, const AcDbObject* obj) const {
        return (m_flags & bit) && m_documentFilter.acceptsObject(obj) && m_objectFilter.accepts(obj);
    }
    bool acceptsDatabaseEvent(std::uint32_t bit, const AcDbDatabase* db) const {
        return (m_flags & bit) && m_documentFilter.acceptsDatabase(db);
    }

private:
    std::uint32_t m_flags = kDefaultFlags;
    std::uint32_t m_messageFlags = 0;
    RixAcDbDocumentFilter m_documentFilter;
    RixAcDbObjectFilter m_objectFilter;
};
