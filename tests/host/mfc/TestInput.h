#pragma once
// Mouse input for tests: Qt mouse events sent straight to a widget.
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "host/win32/Win32Types.h"

inline void sendMouse(QWidget* target, QEvent::Type type, Qt::MouseButton button, QPoint local,
                      Qt::MouseButtons held = Qt::NoButton) {
    QPointF global = target->mapToGlobal(QPointF(local));
    QMouseEvent event(type, QPointF(local), global, button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

inline void clickMouse(QWidget* target, Qt::MouseButton button, QPoint local) {
    sendMouse(target, QEvent::MouseButtonPress, button, local, button);
    sendMouse(target, QEvent::MouseButtonRelease, button, local);
}

inline void doubleClickMouse(QWidget* target, QPoint local) {
    clickMouse(target, Qt::LeftButton, local);
    sendMouse(target, QEvent::MouseButtonDblClick, Qt::LeftButton, local, Qt::LeftButton);
    sendMouse(target, QEvent::MouseButtonRelease, Qt::LeftButton, local);
}

// The widget under a point of a window layer window's client area.
inline QWidget* widgetAtScreen(POINT screen) { return QApplication::widgetAt(screen.x, screen.y); }
