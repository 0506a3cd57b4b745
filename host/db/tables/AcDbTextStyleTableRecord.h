#pragma once
#include "host/db/tables/AcDbSymbolTableRecord.h"

// A text style or a loaded shape file: font files, height, width, slant.
class AcDbTextStyleTableRecord : public AcDbSymbolTableRecord {
    ACDB_DECLARE_MEMBERS(AcDbTextStyleTableRecord)
public:
    AcDbTextStyleTableRecord();

    bool isShapeFile() const { return flagBit(kShapeFile); }
    Acad::ErrorStatus setIsShapeFile(bool shapeFile);
    bool isVertical() const { return flagBit(kVertical); }
    Acad::ErrorStatus setIsVertical(bool vertical);
    // 0 when the height is given per text.
    double textSize() const { return m_textSize; }
    Acad::ErrorStatus setTextSize(double size);
    double xScale() const { return m_xScale; }
    Acad::ErrorStatus setXScale(double scale);
    // Radians.
    double obliquingAngle() const { return m_obliquingAngle; }
    Acad::ErrorStatus setObliquingAngle(double angle);
    // Text generation: 2 backwards, 4 upside down.
    Adesk::UInt8 flagBits() const { return m_generationFlags; }
    Acad::ErrorStatus setFlagBits(Adesk::UInt8 flags);
    double priorSize() const { return m_priorSize; }
    Acad::ErrorStatus setPriorSize(double size);
    Acad::ErrorStatus fileName(const char*& name) const;
    Acad::ErrorStatus setFileName(const char* name);
    Acad::ErrorStatus bigFontFileName(const char*& name) const;
    Acad::ErrorStatus setBigFontFileName(const char* name);
    // The TrueType typeface the style names in its extended data, with its
    // weight and slant; eKeyNotFound when it names none.
    Acad::ErrorStatus font(std::string& typeface, bool& bold, bool& italic) const;

    // Own fields: height, width factor, obliquing angle, generation flags,
    // last height, font file, big font file.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

private:
    enum : Adesk::UInt16 { kShapeFile = 1, kVertical = 4 };
    double m_textSize = 0.0;
    double m_xScale = 1.0;
    double m_obliquingAngle = 0.0;
    double m_priorSize = 0.2;
    std::string m_fileName;
    std::string m_bigFontFileName;
    Adesk::UInt8 m_generationFlags = 0;
};
