#pragma once
#include <memory>
#include <string>
#include <vector>

#include "host/ap/AcAp.h"
#include "host/db/core/AcArray.h"
#include "host/rx/AcRxObject.h"

class AcDbDatabase;
class AcApUndoHistory;
struct AcApDocumentContext;

// An open drawing: one database, its file name and title, its lock state,
// and the editing state that belongs to it (undo history, pick-first set).
class AcApDocument : public AcRxObject {
    ACRX_DECLARE_MEMBERS(AcApDocument)
public:
    // The forms a drawing can be saved in; the DXF forms of the newer
    // releases follow the host's older numbers.
    enum SaveFormat {
        kUnknown = -1,
        kR12_dxf = 1,
        kR13_dwg = 4,
        kR13_dxf = 5,
        kR14_dwg = 8,
        kR14_dxf = 9,
        kR15_dwg = 12,
        kR15_dxf = 13,
        kR15_Template = 14,
        kR18_dwg = 24,
        kNative = kR18_dwg,
        kR18_dxf = 25,
        kR21_dxf = 37,
        kR24_dxf = 49,
        kR27_dxf = 61,
        kR32_dxf = 65,
    };

    ~AcApDocument() override;
    AcApDocument(const AcApDocument&) = delete;
    AcApDocument& operator=(const AcApDocument&) = delete;

    AcDbDatabase* database() const;
    // The full path the drawing was read from or saved to; for a new
    // drawing its default name ("Drawing1.dwg").
    const char* fileName() const;
    // The file's name without directory.
    const char* docTitle() const;
    // An opaque pointer naming the document's execution context.
    void* contextPtr() const;
    // The DXF form of the drawing's version.
    SaveFormat formatForSave() const;
    // The lock of every execution context; with bIncludeMyLocks false the
    // current context's own locks are left out.
    AcAp::DocLockMode lockMode(bool bIncludeMyLocks = false) const;
    AcAp::DocLockMode myLockMode() const;
    bool isQuiescent() const;
    bool isReadOnly() const { return false; }

    // Host side
    AcApUndoHistory& undoHistory() const;
    bool isNamed() const;  // read from or saved to a file
    void setFileName(const std::string& path, bool named);
    bool isModified() const;
    void setModified(bool modified);
    // The pick-first set: what SELECT chose, for the next command. Setting it
    // tells the editor reactors (pickfirstModified) when it changes.
    const AcDbObjectIdArray& pickfirstSet() const;
    void setPickfirstSet(const AcDbObjectIdArray& ids);
    // What reading the drawing warned about (damage it survived).
    const std::vector<std::string>& loadWarnings() const;

private:
    friend class AcApDocManager;
    AcApDocument(std::unique_ptr<AcDbDatabase> db, const std::string& fileName, bool named);
    void releaseDatabase();
    void startUndoRecording();
    void attachDatabase(std::unique_ptr<AcDbDatabase> db);
    std::vector<std::string>& mutableLoadWarnings();

    std::unique_ptr<AcApDocumentContext> m_context;
};
