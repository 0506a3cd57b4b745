#pragma once
// The items of a tree control in one compact store: an array of nodes
// (index = item handle - 1) with their texts in a text store, shown through a Qt
// item model. The model tells Qt about a node's children only once the node
// opens or an index below it is asked for, so building a large collapsed
// tree costs no view work. Each node counts the rows its open subtree shows,
// so a view finds the node of any row, and the row of any node, without
// laying rows out. Internal.
#include <QAbstractItemModel>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/mfc/collections/RixChunkedArray.h"
#include "host/mfc/qt/RixTextStore.h"
#include "host/win32/TreeViewMessages.h"
#include "host/win32/Win32Types.h"

class RixTreeModel : public QAbstractItemModel {
public:
    static constexpr int kNone = -1;
    static constexpr int kFirst = -2;
    static constexpr int kLast = -3;
    static constexpr int kSort = -4;

    RixTreeModel();

    // Nodes.
    bool isAlive(int node) const {
        return node >= 0 && node < static_cast<int>(m_nodes.size()) && (m_nodes[static_cast<size_t>(node)].state & kAlive);
    }
    int insert(int parent, int after, std::string_view text, LPARAM data, UINT state);
    // Removes the node and its subtree; returns the number of nodes removed.
    int remove(int node);
    void clear();
    int count() const { return m_alive; }
    int parentOf(int node) const { return m_nodes[static_cast<size_t>(node)].parent; }
    const std::vector<int32_t>& childrenOf(int parent) const;
    int rowOf(int node) const { return m_nodes[static_cast<size_t>(node)].row; }
    std::string_view textOf(int node) const;
    void setText(int node, std::string_view text);
    LPARAM dataOf(int node) const { return m_nodes[static_cast<size_t>(node)].data; }
    void setData(int node, LPARAM data) { m_nodes[static_cast<size_t>(node)].data = data; }
    UINT stateOf(int node) const { return m_nodes[static_cast<size_t>(node)].state & kPublicState; }
    void setState(int node, UINT state, UINT mask);
    bool isExpanded(int node) const { return (m_nodes[static_cast<size_t>(node)].state & TVIS_EXPANDED) != 0; }
    // Opens or closes the node (TVIS_EXPANDEDONCE stays once set).
    void setExpanded(int node, bool expanded);

    // The rows shown: the top level and, below every open node, its
    // children's rows.
    int shownRows() const { return m_rootRows; }
    // The node shown at `row`, kNone past the end.
    int nodeAtRow(int row) const;
    // The row of `node`, -1 when a closed ancestor hides it.
    int rowOfNode(int node) const;
    // The shown node after or before `node` (kNone at either end).
    int nextShown(int node) const;
    int previousShown(int node) const;
    int depthOf(int node) const;
    // Called whenever shownRows() or the rows' texts change.
    std::function<void()> onRowsChanged;

    // Sorts the children of `parent` (kNone: the top level) by their text,
    // letter case ignored, keeping equal texts in order.
    void sortChildren(int parent, bool recurse);

    // Qt side: the index of a node, after making its ancestors known to Qt.
    QModelIndex indexOf(int node);
    static int nodeOf(const QModelIndex& index) {
        return index.isValid() ? static_cast<int>(index.internalId()) : kNone;
    }

    QModelIndex index(int row, int column, const QModelIndex& parent) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent) const override;
    int columnCount(const QModelIndex& parent) const override;
    bool hasChildren(const QModelIndex& parent) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    static constexpr UINT kAlive = 0x80000000u;
    static constexpr UINT kFetched = 0x40000000u;
    static constexpr UINT kPublicState = 0x0000FFFFu;

    struct Node {
        int32_t parent = kNone;
        int32_t row = 0;
        RixTextStore::Ref text;
        LPARAM data = 0;
        UINT state = 0;
        int32_t childRows = 0;  // rows the children show while the node is open
        std::vector<int32_t> children;
    };
    int rowsOf(int node) const {
        const Node& n = m_nodes[static_cast<size_t>(node)];
        return 1 + ((n.state & TVIS_EXPANDED) ? n.childRows : 0);
    }
    int childRowsOf(int parent) const {
        return parent == kNone ? m_rootRows : m_nodes[static_cast<size_t>(parent)].childRows;
    }
    // The rows shown in `parent`'s children before the child at `row`.
    int rowsBefore(int parent, int row) const;
    // A subtree under `parent` shows `delta` rows more.
    void addRows(int parent, int delta);
    void rowsChanged() {
        if (onRowsChanged) onRowsChanged();
    }

    std::vector<int32_t>& children(int parent) {
        return parent == kNone ? m_roots : m_nodes[static_cast<size_t>(parent)].children;
    }
    bool fetched(int parent) const {
        return parent == kNone || (m_nodes[static_cast<size_t>(parent)].state & kFetched);
    }
    // Qt knows the node (its parent's children were fetched).
    bool known(int node) const { return fetched(parentOf(node)); }
    QModelIndex knownIndex(int node) const {
        return node == kNone ? QModelIndex() : createIndex(rowOf(node), 0, static_cast<quintptr>(node));
    }
    void fetch(int node);
    void compactTexts();
    void renumber(int parent, size_t from);
    void kill(int node);

    RixChunkedArray<Node> m_nodes;
    std::vector<int32_t> m_roots;
    RixTextStore m_texts;
    int m_alive = 0;
    int m_rootRows = 0;
};
