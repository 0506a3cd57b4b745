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
    nameLine(desc, label(287), es, name);
    desc.streamInt(label(288), layout->getTabOrder());
    desc.streamInt(label(289), layout->getTabSelected() ? 1 : 0);
    desc.streamInt(label(279), layout->drawViewportsFirst() ? 1 : 0);
    name = nullptr;
    es = layout->getCanonicalMediaName(name);
    nameLine(desc, label(281), es, name);
    name = nullptr;
    es = layout->getCurrentStyleSheet(name);
    nameLine(desc, label(282), es, name);

    AecRmCString text;
    double a = 0, b = 0, c = 0, d = 0;
    if (layout->getCustomPrintScale(a, b) == Acad::eOk) {
        text.Format("%8.6lg / %8.6lg (= %8.6lg)", a, b, a / b);
        desc.stream(label(283), text);
    }
    if (layout->getPlotOrigin(a, b) == Acad::eOk) {
        text.Format("(%8.6lg, %8.6lg)", a, b);
        desc.stream(label(284), text);
    }
    if (layout->getPlotPaperSize(a, b) == Acad::eOk) {
        text.Format("(%8.6lg, %8.6lg)", a, b);
        desc.stream(label(285), text);
    }
    // Filled as x minimum, x maximum, y minimum, y maximum.
    if (layout->getPlotPaperMargins(a, b, c, d) == Acad::eOk) {
        text.Format("(xMin = %8.6lg, xMax = %8.6lg, yMin = %8.6lg, yMax = %8.6lg)", a, c, b, d);
        desc.stream(label(286), text);
    }
    name = nullptr;
    es = layout->getPlotSettingsName(name);
    nameLine(desc, label(280), es, name);
    return true;
}
