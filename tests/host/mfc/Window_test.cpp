/*
 * Exercises the window layer on real Qt widgets: geometry and size messages, fonts, edit controls,
 * destruction, placement, run-time classes, command routing, colours, timers, shell opening and
 * window icons. Most tests hang their windows below a hidden top-level Recorder, which turns the
 * messages it receives into lists that can be compared afterwards. Messages sent directly are
 * checked at once, while timers need a running event loop. The shell tests change process-wide
 * state, the handler or the PATH, and put it back before they end.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <string>
#include <vector>

#include "host/mfc/controls/CButton.h"
#include "host/mfc/gdi/CClientDC.h"
#include "host/mfc/controls/CEdit.h"
#include "host/mfc/gdi/CFont.h"
#include "host/mfc/windows/CFrameWnd.h"
#include "host/mfc/controls/CListBox.h"
#include "host/mfc/modal/CModalDriver.h"
#include "host/mfc/controls/CStatic.h"
#include "host/mfc/controls/CToolTipCtrl.h"
#include "host/mfc/windows/CView.h"
#include "host/win32/ModuleInstance.h"
#include "host/win32/ShellExecute.h"
#include "host/win32/SystemMetrics.h"

namespace {

// Notes messages in the order they arrive. It does not delete itself in PostNcDestroy, so it may
// live on the stack or as a member, and one made with new must be deleted by its owner.
class Recorder : public CWnd {
public:
    std::vector<std::string> events;
    std::vector<CSize> sizes;
    std::vector<UINT_PTR> timers;
    void OnSize(UINT, int cx, int cy) override { sizes.emplace_back(cx, cy); }
    // The window still exists at this point, so its text can be read; in PostNcDestroy the handle
    // is already gone.
    void OnDestroy() override { events.push_back("destroy " + GetWindowText()); }
    void PostNcDestroy() override { events.push_back("gone"); }
    void OnTimer(UINT_PTR id) override { timers.push_back(id); }
    // Stored as "id/code": the low word of wParam is the control or command id, the high word the
    // notification code.
    BOOL OnCommand(WPARAM wParam, LPARAM) override {
        events.push_back("command " + std::to_string(LOWORD(wParam)) + "/" + std::to_string(HIWORD(wParam)));
        return TRUE;
    }
};

class WindowTest : public ::testing::Test {
protected:
    // The window is created without WS_VISIBLE and stays hidden until a test shows it.
    void SetUp() override {
        ASSERT_TRUE(top.CreateEx(0, "RixWnd", "top", WS_OVERLAPPED, 0, 0, 400, 300, nullptr, nullptr));
    }
    Recorder top;
};

TEST_F(WindowTest, ChildGeometryAndSizeMessagesAreImmediateEvenWhenHidden) {
    Recorder child;
    ASSERT_TRUE(child.Create(nullptr, "child", WS_CHILD, CRect(10, 20, 60, 70), &top, 5));
    // Exactly one size message, sent during creation: 60 - 10 by 70 - 20.
    EXPECT_EQ(child.sizes, (std::vector<CSize>{CSize(50, 50)}));  // after creation
    child.MoveWindow(5, 6, 120, 80);
    EXPECT_EQ(child.sizes.back(), CSize(120, 80));
    CRect r;
    child.GetWindowRect(&r);
    top.ScreenToClient(&r);
    // MoveWindow takes position and size, the rectangle holds edges: 5 + 120 = 125 and 6 + 80 =
    // 86.
    EXPECT_EQ(r, CRect(5, 6, 125, 86));
    // SWP_NOSIZE makes the 1 by 1 size meaningless, so the window keeps 120 by 80 and ends at 150
    // and 120.
    child.SetWindowPos(nullptr, 30, 40, 1, 1, SWP_NOSIZE | SWP_NOZORDER);
    child.GetWindowRect(&r);
    top.ScreenToClient(&r);
    EXPECT_EQ(r, CRect(30, 40, 150, 120));
    // The reverse case: SWP_NOMOVE ignores the position, and SWP_SHOWWINDOW sets the visible style
    // even though nothing appears on screen yet.
    child.SetWindowPos(nullptr, 0, 0, 10, 10, SWP_NOMOVE | SWP_NOZORDER | SWP_SHOWWINDOW);
    child.GetClientRect(&r);
    EXPECT_EQ(r, CRect(0, 0, 10, 10));
    EXPECT_TRUE(child.GetStyle() & WS_VISIBLE);
    EXPECT_FALSE(child.IsWindowVisible());  // its parent is hidden
    EXPECT_EQ(top.GetDlgItem(5), &child);
    EXPECT_EQ(child.GetParent(), &top);

    // A scrolled control's client area is inside its border.
    CListBox list;
    ASSERT_TRUE(list.CreateEx(WS_EX_CLIENTEDGE, "LISTBOX", "", WS_CHILD | WS_BORDER, CRect(0, 0, 100, 100), &top, 6));
    list.GetClientRect(&r);
    // The width of the border depends on the widget style, so the test gives a range instead of a
    // number.
    EXPECT_LT(r.Width(), 100);
    EXPECT_GT(r.Width(), 80);
}

TEST_F(WindowTest, FontsAndTextExtents) {
    CButton button;
    ASSERT_TRUE(button.Create("OK", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, 80, 20), &top, 1));
    // Zero means that no font was set and the control draws with the default one.
    EXPECT_EQ(button.SendMessage(WM_GETFONT), 0);
    CFont big, small;
    // Sizes are in tenths of a point: 240 is 24 points, 80 is 8 points.
    ASSERT_TRUE(big.CreatePointFont(240, "Sans"));
    ASSERT_TRUE(small.CreatePointFont(80, "Sans"));
    button.SetFont(&big);
    EXPECT_EQ(reinterpret_cast<HFONT>(button.SendMessage(WM_GETFONT)), static_cast<HFONT>(big));
    // Compares the handles, as GetFont need not return the very CFont object that was set.
    EXPECT_EQ(button.GetFont()->m_hObject, big.m_hObject);
    LOGFONTA lf;
    ASSERT_EQ(big.GetLogFont(&lf), static_cast<int>(sizeof lf));
    // 24 * 96 / 72 = 32; the minus sign says that the height is that of the characters without the
    // internal leading.
    EXPECT_EQ(lf.lfHeight, -32);  // 24 points at 96 dots per inch

    CClientDC dc(&button);
    CSize plain = dc.GetTextExtent("Measure me");
    dc.SelectObject(&big);
    CSize large = dc.GetTextExtent("Measure me");
    dc.SelectObject(&small);
    CSize little = dc.GetTextExtent("Measure me");
    // The fonts installed differ between machines, so sizes are only compared with each other or
    // with zero.
    EXPECT_GT(large.cx, little.cx);
    EXPECT_GT(large.cy, little.cy);
    EXPECT_GT(plain.cx, 0);
    EXPECT_EQ(dc.GetTextExtent("").cx, 0);
    EXPECT_EQ(GetSystemMetrics(SM_CXBORDER), 1);
    EXPECT_EQ(GetSystemMetrics(SM_CYBORDER), 1);
    EXPECT_GT(GetSystemMetrics(SM_CXSCREEN), 0);
}

TEST_F(WindowTest, EditTextKeepsCrLfAndReportsChanges) {
    CEdit multi, single;
    ASSERT_TRUE(multi.CreateEx(WS_EX_CLIENTEDGE, "EDIT", "",
                               WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_AUTOHSCROLL | ES_READONLY,
                               CRect(0, 0, 50, 50), &top, 123));
    multi.SetWindowText("Class:\tAcDbLine\r\nHandle:\t1F\r\n");
    EXPECT_EQ(multi.GetWindowText(), "Class:\tAcDbLine\r\nHandle:\t1F\r\n");
    // Two line ends make three lines, the last of them empty.
    EXPECT_EQ(multi.GetLineCount(), 3);
    // Input by the driver counts as typing, so it respects ES_READONLY, which SetWindowText above
    // did not have to.
    EXPECT_FALSE(CModalDriver::input(multi, "typed"));  // read-only
    EXPECT_TRUE(top.events.empty());  // setting a multi-line text is no change of the user

    ASSERT_TRUE(single.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 50, 20), &top, 124));
    EXPECT_TRUE(CModalDriver::input(single, "12"));
    EXPECT_EQ(single.GetWindowText(), "12");
    // The two characters arrive as one input and give a single EN_CHANGE. It is also the first
    // event in the list, since the multi-line edit sent none.
    EXPECT_EQ(top.events, (std::vector<std::string>{"command 124/" + std::to_string(EN_CHANGE)}));
}

TEST_F(WindowTest, DestroyingAParentTakesItsChildrenFirst) {
    auto* parent = new Recorder;
    ASSERT_TRUE(parent->Create(nullptr, "parent", WS_CHILD, CRect(0, 0, 10, 10), &top, 1));
    Recorder child;
    ASSERT_TRUE(child.Create(nullptr, "child", WS_CHILD, CRect(0, 0, 5, 5), parent, 2));
    // Kept aside because destruction clears m_hWnd, and the old value is needed to show that it no
    // longer leads to a window.
    HWND childHandle = child.m_hWnd;
    parent->DestroyWindow();
    EXPECT_EQ(parent->events, (std::vector<std::string>{"destroy parent", "gone"}));
    // The child gets the full sequence although nobody destroyed it directly.
    EXPECT_EQ(child.events, (std::vector<std::string>{"destroy child", "gone"}));
    EXPECT_EQ(child.m_hWnd, nullptr);
    EXPECT_FALSE(IsWindow(childHandle));
    EXPECT_EQ(CWnd::FromHandle(childHandle), nullptr);
    // DestroyWindow ends the window, not the C++ object.
    delete parent;
}

TEST_F(WindowTest, PlacementRoundTripsForTopLevelWindows) {
    WINDOWPLACEMENT placement;
    ASSERT_TRUE(top.GetWindowPlacement(&placement));
    EXPECT_EQ(placement.showCmd, static_cast<UINT>(SW_HIDE));
    // Keeps the size of 400 by 300 and moves the window to 50, 60, so a mix-up of sizes and edges
    // would show in the comparison below.
    placement.rcNormalPosition = RECT{50, 60, 450, 360};
    placement.showCmd = SW_SHOWNORMAL;
    ASSERT_TRUE(top.SetWindowPlacement(&placement));
    EXPECT_TRUE(top.IsWindowVisible());
    WINDOWPLACEMENT again;
    ASSERT_TRUE(top.GetWindowPlacement(&again));
    EXPECT_EQ(again.showCmd, static_cast<UINT>(SW_SHOWNORMAL));
    const RECT& r = again.rcNormalPosition;
    EXPECT_EQ((std::vector<LONG>{r.left, r.top, r.right, r.bottom}), (std::vector<LONG>{50, 60, 450, 360}));
    CRect client;
    top.GetClientRect(&client);
    // The client area can be smaller than the placement rectangle, which covers the frame as well.
    EXPECT_EQ(top.sizes.back(), client.Size());  // WM_SIZE reports the client area
}

TEST_F(WindowTest, RunTimeClassesCreateByNameAndCastSafely) {
    const CRuntimeClass* cls = CRuntimeClass::FromName("CListBox");
    ASSERT_NE(cls, nullptr);
    EXPECT_TRUE(cls->IsDerivedFrom(RUNTIME_CLASS(CWnd)));
    // The object has no window yet; the caller owns it and deletes it through the base class.
    CObject* object = cls->CreateObject();
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(CListBox)));
    EXPECT_NE(DYNAMIC_DOWNCAST(CWnd, object), nullptr);
    EXPECT_EQ(DYNAMIC_DOWNCAST(CEdit, object), nullptr);
    delete object;
    // The class is found by its name, but it is not registered as creatable, so CreateObject gives
    // null instead of an object.
    EXPECT_EQ(CRuntimeClass::FromName("CView")->CreateObject(), nullptr);  // no dynamic creation
    EXPECT_EQ(CRuntimeClass::FromName("NoSuchClass"), nullptr);
}

TEST_F(WindowTest, CommandsGoToTheActiveViewFirst) {
    struct View : CView {
        std::vector<UINT> got;
        // Takes command 7 and passes everything else to the base class, so command 8 runs through
        // the normal route and finds no taker.
        BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info) override {
            if (code == CN_COMMAND && id == 7) return got.push_back(id), TRUE;
            return CView::OnCmdMsg(id, code, extra, info);
        }
        void PostNcDestroy() override {}  // a stack object here
    } view;
    // A frame window deletes itself once its window is destroyed, so it has to come from new and
    // is not deleted here.
    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, "frame"));
    // RecalcLayout looks for the child with this id and stretches it over the client area; the 10
    // by 10 rectangle is only a start.
    ASSERT_TRUE(view.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), frame, AFX_IDW_PANE_FIRST));
    frame->SetActiveView(&view, FALSE);
    frame->RecalcLayout();
    // With no code in the high word and no control handle, this is a command from a menu.
    frame->SendMessage(WM_COMMAND, 7);
    frame->SendMessage(WM_COMMAND, 8);  // nobody's: ignored
    EXPECT_EQ(view.got, (std::vector<UINT>{7}));
    CRect client, pane;
    frame->GetClientRect(&client);
    view.GetClientRect(&pane);
    EXPECT_EQ(pane.Size(), client.Size());  // the pane fills the client
    frame->DestroyWindow();
    EXPECT_EQ(view.m_hWnd, nullptr);
}

TEST_F(WindowTest, StaticAsksItsOwnerForColoursAndReportsClicks) {
    struct Link : CStatic {
        int clicks = 0;
        // Called for the control's own colours before it paints. The null brush together with the
        // transparent mode leaves the background as it is.
        HBRUSH CtlColor(CDC* dc, UINT) override {
            dc->SetTextColor(RGB(0, 0, 238));
            dc->SetBkMode(TRANSPARENT);
            return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
        }
        // Returning TRUE keeps the click in the control, which is why the parent's list stays
        // empty below.
        BOOL OnClicked() override { return ++clicks, TRUE; }
    } link;
    ASSERT_TRUE(link.Create("&Web page", WS_CHILD | WS_VISIBLE | SS_NOTIFY, CRect(0, 0, 100, 20), &top, 9));
    // widgetAt finds only widgets on screen, so the top window has to be shown first.
    top.ShowWindow(SW_SHOW);
    link.UpdateWindow();
    CPoint p(5, 5);
    link.ClientToScreen(&p);
    auto* widget = qobject_cast<QLabel*>(QApplication::widgetAt(p.x, p.y));
    ASSERT_NE(widget, nullptr);
    // The ampersand marks the shortcut letter and is not part of the shown text.
    EXPECT_EQ(widget->text(), "Web page");
    // Rendering the widget forces a paint, and with it the CtlColor call that puts the colour into
    // the palette.
    widget->grab();
    EXPECT_EQ(widget->palette().color(QPalette::WindowText), QColor(0, 0, 238));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // The press alone counts as the click; no release is sent.
    QApplication::sendEvent(widget, &press);
    EXPECT_EQ(link.clicks, 1);
    EXPECT_TRUE(top.events.empty());

    CToolTipCtrl tip;
    ASSERT_TRUE(tip.Create(&link));
    ASSERT_TRUE(tip.AddTool(&link, "https://example.org/", nullptr, 1));
    EXPECT_EQ(widget->toolTip(), "https://example.org/");
    tip.UpdateTipText("https://example.org/about", &link, 1);
    EXPECT_EQ(widget->toolTip(), "https://example.org/about");
}

TEST_F(WindowTest, TimersTickUntilKilled) {
    EXPECT_EQ(top.SetTimer(100, 5), 100u);
    // Timer messages arrive through the event loop, so the test runs one for 60 ms. It asks for at
    // least one tick, not for about twelve, as a busy machine may deliver fewer.
    QEventLoop loop;
    QTimer::singleShot(60, &loop, &QEventLoop::quit);
    loop.exec();
    ASSERT_FALSE(top.timers.empty());
    EXPECT_EQ(top.timers.front(), 100u);
    EXPECT_TRUE(top.KillTimer(100));
    // The timer is gone, so a second attempt has nothing to stop.
    EXPECT_FALSE(top.KillTimer(100));
    size_t ticks = top.timers.size();
    // Runs the loop once more, long enough for several ticks, to show that none arrive after the
    // kill.
    QTimer::singleShot(30, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(top.timers.size(), ticks);
}

TEST(ShellOpen, GoesToTheInstalledHandler) {
    std::vector<std::string> opened;
    // The handler refers to the local list, so the previous one must be put back before this test
    // returns. Its 42 should come through as the result.
    RixShellHandler previous = rixSetShellHandler([&](const char* operation, const char* target) {
        opened.push_back(std::string(operation) + " " + target);
        return 42;
    });
    struct Case {
        const char* operation;
        const char* file;
        const char* directory;
        INT_PTR result;
        const char* seen;
    };
    // A null operation means "open", and a relative file is joined to the directory: "/tmp" and
    // "report.htm" give "/tmp/report.htm". Printing and an empty file name fail before the handler
    // is asked, so for those nothing is recorded.
    for (const Case& c : {Case{nullptr, "https://example.org/", nullptr, 42, "open https://example.org/"},
                          Case{"open", "report.htm", "/tmp", 42, "open /tmp/report.htm"},
                          Case{"print", "report.htm", nullptr, SE_ERR_NOASSOC, nullptr},
                          Case{"open", "", nullptr, SE_ERR_FNF, nullptr}}) {
        opened.clear();
        EXPECT_EQ(reinterpret_cast<INT_PTR>(ShellExecuteA(nullptr, c.operation, c.file, nullptr, c.directory, SW_SHOW)),
                  c.result)
            << c.file;
        EXPECT_EQ(opened, c.seen ? std::vector<std::string>{c.seen} : std::vector<std::string>{});
    }
    opened.clear();
    // A command line is passed on whole, quotes included, under the operation "run".
    EXPECT_EQ(WinExec("browser \"https://example.org/\"", SW_SHOW), 42u);
    EXPECT_EQ(opened, (std::vector<std::string>{"run browser \"https://example.org/\""}));
    rixSetShellHandler(previous);
}

TEST(ShellOpen, WithoutAHandlerTheDesktopsOpenerGetsTheAddressAsOneArgument) {
    // A stand-in opener first on the path that writes down its arguments.
    const std::string dir = testing::TempDir() + "rix-shell-open";
    // Leftovers of an aborted run could contain an args.txt, which would end the wait below too
    // early.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        // The block closes the file before it is executed; a script still open for writing may be
        // refused.
        std::ofstream opener(dir + "/xdg-open");
        // The script writes the number of its arguments and then each on its own line. It writes
        // to args.tmp and renames it, so args.txt appears only when it is complete.
        opener << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" << dir << "/args.tmp\"\nmv \"" << dir << "/args.tmp\" \""
               << dir << "/args.txt\"\n";
    }
    std::filesystem::permissions(dir + "/xdg-open", std::filesystem::perms::owner_all);
    const std::string path = qEnvironmentVariable("PATH").toStdString();
    // The old path stays behind the new directory because the script itself needs mv.
    qputenv("PATH", QByteArray::fromStdString(dir + ":" + path));
    // Semicolon, ampersand and $( ) would split or change the address if it ever went through a
    // shell.
    const char address[] = "https://example.org/a;b&c?d=$(e)";
    const INT_PTR result = reinterpret_cast<INT_PTR>(ShellExecuteA(nullptr, "open", address, nullptr, nullptr, SW_SHOW));
    qputenv("PATH", QByteArray::fromStdString(path));
    // As with the Windows function, values above 32 mean success.
    EXPECT_GT(result, 32);
    std::string args;
    // The opener runs on its own after the call has returned, so the test waits for its file, at
    // most 100 * 20 ms = 2 seconds.
    for (int i = 0; i < 100 && !std::filesystem::exists(dir + "/args.txt"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ifstream in(dir + "/args.txt");
    // The text has no null character, so this reads the whole file and not just its first line.
    std::getline(in, args, '\0');
    EXPECT_EQ(args, std::string("1\n") + address + "\n");
    // Without an opener on the path the open fails and says so.
    std::filesystem::remove(dir + "/xdg-open");
    // Only the now empty directory is searched, so an opener installed on the machine cannot be
    // found.
    qputenv("PATH", QByteArray::fromStdString(dir));
    EXPECT_EQ(reinterpret_cast<INT_PTR>(ShellExecuteA(nullptr, "open", address, nullptr, nullptr, SW_SHOW)),
              SE_ERR_NOASSOC);
    qputenv("PATH", QByteArray::fromStdString(path));
    std::filesystem::remove_all(dir);
}

}  // namespace

TEST(WindowIcon, AWindowOfAClassWithAnIconShowsIt) {
    // A 2 x 1 icon in tables of the test's own.
    static const unsigned pixels[] = {0xFFFF0000u, 0xFF0000FFu};
    // The tables are static because the module keeps pointers to them.
    static const RixIconResource icons[] = {{7, 2, 1, pixels}};
    static const RixResourceModule tables = {kRixResourceMagic, kRixResourceFormat, "ENU", nullptr, 0, nullptr, 0,
                                             nullptr, 0, nullptr, icons, 1};
    HINSTANCE instance = rixResourceInstance(&tables);
    HICON icon = LoadIcon(instance, MAKEINTRESOURCE(7));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(LoadIcon(instance, MAKEINTRESOURCE(7)), icon) << "loaded once";
    EXPECT_EQ(LoadIcon(instance, MAKEINTRESOURCE(8)), nullptr);
    // Without a module there is no table to look in, even though the id exists in this one.
    EXPECT_EQ(LoadIcon(nullptr, MAKEINTRESOURCE(7)), nullptr);

    auto* frame = new CFrameWnd;
    // The icon belongs to the registered window class and reaches the frame through the class
    // name, without a call to SetIcon.
    ASSERT_TRUE(frame->Create(AfxRegisterWndClass(0, nullptr, nullptr, icon), "iconic", WS_OVERLAPPEDWINDOW,
                              CRect(0, 0, 200, 100)));
    EXPECT_EQ(frame->GetIcon(TRUE), icon);
    QWidget* shown = nullptr;
    // The frame does not hand out its widget here, so it is found among the top-level ones by its
    // title.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowTitle() == "iconic") shown = w;
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->windowIcon().isNull());
    // SetIcon returns the icon it replaces; null takes the icon off the window.
    EXPECT_EQ(frame->SetIcon(nullptr, TRUE), icon);
    EXPECT_TRUE(shown->windowIcon().isNull());
    frame->DestroyWindow();
}
