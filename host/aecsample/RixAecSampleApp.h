#pragma once
#include "host/aec/AecAppArx.h"

// The sample AEC module's application: it brings the wall and door classes
// into the host, so that drawings holding them load as walls and doors
// rather than proxies. It has no commands.
class RixAecSampleApp : public AecAppArx {
    ACRX_DECLARE_MEMBERS(RixAecSampleApp)
public:
    RixAecSampleApp();

    void getVendorInfo(AecRmCString& companyName, int& vendorId) const override;
    void getRequiredModules(std::vector<AecRmCString>& moduleNames) const override;
    // While any wall or door exists, the module's code is what they run on:
    // unloading then would leave the drawings with objects of no class.
    int isUnloadLocked() const override;
};
