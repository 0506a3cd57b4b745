#pragma once
// A path of labels separated by "/" ("lines.dxf/Layer Table/0",
// "File/Write Tree..."), resolved against a hierarchy whose nodes have
// labels. A label may itself hold "/": every way of reading the path is
// tried, labels matched in full, and the first node found in the
// hierarchy's order wins. Of siblings with equal labels, "label#n" names
// the n-th (from 1); plain "label" the first.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class HostLabelPath {
public:
    using Node = std::uintptr_t;
    struct Child {
        std::string label;
        Node node = 0;
    };
    // The children of a node in their order; `root` stands for the top.
    using Children = std::function<std::vector<Child>(Node parent)>;
    // Two labels compare equal: exactly, or with ASCII letter case ignored.
    enum class Match { kExact, kIgnoreCase };

    struct Result {
        bool found = false;
        // The nodes from the top down to the one found; when nothing was
        // found, the longest run of nodes that matched the path's start.
        // `labels` holds the path's text for each ("AcDbLine#2").
        std::vector<Node> nodes;
        std::vector<std::string> labels;
    };

    static Result resolve(const std::string& path, Node root, const Children& children, Match match);
    // The labels joined with "/".
    static std::string join(const std::vector<std::string>& labels);
};
