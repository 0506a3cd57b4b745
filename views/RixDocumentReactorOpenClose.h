#pragma once
#include "host/ap/AcApDocManagerReactor.h"

// Keeps the module in step with the open drawings: a new drawing is shown
// to the main window and followed by the append/erase reactor; a drawing
// about to go is no longer followed. It adds itself to the document manager
// while it lives.
class RixDocumentReactorOpenClose : public AcApDocManagerReactor {
    ACRX_DECLARE_MEMBERS(RixDocumentReactorOpenClose)
public:
    RixDocumentReactorOpenClose();
    ~RixDocumentReactorOpenClose() override;
    RixDocumentReactorOpenClose(const RixDocumentReactorOpenClose&) = delete;
    RixDocumentReactorOpenClose& operator=(const RixDocumentReactorOpenClose&) = delete;

    void documentCreated(AcApDocument* doc) override;
    void documentToBeDestroyed(AcApDocument* doc) override;
};
