/*
 * Keeps commands in named groups and finds them by name without regard to letter case. addCommand
 * checks the names, creates the group on first use and stamps the command with the module being
 * registered, by which removeCommandsOfApp later finds it. Lookups return pointers into the
 * table's own vectors, so adding or removing commands can invalidate them, and a caller that runs
 * a command should first copy what it needs.
 */
#include "host/ap/AcEdCommandStack.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {
// Different lengths settle it at once, which also keeps the loop within both strings. The casts
// matter because toupper is undefined for negative char values. b must not be null.
bool sameName(const std::string& a, const char* b) {
    std::size_t n = std::strlen(b);
    if (a.size() != n) return false;
    for (std::size_t i = 0; i < n; ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// White space is refused anywhere in the name, so "MY CMD" fails just as an empty name does.
bool isUsableName(const char* name) {
    if (!name || !*name) return false;
    for (const char* p = name; *p; ++p)
        if (std::isspace(static_cast<unsigned char>(*p))) return false;
    return true;
}
}  // namespace

AcEdCommandStack::Group* AcEdCommandStack::findGroup(const char* name) {
    // The result points into m_groups and holds only until a group is added or removed.
    for (Group& g : m_groups)
        if (sameName(g.name, name)) return &g;
    return nullptr;
}

const AcEdCommandStack::Group* AcEdCommandStack::findGroup(const char* name) const {
    return const_cast<AcEdCommandStack*>(this)->findGroup(name);
}

Acad::ErrorStatus AcEdCommandStack::addCommand(const char* groupName, const char* globalName,
                                               const char* localName, int flags,
                                               std::function<void()> handler) {
    if (!isUsableName(groupName) || !isUsableName(globalName) || !handler) return Acad::eInvalidInput;
    // Without a local name the global one serves as both.
    if (!localName || !*localName) localName = globalName;
    if (!isUsableName(localName)) return Acad::eInvalidInput;
    Group* group = findGroup(groupName);
    if (group) {
        // Duplicates are looked for within this group only. The same name in another group is
        // accepted, and lookupCmd decides between them.
        for (const AcEdCommand& c : group->commands)
            if (sameName(c.globalName, globalName) || sameName(c.localName, localName))
                return Acad::eDuplicateKey;
    } else {
        // Reached only after the argument checks, so a rejected call leaves no empty group behind.
        // The pointer is taken after push_back, which may move the groups.
        m_groups.push_back(Group{groupName, {}});
        group = &m_groups.back();
    }
    AcEdCommand cmd;
    // The group's first spelling is kept: adding to "tools" after "TOOLS" was created stores
    // "TOOLS".
    cmd.groupName = group->name;
    cmd.globalName = globalName;
    cmd.localName = localName;
    cmd.flags = flags;
    cmd.handler = std::move(handler);
    cmd.appId = m_registeringApp;
    group->commands.push_back(std::move(cmd));
    return Acad::eOk;
}

Acad::ErrorStatus AcEdCommandStack::removeCmd(const char* groupName, const char* globalName) {
    if (!groupName || !globalName) return Acad::eInvalidInput;
    Group* group = findGroup(groupName);
    if (!group) return Acad::eKeyNotFound;
    // Matches the global name only; a local name gives eKeyNotFound.
    auto it = std::find_if(group->commands.begin(), group->commands.end(),
                           [&](const AcEdCommand& c) { return sameName(c.globalName, globalName); });
    if (it == group->commands.end()) return Acad::eKeyNotFound;
    // A group that loses its last command here stays, along with its place in the lookup order.
    group->commands.erase(it);
    return Acad::eOk;
}

Acad::ErrorStatus AcEdCommandStack::removeGroup(const char* groupName) {
    if (!groupName) return Acad::eInvalidInput;
    Group* group = findGroup(groupName);
    if (!group) return Acad::eKeyNotFound;
    // The pointer's distance from the start of the vector is the index to erase: 2 for the third
    // group.
    m_groups.erase(m_groups.begin() + (group - m_groups.data()));
    return Acad::eOk;
}

bool AcEdCommandStack::lookup(const char* name) const { return lookupCmd(name) != nullptr; }

const AcEdCommand* AcEdCommandStack::lookupCmd(const char* name) const {
    if (!name || !*name) return nullptr;
    // Groups are walked from the newest to the oldest: if A and then B define "ZOOM", B's command
    // is returned. Within a group the earliest match wins.
    for (auto g = m_groups.rbegin(); g != m_groups.rend(); ++g)
        for (const AcEdCommand& c : g->commands)
            if (sameName(c.globalName, name) || sameName(c.localName, name)) return &c;
    return nullptr;
}

const AcEdCommand* AcEdCommandStack::lookupGlobalCmd(const char* groupName, const char* globalName) const {
    if (!groupName || !globalName) return nullptr;
    const Group* group = findGroup(groupName);
    if (!group) return nullptr;
    for (const AcEdCommand& c : group->commands)
        if (sameName(c.globalName, globalName)) return &c;
    return nullptr;
}

std::vector<std::string> AcEdCommandStack::groupNames() const {
    std::vector<std::string> names;
    for (const Group& g : m_groups) names.push_back(g.name);
    return names;
}

std::vector<const AcEdCommand*> AcEdCommandStack::commandsOfGroup(const char* groupName) const {
    std::vector<const AcEdCommand*> list;
    // A null name gives an empty list, as an unknown group does.
    if (const Group* group = groupName ? findGroup(groupName) : nullptr)
        for (const AcEdCommand& c : group->commands) list.push_back(&c);
    return list;
}

int AcEdCommandStack::removeCommandsOfApp(void* appId) {
    int removed = 0;
    for (Group& g : m_groups) {
        // remove_if moves the commands to keep to the front in their order. The tail is counted
        // before erase invalidates the iterator: with five commands, two of them the module's, end
        // is at index 3 and 5 - 3 = 2.
        auto end = std::remove_if(g.commands.begin(), g.commands.end(),
                                  [&](const AcEdCommand& c) { return c.appId == appId; });
        removed += int(g.commands.end() - end);
        g.commands.erase(end, g.commands.end());
    }
    // Drops all groups that are empty by now, including those emptied earlier by removeCmd.
    m_groups.erase(std::remove_if(m_groups.begin(), m_groups.end(),
                                  [](const Group& g) { return g.commands.empty(); }),
                   m_groups.end());
    return removed;
}

AcEdCommandStack* acedRegCmds() {
    // Not deleted, so the table outlives static objects that may still unregister commands at
    // exit.
    static AcEdCommandStack* s_stack = new AcEdCommandStack();
    return s_stack;
}
