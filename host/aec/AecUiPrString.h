#pragma once
#include "host/aec/AecUiPrBase.h"

// Asks for a text on the command line. A default, when there is one, is
// shown in angle brackets and taken for empty input.
class AecUiPrString : public AecUiPrBase {
public:
    // With allowSpaces non-zero only Enter ends the text; otherwise a blank
    // does too. defaultValue may be null.
    AecUiPrString(const char* message, const char* defaultValue, int allowSpaces);

    // kOk: a text was entered (or the default taken); kNone: empty input and
    // no default; kCancel; kError.
    Status go() override;
    // The text entered; empty unless the status is kOk.
    const char* value() const { return m_value.GetString(); }

private:
    AecRmCString m_default;
    bool m_hasDefault;
    int m_allowSpaces;
    AecRmCString m_value;
};
