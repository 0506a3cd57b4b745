/*
 * Runs the view commands by asking on the command line and then setting the view's centre and
 * scale. Each run looks up the current view through the callback given at registration. ZOOM and
 * PAN save the view with remember() just before they change it, and ZOOM Previous takes the last
 * one off that stack. The stacks are kept by view address, so forget() has to be called when a
 * view goes, or a new view at the same address would inherit them.
 */
#include "host/app/window/HostViewCommands.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <strings.h>
#include <vector>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/resbuf/AcDbResbuf.h"
#include "host/ap/AcEdCommandLine.h"
#include "host/ap/AcEdCommandProcessor.h"
#include "host/ap/AcEdCommandStack.h"
#include "host/ge/AcGePoint3d.h"
#include "host/ge/AcGePoint2d.h"
#include "host/app/window/HostBox.h"
#include "host/app/window/HostDrawingCache.h"
#include "host/app/window/HostDrawingView.h"
#include "host/app/script/ScriptReader.h"

namespace {
constexpr std::size_t kPreviousViews = 10;

struct Saved {
    double cx, cy, scale;
};

std::map<const HostDrawingView*, std::vector<Saved>>& previousViews() {
    static std::map<const HostDrawingView*, std::vector<Saved>> s_views;
    return s_views;
}

// Called before the view changes. The oldest entry is dropped when an eleventh comes in.
void remember(HostDrawingView* view) {
    std::vector<Saved>& list = previousViews()[view];
    list.push_back({view->centerX(), view->centerY(), view->scale()});
    if (list.size() > kPreviousViews) list.erase(list.begin());
}

void print(const std::string& text) { AcEdCommandLine::instance().print(text); }

void error(const std::string& text) { AcEdCommandLine::instance().printError(text); }

// Without a window the command still reads its answers, so that a script
// goes on where it would with one; it says it changed nothing.
HostDrawingView* viewOrSay(const std::function<HostDrawingView*()>& currentView, const char* command) {
    HostDrawingView* view = currentView ? currentView() : nullptr;
    if (!view) print(std::string(command) + " changes the drawing window's view; there is none in batch mode.\n");
    return view;
}

// Returns true only with a point. An answer that is no point goes to `other` when the caller gave
// one; otherwise the question is repeated. A cancelled or ended input returns false and leaves
// `other` as it was, so ZOOM finds an empty word both then and after Enter.
bool askPoint(const std::string& prompt, AcGePoint3d& point, std::string* other = nullptr) {
    for (;;) {
        std::string answer;
        if (AcEdCommandLine::instance().ask(prompt, AcEdInputSource::Mode::kAnswer, answer) != RTNORM) return false;
        if (ScriptReader::parsePoint(answer, point)) return true;
        if (other) {
            *other = answer;
            return false;
        }
        print("Requires a point (x,y).\n");
    }
}

// The drawing's limits, for ZOOM All.
HostBox limits(HostDrawingView* view) {
    AcDbDatabase* db = view->cache().database();
    if (!db) return HostBox();
    AcGePoint2d a = db->limmin(), b = db->limmax();
    return HostBox(a.x, a.y, b.x, b.y);
}

// Accepts an abbreviation of at least `least` letters in either case: "e" and "EXT" match
// "Extents", "Extentsx" does not.
bool startsWith(const std::string& word, const char* keyword, std::size_t least) {
    return word.size() >= least && word.size() <= std::strlen(keyword) &&
           strncasecmp(word.c_str(), keyword, word.size()) == 0;
}

// Reads one answer and sorts it: a point is the first corner of a window, a word is an option, and
// anything else must be a scale factor. The null check for the view comes after an option's
// answers are read, so a batch run takes the same number of lines from a script as a run with a
// window.
void zoom(HostDrawingView* view) {
    const std::string prompt =
        "Specify corner of window, enter a scale factor (nX), or [All/Extents/Previous/Window]: ";
    for (;;) {
        AcGePoint3d corner;
        std::string word;
        if (!askPoint(prompt, corner, &word)) {
            if (word.empty()) return;  // Enter or cancelled
            // A leading underscore marks the language-independent form of a keyword, so "_E" works
            // like "E".
            std::string w = word[0] == '_' ? word.substr(1) : word;
            if (startsWith(w, "Extents", 1)) {
                if (!view) return;
                remember(view);
                view->zoomExtents();
                return;
            }
            if (startsWith(w, "All", 1)) {
                if (!view) return;
                remember(view);
                // Takes in both the entities and the limits, so an empty drawing still shows its
                // limits; with neither there is only the extents zoom.
                HostBox box = view->cache().extents();
                box.add(limits(view));
                if (box.isEmpty()) view->zoomExtents();
                else view->zoomTo(box);
                return;
            }
            if (startsWith(w, "Previous", 1)) {
                if (!view) return;
                std::vector<Saved>& list = previousViews()[view];
                if (list.empty()) {
                    error("No previous view saved.\n");
                    return;
                }
                // The view left here is not remembered, so repeating Previous goes further back
                // instead of switching between two views.
                Saved s = list.back();
                list.pop_back();
                view->setView(s.cx, s.cy, s.scale);
                return;
            }
            if (startsWith(w, "Window", 1)) {
                // Continues below as if the first corner had been the answer to the main prompt.
                if (!askPoint("Specify first corner: ", corner)) return;
            } else {
                // A scale factor: "2" or "2X", both relative to the view shown.
                std::string number = w;
                if (!number.empty() && (number.back() == 'x' || number.back() == 'X')) number.pop_back();
                char* end = nullptr;
                double factor = std::strtod(number.c_str(), &end);
                // The whole text has to be a number: "2x" has lost its x and gives 2, while "2y"
                // stops at the y. Writing the test as !(factor > 0.0) also refuses NaN.
                if (number.empty() || *end != '\0' || !(factor > 0.0) || !std::isfinite(factor)) {
                    print("Requires a point, a positive scale factor or an option keyword.\n");
                    continue;
                }
                if (!view) return;
                remember(view);
                // The centre stays and the scale is multiplied, so 2 doubles it and 0.5 halves it.
                view->setView(view->centerX(), view->centerY(), view->scale() * factor);
                return;
            }
        }
        AcGePoint3d opposite;
        if (!askPoint("Specify opposite corner: ", opposite)) return;
        HostBox box(corner.x, corner.y, opposite.x, opposite.y);
        if (box.width() <= 0.0 || box.height() <= 0.0) {
            error("The window has no area.\n");
            return;
        }
        if (!view) return;
        remember(view);
        view->zoomTo(box);
        return;
    }
}

void pan(HostDrawingView* view) {
    AcGePoint3d from, to;
    if (!askPoint("Specify base point or displacement: ", from)) return;
    std::string answer;
    if (AcEdCommandLine::instance().ask("Specify second point: ", AcEdInputSource::Mode::kAnswer, answer) !=
        RTNORM)
        return;
    // With "10,5" and then Enter, the displacement is 10,5; with 10,5 and then 12,9 it is 2,4.
    double dx = from.x, dy = from.y;  // Enter: the first answer is the displacement
    if (!answer.empty()) {
        if (!ScriptReader::parsePoint(answer, to)) {
            error("Requires a point (x,y).\n");
            return;
        }
        dx = to.x - from.x;
        dy = to.y - from.y;
    }
    if (!view) return;
    remember(view);
    // The drawing should move by the displacement, so the centre moves the other way: from a
    // centre of 50,50, a pan by 10,5 gives 40,45.
    view->setView(view->centerX() - dx, view->centerY() - dy, view->scale());
}
}  // namespace

