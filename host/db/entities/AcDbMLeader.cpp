/*
 * Reads a multileader's values from the flat tag list its record is kept in, and draws the entity
 * from them. forEachTag walks the list and tracks which bracketed block a tag stands in; indexOf
 * uses it to find a field by block and group code, and the getters and setters build on that.
 * leaders() makes its own walk, since leaders and lines repeat. Getters keep no copies, so a tag
 * changed by a setter shows at the next call. subWorldDraw draws lines, arrows and doglegs itself,
 * hands the content to a temporary AcDbMText or AcDbBlockReference, and puts back the colour,
 * linetype and lineweight it changed.
 */
#include "host/db/entities/AcDbMLeader.h"

#include <algorithm>
#include <cmath>

#include "host/db/entities/AcDbBlockReference.h"
#include "host/db/entities/AcDbMText.h"
#include "host/db/entities/AcDbProxyGraphics.h"
#include "host/gi/AcGiSplineEvaluator.h"
#include "host/gi/AcGiSubEntityTraits.h"
#include "host/gi/AcGiWorldDraw.h"
#include "host/gi/AcGiWorldGeometry.h"
#include "host/db/filers/AcDbDwgFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbMLeader, AcDbEntity, "MULTILEADER")
ACDB_DEFINE_ENTITY_FIELD_TAGS(AcDbMLeader, AcDbEntity, "AcDbMLeader")

