#pragma once
#include <cstdint>

#include "host/aec/AecRmCString.h"
#include "host/db/core/AcDbDatabaseReactor.h"

class RixAcDbObjectViewReactor;

// Writes one line per database notification into the displays of the
// object activity log whose filter accepts the event, and shows it in a
// message box where the display's message word asks for one. The log
// attaches one to every open drawing's database while a display is open.
class RixDatabaseReactor : public AcDbDatabaseReactor {
    ACRX_DECLARE_MEMBERS(RixDatabaseReactor)
public:
    // The event categories, one bit each.
    enum Category : std::uint32_t {
        kObjectAppended = 0x001,
        kObjectUnAppended = 0x002,
        kObjectReAppended = 0x004,
        kObjectOpenedForModify = 0x008,
        kObjectModified = 0x010,
        kObjectErased = 0x020,
        kHeaderSysVarWillChange = 0x040,
        kHeaderSysVarChanged = 0x080,
        kProxyResurrectionCompleted = 0x100,
        kGoodbye = 0x200
    };

    explicit RixDatabaseReactor(RixAcDbObjectViewReactor* view = nullptr) : m_view(view) {}
    RixDatabaseReactor(const RixDatabaseReactor&) = delete;
    RixDatabaseReactor& operator=(const RixDatabaseReactor&) = delete;

    RixAcDbObjectViewReactor* view() const { return m_view; }

    void objectAppended(const AcDbDatabase* db, const AcDbObject* obj) override;
    void objectUnAppended(const AcDbDatabase* db, const AcDbObject* obj) override;
    void objectReAppended(const AcDbDatabase* db, const AcDbObject* obj) override;
    void objectOpenedForModify(const AcDbDatabase* db, const AcDbObject* obj) override;
    void objectModified(const AcDbDatabase* db, const AcDbObject* obj) override;
    void objectErased(const AcDbDatabase* db, const AcDbObject* obj, bool erased = true) override;
    void headerSysVarWillChange(const AcDbDatabase* db, const char* name) override;
    void headerSysVarChanged(const AcDbDatabase* db, const char* name, bool success) override;
    void proxyResurrectionCompleted(const AcDbDatabase* db, const char* appName, AcDbObjectIdArray& objects) override;
    void goodbye(const AcDbDatabase* db) override;

private:
    // The texts of one line. A command may append a million objects, so
    // each reactor keeps one set whose room is reused; a message box may run
    // commands meanwhile, and a line built then takes a set of its own.
    struct LineTexts {
        AecRmCString database, object, line;
    };
    class TextsInUse;

    // The drawing a line names: its document's title, or the database's
    // address (written into `address`) when no document holds it (any more).
    static const char* databaseText(const AcDbDatabase* db, AecRmCString& address);
    void objectEvent(std::uint32_t bit, unsigned formatId, const AcDbDatabase* db, const AcDbObject* obj,
                     const char* extra = nullptr) const;
    void headerEvent(std::uint32_t bit, unsigned formatId, const AcDbDatabase* db, const char* name) const;
    // Hands the line to every display whose filter accepts the event.
    void deliver(const char* line, std::uint32_t bit, const AcDbDatabase* db, const AcDbObject* obj,
                 bool objectEvent) const;

    RixAcDbObjectViewReactor* m_view;
    mutable LineTexts m_texts;
    mutable bool m_textsInUse = false;
};
