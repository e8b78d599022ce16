#pragma once
// "Index Registers": the controller registers of the terminal's eight index registers. The
// dialog edits a copy of the project's index registers and writes it back on OK; an empty
// register is accepted.

#include "setup/DSetupIndex.h"
#include "ui/dialogs/CDiaGeneral.h"
#include "ui/dialogs/IOAddressEntry.h"

#include <array>

namespace td {

class CDiaSetupIndex : public CDiaGeneral {
public:
    explicit CDiaSetupIndex(QWidget* parent = nullptr);

    void OnInitItems() override;
    bool Validate() override;
    void StoreToProject() override;
    void RefreshDependentViews() override;

private:
    DSetupIndex m_copy;
    std::array<IOAddressEntry, DSetupIndex::kRegisters> m_entries;
};

} // namespace td
