/*
 * Stores a drawing's header variables and gives access to them by typed member functions and by
 * name, all generated from one macro table that is expanded for the storage, the accessors and the
 * name lookup. A typed setter checks the value, announces the change, assigns and announces again.
 * Access by name finds an Entry, whose functions turn a value into result buffers or back and then
 * go through the same typed setters. Three side lists in Values hold what the typed members
 * cannot: unknown variables, arrow names without a block, and unknown enumeration numbers.
 */
#include "host/db/core/AcDbHeaderVariables.h"

#include <cctype>
#include <cstdio>
#include <cmath>
#include <cstring>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/objects/AcDbDictionary.h"
#include "host/db/tables/AcDbDimStyleTableRecord.h"
#include "host/db/tables/AcDbLayerTableRecord.h"
#include "host/db/tables/AcDbLinetypeTableRecord.h"
#include "host/db/core/AcDbNameLess.h"
#include "host/db/resbuf/AcDbResbufChain.h"
#include "host/db/core/AcDbStub.h"
#include "host/db/tables/AcDbSymbolTable.h"
#include "host/db/tables/AcDbTextStyleTableRecord.h"
#include "host/db/tables/AcDbUCSTableRecord.h"
#include "host/db/types/AcDbEnumValues.h"

namespace {
using String = const char*;

// What a reference variable names, so that ids are checked and names resolved.
enum Target { kNoTarget, kTextStyle, kLayer, kLinetype, kBlock, kDimStyle, kUcs, kMlineStyle };

// Lets a colour default be written as a single expression in the table.
AcCmColor colorOf(int index) {
    AcCmColor color;
    color.setColorIndex(static_cast<Adesk::Int16>(index));
    return color;
}

AcDbDate nowLocal() { return AcDbDate(AcDbDate::kInitLocalTime); }
AcDbDate nowUniversal() { return AcDbDate(AcDbDate::kInitUniversalTime); }
}  // namespace

