#include "RixAcDbBlockTableRecordHandler.h"

#include "AcDbBlockBegin.h"
#include "AcDbBlockEnd.h"
#include "AcDbBlockTableRecord.h"
#include "AcDbEntity.h"
#include "RixDbTree.h"
#include "RixDwgProbix.h"
#include "RixHandlerSupport.h"
#include "RixTreeInfo.h"

namespace {

void addNode(const AcDbObject* object, void* parentItem, RixDbTree* tree) {
    RixTreeInfo info(RixTreeInfo::kObjectId, object->objectId());
    tree->addItem(RixDwgProbix::instance()->nameOfObject(object), info, parentItem, nullptr);
}

}  // namespace

bool RixAcDbBlockTableRecordHandler::summaryInfo(const AcRxObject* object, AecDesc&) const {
    return rixIsKindOf(object, AcDbBlockTableRecord::desc());
}

bool RixAcDbBlockTableRecordHandler::expand(AcRxObject* object, void* parentItem, RixDbTree* tree) const {
    if (!tree || !rixIsKindOf(object, AcDbBlockTableRecord::desc())) return false;
    auto* block = static_cast<AcDbBlockTableRecord*>(object);
    AcDbBlockBegin* begin = nullptr;
    if (block->openBlockBegin(begin, AcDb::kForRead) == Acad::eOk) {
        addNode(begin, parentItem, tree);
        begin->close();
    }
    AcDbBlockEnd* end = nullptr;
    if (block->openBlockEnd(end, AcDb::kForRead) == Acad::eOk) {
        addNode(end, parentItem, tree);
        end->close();
    }
    AcDbBlockTableRecordIterator* iterator = nullptr;
    if (block->newIterator(iterator, true, true) == Acad::eOk && iterator) {
        for (; !iterator->done(); iterator->step(true, true)) {
            AcDbEntity* entity = nullptr;
            if (iterator->getEntity(entity, AcDb::kForRead, false) != Acad::eOk) continue;
            addNode(entity, parentItem, tree);
            entity->close();
        }
        delete iterator;
    }
    return true;
}
