#include "host/app/automation/HostLabelPath.h"

#include <set>
#include <unordered_map>
#include <utility>

namespace {

bool sameText(const std::string& path, std::size_t at, const std::string& label, HostLabelPath::Match match) {
    if (path.size() - at < label.size()) return false;
    for (std::size_t i = 0; i < label.size(); ++i) {
        unsigned char a = static_cast<unsigned char>(path[at + i]);
        unsigned char b = static_cast<unsigned char>(label[i]);
        if (a == b) continue;
        if (match == HostLabelPath::Match::kExact) return false;
        if (a >= 'A' && a <= 'Z') a = static_cast<unsigned char>(a - 'A' + 'a');
        if (b >= 'A' && b <= 'Z') b = static_cast<unsigned char>(b - 'A' + 'a');
        if (a != b) return false;
    }
    return true;
}

// Depth-first over the readings of the path. A (position, node) pair that
// led nowhere is not tried again, so any path costs at most one look at
// each node's children per "/" of the path.
class Search {
public:
    Search(const std::string& path, const HostLabelPath::Children& children, HostLabelPath::Match match)
        : m_path(path), m_children(children), m_match(match) {}

    bool from(std::size_t at, HostLabelPath::Node parent) {
        if (!m_failed.insert({at, parent}).second) return false;
        // Occurrences of each label so far, for "label#n"; only when the
        // rest of the path has a "#".
        bool numbered = m_path.find('#', at) != std::string::npos;
        std::unordered_map<std::string, std::size_t> seen;
        for (HostLabelPath::Child& child : m_children(parent)) {
            std::size_t occurrence = numbered ? ++seen[child.label] : 0;
            if (!sameText(m_path, at, child.label, m_match)) continue;
            std::size_t end = at + child.label.size();
            if ((end == m_path.size() || m_path[end] == '/') && descend(at, end, child.node)) return true;
            if (!numbered || end == m_path.size() || m_path[end] != '#') continue;
            std::string number = std::to_string(occurrence);
            if (m_path.compare(end + 1, number.size(), number) != 0) continue;
            end += 1 + number.size();
            if ((end == m_path.size() || m_path[end] == '/') && descend(at, end, child.node)) return true;
        }
        return false;
    }

    HostLabelPath::Result result(bool found) {
        if (!found) return m_best;
        HostLabelPath::Result r;
        r.found = true;
        r.nodes = std::move(m_nodes);
        r.labels = std::move(m_labels);
        return r;
    }

private:
    // Takes the node for the path's text from `at` to `end` and goes on
    // below it; false (and the node dropped again) when that leads nowhere.
    bool descend(std::size_t at, std::size_t end, HostLabelPath::Node node) {
        m_nodes.push_back(node);
        m_labels.push_back(m_path.substr(at, end - at));
        if (m_nodes.size() > m_best.nodes.size()) {
            m_best.nodes = m_nodes;
            m_best.labels = m_labels;
        }
        if (end == m_path.size() || from(end + 1, node)) return true;
        m_nodes.pop_back();
        m_labels.pop_back();
        return false;
    }

    const std::string& m_path;
    const HostLabelPath::Children& m_children;
    HostLabelPath::Match m_match;
    std::set<std::pair<std::size_t, HostLabelPath::Node>> m_failed;
    std::vector<HostLabelPath::Node> m_nodes;
    std::vector<std::string> m_labels;
    HostLabelPath::Result m_best;
};

}  // namespace

HostLabelPath::Result HostLabelPath::resolve(const std::string& path, Node root, const Children& children,
                                             Match match) {
    if (path.empty() || !children) return Result();
    Search search(path, children, match);
    bool found = search.from(0, root);
    return search.result(found);
}

std::string HostLabelPath::join(const std::vector<std::string>& labels) {
    std::string text;
    for (std::size_t i = 0; i < labels.size(); ++i) text += (i ? "/" : "") + labels[i];
    return text;
}
