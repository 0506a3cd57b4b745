/*
 * Gives the Lisp evaluator its access to the host: commands, system variables, editor events,
 * entities and selections. Values cross over as LispHostValue, made from result buffers by
 * valueOf() and from variables by getVar(). Entities cross over as 32-bit ids, with 0 for none,
 * and are found by walking the ids of the current database and keeping those isLayoutEntity()
 * accepts. A command expression becomes a source on the command line's stack, which runCommand()
 * and the running commands read by turns.
 */
#include "host/app/session/HostLispHost.h"

#include <strings.h>

#include "host/ap/AcApDocument.h"
#include "host/ap/AcEdCommandLine.h"
#include "host/app/commands/HostCommandSupport.h"
#include "host/app/commands/HostSelection.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbBlockBegin.h"
#include "host/db/entities/AcDbBlockEnd.h"
#include "host/db/entities/AcDbEntity.h"
#include "host/db/resbuf/AcDbEntGet.h"
#include "host/db/types/AcDbHandle.h"
#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/ap/AcEdCommandProcessor.h"
#include "host/ap/AcEdSystemVariables.h"
#include "host/ap/AcEditor.h"
#include "host/ap/AcEditorReactor.h"
#include "host/app/menu/MenuBar.h"

namespace {
// The tokens of one command expression, read before other input. The host
// takes from it the names of the commands to run; the commands read the
// rest as their answers. When they run out while a command still asks, the
// command reads on from the input below, as after a script line.
class CommandTokens : public AcEdInputSource {
public:
    explicit CommandTokens(const std::vector<std::string>& tokens) : m_tokens(tokens) {}
    Answer next(Mode) override {
        Answer a;
        // An answer of the default kind says that the tokens have run out.
        if (m_index >= m_tokens.size()) return a;
        a.kind = Answer::kWord;
        a.text = m_tokens[m_index++];
        return a;
    }
    bool echoes() const override { return true; }
    // Reads from the same index as next(), so a token taken as a command name is not seen again as
    // an answer, nor the other way round.
    bool take(std::string& token) {
        if (m_index >= m_tokens.size()) return false;
        token = m_tokens[m_index++];
        return true;
    }
    bool used() const { return m_index >= m_tokens.size(); }

private:
    std::vector<std::string> m_tokens;
    std::size_t m_index = 0;
};

// Whether the object is an entity of a layout (model space or a paper
// space), as the list interface walks them.
bool isLayoutEntity(AcDbObjectId id) {
    AcDbEntity* e = nullptr;
    if (id.isErased() || acdbOpenAcDbEntity(e, id, AcDb::kForRead) != Acad::eOk) return false;
    // The owner is read while the entity is open; after close() the pointer must not be used.
    AcDbObjectId owner = e->ownerId();
    // A block's begin and end marks belong to it, but are not among its entities.
    bool mark = AcDbBlockBegin::cast(e) || AcDbBlockEnd::cast(e);
    e->close();
    if (mark) return false;
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, owner, AcDb::kForRead) != Acad::eOk) return false;
    bool layout = block->isLayout();
    block->close();
    return layout;
}

