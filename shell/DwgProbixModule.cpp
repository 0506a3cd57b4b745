/*
 * Holds the instance handle and the single application object between attach and detach, and hands
 * both out through plain accessors.
 */
#include "shell/DwgProbixModule.h"

#include "shell/DwgProbixApp.h"

namespace {
HINSTANCE s_instance = nullptr;
DwgProbixApp* s_app = nullptr;
}  // namespace

void dwgProbixAttach(HINSTANCE instance) {
    s_instance = instance;
    // A repeated attach updates the handle but keeps the existing application object.
    if (!s_app) s_app = new DwgProbixApp(instance);
}

void dwgProbixDetach() {
    delete s_app;
    s_app = nullptr;
    s_instance = nullptr;
}

DwgProbixApp* theApp() { return s_app; }

HINSTANCE dwgProbixInstance() { return s_instance; }
