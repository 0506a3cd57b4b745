#pragma once
#include <QDockWidget>

#include "host/db/core/AcArray.h"
#include "host/db/types/AcDbObjectId.h"

class QLabel;
class QTableWidget;

// The Properties panel: what LIST shows of the picked entity, as a table
// of group codes and values. Several picked: the first, and how many.
class HostPropertiesDock : public QDockWidget {
public:
    explicit HostPropertiesDock(QWidget* parent = nullptr);
    // Shows the first of the picked objects (none: empty).
    void show(const AcDbObjectIdArray& picked);
    QTableWidget* table() const { return m_table; }
    QString caption() const;

private:
    QLabel* m_caption;
    QTableWidget* m_table;
};