namespace {
// Where a field stands in the AcDbMLeader part: among the multileader's own
// fields, in its context data (300 "CONTEXT_DATA{" to 301 "}"), in a leader
// there (302 "LEADER{" to 303 "}") or in a leader's line (304 "LEADER_LINE{" to 305 "}").
enum class Block { kOwn, kContext, kLeader, kLine };
// A group code alone does not name a field, because the blocks reuse codes: 10 is the content base
// in the context data, the connection point in a leader and a vertex in a line. Block and code
// must both match.
struct Field {
    Block block;
    int code;
};

// The fields the getters read.
constexpr Field kStyle{Block::kOwn, 340};
constexpr Field kLeaderType{Block::kOwn, 170};
constexpr Field kLineColor{Block::kOwn, 91};
constexpr Field kLineType{Block::kOwn, 341};
constexpr Field kLineWeight{Block::kOwn, 171};
constexpr Field kEnableLanding{Block::kOwn, 290};
constexpr Field kEnableDogleg{Block::kOwn, 291};
constexpr Field kArrowSymbol{Block::kOwn, 342};
constexpr Field kContentType{Block::kOwn, 172};
constexpr Field kScale{Block::kContext, 40};
constexpr Field kContentBase{Block::kContext, 10};
constexpr Field kTextHeight{Block::kContext, 41};
constexpr Field kArrowSize{Block::kContext, 140};
constexpr Field kLandingGap{Block::kContext, 145};
// Code 304 also opens a line's block, but blockAfter looks for that bracket only inside a leader,
// so a text reading "LEADER_LINE{" directly in the context data is still taken as text.
constexpr Field kTextContents{Block::kContext, 304};
constexpr Field kTextStyle{Block::kContext, 340};
constexpr Field kTextLocation{Block::kContext, 12};
constexpr Field kTextDirection{Block::kContext, 13};
constexpr Field kTextRotation{Block::kContext, 42};
constexpr Field kTextWidth{Block::kContext, 43};
constexpr Field kTextColor{Block::kContext, 90};
constexpr Field kTextAttachment{Block::kContext, 171};
constexpr Field kContentBlock{Block::kContext, 341};
constexpr Field kBlockNormal{Block::kContext, 14};
constexpr Field kBlockPosition{Block::kContext, 15};
constexpr Field kBlockScale{Block::kContext, 16};
constexpr Field kBlockRotation{Block::kContext, 46};
constexpr Field kBlockColor{Block::kContext, 93};
constexpr Field kPlaneXAxis{Block::kContext, 111};
constexpr Field kPlaneYAxis{Block::kContext, 112};
constexpr Field kLeaderIndex{Block::kLeader, 90};
constexpr Field kConnectionPoint{Block::kLeader, 10};
constexpr Field kDoglegDirection{Block::kLeader, 11};
constexpr Field kDoglegLength{Block::kLeader, 40};
constexpr Field kLineIndex{Block::kLine, 91};
constexpr Field kVertex{Block::kLine, 10};

// The block after tag t, which stood in block b; opens or closes tells
// whether t was the bracket of a block rather than a field.
Block blockAfter(Block b, const AcDbTagList::Tag& t, bool& bracket) {
    // Set ahead of the switch because the bracket cases return from inside it. A tag that drops
    // out of the switch is a plain field, so the flag is cleared and the block stays as it was.
    bracket = true;
    switch (b) {
        case Block::kOwn:
            if (t.code == 300 && t.text == "CONTEXT_DATA{") return Block::kContext;
            break;
        case Block::kContext:
            if (t.code == 302 && t.text == "LEADER{") return Block::kLeader;
            if (t.code == 301 && t.text == "}") return Block::kOwn;
            break;
        case Block::kLeader:
            if (t.code == 304 && t.text == "LEADER_LINE{") return Block::kLine;
            if (t.code == 303 && t.text == "}") return Block::kContext;
            break;
        case Block::kLine:
            if (t.code == 305 && t.text == "}") return Block::kLeader;
            break;
    }
    bracket = false;
    return b;
}

// Calls visit(index, tag, block, opened) for every tag of the AcDbMLeader
// part: block is where it stands (for a bracket, the block it leads into),
// opened whether it is a bracket opening that block; brackets that close a
// block are passed over. Stops when visit answers false.
template <class Visit>
void forEachTag(const AcDbTagList& tags, Visit visit) {
    // Other subclasses of the record may use the same codes with other meanings, so tags count
    // only after a 100 tag that reads "AcDbMLeader", until the next 100 tag with another text.
    bool inPart = false;
    Block block = Block::kOwn;
    for (std::size_t i = 0; i < tags.size(); ++i) {
        AcDbTagList::Tag t = tags.at(i);
        if (t.code == 100) {
            inPart = t.text == "AcDbMLeader";
            continue;
        }
        if (!inPart) continue;
        bool bracket = false;
        const Block before = block;
        block = blockAfter(block, t, bracket);
        // Relies on Block's values running from the outermost to the innermost: kContext (1) to
        // kLeader (2) opens a block, kLeader back to kContext closes one. Reordering the
        // enumerators would break this test.
        const bool opened = bracket && static_cast<int>(block) > static_cast<int>(before);
        if (bracket && !opened) continue;
        if (!visit(i, t, block, opened)) return;
    }
}

// Gives the first match in record order, or npos if the record lacks the field. In the callback,
// true means go on and false ends the walk.
std::size_t indexOf(const AcDbTagList& tags, const Field& field) {
    std::size_t found = AcDbFieldTags::npos;
    forEachTag(tags, [&](std::size_t i, const AcDbTagList::Tag& t, Block b, bool opened) {
        if (opened || b != field.block || t.code != field.code) return true;
        found = i;
        return false;
    });
    return found;
}

AcGeVector3d asVector(const AcGePoint3d& p) { return AcGeVector3d(p.x, p.y, p.z); }
}  // namespace

