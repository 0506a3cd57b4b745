/*
 * Finds the visible tree controls below a window, resolves the path of labels in one after the
 * other and clicks the node in the first tree that has it. While no tree matches, the result that
 * got furthest down the path is kept, so that the error can say where the path broke off.
 */
#include "host/app/automation/HostWindowTree.h"

#include <QWidget>
#include <vector>

#include "host/app/automation/HostLabelPath.h"
#include "host/app/automation/HostTreeItems.h"
#include "host/app/automation/HostWindowList.h"
#include "host/mfc/qt/RixTreeWindow.h"
#include "host/mfc/qt/RixWindow.h"

namespace {

// Goes depth first. A hidden child is skipped with all below it, and the search does not enter a
// tree control. isVisibleTo(top) ignores whether the top window itself is shown.
void collectTrees(RixWindow* w, QWidget* top, std::vector<RixTreeWindow*>& out) {
    for (RixWindow* child : w->childWindows()) {
        if (!child->widget() || !child->widget()->isVisibleTo(top)) continue;
        if (auto* tree = dynamic_cast<RixTreeWindow*>(child)) out.push_back(tree);
        else collectTrees(child, top, out);
    }
}

// The item handles themselves serve as node numbers, and the start node 0 becomes the null parent.
// Unlike menu labels, node labels must match in letter case.
HostLabelPath::Result resolve(HWND tree, const std::string& path) {
    HostTreeItems items(tree);
    auto children = [&items](HostLabelPath::Node parent) {
        std::vector<HostLabelPath::Child> list;
        for (HTREEITEM c = items.firstChild(reinterpret_cast<HTREEITEM>(parent)); c; c = items.next(c, TVGN_NEXT))
            list.push_back({items.text(c), reinterpret_cast<HostLabelPath::Node>(c)});
        return list;
    };
    return HostLabelPath::resolve(path, 0, children, HostLabelPath::Match::kExact);
}

}  // namespace

bool HostWindowTree::select(HWND window, const std::string& path, std::string& error) {
    RixWindow* w = RixWindow::fromHandle(window);
    std::string title = HostWindowList::printable(HostWindowList::title(window), 200);
    std::vector<RixTreeWindow*> trees;
    if (w && w->widget()) collectTrees(w, w->widget(), trees);
    if (trees.empty()) {
        error = "Window \"" + title + "\" has no tree control.";
        return false;
    }
    if (path.empty()) {
        error = "No node path given.";
        return false;
    }
    HostLabelPath::Result best;
    HWND bestTree = nullptr;
    for (RixTreeWindow* tree : trees) {
        HostLabelPath::Result r = resolve(tree->handle(), path);
        // A refused click ends the search. Later trees are not tried, even if they hold the same
        // path.
        if (r.found) {
            if (tree->clickItem(reinterpret_cast<HTREEITEM>(r.nodes.back()))) return true;
            error = "The selection of \"" + HostWindowList::printable(path, 200) + "\" was refused.";
            return false;
        }
        // Only a longer match replaces the kept one, so on a tie the earlier tree's result stays.
        if (!bestTree || r.nodes.size() > best.nodes.size()) {
            best = std::move(r);
            bestTree = tree->handle();
        }
    }
    std::string what = "No node \"" + HostWindowList::printable(path, 200) + "\" in window \"" + title + "\"";
    std::string matched = HostLabelPath::join(best.labels);
    // With path "a.dxf/Layers/9" and "a.dxf/Layers" matched, 12 characters are done and the rest
    // starts at 13, past the slash: "9". When the match is no shorter than the path, there is no
    // rest to show.
    if (best.labels.empty() || matched.size() >= path.size())
        error = what + ".";
    else
        error = what + ": below \"" + HostWindowList::printable(matched, 200) + "\" nothing matches \"" +
                HostWindowList::printable(path.substr(matched.size() + 1), 200) + "\".";
    return false;
}
