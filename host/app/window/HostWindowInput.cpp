#include "host/app/window/HostWindowInput.h"

AcEdInputSource::Answer HostWindowInput::next(Mode mode) {
    ScriptReader::Mode readerMode = mode == Mode::kCommand ? ScriptReader::Mode::kCommand
                                    : mode == Mode::kText  ? ScriptReader::Mode::kText
                                                           : ScriptReader::Mode::kAnswer;
    for (;;) {
        ScriptReader::Token token = m_reader.next(readerMode);
        Answer answer;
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
        if (m_ended) {
            m_reader.finish();
            continue;
        }
        m_waiting = true;
        m_mode = mode;
        bool more = m_wait ? m_wait(mode) : false;
        m_waiting = false;
        if (!more) m_ended = true;
    }
}
