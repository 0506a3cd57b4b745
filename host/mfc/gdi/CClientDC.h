#pragma once
// The device context of a window's client area, released with the object.
// Like a window's context it starts with the system font selected, not the
// window's own font.
#include "host/mfc/gdi/CDC.h"

class CWnd;

class CClientDC : public CDC {
    DECLARE_DYNAMIC(CClientDC)
public:
    explicit CClientDC(CWnd* wnd);
    CWnd* m_pWnd;
};
