#pragma once
#include <cstdio>
#include <string>

#include "host/app/script/ScriptReaderInput.h"

// Answers read by the script rules from a script file, from standard input
// (line by line, as it arrives) or from a text given on the command line.
class HostScriptInput : public ScriptReaderInput {
public:
    enum class Origin { kScript, kStream, kText };

    // A script or a text, whole.
    HostScriptInput(Origin origin, const std::string& text, const std::string& name);
    // A stream read line by line; echo says whether answers are written
    // after their prompts (not when a person types them on a terminal).
    HostScriptInput(std::FILE* stream, bool echo, const std::string& name);

    bool echoes() const override { return m_echo; }
    bool isScript() const override { return m_origin == Origin::kScript; }
    std::string name() const override { return m_name; }

protected:
    bool readMore(Mode mode) override;

private:
    Origin m_origin;
    std::FILE* m_stream = nullptr;
    bool m_echo = true;
    std::string m_name;
};
