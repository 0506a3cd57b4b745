/*
 * Gives the exception base its class information and a default answer of no message.
 */
#include "host/mfc/core/CException.h"

IMPLEMENT_DYNAMIC(CException, CObject)

BOOL CException::GetErrorMessage(char* buffer, UINT maxCount, UINT* helpContext) const {
    if (helpContext) *helpContext = 0;
    if (buffer && maxCount) buffer[0] = '\0';
    return FALSE;
}
