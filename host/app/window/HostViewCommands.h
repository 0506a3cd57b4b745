#pragma once
#include <functional>

class HostDrawingView;

// ZOOM, PAN and REGEN: they change the current drawing's view in the
// window. Without a window (batch) they say so and change nothing. ZOOM
// Previous goes back through the views the commands left, per view.
class HostViewCommands {
public:
    // `currentView` gives the view of the current drawing, null for none.
    static void registerCommands(std::function<HostDrawingView*()> currentView);
    // Forgets the views kept for ZOOM Previous of a view that goes.
    static void forget(const HostDrawingView* view);
};
