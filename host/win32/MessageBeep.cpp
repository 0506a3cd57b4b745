#include <QApplication>

#include "MessageBoxFlags.h"

BOOL MessageBeep(UINT) {
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::beep();
    return TRUE;
}
