/*
 * Holds the settings that a drawing file stores in its HEADER section and reaches them by two
 * routes: typed getters and setters for C++ callers, and by-name calls that carry DXF tag chains
 * for file readers and writers. The by-name setter goes through the typed one, so both routes meet
 * the same checks and notifications. A reader loads the symbol tables first, then sets variables
 * by name; values that setHeaderVar cannot take go to one of the two keep calls, and names outside
 * the table go to setOtherHeaderVar. A concrete class derives from this one and supplies the two
 * notification hooks.
 */
#pragma once
#include <memory>

#include "host/db/types/AcCmColor.h"
#include "host/db/types/AcDb.h"
#include "host/db/core/AcDbDate.h"
#include "host/db/types/AcDbObjectId.h"
#include "host/db/resbuf/AcDbResbuf.h"
#include "host/ge/AcGePoint2d.h"
#include "host/ge/AcGePoint3d.h"
#include "host/ge/AcGeVector3d.h"
#include "host/rx/AcadErrorStatus.h"

// One header variable as a drawing file's HEADER section has it.
struct AcDbHeaderVarInfo {
    // Spelled the way the notification hooks spell it, so the two can be compared directly.
    const char* name;             // upper case, without the "$"
    // getHeaderVar puts this code in the buffers it builds. Take it from here and not from the C++
    // type: in DXF, ORTHOMODE and LWDISPLAY are both on/off values, yet the first has group 70 and
    // the second 290.
    short dxfCode;                // group code of the value
    // INSBASE has 3 and LIMMIN has 2, matching AcGePoint3d and AcGePoint2d in the accessors. The 0
    // marks a value that is not a point and is not a count of values: LTSCALE has 0 here and still
    // holds one number.
    short dimensions;             // 2 or 3 for points, 0 for other values
    // Lets a writer compare its target version with this one and leave out variables that the
    // older format does not know.
    AcDb::AcDbDwgVersion since;   // the first file version that has it
};

// The header variables a drawing holds, with their getters and setters.
// A setter tells the owner before and after a change (names upper case,
// without "$"); a value it refuses changes nothing and tells nobody.
// Object references (layer, linetype, styles, blocks, UCSs) must be objects
// of the owning database and of the right kind.
class AcDbHeaderVariables {
public:
    // The derived part does not exist yet while this runs and the hooks are pure virtual, so
    // starting values cannot be announced from here.
    AcDbHeaderVariables();
    // With copying deleted and no move declared, an object can be neither copied nor moved. A copy
    // would carry object references that belong to another owner's database.
    AcDbHeaderVariables(const AcDbHeaderVariables&) = delete;
    AcDbHeaderVariables& operator=(const AcDbHeaderVariables&) = delete;
    // Has to be defined where Values is complete, because unique_ptr needs the full type to delete
    // it; a body written here would not compile. It is virtual so that deleting through this base
    // also runs the derived destructor.
    virtual ~AcDbHeaderVariables();

