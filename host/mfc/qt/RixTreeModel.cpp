/*
 * Keeps a tree of items in one growing vector, where a node's number is its place and also the id
 * inside its QModelIndex, and shows it to Qt as a one-column model. Children are announced to the
 * view lazily: a node's rows stay unreported until fetch() marks it, and later inserts and
 * removals under it are then signalled one by one. Beside this, every node carries the count of
 * rows its children take up when it is open, which insert, remove and setExpanded pass upwards
 * through addRows, so that nodeAtRow and rowOfNode can skip whole subtrees.
 */
#include "host/mfc/qt/RixTreeModel.h"

#include <QFont>
#include <algorithm>
#include <cstring>
#include <utility>

#include "host/win32/TreeViewMessages.h"

namespace {

// Folds only ASCII letters and compares the remaining bytes by unsigned value, so UTF-8 sequences
// sort after ASCII. When one text is the start of the other, the shorter comes first: "Ab" against
// "abc" gives -1.
int compareNoCase(std::string_view a, std::string_view b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x + 32);
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y + 32);
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

const std::vector<int32_t> kNoChildren;

}  // namespace

RixTreeModel::RixTreeModel() = default;

const std::vector<int32_t>& RixTreeModel::childrenOf(int parent) const {
    if (parent == kNone) return m_roots;
    return isAlive(parent) ? m_nodes[static_cast<size_t>(parent)].children : kNoChildren;
}

// The view points into the text store, so it is good only until clear() or a compaction, which
// remove() and setText() may start.
std::string_view RixTreeModel::textOf(int node) const { return m_texts.view(m_nodes[static_cast<size_t>(node)].text); }

// Dead nodes are skipped, which is what drops their bytes. Each live text is read from the old
// store before its reference is overwritten, and the old chunks go when the local store is
// destroyed.
void RixTreeModel::compactTexts() {
    RixTextStore texts;
    for (std::size_t i = 0; i < m_nodes.size(); ++i) {
        Node& n = m_nodes[i];
        if (n.state & kAlive) n.text = texts.store(m_texts.view(n.text));
    }
    std::swap(m_texts, texts);
}

// Each node stores its own place among its siblings, so whatever shifts them must call this from
// the first place that may be stale.
void RixTreeModel::renumber(int parent, size_t from) {
    const std::vector<int32_t>& kids = children(parent);
    for (size_t i = from; i < kids.size(); ++i) m_nodes[static_cast<size_t>(kids[i])].row = static_cast<int32_t>(i);
}

// An `after` that is neither a special value nor a live child of `parent` appends the item at the
// end.
int RixTreeModel::insert(int parent, int after, std::string_view text, LPARAM data, UINT state) {
    std::vector<int32_t>& kids = children(parent);
    size_t position = kids.size();
    if (after == kFirst) {
        position = 0;
    } else if (after == kSort) {
        // Takes the existing children to be sorted already. Equal texts go behind the ones
        // present: "b" into a, B, c lands at position 2.
        position = static_cast<size_t>(
            std::upper_bound(kids.begin(), kids.end(), text,
                             [this](std::string_view t, int32_t k) { return compareNoCase(t, textOf(k)) < 0; }) -
            kids.begin());
    } else if (after >= 0 && isAlive(after) && parentOf(after) == parent) {
        position = static_cast<size_t>(rowOf(after)) + 1;
    }
    // Numbers of removed nodes are not handed out again before clear(), so an old number cannot
    // come to mean another item.
    const int node = static_cast<int>(m_nodes.size());
    Node n;
    n.parent = parent;
    n.row = static_cast<int32_t>(position);
    n.text = m_texts.store(text);
    n.data = data;
    // A new node starts collapsed whatever the caller asks, which is why it adds exactly one row
    // below.
    n.state = (state & kPublicState & ~TVIS_EXPANDED) | kAlive;

    const bool signal = fetched(parent);
    const bool firstChild = kids.empty();
    if (signal) beginInsertRows(knownIndex(parent), static_cast<int>(position), static_cast<int>(position));
    m_nodes.push_back(std::move(n));
    // The push_back may have moved all nodes, and `kids` with them, so the list is looked up
    // again.
    std::vector<int32_t>& siblings = children(parent);
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(position), node);
    if (position + 1 < siblings.size()) renumber(parent, position + 1);
    ++m_alive;
    addRows(parent, 1);
    if (signal) {
        endInsertRows();
    } else if (firstChild && known(parent)) {
        // The parent's expand button appears.
        QModelIndex p = knownIndex(parent);
        emit dataChanged(p, p);
    }
    return node;
}

