#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/host/app/session/HostRun.h"

namespace {

// rixhost --batch on a terminal of its own, typed at as a person would.
class Terminal {
public:
    Terminal() {
        m_child = forkpty(&m_fd, nullptr, nullptr, nullptr);
        if (m_child == 0) {
            setenv("RIXHOST_SAMPLES", "/nonexistent", 1);
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
            std::string bin = HostRun::bin("rixhost");
            execl(bin.c_str(), bin.c_str(), "--batch", "--no-module", static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~Terminal() {
        if (m_child > 0 && !m_done) {
            kill(m_child, SIGKILL);
            waitpid(m_child, nullptr, 0);
        }
        if (m_fd >= 0) close(m_fd);
    }
    bool started() const { return m_child > 0; }
    // Reads until `text` has come after what was waited for before.
    bool waitFor(const std::string& text) {
        // Generous: a busy machine starts the host slowly; only a failure waits it out.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (m_output.find(text, m_seen) == std::string::npos) {
            int left = static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count());
            pollfd p{m_fd, POLLIN, 0};
            if (left <= 0 || poll(&p, 1, left) <= 0) return false;
            char buf[4096];
            ssize_t n = read(m_fd, buf, sizeof buf);
            if (n <= 0) return false;
            m_output.append(buf, static_cast<std::size_t>(n));
        }
        m_seen = m_output.find(text, m_seen) + text.size();
        return true;
    }
    void type(const std::string& keys) {
        // Key by key, as typed: the host reads a sequence only whole.
        for (std::size_t i = 0; i < keys.size();) {
            std::size_t n = keys[i] == '\x1b' && i + 2 < keys.size() && keys[i + 1] == '[' ? 3 : 1;
            ssize_t w = write(m_fd, keys.data() + i, n);
            (void)w;
            i += n;
            usleep(60 * 1000);
        }
    }
    void typeAtOnce(const std::string& keys) {
        ssize_t w = write(m_fd, keys.data(), keys.size());
        (void)w;
    }
    int finish() {
        waitFor("\x04-never");  // drains what is left
        int status = 0;
        waitpid(m_child, &status, 0);
        m_done = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    const std::string& output() const { return m_output; }

private:
    int m_fd = -1;
    pid_t m_child = -1;
    bool m_done = false;
    std::string m_output;
    std::size_t m_seen = 0;
};
}  // namespace

// On a terminal the input line is edited: Backspace, Up for the line
// before, Left to move; Escape cancels without showing "^["; Ctrl+D ends.
TEST(HostTerminalInput, LinesAreEditedWithHistoryAndEscapeCancels) {
    Terminal t;
    ASSERT_TRUE(t.started());
    // Typed at once, before the host may be reading: nothing is lost.
    ASSERT_TRUE(t.waitFor("Command: ")) << t.output();
    t.typeAtOnce("(setq a (+ 1 22))\r");
    ASSERT_TRUE(t.waitFor("\n23")) << t.output();
    ASSERT_TRUE(t.waitFor("Command: ")) << t.output();
    // Up brings the line back; Left twice, Backspace and 3 make it (+ 1 23).
    t.type("\x1b[A\x1b[D\x1b[D\x7f" "3\r");
    ASSERT_TRUE(t.waitFor("\n24")) << t.output();
    ASSERT_TRUE(t.waitFor("Command: ")) << t.output();
    t.type("LINE\r");
    ASSERT_TRUE(t.waitFor("Specify first point: ")) << t.output();
    t.type("\x1b");
    ASSERT_TRUE(t.waitFor("*Cancel*")) << t.output();
    ASSERT_TRUE(t.waitFor("Command: ")) << t.output();
    t.type("\x04");
    EXPECT_EQ(t.finish(), 0) << t.output();
    EXPECT_EQ(t.output().find("^["), std::string::npos) << t.output();
}
