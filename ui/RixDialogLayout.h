#pragma once
class CWnd;

// Moves a dialog's child control by dx, dy and grows it by dw, dh (its
// rectangle in the dialog's client coordinates), and repaints it.
void moveControlBy(CWnd* control, int dx, int dy, int dw, int dh);

// Gives a child control a new size, its top-left corner and z-order kept:
// width = cx - (its left - the dialog's left), height = cy - (its top - the
// dialog's top), both in screen coordinates, each at least 50 pixels.
void sizeControlToDialog(CWnd* dialog, CWnd* control, int cx, int cy, bool keepWidth = false);
