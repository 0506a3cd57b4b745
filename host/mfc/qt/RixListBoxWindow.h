#pragma once
// The list box window class: its lines and item data in a list model shown
// by a view of uniform rows that lays nothing out, so filling and scrolling
// stay fast for any number of lines. Internal to the window layer.
#include <QItemSelectionModel>

#include "host/mfc/qt/RixWindow.h"

class RixListBoxModel;
class RixUniformListView;

class RixListBoxWindow : public RixWindow {
public:
    RixListBoxWindow();
    ~RixListBoxWindow() override;
    LRESULT classProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    QWidget* clientWidget() const override;
    std::string describe() const override;
    bool userInput(const std::string& answer) override;
    void setFont(HFONT font, bool redraw) override;

protected:
    QWidget* createWidget(QWidget* parent, const CREATESTRUCT& cs) override;
    void applyStyle() override;
    bool translateEvent(QWidget* target, QEvent* event) override;

private:
    int count() const;
    bool multiple() const;
    int insert(int index, const char* text);
    int setCurSel(int index);
    int curSel() const;
    int find(int start, const char* text, bool exact) const;
    void setTopIndex(int index);
    int topIndex() const;
    void relayout();
    int visibleRows() const;
    void scrollIntoView(int index);
    void setCurrent(int index, QItemSelectionModel::SelectionFlags flags);
    void userSelect(int index, bool doubleClick);

    RixUniformListView* m_view = nullptr;
    RixListBoxModel* m_model = nullptr;
    int m_extent = 0;
    int m_itemHeight = 0;
    bool m_itemHeightSet = false;
    int m_programmatic = 0;  // selection changes made by messages notify nobody
    int m_pendingTop = -1;  // a top line waiting for its rows to be told to the view
};
