#pragma once
// The button window class: push button, check box, radio button or group
// box by BS_ style. Automatic check boxes toggle and automatic radio buttons
// check themselves and clear the others of their group (the run of controls
// up to the next WS_GROUP). Internal.
#include "host/mfc/qt/RixWindow.h"

class QAbstractButton;

class RixButtonWindow : public RixWindow {
public:
    RixButtonWindow();
    LRESULT classProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void setText(const std::string& text) override;
    std::string describe() const override;
    bool userInput(const std::string& answer) override;
    DWORD buttonType() const;

protected:
    QWidget* createWidget(QWidget* parent, const CREATESTRUCT& cs) override;

private:
    void clearGroupRadios();
    QAbstractButton* m_button = nullptr;
};
