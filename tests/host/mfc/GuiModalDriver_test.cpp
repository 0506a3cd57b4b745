#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "tests/host/mfc/TestResources.h"
#include "host/mfc/modal/AfxMessageBox.h"
#include "host/mfc/windows/CDialog.h"
#include "host/mfc/modal/CGuiModalDriver.h"
#include "host/mfc/modal/CModalDriver.h"

namespace {

using namespace test_ids;

// The GUI driver runs a real event loop; a timer plays the user, and a later
// one ends any run that is still going so that the test cannot hang.
TEST(GuiModalDriver, RunsDialogsAndMessageBoxesInAnEventLoop) {
    ScopedTestResources resources;
    CGuiModalDriver gui;
    CModalDriver::Scope scope(gui);
    CDialog dialog(kDialog);
    QTimer::singleShot(20, [&] {
        EXPECT_TRUE(dialog.IsWindowVisible());
        CModalDriver::click(dialog, IDOK);
    });
    QTimer::singleShot(3000, [&] {
        if (dialog.m_hWnd) dialog.EndDialog(-2);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);

    QTimer::singleShot(20, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->button(QMessageBox::No)->click();
    });
    QTimer::singleShot(3000, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    EXPECT_EQ(AfxMessageBox("Erase?", MB_YESNO), IDNO);
}

// Without an installed driver and without a display nothing waits for a user.
TEST(GuiModalDriver, DefaultDriverOffscreenCancelsAtOnce) {
    ScopedTestResources resources;
    ASSERT_EQ(QGuiApplication::platformName(), QLatin1String("offscreen"));
    CDialog dialog(kDialog);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(AfxMessageBox("Continue?", MB_OKCANCEL), IDCANCEL);
}

}  // namespace
