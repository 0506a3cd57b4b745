#pragma once
#include "host/aec/AecRmCString.h"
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

// The About text: one "Name: value\r\n" line per value of the version record
// of the module's resource module; empty when there is no record.
AecRmCString versionInfoText();
