/*
 * Works out the answer to an open from the id's stub alone, without changing its flags or reader
 * count. The tests go from the id to its stub, its object, its erased flag and its open state; the
 * class's own subOpen comes last.
 */
#include "host/db/core/AcDbOpenStatus.h"

#include "host/db/core/AcDbObject.h"
#include "host/db/core/AcDbStub.h"

Acad::ErrorStatus acdbOpenStatus(AcDbObjectId id, AcDb::OpenMode mode, bool openErased) {
    if (id.isNull()) return Acad::eNullObjectId;
    const AcDbStub* s = AcDbIdTable::instance().stub(id);
    if (!s) return Acad::eInvalidInput;
    if (!s->object) return Acad::eUnknownHandle;
    if (s->has(AcDbStub::kErased) && !openErased) return Acad::eWasErased;
    switch (mode) {
        case AcDb::kForRead:
            if (s->has(AcDbStub::kWriteOpen)) return Acad::eWasOpenedForWrite;
            // The reader count has 16 bits, so one more reader at 0xffff would wrap it to 0.
            if (s->readers == 0xffff) return Acad::eAtMaxReaders;
            break;
        case AcDb::kForWrite:
            if (s->has(AcDbStub::kWriteOpen)) return Acad::eWasOpenedForWrite;
            if (s->readers > 0) return Acad::eWasOpenedForRead;
            if (s->has(AcDbStub::kNotifyOpen)) return Acad::eWasOpenedForNotify;
            break;
        case AcDb::kForNotify:
            // Readers and a writer do not stand in the way of a notify open, and subOpen is not
            // asked.
            return s->has(AcDbStub::kNotifyOpen) ? Acad::eWasOpenedForNotify : Acad::eOk;
        default:
            return Acad::eInvalidOpenState;
    }
    // The class's own conditions (an entity on a locked layer), which only
    // read the object.
    return s->object->subOpen(mode);
}
