#pragma once
#include <string>

#include "host/db/entities/AcDbEntity.h"

// A single line of text: its string, position and alignment point (world
// coordinates), height, width factor, rotation, slant, style, mirroring and
// justification. It is drawn in the host's built-in stroke font.
class AcDbText : public AcDbEntity {
    ACDB_DECLARE_MEMBERS(AcDbText)
public:
    AcDbText();
    AcDbText(const AcGePoint3d& position, const char* text, AcDbObjectId style = AcDbObjectId::kNull,
             double height = 0.0, double rotation = 0.0);

    AcGePoint3d position() const { return m_position; }
    Acad::ErrorStatus setPosition(const AcGePoint3d& position);
    AcGePoint3d alignmentPoint() const { return m_alignment; }
    Acad::ErrorStatus setAlignmentPoint(const AcGePoint3d& point);
    // Left on the baseline: the alignment point means nothing.
    bool isDefaultAlignment() const;
    double height() const { return m_height; }
    Acad::ErrorStatus setHeight(double height);
    double widthFactor() const { return m_widthFactor; }
    Acad::ErrorStatus setWidthFactor(double factor);
    // Radians.
    double rotation() const { return m_rotation; }
    Acad::ErrorStatus setRotation(double rotation);
    double oblique() const { return m_oblique; }
    Acad::ErrorStatus setOblique(double oblique);
    AcDbObjectId textStyle() const { return m_style; }
    Acad::ErrorStatus setTextStyle(AcDbObjectId style);
    // A copy for the caller to free with acutDelString.
    char* textString() const;
    const char* textStringConst() const { return m_text.c_str(); }
    Acad::ErrorStatus setTextString(const char* text);
    // The string as shown: %%d, %%p, %%c, %%% and %%nnn replaced, %%u and %%o dropped.
    std::string displayString() const;
    AcDb::TextHorzMode horizontalMode() const { return static_cast<AcDb::TextHorzMode>(m_horizontalMode); }
    Acad::ErrorStatus setHorizontalMode(AcDb::TextHorzMode mode);
    AcDb::TextVertMode verticalMode() const { return static_cast<AcDb::TextVertMode>(m_verticalMode); }
    Acad::ErrorStatus setVerticalMode(AcDb::TextVertMode mode);
    bool isMirroredInX() const { return (m_generation & 2) != 0; }
    Acad::ErrorStatus mirrorInX(bool mirror);
    bool isMirroredInY() const { return (m_generation & 4) != 0; }
    Acad::ErrorStatus mirrorInY(bool mirror);
    double thickness() const { return storedThickness(); }
    Acad::ErrorStatus setThickness(double thickness);
    AcGeVector3d normal() const { return storedNormal(); }
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);

    Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform) override;

    // Own fields: string, position, alignment point, height, width factor,
    // rotation, oblique, style, generation flags, horizontal and vertical
    // modes, thickness, normal, which optional fields the file gave.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

protected:
    bool subWorldDraw(AcGiWorldDraw* wd) override;
    // Draws a string with this text's placement; attributes draw their value, definitions their tag.
    void drawString(AcGiWorldDraw* wd, const std::string& shown) const;
    // The AcDbText section without the vertical mode, which TEXT files after a
    // second marker and attributes in their own section.
    void dxfOutTextSection(AcDbDxfFiler* filer) const;
    static bool dxfInTextField(AcDbEntity* entity, AcDbDxfFiler* filer, const AcDbDxfTag& tag);
    // Points are read in the normal's coordinates; made world ones at the end.
    void dxfInTextDone();
    void setVerticalModeDirect(Adesk::Int16 mode) { m_verticalMode = mode; }
    // The text's own values (not the entity's) from another text.
    void copyTextFrom(const AcDbText& other);

private:
    template <class F>
    void fileFields(F& filer);
    enum Given : Adesk::UInt8 { kAlignmentGiven = 1, kStyleGiven = 2 };

    std::string m_text;
    AcGePoint3d m_position;
    AcGePoint3d m_alignment;
    double m_height = 0.0;
    double m_widthFactor = 1.0;
    double m_rotation = 0.0;
    double m_oblique = 0.0;
    AcDbObjectId m_style;
    Adesk::Int16 m_generation = 0;  // DXF 71: 2 mirrored in x, 4 in y
    Adesk::Int16 m_horizontalMode = 0;
    Adesk::Int16 m_verticalMode = 0;
    Adesk::UInt8 m_given = 0;
};
