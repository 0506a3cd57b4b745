#pragma once
#include "host/aec/AecRmCString.h"
#include "host/aec/AecUiDlgBase.h"
#include "host/db/core/AcArray.h"
#include "host/db/types/AcDb.h"
#include "host/db/types/AcDbObjectId.h"

// The objects related to one object, one line each with the kind of the
// relation, as text.
class RixUiDlgShowRelations : public AecUiDlgBase {
    DECLARE_DYNAMIC(RixUiDlgShowRelations)
public:
    explicit RixUiDlgShowRelations(CWnd* parent = nullptr);

    void setTitle(const char* title) { m_title = title; }
    void setIds(const AcDbObjectIdArray& ids) { m_ids = ids; }
    void setKinds(const AcArray<Adesk::Int32>& kinds) { m_kinds = kinds; }
    // One "\r\n" and relation line per pair of id and kind (the shorter
    // array decides).
    AecRmCString relationsText() const;

    const char* settingsSection() const override { return "Relations"; }
    BOOL OnInitDialog() override;
    void OnSize(UINT type, int cx, int cy) override;

private:
    AecRmCString m_title;
    AcDbObjectIdArray m_ids{0, 8};
    AcArray<Adesk::Int32> m_kinds{0, 8};
};
