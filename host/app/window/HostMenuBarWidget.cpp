/*
 * Mirrors the menu model as Qt menus, rebuilding the whole bar instead of patching it. sync()
 * compares the model's text listing with the one last built and calls rebuild() only on a
 * difference; fill() then walks the items, calling itself for cascades. Picked items send their
 * macro to one handler, while the window's own actions are appended to the pull-downs they name.
 */
#include "host/app/window/HostMenuBarWidget.h"

#include <QAction>
#include <QMenu>

#include "host/app/menu/MenuBar.h"

HostMenuBarWidget::HostMenuBarWidget(MenuBar& model, QWidget* parent) : QMenuBar(parent), m_model(model) {}

void HostMenuBarWidget::addWindowAction(const std::string& popName, QAction* action) {
    m_windowActions.emplace_back(popName, action);
    // The model's listing does not change with a window action, so the next sync() has to be
    // forced to rebuild.
    m_built = false;
}

bool HostMenuBarWidget::sync() {
    std::string now = m_model.listing(true);
    if (m_built && now == m_shown) return false;
    m_shown = now;
    rebuild();
    return true;
}

QMenu* HostMenuBarWidget::menuAt(int position) const {
    return position >= 1 && position <= static_cast<int>(m_menus.size()) ? m_menus[position - 1] : nullptr;
}

void HostMenuBarWidget::fill(QMenu* menu, const std::vector<MenuItem>& items) {
    for (const MenuItem& item : items) {
        QString label = QString::fromStdString(item.displayLabel());
        switch (item.kind) {
        case MenuItem::kSeparator:
            menu->addSeparator();
            break;
        case MenuItem::kSubmenu: {
            QMenu* sub = menu->addMenu(label);
            sub->setEnabled(!item.grayed);
            fill(sub, item.items);
            break;
        }
        case MenuItem::kCommand: {
            QAction* action = menu->addAction(label);
            action->setEnabled(!item.grayed);
            // An unchecked item stays uncheckable, so that a click on it does not set a mark of
            // Qt's own.
            action->setCheckable(item.checked);
            action->setChecked(item.checked);
            // Copied, so the action does not depend on the model's item still being there when it
            // is picked.
            std::string macro = item.macro;
            connect(action, &QAction::triggered, this, [this, macro] {
                if (m_onMacro) m_onMacro(macro);
            });
            break;
        }
        }
    }
}

void HostMenuBarWidget::rebuild() {
    clear();
    // Deletion waits for the event loop, as the rebuild may have been started by an action of one
    // of these menus.
    for (QMenu* menu : m_menus) menu->deleteLater();
    m_menus.clear();
    for (int position = 1; position <= m_model.menuCount(); ++position) {
        const MenuPop* pop = m_model.menuAt(position);
        if (!pop) continue;
        QMenu* menu = new QMenu(QString::fromStdString(pop->title.displayLabel()), this);
        fill(menu, pop->items);
        bool first = true;
        for (auto& [name, action] : m_windowActions) {
            if (m_model.groupAt(position) != "RIXHOST" || !pop->isNamed(name)) continue;
            // One separator divides the model's items from the window's actions, and none is added
            // to an empty menu.
            if (first && !menu->isEmpty()) menu->addSeparator();
            first = false;
            menu->addAction(action);
        }
        addMenu(menu);
        m_menus.push_back(menu);
    }
    m_built = true;
}
