// The header variables the database event log shows: a fixed table of 196
// names, each read through the database's own getter.
#include <cstdio>
#include <ctime>
#include <string>
#include <unordered_map>

#include "host/db/types/AcCmColor.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/resbuf/AcDbResbuf.h"
#include "tools/RixDatabaseTools.h"

namespace {

// getHeaderVariable returns the two non-zero kinds directly as its result, so 1 and 2 are part of
// what its callers see and must keep their numbers. Its result 3 has no entry here, because it
// stands for a name or database that never leads to a row.
enum ReadKind { kRead = 0, kNotRead = 1, kNotAvailable = 2 };

// One row of the table. The group code and the reader have to agree: the code tells the consumer
// which member of the resval union to look at, and the reader decides which member is filled. A
// row pairing code 40 with a reader that fills rint would make the formatter take a short's bits
// for part of a double.
struct HeaderVariable {
    // The lookup key, compared character for character. It points to a string literal, so it needs
    // no ownership, and the map copies it into its own std::string key.
    const char* name;
    // Copied to restype before the reader runs. It is the final code for all readers but
    // dateValue, which puts its own in place.
    short type;
    // Decides whether the reader may be called. A row marked kRead must have a reader, and the
    // rows of the other two kinds carry a null pointer in its place.
    ReadKind kind;
    // A plain function pointer, so a row can hold only a lambda without captures. Everything it
    // needs comes in through the two parameters. The database is passed as const, which limits the
    // lambda to const getters and keeps reading a variable from changing the drawing.
    void (*read)(const AcDbDatabase* db, resbuf& value);
};

// Fills the three-element array inside the union and leaves restype alone, as the helpers below do
// except for dateValue. The caller has set the code already, 10 for the rows that store points.
void pt3Value(resbuf& v, const AcGePoint3d& p) {
    v.resval.rpoint[0] = p.x;
    v.resval.rpoint[1] = p.y;
    v.resval.rpoint[2] = p.z;
}
// The limits are two-dimensional, but their rows carry point code 10, whose consumer may read
// three coordinates. The added zero keeps the third from being left over from earlier contents:
// (12, 9) is stored as (12, 9, 0).
void pt2Value(resbuf& v, const AcGePoint2d& p) { pt3Value(v, AcGePoint3d(p.x, p.y, 0.0)); }
// A direction travels as a point because the buffer has no separate vector member. The components
// are copied as they are, with no scaling to unit length.
void dirValue(resbuf& v, const AcGeVector3d& d) { pt3Value(v, AcGePoint3d(d.x, d.y, d.z)); }
// Used for code 40 and, with ANGBASE, for the angle code 50. No unit conversion takes place, so an
// angle stays in the unit its getter delivers.
void realValue(resbuf& v, double value) { v.resval.rreal = value; }
// The buffer has no boolean member, so a flag is stored as the integer 1 or 0 under codes 70 and
// 290.
void boolValue(resbuf& v, bool value) { v.resval.rint = value ? 1 : 0; }
// The type parameter lets one helper serve getters that return different integer or enumeration
// types, such as a plain count and a line weight. The compiler deduces it from the argument, so
// the rows needn't name it.
template <typename T>
void intValue(resbuf& v, T value) {
    // The integer member is 16 bits wide, and the explicit cast also turns an enumeration into its
    // number. Values from -32768 to 32767 arrive unchanged, negative ones included, so a line
    // weight of -1 is stored as -1.
    v.resval.rint = static_cast<short>(value);
}
// Only the colour index goes into the buffer, since the row's integer code has no room for red,
// green and blue components.
void colorValue(resbuf& v, const AcCmColor& color) { v.resval.rint = static_cast<short>(color.colorIndex()); }
// The buffer gets a copy of its own, so it doesn't depend on how long the database keeps the text.
// A null pointer becomes an allocated empty string, which lets the caller release the member with
// acutDelString in either case.
void stringValue(resbuf& v, const char* text) { v.resval.rstring = acutNewString(text ? text : ""); }

// A date as long local date and time. A value that is no calendar date (an
// elapsed time such as TDINDWG, a few days after day 0) shows as days and
// time of day instead.
void dateValue(resbuf& v, const AcDbDate& date) {
    // The date rows are listed with code 40, a real, and getHeaderVariable has just stored that.
    // Since the value is delivered as text, the code must change to the text code 300. Otherwise
    // the consumer would read the string pointer's bits as a double, and headerVariableText would
    // not free the string.
    v.restype = 300;
    short month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0, msec = 0;
    date.getDate(month, day, year);
    date.getTime(hour, minute, second, msec);
    char text[128] = "";
    // Separates the two kinds of value by the year that the day number converts to. Day numbers
    // count from a day more than 4000 years before year 1, so an elapsed time of a few days gives
    // a year outside this range, while the creation date of a drawing lies well inside it.
    if (year >= 1 && year <= 9999) {
        std::tm tm{};
        // The C structure counts years from 1900 and months from 0, whereas getDate delivers
        // calendar numbers. 15 December 1999 therefore becomes tm_year 99, tm_mon 11 and tm_mday
        // 15; days need no shift.
        tm.tm_year = year - 1900;
        tm.tm_mon = month - 1;
        tm.tm_mday = day;
        tm.tm_hour = hour;
        tm.tm_min = minute;
        tm.tm_sec = second;
        // A negative value leaves it to mktime to find out whether daylight saving time applies on
        // that date. With 0, a summer time of 14:00 would be taken as standard time and normalised
        // to 15:00 in a zone that observes daylight saving.
        tm.tm_isdst = -1;
        // Called for its effect on the structure, not for its result. It has to run before
        // strftime, because the zero-initialised tm_wday means Sunday and the %c form may print
        // the weekday.
        std::time_t t = std::mktime(&tm);  // fills the day of the week
        (void)t;
        // The layout of %c follows the C locale in force in the process, so the same date can look
        // different under another locale. Don't parse this text back.
        std::strftime(text, sizeof text, "%c", &tm);
    } else {
        // Here the day number itself is the count of whole days, and the time of day is the
        // remainder. An elapsed time of two days, three hours, four minutes and five seconds gives
        // "2 d 03:04:05". Milliseconds are dropped.
        std::snprintf(text, sizeof text, "%d d %02d:%02d:%02d", static_cast<int>(date.julianDay()), hour, minute,
                      second);
    }
    // The text array ends with this function, so the buffer must receive an allocated copy.
    v.resval.rstring = acutNewString(text);
}

// The rows are plain data, and a name's position here becomes its SysVarInfo index. Moving a row
// is harmless to lookups because the map is built from this array, but adding or removing one also
// requires a new number in the assertion below. To add a readable variable, pick the helper that
// fits the group code: a real for 40, a point for 10, an integer for 70. Getter names usually
// match the variable in lower case, though not throughout: PROXYGRAPHICS reads
// saveproxygraphics(), and ENDCAPS reads endCaps().
const HeaderVariable kVariables[] = {
    {"INSBASE", 10, kRead, [](const AcDbDatabase* d, resbuf& v) { pt3Value(v, d->insbase()); }},
    {"EXTMIN", 10, kRead, [](const AcDbDatabase* d, resbuf& v) { pt3Value(v, d->extmin()); }},
    {"EXTMAX", 10, kRead, [](const AcDbDatabase* d, resbuf& v) { pt3Value(v, d->extmax()); }},
    {"LIMMIN", 10, kRead, [](const AcDbDatabase* d, resbuf& v) { pt2Value(v, d->limmin()); }},
    {"LIMMAX", 10, kRead, [](const AcDbDatabase* d, resbuf& v) { pt2Value(v, d->limmax()); }},
    {"ORTHOMODE", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { boolValue(v, d->orthomode()); }},
    {"REGENMODE", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { boolValue(v, d->regenmode()); }},
    {"FILLMODE", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { boolValue(v, d->fillmode()); }},
    {"QTEXTMODE", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { boolValue(v, d->qtextmode()); }},
    {"MIRRTEXT", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { boolValue(v, d->mirrtext()); }},
    {"LTSCALE", 40, kRead, [](const AcDbDatabase* d, resbuf& v) { realValue(v, d->ltscale()); }},
    {"ATTMODE", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->attmode()); }},
    {"TEXTSIZE", 40, kRead, [](const AcDbDatabase* d, resbuf& v) { realValue(v, d->textsize()); }},
    {"TRACEWID", 40, kRead, [](const AcDbDatabase* d, resbuf& v) { realValue(v, d->tracewid()); }},
    {"TEXTSTYLE", 7, kNotRead, nullptr},
    {"CLAYER", 8, kNotRead, nullptr},
    {"CELTYPE", 6, kNotRead, nullptr},
    {"CECOLOR", 62, kRead, [](const AcDbDatabase* d, resbuf& v) { colorValue(v, d->cecolor()); }},
    {"CELTSCALE", 40, kRead, [](const AcDbDatabase* d, resbuf& v) { realValue(v, d->celtscale()); }},
    {"DISPSILH", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { boolValue(v, d->dispSilh()); }},
    {"DIMSCALE", 40, kRead, [](const AcDbDatabase* d, resbuf& v) { realValue(v, d->dimscale()); }},
    {"DIMASZ", 40, kRead, [](const AcDbDatabase* d, resbuf& v) { realValue(v, d->dimasz()); }},
    {"DIMEXO", 40, kRead, [](const AcDbDatabase* d, resbuf& v) { realValue(v, d->dimexo()); }},
    {"DIMDLI", 40, kRead, [](const AcDbDatabase* d, resbuf& v) { realValue(v, d->dimdli()); }},
    {"DIMRND", 40, kRead, [](const AcDbDatabase* d, resbuf& v) { realValue(v, d->dimrnd()); }},
    {"DIMDLE", 40, kRead, [](const AcDbDatabase* d, resbuf& v) { realValue(v, d->dimdle()); }},
    {"DIMEXE", 40, kRead, [](const AcDbDatabase* d, resbuf& v) { realValue(v, d->dimexe()); }},
    {"DIMTP", 40, kRead, [](const AcDbDatabase* d, resbuf& v) { realValue(v, d->dimtp()); }},
    {"DIMTM", 40, kRead, [](const AcDbDatabase* d, resbuf& v) { realValue(v, d->dimtm()); }},
    {"DIMTXT", 40, kRead, [](const AcDbDatabase* d, resbuf& v) { realValue(v, d->dimtxt()); }},
    {"DIMCEN", 40, kRead, [](const AcDbDatabase* d, resbuf& v) { realValue(v, d->dimcen()); }},
    {"DIMTSZ", 40, kRead, [](const AcDbDatabase* d, resbuf& v) { realValue(v, d->dimtsz()); }},
    {"DIMTOL", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->dimtol()); }},
    {"DIMLIM", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->dimlim()); }},
    {"DIMTIH", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->dimtih()); }},
    {"DIMTOH", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->dimtoh()); }},
    {"DIMSE1", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->dimse1()); }},
    {"DIMSE2", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->dimse2()); }},
    {"DIMTAD", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->dimtad()); }},
    {"DIMZIN", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->dimzin()); }},
    {"DIMBLK", 1, kNotRead, nullptr},
    {"DIMASO", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { boolValue(v, d->dimaso()); }},
    {"DIMSHO", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { boolValue(v, d->dimsho()); }},
    {"DIMPOST", 1, kRead, [](const AcDbDatabase* d, resbuf& v) { stringValue(v, d->dimpost()); }},
    {"DIMAPOST", 1, kRead, [](const AcDbDatabase* d, resbuf& v) { stringValue(v, d->dimapost()); }},
    {"DIMALT", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->dimalt()); }},
    {"DIMALTD", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->dimaltd()); }},
    {"DIMALTF", 40, kRead, [](const AcDbDatabase* d, resbuf& v) { realValue(v, d->dimaltf()); }},
    {"DIMLFAC", 40, kRead, [](const AcDbDatabase* d, resbuf& v) { realValue(v, d->dimlfac()); }},
    {"DIMTOFL", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->dimtofl()); }},
    {"DIMTVP", 40, kRead, [](const AcDbDatabase* d, resbuf& v) { realValue(v, d->dimtvp()); }},
    {"DIMTIX", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->dimtix()); }},
    {"DIMSOXD", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->dimsoxd()); }},
    {"DIMSAH", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->dimsah()); }},
    {"DIMBLK1", 1, kNotRead, nullptr},
    {"DIMBLK2", 1, kNotRead, nullptr},
    {"DIMSTYLE", 2, kNotRead, nullptr},
    {"DIMCLRD", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { colorValue(v, d->dimclrd()); }},
    {"DIMCLRE", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { colorValue(v, d->dimclre()); }},
    {"DIMCLRT", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { colorValue(v, d->dimclrt()); }},
    {"DIMTFAC", 40, kRead, [](const AcDbDatabase* d, resbuf& v) { realValue(v, d->dimtfac()); }},
    {"DIMGAP", 40, kRead, [](const AcDbDatabase* d, resbuf& v) { realValue(v, d->dimgap()); }},
    {"DIMJUST", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->dimjust()); }},
    {"DIMSD1", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->dimsd1()); }},
    {"DIMSD2", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->dimsd2()); }},
    {"DIMTOLJ", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->dimtolj()); }},
    {"DIMTZIN", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->dimtzin()); }},
    {"DIMALTZ", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->dimaltz()); }},
    {"DIMALTTZ", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->dimalttz()); }},
    {"DIMUPT", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->dimupt()); }},
    {"DIMDEC", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->dimdec()); }},
    {"DIMTDEC", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->dimtdec()); }},
    {"DIMALTU", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->dimaltu()); }},
    {"DIMALTTD", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->dimalttd()); }},
    {"DIMTXSTY", 7, kNotRead, nullptr},
    {"DIMAUNIT", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->dimaunit()); }},
    {"DIMADEC", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->dimadec()); }},
    {"DIMALTRND", 40, kRead, [](const AcDbDatabase* d, resbuf& v) { realValue(v, d->dimaltrnd()); }},
    {"DIMAZIN", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->dimazin()); }},
    {"DIMDSEP", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->dimdsep()); }},
    {"DIMATFIT", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->dimatfit()); }},
    {"DIMFRAC", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->dimfrac()); }},
    {"DIMLDRBLK", 1, kNotRead, nullptr},
    {"DIMLUNIT", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->dimlunit()); }},
    {"DIMLWD", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->dimlwd()); }},
    {"DIMLWE", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->dimlwe()); }},
    {"DIMTMOVE", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->dimtmove()); }},
    {"LUNITS", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->lunits()); }},
    {"LUPREC", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->luprec()); }},
    {"SKETCHINC", 40, kRead, [](const AcDbDatabase* d, resbuf& v) { realValue(v, d->sketchinc()); }},
    {"FILLETRAD", 40, kRead, [](const AcDbDatabase* d, resbuf& v) { realValue(v, d->filletrad()); }},
    {"AUNITS", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->aunits()); }},
    {"AUPREC", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->auprec()); }},
    {"MENU", 1, kNotRead, nullptr},
    {"ELEVATION", 40, kRead, [](const AcDbDatabase* d, resbuf& v) { realValue(v, d->elevation()); }},
    {"PELEVATION", 40, kRead, [](const AcDbDatabase* d, resbuf& v) { realValue(v, d->pelevation()); }},
    {"THICKNESS", 40, kRead, [](const AcDbDatabase* d, resbuf& v) { realValue(v, d->thickness()); }},
    {"LIMCHECK", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { boolValue(v, d->limcheck()); }},
    {"CHAMFERA", 40, kRead, [](const AcDbDatabase* d, resbuf& v) { realValue(v, d->chamfera()); }},
    {"CHAMFERB", 40, kRead, [](const AcDbDatabase* d, resbuf& v) { realValue(v, d->chamferb()); }},
    {"CHAMFERC", 40, kRead, [](const AcDbDatabase* d, resbuf& v) { realValue(v, d->chamferc()); }},
    {"CHAMFERD", 40, kRead, [](const AcDbDatabase* d, resbuf& v) { realValue(v, d->chamferd()); }},
    {"SKPOLY", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { boolValue(v, d->skpoly()); }},
    {"TDCREATE", 40, kRead, [](const AcDbDatabase* d, resbuf& v) { dateValue(v, d->tdcreate()); }},
    {"TDUCREATE", 40, kRead, [](const AcDbDatabase* d, resbuf& v) { dateValue(v, d->tducreate()); }},
    {"TDUPDATE", 40, kRead, [](const AcDbDatabase* d, resbuf& v) { dateValue(v, d->tdupdate()); }},
    {"TDUUPDATE", 40, kRead, [](const AcDbDatabase* d, resbuf& v) { dateValue(v, d->tduupdate()); }},
    {"TDINDWG", 40, kRead, [](const AcDbDatabase* d, resbuf& v) { dateValue(v, d->tdindwg()); }},
    {"TDUSRTIMER", 40, kRead, [](const AcDbDatabase* d, resbuf& v) { dateValue(v, d->tdusrtimer()); }},
    {"USRTIMER", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { boolValue(v, d->usrtimer()); }},
    {"ANGBASE", 50, kRead, [](const AcDbDatabase* d, resbuf& v) { realValue(v, d->angbase()); }},
    {"ANGDIR", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { boolValue(v, d->angdir()); }},
    {"PDMODE", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->pdmode()); }},
    {"PDSIZE", 40, kRead, [](const AcDbDatabase* d, resbuf& v) { realValue(v, d->pdsize()); }},
    {"PLINEWID", 40, kRead, [](const AcDbDatabase* d, resbuf& v) { realValue(v, d->plinewid()); }},
    {"SPLFRAME", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { boolValue(v, d->splframe()); }},
    {"SPLINETYPE", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->splinetype()); }},
    {"SPLINESEGS", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->splinesegs()); }},
    {"HANDSEED", 5, kNotRead, nullptr},
    {"SURFTAB1", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->surftab1()); }},
    {"SURFTAB2", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->surftab2()); }},
    {"SURFTYPE", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->surftype()); }},
    {"SURFU", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->surfu()); }},
    {"SURFV", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->surfv()); }},
    {"UCSBASE", 2, kNotRead, nullptr},
    {"UCSNAME", 2, kNotRead, nullptr},
    {"UCSORG", 10, kRead, [](const AcDbDatabase* d, resbuf& v) { pt3Value(v, d->ucsorg()); }},
    {"UCSXDIR", 10, kRead, [](const AcDbDatabase* d, resbuf& v) { dirValue(v, d->ucsxdir()); }},
    {"UCSYDIR", 10, kRead, [](const AcDbDatabase* d, resbuf& v) { dirValue(v, d->ucsydir()); }},
    {"UCSORTHOREF", 2, kNotAvailable, nullptr},
    {"UCSORTHOVIEW", 70, kNotAvailable, nullptr},
    {"UCSORGTOP", 10, kNotAvailable, nullptr},
    {"UCSORGBOTTOM", 10, kNotAvailable, nullptr},
    {"UCSORGLEFT", 10, kNotAvailable, nullptr},
    {"UCSORGRIGHT", 10, kNotAvailable, nullptr},
    {"UCSORGFRONT", 10, kNotAvailable, nullptr},
    {"UCSORGBACK", 10, kNotAvailable, nullptr},
    {"PUCSBASE", 2, kNotRead, nullptr},
    {"PUCSNAME", 2, kNotRead, nullptr},
    {"PUCSORG", 10, kRead, [](const AcDbDatabase* d, resbuf& v) { pt3Value(v, d->pucsorg()); }},
    {"PUCSXDIR", 10, kRead, [](const AcDbDatabase* d, resbuf& v) { dirValue(v, d->pucsxdir()); }},
    {"PUCSYDIR", 10, kRead, [](const AcDbDatabase* d, resbuf& v) { dirValue(v, d->pucsydir()); }},
    {"PUCSORTHOREF", 2, kNotAvailable, nullptr},
    {"PUCSORTHOVIEW", 70, kNotAvailable, nullptr},
    {"PUCSORGTOP", 10, kNotAvailable, nullptr},
    {"PUCSORGBOTTOM", 10, kNotAvailable, nullptr},
    {"PUCSORGLEFT", 10, kNotAvailable, nullptr},
    {"PUCSORGRIGHT", 10, kNotAvailable, nullptr},
    {"PUCSORGFRONT", 10, kNotAvailable, nullptr},
    {"PUCSORGBACK", 10, kNotAvailable, nullptr},
    {"USERI1", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->useri1()); }},
    {"USERI2", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->useri2()); }},
    {"USERI3", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->useri3()); }},
    {"USERI4", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->useri4()); }},
    {"USERI5", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->useri5()); }},
    {"USERR1", 40, kRead, [](const AcDbDatabase* d, resbuf& v) { realValue(v, d->userr1()); }},
    {"USERR2", 40, kRead, [](const AcDbDatabase* d, resbuf& v) { realValue(v, d->userr2()); }},
    {"USERR3", 40, kRead, [](const AcDbDatabase* d, resbuf& v) { realValue(v, d->userr3()); }},
    {"USERR4", 40, kRead, [](const AcDbDatabase* d, resbuf& v) { realValue(v, d->userr4()); }},
    {"USERR5", 40, kRead, [](const AcDbDatabase* d, resbuf& v) { realValue(v, d->userr5()); }},
    {"WORLDVIEW", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { boolValue(v, d->worldview()); }},
    {"SHADEDGE", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->shadedge()); }},
    {"SHADEDIF", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->shadedif()); }},
    {"TILEMODE", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { boolValue(v, d->tilemode()); }},
    {"MAXACTVP", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->maxactvp()); }},
    {"PINSBASE", 10, kRead, [](const AcDbDatabase* d, resbuf& v) { pt3Value(v, d->pinsbase()); }},
    {"PLIMCHECK", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { boolValue(v, d->plimcheck()); }},
    {"PEXTMIN", 10, kRead, [](const AcDbDatabase* d, resbuf& v) { pt3Value(v, d->pextmin()); }},
    {"PEXTMAX", 10, kRead, [](const AcDbDatabase* d, resbuf& v) { pt3Value(v, d->pextmax()); }},
    {"PLIMMIN", 10, kRead, [](const AcDbDatabase* d, resbuf& v) { pt2Value(v, d->plimmin()); }},
    {"PLIMMAX", 10, kRead, [](const AcDbDatabase* d, resbuf& v) { pt2Value(v, d->plimmax()); }},
    {"UNITMODE", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->unitmode()); }},
    {"VISRETAIN", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { boolValue(v, d->visretain()); }},
    {"PLINEGEN", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { boolValue(v, d->plinegen()); }},
    {"PSLTSCALE", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { boolValue(v, d->psltscale()); }},
    {"TREEDEPTH", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->treedepth()); }},
    {"CMLSTYLE", 2, kNotRead, nullptr},
    {"CMLJUST", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->cmljust()); }},
    {"CMLSCALE", 40, kRead, [](const AcDbDatabase* d, resbuf& v) { realValue(v, d->cmlscale()); }},
    {"PROXYGRAPHICS", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->saveproxygraphics()); }},
    {"MEASUREMENT", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->measurement()); }},
    {"CELWEIGHT", 370, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->celweight()); }},
    {"ENDCAPS", 280, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->endCaps()); }},
    {"JOINSTYLE", 280, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->joinStyle()); }},
    {"LWDISPLAY", 290, kNotAvailable, nullptr},
    {"INSUNITS", 70, kRead, [](const AcDbDatabase* d, resbuf& v) { intValue(v, d->insunits()); }},
    {"HYPERLINKBASE", 1, kNotRead, nullptr},
    {"STYLESHEET", 1, kNotRead, nullptr},
    {"XEDIT", 290, kNotAvailable, nullptr},
    {"CEPSNTYPE", 380, kNotAvailable, nullptr},
    {"PSTYLEMODE", 290, kNotAvailable, nullptr},
    {"FINGERPRINTGUID", 2, kNotRead, nullptr},
    {"VERSIONGUID", 2, kNotRead, nullptr},
    {"EXTNAMES", 290, kNotAvailable, nullptr},
    {"PSVPSCALE", 40, kNotAvailable, nullptr},
    {"OLESTARTUP", 290, kRead, [](const AcDbDatabase* d, resbuf& v) { boolValue(v, d->oleStartUp()); }},
};
// Derived from the array, so the loop and the bounds test below follow the table when rows are
// added or removed.
constexpr int kVariableCount = static_cast<int>(sizeof kVariables / sizeof kVariables[0]);
// Stops the build when a row is lost or added by accident. The array has no stated size, so such a
// slip would otherwise compile without notice.
static_assert(kVariableCount == 196);

