#pragma once
// "Expansion Slots": the card fitted in each of the terminal's expansion slots, and a
// "Settings" button per slot that opens the settings of cards that have them. The dialog
// edits a copy of the project's slot settings, card settings included, and writes it back
// on OK; only the XBC-50E card's network port is edited in the project at once. Opened
// for both slots (mode 0) or for slot 1 or 2 alone.

#include "setup/DSetupExpansionPorts.h"
#include "ui/dialogs/CDiaGeneral.h"

#include <array>
#include <cstdint>
#include <string>

class QComboBox;
class QPushButton;

namespace td {

class DiaSetupExpansionPorts : public CDiaGeneral {
public:
    static constexpr int32_t kBothSlots = 0;

    explicit DiaSetupExpansionPorts(int32_t slotMode, QWidget* parent = nullptr);

    void PreInitDialog() override { LoadItems(); }
    bool DescribeItem(int n, FieldBinding& record) override;
    void OnInitItems() override;
    bool Validate() override;
    void StoreToProject() override;
    void RefreshDependentViews() override;

    // The chosen types go into the copy; a slot's "Settings" is enabled only for cards
    // with settings.
    void UpdateSettingsButtons();
    // Opens the settings of the card in slot 1 or 2.
    void OnSlotSettings(int32_t slot);

private:
    bool slotShown(int32_t slot) const;
    bool checkSlot(int32_t slot);
    // Whether either slot holds the card type, in the types given.
    static bool holds(const std::array<int32_t, 2>& types, int32_t type);

    int32_t m_slotMode;
    DSetupExpansionPorts m_copy;
    std::array<int32_t, 2> m_openedTypes {1, 1};
    std::array<std::string, 2> m_typeTexts;
    std::array<QComboBox*, 2> m_lists;
    std::array<QPushButton*, 2> m_settingsButtons;
};

} // namespace td
