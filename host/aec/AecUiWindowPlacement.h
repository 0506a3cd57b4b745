#pragma once
class AecSettingsStore;
class CWnd;

// A dialog's or sheet's place on the screen, kept in a settings store under
// the window's section, key "Placement".
bool aecSavePlacement(const CWnd& window, AecSettingsStore* store, const char* section);
// Moves the window to the kept place; false (and the window where it is)
// when none is kept or it is empty.
bool aecRestorePlacement(CWnd& window, AecSettingsStore* store, const char* section);