// Copies what it takes out of the buffer, so the result outlives the chain. A group code of no
// known kind leaves the value as it was constructed.
LispHostValue valueOf(const resbuf* rb) {
    LispHostValue v;
    // Entity names are told apart first, by -1 or a group code that refers to an object, because
    // their union member is rlname.
    if (rb->restype == -1 || acdbIsEntityNameCode(rb->restype)) {
        AcDbObjectId id;
        acdbGetObjectId(id, rb->resval.rlname);
        v.kind = LispHostValue::kEname;
        v.id = id.asOldId();
        return v;
    }
    switch (acdbGroupCodeValueKind(rb->restype)) {
    case AcDbGroupValueKind::kString:
    case AcDbGroupValueKind::kHandle:
        v.kind = LispHostValue::kString;
        // A null string becomes "", since a std::string must not be built from null.
        v.text = rb->resval.rstring ? rb->resval.rstring : "";
        break;
    case AcDbGroupValueKind::kReal:
        v.kind = LispHostValue::kReal;
        v.real = rb->resval.rreal;
        break;
    case AcDbGroupValueKind::kPoint:
        v.kind = LispHostValue::kPoint;
        for (int i = 0; i < 3; ++i) v.point[i] = rb->resval.rpoint[i];
        break;
    case AcDbGroupValueKind::kInt16:
    case AcDbGroupValueKind::kBool:
        v.kind = LispHostValue::kInteger;
        v.integer = rb->resval.rint;
        break;
    case AcDbGroupValueKind::kInt32:
        v.kind = LispHostValue::kInteger;
        v.integer = rb->resval.rlong;
        break;
    case AcDbGroupValueKind::kInt64:
        // Beyond the evaluator's 32-bit integers: a real keeps the size.
        v.kind = LispHostValue::kReal;
        v.real = static_cast<double>(rb->resval.mnInt64);
        break;
    case AcDbGroupValueKind::kBinary: {
        static const char* const kHex = "0123456789ABCDEF";
        v.kind = LispHostValue::kString;
        for (int i = 0; i < rb->resval.rbinary.clen; ++i) {
            unsigned char b = static_cast<unsigned char>(rb->resval.rbinary.buf[i]);
            // The high four bits come first: byte 0x3F gives "3F". The cast to unsigned keeps
            // bytes from 0x80 up from giving a negative index.
            v.text += kHex[b >> 4];
            v.text += kHex[b & 15];
        }
        break;
    }
    default: break;
    }
    return v;
}

// A variable that cannot be read counts as switched on.
bool cmdecho() {
    AcEdSystemVariables::Value v;
    return AcEdSystemVariables::instance().get("CMDECHO", v) != RTNORM || v.integer != 0;
}
}  // namespace

// Runs the tokens as one or more commands. With "LINE", "0,0", "1,1", "" the loop takes "LINE",
// and the command reads the other three as its answers; a token left over after that would be the
// next command name. A failed command makes the result false, but the tokens behind it are still
// run.
bool HostLispHost::runCommand(const std::vector<std::string>& tokens) {
    if (tokens.empty()) return true;  // nothing waits for input between commands
    AcEdCommandLine& line = AcEdCommandLine::instance();
    auto owned = std::make_unique<CommandTokens>(tokens);
    // The stack owns the source from here on, so this pointer may be used only after hasSource()
    // has found it there.
    CommandTokens* source = owned.get();
    line.pushSource(std::move(owned));
    bool ok = true;
    std::string name;
    // The tokens stay on the stack while they last; once a command has read
    // past the last one they are gone.
    while (line.hasSource(source) && source->take(name)) {
        if (cmdecho()) {
            line.newLine();
            line.print("Command: " + name + "\n");
        }
        if (!AcEdCommandProcessor::instance().executeCommand(name)) ok = false;
        // After a request to quit, the remaining tokens are not run.
        if (AcEdCommandProcessor::instance().quitRequested()) break;
    }
    // Still on top when the loop ended before a command read past the last token. Otherwise it is
    // gone already, and popping would remove the input below.
    if (line.topSource() == source) line.popSource();
    return ok;
}

void HostLispHost::print(const std::string& text) { AcEdCommandLine::instance().print(text); }

void HostLispHost::printError(const std::string& text) { AcEdCommandLine::instance().printError(text); }

std::optional<std::string> HostLispHost::menucmd(const std::string& text) { return m_menuBar.menucmd(text); }

