#pragma once
#include <functional>
#include <string>
#include <vector>

#include "host/rx/AcadErrorStatus.h"

// Command flags, combined with |.
namespace ACRX_CMD {
enum {
    kModal = 0,               // runs only when no other command is active
    kTransparent = 1,         // may run inside another command (typed with ')
    kUsePickSet = 2,          // the pick-first set is kept for the command
    kRedraw = 4,              // the pick-first set and grips are kept after it
    kNoPerspective = 8,
    kNoMultiple = 0x10,
    kNoPaperSpace = 0x20,     // refused while a paper-space layout is current
    kNoTileMode = 0x40,       // refused while model space is current
    kInterruptible = 0x80,
    kNoInternalLock = 0x1000,
    kDocReadLock = 0x80000,   // the document is locked for read, not for write
    kDocExclusiveLock = 0x100000,
    kSession = 0x00200000,    // runs in the application's context, not a document's
};
}  // namespace ACRX_CMD

using AcRxFunctionPtr = void (*)();

// One registered command.
struct AcEdCommand {
    std::string groupName;
    std::string globalName;
    std::string localName;
    int flags = ACRX_CMD::kModal;
    std::function<void()> handler;
    // The module that registered the command (its application id), null for
    // the host's own; the host unregisters a module's commands when it unloads.
    void* appId = nullptr;
};

// The table of commands that applications register with the host. Names
// compare without regard to letter case; a command is found by its global
// or its local name. Of two groups that define the same name, the group
// registered last wins.
class AcEdCommandStack {
public:
    AcEdCommandStack() = default;
    AcEdCommandStack(const AcEdCommandStack&) = delete;
    AcEdCommandStack& operator=(const AcEdCommandStack&) = delete;

    // eDuplicateKey when the group already has a command of that global or
    // local name; eInvalidInput for an empty or blank name or a null handler.
    Acad::ErrorStatus addCommand(const char* groupName, const char* globalName, const char* localName,
                                 int flags, std::function<void()> handler);
    // eKeyNotFound when the group has no such command.
    Acad::ErrorStatus removeCmd(const char* groupName, const char* globalName);
    // eKeyNotFound when there is no such group.
    Acad::ErrorStatus removeGroup(const char* groupName);

    bool lookup(const char* name) const;
    // The command of that global or local name; null when there is none.
    const AcEdCommand* lookupCmd(const char* name) const;
    // The command of that global name within one group; null when there is none.
    const AcEdCommand* lookupGlobalCmd(const char* groupName, const char* globalName) const;

    // Group names, first registered first.
    std::vector<std::string> groupNames() const;
    // The commands of a group in registration order; empty for an unknown group.
    std::vector<const AcEdCommand*> commandsOfGroup(const char* groupName) const;

    // The module whose commands are being registered now: the host sets it
    // around a module's messages, so the commands know their owner.
    void setRegisteringApp(void* appId) { m_registeringApp = appId; }
    void* registeringApp() const { return m_registeringApp; }
    // Removes every command that a module registered; the count removed.
    int removeCommandsOfApp(void* appId);

private:
    struct Group {
        std::string name;
        std::vector<AcEdCommand> commands;
    };
    Group* findGroup(const char* name);
    const Group* findGroup(const char* name) const;

    std::vector<Group> m_groups;  // registration order
    void* m_registeringApp = nullptr;
};

// The host's command table.
AcEdCommandStack* acedRegCmds();
