/*
 * Runs the modal settings dialogs of four expansion cards. RunCardDialog picks the dialog by card
 * type, and runOn makes sure the settings object has the matching class. Each dialog works on
 * m_copy, filled from the card in its constructor, so the caller's card changes only when
 * StoreToProject copies it back. Numbers, check boxes, radios and lists are tied to m_copy through
 * DescribeItem, while the signal rows have entry objects that must be written to m_copy
 * separately, before checking and before storing.
 */
#include "ui/settings/CardDialogs.h"

#include "compiler/settings/TOSetupExpansionPorts.h"
#include "core/ProjectAccessors.h"
#include "terminal/EditionTables.h"
#include "terminal/Terminal.h"
#include "ui/controls/EditableCombo.h"
#include "ui/dialogs/ComboChoices.h"
#include "ui/dialogs/DialogItems.h"
#include "ui/settings/SettingsControls.h"
#include "ui/shell/TextCodec.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace td {

namespace {

using Card = TOSetupExpansionPorts::CardType;

constexpr int32_t kPbdpName = 5;
constexpr int32_t kMemoryCardName = 6;
constexpr SignalRow kStartRow = {"Start IO:", 701, 704, 705, 528, 0};
constexpr SignalRow kKeysRow = {"Start IO Keys :", 1333, 1329, 1332, 1337, 0};
constexpr SignalRow kLedsRow = {"Start IO LEDs :", 1334, 908, 1331, 1338, 0};

// Returns false both for a settings object of another class and for a cancelled dialog; the caller
// cannot tell them apart.
template <class Dialog, class Settings>
bool runOn(DBase& card, QWidget* parent)
{
    auto* settings = dynamic_cast<Settings*>(&card);
    if (!settings)
        return false;
    Dialog dialog(*settings, parent);
    return dialog.exec() == QDialog::Accepted;
}

// The label and edit of a number item.
QLineEdit* addNumberRow(QGridLayout* grid, int row, const char* caption, int32_t labelId, int32_t editId)
{
    grid->addWidget(SettingsItem(new QLabel(caption), labelId), row, 0);
    auto* edit = SettingsItem(new QLineEdit, editId);
    grid->addWidget(edit, row, 1);
    return edit;
}

void bindNumber(FieldBinding& record, DUnsigned& field, uint32_t& variable, QLineEdit* edit, int32_t labelId)
{
    record.BindFieldKind3(field);
    record.BindVariable(variable);
    record.SetControl(edit);
    // The label's id must be the one given to addNumberRow for the same row, such as 693 for the
    // area size.
    record.AddDependentItem(labelId);
}

// The card's settings go into the card object, which is marked changed.
void storeCard(DBase& card, const DBase& copy)
{
    card.CopyFrom(copy);
    // Set after the copy, so that whatever CopyFrom does to the mark, the card ends up marked as
    // changed.
    card.SetModified(true);
}

bool isFamily(const std::string& family, const char* name)
{
    return QString::fromStdString(family).compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

} // namespace

// The case and the class in runOn must belong together: a card object of another class opens
// nothing. Types without a case return false.
bool RunCardDialog(int32_t cardType, DBase& card, QWidget* parent)
{
    switch (cardType) {
    case Card::PBDP: return runOn<DiaSetupCardPBDP, DSetupCardPBDP>(card, parent);
    case Card::XBC128E: return runOn<DiaSetupCardXBC128E, DSetupCardXBC128E>(card, parent);
    case Card::XBC64E: return runOn<DiaSetupCardXBC64E, DSetupCardXBC64E>(card, parent);
    case Card::Memory: return runOn<DiaSetupCardMemory, DSetupCardMemory>(card, parent);
    default: return false;
    }
}

DiaSetupCardPBDP::DiaSetupCardPBDP(DSetupCardPBDP& card, QWidget* parent) : CDiaGeneral(parent), m_card(card)
{
    setWindowTitle("Settings");
    m_copy.CopyFrom(card);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    m_areaEdit = addNumberRow(grid, 0, "Input/Output-area size (bytes):", 693, 528);
    layout->addLayout(grid);
    AddOkCancel(this, layout);
}

// Item numbers start at 0, and false means there is no such item. The record is cleared first in
// either case, so nothing of an earlier item remains in it.
bool DiaSetupCardPBDP::DescribeItem(int n, FieldBinding& record)
{
    record.Clear();
    record.SetDialog(this);
    if (n != 0)
        return false;
    bindNumber(record, m_copy.ioAreaSize, m_areaSize, m_areaEdit, 693);
    return true;
}

void DiaSetupCardPBDP::OnInitItems()
{
    // Puts the brand's name before the title from the constructor: "ABC" gives "ABC Settings". A
    // second call would add the name again.
    setWindowTitle(FromAnsi(GetEditionBrandString(kPbdpName) + " ") + windowTitle());
}

bool DiaSetupCardPBDP::Validate()
{
    // This card has only the checks of its items; no converter is asked, unlike for the other
    // three.
    return EnabledItemsValid(*this);
}

void DiaSetupCardPBDP::StoreToProject()
{
    // Must come first: it brings the edited values into m_copy, which is then copied to the card
    // as a whole.
    StoreChangedItems();
    storeCard(m_card, m_copy);
}

DiaSetupCardXBC128E::DiaSetupCardXBC128E(DSetupCardXBC128E& card, QWidget* parent)
    : CDiaGeneral(parent), m_card(card),
      m_allKeysBox(SettingsItem(new QCheckBox("Map all terminal keys to expansion keyboard"), 706))
{
    setWindowTitle("XBC 128E");
    m_copy.CopyFrom(card);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    m_keysEdit = addNumberRow(grid, 0, "Number of keys:", 702, 703);
    AddSignalRow(this, grid, 1, kStartRow);
    layout->addLayout(grid);
    layout->addWidget(m_allKeysBox);
    AddOkCancel(this, layout);
}

// Describes the number of keys and the check box. The start signal is missing here because
// m_startEntry looks after it.
bool DiaSetupCardXBC128E::DescribeItem(int n, FieldBinding& record)
{
    record.Clear();
    record.SetDialog(this);
    switch (n) {
    case 0: bindNumber(record, m_copy.numberOfKeys, m_keys, m_keysEdit, 702); return true;
    case 1:
        record.BindFieldKind4(m_copy.allKeysOnExp);
        record.BindVariable(m_allKeys);
        record.SetControl(m_allKeysBox);
        return true;
    default: return false;
    }
}

void DiaSetupCardXBC128E::OnInitItems()
{
    SetupItemControls();
    Terminal* terminal = GetCurrentTerminal();
    const std::string family = terminal ? terminal->GetFamilyName() : std::string();
    // These two families cannot use the option. Box and variable are both set to off, and after
    // SetupItemControls, so that the general setup does not undo it. Without a terminal the family
    // is empty and the box stays as it was set up.
    if (isFamily(family, "Q910") || isFamily(family, "Q710")) {
        m_allKeysBox->setEnabled(false);
        m_allKeysBox->setChecked(false);
        m_allKeys = 0;
    }
    InitSignalRow(this, kStartRow, m_startEntry, m_copy.startIO);
}

bool DiaSetupCardXBC128E::Validate()
{
    // The simple checks run first, so the card's rules see only entries that passed on their own.
    if (!EnabledItemsValid(*this) || !m_startEntry.Validate())
        return false;
    return ValidateItems([this](DDataField*& failing) {
        // The rules read m_copy, so the signal has to be written there before CheckAll runs.
        // Without a converter the settings are refused.
        m_startEntry.UpdateData(true);
        TOSetupCardXBC128E* rules = DSetupCardXBC128E::Converter();
        return rules && CheckValidationCode(rules->CheckAll(m_copy, &failing));
    });
}

void DiaSetupCardXBC128E::StoreToProject()
{
    // The signal is not among the described items, so StoreChangedItems does not cover it. It has
    // to reach m_copy before the card is overwritten.
    StoreChangedItems();
    m_startEntry.UpdateData(true);
    storeCard(m_card, m_copy);
}

DiaSetupCardXBC64E::DiaSetupCardXBC64E(DSetupCardXBC64E& card, QWidget* parent) : CDiaGeneral(parent), m_card(card)
{
    setWindowTitle("XBC 64E");
    m_copy.CopyFrom(card);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    AddSignalRow(this, grid, 0, kKeysRow);
    AddSignalRow(this, grid, 1, kLedsRow);
    layout->addLayout(grid);
    AddOkCancel(this, layout);
}

void DiaSetupCardXBC64E::OnInitItems()
{
    SetupItemControls();
    // Both rows write to the same copy but to different fields: the keys to startIO, the LEDs to
    // startIOLed. The rows and entries must stay paired the same way in all methods.
    InitSignalRow(this, kKeysRow, m_keysEntry, m_copy.startIO);
    InitSignalRow(this, kLedsRow, m_ledsEntry, m_copy.startIOLed);
}

bool DiaSetupCardXBC64E::Validate()
{
    if (!EnabledItemsValid(*this) || !m_keysEntry.Validate() || !m_ledsEntry.Validate())
        return false;
    // No model offers the card's rules: the card is refused wherever it is set up.
    return ValidateItems([this](DDataField*& failing) {
        // Both signals go into m_copy before the check, since CheckAll judges the card as a whole.
        m_keysEntry.UpdateData(true);
        m_ledsEntry.UpdateData(true);
        TOSetupCardXBC64E* rules = DSetupCardXBC64E::Converter();
        return rules && CheckValidationCode(rules->CheckAll(m_copy, &failing));
    });
}

void DiaSetupCardXBC64E::StoreToProject()
{
    StoreChangedItems();
    // Both entries are written before storeCard; one left out would keep its earlier value in the
    // card.
    m_keysEntry.UpdateData(true);
    m_ledsEntry.UpdateData(true);
    storeCard(m_card, m_copy);
}

DiaSetupCardMemory::DiaSetupCardMemory(DSetupCardMemory& card, QWidget* parent)
    : CDiaGeneral(parent), m_card(card),
      m_useRadios {SettingsItem(new QRadioButton("&Memory expansion"), 702),
                   SettingsItem(new QRadioButton("&Backup"), 703)},
      m_manufacturerCombo(SettingsItem(new QComboBox, 892)),
      m_sizeCombo(SettingsItem(new QComboBox, 971))
{
    m_copy.CopyFrom(card);
    MakeEditable(*m_manufacturerCombo);
    MakeEditable(*m_sizeCombo);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RadioGroup("Use", 969, {m_useRadios[0], m_useRadios[1]}));
    auto* grid = new QGridLayout;
    grid->addWidget(SettingsItem(new QLabel("Manufacturer:"), 970), 0, 0);
    grid->addWidget(m_manufacturerCombo, 0, 1);
    grid->addWidget(SettingsItem(new QLabel("Size:"), 317), 1, 0);
    grid->addWidget(m_sizeCombo, 1, 1);
    layout->addLayout(grid);
    AddOkCancel(this, layout);
}

