/*
 * Stores a dimension style as one chain of resbufs sorted by group code, rather than as a field
 * per variable. Setting a value and reading DXF both go through insertSorted, which keeps the
 * order and replaces a value of the same code, while the getters look a code up with find. The
 * record owns its chain: copying the record duplicates it, and getDimVar and setDimVar pass values
 * as copies. The writers walk the chain in order, and the readers release the old chain before
 * they build a new one.
 */
#include "host/db/tables/AcDbDimStyleTableRecord.h"

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/db/resbuf/AcDbDxfResbuf.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbDimStyleTableRecord, AcDbSymbolTableRecord, "DIMSTYLE")

AcDbDimStyleTableRecord::AcDbDimStyleTableRecord() = default;

AcDbDimStyleTableRecord::AcDbDimStyleTableRecord(const AcDbDimStyleTableRecord& other)
    : AcDbSymbolTableRecord(other), m_vars(acutCopyRbChain(other.m_vars)) {}

AcDbDimStyleTableRecord& AcDbDimStyleTableRecord::operator=(const AcDbDimStyleTableRecord& other) {
    // Without this test a self-assignment would release the chain and then copy from the freed
    // nodes.
    if (this == &other) return *this;
    AcDbSymbolTableRecord::operator=(other);
    acutRelRb(m_vars);
    m_vars = acutCopyRbChain(other.m_vars);
    return *this;
}

AcDbDimStyleTableRecord::~AcDbDimStyleTableRecord() { acutRelRb(m_vars); }

// 3..7 the texts and block names of R12, 40..50 and 140..149 reals, 69,
// 71..79, 90, 170..179, 270..299, 371, 372 integers, 340..349 references.
bool AcDbDimStyleTableRecord::isDimVarCode(int code) {
    // setDimVar refuses a code that fails this test and dxfInFields hands it to dxfInUnknown, so a
    // new dimension variable must be listed here before either will store it.
    return (code >= 3 && code <= 7) || (code >= 40 && code <= 50) || code == 69 || (code >= 71 && code <= 79) ||
           code == 90 || (code >= 140 && code <= 149) || (code >= 170 && code <= 179) ||
           (code >= 270 && code <= 299) || (code >= 340 && code <= 349) || code == 371 || code == 372;
}

const resbuf* AcDbDimStyleTableRecord::find(int code) const {
    for (const resbuf* rb = m_vars; rb; rb = rb->rbnext)
        if (rb->restype == code) return rb;
    return nullptr;
}

Acad::ErrorStatus AcDbDimStyleTableRecord::getDimVar(int code, resbuf*& value) const {
    value = nullptr;
    const resbuf* rb = find(code);
    if (!rb) return Acad::eKeyNotFound;
    // The node is copied with its link cut, since acutCopyRbChain would otherwise duplicate the
    // values that follow it as well.
    resbuf single = *rb;
    single.rbnext = nullptr;
    value = acutCopyRbChain(&single);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDimStyleTableRecord::setDimVar(const resbuf* value) {
    if (!value) return Acad::eNullPtr;
    if (!isDimVarCode(value->restype)) return Acad::eInvalidDxfCode;
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    // The caller may pass the head of a longer chain; only its first node is taken, and the caller
    // keeps its own.
    resbuf single = *value;
    single.rbnext = nullptr;
    resbuf* copy = acutCopyRbChain(&single);
    if (!copy) return Acad::eOutOfMemory;
    insertSorted(copy);
    return Acad::eOk;
}

// Takes ownership of a single node. In a chain 40, 41, 147 a new 41 stops at the old one, takes
// over its link to 147 and frees it, while a 44 is linked in before 147. Walking the links rather
// than the nodes means that an empty chain or a new head needs no separate case.
void AcDbDimStyleTableRecord::insertSorted(resbuf* adopted) {
    resbuf** link = &m_vars;
    while (*link && (*link)->restype < adopted->restype) link = &(*link)->rbnext;
    if (*link && (*link)->restype == adopted->restype) {
        adopted->rbnext = (*link)->rbnext;
        (*link)->rbnext = nullptr;
        acutRelRb(*link);
    } else {
        adopted->rbnext = *link;
    }
    *link = adopted;
}

Acad::ErrorStatus AcDbDimStyleTableRecord::removeDimVar(int code) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    for (resbuf** link = &m_vars; *link; link = &(*link)->rbnext)
        if ((*link)->restype == code) {
            resbuf* gone = *link;
            *link = gone->rbnext;
            // acutRelRb frees a whole chain, so the node must be cut loose first or the values
            // after it would go too.
            gone->rbnext = nullptr;
            acutRelRb(gone);
            return Acad::eOk;
        }
    return Acad::eKeyNotFound;
}