// Name, getter, setter, kind, type, DXF group code, first version, default
// of a new drawing, what a reference names. Kinds: P3 point, P2 2D point,
// V3 direction, RE real, AN angle (radians), BO boolean, IN integer or
// enumeration, CO colour, ST text, DA date, OB object reference, HS handle.
#define RIX_HEADER_VARIABLES(X) \
    X(INSBASE, insbase, setInsbase, P3, AcGePoint3d, 10, kDHL_1009, AcGePoint3d(0, 0, 0), kNoTarget) \
    X(EXTMIN, extmin, setExtmin, P3, AcGePoint3d, 10, kDHL_1009, AcGePoint3d(1e20, 1e20, 1e20), kNoTarget) \
    X(EXTMAX, extmax, setExtmax, P3, AcGePoint3d, 10, kDHL_1009, AcGePoint3d(-1e20, -1e20, -1e20), kNoTarget) \
    X(LIMMIN, limmin, setLimmin, P2, AcGePoint2d, 10, kDHL_1009, AcGePoint2d(0, 0), kNoTarget) \
    X(LIMMAX, limmax, setLimmax, P2, AcGePoint2d, 10, kDHL_1009, AcGePoint2d(12, 9), kNoTarget) \
    X(ORTHOMODE, orthomode, setOrthomode, BO, bool, 70, kDHL_1009, false, kNoTarget) \
    X(REGENMODE, regenmode, setRegenmode, BO, bool, 70, kDHL_1009, true, kNoTarget) \
    X(FILLMODE, fillmode, setFillmode, BO, bool, 70, kDHL_1009, true, kNoTarget) \
    X(QTEXTMODE, qtextmode, setQtextmode, BO, bool, 70, kDHL_1009, false, kNoTarget) \
    X(MIRRTEXT, mirrtext, setMirrtext, BO, bool, 70, kDHL_1009, false, kNoTarget) \
    X(LTSCALE, ltscale, setLtscale, RE, double, 40, kDHL_1009, 1.0, kNoTarget) \
    X(ATTMODE, attmode, setAttmode, IN, Adesk::Int16, 70, kDHL_1009, 1, kNoTarget) \
    X(TEXTSIZE, textsize, setTextsize, RE, double, 40, kDHL_1009, 0.2, kNoTarget) \
    X(TRACEWID, tracewid, setTracewid, RE, double, 40, kDHL_1009, 0.05, kNoTarget) \
    X(TEXTSTYLE, textstyle, setTextstyle, OB, AcDbObjectId, 7, kDHL_1009, {}, kTextStyle) \
    X(CLAYER, clayer, setClayer, OB, AcDbObjectId, 8, kDHL_1009, {}, kLayer) \
    X(CELTYPE, celtype, setCeltype, OB, AcDbObjectId, 6, kDHL_1009, {}, kLinetype) \
    X(CECOLOR, cecolor, setCecolor, CO, AcCmColor, 62, kDHL_1009, colorOf(AcCm::kIndexByLayer), kNoTarget) \
    X(CELTSCALE, celtscale, setCeltscale, RE, double, 40, kDHL_1012, 1.0, kNoTarget) \
    X(DISPSILH, dispSilh, setDispSilh, BO, bool, 70, kDHL_1012, false, kNoTarget) \
    X(DIMSCALE, dimscale, setDimscale, RE, double, 40, kDHL_1009, 1.0, kNoTarget) \
    X(DIMASZ, dimasz, setDimasz, RE, double, 40, kDHL_1009, 0.18, kNoTarget) \
    X(DIMEXO, dimexo, setDimexo, RE, double, 40, kDHL_1009, 0.0625, kNoTarget) \
    X(DIMDLI, dimdli, setDimdli, RE, double, 40, kDHL_1009, 0.38, kNoTarget) \
    X(DIMRND, dimrnd, setDimrnd, RE, double, 40, kDHL_1009, 0.0, kNoTarget) \
    X(DIMDLE, dimdle, setDimdle, RE, double, 40, kDHL_1009, 0.0, kNoTarget) \
    X(DIMEXE, dimexe, setDimexe, RE, double, 40, kDHL_1009, 0.18, kNoTarget) \
    X(DIMTP, dimtp, setDimtp, RE, double, 40, kDHL_1009, 0.0, kNoTarget) \
    X(DIMTM, dimtm, setDimtm, RE, double, 40, kDHL_1009, 0.0, kNoTarget) \
    X(DIMTXT, dimtxt, setDimtxt, RE, double, 40, kDHL_1009, 0.18, kNoTarget) \
    X(DIMCEN, dimcen, setDimcen, RE, double, 40, kDHL_1009, 0.09, kNoTarget) \
    X(DIMTSZ, dimtsz, setDimtsz, RE, double, 40, kDHL_1009, 0.0, kNoTarget) \
    X(DIMTOL, dimtol, setDimtol, IN, Adesk::Int16, 70, kDHL_1009, 0, kNoTarget) \
    X(DIMLIM, dimlim, setDimlim, IN, Adesk::Int16, 70, kDHL_1009, 0, kNoTarget) \
    X(DIMTIH, dimtih, setDimtih, IN, Adesk::Int16, 70, kDHL_1009, 1, kNoTarget) \
    X(DIMTOH, dimtoh, setDimtoh, IN, Adesk::Int16, 70, kDHL_1009, 1, kNoTarget) \
    X(DIMSE1, dimse1, setDimse1, IN, Adesk::Int16, 70, kDHL_1009, 0, kNoTarget) \
    X(DIMSE2, dimse2, setDimse2, IN, Adesk::Int16, 70, kDHL_1009, 0, kNoTarget) \
    X(DIMTAD, dimtad, setDimtad, IN, Adesk::Int16, 70, kDHL_1009, 0, kNoTarget) \
    X(DIMZIN, dimzin, setDimzin, IN, Adesk::Int16, 70, kDHL_1009, 0, kNoTarget) \
    X(DIMBLK, dimblk, setDimblk, OB, AcDbObjectId, 1, kDHL_1009, {}, kBlock) \
    X(DIMASO, dimaso, setDimaso, BO, bool, 70, kDHL_1009, true, kNoTarget) \
    X(DIMSHO, dimsho, setDimsho, BO, bool, 70, kDHL_1009, true, kNoTarget) \
    X(DIMPOST, dimpost, setDimpost, ST, String, 1, kDHL_1009, "", kNoTarget) \
    X(DIMAPOST, dimapost, setDimapost, ST, String, 1, kDHL_1009, "", kNoTarget) \
    X(DIMALT, dimalt, setDimalt, IN, Adesk::Int16, 70, kDHL_1009, 0, kNoTarget) \
    X(DIMALTD, dimaltd, setDimaltd, IN, Adesk::Int16, 70, kDHL_1009, 2, kNoTarget) \
    X(DIMALTF, dimaltf, setDimaltf, RE, double, 40, kDHL_1009, 25.4, kNoTarget) \
    X(DIMLFAC, dimlfac, setDimlfac, RE, double, 40, kDHL_1009, 1.0, kNoTarget) \
    X(DIMTOFL, dimtofl, setDimtofl, IN, Adesk::Int16, 70, kDHL_1009, 0, kNoTarget) \
    X(DIMTVP, dimtvp, setDimtvp, RE, double, 40, kDHL_1009, 0.0, kNoTarget) \
    X(DIMTIX, dimtix, setDimtix, IN, Adesk::Int16, 70, kDHL_1009, 0, kNoTarget) \
    X(DIMSOXD, dimsoxd, setDimsoxd, IN, Adesk::Int16, 70, kDHL_1009, 0, kNoTarget) \
    X(DIMSAH, dimsah, setDimsah, IN, Adesk::Int16, 70, kDHL_1009, 0, kNoTarget) \
    X(DIMBLK1, dimblk1, setDimblk1, OB, AcDbObjectId, 1, kDHL_1009, {}, kBlock) \
    X(DIMBLK2, dimblk2, setDimblk2, OB, AcDbObjectId, 1, kDHL_1009, {}, kBlock) \
    X(DIMSTYLE, dimstyle, setDimstyle, OB, AcDbObjectId, 2, kDHL_1009, {}, kDimStyle) \
    X(DIMCLRD, dimclrd, setDimclrd, CO, AcCmColor, 70, kDHL_1009, colorOf(AcCm::kIndexByBlock), kNoTarget) \
    X(DIMCLRE, dimclre, setDimclre, CO, AcCmColor, 70, kDHL_1009, colorOf(AcCm::kIndexByBlock), kNoTarget) \
    X(DIMCLRT, dimclrt, setDimclrt, CO, AcCmColor, 70, kDHL_1009, colorOf(AcCm::kIndexByBlock), kNoTarget) \
    X(DIMTFAC, dimtfac, setDimtfac, RE, double, 40, kDHL_1009, 1.0, kNoTarget) \
    X(DIMGAP, dimgap, setDimgap, RE, double, 40, kDHL_1009, 0.09, kNoTarget) \
    X(DIMJUST, dimjust, setDimjust, IN, Adesk::Int16, 70, kDHL_1012, 0, kNoTarget) \
    X(DIMSD1, dimsd1, setDimsd1, IN, Adesk::Int16, 70, kDHL_1012, 0, kNoTarget) \
    X(DIMSD2, dimsd2, setDimsd2, IN, Adesk::Int16, 70, kDHL_1012, 0, kNoTarget) \
    X(DIMTOLJ, dimtolj, setDimtolj, IN, Adesk::Int16, 70, kDHL_1012, 1, kNoTarget) \
    X(DIMTZIN, dimtzin, setDimtzin, IN, Adesk::Int16, 70, kDHL_1012, 0, kNoTarget) \
    X(DIMALTZ, dimaltz, setDimaltz, IN, Adesk::Int16, 70, kDHL_1012, 0, kNoTarget) \
    X(DIMALTTZ, dimalttz, setDimalttz, IN, Adesk::Int16, 70, kDHL_1012, 0, kNoTarget) \
    X(DIMUPT, dimupt, setDimupt, IN, Adesk::Int16, 70, kDHL_1012, 0, kNoTarget) \
    X(DIMDEC, dimdec, setDimdec, IN, Adesk::Int16, 70, kDHL_1012, 4, kNoTarget) \
    X(DIMTDEC, dimtdec, setDimtdec, IN, Adesk::Int16, 70, kDHL_1012, 4, kNoTarget) \
    X(DIMALTU, dimaltu, setDimaltu, IN, Adesk::Int16, 70, kDHL_1012, 2, kNoTarget) \
    X(DIMALTTD, dimalttd, setDimalttd, IN, Adesk::Int16, 70, kDHL_1012, 2, kNoTarget) \
    X(DIMTXSTY, dimtxsty, setDimtxsty, OB, AcDbObjectId, 7, kDHL_1012, {}, kTextStyle) \
    X(DIMAUNIT, dimaunit, setDimaunit, IN, Adesk::Int16, 70, kDHL_1012, 0, kNoTarget) \
    X(DIMADEC, dimadec, setDimadec, IN, Adesk::Int16, 70, kDHL_1015, 0, kNoTarget) \
    X(DIMALTRND, dimaltrnd, setDimaltrnd, RE, double, 40, kDHL_1015, 0.0, kNoTarget) \
    X(DIMAZIN, dimazin, setDimazin, IN, Adesk::Int16, 70, kDHL_1015, 0, kNoTarget) \
    X(DIMDSEP, dimdsep, setDimdsep, IN, Adesk::Int16, 70, kDHL_1015, '.', kNoTarget) \
    X(DIMATFIT, dimatfit, setDimatfit, IN, Adesk::Int16, 70, kDHL_1015, 3, kNoTarget) \
    X(DIMFRAC, dimfrac, setDimfrac, IN, Adesk::Int16, 70, kDHL_1015, 0, kNoTarget) \
    X(DIMLDRBLK, dimldrblk, setDimldrblk, OB, AcDbObjectId, 1, kDHL_1015, {}, kBlock) \
    X(DIMLUNIT, dimlunit, setDimlunit, IN, Adesk::Int16, 70, kDHL_1015, 2, kNoTarget) \
    X(DIMLWD, dimlwd, setDimlwd, IN, AcDb::LineWeight, 70, kDHL_1015, AcDb::kLnWtByBlock, kNoTarget) \
    X(DIMLWE, dimlwe, setDimlwe, IN, AcDb::LineWeight, 70, kDHL_1015, AcDb::kLnWtByBlock, kNoTarget) \
    X(DIMTMOVE, dimtmove, setDimtmove, IN, Adesk::Int16, 70, kDHL_1015, 0, kNoTarget) \
    X(LUNITS, lunits, setLunits, IN, Adesk::Int16, 70, kDHL_1009, 2, kNoTarget) \
    X(LUPREC, luprec, setLuprec, IN, Adesk::Int16, 70, kDHL_1009, 4, kNoTarget) \
    X(SKETCHINC, sketchinc, setSketchinc, RE, double, 40, kDHL_1009, 0.1, kNoTarget) \
    X(FILLETRAD, filletrad, setFilletrad, RE, double, 40, kDHL_1009, 0.5, kNoTarget) \
    X(AUNITS, aunits, setAunits, IN, Adesk::Int16, 70, kDHL_1009, 0, kNoTarget) \
    X(AUPREC, auprec, setAuprec, IN, Adesk::Int16, 70, kDHL_1009, 0, kNoTarget) \
    X(MENU, menu, setMenu, ST, String, 1, kDHL_1009, ".", kNoTarget) \
    X(ELEVATION, elevation, setElevation, RE, double, 40, kDHL_1009, 0.0, kNoTarget) \
    X(PELEVATION, pelevation, setPelevation, RE, double, 40, kDHL_1009, 0.0, kNoTarget) \
    X(THICKNESS, thickness, setThickness, RE, double, 40, kDHL_1009, 0.0, kNoTarget) \
    X(LIMCHECK, limcheck, setLimcheck, BO, bool, 70, kDHL_1009, false, kNoTarget) \
    X(CHAMFERA, chamfera, setChamfera, RE, double, 40, kDHL_1009, 0.0, kNoTarget) \
    X(CHAMFERB, chamferb, setChamferb, RE, double, 40, kDHL_1009, 0.0, kNoTarget) \
    X(CHAMFERC, chamferc, setChamferc, RE, double, 40, kDHL_1012, 0.0, kNoTarget) \
    X(CHAMFERD, chamferd, setChamferd, RE, double, 40, kDHL_1012, 0.0, kNoTarget) \
    X(SKPOLY, skpoly, setSkpoly, BO, bool, 70, kDHL_1009, false, kNoTarget) \
    X(TDCREATE, tdcreate, setTdcreate, DA, AcDbDate, 40, kDHL_1009, {}, kNoTarget) \
    X(TDUCREATE, tducreate, setTducreate, DA, AcDbDate, 40, kDHL_1015, {}, kNoTarget) \
    X(TDUPDATE, tdupdate, setTdupdate, DA, AcDbDate, 40, kDHL_1009, {}, kNoTarget) \
    X(TDUUPDATE, tduupdate, setTduupdate, DA, AcDbDate, 40, kDHL_1015, {}, kNoTarget) \
    X(TDINDWG, tdindwg, setTdindwg, DA, AcDbDate, 40, kDHL_1009, {}, kNoTarget) \
    X(TDUSRTIMER, tdusrtimer, setTdusrtimer, DA, AcDbDate, 40, kDHL_1009, {}, kNoTarget) \
    X(USRTIMER, usrtimer, setUsrtimer, BO, bool, 70, kDHL_1009, true, kNoTarget) \
    X(ANGBASE, angbase, setAngbase, AN, double, 50, kDHL_1009, 0.0, kNoTarget) \
    X(ANGDIR, angdir, setAngdir, BO, bool, 70, kDHL_1009, false, kNoTarget) \
    X(PDMODE, pdmode, setPdmode, IN, Adesk::Int16, 70, kDHL_1009, 0, kNoTarget) \
    X(PDSIZE, pdsize, setPdsize, RE, double, 40, kDHL_1009, 0.0, kNoTarget) \
    X(PLINEWID, plinewid, setPlinewid, RE, double, 40, kDHL_1009, 0.0, kNoTarget) \
    X(SPLFRAME, splframe, setSplframe, BO, bool, 70, kDHL_1009, false, kNoTarget) \
    X(SPLINETYPE, splinetype, setSplinetype, IN, Adesk::Int16, 70, kDHL_1009, 6, kNoTarget) \
    X(SPLINESEGS, splinesegs, setSplinesegs, IN, Adesk::Int16, 70, kDHL_1009, 8, kNoTarget) \
    X(HANDSEED, handseed, setHandseed, HS, AcDbHandle, 5, kDHL_1009, {}, kNoTarget) \
    X(SURFTAB1, surftab1, setSurftab1, IN, Adesk::Int16, 70, kDHL_1009, 6, kNoTarget) \
    X(SURFTAB2, surftab2, setSurftab2, IN, Adesk::Int16, 70, kDHL_1009, 6, kNoTarget) \
    X(SURFTYPE, surftype, setSurftype, IN, Adesk::Int16, 70, kDHL_1009, 6, kNoTarget) \
    X(SURFU, surfu, setSurfu, IN, Adesk::Int16, 70, kDHL_1009, 6, kNoTarget) \
    X(SURFV, surfv, setSurfv, IN, Adesk::Int16, 70, kDHL_1009, 6, kNoTarget) \
    X(UCSBASE, ucsbase, setUcsbase, OB, AcDbObjectId, 2, kDHL_1015, {}, kUcs) \
    X(UCSNAME, ucsname, setUcsname, OB, AcDbObjectId, 2, kDHL_1009, {}, kUcs) \
    X(UCSORG, ucsorg, setUcsorg, P3, AcGePoint3d, 10, kDHL_1009, AcGePoint3d(0, 0, 0), kNoTarget) \
    X(UCSXDIR, ucsxdir, setUcsxdir, V3, AcGeVector3d, 10, kDHL_1009, AcGeVector3d(1, 0, 0), kNoTarget) \
    X(UCSYDIR, ucsydir, setUcsydir, V3, AcGeVector3d, 10, kDHL_1009, AcGeVector3d(0, 1, 0), kNoTarget) \
    X(UCSORTHOREF, ucsorthoref, setUcsorthoref, OB, AcDbObjectId, 2, kDHL_1015, {}, kUcs) \
    X(UCSORTHOVIEW, ucsorthoview, setUcsorthoview, IN, Adesk::Int16, 70, kDHL_1015, 0, kNoTarget) \
    X(UCSORGTOP, ucsorgtop, setUcsorgtop, P3, AcGePoint3d, 10, kDHL_1015, AcGePoint3d(0, 0, 0), kNoTarget) \
    X(UCSORGBOTTOM, ucsorgbottom, setUcsorgbottom, P3, AcGePoint3d, 10, kDHL_1015, AcGePoint3d(0, 0, 0), kNoTarget) \
    X(UCSORGLEFT, ucsorgleft, setUcsorgleft, P3, AcGePoint3d, 10, kDHL_1015, AcGePoint3d(0, 0, 0), kNoTarget) \
    X(UCSORGRIGHT, ucsorgright, setUcsorgright, P3, AcGePoint3d, 10, kDHL_1015, AcGePoint3d(0, 0, 0), kNoTarget) \
    X(UCSORGFRONT, ucsorgfront, setUcsorgfront, P3, AcGePoint3d, 10, kDHL_1015, AcGePoint3d(0, 0, 0), kNoTarget) \
    X(UCSORGBACK, ucsorgback, setUcsorgback, P3, AcGePoint3d, 10, kDHL_1015, AcGePoint3d(0, 0, 0), kNoTarget) \
    X(PUCSBASE, pucsbase, setPucsbase, OB, AcDbObjectId, 2, kDHL_1015, {}, kUcs) \
    X(PUCSNAME, pucsname, setPucsname, OB, AcDbObjectId, 2, kDHL_1009, {}, kUcs) \
    X(PUCSORG, pucsorg, setPucsorg, P3, AcGePoint3d, 10, kDHL_1009, AcGePoint3d(0, 0, 0), kNoTarget) \
    X(PUCSXDIR, pucsxdir, setPucsxdir, V3, AcGeVector3d, 10, kDHL_1009, AcGeVector3d(1, 0, 0), kNoTarget) \
    X(PUCSYDIR, pucsydir, setPucsydir, V3, AcGeVector3d, 10, kDHL_1009, AcGeVector3d(0, 1, 0), kNoTarget) \
    X(PUCSORTHOREF, pucsorthoref, setPucsorthoref, OB, AcDbObjectId, 2, kDHL_1015, {}, kUcs) \
    X(PUCSORTHOVIEW, pucsorthoview, setPucsorthoview, IN, Adesk::Int16, 70, kDHL_1015, 0, kNoTarget) \
    X(PUCSORGTOP, pucsorgtop, setPucsorgtop, P3, AcGePoint3d, 10, kDHL_1015, AcGePoint3d(0, 0, 0), kNoTarget) \
    X(PUCSORGBOTTOM, pucsorgbottom, setPucsorgbottom, P3, AcGePoint3d, 10, kDHL_1015, AcGePoint3d(0, 0, 0), kNoTarget) \
    X(PUCSORGLEFT, pucsorgleft, setPucsorgleft, P3, AcGePoint3d, 10, kDHL_1015, AcGePoint3d(0, 0, 0), kNoTarget) \
    X(PUCSORGRIGHT, pucsorgright, setPucsorgright, P3, AcGePoint3d, 10, kDHL_1015, AcGePoint3d(0, 0, 0), kNoTarget) \
    X(PUCSORGFRONT, pucsorgfront, setPucsorgfront, P3, AcGePoint3d, 10, kDHL_1015, AcGePoint3d(0, 0, 0), kNoTarget) \
    X(PUCSORGBACK, pucsorgback, setPucsorgback, P3, AcGePoint3d, 10, kDHL_1015, AcGePoint3d(0, 0, 0), kNoTarget) \
    X(USERI1, useri1, setUseri1, IN, Adesk::Int16, 70, kDHL_1009, 0, kNoTarget) \
    X(USERI2, useri2, setUseri2, IN, Adesk::Int16, 70, kDHL_1009, 0, kNoTarget) \
    X(USERI3, useri3, setUseri3, IN, Adesk::Int16, 70, kDHL_1009, 0, kNoTarget) \
    X(USERI4, useri4, setUseri4, IN, Adesk::Int16, 70, kDHL_1009, 0, kNoTarget) \
    X(USERI5, useri5, setUseri5, IN, Adesk::Int16, 70, kDHL_1009, 0, kNoTarget) \
    X(USERR1, userr1, setUserr1, RE, double, 40, kDHL_1009, 0.0, kNoTarget) \
    X(USERR2, userr2, setUserr2, RE, double, 40, kDHL_1009, 0.0, kNoTarget) \
    X(USERR3, userr3, setUserr3, RE, double, 40, kDHL_1009, 0.0, kNoTarget) \
    X(USERR4, userr4, setUserr4, RE, double, 40, kDHL_1009, 0.0, kNoTarget) \
    X(USERR5, userr5, setUserr5, RE, double, 40, kDHL_1009, 0.0, kNoTarget) \
    X(WORLDVIEW, worldview, setWorldview, BO, bool, 70, kDHL_1009, true, kNoTarget) \
    X(SHADEDGE, shadedge, setShadedge, IN, Adesk::Int16, 70, kDHL_1009, 3, kNoTarget) \
    X(SHADEDIF, shadedif, setShadedif, IN, Adesk::Int16, 70, kDHL_1009, 70, kNoTarget) \
    X(TILEMODE, tilemode, setTilemode, BO, bool, 70, kDHL_1009, true, kNoTarget) \
    X(MAXACTVP, maxactvp, setMaxactvp, IN, Adesk::Int16, 70, kDHL_1009, 64, kNoTarget) \
    X(PINSBASE, pinsbase, setPinsbase, P3, AcGePoint3d, 10, kDHL_1012, AcGePoint3d(0, 0, 0), kNoTarget) \
    X(PLIMCHECK, plimcheck, setPlimcheck, BO, bool, 70, kDHL_1009, false, kNoTarget) \
    X(PEXTMIN, pextmin, setPextmin, P3, AcGePoint3d, 10, kDHL_1009, AcGePoint3d(1e20, 1e20, 1e20), kNoTarget) \
    X(PEXTMAX, pextmax, setPextmax, P3, AcGePoint3d, 10, kDHL_1009, AcGePoint3d(-1e20, -1e20, -1e20), kNoTarget) \
    X(PLIMMIN, plimmin, setPlimmin, P2, AcGePoint2d, 10, kDHL_1009, AcGePoint2d(0, 0), kNoTarget) \
    X(PLIMMAX, plimmax, setPlimmax, P2, AcGePoint2d, 10, kDHL_1009, AcGePoint2d(12, 9), kNoTarget) \
    X(UNITMODE, unitmode, setUnitmode, IN, Adesk::Int16, 70, kDHL_1009, 0, kNoTarget) \
    X(VISRETAIN, visretain, setVisretain, BO, bool, 70, kDHL_1009, true, kNoTarget) \
    X(PLINEGEN, plinegen, setPlinegen, BO, bool, 70, kDHL_1009, false, kNoTarget) \
    X(PSLTSCALE, psltscale, setPsltscale, BO, bool, 70, kDHL_1009, true, kNoTarget) \
    X(TREEDEPTH, treedepth, setTreedepth, IN, Adesk::Int16, 70, kDHL_1012, 3020, kNoTarget) \
    X(CMLSTYLE, cmlstyle, setCmlstyle, OB, AcDbObjectId, 2, kDHL_1012, {}, kMlineStyle) \
    X(CMLJUST, cmljust, setCmljust, IN, Adesk::Int16, 70, kDHL_1012, 0, kNoTarget) \
    X(CMLSCALE, cmlscale, setCmlscale, RE, double, 40, kDHL_1012, 1.0, kNoTarget) \
    X(PROXYGRAPHICS, saveproxygraphics, setSaveproxygraphics, IN, Adesk::Int16, 70, kDHL_1014, 1, kNoTarget) \
    X(MEASUREMENT, measurement, setMeasurement, IN, AcDb::MeasurementValue, 70, kDHL_1014, AcDb::kEnglish, kNoTarget) \
    X(CELWEIGHT, celweight, setCelweight, IN, AcDb::LineWeight, 370, kDHL_1015, AcDb::kLnWtByLayer, kNoTarget) \
    X(ENDCAPS, endCaps, setEndCaps, IN, AcDb::EndCaps, 280, kDHL_1015, AcDb::kEndCapNone, kNoTarget) \
    X(JOINSTYLE, joinStyle, setJoinStyle, IN, AcDb::JoinStyle, 280, kDHL_1015, AcDb::kJnStylNone, kNoTarget) \
    X(LWDISPLAY, lwdisplay, setLwdisplay, BO, bool, 290, kDHL_1015, false, kNoTarget) \
    X(INSUNITS, insunits, setInsunits, IN, AcDb::UnitsValue, 70, kDHL_1015, AcDb::kUnitsInches, kNoTarget) \
    X(HYPERLINKBASE, hyperlinkbase, setHyperlinkbase, ST, String, 1, kDHL_1015, "", kNoTarget) \
    X(STYLESHEET, stylesheet, setStylesheet, ST, String, 1, kDHL_1015, "", kNoTarget) \
    X(XEDIT, xedit, setXedit, BO, bool, 290, kDHL_1015, true, kNoTarget) \
    X(CEPSNTYPE, cepsntype, setCepsntype, IN, AcDb::PlotStyleNameType, 380, kDHL_1015, AcDb::kPlotStyleNameByLayer, kNoTarget) \
    X(PSTYLEMODE, pstylemode, setPstylemode, BO, bool, 290, kDHL_1015, true, kNoTarget) \
    X(FINGERPRINTGUID, fingerprintguid, setFingerprintguid, ST, String, 2, kDHL_1015, "", kNoTarget) \
    X(VERSIONGUID, versionguid, setVersionguid, ST, String, 2, kDHL_1015, "", kNoTarget) \
    X(EXTNAMES, extnames, setExtnames, BO, bool, 290, kDHL_1015, true, kNoTarget) \
    X(PSVPSCALE, psvpscale, setPsvpscale, RE, double, 40, kDHL_1015, 0.0, kNoTarget) \
    X(OLESTARTUP, oleStartUp, setOleStartUp, BO, bool, 290, kDHL_1015, false, kNoTarget)

