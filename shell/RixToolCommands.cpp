/*
 * Opens the two database tool dialogs modally, with the module's resources current for as long as
 * each runs. The class browser is first pointed at the class of a selected object, if one can be
 * opened.
 */
#include "shell/RixToolCommands.h"

#include "host/aec/AecDbUtil.h"
#include "host/aec/AecUiDocRecord.h"
#include "host/ap/AcApDocManager.h"
#include "host/db/core/AcDbObject.h"
#include "shell/ResourceScope.h"
#include "ui/RixUiDlgAcRxClass.h"
#include "ui/RixUiDlgDisplayReport.h"

void RixToolCommands::classHierarchy() {
    ResourceScope scope;
    RixUiDlgAcRxClass dialog;
    AecUiDocRecord* record = AecUiDocRecord::forDocument(acDocManagerPtr()->curDocument());
    const AcDbObjectIdArray* ids = record ? record->pickfirstSet() : nullptr;
    if (ids && !ids->isEmpty()) {
        AcDbObject* object = nullptr;
        // An object that cannot be opened is no error: the browser still appears, without a preset
        // class.
        if (AecDbUtil::openObject(object, ids->first(), AcDb::kForRead) == Acad::eOk) {
            dialog.setClass(object->isA());
            // Closed before the dialog runs, so the object is not held open while the user
            // browses. The class descriptor belongs to the runtime class and does not depend on
            // the object being open.
            object->close();
        }
    }
    dialog.DoModal();
}

void RixToolCommands::databaseReport() {
    ResourceScope scope;
    RixUiDlgDisplayReport dialog;
    dialog.DoModal();
}