// Marks the whole subtree dead but keeps the slots, so the other nodes' numbers stay valid. The
// caller must already have unlinked `node` from its parent's list.
void RixTreeModel::kill(int node) {
    // Depth first without recursion: trees may be deep.
    std::vector<int32_t> pending{node};
    while (!pending.empty()) {
        int n = pending.back();
        pending.pop_back();
        Node& item = m_nodes[static_cast<size_t>(n)];
        pending.insert(pending.end(), item.children.begin(), item.children.end());
        std::vector<int32_t>().swap(item.children);
        item.state = 0;
        m_texts.release(item.text);
        --m_alive;
    }
}

int RixTreeModel::remove(int node) {
    if (!isAlive(node)) return 0;
    const int parent = parentOf(node);
    const int row = rowOf(node);
    const int before = m_alive;
    const bool signal = fetched(parent);
    // Must be read before kill(), which clears the state and child list of the node. An open node
    // takes its shown descendants along.
    const int rows = rowsOf(node);
    if (signal) beginRemoveRows(knownIndex(parent), row, row);
    std::vector<int32_t>& kids = children(parent);
    kids.erase(kids.begin() + row);
    renumber(parent, static_cast<size_t>(row));
    kill(node);
    addRows(parent, -rows);
    if (m_texts.wasteful()) compactTexts();
    if (signal) {
        endRemoveRows();
    } else if (kids.empty() && known(parent)) {
        QModelIndex p = knownIndex(parent);
        emit dataChanged(p, p);
    }
    // The number of items removed, descendants included, whether they were shown or not.
    return before - m_alive;
}

void RixTreeModel::clear() {
    beginResetModel();
    m_nodes.clear();
    m_roots.clear();
    m_texts.clear();
    m_alive = 0;
    m_rootRows = 0;
    endResetModel();
    rowsChanged();
}

void RixTreeModel::setText(int node, std::string_view text) {
    Node& n = m_nodes[static_cast<size_t>(node)];
    m_texts.release(n.text);
    n.text = m_texts.store(text);
    // Compacting is possible here because the node already refers to its new text.
    if (m_texts.wasteful()) compactTexts();
    if (known(node)) {
        QModelIndex i = knownIndex(node);
        emit dataChanged(i, i);
    }
}

void RixTreeModel::setState(int node, UINT state, UINT mask) {
    Node& n = m_nodes[static_cast<size_t>(node)];
    // Keeps callers from touching the internal alive and fetched bits.
    mask &= kPublicState;
    if (mask & TVIS_EXPANDED) {
        // Expansion goes through setExpanded so that row counts and fetching follow; the bit then
        // leaves the mask so it is not written twice.
        setExpanded(node, (state & TVIS_EXPANDED) != 0);
        mask &= ~TVIS_EXPANDED;
    }
    UINT before = n.state;
    n.state = (n.state & ~mask) | (state & mask);
    // Of these states only bold changes what data() returns, so the others need no dataChanged.
    if (((before ^ n.state) & TVIS_BOLD) && known(node)) {
        QModelIndex i = knownIndex(node);
        emit dataChanged(i, i);
    }
}

void RixTreeModel::setExpanded(int node, bool expanded) {
    Node& n = m_nodes[static_cast<size_t>(node)];
    const bool was = (n.state & TVIS_EXPANDED) != 0;
    if (expanded)
        n.state |= TVIS_EXPANDED | TVIS_EXPANDEDONCE;
    else
        n.state &= ~TVIS_EXPANDED;
    if (was == expanded) return;
    // What an open node shows must have indexes.
    if (expanded) {
        indexOf(node);
        fetch(node);
    }
    // The node's own childRows holds the same value open or closed; only what its ancestors see
    // changes. Opening a node with three collapsed children adds 3 to its parent.
    addRows(parentOf(node), expanded ? n.childRows : -n.childRows);
    // Needed even after addRows, which returns at once for a node without children.
    rowsChanged();
}

