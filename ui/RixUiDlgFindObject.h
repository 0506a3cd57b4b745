#pragma once
#include <cstdint>

#include "host/aec/AecUiDlgBase.h"
#include "host/db/types/AcDbObjectId.h"

// Finds an object by the number the panes show for it: an object id, or a
// handle of the current drawing, typed in decimal or hexadecimal. The
// number is only looked up, never taken as an address: a number that names
// no live object gets a message and the dialog stays open. The radix and
// the kind of number are kept under "FindObject".
class RixUiDlgFindObject : public AecUiDlgBase {
    DECLARE_DYNAMIC(RixUiDlgFindObject)
public:
    explicit RixUiDlgFindObject(CWnd* parent = nullptr);

    // The object found by OK; null before.
    AcDbObjectId foundId() const { return m_foundId; }
    // Passes the found object to the registry as the new selection, so the
    // panes show it and the drawing tree selects its node.
    void selectFoundObject();

    // What a typed text names, with the dialog's messages; kFound sets `id`.
    enum Lookup { kFound, kInvalidValue, kInvalidId, kNotFound };
    static Lookup lookUp(const char* text, bool hexadecimal, bool handle, AcDbObjectId& id);
    static const char* lookupMessage(Lookup lookup);

    const char* settingsSection() const override { return "FindObject"; }
    void settingsLoad(AecSettingsStore& store, const char* section) override;
    void settingsSave(AecSettingsStore& store, const char* section, int result) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    AcDbObjectId m_foundId;
    bool m_hexQuery = true;
    bool m_handleQuery = true;
};
