/*
 * Supplies the defaults that handlers and tree sinks inherit, so a derived class overrides just
 * what it supports: queries answer false or null, and the base sink makes no node.
 */
#include "core/RixAcRxClassDbHandler.h"
#include "core/RixAcRxClassUiHandler.h"
#include "host/db/core/AcDbDatabase.h"
#include "core/RixDbTree.h"
#include "core/RixDwgProbix.h"

RixAcRxClassDbHandler::~RixAcRxClassDbHandler() = default;
bool RixAcRxClassDbHandler::summaryInfo(const AcRxObject*, AecDesc&) const { return false; }
bool RixAcRxClassDbHandler::expand(AcRxObject*, void*, RixDbTree*) const { return false; }

RixAcRxClassUiHandler::~RixAcRxClassUiHandler() = default;
CMenu* RixAcRxClassUiHandler::popupMenu(const AcRxObject*) const { return nullptr; }
bool RixAcRxClassUiHandler::popupCallback(const AcRxObject*, unsigned int) const { return false; }
bool RixAcRxClassUiHandler::selectionChanged(const AcRxObject*) const { return false; }
void RixAcRxClassUiHandler::registerViews() {}

RixDbTree::~RixDbTree() = default;
void* RixDbTree::addItem(const char*, RixTreeInfo&, void*, eNodeCreationType*) { return nullptr; }
// The database enters the registry's dispatch like other objects, with this sink passed along to
// receive the nodes its handlers add.
void RixDbTree::expand(AcDbDatabase* db, void* parentItem) {
    RixDwgProbix::instance()->expand(static_cast<AcRxObject*>(db), parentItem, this);
}
