#pragma once
// The property sheet of the OBC object: "General", "Access" and "Dynamics" where the
// terminal supports it. The object's signal and its command signal are the sheet's two
// address groups; the general page's symbol and size choices reach the working copy before
// they are stored. The mask is kept as four upper-case hexadecimal digits: a shorter
// hexadecimal number typed by the user is filled with leading zeros before it is checked.

#include "objects/graphics/DGrOPC.h"
#include "ui/dialogs/IOAddressEntry.h"
#include "ui/sheets/ConverterCheckedSheet.h"

#include <optional>
#include <string>
#include <string_view>

namespace td {

class DiaDynamics;
class DiaGrOBCGeneral;
class DiaGrOBCInput;

class DiaGrOPC : public ConverterCheckedSheet<DGrOPC> {
public:
    static constexpr uint32_t kTitle = 14624;

    explicit DiaGrOPC(DGrOPC& object);

    // The object's signal.
    IOAddressEntry* GetBinder() override { return &m_signal; }
    IOAddressEntry& CommandEntry() { return m_command; }
    bool DescribeItem(int n, FieldBinding& record) override;
    bool ValidateAll() override;

    DiaGrOBCGeneral* GeneralPage() const { return m_general; }
    DiaGrOBCInput* AccessPage() const { return m_access; }
    DiaDynamics* DynamicsPage() const { return m_dynamics; }

    // The mask as four upper-case hexadecimal digits; none for a text that is no
    // hexadecimal number of one to four digits.
    static std::optional<std::string> FourDigitMask(std::string_view text);

protected:
    void StoreBinders() override;
    void FinishApply() override;

private:
    IOAddressEntry m_signal;
    IOAddressEntry m_command;
    DiaGrOBCGeneral* m_general;
    DiaGrOBCInput* m_access;
    DiaDynamics* m_dynamics;
};

} // namespace td
