#pragma once
// The static window class: a text label. With SS_NOTIFY a click sends
// STN_CLICKED; before painting it asks its parent for colours
// (WM_CTLCOLORSTATIC). Internal.
#include "host/mfc/qt/RixWindow.h"

class QLabel;

class RixStaticWindow : public RixWindow {
public:
    RixStaticWindow();
    LRESULT classProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void setText(const std::string& text) override;
    std::string describe() const override;

protected:
    QWidget* createWidget(QWidget* parent, const CREATESTRUCT& cs) override;
    void applyStyle() override;
    bool translateEvent(QWidget* target, QEvent* event) override;

private:
    void askColors();
    QLabel* m_label = nullptr;
};
