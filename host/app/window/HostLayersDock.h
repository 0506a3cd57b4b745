#pragma once
#include <QDockWidget>
#include <functional>
#include <string>

class AcDbDatabase;
class QTableWidget;
class QTableWidgetItem;

// The Layers panel: every layer of the current drawing with its on/off,
// frozen and locked states, its colour and which one is current. A change
// made here is not applied by the panel: it becomes a -LAYER command on
// the command line (through the command handler), so it is undone by U and
// tells the reactors as a typed command does. The panel takes no changes
// while a command runs.
class HostLayersDock : public QDockWidget {
public:
    enum Column { kName, kCurrent, kOn, kFrozen, kLocked, kColor, kColumns };

    explicit HostLayersDock(QWidget* parent = nullptr);

    // The expression a change runs: (command "_.-LAYER" ...).
    void setCommandHandler(std::function<void(const std::string&)> handler) { m_onCommand = std::move(handler); }
    // Shows the layers of `db` (none: empty); `editable` false while a
    // command runs.
    void refresh(AcDbDatabase* db, bool editable);
    QTableWidget* table() const { return m_table; }
    // The expression for a change of one cell, as the panel sends it; ""
    // when the cell takes none. Public for the panel's tests.
    static std::string commandFor(const std::string& layer, int column, bool checked, int color);

private:
    void changed(QTableWidgetItem* item);

    QTableWidget* m_table;
    AcDbDatabase* m_db = nullptr;
    bool m_filling = false;
    std::function<void(const std::string&)> m_onCommand;
};