// The name table, filled on first use.
const std::unordered_map<std::string, RixDatabaseTools::SysVarInfo>& table() {
    // The initialiser of a function-level static runs once, even if several threads arrive
    // together. The map is allocated and not deleted, so it remains usable while other static
    // objects are being destroyed at exit.
    static const auto* map = [] {
        // 17 is only the requested starting number of buckets. The map grows past it by itself
        // while the rows are inserted.
        auto* m = new std::unordered_map<std::string, RixDatabaseTools::SysVarInfo>(17);
        // emplace does nothing when the key exists already, so if a name were listed twice, the
        // earlier row would be the one found.
        for (int i = 0; i < kVariableCount; ++i) m->emplace(kVariables[i].name, RixDatabaseTools::SysVarInfo{i, kVariables[i].type});
        return m;
    }();
    return *map;
}

}  // namespace

// Goes from name to map entry to table row, then lets the row's reader fill the buffer. For
// example, "LTSCALE" sets restype 40, stores the scale in rreal and returns 0; "CLAYER" returns 1,
// "LWDISPLAY" returns 2 and "ltscale" returns 3. Unless the result is 0, the buffer is left
// untouched, so a caller must not format or free its contents after another result.
int RixDatabaseTools::getHeaderVariable(AcDbDatabase* database, const char* name, resbuf& value) {
    // The name needs this test before the lookup, because find converts it to a std::string, and
    // building one from a null pointer is undefined behaviour.
    if (!database || !name) return 3;
    const auto& map = table();
    auto it = map.find(name);
    if (it == map.end()) return 3;
    const int index = it->second.index;
    // Indexes made by table() lie between 0 and 195 and pass this test. It keeps the array access
    // below within bounds if the map should ever be filled in another way.
    if (index < 0 || index >= kVariableCount) return 3;
    const HeaderVariable& variable = kVariables[index];
    // Hands the row's kind to the caller as the result code. It must stay ahead of the call
    // through the read pointer, which is null in these rows.
    if (variable.kind != kRead) return variable.kind;
    // Set before the reader is called, not after, because dateValue replaces the code. In the
    // opposite order a date string would end up labelled as a real.
    value.restype = it->second.type;
    variable.read(database, value);
    return 0;
}

// Wraps getHeaderVariable for callers that want only text: it owns the temporary buffer, formats
// it and frees what the reader allocated. The text is returned by value, so nothing is left for
// the caller to release.
AecRmCString RixDatabaseTools::headerVariableText(AcDbDatabase* database, const char* name) {
    // Zero-initialised so that the fields the readers don't set, such as the link to a next
    // buffer, hold no stray values.
    resbuf value{};
    AecRmCString text;
    if (getHeaderVariable(database, name, value) == 0) {
        formatResbufValue(&value, text);
        // The test uses the code now in the buffer rather than the one in the table, since a date
        // has changed from 40 to 300 on the way and does own a string. Freeing comes after
        // formatting, which still reads that string, and is limited to string codes because for a
        // number the same union bytes are no pointer.
        if (groupCodeValueType(value.restype) == kString) acutDelString(value.resval.rstring);
    } else {
        // Results 1, 2 and 3 all end here. A caller that has to tell an unread variable from an
        // unknown name must call getHeaderVariable itself.
        text = "???";
    }
    return text;
}
