/*
 * Edits printer settings through numbered bindings, each joining a field of m_copy, a member
 * variable and a control. DescribeItem supplies the bindings, and the inherited item functions use
 * them to load, set up, check and store the values. The disable signal stands outside this scheme:
 * m_disableEntry handles it, so initialising, validating and storing each treat it separately. The
 * project's settings are read in the constructor and written only in StoreToProject.
 */
#include "ui/settings/CDiaSetupPrinter.h"

#include "platform/StringTable.h"
#include "setup/SetupAccessors.h"
#include "ui/dialogs/ComboChoices.h"
#include "ui/settings/SettingsControls.h"
#include "ui/shell/TextCodec.h"
#include "ui/shell/ViewOpening.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace td {

namespace {

constexpr int32_t kPrinterSettingsChangedHint = 19;
constexpr uint32_t kStandardText = 10241;
constexpr int32_t kPageLengthLimit = 5;
constexpr SignalRow kDisableRow = {"Printer &disable signal:", 998, 999, 1000, 1001, 0};

// These values index kListIds, kListLabels, kListCaptions and m_lists, and the field and variable
// arrays in OnInitItems follow the same order. A new or moved list must be changed in all of them.
enum List { kGrSize, kGrOrientation, kTextOrientation, kPrinterType, kPaperType };
constexpr int32_t kListIds[5] = {535, 536, 900, 905, 898};
constexpr int32_t kListLabels[5] = {219, 220, 899, 904, 895};
constexpr const char* kListCaptions[5] = {"Graphic size:", "Graphic orientation:", "Text orientation:",
                                          "Printer type:", "Paper type:"};

// Newline: None 3, CR/LF 0, CR 1, LF 2; no radio CR/LF.
int32_t newLineToField(int32_t radio)
{
    // Radio 0 (None) gives 3 and the others give their index less one, so radio 2 (CR) is stored
    // as 1. With no radio chosen, -1 falls through to 0, CR/LF.
    return radio == 0 ? 3 : radio >= 1 && radio <= 3 ? radio - 1 : 0;
}
// Inverse of newLineToField for the values 0 to 3: 2 (LF) selects radio 3. Any other value gives
// -1, no radio, which newLineToField would turn into 0.
int32_t newLineFromField(int32_t value)
{
    return value == 3 ? 0 : value >= 0 && value <= 2 ? value + 1 : -1;
}

} // namespace

CDiaSetupPrinter::CDiaSetupPrinter(QWidget* parent)
    : CDiaGeneral(parent),
      m_handshakeRadios {SettingsItem(new QRadioButton("&XON/XOFF"), 214),
                         SettingsItem(new QRadioButton("C&TS/RTS"), 215)},
      m_newLineRadios {SettingsItem(new QRadioButton("&None"), 196), SettingsItem(new QRadioButton("&CR/LF"), 211),
                       SettingsItem(new QRadioButton("C&R"), 212), SettingsItem(new QRadioButton("&LF"), 213)},
      m_pageLengthEdit(SettingsItem(new QLineEdit, 207)),
      m_lists {SettingsItem(new QComboBox, kListIds[0]), SettingsItem(new QComboBox, kListIds[1]),
               SettingsItem(new QComboBox, kListIds[2]), SettingsItem(new QComboBox, kListIds[3]),
               SettingsItem(new QComboBox, kListIds[4])},
      m_screenDumpRadios {SettingsItem(new QRadioButton("Normal"), 902), SettingsItem(new QRadioButton("Inverted"), 903)}
{
    setWindowTitle("Printer Settings");
    // Without project settings the copy keeps the values it was constructed with.
    if (DSetupPrinter* project = GetSetupPrinter())
        m_copy.CopyFrom(*project);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RadioGroup("Handshake", 216, {m_handshakeRadios[0], m_handshakeRadios[1]}));
    layout->addWidget(RadioGroup("Newline Character", 209,
                                 {m_newLineRadios[0], m_newLineRadios[1], m_newLineRadios[2], m_newLineRadios[3]}));
    auto* grid = new QGridLayout;
    grid->addWidget(SettingsItem(new QLabel("Page length:"), 217), 0, 0);
    grid->addWidget(m_pageLengthEdit, 0, 1);
    // Row 0 of the grid holds the page length, so list n sits in row 1 + n.
    for (int n = 0; n < 5; ++n) {
        grid->addWidget(SettingsItem(new QLabel(kListCaptions[n]), kListLabels[n]), 1 + n, 0);
        grid->addWidget(m_lists[n], 1 + n, 1);
    }
    layout->addLayout(grid);
    layout->addWidget(RadioGroup("Screen dump", 901, {m_screenDumpRadios[0], m_screenDumpRadios[1]}));
    auto* signal = new QGridLayout;
    AddSignalRow(this, signal, 0, kDisableRow);
    layout->addLayout(signal);
    AddOkCancel(this, layout);
    // Unlike activated, currentIndexChanged is also emitted when code changes the selection, so
    // the handler can already run while OnInitItems fills the printer type list.
    connect(m_lists[kPrinterType], &QComboBox::currentIndexChanged, this,
            &CDiaSetupPrinter::UpdatePrinterTypeControls);
}

