#pragma once

// While it lives, the changes a window makes to its widget come from a
// message, not from the user, and its signal handlers notify nobody.
// Nests: the window counts how many are alive.
class RixProgrammaticChange {
public:
    explicit RixProgrammaticChange(int& depth) : m_depth(depth) { ++m_depth; }
    ~RixProgrammaticChange() { --m_depth; }
    RixProgrammaticChange(const RixProgrammaticChange&) = delete;
    RixProgrammaticChange& operator=(const RixProgrammaticChange&) = delete;

private:
    int& m_depth;
};
