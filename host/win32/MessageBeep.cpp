/*
 * Beeps through Qt only when a QApplication exists; returns TRUE regardless.
 */
#include <QApplication>

#include "host/win32/MessageBoxFlags.h"

BOOL MessageBeep(UINT) {
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::beep();
    return TRUE;
}
