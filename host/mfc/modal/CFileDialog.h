#pragma once
// The file open and save dialog, run through the modal driver. The filter
// is the Windows form "Text files (*.txt)|*.txt|All files (*.*)|*.*||".
// Paths in the result are this host's paths.
#include <string>
#include <utility>
#include <vector>

#include "host/mfc/collections/CMap.h"
#include "host/mfc/core/CObject.h"
#include "host/win32/MessageBoxFlags.h"

class CWnd;

constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
constexpr DWORD OFN_ALLOWMULTISELECT = 0x00000200;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
constexpr DWORD OFN_CREATEPROMPT = 0x00002000;
constexpr DWORD OFN_NOREADONLYRETURN = 0x00008000;
constexpr DWORD OFN_EXPLORER = 0x00080000;
constexpr DWORD OFN_ENABLESIZING = 0x00800000;

// The parts of the Win32 dialog record that callers set before DoModal.
struct OPENFILENAME {
    DWORD Flags = 0;
    DWORD nFilterIndex = 1;         // 1-based
    const char* lpstrInitialDir = nullptr;
    const char* lpstrTitle = nullptr;
};

class CFileDialog : public CObject {
    DECLARE_DYNAMIC(CFileDialog)
public:
    explicit CFileDialog(BOOL openFileDialog, const char* defaultExtension = nullptr, const char* fileName = nullptr,
                         DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const char* filter = nullptr,
                         CWnd* parent = nullptr);

    OPENFILENAME m_ofn;

    virtual INT_PTR DoModal();  // IDOK or IDCANCEL
    std::string GetPathName() const;
    std::string GetFileName() const;
    std::string GetFileExt() const;
    std::string GetFileTitle() const;
    std::string GetFolderPath() const;
    POSITION GetStartPosition() const;
    std::string GetNextPathName(POSITION& position) const;

    // For drivers.
    BOOL IsOpenDialog() const { return m_open; }
    DWORD GetFlags() const { return m_ofn.Flags; }
    std::string GetTitle() const { return m_ofn.lpstrTitle ? m_ofn.lpstrTitle : ""; }
    const std::string& GetDefExt() const { return m_defaultExtension; }
    // (description, patterns) pairs; patterns separated by ';'.
    const std::vector<std::pair<std::string, std::string>>& GetFilters() const { return m_filters; }
    // The proposed path: the initial directory and file name, mapped.
    std::string GetInitialPath() const;
    CWnd* GetParentWindow() const { return m_parent; }
    // Takes the chosen paths: applies the default extension and checks the
    // OFN_FILEMUSTEXIST / OFN_PATHMUSTEXIST rules; false with the reason.
    bool SetResult(const std::vector<std::string>& paths, std::string* error = nullptr);

private:
    BOOL m_open;
    std::string m_defaultExtension;
    std::string m_fileName;
    std::vector<std::pair<std::string, std::string>> m_filters;
    CWnd* m_parent;
    std::vector<std::string> m_result;
};
