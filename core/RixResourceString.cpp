#include "RixResourceString.h"

const char* resourceModuleName() { return "RixProbix45"; }

AecRmCString rixResourceString(unsigned id) {
    AecRmCString text;
    text.LoadString(resourceModuleName(), id);
    return text;
}
