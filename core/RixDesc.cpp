#include "RixDesc.h"

#include "AcDbDatabase.h"
#include "AcDbObject.h"
#include "AcGeMatrix3d.h"
#include "AcGePoint3d.h"
#include "AcGeScale3d.h"
#include "AecDbEntity.h"
#include "AecRxClassDecorator.h"
#include "RixDatabaseTools.h"

AEC_RX_DEFINE_MEMBERS(RixDesc, AecDesc)

RixDesc::RixDesc() = default;
RixDesc::~RixDesc() = default;

void RixDesc::add(const char* label, AecRmCString&& value) {
    m_labels.emplace_back(label);
    m_values.push_back(std::move(value));
}

void RixDesc::stream(const char* label, const char* value) { add(label, AecRmCString(value)); }

void RixDesc::streamInt(const char* label, int value) {
    AecRmCString text;
    textOfInt(value, text);
    add(label, std::move(text));
}

void RixDesc::streamDouble(const char* label, double value, Aec::LinearUnit unit, int precision) {
    AecRmCString text;
    textOfDistance(value, unit, precision, text);
    add(label, std::move(text));
}

void RixDesc::streamAngle(const char* label, double value, Aec::AngularUnit unit, int precision) {
    AecRmCString text;
    textOfAngle(value, unit, precision, text);
    add(label, std::move(text));
}

void RixDesc::stream(const char* label, const AcGePoint2d& point, Aec::LinearUnit unit, int precision) {
    AecRmCString text;
    textOfPoint(point, unit, precision, text);
    add(label, std::move(text));
}

void RixDesc::stream(const char* label, const AcGePoint3d& point, Aec::LinearUnit unit, int precision) {
    AcGeMatrix3d ucs;
    acdbUcsMatrix(ucs, acdbHostApplicationServices()->workingDatabase());
    AcGePoint3d shown = point;
    shown.transformBy(ucs);
    AecRmCString text;
    textOfPoint(shown, unit, precision, text);
    add(label, std::move(text));
}

void RixDesc::stream(const char* label, const AcGeVector2d& vector, Aec::LinearUnit unit, int precision) {
    AecRmCString text;
    textOfVector(vector, unit, precision, text);
    add(label, std::move(text));
}

void RixDesc::stream(const char* label, const AcGeVector3d& vector, Aec::LinearUnit unit, int precision) {
    AecRmCString text;
    textOfVector(vector, unit, precision, text);
    add(label, std::move(text));
}

void RixDesc::stream(const char* label, const AcGeScale3d& scale, Aec::LinearUnit unit, int precision) {
    add(label, AecRmCString());
    static const char* const kAxes[] = {"X", "Y", "Z"};
    for (int i = 0; i < 3; ++i) {
        AecRmCString text;
        textOfDistance(scale[i], unit, precision, text);
        add(kAxes[i], std::move(text));
    }
}

void RixDesc::streamEntRef(const char* label, const AcDbObjectId& id) {
    AcDbObject* object = nullptr;
    if (acdbOpenAcDbObject(object, id, AcDb::kForRead, false) != Acad::eOk) return;
    AecRmCString extra, reference;
    if (!object->isA() || object->isKindOf(AecDbEntity::desc())) descriptiveText(object, extra);
    RixDatabaseTools::formatObjectRef(object, reference);
    object->close();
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
    out = index >= 0 && index < count() ? m_labels[static_cast<std::size_t>(index)].GetString() : "";
    return out.GetString();
}

const char* RixDesc::getValue(int index, AecRmCString& out) const {
    out = index >= 0 && index < count() ? m_values[static_cast<std::size_t>(index)].GetString() : "";
    return out.GetString();
}

const char* RixDesc::getFormattedText(AecRmCString& out) const {
    out.Empty();
    for (std::size_t i = 0; i < m_labels.size(); ++i) {
        out += "\r\n";
        out += m_labels[i];
        out += " \t: ";
        out += m_values[i];
    }
    return out.GetString();
}

void RixDesc::reset() {
    m_labels.clear();
    m_values.clear();
}
