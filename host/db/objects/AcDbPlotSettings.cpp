/*
 * Holds a page setup and files it for itself and for the layouts derived from it. Each setter
 * passes checkWrite before it changes anything, while the filers assign members directly, so filed
 * values skip the setters' range checks. DWG uses one field list in both directions. DXF output
 * and input of the section are separate helpers that a layout calls before its own section. The
 * "given" flags record whether optional values were present, which decides null names and which
 * DXF codes are written.
 */
#include "host/db/objects/AcDbPlotSettings.h"

#include <cmath>

#include "host/db/filers/AcDbDxfFiler.h"
#include "host/db/filers/AcDbFieldFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbPlotSettings, AcDbObject, "PLOTSETTINGS")

AcDbPlotSettings::AcDbPlotSettings() = default;
// Adds the model bit to the default flags: 1 + 32 + 128 = 161 becomes 161 + 1024 = 1185.
AcDbPlotSettings::AcDbPlotSettings(bool modelType) {
    if (modelType) m_flags |= kModelType;
}

// Setters call this first, so a refused call leaves the object unchanged.
Acad::ErrorStatus AcDbPlotSettings::checkWrite() const {
    return isWriteEnabled() ? Acad::eOk : Acad::eNotOpenForWrite;
}

// Defines a getter and setter for one Name member. The getter lends a pointer into the stored
// text, good until that name changes or the object goes away. Setting null makes the name not
// given, and the getter then returns null; setting "" makes it given but empty, and the getter
// returns "".
#define RIX_NAME(GET, SET, MEMBER)                                              \
    Acad::ErrorStatus AcDbPlotSettings::GET(const char*& name) const {         \
        name = MEMBER.get();                                                    \
        return Acad::eOk;                                                       \
    }                                                                           \
    Acad::ErrorStatus AcDbPlotSettings::SET(const char* name) {                \
        if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;    \
        MEMBER.set(name);                                                       \
        return Acad::eOk;                                                       \
    }
RIX_NAME(getPlotSettingsName, setPlotSettingsName, m_settingsName)
RIX_NAME(getPlotCfgName, setPlotCfgName, m_configName)
RIX_NAME(getCanonicalMediaName, setCanonicalMediaName, m_mediaName)
RIX_NAME(getPlotViewName, setPlotViewName, m_viewName)
RIX_NAME(getCurrentStyleSheet, setCurrentStyleSheet, m_styleSheet)
#undef RIX_NAME

Acad::ErrorStatus AcDbPlotSettings::getPlotPaperMargins(double& xMin, double& yMin, double& xMax, double& yMax) const {
    xMin = m_margins[0];
    yMin = m_margins[1];
    xMax = m_margins[2];
    yMax = m_margins[3];
    return Acad::eOk;
}

