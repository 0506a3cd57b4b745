#pragma once
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

// Writes full buffers to a file, in the order handed over, on a thread of
// its own: the copy into the page cache and the start of the disk's writing
// (sync_file_range) of one buffer overlap the filling of the next. Only the
// bytes go through it; syncing, closing and renaming stay with the caller.
class DxfWriteBehind {
public:
    explicit DxfWriteBehind(int fd);
    ~DxfWriteBehind();  // waits for what was handed over
    DxfWriteBehind(const DxfWriteBehind&) = delete;
    DxfWriteBehind& operator=(const DxfWriteBehind&) = delete;

    // Hands over the first `size` bytes of `buffer` and puts an empty buffer
    // (one written before, or a new one) in its place. Waits while the
    // previous buffer handed over is not yet taken. After a failure the
    // bytes are dropped.
    void submit(std::string& buffer, std::size_t size);
    // The errno of the first failed write, 0 while none failed.
    int error();
    // Waits until everything handed over is written; then error().
    int finish();

private:
    void run();

    const int m_fd;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::string m_pending;  // handed over, not yet taken
    std::size_t m_pendingSize = 0;
    bool m_hasPending = false;
    bool m_stop = false;
    int m_errno = 0;
    std::thread m_thread;  // last: it starts once the rest is set up
};
