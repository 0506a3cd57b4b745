#pragma once
#include <string>
#include <vector>

#include "host/db/entities/AcDbEntity.h"

// Multiline text: formatted contents (paragraphs, font and height changes,
// stacked fractions ...) laid out from an attachment point in a box of a
// given width. The host draws its plain text in the stroke font.
class AcDbMText : public AcDbEntity {
    ACDB_DECLARE_MEMBERS(AcDbMText)
public:
    enum AttachmentPoint {
        kTopLeft = 1, kTopCenter = 2, kTopRight = 3,
        kMiddleLeft = 4, kMiddleCenter = 5, kMiddleRight = 6,
        kBottomLeft = 7, kBottomCenter = 8, kBottomRight = 9
    };
    enum FlowDirection { kLtoR = 1, kRtoL = 2, kTtoB = 3, kBtoT = 4, kByStyle = 5 };

    AcDbMText();

    // The formatted contents; contents() is a copy for the caller to free with acutDelString.
    char* contents() const;
    const std::string& contentsString() const { return m_contents; }
    Acad::ErrorStatus setContents(const char* contents);
    // The contents without formatting: paragraphs end in '\n', stacked
    // fractions read a/b, special characters are themselves.
    std::string text() const;
    static std::string plainText(std::string_view formatted);

    AcGePoint3d location() const { return m_location; }
    Acad::ErrorStatus setLocation(const AcGePoint3d& location);
    AcGeVector3d normal() const { return storedNormal(); }
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
    // The direction of the lines (a unit vector in the plane).
    AcGeVector3d direction() const;
    Acad::ErrorStatus setDirection(const AcGeVector3d& direction);
    double rotation() const;
    Acad::ErrorStatus setRotation(double rotation);
    double textHeight() const { return m_textHeight; }
    Acad::ErrorStatus setTextHeight(double height);
    // The width lines wrap at; 0 for no wrapping.
    double width() const { return m_width; }
    Acad::ErrorStatus setWidth(double width);
    AttachmentPoint attachment() const { return static_cast<AttachmentPoint>(m_attachment); }
    Acad::ErrorStatus setAttachment(AttachmentPoint attachment);
    FlowDirection flowDirection() const { return static_cast<FlowDirection>(m_flowDirection); }
    // kTtoB writes the lines top to bottom, kByStyle as the text style says.
    Acad::ErrorStatus setFlowDirection(FlowDirection direction);
    double lineSpacingFactor() const { return m_lineSpacingFactor; }
    Acad::ErrorStatus setLineSpacingFactor(double factor);
    Adesk::Int16 lineSpacingStyle() const { return m_lineSpacingStyle; }
    AcDbObjectId textStyle() const { return m_style; }
    Acad::ErrorStatus setTextStyle(AcDbObjectId style);
    // The laid-out text's size.
    double actualWidth() const;
    double actualHeight() const;
    // Columns as the drawing file's embedded object lays them out: the text
    // flows down one column to its height, then on in the next one to the
    // right. Kind 0 is one column (the rest unused).
    struct Columns {
        enum Kind { kNone = 0, kStatic = 1, kDynamic = 2 };
        Adesk::Int16 kind = kNone;
        Adesk::Int16 count = 0;
        double width = 0.0, gutter = 0.0;
        bool autoHeight = true, flowReversed = false;
        std::vector<double> heights;  // each column's, where the file gives them
    };
    Columns columns() const;
    // The corners of the text's box: top left, top right, bottom left, bottom right.
    void getBoundingPoints(AcGePoint3d points[4]) const;

    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform) override;

    // Own fields: contents, location, direction, normal, height, width,
    // attachment, flow direction, line spacing style and factor, style,
    // rotation given, then the kept fill and column values.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

protected:
    bool subWorldDraw(AcGiWorldDraw* wd) override;

private:
    struct Layout {
        std::vector<std::string> lines;
        std::vector<double> widths;  // each line's, in drawing units
        double width = 0.0, height = 0.0, lineSpacing = 0.0;
    };
    template <class F>
    void fileFields(F& filer);
    Layout layout() const;
    // Where the first line's baseline starts, in the text's own axes from the location.
    void placement(const Layout& l, double& left, double& top) const;

    std::string m_contents;
    AcGePoint3d m_location;
    AcGeVector3d m_direction{1.0, 0.0, 0.0};
    double m_textHeight = 0.0;
    double m_width = 0.0;
    double m_definedHeight = 0.0;  // DXF 46, later releases
    double m_lineSpacingFactor = 1.0;
    double m_rotationRead = 0.0;  // DXF 50 as the file gave it
    AcDbObjectId m_style;
    Adesk::Int16 m_attachment = kTopLeft;
    Adesk::Int16 m_flowDirection = kLtoR;
    Adesk::Int16 m_lineSpacingStyle = 1;
    Adesk::UInt8 m_given = 0;  // which optional codes the file gave
};
