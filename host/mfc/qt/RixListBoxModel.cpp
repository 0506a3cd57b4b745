/*
 * Keeps the list's lines and tells Qt's views about them, with appended lines told late and in
 * batches. Row count and data cover only announced rows, so a view does not meet a line before its
 * insertion signals. Inserting and removing announce waiting lines first, so that row numbers mean
 * the same to model and views.
 */
#include "host/mfc/qt/RixListBoxModel.h"

#include <QMetaObject>
#include <utility>

// Copies the texts still referenced into a fresh store and repoints each line; the old store goes
// with the local after the swap.
void RixListBoxModel::compactTexts() {
    RixTextStore texts;
    for (std::size_t i = 0; i < m_lines.size(); ++i) m_lines[i].text = texts.store(m_texts.view(m_lines[i].text));
    std::swap(m_texts, texts);
}

void RixListBoxModel::append(std::string_view text) {
    m_lines.push_back(Line{m_texts.store(text)});
    // One queued call serves all appends made before it runs.
    if (m_announcementQueued) return;
    m_announcementQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_announcementQueued = false;
            announce();
        },
        Qt::QueuedConnection);
}

void RixListBoxModel::announce() {
    if (!hasUnannounced()) return;
    // With 3 rows announced and 5 held, rows 3 to 4 are inserted.
    beginInsertRows(QModelIndex(), m_announced, count() - 1);
    m_announced = count();
    endInsertRows();
}

void RixListBoxModel::insert(int row, std::string_view text) {
    announce();
    const Line line{m_texts.store(text)};
    beginInsertRows(QModelIndex(), row, row);
    m_lines.insert(static_cast<std::size_t>(row), line);
    m_announced = count();
    endInsertRows();
}

void RixListBoxModel::remove(int row) {
    announce();
    beginRemoveRows(QModelIndex(), row, row);
    m_texts.release(m_lines[static_cast<std::size_t>(row)].text);
    m_lines.erase(static_cast<std::size_t>(row));
    if (m_texts.wasteful()) compactTexts();
    m_announced = count();
    endRemoveRows();
}

void RixListBoxModel::clear() {
    beginResetModel();
    m_lines.clear();
    m_texts.clear();
    m_announced = 0;
    endResetModel();
}

int RixListBoxModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_announced; }

QVariant RixListBoxModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_announced) return {};
    const std::string_view t = text(index.row());
    return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}
