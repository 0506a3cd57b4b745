/*
 * Sets up a memory-compatible context and remembers the window it serves.
 */
#include "host/mfc/gdi/CClientDC.h"

IMPLEMENT_DYNAMIC(CClientDC, CDC)

CClientDC::CClientDC(CWnd* wnd) : m_pWnd(wnd) { CreateCompatibleDC(nullptr); }