// Text is stored as std::string, so the variables own a copy and do not depend on the caller's
// buffer. Other types are stored as they are.
template <class T> struct RixStore { using type = T; };
template <> struct RixStore<const char*> { using type = std::string; };

// Each table row but HANDSEED becomes a member named like its getter and initialised with the
// row's default, so adding a row is enough to add storage. A default of {} gives a null id or a
// zero date.
struct AcDbHeaderVariables::Values {
// The kind macros below share this form; they exist so that X can pick one by pasting the row's
// KIND onto RIX_STORE_.
#define RIX_STORE(TYPE, get, DEF) RixStore<TYPE>::type get = DEF;
#define RIX_STORE_P3 RIX_STORE
#define RIX_STORE_P2 RIX_STORE
#define RIX_STORE_V3 RIX_STORE
#define RIX_STORE_RE RIX_STORE
#define RIX_STORE_AN RIX_STORE
#define RIX_STORE_BO RIX_STORE
#define RIX_STORE_IN RIX_STORE
#define RIX_STORE_CO RIX_STORE
#define RIX_STORE_ST RIX_STORE
#define RIX_STORE_DA RIX_STORE
#define RIX_STORE_OB RIX_STORE
// Expands to nothing: the handle seed is kept by the database, and a second copy here could fall
// out of step with it.
#define RIX_STORE_HS(TYPE, get, DEF)
#define X(NAME, get, Set, KIND, TYPE, CODE, SINCE, DEF, TARGET) RIX_STORE_##KIND(TYPE, get, DEF)
    RIX_HEADER_VARIABLES(X)
#undef X
    std::vector<std::pair<std::string, AcDbResbufChain>> others;
    // Arrow block names read from a file whose drawing has no such block
    // (yet): kept so that they are written back, by variable name.
    std::vector<std::pair<std::string, std::string>> unresolvedBlocks;
    // Values read from a file that are none of an enumeration variable's
    // values: written back as read, by variable name, while the variable
    // holds its default.
    std::vector<std::pair<std::string, int>> keptValues;
};

