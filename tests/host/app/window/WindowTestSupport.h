#pragma once
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <unistd.h>
#include <functional>
#include <vector>
#include <string>

#include "host/ap/AcApDocManager.h"
#include "host/ap/AcApDocument.h"
#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbEntity.h"
#include "host/ap/AcEdCommandLine.h"
#include "host/ap/AcEdCommandProcessor.h"
#include "host/aec/AecSettingsStore.h"
#include "host/app/window/HostWindowFrontEnd.h"

// What the window tests share: one application for the process, settings
// in a file of their own, new documents and entities added in code.
namespace WindowTest {

inline void ensureApplication() {
    // Kept to the end of the process: an application destroyed among the
    // static objects at exit would outlive parts of Qt.
    static QApplication* app = [] {
        // A file per process: ctest runs tests side by side.
        std::string path = "/tmp/rixhost_window_test_" + std::to_string(getpid()) + ".ini";
        std::remove(path.c_str());
        AecSettingsStore::setFilePath(path.c_str());
        return HostWindowFrontEnd::makeApplication().release();
    }();
    (void)app;
}

inline AcApDocument* newDocument() {
    std::string error;
    return acDocManagerPtr()->newDocument(nullptr, error);
}

// Appends to the database's model space; the entity's id.
inline AcDbObjectId add(AcDbDatabase* db, AcDbEntity* entity, int colorIndex = 256) {
    AcDbBlockTableRecord* space = nullptr;
    AcDbObjectId id;
    if (acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite) != Acad::eOk) {
        delete entity;
        return id;
    }
    entity->setDatabaseDefaults(db);
    if (colorIndex != 256) entity->setColorIndex(static_cast<Adesk::UInt16>(colorIndex));
    if (space->appendAcDbEntity(id, entity) != Acad::eOk) delete entity;
    else entity->close();
    space->close();
    return id;
}

// Runs a session of the window front end: the steps act one a tick while
// the command line waits, as a user would; then the session ends.
inline void runSession(HostWindowFrontEnd& frontEnd, std::vector<std::function<void()>> steps) {
    AcEdCommandProcessor::instance().addHostCommand(
        "ENDTEST", 0, [] { AcEdCommandProcessor::instance().requestQuit(); }, false);
    AcEdCommandLine::instance().pushSource(frontEnd.interactiveInput());
    std::size_t next = 0;
    QTimer timer;
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (next < steps.size()) steps[next++]();
        else frontEnd.type("ENDTEST\n");
    });
    timer.start();
    frontEnd.run();
    timer.stop();
    AcEdCommandProcessor::instance().resetQuit();
    AcEdCommandLine::instance().clearSources();
}

}  // namespace WindowTest
