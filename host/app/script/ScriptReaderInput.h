#pragma once
#include <string_view>

#include "host/ap/AcEdInputSource.h"
#include "host/app/script/ScriptReader.h"

// An input source whose answers the script rules read from text that comes
// in pieces: a script, piped input or what the command line is given. The
// source asks its kind for more text whenever the reader runs out.
class ScriptReaderInput : public AcEdInputSource {
public:
    Answer next(Mode mode) override;

protected:
    // Text that comes in pieces; linesCount: answers tell the line they
    // start on (text of a file or stream).
    explicit ScriptReaderInput(bool linesCount) : m_linesCount(linesCount) {}
    // A text, whole.
    ScriptReaderInput(bool linesCount, std::string_view text) : m_reader(text), m_linesCount(linesCount) {}
    // Gives the reader more text (or lets it be) when it has run out; false
    // when no more will come, and the reader then finishes what it holds.
    virtual bool readMore(Mode mode) = 0;
    ScriptReader& reader() { return m_reader; }

private:
    ScriptReader m_reader;
    bool m_linesCount;
};