namespace {
// A new drawing's identity: a random GUID text in braces.
std::string newGuid() {
    // Shared by all calls, so GUIDs made one after another continue a single sequence. Zero marks
    // a state that has not been seeded.
    static std::uint64_t state = 0;
    // Seeded once from the clock, an address and a constant. Seeding on each call could repeat a
    // value when two calls fall within the same clock reading.
    if (!state)
        state = static_cast<std::uint64_t>(AcDbDate(AcDbDate::kInitUniversalTime).julianFraction() * 1e9) ^
                reinterpret_cast<std::uintptr_t>(&state) ^ 0x9E3779B97F4A7C15ull;
    auto next = [] {
        // A xorshift step: from a non-zero state it never reaches zero, so the seeding test above
        // is not met a second time.
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    std::uint64_t a = next(), b = next();
    // The text takes 38 characters, 32 digits with 4 hyphens and 2 braces, and a terminating null.
    char text[40];
    // The third group is forced to start with 4 and the fourth with 8, 9, A or B, as a random
    // (version 4) GUID requires. Low bits ABC of a give 4ABC; top bits FFFF of b are masked to
    // 3FFF and become BFFF.
    std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%04X-%012llX}", unsigned(a >> 32), unsigned(a >> 16) & 0xFFFF,
                  (unsigned(a) & 0x0FFF) | 0x4000, (unsigned(b >> 48) & 0x3FFF) | 0x8000,
                  static_cast<unsigned long long>(b & 0xFFFFFFFFFFFFull));
    return text;
}

