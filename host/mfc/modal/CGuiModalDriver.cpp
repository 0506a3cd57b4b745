/*
 * Runs modal user interface on Qt for the window layer. Dialogs and property sheets already have
 * their own window, so they are only made application modal, shown and left to their own loop.
 * Message boxes, file dialogs and popup menus are built here as local Qt objects from the caller's
 * request and run with exec(), and the outcome is turned back into Win32 ids. A file dialog also
 * writes the chosen filter and paths back into the CFileDialog.
 */
#include "host/mfc/modal/CGuiModalDriver.h"

#include <QAction>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include "host/mfc/windows/CDialog.h"
#include "host/mfc/modal/CFileDialog.h"
#include "host/mfc/windows/CMenu.h"
#include "host/mfc/windows/CPropertySheet.h"
#include "host/mfc/qt/RixMenu.h"
#include "host/mfc/qt/RixWindow.h"
#include "host/win32/HostPath.h"

namespace {

QWidget* widgetOf(CWnd* wnd) {
    RixWindow* w = wnd ? RixWindow::fromHandle(wnd->m_hWnd) : nullptr;
    return w ? w->widget() : nullptr;
}

void runWindow(CWnd& window) {
    QWidget* widget = widgetOf(&window);
    if (!widget) return;
    // Modality is set before the window is shown, because Qt ignores a change on a visible window
    // until it is hidden and shown again. Centering also comes first, so the window does not jump.
    widget->setWindowModality(Qt::ApplicationModal);
    window.CenterWindow();
    window.ShowWindow(SW_SHOW);
    window.RunModalLoop();
}

}  // namespace

void CGuiModalDriver::runDialog(CDialog& dialog) { runWindow(dialog); }

void CGuiModalDriver::runPropertySheet(CPropertySheet& sheet) { runWindow(sheet); }

int CGuiModalDriver::runMessageBox(const CMessageBoxRequest& request) {
    QMessageBox box(widgetOf(request.owner));
    box.setWindowTitle(QString::fromUtf8(request.caption.c_str()));
    box.setText(QString::fromUtf8(request.text.c_str()));
    switch (request.type & MB_ICONMASK) {
    case MB_ICONHAND: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONEXCLAMATION: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONASTERISK: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    struct Button {
        int id;
        QMessageBox::StandardButton standard;
    };
    const Button kButtons[] = {{IDOK, QMessageBox::Ok},         {IDCANCEL, QMessageBox::Cancel},
                               {IDABORT, QMessageBox::Abort},   {IDRETRY, QMessageBox::Retry},
                               {IDIGNORE, QMessageBox::Ignore}, {IDYES, QMessageBox::Yes},
                               {IDNO, QMessageBox::No}};
    std::vector<std::pair<QAbstractButton*, int>> made;
    // Each id is remembered with its Qt button, because Qt arranges the buttons in platform order
    // and reports the click as a button pointer, not as an id.
    for (int id : request.buttons())
        for (const Button& b : kButtons)
            if (b.id == id) {
                QPushButton* button = box.addButton(b.standard);
                made.emplace_back(button, id);
                if (id == request.defaultButton()) box.setDefaultButton(button);
                if (id == request.cancelButton()) box.setEscapeButton(button);
            }
    box.exec();
    for (const auto& [button, id] : made)
        if (box.clickedButton() == button) return id;
    // Reached when the clicked button is none of those added. MB_YESNO has no cancel id, so
    // cancelButton() gives 0 and the default button's id is returned instead.
    return request.cancelButton() ? request.cancelButton() : request.defaultButton();
}

int CGuiModalDriver::runFileDialog(CFileDialog& dialog) {
    QFileDialog box(widgetOf(dialog.GetParentWindow()));
    box.setAcceptMode(dialog.IsOpenDialog() ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    DWORD flags = dialog.GetFlags();
    // Multiple selection wins over OFN_FILEMUSTEXIST when both flags are set.
    if (dialog.IsOpenDialog())
        box.setFileMode((flags & OFN_ALLOWMULTISELECT) ? QFileDialog::ExistingFiles
                        : (flags & OFN_FILEMUSTEXIST)   ? QFileDialog::ExistingFile
                                                        : QFileDialog::AnyFile);
    if (!(flags & OFN_OVERWRITEPROMPT)) box.setOption(QFileDialog::DontConfirmOverwrite);
    if (!dialog.GetTitle().empty()) box.setWindowTitle(QString::fromUtf8(dialog.GetTitle().c_str()));
    QStringList filters;
    for (const auto& [description, patterns] : dialog.GetFilters()) {
        QString p = QString::fromUtf8(patterns.c_str());
        // Win32 separates patterns with semicolons, Qt with spaces inside parentheses: "Text" with
        // "*.txt;*.csv" becomes "Text (*.txt *.csv)".
        p.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << QString::fromUtf8(description.c_str()) + QLatin1String(" (") + p + QLatin1Char(')');
    }
    if (!filters.isEmpty()) {
        box.setNameFilters(filters);
        // nFilterIndex counts from 1: 2 selects filters[1], while 0 gives -1 and leaves Qt's own
        // choice.
        int index = static_cast<int>(dialog.m_ofn.nFilterIndex) - 1;
        if (index >= 0 && index < filters.size()) box.selectNameFilter(filters[index]);
    }
    if (!dialog.GetDefExt().empty()) box.setDefaultSuffix(QString::fromUtf8(dialog.GetDefExt().c_str()));
    std::string initial = dialog.GetInitialPath();
    if (!initial.empty()) box.selectFile(QString::fromUtf8(initial.c_str()));
    if (box.exec() != QDialog::Accepted) return IDCANCEL;
    std::vector<std::string> paths;
    for (const QString& f : box.selectedFiles()) paths.push_back(f.toStdString());
    int filterIndex = static_cast<int>(filters.indexOf(box.selectedNameFilter()));
    if (filterIndex >= 0) dialog.m_ofn.nFilterIndex = static_cast<DWORD>(filterIndex + 1);
    std::string error;
    // SetResult can refuse the paths; its message is then shown and the caller sees a cancel.
    if (!dialog.SetResult(paths, &error)) {
        QMessageBox::warning(&box, box.windowTitle(), QString::fromUtf8(error.c_str()));
        return IDCANCEL;
    }
    return IDOK;
}

UINT CGuiModalDriver::runPopupMenu(CMenu& popup, UINT, CPoint screenPos, CWnd* owner) {
    QMenu menu(widgetOf(owner));
    HWND ownerHandle = owner ? owner->m_hWnd : nullptr;
    // Lets the owner update a menu before it appears. The handle is captured, not the CWnd
    // pointer, so IsWindow can tell when the owner is null or already destroyed.
    auto beforeShow = [ownerHandle](HMENU sub, int position) {
        if (IsWindow(ownerHandle)) {
            RixDispatchScope scope;
            ::SendMessage(ownerHandle, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(sub),
                          MAKELPARAM(static_cast<WORD>(position), FALSE));
        }
    };
    rixFillQMenu(&menu, popup.m_hMenu, beforeShow);
    QAction* chosen = menu.exec(QPoint(screenPos.x, screenPos.y));
    // exec() returns null when the menu is dismissed, which becomes 0.
    return chosen ? chosen->data().toUInt() : 0;
}
