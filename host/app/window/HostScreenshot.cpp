/*
 * Renders the visible top-level windows into PNG files. write() asks windows() for the list, saves
 * each window under the name numberedPath() gives for its index, and stops at the first failure.
 */
#include "host/app/window/HostScreenshot.h"

#include <QApplication>
#include <QPixmap>
#include <QWidget>
#include <algorithm>

std::string HostScreenshot::numberedPath(const std::string& path, int number) {
    if (number == 0) return path;
    std::size_t slash = path.find_last_of('/');
    std::size_t dot = path.find_last_of('.');
    std::string suffix = "-" + std::to_string(number);
    // Only a dot inside the file name starts an extension. In "/tmp/a.b/shot" the dot comes before
    // the last slash, and in ".png" it is at 0, which equals npos + 1, so both get the number at
    // the end.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash) || dot == slash + 1)
        return path + suffix;
    return path.substr(0, dot) + suffix + path.substr(dot);
}

std::vector<QWidget*> HostScreenshot::windows(QWidget* mainWindow) {
    std::vector<QWidget*> out;
    if (mainWindow && mainWindow->isVisible()) out.push_back(mainWindow);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == mainWindow || !w->isVisible() || !w->isWindow()) continue;
        Qt::WindowType type = w->windowType();
        if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen || type == Qt::Desktop) continue;
        out.push_back(w);
    }
    // Qt keeps no order of its windows: by title, so runs name files alike.
    if (!out.empty())
        std::stable_sort(out.begin() + 1, out.end(),
                         [](QWidget* a, QWidget* b) { return a->windowTitle() < b->windowTitle(); });
    return out;
}

std::vector<std::string> HostScreenshot::write(QWidget* mainWindow, const std::string& path, std::string& error) {
    std::vector<std::string> written;
    // Events still pending, such as layout and painting of a window just shown, are handled before
    // the windows are listed and grabbed.
    QApplication::processEvents();
    std::vector<QWidget*> list = windows(mainWindow);
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::string file = numberedPath(path, static_cast<int>(i));
        QPixmap shot = list[i]->grab();
        if (shot.isNull() || !shot.save(QString::fromStdString(file), "PNG")) {
            error = "cannot write the screenshot " + file;
            return written;
        }
        written.push_back(file);
    }
    if (list.empty()) error = "there is no window to take a screenshot of";
    return written;
}
