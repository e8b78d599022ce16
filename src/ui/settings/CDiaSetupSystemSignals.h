#pragma once
// "System Signals": the controller registers through which the terminal and the controller
// exchange the current display, the buzzer, the backlight, the cursor, the printer status
// and the library index, and the terminal's command string. The dialog edits a copy of the
// project's system signals and writes it back on OK; the signals it does not show come
// back unchanged.

#include "setup/DSetupSystemSignals.h"
#include "ui/dialogs/CDiaGeneral.h"
#include "ui/dialogs/IOAddressEntry.h"

#include <array>
#include <string>

class QLineEdit;

namespace td {

class CDiaSetupSystemSignals : public CDiaGeneral {
public:
    static constexpr size_t kSignals = 10;

    explicit CDiaSetupSystemSignals(QWidget* parent = nullptr);

    void PreInitDialog() override;
    void OnInitItems() override;
    bool Validate() override;
    void StoreToProject() override;
    void RefreshDependentViews() override;

protected:
    bool DoDataExchange(bool save) override;

private:
    // The copy's field of signal row n.
    DIOValue& field(size_t n);
    void storeIntoCopy();

    DSetupSystemSignals m_copy;
    std::string m_commands;
    QLineEdit* m_commandsEdit;
    std::array<IOAddressEntry, kSignals> m_entries;
};

} // namespace td
