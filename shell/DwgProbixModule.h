#pragma once
#include "host/win32/Win32Types.h"

class DwgProbixApp;

// The module's own state between its library being opened and closed: the
// instance handle and the application object.

// Makes the application object; called once when the library opens.
void dwgProbixAttach(HINSTANCE instance);
// Deletes the application object; called when the library closes.
void dwgProbixDetach();

// The application object; null before attach and after detach.
DwgProbixApp* theApp();
HINSTANCE dwgProbixInstance();
