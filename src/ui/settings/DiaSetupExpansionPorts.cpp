/*
 * Chooses the card for each of two expansion slots and opens the settings that belong to a card.
 * The controls feed a copy of the project's slot settings, and the handlers bring that copy up to
 * date before they read a card type from it. The slot mode decides which rows can be used and
 * which slots are validated, and OnInitItems may narrow it to slot 1 for the current terminal. On
 * storing, the copy goes to the project and port conflicts are resolved; the refresh then compares
 * the card types noted at opening with those now in the project.
 */
#include "ui/settings/DiaSetupExpansionPorts.h"

#include "core/ProjectAccessors.h"
#include "core/Validation.h"
#include "setup/DPortSel.h"
#include "setup/SetupAccessors.h"
#include "ui/dialogs/ComboChoices.h"
#include "ui/settings/CDiaSetupPort.h"
#include "ui/settings/CardDialogs.h"
#include "ui/settings/SettingsControls.h"
#include "ui/shell/ViewOpening.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace td {

namespace {

using Card = TOSetupExpansionPorts::CardType;

// RefreshDependentViews sends the first hint for card types held when the dialog opened and the
// second for those held after the store.
constexpr int32_t kCardSettingsRemovedHint = 18;
constexpr int32_t kCardSettingsAddedHint = 20;
constexpr int32_t kListIds[2] = {656, 658};
constexpr int32_t kLabelIds[2] = {668, 669};
constexpr int32_t kButtonIds[2] = {657, 659};

bool hasSettings(int32_t type)
{
    // This is a range test, so it depends on the order of the CardType enumerators: a type
    // inserted between PBDP and Memory counts as having settings.
    return type >= Card::PBDP && type <= Card::Memory;
}

} // namespace

DiaSetupExpansionPorts::DiaSetupExpansionPorts(int32_t slotMode, QWidget* parent)
    : CDiaGeneral(parent),
      m_slotMode(slotMode),
      m_lists {SettingsItem(new QComboBox, kListIds[0]), SettingsItem(new QComboBox, kListIds[1])},
      m_settingsButtons {SettingsItem(new QPushButton("Settings"), kButtonIds[0]),
                         SettingsItem(new QPushButton("Settings"), kButtonIds[1])}
{
    setWindowTitle("Expansion Slots");
    // Without project settings the copy keeps its default state and the dialog still opens.
    if (DSetupExpansionPorts* project = GetSetupExpansionPorts())
        m_copy.CopyFrom(*project);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    const char* captions[2] = {"Expansion slot 1:", "Expansion slot 2:"};
    for (int n = 0; n < 2; ++n) {
        grid->addWidget(SettingsItem(new QLabel(captions[n]), kLabelIds[n]), n, 0);
        grid->addWidget(m_lists[n], n, 1);
        grid->addWidget(m_settingsButtons[n], n, 2);
        // Otherwise Enter could press a "Settings" button instead of the dialog's default button.
        m_settingsButtons[n]->setAutoDefault(false);
        // activated fires for choices the user makes, not for changes made by code, so filling the
        // lists in OnInitItems does not set off this handler.
        connect(m_lists[n], &QComboBox::activated, this, &DiaSetupExpansionPorts::UpdateSettingsButtons);
        connect(m_settingsButtons[n], &QPushButton::clicked, this, [this, n] { OnSlotSettings(n + 1); });
    }
    layout->addLayout(grid);
    AddOkCancel(this, layout);
}

bool DiaSetupExpansionPorts::DescribeItem(int n, FieldBinding& record)
{
    record.Clear();
    record.SetDialog(this);
    if (n < 0 || n > 1)
        return false;
    // Items count from 0 and slots from 1: item 0 edits the card type of slot 1, item 1 that of
    // slot 2.
    record.BindFieldKind1(m_copy.GetCardType(n + 1));
    record.BindVariable(m_typeTexts[n]);
    record.SetControl(m_lists[n]);
    record.AddDependentItem(kLabelIds[n]);
    return true;
}

bool DiaSetupExpansionPorts::slotShown(int32_t slot) const
{
    return m_slotMode == kBothSlots || m_slotMode == slot;
}

void DiaSetupExpansionPorts::OnInitItems()
{
    SetupItemControls();
    for (int32_t n = 0; n < 2; ++n) {
        FillComboAndSelect(m_copy.GetCardType(n + 1), *m_lists[n]);
        // Noted before the user can change anything, since RefreshDependentViews needs the types
        // from before the store and the project holds the new ones by then.
        m_openedTypes[n] = m_copy.GetCardType(n + 1).GetValue();
    }
    auto disableSlot = [this](int n) {
        m_lists[n]->setEnabled(false);
        FindDialogItem(this, kLabelIds[n])->setEnabled(false);
        m_settingsButtons[n]->setEnabled(false);
    };
    if (m_slotMode == 2) {
        m_lists[1]->setFocus(Qt::OtherFocusReason);
        disableSlot(0);
    }
    Terminal* terminal = GetCurrentTerminal();
    auto* rules = terminal ? dynamic_cast<TOSetupExpansionPorts*>(terminal->GetTOSetupExpansionPorts()) : nullptr;
    // A terminal with fewer than two slots turns a dialog opened for both into one for slot 1.
    // Changing the mode itself, not just the controls, also makes Validate check slot 1 alone.
    // Without a terminal or its rules the requested mode stays.
    if (m_slotMode == 1 || (rules && rules->GetSlotCount() < 2)) {
        m_slotMode = 1;
        m_lists[0]->setFocus(Qt::OtherFocusReason);
        disableSlot(1);
    }
    // Comes last because it relies on the final slot mode to leave the button of a disabled slot
    // alone.
    UpdateSettingsButtons();
}

