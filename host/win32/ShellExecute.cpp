/*
 * Opens documents and addresses, and starts programs, either through one replaceable handler or
 * through Qt and the desktop. ShellExecuteA settles the operation and the target first, so the
 * handler and the desktop get the same two values; WinExec hands its handler the whole command
 * line. Result codes travel as plain integers and become pseudo handles only on return, so they
 * must never be dereferenced.
 */
#include "host/win32/ShellExecute.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QUrl>
#include <cctype>
#include <cstring>
#include <string>

#include "host/win32/HostPath.h"

namespace {

RixShellHandler& handler() {
    static RixShellHandler h;
    return h;
}

HINSTANCE result(int code) { return reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(code)); }

bool hasScheme(const std::string& target) {
    // "C:\..." is a drive, not a scheme; a scheme has two letters or more.
    size_t colon = target.find(':');
    // The colon of "C:\a" is at index 1 and fails here; that of "mailto:x" is at 6 and passes. In
    // "dir/a:b" the slash rejects the name below.
    if (colon == std::string::npos || colon < 2) return false;
    for (size_t i = 0; i < colon; ++i) {
        char c = target[i];
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
    }
    return true;
}

int openWithDesktop(const char* operation, const std::string& target) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return SE_ERR_NOASSOC;
    QUrl url;
    if (hasScheme(target)) {
        url = QUrl(QString::fromUtf8(target.c_str()));
        if (!url.isValid()) return SE_ERR_FNF;
    } else {
        QFileInfo info(QString::fromUtf8(rixHostPath(target.c_str()).c_str()));
        // A missing file in an existing directory gives 2, a missing directory gives 3.
        if (!info.exists()) return info.dir().exists() ? SE_ERR_FNF : SE_ERR_PNF;
        if (std::strcmp(operation, "explore") == 0 && !info.isDir()) return SE_ERR_NOASSOC;
        url = QUrl::fromLocalFile(info.absoluteFilePath());
    }
    // 42 has no meaning beyond being above 32, the mark of success.
    if (QDesktopServices::openUrl(url)) return 42;
    // A platform without services of its own (offscreen, a bare X server)
    // still has the desktop's opener: the address goes to it as one
    // argument, no shell between.
    return QProcess::startDetached(QStringLiteral("xdg-open"), {url.toString(QUrl::FullyEncoded)}) ? 42
                                                                                                  : SE_ERR_NOASSOC;
}

}  // namespace

HINSTANCE ShellExecuteA(HWND, const char* operation, const char* file, const char*, const char* directory,
                        int) {
    if (!file || !*file) return result(SE_ERR_FNF);
    const char* op = operation && *operation ? operation : "open";
    if (std::strcmp(op, "open") != 0 && std::strcmp(op, "explore") != 0) return result(SE_ERR_NOASSOC);
    std::string target = file;
    // Qt on this host sees "C:\a" as relative because it does not begin with a slash, hence the
    // separate test for a colon in second place. For a plain name, "docs" and "a.htm" give
    // "docs/a.htm".
    if (!hasScheme(target) && directory && *directory && QDir::isRelativePath(QString::fromUtf8(file)) &&
        !(target.size() > 1 && target[1] == ':'))
        target = std::string(directory) + "/" + target;
    // The handler comes before the existence checks and the drive mapping, so it sees the path as
    // the caller wrote it, joined to the directory at most.
    if (handler()) return result(handler()(op, target.c_str()));
    return result(openWithDesktop(op, target));
}

UINT WinExec(const char* commandLine, UINT) {
    if (!commandLine || !*commandLine) return ERROR_FILE_NOT_FOUND;
    if (handler()) return static_cast<UINT>(handler()("run", commandLine));
    // Splitting here means no shell runs: quotes group words, but variables and pipes are not
    // interpreted.
    QStringList parts = QProcess::splitCommand(QString::fromUtf8(commandLine));
    if (parts.isEmpty()) return ERROR_FILE_NOT_FOUND;
    QString program = parts.takeFirst();
    return QProcess::startDetached(program, parts) ? 33 : ERROR_FILE_NOT_FOUND;
}

RixShellHandler rixSetShellHandler(RixShellHandler h) {
    // The old handler is moved out before the new one is stored, so a caller can put it back
    // later.
    RixShellHandler previous = std::move(handler());
    handler() = std::move(h);
    return previous;
}
