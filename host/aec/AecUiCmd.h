#pragma once
#include <string>
#include <vector>

#include "host/db/core/AcArray.h"
#include "host/aec/AecRmCString.h"

class AcRxClass;
class AcRxObject;
class AecAppArx;
class CMenu;

// A command group of an application: numbered commands that enter the
// host's command table under the group's name while the application is
// loaded, and an object menu offered for objects of the group's classes.
//
// The application hands the group to AecAppArx::registerCmdGroup, which
// attaches it: registerCommands runs and every command added goes to the
// host. At unload the framework detaches it, which takes the commands out
// of the host's table again, and deletes it.
class AecUiCmd {
public:
    using Handler = void (*)();
    // How runCommand runs a command.
    enum RunMode {
        kRunDirect = 0,   // call the handler now
        kRunAsHost = 1,   // through the host's command processing, as if typed
    };

    AecUiCmd();
    virtual ~AecUiCmd();
    AecUiCmd(const AecUiCmd&) = delete;
    AecUiCmd& operator=(const AecUiCmd&) = delete;

    // The group's menu for an object; null when it has none. The caller
    // deletes the menu. The base offers none.
    virtual CMenu* getObjectMenu(const AcRxObject* object, void* context);
    // A command of that menu was chosen; non-zero when the group handled it.
    virtual int onObjectMenuCommand(unsigned commandId);
    // Adds the group's commands (addCommand); called when the group is attached.
    virtual void registerCommands();
    // The name the commands are registered under; the application's module
    // name unless overridden.
    virtual const char* groupName() const;
    // The classes whose objects the group's object menu is for.
    virtual void getObjectClasses(AcArray<AcRxClass*>& classes) const;

    // Adds a command: its global name (also its local one), its number within
    // the group, the handler and the host's command flags (2: the command
    // takes the pick-first set, which stays selected). False for an empty
    // name, a null handler, a number or name the group has already, or when
    // the host refuses it.
    bool addCommand(const char* globalName, int number, Handler handler, int flags);
    // Runs command `number`; 1 when it ran, 0 when the group has no such
    // command (or the host would not run it).
    int runCommand(int number, int mode);
    // The menu resource `menuId` of the application's resource module as a
    // menu the caller deletes; null when the resource is missing.
    CMenu* loadMenu(unsigned menuId) const;

    int numCommands() const { return static_cast<int>(m_commands.size()); }
    const char* commandName(int number) const;  // null when there is none
    AecAppArx* app() const { return m_app; }

    // The framework's side (AecAppArx): attaching registers, detaching removes.
    int attach(AecAppArx* app);
    void detach();

    // The object menu for an object: the first group of a loaded application
    // that lists a class of the object (or a base of it) and offers a menu.
    // `group` receives the group, which then handles the chosen command.
    static CMenu* objectMenuFor(const AcRxObject* object, AecUiCmd*& group);

private:
    struct Command {
        std::string name;
        int number = 0;
        Handler handler = nullptr;
        int flags = 0;
        bool inHost = false;
    };
    bool toHost(Command& command);
    const Command* find(int number) const;

    std::vector<Command> m_commands;
    AecAppArx* m_app = nullptr;
    AecRmCString m_registeredGroup;  // the name the host knows the group by
    int m_refused = 0;               // commands the host refused since attaching
};
