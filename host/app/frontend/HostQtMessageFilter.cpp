/*
 * Puts a message handler in front of Qt's and drops messages that begin with one of two texts.
 * install keeps the earlier handler, to pass the rest on and for remove to restore.
 */
#include "host/app/frontend/HostQtMessageFilter.h"

#include <QString>
#include <QtGlobal>

namespace {
QtMessageHandler g_previous = nullptr;
bool g_installed = false;

void filtered(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support")) ||
        message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    if (g_previous) g_previous(type, context, message);
    else qt_message_output(type, context, message);
}
}  // namespace

void HostQtMessageFilter::install() {
    // A second install would save filtered as its own predecessor, and it would then call itself
    // endlessly.
    if (g_installed) return;
    g_installed = true;
    g_previous = qInstallMessageHandler(filtered);
}

void HostQtMessageFilter::remove() {
    if (!g_installed) return;
    qInstallMessageHandler(g_previous);
    g_previous = nullptr;
    g_installed = false;
}