// The overloads for reals, points and vectors test each coordinate, so that no NaN or infinity
// enters a variable through the setters.
bool isFiniteValue(double v) { return std::isfinite(v); }
bool isFiniteValue(const AcGePoint3d& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }
bool isFiniteValue(const AcGePoint2d& p) { return std::isfinite(p.x) && std::isfinite(p.y); }
bool isFiniteValue(const AcGeVector3d& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
// Integers, booleans, enumerations, colours, and dates land here. For an integer the template is
// an exact match and so wins over a conversion to double.
template <class T> bool isFiniteValue(const T&) { return true; }

// Null for a multiline style or for no target; check() then leaves out the class test and accepts
// an object of any class.
AcRxClass* classOf(Target target) {
    switch (target) {
        case kTextStyle: return AcDbTextStyleTableRecord::desc();
        case kLayer: return AcDbLayerTableRecord::desc();
        case kLinetype: return AcDbLinetypeTableRecord::desc();
        case kBlock: return AcDbBlockTableRecord::desc();
        case kDimStyle: return AcDbDimStyleTableRecord::desc();
        case kUcs: return AcDbUCSTableRecord::desc();
        default: return nullptr;
    }
}

// Multiline styles are in a dictionary and not in a symbol table, so they have no case here;
// nameOf() and idOf() branch off before they would ask.
AcDbObjectId tableOf(const AcDbDatabase* db, Target target) {
    switch (target) {
        case kTextStyle: return db->textStyleTableId();
        case kLayer: return db->layerTableId();
        case kLinetype: return db->linetypeTableId();
        case kBlock: return db->blockTableId();
        case kDimStyle: return db->dimStyleTableId();
        case kUcs: return db->UCSTableId();
        default: return AcDbObjectId::kNull;
    }
}

// Current layer, linetype, text style and dimension style always name something.
bool mayBeNull(Target target) { return target == kBlock || target == kUcs || target == kMlineStyle; }

// Goes from the named objects dictionary to the style dictionary inside it. Null when either is
// missing, which callers must allow for.
const AcDbDictionary* mlineStyles(const AcDbDatabase* db) {
    auto* nod = AcDbDictionary::cast(acdbStubObject(db->namedObjectsDictionaryId()));
    AcDbObjectId id;
    if (!nod || nod->getAt("ACAD_MLINESTYLE", id) != Acad::eOk) return nullptr;
    return AcDbDictionary::cast(acdbStubObject(id));
}

// An empty result stands for a null id or for variables without a database. It is written out as
// an empty name, which idOf() reads back as a null reference where one is allowed.
std::string nameOf(const AcDbDatabase* db, AcDbObjectId id, Target target) {
    if (id.isNull() || !db) return {};
    if (target == kMlineStyle) {
        std::string key;
        if (const AcDbDictionary* styles = mlineStyles(db)) styles->nameAt(id, key);
        return key;
    }
    return AcDbSymbolTableRecord::nameOf(id);
}

Acad::ErrorStatus idOf(const AcDbDatabase* db, const char* name, Target target, AcDbObjectId& id) {
    // Cleared first, so that a failed lookup cannot leave the caller with an earlier id.
    id.setNull();
    // Decided before the database is needed: an empty name clears a block, UCS or multiline style
    // reference, but is refused for a layer, linetype, text style or dimension style.
    if (!name || !*name) return mayBeNull(target) ? Acad::eOk : Acad::eInvalidInput;
    if (!db) return Acad::eNoDatabase;
    if (target == kMlineStyle) {
        const AcDbDictionary* styles = mlineStyles(db);
        return styles ? styles->getAt(name, id) : Acad::eKeyNotFound;
    }
    auto* table = AcDbSymbolTable::cast(acdbStubObject(tableOf(db, target)));
    // eKeyNotFound has a meaning of its own for blocks: set() takes it as the sign to keep the
    // arrow's name. Other failures must therefore keep their own codes.
    return table ? table->getAt(name, id) : Acad::eKeyNotFound;
}

AcGePoint3d pointOf(const resbuf* rb) { return AcGePoint3d(rb->resval.rpoint[0], rb->resval.rpoint[1], rb->resval.rpoint[2]); }

void setPoint(resbuf* rb, double x, double y, double z) {
    rb->resval.rpoint[0] = x;
    rb->resval.rpoint[1] = y;
    rb->resval.rpoint[2] = z;
}
}  // namespace

// The setters' common path and the conversions to and from DXF tags.
struct AcDbHeaderVariablesAccess {
    // Null when the variables are not part of a database. Names cannot then be resolved, and the
    // callers handle that case themselves.
    static const AcDbDatabase* database(const AcDbHeaderVariables& h) { return dynamic_cast<const AcDbDatabase*>(&h); }

    // Tests a reference before it is stored. The order matters: null is settled first, then the
    // id's validity, then its database, and only then is the object behind it looked at, since
    // each test relies on the one before.
    static Acad::ErrorStatus check(const AcDbHeaderVariables& h, AcDbObjectId id, Target target) {
        if (id.isNull()) return mayBeNull(target) ? Acad::eOk : Acad::eNullObjectId;
        const AcDbDatabase* db = database(h);
        if (!id.isValid()) return Acad::eInvalidInput;
        // An id from another drawing would name an unrelated object or none once this drawing is
        // saved. Where there is no database, db is null, and an id that belongs to one is refused
        // as well.
        if (id.database() != db) return Acad::eWrongDatabase;
        AcDbObject* object = acdbStubObject(id);
        if (!object) return Acad::eWasErased;
        // A derived class passes too. Without this test the id of a linetype could be stored as
        // the current layer.
        if (AcRxClass* cls = classOf(target); cls && !object->isKindOf(cls)) return Acad::eWrongObjectType;
        return Acad::eOk;
    }
    // For everything that is not a reference. An enumeration must hold one of its listed values
    // and a real must be finite; plain integers and booleans pass without a range test.
    template <class T> static Acad::ErrorStatus check(const AcDbHeaderVariables&, const T& value, Target) {
        if constexpr (std::is_enum_v<T>)
            if (!acdbIsEnumValue<T>(static_cast<long long>(value))) return Acad::eInvalidInput;
        return isFiniteValue(value) ? Acad::eOk : Acad::eInvalidInput;
    }

    static std::vector<std::pair<std::string, int>>& keptValues(const AcDbHeaderVariables& h) {
        // Gives a writable list even from const variables, because constness does not pass through
        // the pointer to Values. The export functions and the setters can so share one helper.
        return h.m_values->keptValues;
    }
    // The result points into the list, so it holds only until the next setKept(). Names are
    // compared exactly, and the setters file them under the table's own spelling.
    static const int* keptValue(const AcDbHeaderVariables& h, const char* name) {
        for (const auto& [variable, value] : keptValues(h))
            if (name && variable == name) return &value;
        return nullptr;
    }
    // Replaces or, with a null value, just removes the number kept for a variable, so there is at
    // most one per name. The value must not point into the list itself, since the old entry is
    // erased before it is read.
    static void setKept(const AcDbHeaderVariables& h, const char* name, const int* value) {
        auto& kept = keptValues(h);
        for (auto it = kept.begin(); it != kept.end(); ++it)
            if (it->first == name) {
                kept.erase(it);
                // The erase made the iterator invalid, so the loop must end here.
                break;
            }
        if (value) kept.emplace_back(name, *value);
    }

    static std::vector<std::pair<std::string, std::string>>& pendingNames(const AcDbHeaderVariables& h) {
        return h.m_values->unresolvedBlocks;
    }
    // Finds an arrow name that is waiting for its block; the result holds until the next
    // setUnresolved(). A null name matches nothing.
    static const std::string* unresolved(const AcDbHeaderVariables& h, const char* name) {
        for (const auto& [variable, text] : pendingNames(h))
            if (name && variable == name) return &text;
        return nullptr;
    }
    // Works like setKept(): the old name goes first and a null text only removes. The text must
    // therefore not come from the entry being replaced.
    static void setUnresolved(const AcDbHeaderVariables& h, const char* name, const char* text) {
        auto& names = pendingNames(h);
        for (auto it = names.begin(); it != names.end(); ++it)
            if (it->first == name) {
                names.erase(it);
                break;
            }
        if (text) names.emplace_back(name, text);
    }

