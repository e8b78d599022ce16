#pragma once
// The range of the IO cross reference: a start and an end signal, either left empty for an
// open end. OK sets the range of the cross-reference table it works on; the project is not
// touched.

#include "core/fields/DIOValue.h"
#include "ui/dialogs/CDiaGeneral.h"
#include "ui/dialogs/IOAddressEntry.h"

#include <cstdint>

namespace td {

class CIOEdit;
class CRefIOTable;

class CDiaIOXReference : public CDiaGeneral {
    Q_OBJECT
public:
    static constexpr int32_t kIdStartLabel = 677;
    static constexpr int32_t kIdStart = 1001;
    static constexpr int32_t kIdStartButton = 682;
    static constexpr int32_t kIdStartName = 804;
    static constexpr int32_t kIdEndLabel = 678;
    static constexpr int32_t kIdEnd = 1002;
    static constexpr int32_t kIdEndButton = 340;
    static constexpr int32_t kIdEndName = 805;

    CDiaIOXReference(CRefIOTable& table, QWidget* parent = nullptr);

    // Both addresses must pass their own check and the start must not lie after the end.
    bool Validate() override;

    const DIOValue& GetStart() const { return m_start; }
    const DIOValue& GetEnd() const { return m_end; }

protected:
    void OnInitItems() override;

private:
    CRefIOTable& m_table;
    DIOValue m_start;
    DIOValue m_end;
    IOAddressEntry m_startEntry;
    IOAddressEntry m_endEntry;
    CIOEdit* m_startEdit = nullptr;
    CIOEdit* m_endEdit = nullptr;
};

} // namespace td
