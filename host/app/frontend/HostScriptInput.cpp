/*
 * Supplies the script reader with a whole text at construction, or with a stream that is read
 * piece by piece as more is needed.
 */
#include "host/app/frontend/HostScriptInput.h"

HostScriptInput::HostScriptInput(Origin origin, const std::string& text, const std::string& name)
    : ScriptReaderInput(true, text), m_origin(origin), m_name(name) {}

HostScriptInput::HostScriptInput(std::FILE* stream, bool echo, const std::string& name)
    : ScriptReaderInput(true), m_origin(Origin::kStream), m_stream(stream), m_echo(echo), m_name(name) {}

bool HostScriptInput::readMore(Mode) {
    if (!m_stream) return false;
    char buf[4096];
    // A line over 4095 characters arrives in several pieces.
    if (!std::fgets(buf, sizeof buf, m_stream)) return false;
    reader().feed(buf);
    return true;
}
