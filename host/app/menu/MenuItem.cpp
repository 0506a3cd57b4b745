/*
 * Builds the text an item shows and the state marks it reports.
 */
#include "host/app/menu/MenuItem.h"

std::string MenuItem::displayLabel() const {
    std::string text;
    for (std::size_t i = 0; i < label.size(); ++i) {
        if (label[i] == '&') {
            // A single "&" is dropped and a pair leaves one: "&Save && E&xit" becomes "Save &
            // Exit".
            if (i + 1 == label.size() || label[i + 1] != '&')
                continue;
            ++i;
        }
        text += label[i];
    }
    return text;
}

std::string MenuItem::stateText() const { return std::string(grayed ? "~" : "") + (checked ? "!." : ""); }
