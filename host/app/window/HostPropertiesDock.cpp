/*
 * Shows the first object of a selection as a read-only table of codes and values, under a caption
 * with its class name. The constructor builds the widgets and then calls show() with no ids, so
 * the panel starts in its "Nothing selected" state. Each later show() empties the table and reads
 * the object again.
 */
#include "host/app/window/HostPropertiesDock.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "host/app/commands/HostEntityRows.h"
#include "host/db/core/AcDbObject.h"
#include "host/rx/AcRxClass.h"

HostPropertiesDock::HostPropertiesDock(QWidget* parent)
    : QDockWidget("Properties", parent), m_caption(new QLabel), m_table(new QTableWidget) {
    setObjectName("propertiesDock");
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable | QDockWidget::DockWidgetClosable);
    m_table->setColumnCount(2);
    m_table->setHorizontalHeaderLabels({"Code", "Value"});
    m_table->verticalHeader()->hide();
    // Row height follows the font, with 6 pixels to spare.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_caption->setContentsMargins(4, 2, 4, 2);
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_caption);
    layout->addWidget(m_table, 1);
    setWidget(body);
    show(AcDbObjectIdArray());
}

QString HostPropertiesDock::caption() const { return m_caption->text(); }

void HostPropertiesDock::show(const AcDbObjectIdArray& picked) {
    AcDbObjectId first = picked.isEmpty() ? AcDbObjectId() : picked[0];
    // Read again each time: the object may have changed (MOVE).
    int count = picked.length();
    // Emptied before the null test, so clearing the selection leaves no rows of the previous
    // object behind.
    m_table->setRowCount(0);
    if (first.isNull()) {
        m_caption->setText("Nothing selected");
        return;
    }
    QString what;
    AcDbObject* object = nullptr;
    // If the object cannot be opened, the class name stays empty and the rows are still asked for
    // by id.
    if (acdbOpenAcDbObject(object, first, AcDb::kForRead) == Acad::eOk) {
        what = QString::fromUtf8(object->isA()->name());
        // The name is already copied into a QString, so the object is closed at once and is not
        // held open while HostEntityRows reads it.
        object->close();
    }
    // Three picked lines give "AcDbLine (1 of 3 selected)"; a single one gives just the class
    // name.
    m_caption->setText(count > 1 ? QString("%1 (1 of %2 selected)").arg(what).arg(count) : what);
    for (const HostEntityRows::Row& row : HostEntityRows::of(first)) {
        int r = m_table->rowCount();
        m_table->insertRow(r);
        auto* code = new QTableWidgetItem(QString::number(row.code));
        code->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // setItem() hands the item to the table, which deletes it when its row is removed.
        m_table->setItem(r, 0, code);
        m_table->setItem(r, 1, new QTableWidgetItem(QString::fromUtf8(row.value.c_str())));
    }
}
