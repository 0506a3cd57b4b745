#pragma once
// The edit window class: a single-line field or, with ES_MULTILINE, a
// multi-line text whose lines end in CR LF in the window text. Internal.
#include "host/mfc/qt/RixWindow.h"

class QLineEdit;
class QPlainTextEdit;

class RixEditWindow : public RixWindow {
public:
    RixEditWindow();
    LRESULT classProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    QWidget* clientWidget() const override;
    std::string text() const override;
    void setText(const std::string& text) override;
    std::string describe() const override;
    bool userInput(const std::string& answer) override;

protected:
    QWidget* createWidget(QWidget* parent, const CREATESTRUCT& cs) override;
    void applyStyle() override;

private:
    QLineEdit* m_line = nullptr;
    QPlainTextEdit* m_area = nullptr;
    int m_settingText = 0;
};