void DiaSetupExpansionPorts::UpdateSettingsButtons()
{
    // The controls go to the bound variables first and from there to the copy; in the other order
    // the card type read below would be the previous choice.
    UpdateData(true);
    StoreChangedItems();
    for (int32_t slot = 1; slot <= 2; ++slot) {
        // Without this test a card with settings in a slot that is not being edited would get its
        // disabled button back.
        if (slotShown(slot))
            m_settingsButtons[slot - 1]->setEnabled(hasSettings(m_copy.GetCardType(slot).GetValue()));
    }
}

void DiaSetupExpansionPorts::OnSlotSettings(int32_t slot)
{
    UpdateData(true);
    StoreChangedItems();
    const int32_t type = m_copy.GetCardType(slot).GetValue();
    if (type == Card::XBC50E) {
        // The card's network port is the project's own: edited there at once.
        CDiaSetupPort port(CDiaSetupPort::kNetworkPort, CDiaSetupPort::kXbc50eCard);
        port.exec();
        return;
    }
    // The card's settings come from the copy, so changes made in the card's dialog reach the
    // project with the slot types when this dialog is stored. A type without settings, or a null
    // setup, opens nothing.
    if (DBase* settings = hasSettings(type) ? m_copy.GetCardSetup(slot, type) : nullptr)
        RunCardDialog(type, *settings, this);
}

// Checks one slot of the copy by the converter's rules and, on failure, moves the focus to the
// control bound to the field that CheckSlot reported. Without a converter the slot counts as
// failed.
bool DiaSetupExpansionPorts::checkSlot(int32_t slot)
{
    TOSetupExpansionPorts* rules = DSetupExpansionPorts::Converter();
    DDataField* failing = nullptr;
    if (rules && CheckValidationCode(rules->CheckSlot(m_copy, &failing, slot)))
        return true;
    FieldBinding record;
    if (failing && FindItemByField(failing, record) && record.GetControl())
        record.GetControl()->setFocus(Qt::OtherFocusReason);
    return false;
}

bool DiaSetupExpansionPorts::Validate()
{
    StoreChangedItems();
    if (m_slotMode != kBothSlots)
        return checkSlot(m_slotMode);
    TOSetupExpansionPorts* rules = DSetupExpansionPorts::Converter();
    // The count is capped at the two slots this dialog has, so a count of 3 checks slots 1 and 2.
    // Without rules it is 0, the loop is skipped and the last line returns false.
    const int32_t slotCount = rules ? std::min(rules->GetSlotCount(), 2) : 0;
    for (int32_t slot = 1; slot <= slotCount; ++slot) {
        if (!checkSlot(slot))
            return false;
        // The card's own settings are checked after its slot has passed, so the type used to look
        // them up is already accepted.
        DBase* card = m_copy.GetCardSetup(slot, m_copy.GetCardType(slot).GetValue());
        if (card && !card->Check(nullptr))
            return false;
    }
    return rules != nullptr;
}

void DiaSetupExpansionPorts::StoreToProject()
{
    // The order matters: the copy must be current before it replaces the project's settings, and
    // port conflicts can be judged for the new cards only after that.
    StoreChangedItems();
    if (DSetupExpansionPorts* project = GetSetupExpansionPorts())
        project->CopyFrom(m_copy);
    // A card's ports may have been claimed by other functions meanwhile.
    if (DPortSel* ports = GetSetupPortSel())
        ports->ResolvePortConflicts(nullptr, 0);
}

bool DiaSetupExpansionPorts::holds(const std::array<int32_t, 2>& types, int32_t type)
{
    return types[0] == type || types[1] == type;
}

// Must run after StoreToProject, because the new types are read from the project. For example,
// with XBC128E in slot 1 at opening and XBC64E there now, hint 18 goes out with the xbc128e
// settings, then hint 20 with the xbc64e settings. A card that stayed gets both hints, and one
// held in both slots still gets a single hint per pass.
void DiaSetupExpansionPorts::RefreshDependentViews()
{
    DSetupExpansionPorts* project = GetSetupExpansionPorts();
    if (!project)
        return;
    const std::array<int32_t, 2> now {project->card1Type.GetValue(), project->card2Type.GetValue()};
    const std::pair<int32_t, DBase*> cards[2] = {{Card::XBC128E, &project->xbc128e}, {Card::XBC64E, &project->xbc64e}};
    for (const auto& [type, settings] : cards) {
        if (holds(m_openedTypes, type))
            UpdateAllViewsOfActiveDoc(nullptr, kCardSettingsRemovedHint, settings);
    }
    for (const auto& [type, settings] : cards) {
        if (holds(now, type))
            UpdateAllViewsOfActiveDoc(nullptr, kCardSettingsAddedHint, settings);
    }
}

} // namespace td