// Rebuilds the nesting by filling in whatever was opened last: "LEADER{" appends a leader,
// "LEADER_LINE{" appends a line to the last leader, and fields go to the last entry of their kind.
// One leader bracket holding two line brackets gives one Leader with two lines.
std::vector<AcDbMLeader::Leader> AcDbMLeader::leaders() const {
    std::vector<Leader> out;
    forEachTag(m_fields.tags(), [&](std::size_t, const AcDbTagList::Tag& t, Block block, bool opened) {
        if (opened) {
            if (block == Block::kLeader) out.emplace_back();
            if (block == Block::kLine && !out.empty()) out.back().lines.emplace_back();
            return true;
        }
        if (out.empty()) return true;
        Leader& leader = out.back();
        if (block == Block::kLeader) {
            if (t.code == kConnectionPoint.code) leader.connectionPoint = t.point;
            else if (t.code == kDoglegDirection.code) leader.doglegDirection = asVector(t.point);
            else if (t.code == kDoglegLength.code) leader.doglegLength = t.real;
            else if (t.code == kLeaderIndex.code) leader.index = static_cast<Adesk::Int32>(t.integer);
        } else if (block == Block::kLine && !leader.lines.empty()) {
            // Vertices keep the order of their tags; subWorldDraw depends on it, as it puts the
            // arrow's tip on the first one.
            LeaderLine& line = leader.lines.back();
            if (t.code == kVertex.code) line.vertices.push_back(t.point);
            else if (t.code == kLineIndex.code) line.index = static_cast<Adesk::Int32>(t.integer);
        }
        return true;
    });
    return out;
}

namespace {
// A missing field yields a value-initialised tag, so a getter using this alone cannot tell a
// missing field from a default value. Getters that need another fallback, such as 1.0 for the
// scale, ask has() first.
AcDbTagList::Tag tagOf(const AcDbTagList& tags, const Field& field) {
    std::size_t i = indexOf(tags, field);
    return i == AcDbFieldTags::npos ? AcDbTagList::Tag{} : tags.at(i);
}
bool has(const AcDbTagList& tags, const Field& field) { return indexOf(tags, field) != AcDbFieldTags::npos; }
}  // namespace

AcDbObjectId AcDbMLeader::mleaderStyle() const { return tagOf(m_fields.tags(), kStyle).id; }
AcDbMLeader::ContentType AcDbMLeader::contentType() const {
    return static_cast<ContentType>(tagOf(m_fields.tags(), kContentType).integer);
}
// A missing type must not be read as 0, which is kInvisibleLeader and would hide the lines, so
// straight is the fallback.
AcDbMLeader::LeaderType AcDbMLeader::leaderType() const {
    const AcDbTagList& tags = m_fields.tags();
    return has(tags, kLeaderType) ? static_cast<LeaderType>(tagOf(tags, kLeaderType).integer) : kStraightLeader;
}
Adesk::Int32 AcDbMLeader::leaderLineColor() const {
    return static_cast<Adesk::Int32>(tagOf(m_fields.tags(), kLineColor).integer);
}
AcDbObjectId AcDbMLeader::leaderLineTypeId() const { return tagOf(m_fields.tags(), kLineType).id; }
Adesk::Int32 AcDbMLeader::leaderLineWeight() const {
    return static_cast<Adesk::Int32>(tagOf(m_fields.tags(), kLineWeight).integer);
}
bool AcDbMLeader::enableLanding() const { return tagOf(m_fields.tags(), kEnableLanding).integer != 0; }
bool AcDbMLeader::enableDogleg() const { return tagOf(m_fields.tags(), kEnableDogleg).integer != 0; }
AcDbObjectId AcDbMLeader::arrowSymbolId() const { return tagOf(m_fields.tags(), kArrowSymbol).id; }

double AcDbMLeader::overallScale() const {
    const AcDbTagList& tags = m_fields.tags();
    return has(tags, kScale) ? tagOf(tags, kScale).real : 1.0;
}
AcGePoint3d AcDbMLeader::contentBasePoint() const { return tagOf(m_fields.tags(), kContentBase).point; }
double AcDbMLeader::arrowSize() const { return tagOf(m_fields.tags(), kArrowSize).real; }
double AcDbMLeader::landingGap() const { return tagOf(m_fields.tags(), kLandingGap).real; }
// The record has no normal for the content plane, just its two axes, so it comes from their cross
// product: (1,0,0) and (0,1,0) give (0,0,1), and a second axis of (0,-1,0) gives (0,0,-1).
// Parallel or zero axes have no cross product to normalise, hence the Z axis.
AcGeVector3d AcDbMLeader::normal() const {
    const AcDbTagList& tags = m_fields.tags();
    if (!has(tags, kPlaneXAxis) || !has(tags, kPlaneYAxis)) return AcGeVector3d::kZAxis;
    AcGeVector3d n = asVector(tagOf(tags, kPlaneXAxis).point).crossProduct(asVector(tagOf(tags, kPlaneYAxis).point));
    return n.length() > 0.0 ? n.normal() : AcGeVector3d::kZAxis;
}