    // Points come back by value, so changing the returned point leaves the drawing as it was.
    // Store the result with the setter, which also tells the owner.
    AcGePoint3d insbase() const;
    Acad::ErrorStatus setInsbase(const AcGePoint3d& value);
    // The two corners are set by separate calls, and the owner is told about each one. Moving a
    // box from (0,0,0)-(10,10,0) to (20,20,0)-(30,30,0) passes through a moment when EXTMIN is
    // (20,20,0) and EXTMAX is still (10,10,0), so code run from a notification should not count on
    // min being below max.
    AcGePoint3d extmin() const;
    Acad::ErrorStatus setExtmin(const AcGePoint3d& value);
    AcGePoint3d extmax() const;
    Acad::ErrorStatus setExtmax(const AcGePoint3d& value);
    AcGePoint2d limmin() const;
    Acad::ErrorStatus setLimmin(const AcGePoint2d& value);
    AcGePoint2d limmax() const;
    Acad::ErrorStatus setLimmax(const AcGePoint2d& value);
    bool orthomode() const;
    Acad::ErrorStatus setOrthomode(bool value);
    bool regenmode() const;
    Acad::ErrorStatus setRegenmode(bool value);
    bool fillmode() const;
    Acad::ErrorStatus setFillmode(bool value);
    bool qtextmode() const;
    Acad::ErrorStatus setQtextmode(bool value);
    bool mirrtext() const;
    Acad::ErrorStatus setMirrtext(bool value);
    double ltscale() const;
    Acad::ErrorStatus setLtscale(double value);
    // A number and not a bool, because attribute display has three states: 0 off, 1 normal, 2 on.
    Adesk::Int16 attmode() const;
    Acad::ErrorStatus setAttmode(Adesk::Int16 value);
    double textsize() const;
    Acad::ErrorStatus setTextsize(double value);
    double tracewid() const;
    Acad::ErrorStatus setTracewid(double value);
    // Reads and writes an object id here, while getHeaderVar and setHeaderVar carry the same
    // reference as the record's name. A caller that holds only a name should use the by-name
    // route, which does the lookup.
    AcDbObjectId textstyle() const;
    Acad::ErrorStatus setTextstyle(AcDbObjectId value);
    AcDbObjectId clayer() const;
    Acad::ErrorStatus setClayer(AcDbObjectId value);
    // After keepUnresolvedHeaderName has taken a name such as BYLAYER, this still returns the id
    // held before; the kept name shows only in what is written back.
    AcDbObjectId celtype() const;
    Acad::ErrorStatus setCeltype(AcDbObjectId value);
    // The by-name form can take more than one buffer: a true colour adds a 420 buffer to the
    // chain, so code that copies only the first buffer loses it.
    AcCmColor cecolor() const;
    Acad::ErrorStatus setCecolor(const AcCmColor& value);
    double celtscale() const;
    Acad::ErrorStatus setCeltscale(double value);
    bool dispSilh() const;
    Acad::ErrorStatus setDispSilh(bool value);
    double dimscale() const;
    Acad::ErrorStatus setDimscale(double value);
    double dimasz() const;
    Acad::ErrorStatus setDimasz(double value);
    double dimexo() const;
    Acad::ErrorStatus setDimexo(double value);
    double dimdli() const;
    Acad::ErrorStatus setDimdli(double value);
    double dimrnd() const;
    Acad::ErrorStatus setDimrnd(double value);
    double dimdle() const;
    Acad::ErrorStatus setDimdle(double value);
    double dimexe() const;
    Acad::ErrorStatus setDimexe(double value);
    double dimtp() const;
    Acad::ErrorStatus setDimtp(double value);
    double dimtm() const;
    Acad::ErrorStatus setDimtm(double value);
    double dimtxt() const;
    Acad::ErrorStatus setDimtxt(double value);
    double dimcen() const;
    Acad::ErrorStatus setDimcen(double value);
    double dimtsz() const;
    Acad::ErrorStatus setDimtsz(double value);
    // The parameter type admits numbers well beyond the few that such a switch uses. Check the
    // returned status, since a refused value leaves the old one in place without a notification.
    Adesk::Int16 dimtol() const;
    Acad::ErrorStatus setDimtol(Adesk::Int16 value);
    Adesk::Int16 dimlim() const;
    Acad::ErrorStatus setDimlim(Adesk::Int16 value);
    Adesk::Int16 dimtih() const;
    Acad::ErrorStatus setDimtih(Adesk::Int16 value);
    Adesk::Int16 dimtoh() const;
    Acad::ErrorStatus setDimtoh(Adesk::Int16 value);
    Adesk::Int16 dimse1() const;
    Acad::ErrorStatus setDimse1(Adesk::Int16 value);
    Adesk::Int16 dimse2() const;
    Acad::ErrorStatus setDimse2(Adesk::Int16 value);
    Adesk::Int16 dimtad() const;
    Acad::ErrorStatus setDimtad(Adesk::Int16 value);
    Adesk::Int16 dimzin() const;
    Acad::ErrorStatus setDimzin(Adesk::Int16 value);
    AcDbObjectId dimblk() const;
    Acad::ErrorStatus setDimblk(AcDbObjectId value);
    bool dimaso() const;
    Acad::ErrorStatus setDimaso(bool value);
    bool dimsho() const;
    Acad::ErrorStatus setDimsho(bool value);
    // Gives a bare pointer and no promise about how long the text lasts. Copy the text before
    // keeping it or calling a setter.
    const char* dimpost() const;
    Acad::ErrorStatus setDimpost(const char* value);
    const char* dimapost() const;
    Acad::ErrorStatus setDimapost(const char* value);
    Adesk::Int16 dimalt() const;
    Acad::ErrorStatus setDimalt(Adesk::Int16 value);
    Adesk::Int16 dimaltd() const;
    Acad::ErrorStatus setDimaltd(Adesk::Int16 value);
    double dimaltf() const;
    Acad::ErrorStatus setDimaltf(double value);
    double dimlfac() const;
    Acad::ErrorStatus setDimlfac(double value);
    Adesk::Int16 dimtofl() const;
    Acad::ErrorStatus setDimtofl(Adesk::Int16 value);
    double dimtvp() const;
    Acad::ErrorStatus setDimtvp(double value);
    Adesk::Int16 dimtix() const;
    Acad::ErrorStatus setDimtix(Adesk::Int16 value);
    Adesk::Int16 dimsoxd() const;
    Acad::ErrorStatus setDimsoxd(Adesk::Int16 value);
    // Chooses which arrow block variables count: with 0 both ends use DIMBLK, with 1 the ends use
    // DIMBLK1 and DIMBLK2.
    Adesk::Int16 dimsah() const;
    Acad::ErrorStatus setDimsah(Adesk::Int16 value);
    AcDbObjectId dimblk1() const;
    Acad::ErrorStatus setDimblk1(AcDbObjectId value);
    AcDbObjectId dimblk2() const;
    Acad::ErrorStatus setDimblk2(AcDbObjectId value);
    AcDbObjectId dimstyle() const;
    Acad::ErrorStatus setDimstyle(AcDbObjectId value);
    AcCmColor dimclrd() const;
    Acad::ErrorStatus setDimclrd(const AcCmColor& value);
    AcCmColor dimclre() const;
    Acad::ErrorStatus setDimclre(const AcCmColor& value);
    AcCmColor dimclrt() const;
    Acad::ErrorStatus setDimclrt(const AcCmColor& value);
    double dimtfac() const;
    Acad::ErrorStatus setDimtfac(double value);
    double dimgap() const;
    Acad::ErrorStatus setDimgap(double value);
    Adesk::Int16 dimjust() const;
    Acad::ErrorStatus setDimjust(Adesk::Int16 value);
    Adesk::Int16 dimsd1() const;
    Acad::ErrorStatus setDimsd1(Adesk::Int16 value);
    Adesk::Int16 dimsd2() const;
    Acad::ErrorStatus setDimsd2(Adesk::Int16 value);
    Adesk::Int16 dimtolj() const;
    Acad::ErrorStatus setDimtolj(Adesk::Int16 value);
    Adesk::Int16 dimtzin() const;
    Acad::ErrorStatus setDimtzin(Adesk::Int16 value);
    Adesk::Int16 dimaltz() const;
    Acad::ErrorStatus setDimaltz(Adesk::Int16 value);
    Adesk::Int16 dimalttz() const;
    Acad::ErrorStatus setDimalttz(Adesk::Int16 value);
    Adesk::Int16 dimupt() const;
    Acad::ErrorStatus setDimupt(Adesk::Int16 value);
    Adesk::Int16 dimdec() const;
    Acad::ErrorStatus setDimdec(Adesk::Int16 value);
    Adesk::Int16 dimtdec() const;
    Acad::ErrorStatus setDimtdec(Adesk::Int16 value);
    Adesk::Int16 dimaltu() const;
    Acad::ErrorStatus setDimaltu(Adesk::Int16 value);
    Adesk::Int16 dimalttd() const;
    Acad::ErrorStatus setDimalttd(Adesk::Int16 value);
    AcDbObjectId dimtxsty() const;
    Acad::ErrorStatus setDimtxsty(AcDbObjectId value);
    Adesk::Int16 dimaunit() const;
    Acad::ErrorStatus setDimaunit(Adesk::Int16 value);
    Adesk::Int16 dimadec() const;
    Acad::ErrorStatus setDimadec(Adesk::Int16 value);
    double dimaltrnd() const;
    Acad::ErrorStatus setDimaltrnd(double value);
    Adesk::Int16 dimazin() const;
    Acad::ErrorStatus setDimazin(Adesk::Int16 value);
    // The decimal separator as a character code and not as text: 46 is a point, 44 a comma.
    Adesk::Int16 dimdsep() const;
    Acad::ErrorStatus setDimdsep(Adesk::Int16 value);
    Adesk::Int16 dimatfit() const;
    Acad::ErrorStatus setDimatfit(Adesk::Int16 value);
    Adesk::Int16 dimfrac() const;
    Acad::ErrorStatus setDimfrac(Adesk::Int16 value);
    AcDbObjectId dimldrblk() const;
    Acad::ErrorStatus setDimldrblk(AcDbObjectId value);
    Adesk::Int16 dimlunit() const;
    Acad::ErrorStatus setDimlunit(Adesk::Int16 value);
    // An enumeration with fixed steps in hundredths of a millimetre, plus negative values such as
    // -1 for by layer. A file value of 26 is not one of the steps: setHeaderVar returns
    // eInvalidInput, and after keepHeaderVar this getter still gives the old weight while
    // getHeaderVar gives 26.
    AcDb::LineWeight dimlwd() const;
    Acad::ErrorStatus setDimlwd(AcDb::LineWeight value);
    AcDb::LineWeight dimlwe() const;
    Acad::ErrorStatus setDimlwe(AcDb::LineWeight value);
    Adesk::Int16 dimtmove() const;
    Acad::ErrorStatus setDimtmove(Adesk::Int16 value);
    Adesk::Int16 lunits() const;
    Acad::ErrorStatus setLunits(Adesk::Int16 value);
    Adesk::Int16 luprec() const;
    Acad::ErrorStatus setLuprec(Adesk::Int16 value);
    double sketchinc() const;
    Acad::ErrorStatus setSketchinc(double value);
    double filletrad() const;
    Acad::ErrorStatus setFilletrad(double value);
    Adesk::Int16 aunits() const;
    Acad::ErrorStatus setAunits(Adesk::Int16 value);
    Adesk::Int16 auprec() const;
    Acad::ErrorStatus setAuprec(Adesk::Int16 value);
    const char* menu() const;
    Acad::ErrorStatus setMenu(const char* value);
    double elevation() const;
    Acad::ErrorStatus setElevation(double value);
    double pelevation() const;
    Acad::ErrorStatus setPelevation(double value);
    double thickness() const;
    Acad::ErrorStatus setThickness(double value);
    bool limcheck() const;
    Acad::ErrorStatus setLimcheck(bool value);
    double chamfera() const;
    Acad::ErrorStatus setChamfera(double value);
    double chamferb() const;
    Acad::ErrorStatus setChamferb(double value);
    double chamferc() const;
    Acad::ErrorStatus setChamferc(double value);
    double chamferd() const;
    Acad::ErrorStatus setChamferd(double value);
    bool skpoly() const;
    Acad::ErrorStatus setSkpoly(bool value);
    // Local and universal times are separate variables with separate setters. A caller that
    // changes TDCREATE should change TDUCREATE as well, or the two describe different moments.
    AcDbDate tdcreate() const;
    Acad::ErrorStatus setTdcreate(const AcDbDate& value);
    AcDbDate tducreate() const;
    Acad::ErrorStatus setTducreate(const AcDbDate& value);
    AcDbDate tdupdate() const;
    Acad::ErrorStatus setTdupdate(const AcDbDate& value);
    AcDbDate tduupdate() const;
    Acad::ErrorStatus setTduupdate(const AcDbDate& value);
    // Holds elapsed time in a date type: a day fraction of 1.5 means 36 hours of editing, not a
    // calendar day.
    AcDbDate tdindwg() const;
    Acad::ErrorStatus setTdindwg(const AcDbDate& value);
    AcDbDate tdusrtimer() const;
    Acad::ErrorStatus setTdusrtimer(const AcDbDate& value);
    bool usrtimer() const;
    Acad::ErrorStatus setUsrtimer(bool value);
    double angbase() const;
    Acad::ErrorStatus setAngbase(double value);
    bool angdir() const;
    Acad::ErrorStatus setAngdir(bool value);
    Adesk::Int16 pdmode() const;
    Acad::ErrorStatus setPdmode(Adesk::Int16 value);
    double pdsize() const;
    Acad::ErrorStatus setPdsize(double value);
    double plinewid() const;
    Acad::ErrorStatus setPlinewid(double value);
    bool splframe() const;
    Acad::ErrorStatus setSplframe(bool value);
    Adesk::Int16 splinetype() const;
    Acad::ErrorStatus setSplinetype(Adesk::Int16 value);
    Adesk::Int16 splinesegs() const;
    Acad::ErrorStatus setSplinesegs(Adesk::Int16 value);
    Adesk::Int16 surftab1() const;
    Acad::ErrorStatus setSurftab1(Adesk::Int16 value);
    Adesk::Int16 surftab2() const;
    Acad::ErrorStatus setSurftab2(Adesk::Int16 value);
    Adesk::Int16 surftype() const;
    Acad::ErrorStatus setSurftype(Adesk::Int16 value);
    Adesk::Int16 surfu() const;
    Acad::ErrorStatus setSurfu(Adesk::Int16 value);
    Adesk::Int16 surfv() const;
    Acad::ErrorStatus setSurfv(Adesk::Int16 value);
    AcDbObjectId ucsbase() const;
    Acad::ErrorStatus setUcsbase(AcDbObjectId value);
    AcDbObjectId ucsname() const;
    Acad::ErrorStatus setUcsname(AcDbObjectId value);
    AcGePoint3d ucsorg() const;
    Acad::ErrorStatus setUcsorg(const AcGePoint3d& value);
    // No accessor gives the Z axis; it is the cross product of X and Y, so (1,0,0) and (0,1,0)
    // give (0,0,1). The axes are set one at a time: turning that system by 90 degrees sets X to
    // (0,1,0) while Y is still (0,1,0), and their cross product is zero until setUcsydir follows.
    // Do not derive Z from inside a notification for the first call.
    AcGeVector3d ucsxdir() const;
    Acad::ErrorStatus setUcsxdir(const AcGeVector3d& value);
    AcGeVector3d ucsydir() const;
    Acad::ErrorStatus setUcsydir(const AcGeVector3d& value);
    AcDbObjectId ucsorthoref() const;
    Acad::ErrorStatus setUcsorthoref(AcDbObjectId value);
    // 0 means no orthographic view, and the others run top 1, bottom 2, front 3, back 4, left 5,
    // right 6. The origin accessors below are declared in another order, with left third, so do
    // not use their position as the number.
    Adesk::Int16 ucsorthoview() const;
    Acad::ErrorStatus setUcsorthoview(Adesk::Int16 value);
    AcGePoint3d ucsorgtop() const;
    Acad::ErrorStatus setUcsorgtop(const AcGePoint3d& value);
    AcGePoint3d ucsorgbottom() const;
    Acad::ErrorStatus setUcsorgbottom(const AcGePoint3d& value);
    AcGePoint3d ucsorgleft() const;
    Acad::ErrorStatus setUcsorgleft(const AcGePoint3d& value);
    AcGePoint3d ucsorgright() const;
    Acad::ErrorStatus setUcsorgright(const AcGePoint3d& value);
    AcGePoint3d ucsorgfront() const;
    Acad::ErrorStatus setUcsorgfront(const AcGePoint3d& value);
    AcGePoint3d ucsorgback() const;
    Acad::ErrorStatus setUcsorgback(const AcGePoint3d& value);
    // The paper space twins of the UCS variables above, stored under names of their own. A caller
    // has to pick the set that fits the space it works in.
    AcDbObjectId pucsbase() const;
    Acad::ErrorStatus setPucsbase(AcDbObjectId value);
    AcDbObjectId pucsname() const;
    Acad::ErrorStatus setPucsname(AcDbObjectId value);
    AcGePoint3d pucsorg() const;
    Acad::ErrorStatus setPucsorg(const AcGePoint3d& value);
    AcGeVector3d pucsxdir() const;
    Acad::ErrorStatus setPucsxdir(const AcGeVector3d& value);
    AcGeVector3d pucsydir() const;
    Acad::ErrorStatus setPucsydir(const AcGeVector3d& value);
    AcDbObjectId pucsorthoref() const;
    Acad::ErrorStatus setPucsorthoref(AcDbObjectId value);
    Adesk::Int16 pucsorthoview() const;
    Acad::ErrorStatus setPucsorthoview(Adesk::Int16 value);
    AcGePoint3d pucsorgtop() const;
    Acad::ErrorStatus setPucsorgtop(const AcGePoint3d& value);
    AcGePoint3d pucsorgbottom() const;
    Acad::ErrorStatus setPucsorgbottom(const AcGePoint3d& value);
    AcGePoint3d pucsorgleft() const;
    Acad::ErrorStatus setPucsorgleft(const AcGePoint3d& value);
    AcGePoint3d pucsorgright() const;
    Acad::ErrorStatus setPucsorgright(const AcGePoint3d& value);
    AcGePoint3d pucsorgfront() const;
    Acad::ErrorStatus setPucsorgfront(const AcGePoint3d& value);
    AcGePoint3d pucsorgback() const;
    Acad::ErrorStatus setPucsorgback(const AcGePoint3d& value);
    // Sixteen bits wide, from -32768 to 32767. A larger int is narrowed at the call, before the
    // setter can refuse it: 40000 arrives as -25536 on the usual platforms. Check the range
    // beforehand.
    Adesk::Int16 useri1() const;
    Acad::ErrorStatus setUseri1(Adesk::Int16 value);
    Adesk::Int16 useri2() const;
    Acad::ErrorStatus setUseri2(Adesk::Int16 value);
    Adesk::Int16 useri3() const;
    Acad::ErrorStatus setUseri3(Adesk::Int16 value);
    Adesk::Int16 useri4() const;
    Acad::ErrorStatus setUseri4(Adesk::Int16 value);
    Adesk::Int16 useri5() const;
    Acad::ErrorStatus setUseri5(Adesk::Int16 value);
    double userr1() const;
    Acad::ErrorStatus setUserr1(double value);
    double userr2() const;
    Acad::ErrorStatus setUserr2(double value);
    double userr3() const;
    Acad::ErrorStatus setUserr3(double value);
    double userr4() const;
    Acad::ErrorStatus setUserr4(double value);
    double userr5() const;
    Acad::ErrorStatus setUserr5(double value);
    bool worldview() const;
    Acad::ErrorStatus setWorldview(bool value);
    Adesk::Int16 shadedge() const;
    Acad::ErrorStatus setShadedge(Adesk::Int16 value);
    Adesk::Int16 shadedif() const;
    Acad::ErrorStatus setShadedif(Adesk::Int16 value);
    bool tilemode() const;
    Acad::ErrorStatus setTilemode(bool value);
    Adesk::Int16 maxactvp() const;
    Acad::ErrorStatus setMaxactvp(Adesk::Int16 value);
    // From here the paper space counterparts of INSBASE, LIMCHECK, the extents and the limits
    // follow, each with its own setter and its own notification name.
    AcGePoint3d pinsbase() const;
    Acad::ErrorStatus setPinsbase(const AcGePoint3d& value);
    bool plimcheck() const;
    Acad::ErrorStatus setPlimcheck(bool value);
    AcGePoint3d pextmin() const;
    Acad::ErrorStatus setPextmin(const AcGePoint3d& value);
    AcGePoint3d pextmax() const;
    Acad::ErrorStatus setPextmax(const AcGePoint3d& value);
    AcGePoint2d plimmin() const;
    Acad::ErrorStatus setPlimmin(const AcGePoint2d& value);
    AcGePoint2d plimmax() const;
    Acad::ErrorStatus setPlimmax(const AcGePoint2d& value);
    Adesk::Int16 unitmode() const;
    Acad::ErrorStatus setUnitmode(Adesk::Int16 value);
    bool visretain() const;
    Acad::ErrorStatus setVisretain(bool value);
    bool plinegen() const;
    Acad::ErrorStatus setPlinegen(bool value);
    bool psltscale() const;
    Acad::ErrorStatus setPsltscale(bool value);
    Adesk::Int16 treedepth() const;
    Acad::ErrorStatus setTreedepth(Adesk::Int16 value);
    AcDbObjectId cmlstyle() const;
    Acad::ErrorStatus setCmlstyle(AcDbObjectId value);
    Adesk::Int16 cmljust() const;
    Acad::ErrorStatus setCmljust(Adesk::Int16 value);
    double cmlscale() const;
    Acad::ErrorStatus setCmlscale(double value);
    Adesk::Int16 saveproxygraphics() const;
    Acad::ErrorStatus setSaveproxygraphics(Adesk::Int16 value);
    // An enumeration, so a number read from a file can fall outside it. setHeaderVar reports that
    // as eInvalidInput, and keepHeaderVar can then hold the number for writing back.
    AcDb::MeasurementValue measurement() const;
    Acad::ErrorStatus setMeasurement(AcDb::MeasurementValue value);
    AcDb::LineWeight celweight() const;
    Acad::ErrorStatus setCelweight(AcDb::LineWeight value);
    AcDb::EndCaps endCaps() const;
    Acad::ErrorStatus setEndCaps(AcDb::EndCaps value);
    AcDb::JoinStyle joinStyle() const;
    Acad::ErrorStatus setJoinStyle(AcDb::JoinStyle value);
    bool lwdisplay() const;
    Acad::ErrorStatus setLwdisplay(bool value);
    AcDb::UnitsValue insunits() const;
    Acad::ErrorStatus setInsunits(AcDb::UnitsValue value);
    const char* hyperlinkbase() const;
    Acad::ErrorStatus setHyperlinkbase(const char* value);
    const char* stylesheet() const;
    Acad::ErrorStatus setStylesheet(const char* value);
    bool xedit() const;
    Acad::ErrorStatus setXedit(bool value);
    AcDb::PlotStyleNameType cepsntype() const;
    Acad::ErrorStatus setCepsntype(AcDb::PlotStyleNameType value);
    bool pstylemode() const;
    Acad::ErrorStatus setPstylemode(bool value);
    const char* fingerprintguid() const;
    Acad::ErrorStatus setFingerprintguid(const char* value);
    const char* versionguid() const;
    Acad::ErrorStatus setVersionguid(const char* value);
    bool extnames() const;
    Acad::ErrorStatus setExtnames(bool value);
    double psvpscale() const;
    Acad::ErrorStatus setPsvpscale(double value);
    bool oleStartUp() const;
    Acad::ErrorStatus setOleStartUp(bool value);