// Stops at the first collapsed ancestor after updating it: its count stays right for when it
// opens, while nothing above it shows the change. Only a chain of open ancestors reaches
// m_rootRows.
void RixTreeModel::addRows(int parent, int delta) {
    if (delta == 0) return;
    for (int p = parent; p != kNone; p = parentOf(p)) {
        Node& n = m_nodes[static_cast<size_t>(p)];
        n.childRows += delta;
        if (!(n.state & TVIS_EXPANDED)) return;
    }
    m_rootRows += delta;
    rowsChanged();
}

int RixTreeModel::rowsBefore(int parent, int row) const {
    const std::vector<int32_t>& kids = childrenOf(parent);
    // Usually every child shows one row; then the rows are the places.
    if (childRowsOf(parent) == static_cast<int>(kids.size())) return row;
    int rows = 0;
    for (int i = 0; i < row; ++i) rows += rowsOf(kids[static_cast<size_t>(i)]);
    return rows;
}

// Walks down from the roots, subtracting the rows of the children it passes. With A open over A1
// and A2, then B: row 2 falls inside A, becomes row 1 among its children and gives A2; row 3
// passes A's three rows and gives B.
int RixTreeModel::nodeAtRow(int row) const {
    if (row < 0 || row >= m_rootRows) return kNone;
    for (int parent = kNone;;) {
        const std::vector<int32_t>& kids = childrenOf(parent);
        int child = kNone;
        if (childRowsOf(parent) == static_cast<int>(kids.size())) {
            if (row >= static_cast<int>(kids.size())) return kNone;
            child = kids[static_cast<size_t>(row)];
            row = 0;
        } else {
            for (int32_t k : kids) {
                const int rows = rowsOf(k);
                if (row < rows) {
                    child = k;
                    break;
                }
                row -= rows;
            }
            if (child == kNone) return kNone;
        }
        if (row == 0) return child;
        parent = child;
        --row;
    }
}

// The reverse of nodeAtRow: climbs to the root, adding the rows before each ancestor and one for
// the ancestor itself. Gives -1 when the node is dead or an ancestor is collapsed.
int RixTreeModel::rowOfNode(int node) const {
    if (!isAlive(node)) return -1;
    int row = 0;
    for (int n = node;;) {
        const int parent = parentOf(n);
        row += rowsBefore(parent, rowOf(n));
        if (parent == kNone) return row;
        if (!isExpanded(parent)) return -1;
        ++row;
        n = parent;
    }
}

int RixTreeModel::nextShown(int node) const {
    if (!isAlive(node)) return kNone;
    const std::vector<int32_t>& kids = childrenOf(node);
    if (isExpanded(node) && !kids.empty()) return kids.front();
    // With no open children to enter, the next row is the following sibling of the node or of its
    // nearest ancestor that has one.
    for (int n = node; n != kNone; n = parentOf(n)) {
        const std::vector<int32_t>& siblings = childrenOf(parentOf(n));
        const size_t next = static_cast<size_t>(rowOf(n)) + 1;
        if (next < siblings.size()) return siblings[next];
    }
    return kNone;
}

int RixTreeModel::previousShown(int node) const {
    if (!isAlive(node)) return kNone;
    const int parent = parentOf(node);
    const int row = rowOf(node);
    // A first child follows its parent directly; for the first root this gives kNone.
    if (row == 0) return parent;
    // Otherwise it is the last shown descendant of the sibling before.
    int n = childrenOf(parent)[static_cast<size_t>(row - 1)];
    while (isExpanded(n) && !childrenOf(n).empty()) n = childrenOf(n).back();
    return n;
}

int RixTreeModel::depthOf(int node) const {
    int depth = 0;
    for (int p = parentOf(node); p != kNone; p = parentOf(p)) ++depth;
    return depth;
}

