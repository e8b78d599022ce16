#pragma once
// The control group through which a dialog or property sheet edits one PLC address field:
// the address edit with its controller choice. The common controls implement it; a sheet
// hands its entry out through GetBinder and checks it with the sheet's items.

class QWidget;

namespace td {

class IOAddressEntry {
public:
    virtual ~IOAddressEntry() = default;
    // save: the controls into the address field; otherwise the field into the controls.
    // False when the controls hold no address that can be stored.
    virtual bool UpdateData(bool save) = 0;
    // Checks the stored address; false with the validation code set (Validation.h).
    virtual bool Validate() = 0;
    // The control that takes the focus when the address is refused.
    virtual QWidget* GetAddressControl() const = 0;
};

} // namespace td
