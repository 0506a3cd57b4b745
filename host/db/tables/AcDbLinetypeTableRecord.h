#pragma once
#include <vector>

#include "host/db/tables/AcDbSymbolTableRecord.h"
#include "host/ge/AcGeVector2d.h"

// A linetype: a description and a pattern of dashes, gaps, shapes and texts.
class AcDbLinetypeTableRecord : public AcDbSymbolTableRecord {
    ACDB_DECLARE_MEMBERS(AcDbLinetypeTableRecord)
public:
    AcDbLinetypeTableRecord();

    Acad::ErrorStatus comments(const char*& text) const;
    Acad::ErrorStatus setComments(const char* text);
    // The ASCII alignment code; 'A' is the only one in use.
    int alignment() const { return m_alignment; }
    double patternLength() const { return m_patternLength; }
    Acad::ErrorStatus setPatternLength(double length);
    bool isScaledToFit() const { return m_scaledToFit; }
    Acad::ErrorStatus setIsScaledToFit(bool scaledToFit);

    int numDashes() const { return static_cast<int>(m_dashes.size()); }
    Acad::ErrorStatus setNumDashes(int count);
    // Positive a dash, negative a gap, zero a dot.
    double dashLengthAt(int index) const;
    Acad::ErrorStatus setDashLengthAt(int index, double length);
    AcDbObjectId shapeStyleAt(int index) const;
    Acad::ErrorStatus setShapeStyleAt(int index, AcDbObjectId styleId);
    int shapeNumberAt(int index) const;
    Acad::ErrorStatus setShapeNumberAt(int index, int shapeNumber);
    AcGeVector2d shapeOffsetAt(int index) const;
    Acad::ErrorStatus setShapeOffsetAt(int index, const AcGeVector2d& offset);
    double shapeScaleAt(int index) const;
    Acad::ErrorStatus setShapeScaleAt(int index, double scale);
    // Radians.
    double shapeRotationAt(int index) const;
    Acad::ErrorStatus setShapeRotationAt(int index, double rotation);
    bool shapeIsUcsOrientedAt(int index) const;
    Acad::ErrorStatus setShapeIsUcsOrientedAt(int index, bool ucsOriented);
    // The text of a dash; empty for none.
    Acad::ErrorStatus textAt(int index, const char*& text) const;
    Acad::ErrorStatus setTextAt(int index, const char* text);

    // Own fields: description, alignment, pattern length, scaled-to-fit,
    // dash count, then per dash its length, kind, shape number, style,
    // offset, scale, rotation and text.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

    struct Dash {
        double length = 0.0;
        AcDbObjectId styleId;
        AcGeVector2d offset;
        double scale = 1.0;
        double rotation = 0.0;
        std::string text;
        Adesk::Int16 shapeNumber = 0;
        Adesk::Int16 kind = 0;  // DXF group 74: 1 absolute rotation, 2 text, 4 shape
    };

private:
    const Dash* dash(int index) const;
    Dash* dash(int index);

    std::string m_comments;
    std::vector<Dash> m_dashes;
    double m_patternLength = 0.0;
    int m_alignment = 'A';
    bool m_scaledToFit = false;
};
