// Fills a list box with 100,000 lines, as an event log does, and reports the
// time to fill it, to paint it, and to scroll to its end.
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "host/mfc/controls/CListBox.h"

// Each stage is timed on its own, but the exit status depends on the fill time alone: 0 below 500
// ms, otherwise 1.
int main(int argc, char** argv) {
    // The platform must be chosen before QApplication is constructed, because Qt loads its
    // platform plugin there. A value the user has set is left alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    constexpr int kLines = 100000;

    CWnd frame;
    frame.CreateEx(0, "RixWnd", "list", WS_OVERLAPPEDWINDOW, 0, 0, 500, 400, nullptr, nullptr);
    CListBox list;
    list.CreateEx(WS_EX_CLIENTEDGE, "LISTBOX", "listbox",
                  WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                  CRect(0, 0, 500, 400), &frame, 123);
    frame.ShowWindow(SW_SHOW);
    app.processEvents();

    QElapsedTimer timer;
    timer.start();
    char line[128];
    for (int i = 0; i < kLines; ++i) {
        std::snprintf(line, sizeof line, "objectModified: Db 0x%08x Id %08d <AcDbLine> handle %X", 0x1234abcd, i, i);
        list.AddString(line);
    }
    double fill = static_cast<double>(timer.nsecsElapsed()) / 1e6;

    // The fill time is already saved, so work the list put off until events are processed counts
    // as painting.
    timer.restart();
    app.processEvents();
    frame.UpdateWindow();
    double paint = static_cast<double>(timer.nsecsElapsed()) / 1e6;

    timer.restart();
    list.SetTopIndex(list.GetCount() - 1);
    list.SetCurSel(list.GetCount() - 1);
    app.processEvents();
    frame.UpdateWindow();
    double scroll = static_cast<double>(timer.nsecsElapsed()) / 1e6;

    // An event log: every new line is kept in sight, scrolling when it leaves the page.
    CListBox log;
    log.CreateEx(WS_EX_CLIENTEDGE, "LISTBOX", "listbox",
                 WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT |
                     LBS_EXTENDEDSEL,
                 CRect(0, 0, 500, 400), &frame, 124);
    constexpr int kLogLines = 20000;
    timer.restart();
    for (int i = 0; i < kLogLines; ++i) {
        std::snprintf(line, sizeof line, "commandWillStart: LINE %d", i);
        log.AddString(line);
        int index = log.GetCount() - 1;
        CRect client;
        log.GetClientRect(&client);
        // The offset from the top line to the last one that fits whole: a client height of 380
        // with 16 high items gives 380 / 16 - 1 = 22.
        int visible = client.Height() / log.GetItemHeight(index) - 1;
        if (log.GetTopIndex() + visible < index) {
            int top = index - visible / 2;
            log.SetTopIndex(top < 0 || top > index ? index : top);
        }
    }
    double logging = static_cast<double>(timer.nsecsElapsed()) / 1e6;

    std::printf("list box: %d lines filled in %.1f ms (target < 500 ms)\n", list.GetCount(), fill);
    std::printf("list box: %d log lines, each kept in sight, in %.1f ms\n", kLogLines, logging);
    std::printf("list box: first paint in %.1f ms\n", paint);
    std::printf("list box: scroll to the end and select in %.1f ms\n", scroll);
    return fill < 500 ? 0 : 1;
}
