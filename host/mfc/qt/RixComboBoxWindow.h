#pragma once
// The combo box window class over a Qt combo box: a drop-down list
// (CBS_DROPDOWNLIST) or an editable field with a list. Internal.
#include "host/mfc/qt/RixWindow.h"

class QComboBox;

class RixComboBoxWindow : public RixWindow {
public:
    RixComboBoxWindow();
    LRESULT classProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    std::string text() const override;
    void setText(const std::string& text) override;
    std::string describe() const override;
    bool userInput(const std::string& answer) override;

protected:
    QWidget* createWidget(QWidget* parent, const CREATESTRUCT& cs) override;
    QSize fitSize(const QSize& requested) const override;

private:
    int count() const;
    std::string itemText(int index) const;
    int insert(int index, const char* text);
    int find(int start, const char* text, bool exact) const;
    int setCurSel(int index);
    void userSelect(int index);

    QComboBox* m_combo = nullptr;
    int m_programmatic = 0;
};
