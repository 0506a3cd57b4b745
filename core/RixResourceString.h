#pragma once
#include "host/aec/AecRmCString.h"
#include "resources/RixString.h"

class AecResourceModule;

// The name under which the framework finds this module's resources.
const char* resourceModuleName();

// String `id` of this module's resource module; empty when it is missing.
AecRmCString rixResourceString(RixString::Id id);

// The strings of this module's resources for one pass of a handler: the
// module is looked up once, each string then by id without a copy. The
// texts stay valid while the pass runs. A missing string is "" (and warned
// about once, as every missing string is).
class RixResourceLabels {
public:
    RixResourceLabels();
    const char* operator()(RixString::Id id) const;

private:
    AecResourceModule* m_module;
};