// Describes item n, from 0 to 8, and returns false for any other number. The record is cleared
// first so that nothing from a previously described item, such as a converter or a text limit,
// carries over.
bool CDiaSetupPrinter::DescribeItem(int n, FieldBinding& record)
{
    record.Clear();
    record.SetDialog(this);
    // For radio groups the variable holds the index of the chosen button, -1 for none, while the
    // field holds its own code; the two converters translate between them.
    auto radios = [&](DEnumerated& field, int32_t& variable, QWidget* group, auto& buttons,
                      FieldBinding::Converter to, FieldBinding::Converter from) {
        return BindRadios(record, field, variable, group, buttons, to, from);
    };
    // For lists the variable holds the entry's text, not its index, so no converter is needed. The
    // caption is registered as dependent on the item.
    auto list = [&](DEnumerated& field, std::string& variable, List which) {
        record.BindFieldKind1(field);
        record.BindVariable(variable);
        record.SetControl(m_lists[which]);
        record.AddDependentItem(kListLabels[which]);
        return true;
    };
    switch (n) {
    case 0:
        return radios(m_copy.handshake, m_handshake, FindDialogItem(this, 216), m_handshakeRadios, PairRadioToValue,
                      PairValueToRadio);
    case 1:
        return radios(m_copy.newLine, m_newLine, FindDialogItem(this, 209), m_newLineRadios, newLineToField,
                      newLineFromField);
    case 2:
        record.BindFieldKind3(m_copy.pageLength);
        record.BindVariable(m_pageLength);
        record.SetControl(m_pageLengthEdit);
        record.AddDependentItem(217);
        record.SetTextLimit(kPageLengthLimit);
        return true;
    case 3: return list(m_copy.grSize, m_grSize, kGrSize);
    case 4: return list(m_copy.grOrientation, m_grOrientation, kGrOrientation);
    case 5: return list(m_copy.textOrientation, m_textOrientation, kTextOrientation);
    case 6: return list(m_copy.printerType, m_printerType, kPrinterType);
    case 7: return list(m_copy.paperType, m_paperType, kPaperType);
    case 8:
        return radios(m_copy.screenDump, m_screenDump, FindDialogItem(this, 901), m_screenDumpRadios, PairRadioToValue,
                      PairValueToRadio);
    default: return false;
    }
}

// The variables must already be loaded, which PreInitDialog does through LoadItems, because the
// lists select their entries by those texts. The printer type rule comes last since it reads the
// type list's current text, and the explicit call covers the case where filling that list emitted
// no change.
void CDiaSetupPrinter::OnInitItems()
{
    InitSignalRow(this, kDisableRow, m_disableEntry, m_copy.ioPrinterDisable);
    SetupItemControls();
    DEnumerated* fields[5] = {&m_copy.grSize, &m_copy.grOrientation, &m_copy.textOrientation, &m_copy.printerType,
                              &m_copy.paperType};
    const std::string* variables[5] = {&m_grSize, &m_grOrientation, &m_textOrientation, &m_printerType, &m_paperType};
    for (int n = 0; n < 5; ++n) {
        if (fields[n]->IsSupported())
            FillComboAndSelectText(*fields[n], *m_lists[n], *variables[n]);
    }
    UpdatePrinterTypeControls();
}

void CDiaSetupPrinter::UpdatePrinterTypeControls()
{
    // The type is recognised by its displayed text, so the list entry and the string resource must
    // read exactly the same.
    const bool text = ToAnsi(m_lists[kPrinterType]->currentText()) == LoadResString(kStandardText);
    // A list is switched only if its field is supported; otherwise choosing a type could enable a
    // control for a setting the model lacks.
    if (m_copy.grSize.IsSupported()) {
        FindDialogItem(this, kListLabels[kGrSize])->setEnabled(text);
        m_lists[kGrSize]->setEnabled(text);
    }
    if (m_copy.textOrientation.IsSupported()) {
        FindDialogItem(this, kListLabels[kTextOrientation])->setEnabled(!text);
        m_lists[kTextOrientation]->setEnabled(!text);
    }
}

// The disable signal is not among DescribeItem's items, so StoreChangedItems does not cover it and
// it is written separately.
void CDiaSetupPrinter::storeItems()
{
    StoreChangedItems();
    m_disableEntry.UpdateData(true);
}

bool CDiaSetupPrinter::Validate()
{
    // The single entries and the signal address come first; the rules that look at the settings
    // together run only once these pass.
    if (!EnabledItemsValid(*this) || !m_disableEntry.CheckAddress(true))
        return false;
    return ValidateItems([this](DDataField*& failing) {
        // The typed address has to be in m_copy before CheckAll examines the copy.
        m_disableEntry.UpdateData(true);
        TOSetupPrinter* rules = DSetupPrinter::Converter();
        return rules && CheckValidationCode(rules->CheckAll(m_copy, &failing));
    });
}

void CDiaSetupPrinter::StoreToProject()
{
    // The controls are read into the copy once more, so the project receives what the dialog
    // shows.
    storeItems();
    if (DSetupPrinter* project = GetSetupPrinter()) {
        project->CopyFrom(m_copy);
        project->SetModified(true);
    }
}

void CDiaSetupPrinter::RefreshDependentViews()
{
    UpdateAllViewsOfActiveDoc(nullptr, kPrinterSettingsChangedHint, GetSetupPrinter());
}

} // namespace td
