/*
 * Makes a window accept dropped DXF files by filtering its events. A drag is accepted only if
 * drawingsOf finds a local .dxf file among its URLs, and a drop runs the same test and hands the
 * files found to m_open one by one.
 */
#include "host/app/window/HostDropTarget.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

HostDropTarget::HostDropTarget(QWidget* window, std::function<void(const std::string&)> open)
    : QObject(window), m_open(std::move(open)) {
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

std::vector<std::string> HostDropTarget::drawingsOf(const QList<QUrl>& urls) {
    std::vector<std::string> out;
    for (const QUrl& url : urls)
        if (url.isLocalFile() && url.toLocalFile().endsWith(".dxf", Qt::CaseInsensitive))
            out.push_back(url.toLocalFile().toStdString());
    return out;
}

bool HostDropTarget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        // The drag enter and drag move events both derive from QDropEvent, so one cast serves
        // both.
        auto* drag = static_cast<QDropEvent*>(event);
        if (drag->mimeData()->hasUrls() && !drawingsOf(drag->mimeData()->urls()).empty()) drag->acceptProposedAction();
        // Consumed even when not accepted, so the window's own drag handling doesn't see it.
        return true;
    }
    if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        std::vector<std::string> files = drawingsOf(drop->mimeData()->urls());
        if (files.empty()) return true;
        drop->acceptProposedAction();
        for (const std::string& f : files)
            if (m_open) m_open(f);
        return true;
    }
    return QObject::eventFilter(watched, event);
}
