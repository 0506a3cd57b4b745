#pragma once
#include "host/db/types/AcDbHandle.h"
#include "host/db/types/AcDbObjectId.h"
#include "host/rx/AcRxObject.h"
#include "host/aec/AecRmCString.h"
#include "host/aec/AecUnitFormat.h"

class AcGeScale3d;
class AcGeVector3d;
class AcGeVector2d;
class AcGePoint3d;
class AcGePoint2d;

// A description of an object: label and value lines that objects and
// handlers stream into it. The stream slots turn each typed value into text
// with the framework's text services and hand it to stream(label, text),
// which a concrete description implements; so a description that overrides
// only that slot still sees every line.
//
// A unit or precision of -1 means the working drawing's own setting
// (LUNITS and LUPREC, or AUNITS and AUPREC).
class AecDesc : public AcRxObject {
    ACRX_DECLARE_MEMBERS(AecDesc)
public:
    AecDesc() = default;
    ~AecDesc() override;

    // The label, then one line per factor ("X", "Y", "Z") as distances.
    virtual void stream(const char* label, const AcGeScale3d& scale, Aec::LinearUnit unit, int precision);
    virtual void stream(const char* label, const AcGeVector3d& vector, Aec::LinearUnit unit, int precision);
    virtual void stream(const char* label, const AcGeVector2d& vector, Aec::LinearUnit unit, int precision);
    virtual void stream(const char* label, const AcGePoint3d& point, Aec::LinearUnit unit, int precision);
    virtual void stream(const char* label, const AcGePoint2d& point, Aec::LinearUnit unit, int precision);
    virtual void stream(const char* label, const char* value) = 0;
    virtual void streamDouble(const char* label, double value, Aec::LinearUnit unit, int precision);
    virtual void streamAngle(const char* label, double value, Aec::AngularUnit unit, int precision);
    virtual void streamInt(const char* label, int value);
    // "Yes" or "No".
    virtual void streamBool(const char* label, bool value);
    // The handle in hexadecimal as the drawing writes it.
    virtual void streamHandle(const char* label, const AcDbHandle& handle);
    // The descriptive text of the object; nothing when it cannot be opened
    // (erased objects are not opened).
    virtual void streamEntRef(const char* label, const AcDbObjectId& id);
    virtual void streamDictRecordRef(const char* label, const AcDbObjectId& id);

    // Text services. Each writes `out` whole and returns its text.
    static const char* textOfInt(int value, AecRmCString& out);
    static const char* textOfDistance(double value, Aec::LinearUnit unit, int precision, AecRmCString& out);
    static const char* textOfAngle(double radians, Aec::AngularUnit unit, int precision, AecRmCString& out);
    static const char* textOfPoint(const AcGePoint2d& point, Aec::LinearUnit unit, int precision, AecRmCString& out);
    static const char* textOfPoint(const AcGePoint3d& point, Aec::LinearUnit unit, int precision, AecRmCString& out);
    static const char* textOfVector(const AcGeVector2d& vector, Aec::LinearUnit unit, int precision,
                                    AecRmCString& out);
    static const char* textOfVector(const AcGeVector3d& vector, Aec::LinearUnit unit, int precision,
                                    AecRmCString& out);
    // An object's short text: the name of its run-time class.
    static const char* shortText(const AcRxObject* object, AecRmCString& out);
    // An object's descriptive text: a framework entity's own, a named
    // object's class and name ("AcDbLayerTableRecord "Walls""), otherwise
    // the short text.
    static const char* descriptiveText(const AcRxObject* object, AecRmCString& out);
    // An error status's text: its enumerator name ("eWasErased").
    static const char* errorText(Acad::ErrorStatus es, AecRmCString& out);
    // Prints the error on the command line: "<context>: eWasErased", or
    // "Error: eWasErased" without a context. Nothing for eOk.
    static void errorReport(Acad::ErrorStatus es, const char* context = nullptr);

    // The working drawing's settings for -1, and a new drawing's when there
    // is no working drawing.
    static Aec::LinearUnit resolve(Aec::LinearUnit unit, int& precision);
    static Aec::AngularUnit resolve(Aec::AngularUnit unit, int& precision);
};
