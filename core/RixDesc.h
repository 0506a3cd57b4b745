#pragma once
#include <vector>

#include "host/aec/AecDesc.h"
#include "host/aec/AecRmCString.h"

// A description list of label and value strings. Every typed value is
// turned into text when it arrives (units, precision, the working drawing's
// UCS and the object reference preference as they are at that moment), so
// the list holds only strings.
class RixDesc : public AecDesc {
    ACRX_DECLARE_MEMBERS(RixDesc)
public:
    RixDesc();
    ~RixDesc() override;

    // Four lines: the label with an empty value, then "X", "Y" and "Z".
    void stream(const char* label, const AcGeScale3d& scale, Aec::LinearUnit unit, int precision) override;
    void stream(const char* label, const AcGeVector3d& vector, Aec::LinearUnit unit, int precision) override;
    void stream(const char* label, const AcGeVector2d& vector, Aec::LinearUnit unit, int precision) override;
    // In the current UCS of the working drawing.
    void stream(const char* label, const AcGePoint3d& point, Aec::LinearUnit unit, int precision) override;
    void stream(const char* label, const AcGePoint2d& point, Aec::LinearUnit unit, int precision) override;
    // A null label or value is an empty string.
    void stream(const char* label, const char* value) override;
    void streamDouble(const char* label, double value, Aec::LinearUnit unit, int precision) override;
    void streamAngle(const char* label, double value, Aec::AngularUnit unit, int precision) override;
    void streamInt(const char* label, int value) override;
    using AecDesc::streamBool;
    using AecDesc::streamHandle;
    // The object's reference text; nothing when it does not open.
    void streamEntRef(const char* label, const AcDbObjectId& id) override;
    void streamDictRecordRef(const char* label, const AcDbObjectId& id) override;

    int count() const { return m_count; }
    // The label or value at `index`; empty outside the list.
    const char* getLabel(int index, AecRmCString& out) const;
    const char* getValue(int index, AecRmCString& out) const;
    // "\r\n<label> \t: <value>" for every pair, in order.
    const char* getFormattedText(AecRmCString& out) const;
    void reset();

private:
    // The next pair, to be filled; strings of pairs removed by reset() are
    // reused, so describing one object after another allocates little.
    AecRmCString& addPair(const char* label);

    std::vector<AecRmCString> m_labels;
    std::vector<AecRmCString> m_values;
    int m_count = 0;  // pairs in use; the vectors may hold more
};
