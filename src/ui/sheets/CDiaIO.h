#pragma once
// "I/O": edits one analog signal that the caller owns. The dialog works on a copy of the
// signal and writes it into the caller's field on OK, once the field's driver accepts the
// address (an empty address is always accepted).

#include "core/fields/DIOValue.h"
#include "ui/dialogs/CDiaGeneral.h"
#include "ui/dialogs/IOAddressEntry.h"

#include <cstdint>

class QComboBox;
class QLineEdit;

namespace td {

class CIOButton;
class CIOEdit;

class CDiaIO : public CDiaGeneral {
public:
    static constexpr int32_t kLabelId = 341;
    static constexpr int32_t kAddressId = 338;
    static constexpr int32_t kBrowseId = 339;
    static constexpr int32_t kDatatypeId = 335;
    static constexpr int32_t kNameId = 1034;

    CDiaIO(DIOValue& field, QWidget* parent);

    CIOEdit* AddressEdit() const { return m_address; }
    QComboBox* DatatypeCombo() const { return m_datatype; }
    QLineEdit* NameEdit() const { return m_name; }

    void OnInitItems() override;
    bool Validate() override;
    void StoreToProject() override;

private:
    DIOValue& m_field;
    DIOValue m_copy;
    IOAddressEntry m_entry;
    CIOEdit* m_address;
    CIOButton* m_browse;
    QComboBox* m_datatype;
    QLineEdit* m_name;
};

} // namespace td
