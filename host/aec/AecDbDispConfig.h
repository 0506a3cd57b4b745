#pragma once
#include <vector>

#include "host/ge/AcGeVector3d.h"
#include "host/aec/AecDbNamedObject.h"

// A display configuration: which display set a view shows, by the view's
// direction. Kept in the named-object dictionary's "AEC_DISP_CONFIGS"
// dictionary.
class AecDbDispConfig : public AecDbNamedObject {
    ACDB_DECLARE_MEMBERS(AecDbDispConfig)
public:
    AecDbDispConfig() = default;
    explicit AecDbDispConfig(const char* name) : AecDbNamedObject(name) {}

    // Uses `setId` for views looking along `direction` (the direction from
    // the target towards the eye, as VIEWDIR gives it). A direction given
    // again replaces its set; a zero direction is refused.
    Acad::ErrorStatus setDisplaySet(const AcGeVector3d& direction, AcDbObjectId setId);
    // The set for views with no closer direction; null for none.
    Acad::ErrorStatus setDefaultDisplaySet(AcDbObjectId setId);
    AcDbObjectId defaultDisplaySet() const { return m_defaultSet; }

    // The set of the entry whose direction is closest to `viewDirection`
    // (largest cosine; the first such entry on a tie); an entry more than 90
    // degrees away never counts. With no entry that counts, the default set.
    AcDbObjectId displaySetFor(const AcGeVector3d& viewDirection) const;
    int numDirections() const { return static_cast<int>(m_entries.size()); }

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

    static Acad::ErrorStatus addToDatabase(AcDbDatabase* db, AecDbDispConfig* config, AcDbObjectId& id);
    static AcDbObjectId lookUp(AcDbDatabase* db, const char* name);
    // The configurations of db in the order they were added.
    static void getAll(AcDbDatabase* db, AcDbObjectIdArray& ids);

private:
    struct Entry {
        AcGeVector3d direction;  // unit length
        AcDbObjectId set;
    };
    std::vector<Entry> m_entries;
    AcDbObjectId m_defaultSet;
};
