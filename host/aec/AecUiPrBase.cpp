/*
 * Maps the host's input result codes to prompt statuses; a keyword counts as kOk just like a plain
 * value, and an unlisted code becomes kError.
 */
#include "host/aec/AecUiPrBase.h"

#include "host/db/resbuf/AcDbResbuf.h"

AecUiPrBase::~AecUiPrBase() = default;

AecUiPrBase::Status AecUiPrBase::fromHost(int code) {
    switch (code) {
        case RTNORM:
        case RTKWORD:
            return kOk;
        case RTNONE:
            return kNone;
        case RTCAN:
            return kCancel;
        default:
            return kError;
    }
}
