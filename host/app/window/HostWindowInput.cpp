/*
 * Waits through m_wait; after a failed wait, input ends only at the next call.
 */
#include "host/app/window/HostWindowInput.h"

bool HostWindowInput::readMore(Mode mode) {
    if (m_ended) return false;
    m_waiting = true;
    m_mode = mode;
    bool more = m_wait ? m_wait(mode) : false;
    m_waiting = false;
    if (!more) m_ended = true;
    return true;
}