void HostViewCommands::registerCommands(std::function<HostDrawingView*()> currentView) {
    AcEdCommandProcessor& p = AcEdCommandProcessor::instance();
    // The callback is copied into each command and called when the command runs, so the command
    // acts on the drawing that is current then. The transparent flag lets ZOOM and PAN run inside
    // another command; REGEN does not have it.
    p.addHostCommand("ZOOM", ACRX_CMD::kTransparent | ACRX_CMD::kRedraw | ACRX_CMD::kUsePickSet, [currentView] {
        zoom(viewOrSay(currentView, "ZOOM"));
    });
    p.addHostCommand("PAN", ACRX_CMD::kTransparent | ACRX_CMD::kRedraw | ACRX_CMD::kUsePickSet, [currentView] {
        pan(viewOrSay(currentView, "PAN"));
    });
    p.addHostCommand("REGEN", ACRX_CMD::kRedraw | ACRX_CMD::kUsePickSet, [currentView] {
        HostDrawingView* view = viewOrSay(currentView, "REGEN");
        if (!view) return;
        print("Regenerating model.\n");
        // The cached graphics are dropped before the repaint is requested, or the repaint would
        // show the old ones.
        view->cache().invalidateAll();
        view->update();
    });
}

void HostViewCommands::forget(const HostDrawingView* view) { previousViews().erase(view); }