bool DiaSetupCardMemory::DescribeItem(int n, FieldBinding& record)
{
    record.Clear();
    record.SetDialog(this);
    // Binds a list field to its variable, combo box and label. It returns true so that each case
    // can return it directly.
    auto list = [&](DEnumerated& field, std::string& variable, QComboBox* combo, int32_t labelId) {
        record.BindFieldKind1(field);
        record.BindVariable(variable);
        record.SetControl(combo);
        record.AddDependentItem(labelId);
        return true;
    };
    switch (n) {
    case 0:
        // The two functions convert in opposite directions, from radio to value and back, and must
        // stay a matching pair.
        return BindRadios(record, m_copy.use, m_use, nullptr, m_useRadios, PairRadioToValue, PairValueToRadio);
    case 1: return list(m_copy.manufacturer, m_manufacturer, m_manufacturerCombo, 970);
    case 2: return list(m_copy.size, m_size, m_sizeCombo, 317);
    default: return false;
    }
}

void DiaSetupCardMemory::OnInitItems()
{
    // Sets the whole title, as the constructor gives this dialog none to extend.
    setWindowTitle(FromAnsi(GetEditionBrandString(kMemoryCardName) + " "));
    SetupItemControls();
    // The choices come from the fields of m_copy, so the selected entries are those the card had
    // when the dialog was created.
    FillComboAndSelect(m_copy.manufacturer, *m_manufacturerCombo);
    FillComboAndSelect(m_copy.size, *m_sizeCombo);
}

bool DiaSetupCardMemory::Validate()
{
    // The card's rules alone decide here, and a missing converter refuses the settings.
    return ValidateItems([this](DDataField*& failing) {
        TOSetupCardMemory* rules = DSetupCardMemory::Converter();
        return rules && CheckValidationCode(rules->CheckAll(m_copy, &failing));
    });
}

void DiaSetupCardMemory::StoreToProject()
{
    // As in the other dialogs, the edits go into m_copy first and from there to the card.
    StoreChangedItems();
    storeCard(m_card, m_copy);
}

} // namespace td