LispHostValue HostLispHost::getVar(const std::string& name) {
    LispHostValue out;
    AcEdSystemVariables::Value v;
    // An unknown variable gives a value of the default kind.
    if (AcEdSystemVariables::instance().get(name, v) != RTNORM) return out;
    switch (v.type) {
    case RTSHORT:
    case RTLONG:
        out.kind = LispHostValue::kInteger;
        out.integer = v.integer;
        break;
    case RTREAL:
        out.kind = LispHostValue::kReal;
        out.real = v.real;
        break;
    case RTSTR:
        out.kind = LispHostValue::kString;
        out.text = v.text;
        break;
    case RTPOINT:
    case RT3DPOINT:
        out.kind = LispHostValue::kPoint;
        for (int i = 0; i < 3; ++i) out.point[i] = v.point[i];
        // Three coordinates are copied in both cases; this flag tells whether the variable was a
        // 3D point, and setVar() uses it to choose the type again.
        out.point3d = v.type == RT3DPOINT;
        break;
    default: break;
    }
    return out;
}

bool HostLispHost::setVar(const std::string& name, const LispHostValue& value) {
    AcEdSystemVariables::Value v;
    switch (value.kind) {
    case LispHostValue::kInteger:
        // The value does not say whether the variable is short or long, so RTLONG goes to set()
        // for both.
        v.type = RTLONG;
        v.integer = value.integer;
        break;
    case LispHostValue::kReal:
        v.type = RTREAL;
        v.real = value.real;
        break;
    case LispHostValue::kString:
        v.type = RTSTR;
        v.text = value.text;
        break;
    case LispHostValue::kPoint:
        v.type = value.point3d ? RT3DPOINT : RTPOINT;
        for (int i = 0; i < 3; ++i) v.point[i] = value.point[i];
        break;
    // Kinds such as an entity name have no variable type here; nothing is set.
    default: return false;
    }
    return AcEdSystemVariables::instance().set(name, v) == RTNORM;
}

void HostLispHost::lispWillStart(const std::string& firstLine) {
    // The reactors get a pointer into firstLine, which one that keeps the text has to copy.
    acedEditor->send([&](AcEditorReactor* r) { r->lispWillStart(firstLine.c_str()); });
}

void HostLispHost::lispEnded() {
    acedEditor->send([](AcEditorReactor* r) { r->lispEnded(); });
}

void HostLispHost::lispCancelled() {
    acedEditor->send([](AcEditorReactor* r) { r->lispCancelled(); });
}

// Appends the entity's groups to data in chain order and leaves what is there already. A false
// return adds nothing.
bool HostLispHost::entityData(std::uint32_t id, bool withXdata, std::vector<LispHostPair>& data) {
    ads_name name;
    if (acdbGetAdsName(name, AcDbObjectId::fromValue(id)) != Acad::eOk) return false;
    resbuf all;
    all.rbnext = nullptr;
    all.restype = RTSTR;
    // The filter "*" asks for the extended data of all applications. It is a local array because
    // rstring is not const, and as `all` lives on the stack it must not go to acutRelRb.
    char star[] = "*";
    all.resval.rstring = star;
    resbuf* chain = withXdata ? acdbEntGetX(name, &all) : acdbEntGet(name);
    if (!chain) return false;
    for (const resbuf* rb = chain; rb; rb = rb->rbnext) data.push_back({rb->restype, valueOf(rb)});
    // The chain belongs to the caller of acdbEntGet, and valueOf() has copied what was needed.
    acutRelRb(chain);
    return true;
}

// With 0 the walk starts at the first object. Given ids 10, 11 and 12, where 11 is no layout
// entity, a call with 10 returns 12. An id that the drawing does not hold gives 0, the same as the
// end of the walk.
std::uint32_t HostLispHost::nextEntity(std::uint32_t after) {
    AcDbDatabase* db = HostCommandSupport::database();
    if (!db) return 0;
    std::size_t i = 0;
    if (after) {
        // Past the given entity, in the order the drawing holds its objects.
        while (i < db->numIds() && db->idAt(i).asOldId() != after) ++i;
        if (i == db->numIds()) return 0;
        ++i;
    }
    for (; i < db->numIds(); ++i)
        if (isLayoutEntity(db->idAt(i))) return db->idAt(i).asOldId();
    return 0;
}