// The fallback also answers for a code that is set but not of real kind, so resval.rreal is read
// only where the code makes it the member in use.
double AcDbDimStyleTableRecord::dimReal(int code, double fallback) const {
    const resbuf* rb = find(code);
    return rb && acdbGroupCodeValueKind(code) == AcDbGroupValueKind::kReal ? rb->resval.rreal : fallback;
}

int AcDbDimStyleTableRecord::dimInt(int code, int fallback) const {
    const resbuf* rb = find(code);
    if (!rb) return fallback;
    switch (acdbGroupCodeValueKind(code)) {
        case AcDbGroupValueKind::kInt16:
        case AcDbGroupValueKind::kBool: return rb->resval.rint;
        case AcDbGroupValueKind::kInt32: return rb->resval.rlong;
        default: return fallback;
    }
}

AcDbObjectId AcDbDimStyleTableRecord::dimId(int code) const {
    const resbuf* rb = find(code);
    return rb && acdbIsEntityNameCode(code) ? acdbResbufObjectId(rb) : AcDbObjectId::kNull;
}

Acad::ErrorStatus AcDbDimStyleTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    Adesk::UInt32 count = 0;
    for (const resbuf* rb = m_vars; rb; rb = rb->rbnext) ++count;
    filer->writeUInt32(count);
    for (const resbuf* rb = m_vars; rb; rb = rb->rbnext) acdbDwgWriteResbuf(filer, rb);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbDimStyleTableRecord::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    Adesk::UInt32 count = 0;
    filer->readUInt32(&count);
    acutRelRb(m_vars);
    m_vars = nullptr;
    resbuf** tail = &m_vars;
    // Appends in file order without sorting, which relies on the writer having walked a sorted
    // chain. A filer failure or an unread value ends the loop before the count is reached.
    for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        resbuf* rb = acdbDwgReadResbuf(filer);
        if (!rb) break;
        *tail = rb;
        tail = &rb->rbnext;
    }
    return filer->filerStatus();
}

// R12 files know the texts, reals and small integers only; block names are
// texts there (5, 6, 7) and references elsewhere.
Acad::ErrorStatus AcDbDimStyleTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeSubclassMarker("AcDbDimStyleTableRecord");
    dxfOutNameAndFlags(filer);
    bool r12 = filer->isR12();
    for (const resbuf* rb = m_vars; rb; rb = rb->rbnext) {
        int code = rb->restype;
        // Of the codes a style can hold, this leaves R12 with 3..7, 40..48, 71..78, 140..149 and
        // 170..178.
        if (r12 && (code >= 179 || code == 49 || code == 50 || code == 69 || code == 79 || code == 90)) continue;
        if (!r12 && code >= 5 && code <= 7) continue;
        acdbDxfWriteResbuf(filer, rb);
    }
    dxfOutKept(filer);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDimStyleTableRecord::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    dxfInMarker(filer, "AcDbDimStyleTableRecord");
    acutRelRb(m_vars);
    m_vars = nullptr;
    AcDbDxfTag tag;
    while (filer->readItem(tag) == Acad::eOk) {
        if (dxfInNameOrFlags(tag)) continue;
        if (!isDimVarCode(tag.code)) {
            dxfInUnknown(filer, tag);
            continue;
        }
        resbuf* rb = acdbDxfTagToResbuf(filer, tag);
        if (!rb) continue;
        // Tags may come in any order; of two with the same code the later one stays.
        insertSorted(rb);
    }
    return Acad::eOk;
}