    // The variables by name ("LTSCALE" or "$LTSCALE", any letter case), in
    // the table's order (HANDSEED included).
    static int headerVarCount();
    // Valid indexes run from 0 to headerVarCount() - 1. A loop over them also meets HANDSEED,
    // which has no typed accessor in this class. A literal 0 picks this overload, while nullptr
    // picks the one that takes a name.
    static const AcDbHeaderVarInfo* headerVarInfo(int index);
    // Being static, it needs no drawing. It also serves to normalize a name: "$ltscale" finds the
    // entry whose name field is "LTSCALE", the form that the hooks use.
    static const AcDbHeaderVarInfo* headerVarInfo(const char* name);
    // The value as DXF tags: a new chain (acutRelRb frees it) whose buffers
    // carry the variable's group code; object references as names, dates as
    // Julian day fractions, CECOLOR with a 420 buffer for a true colour.
    Acad::ErrorStatus getHeaderVar(const char* name, resbuf*& value) const;
    // Sets from such a chain, through the variable's setter. Names are looked
    // up in the owning database, so set references once its tables are read.
    // eKeyNotFound for a variable not in the table or a name not found.
    // eInvalidInput for a value that is none of an enumeration's values.
    Acad::ErrorStatus setHeaderVar(const char* name, const resbuf* value);
    // A drawing file's name for a reference that names no record (BYLAYER
    // for $CELTYPE in R12, a style the drawing lacks): kept as given and
    // written back so, the reference unchanged. For a name setHeaderVar
    // did not find; eKeyNotFound for a variable not in the table.
    Acad::ErrorStatus keepUnresolvedHeaderName(const char* name, const resbuf* value);
    // For a value read from a file that setHeaderVar refused as none of an
    // enumeration variable's values: the variable keeps its value and
    // getHeaderVar gives the file's value until the variable is set again.
    // eInvalidInput when the variable takes no enumeration.
    Acad::ErrorStatus keepHeaderVar(const char* name, const resbuf* value);

