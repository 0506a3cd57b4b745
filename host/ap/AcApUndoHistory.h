#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host/db/core/AcDbUndoRecorder.h"

class AcDbDatabase;

// A document's undo and redo: the database tells it of every object about to
// change and of every object appended; it keeps a copy of each changed
// object as it was, grouped by command. Undoing swaps the kept copy with the
// object in the database, so redoing is the same swap back.
class AcApUndoHistory : public AcDbUndoRecorder {
public:
    enum Control { kControlNone, kControlOne, kControlAll };

    explicit AcApUndoHistory(AcDbDatabase* db);
    ~AcApUndoHistory() override;
    AcApUndoHistory(const AcApUndoHistory&) = delete;
    AcApUndoHistory& operator=(const AcApUndoHistory&) = delete;

    void objectWillChange(AcDbObject* object) override;
    void objectAppended(AcDbObjectId id) override;

    // A command's group; changes made outside a command form a group of
    // their own. A group without changes is dropped.
    void beginGroup(const std::string& name);
    void endGroup();

    // UNDO's BEgin and End: the commands in between undo as one step.
    void beginUserGroup();
    // False when no user group was open.
    bool endUserGroup();
    bool userGroupOpen() const { return m_userDepth > 0; }
    void addMark();

    // Undoes up to count steps; the names of the steps undone, last first.
    std::vector<std::string> undo(int count);
    // Undoes back to the last mark (which is removed); hitMark tells whether
    // one was found, otherwise everything is undone.
    std::vector<std::string> undoBack(bool& hitMark);
    // Redoes what the last undo undid; empty when there is nothing to redo.
    std::vector<std::string> redo();

    int undoableSteps() const;
    bool canRedo() const { return !m_redo.empty(); }
    // Anything changed since the last clearModified (a save).
    bool changedSinceSave() const { return m_changedSinceSave; }
    void clearChangedSinceSave() { m_changedSinceSave = false; }

    Control control() const { return m_control; }
    // None forgets everything and records nothing; One keeps a single step.
    void setControl(Control control);
    bool autoGroup() const { return m_auto; }
    void setAutoGroup(bool on) { m_auto = on; }
    void clear();

private:
    struct Change;
    struct Step;
    void ensureStep();
    void swap(Change& change, bool undoing);
    void trim();

    AcDbDatabase* m_db;
    std::vector<std::unique_ptr<Step>> m_steps;  // oldest first
    std::vector<std::vector<std::unique_ptr<Step>>> m_redo;  // one entry per undo
    std::unique_ptr<Step> m_open;  // the step being recorded
    std::set<std::uint32_t> m_seen;  // ids recorded in the open step
    int m_userDepth = 0;
    bool m_inCommand = false;
    bool m_swapping = false;
    bool m_changedSinceSave = false;
    bool m_auto = true;
    Control m_control = kControlAll;
};
