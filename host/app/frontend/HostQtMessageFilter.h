#pragma once

// Keeps Qt's notes about the platform itself (the offscreen platform's
// unsupported calls, the runtime folder it made up) off rixhost's output;
// every other Qt message goes on as before.
class HostQtMessageFilter {
public:
    // Before the application is made; once is enough.
    static void install();
    // Puts back the handler there was before (the application is gone).
    static void remove();
};
