/*
 * Stands in for the application behind LispHost. Printed text, commands and lifecycle calls pile
 * up in public fields that a test reads afterwards, while the variables and the two flags are set
 * beforehand to steer the answers. Nothing is cleared between evaluations, so a test that compares
 * exact contents clears the field first.
 */
#pragma once
#include "host/app/lisp/LispHost.h"
#include "host/app/menu/MenuBar.h"
#include "host/app/menu/MenuFileReader.h"

#include <map>
#include <string>
#include <vector>

// A host for the evaluator that records what reaches it. MENULOAD and
// MENUUNLOAD act on its menu bar as the command line's would.
class AppTestHost : public LispHost {
public:
    bool runCommand(const std::vector<std::string>& tokens) override {
        commands.push_back(tokens);
        if (tokens.size() == 2 && tokens[0] == "_.MENULOAD") {
            MenuGroup group;
            std::string error;
            // A file that does not parse never reaches the bar; the caller sees only false, not
            // the reason.
            return MenuFileReader::readFile(tokens[1], group, error) && bar.loadGroup(std::move(group));
        }
        if (tokens.size() == 2 && tokens[0] == "_.MENUUNLOAD")
            return bar.unloadGroup(tokens[1]);
        // Also answers for the menu commands when their token count is not two, and for an empty
        // token list.
        return acceptCommands;
    }
    void print(const std::string& text) override { output += text; }
    std::optional<std::string> menucmd(const std::string& text) override { return bar.menucmd(text); }
    LispHostValue getVar(const std::string& name) override {
        auto it = vars.find(name);
        return it == vars.end() ? LispHostValue{} : it->second;
    }
    bool setVar(const std::string& name, const LispHostValue& value) override {
        auto it = vars.find(name);
        // The variable must already exist with the same kind, so a test seeds vars first; a
        // refusal leaves the map as it was.
        if (it == vars.end() || it->second.kind != value.kind)
            return false;
        it->second = value;
        return true;
    }
    void lispWillStart(const std::string& firstLine) override { events.push_back("start " + firstLine); }
    void lispEnded() override { events.push_back("ended"); }
    void lispCancelled() override { events.push_back("cancelled"); }
    bool cancelRequested() override { return cancel; }

    std::string output;
    std::vector<std::vector<std::string>> commands;
    std::vector<std::string> events;
    std::map<std::string, LispHostValue> vars;
    MenuBar bar;
    bool acceptCommands = true;
    bool cancel = false;
};
