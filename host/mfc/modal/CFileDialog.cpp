/*
 * Holds the settings of a file dialog, passes itself to the current modal driver and checks the
 * paths the driver hands back. A driver can read the proposed path and the flags, and must call
 * SetResult successfully before returning IDOK. The path getters work from the stored result, the
 * single-file ones from its first entry, and give empty strings while nothing is stored.
 */
#include "host/mfc/modal/CFileDialog.h"

#include <QDir>
#include <QFileInfo>

#include "host/mfc/modal/CModalDriver.h"
#include "host/win32/HostPath.h"
#include "host/win32/MessageBoxFlags.h"

IMPLEMENT_DYNAMIC(CFileDialog, CObject)

CFileDialog::CFileDialog(BOOL openFileDialog, const char* defaultExtension, const char* fileName, DWORD flags,
                         const char* filter, CWnd* parent)
    : m_open(openFileDialog),
      m_defaultExtension(defaultExtension ? defaultExtension : ""),
      m_fileName(fileName ? fileName : ""),
      m_parent(parent) {
    m_ofn.Flags = flags;
    // Stored without its dot, because SetResult adds one: ".txt" becomes "txt".
    if (!m_defaultExtension.empty() && m_defaultExtension[0] == '.') m_defaultExtension.erase(0, 1);
    // "desc|patterns|desc|patterns||"
    std::vector<std::string> parts;
    std::string current;
    // For "Text|*.txt|All|*.*||" this collects Text, *.txt, All, *.* and an empty part from the
    // closing bar; the pairing loop below then makes two pairs and drops the odd part.
    for (const char* p = filter; p && *p; ++p) {
        if (*p == '|') {
            parts.push_back(current);
            current.clear();
        } else {
            current += *p;
        }
    }
    if (!current.empty()) parts.push_back(current);
    for (size_t i = 0; i + 1 < parts.size(); i += 2)
        if (!parts[i].empty() || !parts[i + 1].empty()) m_filters.emplace_back(parts[i], parts[i + 1]);
}

INT_PTR CFileDialog::DoModal() {
    // An earlier result is dropped first, so a cancelled second run cannot leave old paths behind.
    m_result.clear();
    int result = CModalDriver::current().runFileDialog(*this);
    if (result != IDOK) m_result.clear();
    return result == IDOK && !m_result.empty() ? IDOK : IDCANCEL;
}

std::string CFileDialog::GetInitialPath() const {
    std::string name = rixHostPath(m_fileName.c_str());
    // An absolute file name wins over the initial directory; with no name the directory alone is
    // proposed.
    if (m_ofn.lpstrInitialDir && *m_ofn.lpstrInitialDir && QDir::isRelativePath(QString::fromUtf8(name.c_str())))
        name = rixHostPath(m_ofn.lpstrInitialDir) + (name.empty() ? "" : "/" + name);
    return name;
}

bool CFileDialog::SetResult(const std::vector<std::string>& paths, std::string* error) {
    std::vector<std::string> result;
    for (const std::string& given : paths) {
        std::string path = rixHostPath(given.c_str());
        QFileInfo info(QString::fromUtf8(path.c_str()));
        // With default "txt", "report" becomes "report.txt" and "notes.md" stays. An open dialog
        // keeps "report" if something of that name exists.
        if (!m_defaultExtension.empty() && info.suffix().isEmpty() && !info.fileName().isEmpty() &&
            !(m_open && info.exists())) {
            path += "." + m_defaultExtension;
            // Rebuilt so that the checks below see the path with its extension.
            info = QFileInfo(QString::fromUtf8(path.c_str()));
        }
        if (info.fileName().isEmpty() || info.isDir()) {
            if (error) *error = "\"" + given + "\" is not a file name.";
            return false;
        }
        if ((m_ofn.Flags & (OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST)) && !info.dir().exists()) {
            if (error) *error = "The folder of \"" + given + "\" does not exist.";
            return false;
        }
        if ((m_ofn.Flags & OFN_FILEMUSTEXIST) && !info.exists()) {
            if (error) *error = "The file \"" + given + "\" does not exist.";
            return false;
        }
        result.push_back(info.absoluteFilePath().toStdString());
    }
    if (result.empty() || (result.size() > 1 && !(m_ofn.Flags & OFN_ALLOWMULTISELECT))) {
        if (error) *error = "Choose one file.";
        return false;
    }
    // Stored after the checks have passed, so a rejected call leaves the previous result
    // unchanged.
    m_result = result;
    return true;
}

std::string CFileDialog::GetPathName() const { return m_result.empty() ? std::string() : m_result.front(); }

std::string CFileDialog::GetFileName() const {
    return QFileInfo(QString::fromUtf8(GetPathName().c_str())).fileName().toStdString();
}

std::string CFileDialog::GetFileExt() const {
    return QFileInfo(QString::fromUtf8(GetPathName().c_str())).suffix().toStdString();
}

// Cuts at the last dot: "a.tar.gz" gives "a.tar", while GetFileExt gives "gz".
std::string CFileDialog::GetFileTitle() const {
    return QFileInfo(QString::fromUtf8(GetPathName().c_str())).completeBaseName().toStdString();
}

std::string CFileDialog::GetFolderPath() const {
    return m_result.empty() ? std::string()
                            : QFileInfo(QString::fromUtf8(GetPathName().c_str())).absolutePath().toStdString();
}

// A POSITION here is a 1-based index, so that null can mean the end. With two paths it goes 1, 2,
// null.
POSITION CFileDialog::GetStartPosition() const {
    return m_result.empty() ? nullptr : reinterpret_cast<POSITION>(static_cast<UINT_PTR>(1));
}

std::string CFileDialog::GetNextPathName(POSITION& position) const {
    auto index = static_cast<size_t>(reinterpret_cast<UINT_PTR>(position));
    if (index == 0 || index > m_result.size()) {
        position = nullptr;
        return std::string();
    }
    position = index < m_result.size() ? reinterpret_cast<POSITION>(static_cast<UINT_PTR>(index + 1)) : nullptr;
    return m_result[index - 1];
}
