// libFuzzer target: menu files. Any text must read into a group or be
// refused with a reason; a group that reads goes on a menu bar, answers
// menucmd queries and comes off again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "host/app/menu/MenuBar.h"
#include "host/app/menu/MenuFileReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    MenuGroup group;
    std::string error;
    if (!MenuFileReader::parse(text, group, error)) {
        if (error.empty()) std::abort();
        return 0;
    }
    std::string name = group.name;
    std::size_t pops = group.pops.size();
    MenuBar bar;
    if (!bar.loadGroup(std::move(group))) std::abort();
    for (std::size_t i = 0; i < pops && i < 8; ++i)
        bar.menucmd("P" + std::to_string(i + 1) + "=+" + name + ".POP" + std::to_string(i + 1));
    (void)bar.listing(true);
    for (int position = 1; position <= bar.menuCount() && position <= 8; ++position) {
        const std::string p = "P" + std::to_string(position);
        bar.menucmd(p + "=?");
        for (int item = 1; item <= 4; ++item) {
            bar.menucmd(p + "." + std::to_string(item) + "=~!.");
            bar.menucmd(p + "." + std::to_string(item) + "=?");
        }
    }
    if (!bar.unloadGroup(name) || bar.menuCount() != 0) std::abort();
    return 0;
}
