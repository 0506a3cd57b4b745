/*
 * Reads edited lines from a terminal and feeds them to the script reader. For each line, readLine
 * switches to raw mode, takes keys from readKey, lets m_editor apply them and redraws. The
 * terminal gets its former mode back when the line is finished.
 */
#include "host/app/frontend/HostTerminalInput.h"

#include <cstdio>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {
// The terminal in raw mode for as long as the object lives.
class RawMode {
public:
    explicit RawMode(int fd) : m_fd(fd) {
        if (tcgetattr(fd, &m_saved) != 0) return;
        termios raw = m_saved;
        // Without ICANON bytes arrive at once, without ECHO the drawing is left to readLine, and
        // without ISIG Ctrl+C arrives as a byte that the editor takes as cancel.
        raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | ISIG | IEXTEN));
        raw.c_iflag &= static_cast<tcflag_t>(~(IXON | ICRNL));
        raw.c_cc[VMIN] = 1;
        raw.c_cc[VTIME] = 0;
        // TCSADRAIN: what was typed ahead stays to be read.
        m_active = tcsetattr(fd, TCSADRAIN, &raw) == 0;
    }
    ~RawMode() {
        if (m_active) tcsetattr(m_fd, TCSADRAIN, &m_saved);
    }
    RawMode(const RawMode&) = delete;
    RawMode& operator=(const RawMode&) = delete;

private:
    int m_fd;
    termios m_saved{};
    bool m_active = false;
};

constexpr int kEscapeWaitMs = 40;  // what follows Escape within this is its sequence
}  // namespace

void HostTerminalInput::write(const std::string& bytes) {
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    std::fflush(stdout);
}

std::string HostTerminalInput::readKey() {
    unsigned char c = 0;
    if (::read(m_in, &c, 1) != 1) return std::string();
    std::string key(1, static_cast<char>(c));
    if (c != 0x1b) return key;
    pollfd p{m_in, POLLIN, 0};
    if (poll(&p, 1, kEscapeWaitMs) <= 0) return key;  // Escape alone
    if (::read(m_in, &c, 1) != 1) return key;
    key += static_cast<char>(c);
    // Only these two open a longer sequence: Up arrives as Escape, [ and A, and is returned as one
    // key.
    if (c != '[' && c != 'O') return key;
    // The sequence ends with its final byte (0x40 to 0x7e).
    while (key.size() < 16 && ::read(m_in, &c, 1) == 1) {
        key += static_cast<char>(c);
        if (c >= 0x40 && c <= 0x7e) break;
    }
    return key;
}

bool HostTerminalInput::readLine(std::string& line) {
    RawMode raw(m_in);
    m_editor.start();
    // Escape 7 saves the cursor position, and Escape 8 returns to it at each redraw. The literal
    // is split because the 7 would otherwise be read as part of the hex escape.
    write("\x1b" "7");  // the line starts here: the prompt is written already
    for (;;) {
        std::string key = readKey();
        HostLineEditor::Result r = key.empty() ? HostLineEditor::Result::kEnd : m_editor.key(key);
        if (r == HostLineEditor::Result::kEnd) {
            write("\r\n");
            return false;
        }
        if (r == HostLineEditor::Result::kCancel) {
            write("\r\n");
            // A cancel is passed on as a line holding only Escape.
            line = "\x1b\n";
            return true;
        }
        if (r == HostLineEditor::Result::kDone) {
            write("\r\n");
            line = m_editor.text() + "\n";
            return true;
        }
        std::string redraw = "\x1b" "8" + m_editor.text() + "\x1b[K";
        std::size_t back = m_editor.text().size() - m_editor.cursor();
        // With abcd and the cursor at 1, the move is 3 to the left. Zero is left out because
        // terminals take it as 1.
        if (back > 0) redraw += "\x1b[" + std::to_string(back) + "D";
        write(redraw);
    }
}

bool HostTerminalInput::readMore(Mode) {
    std::string line;
    if (!m_ended && readLine(line)) {
        reader().feed(line);
        return true;
    }
    // Once the input has ended, later calls return without reading the terminal again.
    m_ended = true;
    return false;
}
