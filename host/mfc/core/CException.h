#pragma once
// The base of the window layer's exceptions. They are thrown as pointers to
// heap objects; the catcher calls Delete().
#include "host/mfc/core/CObject.h"

class CException : public CObject {
    DECLARE_DYNAMIC(CException)
public:
    CException() = default;
    void Delete() { delete this; }
    // Copies the message (cut to fit, zero-terminated); FALSE when there is none.
    virtual BOOL GetErrorMessage(char* buffer, UINT maxCount, UINT* helpContext = nullptr) const;
};
