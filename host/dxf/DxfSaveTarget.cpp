/*
 * Finds the real file behind a path's symbolic links and makes the temporary file beside it that a
 * save writes first. Nothing is held in memory between calls: the owner's process id stands in the
 * temporary file's name, and a later save reads it back from the folder listing. Creation and
 * cleanup take their names from the same prefix, so a change to the pattern must be made in both.
 */
#include "host/dxf/DxfSaveTarget.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {
constexpr int kMaxLinks = 40;              // as the system follows them
constexpr std::size_t kMaxBaseLength = 200;  // room for the marker in a file name
constexpr char kMarker[] = ".rixsave-";

std::string folderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string baseOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Whether the process of that id has ended: only then is its file stale.
bool processEnded(const std::string& digits) {
    // Nine digits at most keep the number within a 32-bit pid_t. A name that fails here counts as
    // still in use, so its file stays.
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
        return false;
    pid_t pid = static_cast<pid_t>(std::atol(digits.c_str()));
    // Signal 0 only tests for the process. EPERM would mean that it runs under another user, so
    // ESRCH alone counts as ended.
    return pid > 0 && pid != getpid() && ::kill(pid, 0) != 0 && errno == ESRCH;
}
}  // namespace

std::string DxfSaveTarget::resolve(const std::string& path) {
    std::string current = path;
    for (int i = 0; i < kMaxLinks; ++i) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
        // One byte more than the link's length, so that a completely filled buffer shows a text
        // that was cut.
        std::vector<char> buffer(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
        ssize_t n = ::readlink(current.c_str(), buffer.data(), buffer.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= buffer.size()) return path;
        std::string next(buffer.data(), static_cast<std::size_t>(n));
        // A relative link counts from its own folder: /a/b.dxf pointing to ../c.dxf becomes
        // /a/../c.dxf.
        current = next[0] == '/' ? next : folderOf(current) + "/" + next;
    }
    return path;
}

std::string DxfSaveTarget::prefixOf(const std::string& target) {
    return "." + baseOf(target).substr(0, kMaxBaseLength) + kMarker;
}

void DxfSaveTarget::removeStale(const std::string& target) {
    const std::string folder = folderOf(target);
    const std::string prefix = prefixOf(target);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        // <prefix><pid>-XXXXXX
        std::size_t dash = name.find('-', prefix.size());
        // The dash and mkostemp's six characters must end the name.
        if (dash == std::string::npos || name.size() != dash + 7) continue;
        if (processEnded(name.substr(prefix.size(), dash - prefix.size()))) stale.push_back(name);
    }
    ::closedir(dir);
    for (const std::string& name : stale) {
        std::string path = folder + "/" + name;
        struct stat st {};
        if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
            ::unlink(path.c_str());
    }
}

int DxfSaveTarget::createTemporary(const std::string& target, std::string& name) {
    removeStale(target);
    name = folderOf(target) + "/" + prefixOf(target) + std::to_string(getpid()) + "-XXXXXX";
    int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return fd;
    struct stat st {};
    mode_t mode;
    if (::stat(target.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        // The mask can only be read by setting it; 022 gives 0644 here.
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd, mode);
    return fd;
}