    template <class T, class V>
    static Acad::ErrorStatus change(AcDbHeaderVariables& h, const char* name, T& slot, const V& value, Target target) {
        // Comes before the first notice, so a refused value changes nothing and no listener hears
        // of it.
        if (Acad::ErrorStatus es = check(h, value, target); es != Acad::eOk) return es;
        // Listeners can still read the old value at this point, and the new one at the second
        // notice. Each first notice is followed by its second, as nothing in between returns
        // early.
        h.headerVariableWillChange(name);
        slot = value;
        // A reference that has been set replaces the name kept for it; otherwise out() would go on
        // writing the old name. Whoever wants to keep a name must add it after the setter, as
        // set() does for arrows.
        if constexpr (std::is_same_v<T, AcDbObjectId>) setUnresolved(h, name, nullptr);
        // In the same way, a valid value drops the number kept from a file, so a later export
        // writes what the user chose.
        if constexpr (std::is_enum_v<T>) setKept(h, name, nullptr);
        h.headerVariableChanged(name, true);
        return Acad::eOk;
    }
    static Acad::ErrorStatus change(AcDbHeaderVariables& h, const char* name, std::string& slot, const char* value,
                                    Target) {
        // Text is not checked and cannot be refused, so both notices are always sent.
        h.headerVariableWillChange(name);
        // A null pointer is stored as empty text, since a std::string cannot be assigned from
        // null.
        slot = value ? value : "";
        h.headerVariableChanged(name, true);
        return Acad::eOk;
    }

    // To tags
    static resbuf* out(int code, const AcGePoint3d& p, const AcDbHeaderVariables&, Target, const char*) {
        // Each out() makes a new buffer, which passes through getHeaderVar() to the caller.
        resbuf* rb = acutNewRb(code);
        setPoint(rb, p.x, p.y, p.z);
        return rb;
    }
    static resbuf* out(int code, const AcGePoint2d& p, const AcDbHeaderVariables&, Target, const char*) {
        resbuf* rb = acutNewRb(code);
        // The buffer has room for three coordinates, so z is set to 0 and not left undefined.
        setPoint(rb, p.x, p.y, 0.0);
        return rb;
    }
    static resbuf* out(int code, const AcGeVector3d& v, const AcDbHeaderVariables&, Target, const char*) {
        resbuf* rb = acutNewRb(code);
        setPoint(rb, v.x, v.y, v.z);
        return rb;
    }
    static resbuf* out(int code, double value, const AcDbHeaderVariables&, Target, const char*) {
        resbuf* rb = acutNewRb(code);
        rb->resval.rreal = value;
        return rb;
    }
    static resbuf* out(int code, const AcDbDate& date, const AcDbHeaderVariables& h, Target t, const char*) {
        // Goes out as a real. julianFraction() returns the number last read if the date has not
        // changed since, so reading and writing a drawing does not shift its times by a rounding.
        return out(code, date.julianFraction(), h, t, nullptr);
    }
    static resbuf* out(int code, const AcCmColor& color, const AcDbHeaderVariables&, Target, const char*) {
        resbuf* rb = acutNewRb(code);
        rb->resval.rint = color.colorIndex();
        // True colour needs a second tag, 420, after the index. Only a variable with group code 62
        // gets one; the dimension colours use code 70 and go out as an index alone.
        if (code == 62 && color.isByColor()) {
            rb->rbnext = acutNewRb(420);
            rb->rbnext->resval.rlong = static_cast<std::int32_t>(color.rgb());
        }
        return rb;
    }
    static resbuf* out(int code, const char* text, const AcDbHeaderVariables&, Target, const char*) {
        resbuf* rb = acutNewRb(code);
        // The buffer gets its own copy, so it stays good after the variable changes. The id
        // overload depends on this too, because it passes in a temporary.
        rb->resval.rstring = acutNewString(text ? text : "");
        return rb;
    }
    static resbuf* out(int code, AcDbObjectId id, const AcDbHeaderVariables& h, Target target, const char* name) {
        // The kept name comes first: the reference itself is null while a name is waiting, and
        // would be written as an empty name.
        if (const std::string* pending = unresolved(h, name)) return out(code, pending->c_str(), h, target, name);
        // The temporary string lives to the end of this statement, by which time the text has been
        // copied.
        return out(code, nameOf(database(h), id, target).c_str(), h, target, name);
    }
    template <class T>
    static resbuf* out(int code, T value, const AcDbHeaderVariables& h, Target, const char* name) {
        // Catches a type without an overload of its own, which would otherwise end up here and be
        // cut down to a short.
        static_assert(std::is_integral_v<T> || std::is_enum_v<T>);
        resbuf* rb = acutNewRb(code);
        rb->resval.rint = static_cast<short>(value);
        // If a file gave 99 for an enumeration variable and 99 is none of its values, the variable
        // keeps a valid value while 99 is kept aside; here 99 goes back out.
        if constexpr (std::is_enum_v<T>)
            if (const int* kept = keptValue(h, name)) rb->resval.rint = static_cast<short>(*kept);
        return rb;
    }

    // From tags: false when the buffer's value is of another kind.
    static bool in(const resbuf* rb, AcGePoint3d& p, const AcDbHeaderVariables&, Target) {
        // Looks at the kind of value and not at the exact group code, so a point under another
        // point code is accepted as well.
        if (acdbGroupCodeValueKind(rb->restype) != AcDbGroupValueKind::kPoint) return false;
        p = pointOf(rb);
        return true;
    }
    static bool in(const resbuf* rb, AcGePoint2d& p, const AcDbHeaderVariables& h, Target t) {
        AcGePoint3d q;
        if (!in(rb, q, h, t)) return false;
        // The z coordinate is dropped, whatever it holds.
        p = AcGePoint2d(q.x, q.y);
        return true;
    }
    static bool in(const resbuf* rb, AcGeVector3d& v, const AcDbHeaderVariables& h, Target t) {
        AcGePoint3d q;
        if (!in(rb, q, h, t)) return false;
        v = AcGeVector3d(q.x, q.y, q.z);
        return true;
    }
    static bool in(const resbuf* rb, double& value, const AcDbHeaderVariables&, Target) {
        if (acdbGroupCodeValueKind(rb->restype) != AcDbGroupValueKind::kReal) return false;
        value = rb->resval.rreal;
        return true;
    }
    static bool in(const resbuf* rb, AcDbDate& date, const AcDbHeaderVariables& h, Target t) {
        double value = 0.0;
        if (!in(rb, value, h, t)) return false;
        // A number out of range or not finite does not fail here; it becomes the zero date.
        date.setJulianFraction(value);
        return true;
    }
    static bool in(const resbuf* rb, AcCmColor& color, const AcDbHeaderVariables&, Target) {
        if (acdbGroupCodeValueKind(rb->restype) != AcDbGroupValueKind::kInt16) return false;
        // The index is set before the chain is searched, so a 420 tag that follows has the last
        // word. An index that the colour refuses ends the reading.
        if (!color.setColorIndex(rb->resval.rint)) return false;
        // The tag packs red, green and blue from high to low: 1122867 is 0x112233 and gives 0x11,
        // 0x22 and 0x33. If there are several such tags, the last one wins.
        for (const resbuf* p = rb->rbnext; p; p = p->rbnext)
            if (p->restype == 420)
                color.setRGB(std::uint8_t(p->resval.rlong >> 16), std::uint8_t(p->resval.rlong >> 8),
                             std::uint8_t(p->resval.rlong));
        return true;
    }
    static bool in(const resbuf* rb, const char*& text, const AcDbHeaderVariables&, Target) {
        if (acdbGroupCodeValueKind(rb->restype) != AcDbGroupValueKind::kString) return false;
        // Points into the buffer without copying, so the buffer must outlive the use of text. The
        // string setters make their own copy. A null string reads as empty.
        text = rb->resval.rstring ? rb->resval.rstring : "";
        return true;
    }
    template <class T>
    static bool in(const resbuf* rb, T& value, const AcDbHeaderVariables&, Target) {
        static_assert(std::is_integral_v<T> || std::is_enum_v<T>);
        AcDbGroupValueKind kind = acdbGroupCodeValueKind(rb->restype);
        // Both kinds are read from rint, so a boolean variable accepts a 70 as well as a 290 code.
        if (kind != AcDbGroupValueKind::kInt16 && kind != AcDbGroupValueKind::kBool) return false;
        if constexpr (std::is_same_v<T, bool>) {
            // Any number but 0 counts as true.
            value = rb->resval.rint != 0;
        } else if constexpr (std::is_enum_v<T>) {
            // Tested before the cast, so the variable never gets an enumeration value outside the
            // list, and value is left as it was.
            if (!acdbIsEnumValue<T>(rb->resval.rint)) return false;
            value = static_cast<T>(rb->resval.rint);
        } else {
            value = static_cast<T>(rb->resval.rint);
        }
        return true;
    }

