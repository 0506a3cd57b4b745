#include "host/dxf/DxfFormatInOrder.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "host/dxf/DxfTokenWriter.h"

namespace {

struct Chunk {
    std::string text;
    bool ready = false;
};

class InOrder {
public:
    InOrder(DxfTokenWriter& out, std::size_t count, std::size_t chunkItems, unsigned threads,
            const std::function<void(DxfTokenWriter&, std::size_t, std::size_t)>& format)
        : m_out(out), m_count(count), m_chunkItems(chunkItems), m_format(format),
          m_chunks((count + chunkItems - 1) / chunkItems), m_window(4 * static_cast<std::size_t>(threads)) {}

    void run(unsigned threads) {
        std::vector<std::thread> workers;
        for (unsigned i = 1; i < threads; ++i) workers.emplace_back([this] { work(); });
        for (std::size_t next = 0; next < m_chunks.size(); ++next) {
            std::string text;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                // While the chunk due is not ready, the caller formats too.
                while (!m_chunks[next].ready) {
                    if (claimable()) {
                        formatClaimed(lock);
                        continue;
                    }
                    m_changed.wait(lock);
                }
                text.swap(m_chunks[next].text);
                m_appended = next + 1;
                m_changed.notify_all();
            }
            m_out.writeFormatted(text);
            std::lock_guard<std::mutex> lock(m_mutex);
            m_spare.push_back(std::move(text));
        }
        for (std::thread& t : workers) t.join();
    }

private:
    bool claimable() const { return m_claimed < m_chunks.size() && m_claimed < m_appended + m_window; }

    // With the lock held: claims the next chunk, formats it unlocked, files it.
    void formatClaimed(std::unique_lock<std::mutex>& lock) {
        const std::size_t index = m_claimed++;
        // Buffers go round: fresh memory for each chunk costs more in page
        // faults and unmapping than formatting into it.
        std::string storage;
        if (!m_spare.empty()) {
            storage = std::move(m_spare.back());
            m_spare.pop_back();
        }
        const std::size_t room = m_chunkRoom;
        lock.unlock();
        // Room for a chunk of records from the start: a buffer grown by
        // doubling copies what it holds at every step.
        if (storage.capacity() < room) {
            storage.clear();  // nothing of it to copy
            storage.reserve(room);
        }
        DxfTokenWriter chunk(std::move(storage));
        chunk.setCodec(m_out.codec());
        chunk.setCrLf(m_out.crlf());
        const std::size_t begin = index * m_chunkItems;
        m_format(chunk, begin, std::min(m_count, begin + m_chunkItems));
        std::string text = chunk.takeText();
        lock.lock();
        m_chunkRoom = std::max(m_chunkRoom, text.size() + text.size() / 4);
        m_chunks[index].text.swap(text);
        m_chunks[index].ready = true;
        m_changed.notify_all();
    }

    void work() {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_changed.wait(lock, [this] { return claimable() || m_claimed >= m_chunks.size(); });
            if (m_claimed >= m_chunks.size()) return;
            formatClaimed(lock);
        }
    }

    DxfTokenWriter& m_out;
    const std::size_t m_count;
    const std::size_t m_chunkItems;
    const std::function<void(DxfTokenWriter&, std::size_t, std::size_t)>& m_format;
    std::vector<Chunk> m_chunks;
    std::vector<std::string> m_spare;  // buffers of chunks appended
    const std::size_t m_window;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::size_t m_chunkRoom = 64 * 1024;  // what a buffer starts with: grows to the largest chunk seen
    std::size_t m_claimed = 0;   // chunks taken by a thread
    std::size_t m_appended = 0;  // chunks appended to out
};

}  // namespace

void dxfFormatInOrder(DxfTokenWriter& out, std::size_t count, std::size_t chunkItems, unsigned threads,
                      const std::function<void(DxfTokenWriter& chunk, std::size_t begin, std::size_t end)>& format) {
    if (count == 0) return;
    if (chunkItems == 0) chunkItems = 1;
    if (threads <= 1 || count <= chunkItems) {
        format(out, 0, count);
        return;
    }
    InOrder(out, count, chunkItems, threads, format).run(threads);
}
