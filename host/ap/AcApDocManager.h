#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/ap/AcAp.h"
#include "host/rx/AcRxObject.h"

class AcApDocument;
class AcApDocumentIterator;
class AcApDocManagerReactor;
class AcDbDatabase;

// The open documents, which one is current, their locks and the reactors
// told of their life.
class AcApDocManager : public AcRxObject {
    ACRX_DECLARE_MEMBERS(AcApDocManager)
public:
    AcApDocManager();
    ~AcApDocManager() override;
    AcApDocManager(const AcApDocManager&) = delete;
    AcApDocManager& operator=(const AcApDocManager&) = delete;

    AcApDocument* curDocument() const { return m_current; }
    AcApDocument* mdiActiveDocument() const { return m_current; }
    // The document holding a database; null for a database no document holds.
    AcApDocument* document(const AcDbDatabase* db) const;
    int documentCount() const { return static_cast<int>(m_documents.size()); }
    // The caller deletes the iterator.
    AcApDocumentIterator* newAcApDocumentIterator() const;
    bool isOpen(const AcApDocument* doc) const;

    // Locks a document for the current execution context. The reactors hear
    // documentLockModeWillChange first; when one vetoes, they hear
    // documentLockModeChangeVetoed and the lock fails with eLockViolation.
    Acad::ErrorStatus lockDocument(AcApDocument* doc, AcAp::DocLockMode mode = AcAp::kWrite,
                                   const char* globalCmdName = nullptr, const char* localCmdName = nullptr,
                                   bool prompt = true);
    // Releases the last lock taken; the notifications name the command with
    // a leading "#".
    Acad::ErrorStatus unlockDocument(AcApDocument* doc);

    Acad::ErrorStatus setCurDocument(AcApDocument* doc, AcAp::DocLockMode mode = AcAp::kNone,
                                     bool activate = false);
    Acad::ErrorStatus activateDocument(AcApDocument* doc, bool bPassScript = false);
    Acad::ErrorStatus disableDocumentActivation();
    Acad::ErrorStatus enableDocumentActivation();
    bool isDocumentActivationEnabled() const { return m_activationEnabled; }

    void addReactor(AcApDocManagerReactor* reactor);
    void removeReactor(AcApDocManagerReactor* reactor);

    // Host side. Opening reads the file with the installed drawing reader;
    // on failure error says why and no document is left. The new document
    // becomes current. With recover, damage a plain open refuses is read
    // past (RECOVER); the repairs are among the document's load warnings.
    AcApDocument* openDocument(const char* fileName, std::string& error, bool recover = false);
    // A new drawing: a default database, or one read from a template file.
    AcApDocument* newDocument(const char* templateName, std::string& error);
    // Adds a document for a database built in code (it becomes current).
    AcApDocument* addDocument(std::unique_ptr<AcDbDatabase> db, const std::string& fileName, bool named);
    Acad::ErrorStatus appContextOpenDocument(const char* fileName);
    Acad::ErrorStatus appContextNewDocument(const char* templateName);
    Acad::ErrorStatus closeDocument(AcApDocument* doc);
    void closeAll();

    // The execution context that runs now: a document's contextPtr() while
    // one of its commands runs, null for the application context.
    void* currentContext() const { return m_currentContext; }
    void setCurrentContext(void* context) { m_currentContext = context; }

    // Used by AcApDocManagerReactor::veto.
    void setLockVetoed() { m_lockVetoed = true; }

private:
    void send(const std::function<void(AcApDocManagerReactor*)>& fn);
    AcApDocument* finishCreation(AcApDocument* doc);
    void makeCurrent(AcApDocument* doc);
    std::string nextDrawingName();

    std::vector<std::unique_ptr<AcApDocument>> m_documents;
    AcApDocument* m_current = nullptr;
    std::vector<AcApDocManagerReactor*> m_reactors;
    void* m_currentContext = nullptr;
    bool m_activationEnabled = true;
    bool m_lockVetoed = false;
    int m_drawingCounter = 0;
};

AcApDocManager* acDocManagerPtr();
#define acDocManager (acDocManagerPtr())