void RixTreeModel::sortChildren(int parent, bool recurse) {
    std::vector<int32_t>& kids = children(parent);
    const bool signal = fetched(parent) && kids.size() > 1;
    QModelIndexList persistentBefore;
    if (signal) {
        emit layoutAboutToBeChanged({knownIndex(parent)}, QAbstractItemModel::VerticalSortHint);
        // Qt's persistent indexes hold a row, which sorting makes stale. Those of this parent's
        // children are gathered now and mapped to new rows by node number once renumber() has run.
        for (const QModelIndex& i : persistentIndexList())
            if (i.isValid() && parentOf(nodeOf(i)) == parent) persistentBefore.push_back(i);
    }
    std::stable_sort(kids.begin(), kids.end(),
                     [this](int32_t a, int32_t b) { return compareNoCase(textOf(a), textOf(b)) < 0; });
    renumber(parent, 0);
    rowsChanged();
    if (signal) {
        QModelIndexList after;
        for (const QModelIndex& i : persistentBefore) after.push_back(knownIndex(nodeOf(i)));
        changePersistentIndexList(persistentBefore, after);
        emit layoutChanged({knownIndex(parent)}, QAbstractItemModel::VerticalSortHint);
    }
    if (recurse) {
        std::vector<int32_t> copy = children(parent);
        for (int32_t k : copy) sortChildren(k, true);
    }
}

// Needs the node's ancestors fetched already, since it announces rows under the node's index. A
// childless node is just marked, and its later children are signalled as they come.
void RixTreeModel::fetch(int node) {
    Node& n = m_nodes[static_cast<size_t>(node)];
    if (n.state & kFetched) return;
    if (n.children.empty()) {
        n.state |= kFetched;
        return;
    }
    beginInsertRows(knownIndex(node), 0, static_cast<int>(n.children.size()) - 1);
    // Set between the two calls because rowCount() reports 0 without it and the full count with
    // it, as Qt expects of an insertion.
    m_nodes[static_cast<size_t>(node)].state |= kFetched;
    endInsertRows();
}

// Unlike knownIndex, this may announce rows to the view, so it is not const.
QModelIndex RixTreeModel::indexOf(int node) {
    if (!isAlive(node)) return QModelIndex();
    // Fetch the unknown ancestors from the top down.
    std::vector<int> chain;
    for (int p = parentOf(node); p != kNone && !fetched(p); p = parentOf(p)) chain.push_back(p);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) fetch(*it);
    return knownIndex(node);
}

QModelIndex RixTreeModel::index(int row, int column, const QModelIndex& parent) const {
    if (column != 0 || row < 0) return QModelIndex();
    int p = nodeOf(parent);
    if (!fetched(p)) return QModelIndex();
    const std::vector<int32_t>& kids = childrenOf(p);
    if (row >= static_cast<int>(kids.size())) return QModelIndex();
    return createIndex(row, 0, static_cast<quintptr>(kids[static_cast<size_t>(row)]));
}

QModelIndex RixTreeModel::parent(const QModelIndex& child) const {
    int n = nodeOf(child);
    if (!isAlive(n)) return QModelIndex();
    return knownIndex(parentOf(n));
}

int RixTreeModel::rowCount(const QModelIndex& parent) const {
    if (parent.column() > 0) return 0;
    int p = nodeOf(parent);
    if (p != kNone && !isAlive(p)) return 0;
    return fetched(p) ? static_cast<int>(childrenOf(p).size()) : 0;
}

int RixTreeModel::columnCount(const QModelIndex&) const { return 1; }

// Looks at the real children, fetched or not, so a node whose rowCount() is still 0 can show its
// expand button.
bool RixTreeModel::hasChildren(const QModelIndex& parent) const {
    int p = nodeOf(parent);
    return !childrenOf(p).empty();
}

bool RixTreeModel::canFetchMore(const QModelIndex& parent) const {
    int p = nodeOf(parent);
    return p != kNone && isAlive(p) && !fetched(p) && !childrenOf(p).empty();
}

void RixTreeModel::fetchMore(const QModelIndex& parent) {
    int p = nodeOf(parent);
    if (p != kNone && isAlive(p)) fetch(p);
}

QVariant RixTreeModel::data(const QModelIndex& index, int role) const {
    int n = nodeOf(index);
    if (!isAlive(n)) return QVariant();
    if (role == Qt::DisplayRole) {
        std::string_view t = textOf(n);
        return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
    }
    if (role == Qt::FontRole && (stateOf(n) & TVIS_BOLD)) {
        QFont f;
        f.setBold(true);
        return f;
    }
    return QVariant();
}

Qt::ItemFlags RixTreeModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}
