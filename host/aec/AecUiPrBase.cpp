#include "AecUiPrBase.h"

#include "AcDbResbuf.h"

AecUiPrBase::~AecUiPrBase() = default;

AecUiPrBase::Status AecUiPrBase::fromHost(int code) {
    switch (code) {
        case RTNORM:
            return kOk;
        case RTNONE:
            return kNone;
        case RTCAN:
            return kCancel;
        default:
            return kError;
    }
}
