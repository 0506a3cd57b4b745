#pragma once

// Command prompts of the module's commands.

// Asks for a file name: on the command line when FILEDIA is 0, else with the
// host's file dialog. `*result` becomes null or a copy of the name that the
// caller frees with free(); true exactly when it is not null. `defaultName`
// may be null; `flags` are the file dialog's.
bool promptFileName(const char* title, const char* defaultName, const char* extensions, int flags,
                    char** result);

// The name a prompt allocated, freed on every way out.
struct RixPromptedName {
    char* text = nullptr;
    RixPromptedName() = default;
    RixPromptedName(const RixPromptedName&) = delete;
    RixPromptedName& operator=(const RixPromptedName&) = delete;
    ~RixPromptedName();
};

// Asks "<message>: [Yes/No]" on the command line; Enter takes defaultAnswer.
// False when the question was cancelled; *answer is then unchanged.
bool promptYesNo(const char* message, bool* answer, bool defaultAnswer);
