// libFuzzer target over the label paths of -WINDOW (tree nodes and menu
// items): the input gives a hierarchy of labels and a path; any input must
// end, and a path found must spell the input through parent-child links.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "host/app/automation/HostLabelPath.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string input(reinterpret_cast<const char*>(data), size);
    // "label\nlabel\n...\0path": label i hangs below label (i / 3), so each
    // node has up to three children; the top has the first three.
    std::size_t split = input.find('\0');
    std::string labels = split == std::string::npos ? std::string() : input.substr(0, split);
    std::string path = split == std::string::npos ? input : input.substr(split + 1);
    std::map<HostLabelPath::Node, std::vector<HostLabelPath::Child>> children;
    std::map<HostLabelPath::Node, HostLabelPath::Node> parent;
    HostLabelPath::Node next = 1;
    std::size_t start = 0;
    while (start <= labels.size() && next < 200) {
        std::size_t end = labels.find('\n', start);
        if (end == std::string::npos) end = labels.size();
        HostLabelPath::Node up = next <= 3 ? 0 : (next - 1) / 3;
        children[up].push_back({labels.substr(start, end - start), next});
        parent[next] = up;
        ++next;
        start = end + 1;
    }
    auto lister = [&children](HostLabelPath::Node p) {
        auto it = children.find(p);
        return it == children.end() ? std::vector<HostLabelPath::Child>() : it->second;
    };
    for (auto match : {HostLabelPath::Match::kExact, HostLabelPath::Match::kIgnoreCase}) {
        HostLabelPath::Result r = HostLabelPath::resolve(path, 0, lister, match);
        if (r.nodes.size() != r.labels.size()) std::abort();
        HostLabelPath::Node up = 0;
        for (HostLabelPath::Node n : r.nodes) {
            if (parent.count(n) == 0 || parent[n] != up) std::abort();
            up = n;
        }
        std::string joined = HostLabelPath::join(r.labels);
        if (r.found && joined.size() != path.size()) std::abort();
        if (match == HostLabelPath::Match::kExact && r.found && joined != path) std::abort();
    }
    return 0;
}