std::uint32_t HostLispHost::lastEntity() {
    AcDbDatabase* db = HostCommandSupport::database();
    if (!db) return 0;
    // The index is unsigned, so it is tested before it is lowered: with three ids the body sees 2,
    // 1 and 0, and with none it does not run.
    for (std::size_t i = db->numIds(); i-- > 0;)
        if (isLayoutEntity(db->idAt(i))) return db->idAt(i).asOldId();
    return 0;
}

// Gives 0 for text that is no handle, a handle not in the drawing or an erased object. Other
// objects than entities are found too, so pickEntity() checks the kind itself.
std::uint32_t HostLispHost::entityOfHandle(const std::string& text) {
    AcDbDatabase* db = HostCommandSupport::database();
    AcDbHandle handle;
    if (!db || text.empty() || !AcDbHandle::parse(text.data(), text.data() + text.size(), handle)) return 0;
    AcDbObjectId id;
    // The false asks for a lookup only, without making an entry for a handle not found.
    if (db->getAcDbObjectId(id, false, handle) != Acad::eOk || id.isErased()) return 0;
    return id.asOldId();
}

// False with id unchanged means the prompt was not answered; false with id 0 means the answer
// named no layout entity.
bool HostLispHost::pickEntity(const std::string& prompt, std::uint32_t& id, double point[3]) {
    // The answer is a handle: what a click in the drawing gives; the point
    // is where the click was (LASTPOINT).
    std::string answer;
    if (AcEdCommandLine::instance().ask(prompt, AcEdInputSource::Mode::kAnswer, answer) != RTNORM) return false;
    id = entityOfHandle(answer);
    if (!id || !isLayoutEntity(AcDbObjectId::fromValue(id))) {
        AcEdCommandLine::instance().print("No object found.\n");
        id = 0;
        return false;
    }
    AcEdSystemVariables::Value last;
    // When LASTPOINT cannot be read the point stays as the caller set it.
    if (AcEdSystemVariables::instance().get("LASTPOINT", last) == RTNORM)
        for (int i = 0; i < 3; ++i) point[i] = last.point[i];
    return true;
}

// Returns false only for a mode it does not know; a cancelled or empty selection is true with
// nothing added. Leading "_" and "." are dropped and case does not matter, so "_x" works as "X".
bool HostLispHost::selectObjects(const std::string& rawMode, std::vector<std::uint32_t>& ids) {
    std::string mode = rawMode;
    while (!mode.empty() && (mode[0] == '_' || mode[0] == '.')) mode.erase(0, 1);
    AcApDocument* doc = HostCommandSupport::document();
    AcDbObjectIdArray chosen;
    if (mode.empty()) {
        if (!HostSelection::select(chosen, false)) return true;
    } else if (strcasecmp(mode.c_str(), "X") == 0) {
        AcDbDatabase* db = HostCommandSupport::database();
        for (std::size_t i = 0; db && i < db->numIds(); ++i)
            if (isLayoutEntity(db->idAt(i))) chosen.append(db->idAt(i));
    } else if (strcasecmp(mode.c_str(), "L") == 0) {
        if (std::uint32_t last = lastEntity()) chosen.append(AcDbObjectId::fromValue(last));
    } else if (strcasecmp(mode.c_str(), "P") == 0) {
        chosen = HostSelection::previous();
    } else if (strcasecmp(mode.c_str(), "I") == 0) {
        if (doc) chosen = doc->pickfirstSet();
    } else {
        return false;
    }
    // The previous and the picked sets may hold objects erased since they were made, so the test
    // is done here for every mode.
    for (const AcDbObjectId& id : chosen)
        if (id.isValid() && !id.isErased()) ids.push_back(id.asOldId());
    return true;
}