std::string AcDbMLeader::textContents() const { return std::string(tagOf(m_fields.tags(), kTextContents).text); }
AcDbObjectId AcDbMLeader::textStyleId() const { return tagOf(m_fields.tags(), kTextStyle).id; }
AcGePoint3d AcDbMLeader::textLocation() const { return tagOf(m_fields.tags(), kTextLocation).point; }
AcGeVector3d AcDbMLeader::textDirection() const {
    const AcDbTagList& tags = m_fields.tags();
    return has(tags, kTextDirection) ? asVector(tagOf(tags, kTextDirection).point) : AcGeVector3d::kXAxis;
}
double AcDbMLeader::textHeight() const { return tagOf(m_fields.tags(), kTextHeight).real; }
double AcDbMLeader::textRotation() const { return tagOf(m_fields.tags(), kTextRotation).real; }
double AcDbMLeader::textWidth() const { return tagOf(m_fields.tags(), kTextWidth).real; }
Adesk::Int32 AcDbMLeader::textAttachment() const {
    const AcDbTagList& tags = m_fields.tags();
    return has(tags, kTextAttachment) ? static_cast<Adesk::Int32>(tagOf(tags, kTextAttachment).integer) : 1;
}
Adesk::Int32 AcDbMLeader::textColor() const {
    return static_cast<Adesk::Int32>(tagOf(m_fields.tags(), kTextColor).integer);
}

AcDbObjectId AcDbMLeader::blockContentId() const { return tagOf(m_fields.tags(), kContentBlock).id; }
AcGePoint3d AcDbMLeader::blockPosition() const { return tagOf(m_fields.tags(), kBlockPosition).point; }
AcGeScale3d AcDbMLeader::blockScale() const {
    const AcDbTagList& tags = m_fields.tags();
    if (!has(tags, kBlockScale)) return AcGeScale3d(1.0, 1.0, 1.0);
    AcGePoint3d s = tagOf(tags, kBlockScale).point;
    return AcGeScale3d(s.x, s.y, s.z);
}
double AcDbMLeader::blockRotation() const { return tagOf(m_fields.tags(), kBlockRotation).real; }
AcGeVector3d AcDbMLeader::blockNormal() const {
    const AcDbTagList& tags = m_fields.tags();
    return has(tags, kBlockNormal) ? asVector(tagOf(tags, kBlockNormal).point) : AcGeVector3d::kZAxis;
}
Adesk::Int32 AcDbMLeader::blockColor() const {
    return static_cast<Adesk::Int32>(tagOf(m_fields.tags(), kBlockColor).integer);
}

// Rewrites the text of the tag already in the record. If setText does not accept the index, which
// is npos when the record has no such field, the caller gets eNotApplicable. A null text counts as
// empty.
Acad::ErrorStatus AcDbMLeader::setTextContents(const char* text) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    const std::size_t i = indexOf(m_fields.tags(), kTextContents);
    return m_fields.setText(i, text ? text : "") ? Acad::eOk : Acad::eNotApplicable;
}

Acad::ErrorStatus AcDbMLeader::setOverallScale(double scale) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // values; infinity needs the second test.
    if (!(scale > 0.0) || !std::isfinite(scale)) return Acad::eInvalidInput;
    return m_fields.setReal(indexOf(m_fields.tags(), kScale), scale) ? Acad::eOk : Acad::eNotApplicable;
}