    // Variables of a drawing file that are not in the table, kept in the
    // order they were read so that they can be written back.
    void setOtherHeaderVar(const char* name, const resbuf* value);
    // These variables are apart from the table, so headerVarCount() does not include them. A
    // writer that wants the whole header runs through both lists.
    int otherHeaderVarCount() const;
    // The index counts in reading order, from 0 to otherHeaderVarCount() - 1, and the same index
    // gives the matching value in otherHeaderVarValue.
    const char* otherHeaderVarName(int index) const;
    // Unlike the chain from getHeaderVar, this one is const and not the caller's to free with
    // acutRelRb.
    const resbuf* otherHeaderVarValue(int index) const;

protected:
    // Runs while the old value is still in place, so an override that records undo data can read
    // it here with getHeaderVar; in headerVariableChanged it is too late. Calling it from this
    // class's constructor or destructor is undefined, since it is pure virtual.
    virtual void headerVariableWillChange(const char* name) = 0;
    // The name has the same form as in headerVariableWillChange, so an override can pair the two
    // calls by it. Calling a setter from an override starts a new round of notifications before
    // this one has returned, so guard against endless recursion.
    virtual void headerVariableChanged(const char* name, bool success) = 0;

private:
    // Reaches the private values and the protected hooks. A write made straight to m_values passes
    // by the setters, so their checks and notifications do not happen by themselves.
    friend struct AcDbHeaderVariablesAccess;
    // Only declared here, so its fields can change without altering the size of this class or
    // forcing code that includes the header to be rebuilt. A new variable still needs its
    // accessors declared above.
    struct Values;
    // The object is the sole owner of its values. Constness does not pass through the pointer: a
    // const getter that wrote to *m_values would still compile, so keep getters read-only by hand.
    std::unique_ptr<Values> m_values;
};
