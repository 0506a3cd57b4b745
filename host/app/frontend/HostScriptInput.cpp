#include "host/app/frontend/HostScriptInput.h"

HostScriptInput::HostScriptInput(Origin origin, const std::string& text, const std::string& name)
    : m_origin(origin), m_reader(text), m_name(name) {}

HostScriptInput::HostScriptInput(std::FILE* stream, bool echo, const std::string& name)
    : m_origin(Origin::kStream), m_stream(stream), m_echo(echo), m_name(name) {}

AcEdInputSource::Answer HostScriptInput::next(Mode mode) {
    ScriptReader::Mode readerMode = mode == Mode::kCommand ? ScriptReader::Mode::kCommand
                                    : mode == Mode::kText  ? ScriptReader::Mode::kText
                                                           : ScriptReader::Mode::kAnswer;
    for (;;) {
        ScriptReader::Token token = m_reader.next(readerMode);
        Answer answer;
        answer.line = token.line;
        answer.incomplete = token.incomplete;
        switch (token.kind) {
        case ScriptReader::Kind::kWord:
            answer.kind = Answer::kWord;
            answer.text = token.text;
            return answer;
        case ScriptReader::Kind::kLisp:
            answer.kind = Answer::kLisp;
            answer.text = token.text;
            return answer;
        case ScriptReader::Kind::kEnd:
            return answer;
        case ScriptReader::Kind::kNeedInput:
            break;
        }
        if (!m_stream) {
            m_reader.finish();
            continue;
        }
        char buf[4096];
        if (std::fgets(buf, sizeof buf, m_stream)) m_reader.feed(buf);
        else m_reader.finish();
    }
}