    template <class T>
    static Acad::ErrorStatus set(AcDbHeaderVariables& h, const resbuf* rb, const char*, Target target,
                                 Acad::ErrorStatus (AcDbHeaderVariables::*setter)(T)) {
        // The setter's parameter type decides what is read: a setter taking const AcGePoint3d&
        // gives a plain AcGePoint3d here, and so selects the matching in().
        std::remove_cvref_t<T> value{};
        // The two codes tell the caller apart a number that is unknown to an enumeration, which
        // can be kept with keepHeaderVar(), from a buffer of the wrong kind, which cannot.
        if (!in(rb, value, h, target)) return isUnknownValue<T>(rb) ? Acad::eInvalidInput : Acad::eInvalidResBuf;
        // Calls the public setter and does not write the storage itself, so values by name get the
        // same checks and notices as typed ones.
        return (h.*setter)(value);
    }
    // An integer of the right kind that is none of an enumeration's values.
    template <class T>
    static bool isUnknownValue(const resbuf* rb) {
        // Looks only at the kind of buffer. In set() the number itself has already been refused by
        // in(), so the right kind leaves an unknown number as the reason.
        if constexpr (std::is_enum_v<std::remove_cvref_t<T>>) {
            AcDbGroupValueKind kind = acdbGroupCodeValueKind(rb->restype);
            return kind == AcDbGroupValueKind::kInt16 || kind == AcDbGroupValueKind::kBool;
        }
        return false;
    }
    // Keeps a file's value that the variable cannot hold, to be written back.
    template <class T>
    static Acad::ErrorStatus keep(AcDbHeaderVariables& h, const resbuf* rb, const char* name, Target,
                                  Acad::ErrorStatus (AcDbHeaderVariables::*)(T)) {
        // Variables that are not enumerations always end here, since there is no unknown number to
        // keep for them.
        if (!isUnknownValue<T>(rb)) return Acad::eInvalidInput;
        const int value = rb->resval.rint;
        // The variable's own value stays untouched and no notice is sent. The number lasts until
        // the variable is next set.
        setKept(h, name, &value);
        return Acad::eOk;
    }
    // An arrow named with no such block is the host's own arrow, whose block
    // is made when first used: its name is kept, the reference stays null.
    static Acad::ErrorStatus set(AcDbHeaderVariables& h, const resbuf* rb, const char* variable, Target target,
                                 Acad::ErrorStatus (AcDbHeaderVariables::*setter)(AcDbObjectId)) {
        // Being no template, this overload is chosen for the setters that take an id. The buffer
        // holds a name, which must be looked up before there is an id to set.
        const char* name = nullptr;
        if (!in(rb, name, h, target)) return Acad::eInvalidResBuf;
        AcDbObjectId id;
        Acad::ErrorStatus es = idOf(database(h), name, target, id);
        // Only for blocks. A missing layer or text style is reported as eKeyNotFound and the
        // variable keeps its value.
        if (es == Acad::eKeyNotFound && target == kBlock) {
            // The setter must run first, because it removes any name kept for this variable. With
            // DIMBLK naming an absent block Tick, the reference becomes null, then Tick is filed
            // under DIMBLK, and out() later writes Tick.
            es = (h.*setter)(AcDbObjectId::kNull);
            if (es == Acad::eOk) setUnresolved(h, variable, name);
            return es;
        }
        if (es != Acad::eOk) return es;
        // Reached with a null id when the name was empty and the target allows it; the setter then
        // clears the reference.
        return (h.*setter)(id);
    }

    static resbuf* handseedOut(const AcDbHeaderVariables& h) {
        // Sixteen hexadecimal digits of a 64-bit handle and the terminating null. Without a
        // database the text stays 1.
        char text[17] = "1";
        if (const AcDbDatabase* db = database(h)) db->handseed().getIntoAsciiBuffer(text);
        // The cast is needed: a plain char array would match the integer template better than the
        // text overload, and its static_assert would stop the build.
        return out(5, static_cast<const char*>(text), h, kNoTarget, nullptr);
    }
    static Acad::ErrorStatus handseedIn(AcDbHeaderVariables& h, const resbuf* rb) {
        const char* text = nullptr;
        if (!in(rb, text, h, kNoTarget)) return Acad::eInvalidResBuf;
        AcDbHandle handle;
        // The end pointer is that of the whole text, so the parser is given every character up to
        // the null.
        if (!AcDbHandle::parse(text, text + std::strlen(text), handle)) return Acad::eInvalidInput;
        // database() takes and returns const, but h came in writable, so removing the const here
        // is allowed.
        auto* db = const_cast<AcDbDatabase*>(database(h));
        // Goes to the database and not through change(), so this function sends no header variable
        // notices of its own.
        return db ? db->setHandseed(handle) : Acad::eNoDatabase;
    }
};

