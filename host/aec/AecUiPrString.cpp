/*
 * Asks once for a line of text: the prompt is put together from the message and the default, the
 * host reads into a local buffer, and every way out hands its status to finish.
 */
#include "host/aec/AecUiPrString.h"

#include <vector>

#include "host/ap/AcEdPrompts.h"

AecUiPrString::AecUiPrString(const char* message, const char* defaultValue, int allowSpaces)
    : AecUiPrBase(message),
      m_default(defaultValue),
      m_hasDefault(defaultValue && *defaultValue),
      m_allowSpaces(allowSpaces) {}

AecUiPrBase::Status AecUiPrString::go() {
    // Cleared first, so a cancelled or failed prompt leaves no text from an earlier run.
    m_value.Empty();
    AecRmCString prompt(message());
    if (m_hasDefault) prompt.AppendFormat(" <%s>", m_default.GetString());
    prompt += ": ";
    // Long enough for any line the command line takes.
    std::vector<char> buffer(4096, '\0');
    int code = acedGetString(m_allowSpaces, prompt, buffer.data(), buffer.size());
    Status status = fromHost(code);
    if (status != kOk) return finish(status);
    if (buffer[0] == '\0') {
        if (!m_hasDefault) return finish(kNone);
        m_value = m_default;
        return finish(kOk);
    }
    m_value = buffer.data();
    return finish(kOk);
}
