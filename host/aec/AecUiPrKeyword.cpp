/*
 * Runs one keyword prompt: completes the message, sets the accepted keywords, asks, and keeps the
 * answer only for kOk.
 */
#include "host/aec/AecUiPrKeyword.h"

#include <cstring>
#include <vector>

#include "host/ap/AcEdPrompts.h"

AecUiPrKeyword::AecUiPrKeyword(const char* message, const char* keywords, int allowNone)
    : AecUiPrBase(message), m_keywords(keywords), m_allowNone(allowNone) {}

AecUiPrBase::Status AecUiPrKeyword::go() {
    m_keyword.Empty();
    if (m_keywords.IsEmpty()) return finish(kError);
    // The message ends in a colon as every prompt does, unless it has one.
    AecRmCString prompt(message());
    int end = prompt.GetLength();
    while (end > 0 && prompt.GetAt(end - 1) == ' ') --end;
    // Trailing blanks go when the colon is added: "Side  " becomes "Side: ", while "Side: " stays
    // as it is.
    if (end == 0 || prompt.GetAt(end - 1) != ':') prompt = AecRmCString(prompt, end) + ": ";
    // acedInitGet holds for the next input call only, so it comes directly before the question.
    acedInitGet(m_allowNone ? 0 : RSG_NONULL, m_keywords);
    std::vector<char> buffer(1024, '\0');
    Status status = fromHost(acedGetKword(prompt, buffer.data(), buffer.size()));
    if (status == kOk) m_keyword = buffer.data();
    return finish(status);
}
