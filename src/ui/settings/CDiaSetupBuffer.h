#pragma once
// "Databuffer Setting": the size of the data buffer and its control block and read
// registers. The entries edit a copy of the project's data buffer settings (what the IO
// browser takes or an address typed goes into the copy), which the dialog writes into the
// project on OK. Growing the buffer takes two bytes of project memory per unit, so a
// growth that would take the project past the model's memory is asked about first.

#include "setup/DSetupDataBuffert.h"
#include "ui/dialogs/CDiaGeneral.h"
#include "ui/dialogs/IOAddressEntry.h"

#include <cstdint>

class QLineEdit;

namespace td {

class CDiaSetupBuffer : public CDiaGeneral {
public:
    explicit CDiaSetupBuffer(QWidget* parent = nullptr);

    void PreInitDialog() override;
    void OnInitItems() override;
    bool Validate() override;
    void StoreToProject() override;

protected:
    bool DoDataExchange(bool save) override;

private:
    DSetupDataBuffert m_copy;
    uint32_t m_size = 0;
    QLineEdit* m_sizeEdit;
    IOAddressEntry m_read;
    IOAddressEntry m_control;
};

} // namespace td