// Changes group 12 of the context data alone. The leaders' connection points are separate tags and
// keep their values, so the lines do not follow the text.
Acad::ErrorStatus AcDbMLeader::setTextLocation(const AcGePoint3d& location) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    return m_fields.setPoint(indexOf(m_fields.tags(), kTextLocation), location) ? Acad::eOk : Acad::eNotApplicable;
}

namespace {
// A colour as the record files it (group 91 and its kin): the method in the
// high byte, then a palette index or red, green and blue.
void setRecordColor(AcGiSubEntityTraits& traits, Adesk::Int32 raw, const AcCmEntityColor& own) {
    // Made unsigned before shifting: a method byte of 0x80 or more makes raw negative, and a
    // signed shift would carry the sign into the method.
    const auto value = static_cast<std::uint32_t>(raw);
    switch (value >> 24) {
        case AcCm::kByColor:
            // The casts keep the low byte of each shift, so low bits of 0xFF8000 become red 255,
            // green 128, blue 0.
            traits.setTrueColor(AcCmEntityColor(std::uint8_t(value >> 16), std::uint8_t(value >> 8), std::uint8_t(value)));
            break;
        case AcCm::kByACI:
            // Palette index 0 is not passed on as a colour; it takes the multileader's own, like
            // the default case.
            if ((value & 0xFF) >= 1) traits.setColor(static_cast<std::uint16_t>(value & 0xFF));
            else traits.setTrueColor(own);
            break;
        case AcCm::kByLayer: traits.setColor(256); break;
        default: traits.setTrueColor(own); break;  // by block: the multileader's own
    }
}

bool finitePoint(const AcGePoint3d& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }
}  // namespace

