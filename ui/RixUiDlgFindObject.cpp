/*
 * Turns the number typed in the dialog into the id of an object that can be opened, and hands that
 * object to the panes on request. The kept radix and kind of number go from settingsLoad through
 * two flags to the radio buttons in OnInitDialog, and settingsSave reads the buttons back. OnOK
 * gives the text and the button states to the static lookUp, which needs no dialog. A find is kept
 * in m_foundId, and the opener can then call selectFoundObject.
 */
#include "ui/RixUiDlgFindObject.h"

#include <cerrno>
#include <cstdlib>

#include "host/aec/AecDbUtil.h"
#include "host/db/core/AcDbObjectCloser.h"
#include "host/aec/AecSettingsStore.h"
#include "host/aec/AecUiResourceHandle.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/mfc/modal/AfxMessageBox.h"
#include "core/RixDwgProbix.h"
#include "core/RixResourceString.h"
#include "resources/RixDialog.h"

IMPLEMENT_DYNAMIC(RixUiDlgFindObject, AecUiDlgBase)

namespace {
const char kHexQuery[] = "HexQuery";
const char kHandleQuery[] = "HandleQuery";
}  // namespace

RixUiDlgFindObject::RixUiDlgFindObject(CWnd* parent)
    : AecUiDlgBase(RixDialog::kFindObject, parent, aecResourceHandle(resourceModuleName())) {}

void RixUiDlgFindObject::settingsLoad(AecSettingsStore& store, const char* section) {
    int hex = 1;
    store.getInt(section, kHexQuery, hex);
    m_hexQuery = hex != 0;
    // Without a choice of its own the dialog takes the number the panes show.
    int handle = RixDwgProbix::instance()->objectDisplay() != RixDisplayPreferences::kNameAndId;
    store.getInt(section, kHandleQuery, handle);
    m_handleQuery = handle != 0;
}

void RixUiDlgFindObject::settingsSave(AecSettingsStore& store, const char* section, int result) {
    // A cancelled dialog leaves the stored choices alone. Otherwise the flags come from the radio
    // buttons, so the window must still exist when this runs.
    if (result == IDCANCEL) return;
    m_hexQuery = IsDlgButtonChecked(RixDialog::kFindObjectHexadecimal) == BST_CHECKED;
    m_handleQuery = IsDlgButtonChecked(RixDialog::kFindObjectByHandle) == BST_CHECKED;
    store.setInt(section, kHexQuery, m_hexQuery ? 1 : 0);
    store.setInt(section, kHandleQuery, m_handleQuery ? 1 : 0);
}

BOOL RixUiDlgFindObject::OnInitDialog() {
    AecUiDlgBase::OnInitDialog();
    CheckRadioButton(RixDialog::kFindObjectDecimal, RixDialog::kFindObjectHexadecimal,
                     m_hexQuery ? RixDialog::kFindObjectHexadecimal : RixDialog::kFindObjectDecimal);
    CheckRadioButton(RixDialog::kFindObjectById, RixDialog::kFindObjectByHandle,
                     m_handleQuery ? RixDialog::kFindObjectByHandle : RixDialog::kFindObjectById);
    if (CWnd* edit = GetDlgItem(RixDialog::kFindObjectValue)) GotoDlgCtrl(edit);
    // The focus is set.
    return FALSE;
}

// Works in steps: parse, range, id, open. A failure at any of them leaves `id` null, so no
// leftover id passes for a find. With `hexadecimal` set, "2A" is read as 42; text without a
// leading number gives kInvalidValue, and zero or less gives kInvalidId.
RixUiDlgFindObject::Lookup RixUiDlgFindObject::lookUp(const char* text, bool hexadecimal, bool handle,
                                                      AcDbObjectId& id) {
    id.setNull();
    if (!text) return kInvalidValue;
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an older ERANGE would
    // reject a good number.
    errno = 0;
    const long value = std::strtol(text, &end, hexadecimal ? 16 : 10);
    if (end == text) return kInvalidValue;
    // A number beyond what an id or a handle holds names nothing; it is not
    // cut down to one that might.
    if (errno == ERANGE || value <= 0) return kInvalidId;
    if (handle) {
        AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
        if (!db || db->getAcDbObjectId(id, false, AcDbHandle(static_cast<std::uint64_t>(value))) != Acad::eOk) {
            id.setNull();
            return kNotFound;
        }
    } else {
        // Checked before the cast, which keeps just the low 32 bits: where long is wider than
        // that, 0x100000001 would become id 1.
        if (static_cast<unsigned long>(value) > 0xFFFFFFFFul) return kInvalidId;
        id = AcDbObjectId::fromValue(static_cast<std::uint32_t>(value));
        if (!id.isValid()) {
            id.setNull();
            return kInvalidId;
        }
    }
    // Having an id does not prove that its object can be opened, so it is opened for read once;
    // the caller gets just the id.
    AcDbObject* object = nullptr;
    if (AecDbUtil::openObject(object, id, AcDb::kForRead) != Acad::eOk) {
        id.setNull();
        return kNotFound;
    }
    AcDbObjectCloser closes(object);
    return kFound;
}

const char* RixUiDlgFindObject::lookupMessage(Lookup lookup) {
    switch (lookup) {
    case kInvalidValue:
        return "Error: Input of an invalid value";
    case kInvalidId:
        return "Error: The entered Id is invalid";
    case kNotFound:
        return "Error: Could not find an object with the specified Id";
    default:
        return "";
    }
}

void RixUiDlgFindObject::OnOK() {
    AecRmCString text;
    GetDlgItemText(RixDialog::kFindObjectValue, text);
    const bool hexadecimal = IsDlgButtonChecked(RixDialog::kFindObjectDecimal) != BST_CHECKED;
    const bool handle = IsDlgButtonChecked(RixDialog::kFindObjectByHandle) == BST_CHECKED;
    AcDbObjectId id;
    const Lookup lookup = lookUp(text, hexadecimal, handle, id);
    // Returning without the base OnOK keeps the dialog open for another try, with m_foundId
    // unchanged.
    if (lookup != kFound) {
        AfxMessageBox(lookupMessage(lookup), MB_OK);
        return;
    }
    m_foundId = id;
    AecUiDlgBase::OnOK();
}

void RixUiDlgFindObject::selectFoundObject() {
    AcDbObject* object = nullptr;
    if (AecDbUtil::openObject(object, m_foundId, AcDb::kForRead) != Acad::eOk) return;
    AcDbObjectCloser closes(object);
    // No source tree is named, so the tree pane is updated along with the others.
    RixDwgProbix::instance()->selectionChanged(object, nullptr);
}
