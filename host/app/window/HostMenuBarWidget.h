#pragma once
#include <QMenuBar>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class MenuBar;
struct MenuItem;
class QAction;
class QMenu;

// The main window's menu bar, showing the host's menu bar model: the
// pull-downs on the bar (the host's own and those MENULOAD and menucmd
// place), their items' grayed and checked states, cascades. Picking an item
// hands its macro to the macro handler. sync() brings the widget up to date
// when the model changed.
class HostMenuBarWidget : public QMenuBar {
public:
    explicit HostMenuBarWidget(MenuBar& model, QWidget* parent = nullptr);

    void setMacroHandler(std::function<void(const std::string&)> handler) { m_onMacro = std::move(handler); }
    // An action of the window itself, put at the end of the pull-down of the
    // host's group named `popName` ("VIEW") whenever the bar is built. The
    // caller owns it (the window), so rebuilding the bar keeps it.
    void addWindowAction(const std::string& popName, QAction* action);
    // Rebuilds when the model differs from what is shown; true when it did.
    bool sync();
    // The menu on the bar at `position` (from 1), or null.
    QMenu* menuAt(int position) const;

private:
    void rebuild();
    void fill(QMenu* menu, const std::vector<MenuItem>& items);

    MenuBar& m_model;
    std::string m_shown;  // the model's listing when last built
    bool m_built = false;
    std::vector<std::pair<std::string, QAction*>> m_windowActions;
    std::vector<QMenu*> m_menus;
    std::function<void(const std::string&)> m_onMacro;
};