// Drawn from its own fields: each leader's lines from the arrow head to the
// connection point, the dogleg on from there, then the text or the block.
// A record without leaders or content shows the graphics it saved.
bool AcDbMLeader::subWorldDraw(AcGiWorldDraw* wd) {
    const std::vector<Leader> all = leaders();
    const ContentType content = contentType();
    // A content kind without its data does not count, so a text multileader with an empty string
    // and no leaders still shows its saved graphics.
    const bool hasContent = (content == kMTextContent && !textContents().empty()) ||
                            (content == kBlockContent && !blockContentId().isNull());
    if (all.empty() && !hasContent) {
        AcDbProxyGraphics(savedGraphics()).draw(wd);
        return true;
    }
    AcGiWorldGeometry& g = wd->geometry();
    AcGiSubEntityTraits& traits = wd->subEntityTraits();
    // Taken before the traits are touched: setRecordColor needs the own colour as its fallback,
    // and the three values are put back after the leaders.
    const AcCmEntityColor own = traits.trueColor();
    const AcDbObjectId ownLinetype = traits.lineTypeId();
    const AcDb::LineWeight ownWeight = traits.lineWeight();
    const AcGeVector3d n = normal();
    const LeaderType type = leaderType();
    if (type != kInvisibleLeader && !all.empty()) {
        setRecordColor(traits, leaderLineColor(), own);
        if (!leaderLineTypeId().isNull()) traits.setLineType(leaderLineTypeId());
        // A weight below -2 leaves the multileader's own weight in force.
        if (leaderLineWeight() >= -2) traits.setLineWeight(static_cast<AcDb::LineWeight>(leaderLineWeight()));
        const double arrow = arrowSize();
        for (const Leader& leader : all) {
            for (const LeaderLine& line : leader.lines) {
                std::vector<AcGePoint3d> points = line.vertices;
                // The record keeps the connection point with the leader, not with its lines, so it
                // is added to a copy of the vertices. A line with one vertex thus still becomes a
                // segment; with fewer than two points in total neither line nor arrow is drawn.
                if (finitePoint(leader.connectionPoint)) points.push_back(leader.connectionPoint);
                if (points.size() < 2) continue;
                std::vector<double> knots;
                std::vector<AcGePoint3d> control;
                if (type == kSplineLeader && points.size() > 2 &&
                    AcGiSplineEvaluator::interpolate(points.data(), static_cast<std::uint32_t>(points.size()), 3, knots,
                                                     control)) {
                    // A curve of degree d needs at least d + 1 control points, so three of them
                    // allow degree 2 and four or more allow 3.
                    const int degree = std::min<int>(3, static_cast<int>(control.size()) - 1);
                    g.nurbs(degree, knots.data(), static_cast<std::uint32_t>(knots.size()), control.data(),
                            static_cast<std::uint32_t>(control.size()), nullptr);
                } else {
                    g.polyline(static_cast<std::uint32_t>(points.size()), points.data());
                }
                // The arrow follows the first straight stretch even when the line is drawn as a
                // spline. Coinciding first points give no direction, and then no arrow.
                AcGeVector3d along = points[1] - points[0];
                const double length = along.length();
                if (arrow > 0.0 && std::isfinite(arrow) && length > 0.0) {
                    // The closed filled arrow, its tip on the first vertex.
                    along = along / length;
                    // Half the arrow's width is a sixth of its length. With size 6, tip (0,0,0),
                    // next vertex (10,0,0) and normal Z, side is (0,1,0) and the back corners are
                    // (6,1,0) and (6,-1,0).
                    const AcGeVector3d side = n.crossProduct(along) * (arrow / 6.0);
                    const AcGePoint3d tip = points[0], back = tip + along * arrow;
                    const AcGePoint3d head[3] = {tip, back + side, back - side};
                    traits.setFillType(kAcGiFillAlways);
                    g.polygon(3, head);
                    traits.setFillType(kAcGiFillNever);
                }
            }
            const double dogleg = leader.doglegLength;
            // Drawn once for a leader, not for each of its lines, and only with landing and dogleg
            // both enabled. The direction is normalised, so (2,0,0) with length 8 from (10,5,0)
            // ends at (18,5,0).
            if (enableLanding() && enableDogleg() && dogleg > 0.0 && std::isfinite(dogleg) &&
                !leader.doglegDirection.isZeroLength() && finitePoint(leader.connectionPoint)) {
                const AcGePoint3d ends[2] = {leader.connectionPoint,
                                             leader.connectionPoint + leader.doglegDirection.normal() * dogleg};
                g.polyline(2, ends);
            }
        }
        // Put back before the content, whose by-block colour, linetype and weight must come from
        // the multileader and not from its leader lines.
        traits.setTrueColor(own);
        traits.setLineType(ownLinetype);
        traits.setLineWeight(ownWeight);
    }
    if (content == kMTextContent && !textContents().empty() && textHeight() > 0.0) {
        // A temporary text does the wrapping, formatting and placing. Its setContents copies the
        // string, so the temporary returned by textContents() need not outlive the call.
        AcDbMText text;
        text.setContents(textContents().c_str());
        text.setTextStyle(textStyleId());
        text.setNormal(n);
        text.setLocation(textLocation());
        text.setTextHeight(textHeight());
        if (textWidth() > 0.0) text.setWidth(textWidth());
        const Adesk::Int32 attachment = textAttachment();
        if (attachment >= AcDbMText::kTopLeft && attachment <= AcDbMText::kBottomRight)
            text.setAttachment(static_cast<AcDbMText::AttachmentPoint>(attachment));
        if (!textDirection().isZeroLength()) text.setDirection(textDirection());
        // AcDbMText::subWorldDraw takes the colour it finds in the traits for runs without a
        // colour of their own, so the recorded text colour must be set before the draw.
        setRecordColor(traits, textColor(), own);
        text.worldDraw(wd);
        traits.setTrueColor(own);
    } else if (content == kBlockContent && !blockContentId().isNull()) {
        AcDbBlockReference block(blockPosition(), blockContentId());
        block.setNormal(blockNormal());
        block.setScaleFactors(blockScale());
        block.setRotation(blockRotation());
        setRecordColor(traits, blockColor(), own);
        block.worldDraw(wd);
        traits.setTrueColor(own);
    }
    return true;
}
