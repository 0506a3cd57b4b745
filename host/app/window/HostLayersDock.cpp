/*
 * Shows the drawing's layers in a table and turns each edit into a LAYER command expression
 * instead of changing the record directly. refresh rebuilds the rows from the database; changed
 * reads an edited cell, has commandFor build the expression and passes it to m_onCommand. Each
 * edit also queues a refresh, so the table ends up showing what the database holds. m_filling
 * separates the table's own filling from the user's edits.
 */
#include "host/app/window/HostLayersDock.h"

#include <QHeaderView>
#include <QMetaObject>
#include <QTableWidget>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/tables/AcDbLayerTable.h"
#include "host/db/tables/AcDbLayerTableRecord.h"
#include "host/app/window/HostAciPalette.h"

namespace {
// A string of the expression language, quotes and backslashes escaped.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        // Without the backslash a quote in a layer name would end the string early: a"b has to go
        // out as "a\"b".
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

QTableWidgetItem* checkItem(bool checked, bool editable) {
    auto* item = new QTableWidgetItem;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Without this flag the box still shows its state but can't be clicked.
    if (editable) flags |= Qt::ItemIsUserCheckable;
    item->setFlags(flags);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    return item;
}
}  // namespace

HostLayersDock::HostLayersDock(QWidget* parent) : QDockWidget("Layers", parent), m_table(new QTableWidget(this)) {
    setObjectName("layersDock");
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable | QDockWidget::DockWidgetClosable);
    m_table->setColumnCount(kColumns);
    m_table->setHorizontalHeaderLabels({"Name", "Current", "On", "Frozen", "Locked", "Color"});
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    setWidget(m_table);
    QObject::connect(m_table, &QTableWidget::itemChanged, m_table, [this](QTableWidgetItem* item) { changed(item); });
}

// Returns an empty string when the edit calls for no command, which changed then doesn't send.
// Switching layer Walls off gives (command "_.-LAYER" "_OFF" "Walls" "").
std::string HostLayersDock::commandFor(const std::string& layer, int column, bool checked, int color) {
    std::string name = quoted(layer);
    auto command = [&](const char* option, const std::string& more) {
        return std::string("(command \"_.-LAYER\" \"") + option + "\" " + more + " \"\")";
    };
    switch (column) {
    // Only checking means something here: a layer stops being current when another one is set.
    case kCurrent: return checked ? command("_Set", name) : std::string();
    case kOn: return command(checked ? "_ON" : "_OFF", name);
    case kFrozen: return command(checked ? "_Freeze" : "_Thaw", name);
    case kLocked: return command(checked ? "_LOck" : "_Unlock", name);
    case kColor:
        // Text that isn't a number arrives as 0 and is turned away here too, along with numbers
        // outside 1 to 255.
        if (color < 1 || color > 255) return std::string();
        return command("_Color", "\"" + std::to_string(color) + "\" " + name);
    default: return std::string();
    }
}

void HostLayersDock::changed(QTableWidgetItem* item) {
    if (m_filling || !item) return;
    QTableWidgetItem* nameItem = m_table->item(item->row(), kName);
    if (!nameItem) return;
    std::string layer = nameItem->text().toStdString();
    bool ok = false;
    // Other columns have no number to read; they pass 0, which commandFor ignores for them.
    int color = item->column() == kColor ? item->text().toInt(&ok) : 0;
    std::string expression = commandFor(layer, item->column(), item->checkState() == Qt::Checked, ok ? color : 0);
    // The cell shows the drawing's state again, not the click, until the
    // command has changed it (the table is rebuilt once this signal is done).
    QMetaObject::invokeMethod(m_table, [this] { refresh(m_db, isEnabled()); }, Qt::QueuedConnection);
    // The refresh is queued even when there is nothing to send, so a refused colour such as 300
    // gives way to the layer's real one.
    if (!expression.empty() && m_onCommand) m_onCommand(expression);
}

void HostLayersDock::refresh(AcDbDatabase* db, bool editable) {
    // Kept for the queued refresh in changed, which has no other source for the database.
    m_db = db;
    // Must be set before the first row changes and cleared after the last: itemChanged signals
    // raised in between would otherwise be sent out as commands.
    m_filling = true;
    m_table->setRowCount(0);
    AcDbLayerTable* layers = nullptr;
    if (db && db->getLayerTable(layers, AcDb::kForRead) == Acad::eOk) {
        AcDbObjectId current = db->clayer();
        for (const AcDbObjectId& id : layers->recordIds()) {
            if (id.isErased()) continue;
            AcDbLayerTableRecord* rec = nullptr;
            // A record that can't be opened gets no row, and the rest are still listed.
            if (acdbOpenObject(rec, id, AcDb::kForRead) != Acad::eOk) continue;
            std::string name;
            rec->getName(name);
            int row = m_table->rowCount();
            m_table->insertRow(row);
            auto* nameItem = new QTableWidgetItem(QString::fromUtf8(name.c_str()));
            nameItem->setFlags(Qt::ItemIsEnabled);
            m_table->setItem(row, kName, nameItem);
            // The current layer's own box can't be clicked, so it can't be unchecked without
            // choosing another layer.
            m_table->setItem(row, kCurrent, checkItem(id == current, editable && id != current));
            // The column says On while the record stores off, hence the negation; commandFor maps
            // it back to _ON or _OFF.
            m_table->setItem(row, kOn, checkItem(!rec->isOff(), editable));
            // The current layer's box is fixed, as LAYER doesn't freeze the current layer.
            m_table->setItem(row, kFrozen, checkItem(rec->isFrozen(), editable && id != current));
            m_table->setItem(row, kLocked, checkItem(rec->isLocked(), editable));
            int index = rec->color().colorIndex();
            auto* colorItem = new QTableWidgetItem(QString::number(index));
            // The colour is edited as text, so this cell needs the editable flag rather than a
            // checkbox.
            colorItem->setFlags(Qt::ItemIsEnabled | (editable ? Qt::ItemIsEditable : Qt::NoItemFlags));
            QColor swatch = QColor::fromRgb(HostAciPalette::rgb(index));
            colorItem->setData(Qt::DecorationRole, swatch);
            m_table->setItem(row, kColor, colorItem);
            // Each record opened is closed before the next one, and the table itself after the
            // loop, so the command that follows an edit can open them for writing.
            rec->close();
        }
        layers->close();
    }
    setEnabled(db != nullptr);
    m_filling = false;
}
