#pragma once
#include <string>

// Thrown inside the evaluator to stop an evaluation; the message is what
// follows "; error: " on the command line.
class LispError {
public:
    explicit LispError(std::string message) : m_message(std::move(message)) {}
    const std::string& message() const { return m_message; }

private:
    std::string m_message;
};
