#pragma once
#include <vector>

#include "host/db/core/AcArray.h"
#include "host/aec/AecAppArx.h"

// The inspector's application object. The framework turns the host's load
// and unload messages into initApp and unloadApp; everything the inspector
// sets up lives from the first to the second.
class DwgProbixApp : public AecAppArx {
    ACRX_DECLARE_MEMBERS(DwgProbixApp)
public:
    explicit DwgProbixApp(HINSTANCE instance);
    ~DwgProbixApp() override;

    AcRx::AppRetCode initApp() override;
    AcRx::AppRetCode unloadApp() override;
    void getVendorInfo(AecRmCString& companyName, int& vendorId) const override;
    void getRequiredModules(std::vector<AecRmCString>& moduleNames) const override;
    int loadDwg(AcApDocument* doc) override;
    int unloadDwg(AcApDocument* doc) override;
    int isUnloadLocked() const override;
    int registerCmdGroups() override;
    void registerLanguageTable() override;
    void addRegistration(void* entry) override;
    bool removeRegistration(void* entry) override;

    // Queues the loading of the module's menu file (RixProbix.mnu beside the
    // module) unless its group RIXPROBIX is loaded already. The host runs
    // the expressions once the current activity ends.
    void loadMenuGroup();

    const AcDbVoidPtrArray& registrations() const { return m_registrations; }

private:
    // The reactor singletons: made when missing, the append/erase reactor
    // attached to every open drawing; and detached and deleted again.
    void createReactors();
    void deleteReactors();

    AcDbVoidPtrArray m_registrations;
};
