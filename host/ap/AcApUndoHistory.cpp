/*
 * Provides undo and redo by keeping the other state of each touched object and exchanging it with
 * the live one. objectWillChange and objectAppended fill the open step, and endGroup moves it to
 * m_steps. Undoing swaps the states and hands the steps to m_redo as one batch; redo swaps the
 * same records back. m_swapping keeps these exchanges from being recorded as new edits.
 */
#include "host/ap/AcApUndoHistory.h"

#include <algorithm>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbObject.h"
#include "host/db/core/AcDbStub.h"

// One object's other state: for a change, the object as it was (after an
// undo, as it is again after a redo); for an append, whether it is in.
struct AcApUndoHistory::Change {
    AcDbObjectId id;
    std::unique_ptr<AcDbObject> other;  // null for an append
    bool otherErased = false;
    bool appended = false;
};

struct AcApUndoHistory::Step {
    std::string name;
    bool mark = false;
    std::vector<Change> changes;
};

AcApUndoHistory::AcApUndoHistory(AcDbDatabase* db) : m_db(db) {}

AcApUndoHistory::~AcApUndoHistory() {
    // Objects appended and undone are out of the database's sight but still
    // owned by it; nothing here owns them, so nothing more to free.
}

void AcApUndoHistory::ensureStep() {
    if (m_open) return;
    m_open = std::make_unique<Step>();
    // The name stays empty when a command runs without an open step, as after clear().
    m_open->name = m_inCommand ? std::string() : std::string("GROUP");
    m_seen.clear();
}

void AcApUndoHistory::objectWillChange(AcDbObject* object) {
    if (m_swapping || !object) return;
    // Set before the control test, so edits count as unsaved even with undo switched off.
    m_changedSinceSave = true;
    if (m_control == kControlNone) return;
    ensureStep();
    std::uint32_t key = object->objectId().asOldId();
    // Just the first touch in a step is kept: a value going from 0 to 5 and then to 9 is restored
    // to 0.
    if (!m_seen.insert(key).second) return;
    Change c;
    c.id = object->objectId();
    c.other.reset(static_cast<AcDbObject*>(object->clone()));
    c.otherErased = object->isErased();
    if (!c.other) return;
    m_open->changes.push_back(std::move(c));
    // A new edit makes the undone states unreachable, since they followed from a state that no
    // longer holds.
    m_redo.clear();
}

void AcApUndoHistory::objectAppended(AcDbObjectId id) {
    if (m_swapping) return;
    m_changedSinceSave = true;
    if (m_control == kControlNone) return;
    ensureStep();
    // Later changes to the new object in this step need no clone, because undoing the append hides
    // the whole object.
    m_seen.insert(id.asOldId());
    Change c;
    c.id = id;
    c.appended = true;
    // Before the append the object was out, so undo sets the erased flag and leaves false here for
    // redo.
    c.otherErased = true;
    m_open->changes.push_back(std::move(c));
    m_redo.clear();
}

void AcApUndoHistory::beginGroup(const std::string& name) {
    if (m_userDepth > 0 && m_open) {
        m_inCommand = true;
        return;  // commands inside BEgin/End join the user's group
    }
    // Closes a step left open by edits made outside a command.
    endGroup();
    m_inCommand = true;
    if (m_control == kControlNone) return;
    m_open = std::make_unique<Step>();
    m_open->name = name;
    m_seen.clear();
}

void AcApUndoHistory::endGroup() {
    m_inCommand = false;
    // While a user group is open, the end of a command leaves the step open to collect the next
    // one.
    if (m_userDepth > 0) return;
    if (!m_open) return;
    // A step without changes is dropped, so a command that touched nothing uses up no undo count.
    if (!m_open->changes.empty() || m_open->mark) {
        m_steps.push_back(std::move(m_open));
        trim();
    }
    m_open.reset();
    m_seen.clear();
}

void AcApUndoHistory::beginUserGroup() {
    if (m_control == kControlNone) return;
    // Nested groups just raise the depth; the outermost one owns the step.
    if (m_userDepth++ > 0) return;
    // endGroup clears m_inCommand, but the command may still be running, so the flag is saved and
    // put back.
    bool command = m_inCommand;
    endGroup();
    m_inCommand = command;
    m_open = std::make_unique<Step>();
    m_open->name = "GROUP";
    m_seen.clear();
}

bool AcApUndoHistory::endUserGroup() {
    if (m_userDepth == 0) return false;
    // The depth must reach 0 before endGroup is called, because endGroup returns early inside a
    // user group.
    if (--m_userDepth > 0) return true;
    bool command = m_inCommand;
    endGroup();
    m_inCommand = command;
    return true;
}

void AcApUndoHistory::addMark() {
    if (m_control == kControlNone) return;
    bool command = m_inCommand;
    endGroup();
    auto step = std::make_unique<Step>();
    step->name = "Mark";
    step->mark = true;
    m_steps.push_back(std::move(step));
    m_inCommand = command;
}

