#pragma once
// The lines of a list box window and their item data, shown to Qt as a
// list model. Lines are kept in chunks and their texts packed in a text
// store, so a line costs no allocation of its own and nothing held moves as
// the list grows. Lines appended at the end are told to the views in one batch, when
// the event loop runs next or before anything asks the views about rows:
// a log that adds a hundred thousand lines in one command makes the views
// insert rows once, not a hundred thousand times. Internal.
#include <QAbstractListModel>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "host/mfc/collections/RixChunkedArray.h"
#include "host/mfc/qt/RixTextStore.h"
#include "host/win32/Win32Types.h"

class RixListBoxModel : public QAbstractListModel {
public:
    // Lines as the list box holds them, told to the views or not.
    int count() const { return static_cast<int>(m_lines.size()); }
    std::string_view text(int row) const { return m_texts.view(m_lines[static_cast<std::size_t>(row)].text); }
    DWORD_PTR itemData(int row) const { return m_lines[static_cast<std::size_t>(row)].data; }
    void setItemData(int row, DWORD_PTR data) { m_lines[static_cast<std::size_t>(row)].data = data; }

    // At the end, told to the views later.
    void append(std::string_view text);
    // Anywhere: the views learn of what was appended first.
    void insert(int row, std::string_view text);
    void remove(int row);
    void clear();
    // Tells the views of the lines appended since the last time.
    void announce();
    bool hasUnannounced() const { return m_announced < count(); }

    int rowCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    struct Line {
        RixTextStore::Ref text;
        DWORD_PTR data = 0;
    };
    void compactTexts();

    RixChunkedArray<Line> m_lines;
    RixTextStore m_texts;
    int m_announced = 0;           // rows the views know of
    bool m_announcementQueued = false;
};
