#pragma once
#include "core/RixAcRxClassView.h"
#include "host/db/core/AcArray.h"
#include "host/db/types/AcDb.h"
#include "host/db/types/AcDbObjectId.h"

class AcDbObject;

// The relations view: the objects the framework's relation service relates
// to the selected object, one line each with the kind of the relation. One
// name per query (references, referenced by, ownership) and one for all
// three; a double click makes the related object the inspector's selection.
class RixAecDbObjectViewRelations : public RixAcRxClassView {
public:
    enum Query { kReferences = 1, kReferencedBy = 2, kOwnership = 4, kAllQueries = 7 };

    bool getViewNames(RixStringArray& names) const override;
    RixFrameViewType getViewType() const override;
    CWnd* createWndDisplay(const char* viewName, CWnd* parent, unsigned int id) override;
    bool updateView(const AcRxObject* object, const char* viewName, CWnd* display) const override;
    bool notify(EventType type, const char* viewName, CWnd* display, int value) override;

    // The queries a view name asks for; 0 for a name that is none of ours.
    static int queryMask(const char* viewName);
    // Runs the queries of `mask` for `object`, in the order references,
    // referenced by, ownership, appending ids and codes entry by entry.
    // False, with nothing appended, when the object's drawing has no
    // relation service (also for a null object or one in no drawing).
    static bool collectRelations(int mask, const AcDbObject* object, AcDbObjectIdArray& ids,
                                 AcArray<Adesk::Int32>& codes);
};