// For types passed by reference. #NAME turns the row's first column into text, so notices and side
// lists use the upper-case name, as in LTSCALE, and not the getter's.
#define RIX_ACCESSORS_REF(NAME, get, Set, TYPE, TARGET)                                    \
    TYPE AcDbHeaderVariables::get() const { return m_values->get; }                        \
    Acad::ErrorStatus AcDbHeaderVariables::Set(const TYPE& value) {                        \
        return AcDbHeaderVariablesAccess::change(*this, #NAME, m_values->get, value, TARGET); \
    }
// The same with the value passed by copy, for numbers, booleans, enumerations and ids. The
// signature made here must agree with the one declared in the class.
#define RIX_ACCESSORS_VAL(NAME, get, Set, TYPE, TARGET)                                    \
    TYPE AcDbHeaderVariables::get() const { return m_values->get; }                        \
    Acad::ErrorStatus AcDbHeaderVariables::Set(TYPE value) {                               \
        return AcDbHeaderVariablesAccess::change(*this, #NAME, m_values->get, value, TARGET); \
    }
// One line for each kind, so that X can choose the form of the accessors by pasting KIND. A new
// kind needs a line here as well as in the storage and entry groups.
#define RIX_ACCESSORS_P3 RIX_ACCESSORS_REF
#define RIX_ACCESSORS_P2 RIX_ACCESSORS_REF
#define RIX_ACCESSORS_V3 RIX_ACCESSORS_REF
#define RIX_ACCESSORS_CO RIX_ACCESSORS_REF
#define RIX_ACCESSORS_DA RIX_ACCESSORS_REF
#define RIX_ACCESSORS_RE RIX_ACCESSORS_VAL
#define RIX_ACCESSORS_AN RIX_ACCESSORS_VAL
#define RIX_ACCESSORS_BO RIX_ACCESSORS_VAL
#define RIX_ACCESSORS_IN RIX_ACCESSORS_VAL
#define RIX_ACCESSORS_OB RIX_ACCESSORS_VAL
// The getter's pointer leads into the stored string, so it holds only until that variable is set
// again or the variables are destroyed. Callers who need it longer must copy the text.
#define RIX_ACCESSORS_ST(NAME, get, Set, TYPE, TARGET)                                     \
    const char* AcDbHeaderVariables::get() const { return m_values->get.c_str(); }         \
    Acad::ErrorStatus AcDbHeaderVariables::Set(const char* value) {                        \
        return AcDbHeaderVariablesAccess::change(*this, #NAME, m_values->get, value, TARGET); \
    }
// No accessors for the seed, as there is no member in Values for them to use.
#define RIX_ACCESSORS_HS(NAME, get, Set, TYPE, TARGET)
#define X(NAME, get, Set, KIND, TYPE, CODE, SINCE, DEF, TARGET) RIX_ACCESSORS_##KIND(NAME, get, Set, TYPE, TARGET)
// Defines every getter and setter of the table in one go.
RIX_HEADER_VARIABLES(X)
#undef X

AcDbHeaderVariables::AcDbHeaderVariables() : m_values(std::make_unique<Values>()) {
    // One clock reading for both, so a new drawing has equal creation and update times. These
    // lines write the storage directly, so no notices go out during construction.
    m_values->tdcreate = m_values->tdupdate = nowLocal();
    m_values->tducreate = m_values->tduupdate = nowUniversal();
    // Two separate calls, so the drawing's identity and its version start out different.
    m_values->fingerprintguid = newGuid();
    m_values->versionguid = newGuid();
}

// Defined here because Values is complete only in this source file, and the owning pointer needs
// the complete type to delete it.
AcDbHeaderVariables::~AcDbHeaderVariables() = default;

namespace {
// Ties a variable's description to functions that hide its type, so callers that know just a name
// can work with any variable.
struct Entry {
    AcDbHeaderVarInfo info;
    // Returns a new buffer chain, never one held by the variables.
    resbuf* (*get)(const AcDbHeaderVariables&);
    Acad::ErrorStatus (*set)(AcDbHeaderVariables&, const resbuf*);
    // Null for HANDSEED, which has no number to keep, so callers must test it first.
    Acad::ErrorStatus (*keep)(AcDbHeaderVariables&, const resbuf*);
};

// The number of coordinates in a value: 3 or 2 for points and directions, and 0 for everything
// that is a single value.
#define RIX_DIMENSIONS_P3 3
#define RIX_DIMENSIONS_P2 2
#define RIX_DIMENSIONS_V3 3
#define RIX_DIMENSIONS_RE 0
#define RIX_DIMENSIONS_AN 0
#define RIX_DIMENSIONS_BO 0
#define RIX_DIMENSIONS_IN 0
#define RIX_DIMENSIONS_CO 0
#define RIX_DIMENSIONS_ST 0
#define RIX_DIMENSIONS_DA 0
#define RIX_DIMENSIONS_OB 0
#define RIX_DIMENSIONS_HS 0
// Fills an Entry in the order of its members. The lambdas capture nothing, as they must to become
// plain function pointers; everything they need comes from the row at compile time.
#define RIX_ENTRY_ANY(NAME, get, Set, KIND, CODE, SINCE, TARGET)                                               \
    {{#NAME, CODE, RIX_DIMENSIONS_##KIND, AcDb::SINCE},                                                        \
     [](const AcDbHeaderVariables& h) { return AcDbHeaderVariablesAccess::out(CODE, h.get(), h, TARGET, #NAME); }, \
     [](AcDbHeaderVariables& h, const resbuf* rb) {                                                            \
         return AcDbHeaderVariablesAccess::set(h, rb, #NAME, TARGET, &AcDbHeaderVariables::Set);               \
     },                                                                                                        \
     [](AcDbHeaderVariables& h, const resbuf* rb) {                                                            \
         return AcDbHeaderVariablesAccess::keep(h, rb, #NAME, TARGET, &AcDbHeaderVariables::Set);              \
     }},
#define RIX_ENTRY_P3 RIX_ENTRY_ANY
#define RIX_ENTRY_P2 RIX_ENTRY_ANY
#define RIX_ENTRY_V3 RIX_ENTRY_ANY
#define RIX_ENTRY_RE RIX_ENTRY_ANY
#define RIX_ENTRY_AN RIX_ENTRY_ANY
#define RIX_ENTRY_BO RIX_ENTRY_ANY
#define RIX_ENTRY_IN RIX_ENTRY_ANY
#define RIX_ENTRY_CO RIX_ENTRY_ANY
#define RIX_ENTRY_ST RIX_ENTRY_ANY
#define RIX_ENTRY_DA RIX_ENTRY_ANY
#define RIX_ENTRY_OB RIX_ENTRY_ANY
// The seed has no typed accessors for the lambdas to call, so the row names the two handseed
// functions directly.
#define RIX_ENTRY_HS(NAME, get, Set, KIND, CODE, SINCE, TARGET) \
    {{#NAME, CODE, 0, AcDb::SINCE}, &AcDbHeaderVariablesAccess::handseedOut, &AcDbHeaderVariablesAccess::handseedIn, \
     nullptr},

// Keeps the order of the macro table, and headerVarInfo(int) counts in that order, so moving a row
// changes the index of those after it.
const Entry kEntries[] = {
#define X(NAME, get, Set, KIND, TYPE, CODE, SINCE, DEF, TARGET) RIX_ENTRY_##KIND(NAME, get, Set, KIND, CODE, SINCE, TARGET)
    RIX_HEADER_VARIABLES(X)
#undef X
};
constexpr int kEntryCount = static_cast<int>(sizeof kEntries / sizeof kEntries[0]);
// Stops the build when a row is lost or added by mistake; a row added on purpose needs the number
// changed with it.
static_assert(kEntryCount == 196);

// Removes one leading dollar, so $LTSCALE and LTSCALE find the same variable. Null is passed on,
// and callers test for it.
const char* withoutDollar(const char* name) { return name && *name == '$' ? name + 1 : name; }

// A linear search through the table; the result points to constant data and stays good for the
// whole run.
const Entry* entryOf(const char* name) {
    name = withoutDollar(name);
    if (!name) return nullptr;
    for (const Entry& e : kEntries)
        if (acdbNamesEqual(e.info.name, name)) return &e;
    return nullptr;
}
}  // namespace

int AcDbHeaderVariables::headerVarCount() { return kEntryCount; }

const AcDbHeaderVarInfo* AcDbHeaderVariables::headerVarInfo(int index) {
    // Null outside 0 to kEntryCount - 1.
    return index >= 0 && index < kEntryCount ? &kEntries[index].info : nullptr;
}

const AcDbHeaderVarInfo* AcDbHeaderVariables::headerVarInfo(const char* name) {
    const Entry* e = entryOf(name);
    return e ? &e->info : nullptr;
}

Acad::ErrorStatus AcDbHeaderVariables::getHeaderVar(const char* name, resbuf*& value) const {
    // Cleared before the lookup, so after an unknown name the caller holds null and not an old
    // chain.
    value = nullptr;
    const Entry* e = entryOf(name);
    if (!e) return Acad::eKeyNotFound;
    // Made anew on each call, so changing the chain does not change the variable.
    value = e->get(*this);
    return value ? Acad::eOk : Acad::eOutOfMemory;
}

Acad::ErrorStatus AcDbHeaderVariables::setHeaderVar(const char* name, const resbuf* value) {
    if (!value) return Acad::eNullPtr;
    const Entry* e = entryOf(name);
    if (!e) return Acad::eKeyNotFound;
    // Conversion, checks and notices all happen behind this call. Its result tells an unknown
    // enumeration number (eInvalidInput) from a buffer of the wrong kind (eInvalidResBuf).
    return e->set(*this, value);
}

Acad::ErrorStatus AcDbHeaderVariables::keepUnresolvedHeaderName(const char* name, const resbuf* value) {
    if (!value) return Acad::eNullPtr;
    const Entry* e = entryOf(name);
    if (!e) return Acad::eKeyNotFound;
    // The null test is needed as well as the kind, because the text is about to be made into a
    // std::string.
    if (acdbGroupCodeValueKind(value->restype) != AcDbGroupValueKind::kString || !value->resval.rstring)
        return Acad::eInvalidResBuf;
    // Filed under the table's spelling and not the caller's, since out() looks it up by exact
    // comparison: $DIMBLK is kept as DIMBLK. The reference itself is not touched, and setting it
    // later removes the name.
    AcDbHeaderVariablesAccess::setUnresolved(*this, e->info.name, value->resval.rstring);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbHeaderVariables::keepHeaderVar(const char* name, const resbuf* value) {
    if (!value) return Acad::eNullPtr;
    const Entry* e = entryOf(name);
    if (!e) return Acad::eKeyNotFound;
    // eInvalidInput covers both HANDSEED, which has no keep function, and variables that are not
    // enumerations.
    return e->keep ? e->keep(*this, value) : Acad::eInvalidInput;
}

// Holds variables by name with a copy of their buffers, without looking the name up in the table.
void AcDbHeaderVariables::setOtherHeaderVar(const char* name, const resbuf* value) {
    name = withoutDollar(name);
    if (!name || !*name) return;
    for (auto& [key, chain] : m_values->others)
        if (key == name) {
            chain.reset(acutCopyRbChain(value));
            return;
        }
    // New names go to the end, so the list keeps the order in which they first came.
    m_values->others.emplace_back(name, AcDbResbufChain(acutCopyRbChain(value)));
}

int AcDbHeaderVariables::otherHeaderVarCount() const { return static_cast<int>(m_values->others.size()); }

const char* AcDbHeaderVariables::otherHeaderVarName(int index) const {
    // The pointer leads into the list and holds only until another variable is added, since growth
    // may move the strings. Null for an index out of range.
    return index >= 0 && index < otherHeaderVarCount() ? m_values->others[std::size_t(index)].first.c_str() : nullptr;
}

const resbuf* AcDbHeaderVariables::otherHeaderVarValue(int index) const {
    // The chain still belongs to the list: callers must not free it, and it goes away when the
    // same name is set again.
    return index >= 0 && index < otherHeaderVarCount() ? m_values->others[std::size_t(index)].second.head() : nullptr;
}
