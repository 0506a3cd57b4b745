#pragma once
// The items of a tree control in one compact store: an array of nodes
// (index = item handle - 1) with their texts in a text store, shown through a Qt
// item model. The model tells Qt about a node's children only once a view
// has asked for them (fetchMore), so building a large collapsed tree costs
// no view work. Internal.
#include <QAbstractItemModel>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/mfc/collections/RixChunkedArray.h"
#include "host/mfc/qt/RixTextStore.h"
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
        std::vector<int32_t> children;
    };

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
};
