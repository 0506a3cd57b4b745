/*
 * Runs TEXT as a straight series of prompts: start point, height, rotation, then the string. The
 * drawing is written only after the last answer, so a cancel at any prompt leaves it as it was.
 * The finished entity goes to HostDrawCommands, which adds it to the current space.
 */
#include "host/app/commands/HostTextCommands.h"

#include <cmath>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbText.h"
#include "host/db/tables/AcDbTextStyleTableRecord.h"
#include "host/ap/AcEdCommandProcessor.h"
#include "host/ap/AcEdCommandStack.h"
#include "host/ap/AcEdPrompts.h"
#include "host/app/commands/HostCommandSupport.h"
#include "host/app/commands/HostDrawCommands.h"

namespace {
using S = HostCommandSupport;

std::string styleName(AcDbObjectId id) {
    AcDbTextStyleTableRecord* style = nullptr;
    if (acdbOpenObject(style, id, AcDb::kForRead) != Acad::eOk) return "Standard";
    std::string name;
    style->getName(name);
    style->close();
    return name;
}

void textCommand() {
    AcDbDatabase* db = S::database();
    if (!db) return;
    double height = db->textsize();
    S::print("Current text style:  \"" + styleName(db->textstyle()) + "\"  Text height:  " + S::number(height) + "\n");
    ads_point start;
    if (acedGetPoint(nullptr, "Specify start point of text: ", start) != RTNORM) return;
    // These limits hold for the next prompt only: the height must be above zero, while the angle
    // may be zero or negative.
    acedInitGet(RSG_NOZERO | RSG_NONEG, nullptr);
    double answer = height;
    int st = acedGetReal(("Specify height <" + S::number(height) + ">: ").c_str(), &answer);
    // Enter alone (RTNONE) keeps the drawing's text size.
    if (st == RTNORM) height = answer;
    else if (st != RTNONE) return;
    double degrees = 0.0;
    st = acedGetReal("Specify rotation angle of text <0>: ", &degrees);
    if (st == RTNONE) degrees = 0.0;
    else if (st != RTNORM) return;
    char text[1024];
    // The 1 lets the text contain spaces, so only Enter ends it.
    if (acedGetString(1, "Enter text: ", text, sizeof text) != RTNORM) return;
    // An empty text ends the command without a text, as the host does.
    if (!*text) return;
    if (height != db->textsize()) db->setTextsize(height);
    // The prompt takes degrees and the entity radians: 90 becomes about 1.5708.
    auto* entity = new AcDbText(AcGePoint3d(start[0], start[1], start[2]), text, db->textstyle(), height,
                                degrees * M_PI / 180.0);
    HostDrawCommands::addToCurrentSpace(entity);
}
}  // namespace

void HostTextCommands::registerCommands() {
    AcEdCommandProcessor::instance().addHostCommand("TEXT", ACRX_CMD::kModal, textCommand);
}