void AcApUndoHistory::swap(Change& c, bool undoing) {
    AcDbStub* s = AcDbIdTable::instance().stub(c.id);
    if (!s || !s->object) return;  // the object left the database for good
    // An object that is open has users holding its pointer, so it is not exchanged and the record
    // stays as it was.
    if (s->has(AcDbStub::kWriteOpen) || s->readers > 0 || s->has(AcDbStub::kNotifyOpen)) return;
    AcDbDatabase* db = c.id.database();
    bool erased = s->has(AcDbStub::kErased);
    // An append exchanges just the erased flag; the object itself stays in place.
    if (c.appended) {
        s->set(AcDbStub::kErased, c.otherErased);
        c.otherErased = erased;
        if (!db) return;
        if (undoing) db->sendObjectUnAppended(s->object);
        else db->sendObjectReAppended(s->object);
        return;
    }
    AcDbObject* current = s->object;
    AcDbObject* restored = c.other.release();
    // Transient reactors belong to whoever attached them, not to a state of
    // the object: they stay with the object across undo and redo.
    if (const AcDbVoidPtrArray* now = current->reactors()) {
        for (void* r : *now)
            if (r && !acdbIsPersistentReactor(r)) restored->addReactor(static_cast<AcDbObjectReactor*>(r));
    }
    if (const AcDbVoidPtrArray* then = restored->reactors()) {
        // Copied first, because removeReactor works on the list being walked.
        std::vector<void*> list(then->begin(), then->end());
        for (void* r : list) {
            if (!r || acdbIsPersistentReactor(r)) continue;
            const AcDbVoidPtrArray* now = current->reactors();
            // A transient reactor stored with the old state but detached since then must not come
            // back.
            if (!now || std::find(now->begin(), now->end(), r) == now->end())
                restored->removeReactor(static_cast<AcDbObjectReactor*>(r));
        }
    }
    // The stub takes the restored object and the record takes the displaced one, so the next swap
    // reverses this. A pointer fetched earlier now names the stored state; the id leads to the
    // live object.
    s->object = restored;
    c.other.reset(current);
    s->set(AcDbStub::kErased, c.otherErased);
    c.otherErased = erased;
    if (!db) return;
    // A changed erased flag is reported as erasing or unerasing, anything else as a modification.
    if (erased != s->has(AcDbStub::kErased)) db->sendObjectErased(restored, s->has(AcDbStub::kErased));
    else db->sendObjectModified(restored);
}

std::vector<std::string> AcApUndoHistory::undo(int count) {
    std::vector<std::string> names;
    bool command = m_inCommand;
    endGroup();
    m_inCommand = command;
    std::vector<std::unique_ptr<Step>> undone;
    m_swapping = true;
    while (count > 0 && !m_steps.empty()) {
        std::unique_ptr<Step> step = std::move(m_steps.back());
        m_steps.pop_back();
        if (step->mark) continue;  // a mark is passed, not counted
        // Newest change first, so each object is restored with the later changes already taken
        // back.
        for (auto c = step->changes.rbegin(); c != step->changes.rend(); ++c) swap(*c, true);
        names.push_back(step->name);
        undone.push_back(std::move(step));
        --count;
    }
    m_swapping = false;
    if (!undone.empty()) {
        // One call makes one batch: after undo(3), a single redo() brings back all three steps.
        m_redo.push_back(std::move(undone));
        m_changedSinceSave = true;
    }
    return names;
}

std::vector<std::string> AcApUndoHistory::undoBack(bool& hitMark) {
    std::vector<std::string> names;
    hitMark = false;
    bool command = m_inCommand;
    endGroup();
    m_inCommand = command;
    std::vector<std::unique_ptr<Step>> undone;
    m_swapping = true;
    while (!m_steps.empty()) {
        std::unique_ptr<Step> step = std::move(m_steps.back());
        m_steps.pop_back();
        // The mark is used up here. If none is found, every closed step is undone and hitMark
        // stays false.
        if (step->mark) {
            hitMark = true;
            break;
        }
        for (auto c = step->changes.rbegin(); c != step->changes.rend(); ++c) swap(*c, true);
        names.push_back(step->name);
        undone.push_back(std::move(step));
    }
    m_swapping = false;
    if (!undone.empty()) {
        m_redo.push_back(std::move(undone));
        m_changedSinceSave = true;
    }
    return names;
}

std::vector<std::string> AcApUndoHistory::redo() {
    std::vector<std::string> names;
    if (m_redo.empty()) return names;
    std::vector<std::unique_ptr<Step>> undone = std::move(m_redo.back());
    m_redo.pop_back();
    m_swapping = true;
    // Undone last-undone last: redo in the reverse order of undoing.
    for (auto it = undone.rbegin(); it != undone.rend(); ++it) {
        // Changes run forward here. Steps A, B, C are undone as C, B, A and return to m_steps as
        // A, B, C.
        for (Change& c : (*it)->changes) swap(c, false);
        names.push_back((*it)->name);
        m_steps.push_back(std::move(*it));
    }
    m_swapping = false;
    m_changedSinceSave = true;
    // A batch may return several steps where the control allows one.
    trim();
    return names;
}

// Edits still in the open step are not counted.
int AcApUndoHistory::undoableSteps() const {
    int n = 0;
    for (const auto& s : m_steps)
        if (!s->mark) ++n;
    return n;
}

void AcApUndoHistory::trim() {
    // Under kControlOne the oldest entries go first, and a mark counts as an entry.
    if (m_control != kControlOne) return;
    while (m_steps.size() > 1) m_steps.erase(m_steps.begin());
}

void AcApUndoHistory::setControl(Control control) {
    m_control = control;
    // Switching recording off discards redo and the open step too. Switching to kControlOne cuts
    // five steps to the newest at once.
    if (control == kControlNone) clear();
    trim();
}

// m_inCommand and m_changedSinceSave are kept, so losing the history does not make the drawing
// count as saved.
void AcApUndoHistory::clear() {
    m_steps.clear();
    m_redo.clear();
    m_open.reset();
    m_seen.clear();
    m_userDepth = 0;
}
