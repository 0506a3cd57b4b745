#pragma once
#include <string>
#include <vector>

#include "host/db/entities/AcDbEntity.h"
#include "host/db/filers/AcDbFieldTags.h"
#include "host/ge/AcGePoint3d.h"
#include "host/ge/AcGeScale3d.h"
#include "host/ge/AcGeVector3d.h"

// A multileader: leaders, each of one or more lines, that point from a
// content (a text or a block) to what it annotates. Its record is kept as
// read, its content data in its place; the getters read its fields, and it
// draws from them.
class AcDbMLeader : public AcDbEntity {
    ACDB_DECLARE_MEMBERS(AcDbMLeader)
public:
    enum ContentType { kNoneContent = 0, kBlockContent = 1, kMTextContent = 2, kToleranceContent = 3 };
    enum LeaderType { kInvisibleLeader = 0, kStraightLeader = 1, kSplineLeader = 2 };

    // One line of a leader: its vertices from the arrow head on.
    struct LeaderLine {
        Adesk::Int32 index = 0;
        std::vector<AcGePoint3d> vertices;
    };
    // A leader: where its lines meet the content's landing, and its dogleg.
    struct Leader {
        Adesk::Int32 index = 0;
        AcGePoint3d connectionPoint;     // the last point of its lines
        AcGeVector3d doglegDirection;
        double doglegLength = 0.0;
        std::vector<LeaderLine> lines;
    };

    // The leaders with their lines, in the record's order.
    std::vector<Leader> leaders() const;

    // The style and what it sets for the whole multileader.
    AcDbObjectId mleaderStyle() const;
    ContentType contentType() const;
    LeaderType leaderType() const;
    Adesk::Int32 leaderLineColor() const;  // the colour as the record has it (group 91)
    AcDbObjectId leaderLineTypeId() const;
    Adesk::Int32 leaderLineWeight() const;
    bool enableLanding() const;
    bool enableDogleg() const;
    AcDbObjectId arrowSymbolId() const;  // null: the closed filled arrow

    // The content as placed, scaled by overallScale.
    double overallScale() const;
    AcGePoint3d contentBasePoint() const;
    double arrowSize() const;
    double landingGap() const;
    AcGeVector3d normal() const;

    // Text content (contentType kMTextContent).
    std::string textContents() const;
    Acad::ErrorStatus setTextContents(const char* text);
    AcDbObjectId textStyleId() const;
    AcGePoint3d textLocation() const;
    AcGeVector3d textDirection() const;
    double textHeight() const;
    double textRotation() const;  // radians
    double textWidth() const;
    Adesk::Int32 textAttachment() const;  // the text's own attachment point, 1 to 9
    Adesk::Int32 textColor() const;

    // Block content (contentType kBlockContent).
    AcDbObjectId blockContentId() const;
    AcGePoint3d blockPosition() const;
    AcGeScale3d blockScale() const;
    double blockRotation() const;  // radians
    AcGeVector3d blockNormal() const;
    Adesk::Int32 blockColor() const;

    Acad::ErrorStatus setOverallScale(double scale);
    Acad::ErrorStatus setTextLocation(const AcGePoint3d& location);

protected:
    bool subWorldDraw(AcGiWorldDraw* wd) override;

    ACDB_DECLARE_FIELD_TAGS()
};
