// Builds a tree control of 1,000,000 items (a document tree shape: a few
// tables with many entries, each with a few children) and reports the time
// to build it, to open and paint its top, and to jump to its last item.
#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <cstdio>
#include <vector>

#include "host/mfc/controls/CTreeCtrl.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    constexpr int kItems = 1000000;

    CWnd frame;
    frame.CreateEx(0, "RixWnd", "tree", WS_OVERLAPPEDWINDOW, 0, 0, 400, 600, nullptr, nullptr);
    CTreeCtrl tree;
    tree.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT,
                CRect(0, 0, 400, 600), &frame, 1);
    frame.ShowWindow(SW_SHOW);
    app.processEvents();

    QElapsedTimer timer;
    timer.start();
    char label[64];
    HTREEITEM document = tree.InsertItem("Drawing1.dxf");
    int count = 1;
    std::vector<HTREEITEM> level{document};
    // Breadth first, as the inspector's tree sink builds: 10 children per node.
    while (count < kItems) {
        std::vector<HTREEITEM> next;
        next.reserve(level.size() * 10);
        for (HTREEITEM parent : level) {
            for (int i = 0; i < 10 && count < kItems; ++i, ++count) {
                std::snprintf(label, sizeof label, "AcDbLine <%X> [(%d)]", count, count);
                TVINSERTSTRUCT insert;
                insert.hParent = parent;
                insert.hInsertAfter = TVI_LAST;
                insert.item.mask = TVIF_TEXT | TVIF_PARAM;
                insert.item.pszText = label;
                insert.item.lParam = count;
                next.push_back(tree.InsertItem(&insert));
            }
            if (count >= kItems) break;
        }
        level.swap(next);
    }
    double build = static_cast<double>(timer.nsecsElapsed()) / 1e6;

    timer.restart();
    tree.Expand(document, TVE_EXPAND);
    frame.UpdateWindow();
    app.processEvents();
    double open = static_cast<double>(timer.nsecsElapsed()) / 1e6;

    timer.restart();
    HTREEITEM last = level.back();
    tree.SelectItem(last);
    app.processEvents();
    frame.UpdateWindow();
    double jump = static_cast<double>(timer.nsecsElapsed()) / 1e6;

    std::printf("tree control: %u items built in %.1f ms (target < 1500 ms)\n", tree.GetCount(), build);
    std::printf("tree control: expand and paint the top in %.1f ms\n", open);
    std::printf("tree control: select and show the last item in %.1f ms\n", jump);
    return build < 1500 ? 0 : 1;
}
