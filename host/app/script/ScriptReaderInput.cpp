/*
 * Turns the reader's tokens into answers for the command line, fetching more text through
 * readMore() for as long as the reader has no complete token.
 */
#include "host/app/script/ScriptReaderInput.h"

AcEdInputSource::Answer ScriptReaderInput::next(Mode mode) {
    ScriptReader::Mode readerMode = mode == Mode::kCommand ? ScriptReader::Mode::kCommand
                                    : mode == Mode::kText  ? ScriptReader::Mode::kText
                                                           : ScriptReader::Mode::kAnswer;
    for (;;) {
        ScriptReader::Token token = m_reader.next(readerMode);
        Answer answer;
        if (m_linesCount) answer.line = token.line;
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
            // The answer keeps its default kind here, which is how the end of this source is told.
            return answer;
        case ScriptReader::Kind::kNeedInput:
            break;
        }
        // A finished reader no longer returns kNeedInput, so the next turn of the loop gives a
        // last answer or the end.
        if (!readMore(mode)) m_reader.finish();
    }
}
