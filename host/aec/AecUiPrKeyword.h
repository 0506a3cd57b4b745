#pragma once
#include "host/aec/AecUiPrBase.h"

// Asks for one of a list of keywords on the command line. The host takes a
// keyword in full, by its capital letters or by any unambiguous start, and
// asks again for anything else.
class AecUiPrKeyword : public AecUiPrBase {
public:
    // `keywords` blank-separated ("Yes No"); with allowNone non-zero empty
    // input ends the prompt with kNone, otherwise it is refused.
    AecUiPrKeyword(const char* message, const char* keywords, int allowNone);

    // kOk with the keyword in keyword(); kNone; kCancel; kError.
    Status go() override;
    // The keyword as the list has it; empty unless the status is kOk.
    const char* keyword() const { return m_keyword.GetString(); }

private:
    AecRmCString m_keywords;
    int m_allowNone;
    AecRmCString m_keyword;
};
