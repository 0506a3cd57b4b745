/*
 * Runs a command-line dialogue for layers and another for layouts, and supplies the CTAB variable.
 * Layer work goes through a snapshot of ids and names, and the layer table is closed again before
 * a record is opened for change. The options that switch a state or a colour match a
 * comma-separated list against that snapshot and hand each hit, opened for writing, to a small
 * function that sets one property. Make, Set and New take plain names instead, without wildcards.
 */
#include "host/app/commands/HostTableCommands.h"

#include <cstdlib>
#include <strings.h>
#include <vector>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/objects/AcDbDictionary.h"
#include "host/db/tables/AcDbLayerTable.h"
#include "host/db/tables/AcDbLayerTableRecord.h"
#include "host/ap/AcApLayoutManager.h"
#include "host/ap/AcEdCommandLine.h"
#include "host/ap/AcEdCommandProcessor.h"
#include "host/ap/AcEdCommandStack.h"
#include "host/ap/AcEdPrompts.h"
#include "host/ap/AcEdSystemVariables.h"
#include "host/ap/AcEditor.h"
#include "host/ap/AcEditorReactor.h"
#include "host/app/commands/HostCommandSupport.h"

namespace {
using S = HostCommandSupport;

// Splits at commas and drops empty pieces, so "A,,B" gives A and B, and an empty text gives an
// empty list. Blanks stay part of a name.
std::vector<std::string> nameList(const std::string& text) {
    std::vector<std::string> names;
    std::size_t start = 0;
    for (;;) {
        std::size_t comma = text.find(',', start);
        std::string n = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!n.empty()) names.push_back(n);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return names;
}

// "*" matches any run of characters; letter case does not matter.
bool matches(const char* pattern, const char* name) {
    if (*pattern == '\0') return *name == '\0';
    // A star first tries to stand for nothing, then takes one more character and tries again. For
    // "W*L" and "WALL" it takes "A" and the first "L", after which the pattern's L meets the last
    // letter. The test of *name stops it at the end of the name.
    if (*pattern == '*') return matches(pattern + 1, name) || (*name && matches(pattern, name + 1));
    return *name && std::toupper(static_cast<unsigned char>(*pattern)) == std::toupper(static_cast<unsigned char>(*name)) &&
           matches(pattern + 1, name + 1);
}

// Holds the name by value, so it can be used after the record is closed.
struct LayerInfo {
    AcDbObjectId id;
    std::string name;
};

// Closes the table and the records before returning, so callers can open them for writing. The
// list is also empty when there is no database or the table cannot be opened, which callers cannot
// tell from a table without layers.
std::vector<LayerInfo> layers() {
    std::vector<LayerInfo> list;
    AcDbLayerTable* table = nullptr;
    if (!S::database() || S::database()->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return list;
    for (const AcDbObjectId& id : table->recordIds()) {
        // Erased layers are left out, so a name pattern cannot reach them.
        if (id.isErased()) continue;
        AcDbLayerTableRecord* rec = nullptr;
        if (acdbOpenObject(rec, id, AcDb::kForRead) != Acad::eOk) continue;
        std::string name;
        rec->getName(name);
        rec->close();
        list.push_back({id, name});
    }
    table->close();
    return list;
}

// The answer to a name prompt; false when cancelled.
bool askNames(const std::string& prompt, std::string& answer) {
    return AcEdCommandLine::instance().ask(prompt, AcEdInputSource::Mode::kAnswer, answer) == RTNORM;
}

// Returns the layer's id whether it was there already or has just been made, and a null id on
// failure. This lets Make switch to an existing layer, and New pass over a name already in use.
AcDbObjectId createLayer(const std::string& name) {
    AcDbLayerTable* table = nullptr;
    if (S::database()->getLayerTable(table, AcDb::kForWrite) != Acad::eOk) return {};
    AcDbObjectId id;
    if (table->getAt(name.c_str(), id) == Acad::eOk) {
        table->close();
        return id;
    }
    auto* rec = new AcDbLayerTableRecord();
    // The record belongs to this function until add() succeeds, so a refused name or a failed add
    // deletes it. After that the database owns it and it is closed, not deleted. The || keeps a
    // record whose name was refused from being added.
    if (rec->setName(name.c_str()) != Acad::eOk || table->add(id, rec) != Acad::eOk) {
        delete rec;
        table->close();
        S::print("Invalid layer name \"" + name + "\".\n");
        return {};
    }
    rec->close();
    table->close();
    return id;
}

// Changes every layer a name list names; says so for a name that names none.
template <typename Change>
void changeLayers(const std::string& list, Change change) {
    for (const std::string& pattern : nameList(list)) {
        bool any = false;
        // The layers are read afresh for each pattern. A layer that two patterns match is changed
        // twice, with the same result, since the callers' functions assign fixed values.
        for (const LayerInfo& l : layers()) {
            if (!matches(pattern.c_str(), l.name.c_str())) continue;
            // Set before the open, so a matching layer that cannot be opened is not reported as a
            // name without a match.
            any = true;
            AcDbLayerTableRecord* rec = nullptr;
            if (acdbOpenObject(rec, l.id, AcDb::kForWrite) != Acad::eOk) continue;
            // The function gets an open record and must leave the closing to this loop.
            change(rec, l);
            rec->close();
        }
        if (!any) S::print("No matching layer names found.\n");
    }
}

void listLayers() {
    std::string pattern;
    if (!askNames("Enter layer name(s) to list <*>: ", pattern)) return;
    // Enter gives the default shown in the prompt.
    if (pattern.empty()) pattern = "*";
    AcDbObjectId current = S::database()->clayer();
    S::print("Layer name                      State        Color\n");
    for (const LayerInfo& l : layers()) {
        bool listed = false;
        for (const std::string& p : nameList(pattern)) listed = listed || matches(p.c_str(), l.name.c_str());
        if (!listed) continue;
        AcDbLayerTableRecord* rec = nullptr;
        if (acdbOpenObject(rec, l.id, AcDb::kForRead) != Acad::eOk) continue;
        std::string state = std::string(rec->isOff() ? "Off" : "On") + (rec->isFrozen() ? " Frozen" : "") +
                            (rec->isLocked() ? " Locked" : "");
        std::string line = l.name + (l.id == current ? " (current)" : "");
        // Pads to 32 characters, or by one blank when the text is longer: "0 (current)" is filled
        // from 11 to 32, while a 40-character name grows to 41. The next resize does the same up
        // to 45, so the colour number never touches the state.
        line.resize(std::max<std::size_t>(line.size() + 1, 32), ' ');
        line += state;
        line.resize(std::max<std::size_t>(line.size() + 1, 45), ' ');
        line += std::to_string(rec->color().colorIndex());
        rec->close();
        S::print(line + "\n");
    }
}

// Offers the options again after each one, until the option prompt returns something other than a
// keyword, as it does for Enter or a cancel. Cancelling a name prompt leaves the whole command,
// and changes made in earlier rounds remain.
void layerCommand() {
    for (;;) {
        std::string current;
        // Read anew in each round, since Make and Set change the current layer. The name also
        // serves as the default for Color below.
        if (AcDbLayerTableRecord* rec = nullptr;
            acdbOpenObject(rec, S::database()->clayer(), AcDb::kForRead) == Acad::eOk) {
            rec->getName(current);
            rec->close();
        }
        S::print("Current layer:  \"" + current + "\"\n");
        // The keywords hold for one input call, so they are set again in each round. The capitals
        // mark the shortest accepted abbreviation, and the answer comes back spelled as it is
        // here, which is why the comparisons below use "LOck" and not "Lock".
        acedInitGet(0, "? Make Set New ON OFF Color Freeze Thaw LOck Unlock");
        char kw[16] = "";
        int st = acedGetKword("Enter an option [?/Make/Set/New/ON/OFF/Color/Freeze/Thaw/LOck/Unlock]: ", kw, sizeof kw);
        if (st != RTNORM) return;
        std::string option = kw;
        if (option == "?") {
            listLayers();
        } else if (option == "Make" || option == "Set") {
            std::string name;
            if (!askNames(option == "Make" ? "Enter name for new layer (becomes the current layer) <" + current + ">: "
                                           : "Enter layer name to make current: ",
                          name))
                return;
            // Enter changes nothing here and goes back to the options.
            if (name.empty()) continue;
            AcDbObjectId id;
            if (option == "Make") id = createLayer(name);
            else {
                // Set compares whole names without regard to case; a star is an ordinary character
                // here.
                for (const LayerInfo& l : layers())
                    if (strcasecmp(l.name.c_str(), name.c_str()) == 0) id = l.id;
                if (id.isNull()) {
                    S::print("Cannot find layer \"" + name + "\".\n");
                    continue;
                }
            }
            // A null id means that Make got no layer from createLayer(), so there is nothing to
            // make current.
            if (!id.isNull() && S::database()->setClayer(id) != Acad::eOk)
                S::print("Cannot set current layer to \"" + name + "\".\n");
        } else if (option == "New") {
            std::string list;
            if (!askNames("Enter name list for new layer(s): ", list)) return;
            // The returned ids are not used, so the current layer stays as it is.
            for (const std::string& n : nameList(list)) createLayer(n);
        } else if (option == "ON" || option == "OFF") {
            bool off = option == "OFF";
            std::string list;
            if (!askNames(std::string("Enter name list of layer(s) to turn ") + (off ? "off" : "on") + ": ", list))
                return;
            // An empty answer yields no patterns, so no layer changes and no message appears; the
            // same holds for freezing and locking.
            changeLayers(list, [off](AcDbLayerTableRecord* r, const LayerInfo&) { r->setIsOff(off); });
        } else if (option == "Color") {
            std::string number;
            int index = 0;
            for (;;) {
                if (!askNames("Enter color number (1-255): ", number)) return;
                char* end = nullptr;
                long n = std::strtol(number.c_str(), &end, 10);
                // The whole answer must be a number: "12x" stops at the x and is refused. An empty
                // text also leaves end at the terminator, hence the separate test. The range is
                // checked on the long, before it is narrowed to int.
                if (!number.empty() && *end == '\0' && n >= 1 && n <= 255) {
                    index = static_cast<int>(n);
                    break;
                }
                S::print("Requires an integer between 1 and 255.\n");
            }
            std::string list;
            if (!askNames("Enter name list of layer(s) for color " + std::to_string(index) + " <" + current + ">: ",
                          list))
                return;
            if (list.empty()) list = current;
            changeLayers(list, [index](AcDbLayerTableRecord* r, const LayerInfo&) {
                AcCmColor color;
                color.setColorIndex(static_cast<Adesk::Int16>(index));
                r->setColor(color);
            });
        } else if (option == "Freeze" || option == "Thaw") {
            bool freeze = option == "Freeze";
            AcDbObjectId cur = S::database()->clayer();
            std::string list;
            if (!askNames(std::string("Enter name list of layer(s) to ") + (freeze ? "freeze" : "thaw") + ": ", list))
                return;
            changeLayers(list, [freeze, cur](AcDbLayerTableRecord* r, const LayerInfo& l) {
                             // The current layer is refused by itself and not the whole list: "*"
                             // freezes the other layers and prints the message for this one.
                             // Thawing is not held back by this test.
                             if (freeze && l.id == cur) {
                                 S::print("Cannot freeze layer \"" + l.name + "\".  It is the CURRENT layer.\n");
                                 return;
                             }
                             r->setIsFrozen(freeze);
                         });
        } else if (option == "LOck" || option == "Unlock") {
            bool lock = option == "LOck";
            std::string list;
            if (!askNames(std::string("Enter name list of layer(s) to ") + (lock ? "lock" : "unlock") + ": ", list))
                return;
            changeLayers(list, [lock](AcDbLayerTableRecord* r, const LayerInfo&) { r->setIsLocked(lock); });
        }
    }
}

void layoutCommand() {
    AcDbDatabase* db = S::database();
    acedInitGet(0, "? Set");
    char kw[8] = "";
    int st = acedGetKword("Enter layout option [?/Set] <Set>: ", kw, sizeof kw);
    // Enter returns neither of these codes, so it goes on to the name prompt just as Set does.
    if (st == RTCAN || st == RTERROR) return;
    if (st == RTNORM && std::string(kw) == "?") {
        for (const AcApLayoutManager::Layout& l : AcApLayoutManager::layouts(db)) S::print(l.name + "\n");
        return;
    }
    std::string current = AcApLayoutManager::currentLayout(db);
    std::string name;
    if (AcEdCommandLine::instance().ask("Enter layout to make current <" + current + ">: ",
                                        AcEdInputSource::Mode::kAnswer, name) != RTNORM)
        return;
    // Enter keeps the current layout, the default shown in the prompt.
    if (name.empty()) return;
    std::string found;
    if (!AcApLayoutManager::setCurrentLayout(db, name, found)) S::print("Layout \"" + name + "\" not found.\n");
}
}  // namespace

void HostTableCommands::registerCommands() {
    AcEdCommandProcessor& p = AcEdCommandProcessor::instance();
    p.addHostCommand("LAYER", ACRX_CMD::kModal, layerCommand);
    p.addHostCommand("-LAYER", ACRX_CMD::kModal, layerCommand);
    p.addHostCommand("LAYOUT", ACRX_CMD::kModal, layoutCommand);
    // CTAB is worked out by a function that looks up the current database when it runs, so no
    // stored copy has to be updated when the drawing or the layout changes.
    AcEdSystemVariables::instance().defineComputed("CTAB", RTSTR, [] {
        AcEdSystemVariables::Value v;
        v.type = RTSTR;
        v.text = AcApLayoutManager::currentLayout(S::database());
        return v;
    });
}
