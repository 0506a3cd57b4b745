/*
 * Registers the sample module's application under its name, tells the host what it needs, and
 * holds the module loaded while its objects live.
 */
#include "host/aecsample/RixAecSampleApp.h"

#include "host/aec/AecRxClassDecorator.h"
#include "host/aecsample/RixAecInstanceCount.h"
#include "host/aecsample/RixAecSampleClasses.h"

AEC_RX_DEFINE_MEMBERS(RixAecSampleApp, AecAppArx)

RixAecSampleApp::RixAecSampleApp() : AecAppArx(kRixAecSampleAppName, nullptr, nullptr, nullptr) {}

void RixAecSampleApp::getVendorInfo(AecRmCString& companyName, int& vendorId) const {
    companyName = "RixProbix";
    vendorId = 45;
}

void RixAecSampleApp::getRequiredModules(std::vector<AecRmCString>& moduleNames) const {
    moduleNames.push_back("AecBase45");
}

// The count spans all open drawings, so closing one does not release the module while another
// still holds a wall.
int RixAecSampleApp::isUnloadLocked() const { return RixAecInstanceCount::live() > 0 ? 1 : 0; }
