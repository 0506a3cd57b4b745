/*
 * Presents a database object as a result-buffer list and converts between entity names and object
 * ids. acdbEntGetX collects the list in an AcDbResbufDxfFiler: it appends the common head itself,
 * lets the object write its own codes into the same filer through dxfOutFields, adds the chosen
 * extended data and releases the chain to the caller. acdbEntDel goes the other way and changes
 * the object, so unlike the reading path it opens and closes it.
 */
#include "host/db/resbuf/AcDbEntGet.h"

#include <cctype>
#include <cstring>

#include "host/db/resbuf/AcDbDxfResbuf.h"
#include "host/db/core/AcDbObject.h"
#include "host/db/entities/AcDbProxyEntity.h"
#include "host/db/objects/AcDbProxyObject.h"
#include "host/db/filers/AcDbResbufDxfFiler.h"
#include "host/db/core/AcDbStub.h"
#include "host/rx/AcRxClass.h"

// The name is filled in even for a null id, which is then reported as eNullObjectId.
Acad::ErrorStatus acdbGetAdsName(ads_name name, AcDbObjectId id) {
    if (!name) return Acad::eNullPtr;
    name[0] = static_cast<std::int32_t>(id.asOldId());
    name[1] = 0;
    return id.isNull() ? Acad::eNullObjectId : Acad::eOk;
}

Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& id, const ads_name name) {
    // Cleared first, so a caller that ignores the error is not left with an earlier id.
    id.setNull();
    if (!name) return Acad::eNullPtr;
    AcDbObjectId candidate = AcDbObjectId::fromValue(static_cast<std::uint32_t>(name[0]));
    if (!candidate.isValid()) return Acad::eInvalidAdsName;
    id = candidate;
    return Acad::eOk;
}

namespace {
// Compares without regard to case. A star first tries to stand for nothing, then swallows one
// character and tries again: for "AC*D" and "ACAD" the star fails with "D" against "AD", takes the
// A, and "D" matches. The whole text has to match, not a part of it.
bool wildcardMatch(const char* pattern, const char* text) {
    if (*pattern == '\0') return *text == '\0';
    if (*pattern == '*') return wildcardMatch(pattern + 1, text) || (*text && wildcardMatch(pattern, text + 1));
    if (!*text) return false;
    if (*pattern != '?' && std::toupper(static_cast<unsigned char>(*pattern)) !=
                               std::toupper(static_cast<unsigned char>(*text)))
        return false;
    return wildcardMatch(pattern + 1, text + 1);
}

// One matching pattern is enough, and an empty list matches nothing. Names may come as RTSTR or
// 1001 buffers; others are skipped.
bool wanted(const resbuf* apps, const char* app) {
    for (const resbuf* a = apps; a; a = a->rbnext)
        if ((a->restype == RTSTR || a->restype == 1001) && a->resval.rstring &&
            wildcardMatch(a->resval.rstring, app ? app : ""))
            return true;
    return false;
}

resbuf* newRb(int code) { return acutNewRb(code); }

resbuf* nameRb(int code, AcDbObjectId id) {
    resbuf* rb = newRb(code);
    if (rb) acdbSetResbufObjectId(rb, id);
    return rb;
}

// A proxy stands for its original class, as the file named it.
const char* dxfNameOf(const AcDbObject* object) {
    if (const auto* proxy = AcDbProxyEntity::cast(object)) return proxy->originalDxfName();
    if (const auto* proxy = AcDbProxyObject::cast(object)) return proxy->originalDxfName();
    return object->isA()->dxfName();
}

resbuf* textRb(int code, const char* text) {
    resbuf* rb = newRb(code);
    if (rb) rb->resval.rstring = acutNewString(text ? text : "");
    return rb;
}
}  // namespace

resbuf* acdbEntGetX(const ads_name name, const resbuf* apps) {
    AcDbObjectId id;
    if (acdbGetObjectId(id, name) != Acad::eOk) return nullptr;
    AcDbStub* s = AcDbIdTable::instance().stub(id);
    if (!s || !s->object || s->has(AcDbStub::kErased)) return nullptr;
    // Read in place: the list interface reads objects whatever their open state.
    const AcDbObject* object = s->object;

    AcDbResbufDxfFiler filer(object->database());
    filer.append(nameRb(-1, id));
    filer.append(textRb(0, dxfNameOf(object)));
    char handle[17];
    object->handle().getIntoAsciiBuffer(handle);
    filer.append(textRb(5, handle));
    if (const AcDbVoidPtrArray* reactors = object->reactors()) {
        bool any = false;
        for (void* entry : *reactors) {
            // The array mixes transient reactors with encoded object ids, and only the latter can
            // be listed. The group is opened at the first of them, so an object with transient
            // reactors alone gets no empty braces.
            if (!acdbIsPersistentReactor(entry)) continue;
            if (!any) filer.append(textRb(102, "{ACAD_REACTORS"));
            any = true;
            filer.append(nameRb(330, acdbPersistentReactorObjectId(entry)));
        }
        if (any) filer.append(textRb(102, "}"));
    }
    if (AcDbObjectId dict = object->extensionDictionary(); !dict.isNull()) {
        filer.append(textRb(102, "{ACAD_XDICTIONARY"));
        filer.append(nameRb(360, dict));
        filer.append(textRb(102, "}"));
    }
    // The owner shares code 330 with the reactors; standing outside the 102 braces is what tells
    // them apart.
    filer.append(nameRb(330, object->ownerId()));
    object->dxfOutFields(&filer);

    if (apps) {
        resbuf* xdata = object->xData(nullptr);
        bool started = false;
        bool keep = false;
        resbuf* next = nullptr;
        // Takes the chain apart: each buffer goes either to the filer or to acutRelRb, so nothing
        // of it remains to be freed. The link is saved and cut first because acutRelRb would free
        // all that follows.
        for (resbuf* rb = xdata; rb; rb = next) {
            next = rb->rbnext;
            rb->rbnext = nullptr;
            // A 1001 buffer opens an application's section, and the decision holds until the next
            // one. With "B" wanted, 1001 "A", 1000, 1001 "B", 1070 becomes -3, 1001 "B", 1070.
            if (rb->restype == 1001) keep = wanted(apps, rb->resval.rstring);
            if (keep) {
                if (!started) filer.append(newRb(-3));
                started = true;
                filer.append(rb);
            } else {
                acutRelRb(rb);
            }
        }
    }
    return filer.release();
}

resbuf* acdbEntGet(const ads_name name) { return acdbEntGetX(name, nullptr); }

int acdbEntDel(const ads_name name) {
    AcDbObjectId id;
    if (acdbGetObjectId(id, name) != Acad::eOk) return RTERROR;
    AcDbObject* object = nullptr;
    // The last argument admits erased objects, without which none could be unerased.
    if (acdbOpenAcDbObject(object, id, AcDb::kForWrite, true) != Acad::eOk) return RTERROR;
    Acad::ErrorStatus es = object->erase(!object->isErased());
    // Closed whether or not the erase succeeded, so a failure does not leave the object open for
    // write.
    object->close();
    return es == Acad::eOk ? RTNORM : RTERROR;
}