// The array order matters to DXF: index 0 to 3 is group code 40 to 43.
Acad::ErrorStatus AcDbPlotSettings::setPlotPaperMargins(double xMin, double yMin, double xMax, double yMax) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_margins[0] = xMin;
    m_margins[1] = yMin;
    m_margins[2] = xMax;
    m_margins[3] = yMax;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPlotSettings::getPlotPaperSize(double& width, double& height) const {
    width = m_paperWidth;
    height = m_paperHeight;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPlotSettings::setPlotPaperSize(double width, double height) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    // Written as negated comparisons so that NaN is refused too: NaN >= 0.0 is false. A size of 0
    // passes.
    if (!(width >= 0.0) || !(height >= 0.0)) return Acad::eInvalidInput;
    m_paperWidth = width;
    m_paperHeight = height;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPlotSettings::getPlotOrigin(double& x, double& y) const {
    x = m_originX;
    y = m_originY;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPlotSettings::setPlotOrigin(double x, double y) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_originX = x;
    m_originY = y;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPlotSettings::getPlotWindowArea(double& xMin, double& yMin, double& xMax, double& yMax) const {
    xMin = m_window[0];
    yMin = m_window[1];
    xMax = m_window[2];
    yMax = m_window[3];
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPlotSettings::setPlotWindowArea(double xMin, double yMin, double xMax, double yMax) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_window[0] = xMin;
    m_window[1] = yMin;
    m_window[2] = xMax;
    m_window[3] = yMax;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPlotSettings::getCustomPrintScale(double& numerator, double& denominator) const {
    numerator = m_numerator;
    denominator = m_denominator;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPlotSettings::setCustomPrintScale(double numerator, double denominator) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    // NaN fails the comparisons, and isfinite stops infinity, which would pass them. 1 : 48 is
    // accepted; 1 : 0 and -1 : 48 are not.
    if (!(numerator > 0.0) || !(denominator > 0.0) || !std::isfinite(numerator) || !std::isfinite(denominator))
        return Acad::eInvalidInput;
    m_numerator = numerator;
    m_denominator = denominator;
    return Acad::eOk;
}

// Stores type and factor only. The kUseStandardScale bit and the custom scale stay as they are, so
// a caller who wants the standard scale marked as in use sets that flag separately.
Acad::ErrorStatus AcDbPlotSettings::setStdScale(Adesk::Int16 type, double scale) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_standardScaleType = type;
    m_standardScale = scale;
    return Acad::eOk;
}

// Replaces the whole word, model bit included: passing 4 on flags of 1185 leaves only
// kPlotCentered. To change one bit, start from plotLayoutFlags().
Acad::ErrorStatus AcDbPlotSettings::setPlotLayoutFlags(Adesk::Int16 flags) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_flags = flags;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPlotSettings::setDrawViewportsFirst(bool first) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    // Touches bit 512 alone: 161 becomes 673 when set and 161 again when cleared. The casts narrow
    // the int result of the bit operation.
    m_flags = first ? Adesk::Int16(m_flags | kDrawViewportsFirst) : Adesk::Int16(m_flags & ~kDrawViewportsFirst);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPlotSettings::setPlotPaperUnits(PlotPaperUnits units) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    // Kept as a plain Int16, the type the filers read into, so a filed number without an
    // enumerator survives being read and written.
    m_paperUnits = static_cast<Adesk::Int16>(units);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPlotSettings::setPlotRotation(PlotRotation rotation) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_rotation = static_cast<Adesk::Int16>(rotation);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPlotSettings::setPlotType(PlotType type) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_plotType = static_cast<Adesk::Int16>(type);
    return Acad::eOk;
}

// Defines the DWG order for reading and writing at once; a field added in the middle would
// misplace all that follow in existing records.
template <class F>
void AcDbPlotSettings::fileFields(F& f) {
    for (Name* n : {&m_settingsName, &m_configName, &m_mediaName, &m_viewName, &m_styleSheet}) {
        // The flag is filed beside the text so that a null name and an empty one stay distinct in
        // DWG.
        f.boolean(n->given);
        f.string(n->text);
    }
    for (double& v : m_margins) f.real(v);
    f.real(m_paperWidth);
    f.real(m_paperHeight);
    f.real(m_originX);
    f.real(m_originY);
    for (double& v : m_window) f.real(v);
    f.real(m_numerator);
    f.real(m_denominator);
    f.int16(m_flags);
    f.int16(m_paperUnits);
    f.int16(m_rotation);
    f.int16(m_plotType);
    f.int16(m_standardScaleType);
    f.real(m_standardScale);
    // Filed so that a later DXF output still knows whether the shade plot codes were present.
    f.boolean(m_shadeGiven);
    f.int16(m_shadePlot);
    f.int16(m_shadePlotResolution);
    f.int16(m_shadePlotDpi);
    f.boolean(m_imageOriginGiven);
    f.point(m_paperImageOrigin);
    f.hardPointer(m_shadePlotId);
}

Acad::ErrorStatus AcDbPlotSettings::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    AcDbDwgFieldOut out(filer);
    // The shared template is non-const for the reader's sake, hence the cast in this const writer.
    const_cast<AcDbPlotSettings*>(this)->fileFields(out);
    m_kept.dwgOut(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbPlotSettings::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    AcDbDwgFieldIn in(filer);
    fileFields(in);
    // The kept tags come right after the fields, so after a failed read their position is not
    // known and they are left alone.
    if (filer->filerStatus() == Acad::eOk) m_kept.dwgIn(filer);
    return filer->filerStatus();
}

// Writes the section without the AcDbObject part, so that a layout can write that part once and
// put its own section after this one.
void AcDbPlotSettings::dxfOutPlotSettings(AcDbDxfFiler* filer) const {
    filer->writeSubclassMarker("AcDbPlotSettings");
    filer->writeString(1, m_settingsName.text);
    filer->writeString(2, m_configName.text);
    filer->writeString(4, m_mediaName.text);
    filer->writeString(6, m_viewName.text);
    filer->writeDouble(40, m_margins[0]);
    filer->writeDouble(41, m_margins[1]);
    filer->writeDouble(42, m_margins[2]);
    filer->writeDouble(43, m_margins[3]);
    filer->writeDouble(44, m_paperWidth);
    filer->writeDouble(45, m_paperHeight);
    filer->writeDouble(46, m_originX);
    filer->writeDouble(47, m_originY);
    filer->writeDouble(48, m_window[0]);
    filer->writeDouble(49, m_window[1]);
    // The window's codes jump from 49 to 140, so unlike the margins they cannot be turned into an
    // index by subtraction.
    filer->writeDouble(140, m_window[2]);
    filer->writeDouble(141, m_window[3]);
    filer->writeDouble(142, m_numerator);
    filer->writeDouble(143, m_denominator);
    filer->writeInt16(70, m_flags);
    filer->writeInt16(72, m_paperUnits);
    filer->writeInt16(73, m_rotation);
    filer->writeInt16(74, m_plotType);
    filer->writeString(7, m_styleSheet.text);
    filer->writeInt16(75, m_standardScaleType);
    filer->writeDouble(147, m_standardScale);
    // From kDHL_1800 on, the three codes are written even if never given, with defaults 0, 2 and
    // 300. Older versions get them only if they were read from a file.
    if (m_shadeGiven || filer->dwgVersion() >= AcDb::kDHL_1800) {
        filer->writeInt16(76, m_shadePlot);
        filer->writeInt16(77, m_shadePlotResolution);
        filer->writeInt16(78, m_shadePlotDpi);
    }
    // Depends only on whether the origin was read, not on the version.
    if (m_imageOriginGiven) {
        filer->writeDouble(148, m_paperImageOrigin.x);
        filer->writeDouble(149, m_paperImageOrigin.y);
    }
    if (!m_shadePlotId.isNull()) filer->writeObjectId(333, m_shadePlotId);
    m_kept.dxfOut(filer);
}

// Stores one tag and returns true, or returns false with nothing changed, which leaves the caller
// to decide what happens to the tag.
bool AcDbPlotSettings::dxfInPlotSettingsField(AcDbDxfFiler* filer, const AcDbDxfTag& tag) {
    auto name = [&](Name& n) {
        n.text.assign(tag.text);
        // Set even for empty text, so a name filed as "" reads back as "" and not as null.
        n.given = true;
    };
    switch (tag.code) {
        case 1: name(m_settingsName); return true;
        case 2: name(m_configName); return true;
        case 4: name(m_mediaName); return true;
        case 6: name(m_viewName); return true;
        case 7: name(m_styleSheet); return true;
        // Code 42, for example, lands in m_margins[2], the xMax margin.
        case 40: case 41: case 42: case 43: m_margins[tag.code - 40] = tag.real; return true;
        case 44: m_paperWidth = tag.real; return true;
        case 45: m_paperHeight = tag.real; return true;
        case 46: m_originX = tag.real; return true;
        case 47: m_originY = tag.real; return true;
        case 48: m_window[0] = tag.real; return true;
        case 49: m_window[1] = tag.real; return true;
        case 140: m_window[2] = tag.real; return true;
        case 141: m_window[3] = tag.real; return true;
        case 142: m_numerator = tag.real; return true;
        case 143: m_denominator = tag.real; return true;
        case 70: m_flags = static_cast<Adesk::Int16>(tag.integer); return true;
        case 72: m_paperUnits = static_cast<Adesk::Int16>(tag.integer); return true;
        case 73: m_rotation = static_cast<Adesk::Int16>(tag.integer); return true;
        case 74: m_plotType = static_cast<Adesk::Int16>(tag.integer); return true;
        case 75: m_standardScaleType = static_cast<Adesk::Int16>(tag.integer); return true;
        case 147: m_standardScale = tag.real; return true;
        // One of the codes 76 to 78 is enough to have all three written later: a file with only 76
        // gets 77 and 78 from the members' current values.
        case 76: m_shadePlot = static_cast<Adesk::Int16>(tag.integer); m_shadeGiven = true; return true;
        case 77: m_shadePlotResolution = static_cast<Adesk::Int16>(tag.integer); m_shadeGiven = true; return true;
        case 78: m_shadePlotDpi = static_cast<Adesk::Int16>(tag.integer); m_shadeGiven = true; return true;
        case 148: m_paperImageOrigin.x = tag.real; m_imageOriginGiven = true; return true;
        case 149: m_paperImageOrigin.y = tag.real; m_imageOriginGiven = true; return true;
        case 333: m_shadePlotId = filer->idFromHandle(static_cast<std::uint64_t>(tag.integer)); return true;
        default: return false;
    }
}

// Reads up to the next subclass marker (a layout's); codes it does not know
// are kept. Values stand as filed (a custom scale of n : 0 included).
Acad::ErrorStatus AcDbPlotSettings::dxfInPlotSettings(AcDbDxfFiler* filer) {
    // A missing marker only draws a warning; the items are still read as plot settings.
    if (!filer->atSubclassData("AcDbPlotSettings")) filer->warn("missing subclass marker AcDbPlotSettings");
    // Starts afresh, so reading into a used object does not pile up old tags.
    m_kept.clear();
    AcDbDxfTag tag;
    while (filer->readItem(tag) == Acad::eOk) {
        if (tag.code == 100) {
            // Puts the marker back for a derived reader. Were it consumed, AcDbLayout would miss
            // its own marker and warn.
            filer->pushBackItem();
            break;
        }
        if (!dxfInPlotSettingsField(filer, tag)) {
            std::string message = "unknown group code " + std::to_string(tag.code) + " in plot settings";
            filer->warn(message.c_str());
            // Kept as well as reported, so dxfOutPlotSettings can write the tag back at the end of
            // the section.
            m_kept.append(tag, filer);
        }
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPlotSettings::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    dxfOutPlotSettings(filer);
    return Acad::eOk;
}

// For a plain page setup. AcDbLayout calls the same two steps itself and then goes on to its own
// section.
Acad::ErrorStatus AcDbPlotSettings::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    return dxfInPlotSettings(filer);
}
