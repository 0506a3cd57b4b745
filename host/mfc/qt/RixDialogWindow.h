#pragma once
// The dialog window class, and the building of a dialog's window and
// controls from a dialog template. A top-level dialog turns Enter into its
// default button, Escape and closing into IDCANCEL. Internal.
#include "host/mfc/qt/RixWindow.h"
#include "host/win32/ResourceData.h"

class RixDialogWindow : public RixWindow {
public:
    RixDialogWindow();
    ~RixDialogWindow() override;
    LRESULT classProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Creates `wrapper`'s window from `dialog`: a top-level window owned by
    // `parent`, or with `child` a child window of `parent` (a form or page;
    // `rect` then gives its place, else the template's). The controls get
    // wrappers of their class that go with the window, and the dialog font.
    static bool build(CWnd& wrapper, const RixDialogResource& dialog, CWnd* parent, bool child,
                      const RECT* rect = nullptr);
    // The default push button's id (IDOK when there is none).
    UINT defaultId() const;
    void setDefaultId(UINT id) { m_defaultId = id; }
    std::string caption() const { return m_text; }

protected:
    bool translateEvent(QWidget* target, QEvent* event) override;

private:
    HFONT m_ownFont = nullptr;
    UINT m_defaultId = 0;
};
