#include "host/dxf/DxfWriteBehind.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

DxfWriteBehind::DxfWriteBehind(int fd) : m_fd(fd), m_thread([this] { run(); }) {}

DxfWriteBehind::~DxfWriteBehind() { finish(); }

void DxfWriteBehind::submit(std::string& buffer, std::size_t size) {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_hasPending; });
    m_pending.swap(buffer);
    m_pendingSize = size;
    m_hasPending = true;
    m_changed.notify_all();
}

int DxfWriteBehind::error() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_errno;
}

int DxfWriteBehind::finish() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        m_changed.notify_all();
    }
    if (m_thread.joinable()) m_thread.join();
    return m_errno;
}

void DxfWriteBehind::run() {
    std::string writing;
    std::uint64_t offset = 0;
    for (;;) {
        std::size_t size = 0;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_changed.wait(lock, [this] { return m_hasPending || m_stop; });
            if (!m_hasPending) return;
            // The buffer written last goes back to be filled again.
            writing.swap(m_pending);
            size = m_pendingSize;
            m_hasPending = false;
            m_changed.notify_all();
            if (m_errno) continue;
        }
        const char* p = writing.data();
        std::size_t left = size;
        int failure = 0;
        while (left > 0) {
            const ssize_t n = ::write(m_fd, p, left);
            if (n < 0) {
                if (errno == EINTR) continue;
                failure = errno;
                break;
            }
            p += n;
            left -= static_cast<std::size_t>(n);
        }
        if (failure) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_errno = failure;
            continue;
        }
        // The disk starts on this part while the next is formatted, so that
        // the caller's sync at the end waits only for the last part. Only a
        // start: that sync is what makes the file last.
        sync_file_range(m_fd, static_cast<off_t>(offset), static_cast<off_t>(size), SYNC_FILE_RANGE_WRITE);
        offset += size;
    }
}
