/*
 * Lists a layout's names, tab state and plot settings as label and value lines. Text values go
 * through one helper that drops a line whose getter failed; the numeric plot settings do the same
 * with their own status test. Tab order and the yes-or-no flags come without a status and are
 * written for every layout.
 */
#include "handlers/RixAcDbLayoutHandler.h"

#include "host/db/objects/AcDbLayout.h"
#include "host/aec/AecDesc.h"
#include "handlers/RixHandlerSupport.h"

namespace {

// A name line: left out when the getter fails, "NULL" for a null name.
void nameLine(AecDesc& desc, const char* label, Acad::ErrorStatus es, const char* name) {
    if (es != Acad::eOk) return;
    desc.stream(label, name ? name : "NULL");
}

}  // namespace

bool RixAcDbLayoutHandler::summaryInfo(const AcRxObject* object, AecDesc& desc) const {
    if (!rixIsKindOf(object, AcDbLayout::desc())) return false;
    const auto* layout = static_cast<const AcDbLayout*>(object);
    const RixResourceLabels label;
    const char* name = nullptr;
    Acad::ErrorStatus es = layout->getLayoutName(name);
    nameLine(desc, label(RixString::kLayoutName), es, name);
    desc.streamInt(label(RixString::kTabOrder), layout->getTabOrder());
    desc.streamInt(label(RixString::kTabSelected), layout->getTabSelected() ? 1 : 0);
    desc.streamInt(label(RixString::kDrawViewportsFirst), layout->drawViewportsFirst() ? 1 : 0);
    // Cleared before the next getter, so that a name left from the previous one cannot show under
    // the wrong label.
    name = nullptr;
    es = layout->getCanonicalMediaName(name);
    nameLine(desc, label(RixString::kCanonicalMediaName), es, name);
    name = nullptr;
    es = layout->getCurrentStyleSheet(name);
    nameLine(desc, label(RixString::kCurrentStyleSheet), es, name);

    AecRmCString text;
    // Shared by the getters below; each block reads them just after its own getter has reported
    // success.
    double a = 0, b = 0, c = 0, d = 0;
    if (layout->getCustomPrintScale(a, b) == Acad::eOk) {
        // Each figure takes at least eight characters and at most six significant digits; scales 1
        // and 2 give 0.5 as the quotient.
        text.Format("%8.6lg / %8.6lg (= %8.6lg)", a, b, a / b);
        desc.stream(label(RixString::kCustomPrintScale), text);
    }
    if (layout->getPlotOrigin(a, b) == Acad::eOk) {
        text.Format("(%8.6lg, %8.6lg)", a, b);
        desc.stream(label(RixString::kPlotOrigin), text);
    }
    if (layout->getPlotPaperSize(a, b) == Acad::eOk) {
        text.Format("(%8.6lg, %8.6lg)", a, b);
        desc.stream(label(RixString::kPaperSize), text);
    }
    // Filled as x minimum, x maximum, y minimum, y maximum.
    if (layout->getPlotPaperMargins(a, b, c, d) == Acad::eOk) {
        text.Format("(xMin = %8.6lg, xMax = %8.6lg, yMin = %8.6lg, yMax = %8.6lg)", a, c, b, d);
        desc.stream(label(RixString::kPaperMargins), text);
    }
    name = nullptr;
    es = layout->getPlotSettingsName(name);
    nameLine(desc, label(RixString::kPlotSettingsName), es, name);
    return true;
}
