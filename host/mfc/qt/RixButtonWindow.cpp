/*
 * Implements Win32 button controls on Qt widgets, with the kind chosen from the BS_ type bits when
 * the widget is created. A user's click, BM_CLICK and userInput() all end in the Qt button's
 * clicked signal, whose handler clears the other automatic radio buttons of the group and then
 * sends BN_CLICKED. BM_SETCHECK changes the state without that signal, so the application gets no
 * BN_CLICKED for its own changes. A group box is not a QAbstractButton, so m_button stays null for
 * it.
 */
#include "host/mfc/qt/RixButtonWindow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "host/win32/ControlMessages.h"
#include "host/win32/WindowStyles.h"

namespace {

// Check boxes and radio buttons change their state only when automatic;
// the others wait for the application to set it.
class RixCheckBox : public QCheckBox {
public:
    RixCheckBox(QWidget* parent, bool automatic) : QCheckBox(parent), m_automatic(automatic) {}

protected:
    void nextCheckState() override {
        // Qt calls this during a click, before it emits clicked, so a box that is not automatic
        // still sends BN_CLICKED but keeps its state.
        if (m_automatic) QCheckBox::nextCheckState();
    }

private:
    bool m_automatic;
};

class RixRadioButton : public QRadioButton {
public:
    RixRadioButton(QWidget* parent, bool automatic) : QRadioButton(parent), m_automatic(automatic) {
        // Qt's own exclusivity would treat all radio buttons of one parent as one group. Here
        // WS_GROUP bounds a group, and clearGroupRadios() does the clearing.
        setAutoExclusive(false);
    }

protected:
    void nextCheckState() override {
        // A click on a checked radio button leaves it checked.
        if (m_automatic) setChecked(true);
    }

private:
    bool m_automatic;
};

}  // namespace

RixButtonWindow::RixButtonWindow() : RixWindow("BUTTON") {}

DWORD RixButtonWindow::buttonType() const { return style() & BS_TYPEMASK; }

QWidget* RixButtonWindow::createWidget(QWidget* parent, const CREATESTRUCT& cs) {
    DWORD type = static_cast<DWORD>(cs.style) & BS_TYPEMASK;
    switch (type) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE: {
        auto* box = new RixCheckBox(parent, type == BS_AUTOCHECKBOX || type == BS_AUTO3STATE);
        box->setTristate(type == BS_3STATE || type == BS_AUTO3STATE);
        m_button = box;
        break;
    }
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        m_button = new RixRadioButton(parent, type == BS_AUTORADIOBUTTON);
        break;
    case BS_GROUPBOX: {
        auto* group = new QGroupBox(parent);
        // A group box usually lies around sibling controls; without this it could take mouse
        // clicks meant for them.
        group->setAttribute(Qt::WA_TransparentForMouseEvents);
        return group;
    }
    default:
        m_button = new QPushButton(parent);
        break;
    }
    QObject::connect(m_button, &QAbstractButton::clicked, this, [this] {
        RixDispatchScope scope;
        // The button is already checked when clicked arrives. The others are cleared before
        // BN_CLICKED is sent, so the application's handler finds the group up to date.
        if (buttonType() == BS_AUTORADIOBUTTON && m_button->isChecked()) clearGroupRadios();
        notifyCommand(BN_CLICKED);
    });
    return m_button;
}

void RixButtonWindow::clearGroupRadios() {
    RixWindow* parent = parentWindow();
    if (!parent) return;
    std::vector<RixWindow*> siblings = parent->childWindows();
    auto self = std::find(siblings.begin(), siblings.end(), this);
    if (self == siblings.end()) return;
    // Walks back to the nearest control with WS_GROUP, or to the first sibling, then forward until
    // the next WS_GROUP. With siblings A (WS_GROUP), B, C and D (WS_GROUP), a click on B clears A
    // and C and leaves D alone.
    auto first = self;
    while (first != siblings.begin() && !((*first)->style() & WS_GROUP)) --first;
    for (auto it = first; it != siblings.end(); ++it) {
        if (it != first && ((*it)->style() & WS_GROUP)) break;
        auto* radio = dynamic_cast<RixButtonWindow*>(*it);
        if (radio && radio != this && radio->buttonType() == BS_AUTORADIOBUTTON && radio->m_button)
            radio->m_button->setChecked(false);
    }
}

void RixButtonWindow::setText(const std::string& text) {
    m_text = text;
    if (m_button)
        m_button->setText(rixQString(text));
    else if (auto* group = qobject_cast<QGroupBox*>(widget()))
        group->setTitle(rixQString(text));
}

LRESULT RixButtonWindow::classProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!widget()) return RixWindow::classProc(message, wParam, lParam);
    switch (message) {
    case BM_GETCHECK:
        if (auto* box = qobject_cast<QCheckBox*>(m_button))
            return box->checkState() == Qt::Checked ? BST_CHECKED
                   : box->checkState() == Qt::PartiallyChecked ? BST_INDETERMINATE
                                                               : BST_UNCHECKED;
        return m_button && m_button->isCheckable() && m_button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
    case BM_SETCHECK:
        if (auto* box = qobject_cast<QCheckBox*>(m_button)) {
            // An indeterminate request on a box without three states unchecks it.
            box->setCheckState(wParam == BST_CHECKED ? Qt::Checked
                               : wParam == BST_INDETERMINATE && box->isTristate() ? Qt::PartiallyChecked
                                                                                  : Qt::Unchecked);
        } else if (m_button && m_button->isCheckable()) {
            m_button->setChecked(wParam == BST_CHECKED);
        }
        return 0;
    case BM_CLICK:
        if (m_button) m_button->click();
        return 0;
    case BM_SETSTYLE:
        // Only the style bits change; the Qt widget and its automatic flag stay as created.
        // RixDialogWindow::defaultId() looks at the type, so this can change which button Return
        // presses.
        modifyStyle(BS_TYPEMASK, static_cast<DWORD>(wParam) & BS_TYPEMASK);
        return 0;
    default:
        return RixWindow::classProc(message, wParam, lParam);
    }
}

std::string RixButtonWindow::describe() const {
    std::string label = "\"" + m_text + "\"";
    if (!widget()->isEnabled()) label += " (disabled)";
    switch (buttonType()) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
        return "check box " + label + (m_button->isChecked() ? ": on" : ": off");
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        return "radio button " + label + (m_button->isChecked() ? ": on" : ": off");
    case BS_GROUPBOX:
        return "group " + label;
    default:
        return "button " + label;
    }
}

bool RixButtonWindow::userInput(const std::string& answer) {
    if (!m_button || !widget()->isEnabled()) return false;
    if (qobject_cast<QCheckBox*>(m_button)) {
        bool on = answer == "1" || answer == "on" || answer == "yes";
        bool off = answer == "0" || answer == "off" || answer == "no";
        // A box already in the requested state is left alone, since a click could toggle it away.
        // The answer still counts as taken.
        if ((on && m_button->isChecked()) || (off && !m_button->isChecked())) return true;
    }
    m_button->click();
    return true;
}
