/*
 * Turns typed values into label and value text, kept in the order they arrive. The stream methods
 * claim slots through addPair, and the formatting functions write straight into them. m_count, not
 * the size of the vectors, marks the end of the list: reset() only sets it to zero, and the
 * readers stop there so that strings left from an earlier object do not show.
 */
#include "core/RixDesc.h"

#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbObjectCloser.h"
#include "host/db/core/AcDbObject.h"
#include "host/ge/AcGeMatrix3d.h"
#include "host/ge/AcGePoint3d.h"
#include "host/ge/AcGeScale3d.h"
#include "host/aec/AecDbEntity.h"
#include "host/aec/AecRxClassDecorator.h"
#include "tools/RixDatabaseTools.h"

AEC_RX_DEFINE_MEMBERS(RixDesc, AecDesc)

RixDesc::RixDesc() = default;
RixDesc::~RixDesc() = default;

// The returned reference is good only until the next call, which may grow m_values and move its
// strings. The vectors grow together, and only when no slot is left over; a reused slot has its
// old value emptied first, so a caller that writes nothing leaves an empty value.
AecRmCString& RixDesc::addPair(const char* label) {
    if (m_count == static_cast<int>(m_labels.size())) {
        m_labels.emplace_back();
        m_values.emplace_back();
    }
    const auto i = static_cast<std::size_t>(m_count++);
    m_labels[i] = label ? label : "";
    m_values[i].Empty();
    return m_values[i];
}

void RixDesc::stream(const char* label, const char* value) { addPair(label) = value ? value : ""; }

void RixDesc::streamInt(const char* label, int value) { textOfInt(value, addPair(label)); }

void RixDesc::streamDouble(const char* label, double value, Aec::LinearUnit unit, int precision) {
    textOfDistance(value, unit, precision, addPair(label));
}

void RixDesc::streamAngle(const char* label, double value, Aec::AngularUnit unit, int precision) {
    textOfAngle(value, unit, precision, addPair(label));
}

void RixDesc::stream(const char* label, const AcGePoint2d& point, Aec::LinearUnit unit, int precision) {
    textOfPoint(point, unit, precision, addPair(label));
}

// The UCS is looked up on each call, so points streamed before and after a UCS change are shown in
// different systems. Vectors and 2D points are written as given.
void RixDesc::stream(const char* label, const AcGePoint3d& point, Aec::LinearUnit unit, int precision) {
    AcGeMatrix3d ucs;
    acdbUcsMatrix(ucs, acdbHostApplicationServices()->workingDatabase());
    AcGePoint3d shown = point;
    shown.transformBy(ucs);
    textOfPoint(shown, unit, precision, addPair(label));
}

void RixDesc::stream(const char* label, const AcGeVector2d& vector, Aec::LinearUnit unit, int precision) {
    textOfVector(vector, unit, precision, addPair(label));
}

void RixDesc::stream(const char* label, const AcGeVector3d& vector, Aec::LinearUnit unit, int precision) {
    textOfVector(vector, unit, precision, addPair(label));
}

void RixDesc::stream(const char* label, const AcGeScale3d& scale, Aec::LinearUnit unit, int precision) {
    addPair(label);
    static const char* const kAxes[] = {"X", "Y", "Z"};
    for (int i = 0; i < 3; ++i) textOfDistance(scale[i], unit, precision, addPair(kAxes[i]));
}

void RixDesc::streamEntRef(const char* label, const AcDbObjectId& id) {
    AcDbObject* object = nullptr;
    if (acdbOpenAcDbObject(object, id, AcDb::kForRead, false) != Acad::eOk) return;
    AecRmCString extra, reference;
    {
        // The object is closed at the end of this block; both texts are already in local strings,
        // so nothing below touches it.
        AcDbObjectCloser closes(object);
        // A framework entity tells itself from others of its class.
        if (const AecDbEntity* entity = AecDbEntity::cast(object))
            entity->getDescriptiveText(extra);
        else if (!object->isA())
            descriptiveText(object, extra);
        RixDatabaseTools::formatObjectRef(object, reference);
    }
    // With reference "R" and extra text "E" the value becomes "R : E"; without extra text it is
    // "R" alone.
    if (extra.IsEmpty()) {
        stream(label, reference.GetString());
    } else {
        AecRmCString value;
        value.Format("%s : %s", reference.GetString(), extra.GetString());
        stream(label, value.GetString());
    }
}

void RixDesc::streamDictRecordRef(const char* label, const AcDbObjectId& id) { streamEntRef(label, id); }

const char* RixDesc::getLabel(int index, AecRmCString& out) const {
    out = index >= 0 && index < m_count ? m_labels[static_cast<std::size_t>(index)].GetString() : "";
    return out.GetString();
}

const char* RixDesc::getValue(int index, AecRmCString& out) const {
    out = index >= 0 && index < m_count ? m_values[static_cast<std::size_t>(index)].GetString() : "";
    return out.GetString();
}

const char* RixDesc::getFormattedText(AecRmCString& out) const {
    out.Empty();
    // Pairs A=1 and B=2 give "\r\nA \t: 1\r\nB \t: 2": the text starts with a line break and has
    // none at its end.
    for (std::size_t i = 0; i < static_cast<std::size_t>(m_count); ++i) {
        out += "\r\n";
        out += m_labels[i];
        out += " \t: ";
        out += m_values[i];
    }
    return out.GetString();
}

void RixDesc::reset() { m_count = 0; }
