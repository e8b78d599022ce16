/*
 * Builds the operator-input controls and ties them to the sheet's working copy. CreateControls
 * makes the widgets, OnPageInit attaches the command address group and fills the two level lists,
 * and DescribeItem hands out one binding per row, through which values move between control, page
 * member and copy. The command signal takes a separate path, through the address entry the sheet
 * passed in, which ValidatePage reads and checks.
 */
#include "ui/sheets/DiaGrOBCInput.h"

#include "core/ProjectAccessors.h"
#include "objects/graphics/DGrOPC.h"
#include "objects/lists/DPassword.h"
#include "ui/controls/CZEVComboBox.h"
#include "ui/dialogs/CPropertySheetGeneral.h"
#include "ui/dialogs/ComboChoices.h"
#include "ui/dialogs/IOAddressEntry.h"
#include "ui/dialogs/ObjectBindings.h"
#include "ui/dialogs/PageValidationResult.h"
#include "ui/panels/PanelDialogItems.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace td {

namespace {

constexpr int32_t kCodeTextLimit = 5;

} // namespace

DiaGrOBCInput::DiaGrOBCInput(uint32_t captionId, IOAddressEntry& command)
    : CPropertyPageGeneral(captionId), m_entry(command)
{
}

// Null without a sheet, and also when the sheet edits some other kind of object, so callers have
// to test it.
DGrOPC* DiaGrOBCInput::object() const
{
    return GetSheet() ? dynamic_cast<DGrOPC*>(GetSheet()->GetEditedObject()) : nullptr;
}

void DiaGrOBCInput::CreateControls()
{
    auto* outer = new QGridLayout(this);
    auto* group = PanelItem(new QGroupBox("Input options", this), kOptionsGroupId);
    outer->addWidget(group, 0, 0);
    outer->setRowStretch(1, 1);
    auto* grid = new QGridLayout(group);
    m_enable = PanelItem(new QCheckBox("Enable operator input", group), kEnableInputId);
    grid->addWidget(m_enable, 0, 0, 1, 3);
    grid->addWidget(PanelItem(new QLabel("Command Signal:", group), kCommandLabelId), 1, 0);
    m_command.Create(group, *grid, 1, kCommandIds, "");
    const auto addRow = [&](int row, const char* text, int32_t labelId, QWidget* control) {
        auto* label = PanelItem(new QLabel(text, group), labelId);
        label->setBuddy(control);
        grid->addWidget(label, row, 0);
        grid->addWidget(control, row, 1);
        return label;
    };
    m_codeOff = PanelItem(new QLineEdit(group), kCodeOffId);
    addRow(3, "Code OFF:", kCodeOffLabelId, m_codeOff);
    m_codeOn = PanelItem(new QLineEdit(group), kCodeOnId);
    addRow(4, "Code ON:", kCodeOnLabelId, m_codeOn);
    m_level = PanelItem(new QComboBox(group), kLevelComboId);
    m_levelLabel = addRow(5, "Security Level:", kLevelLabelId, m_level);
    m_name = PanelItem(new CZEVComboBox(group), kNameComboId);
    grid->addWidget(m_name, 5, 2);

    // QComboBox emits activated for a user's choice but not for setCurrentIndex, so the two lists
    // do not trigger each other. Equal indexes must mean the same level in both.
    connect(m_name, &QComboBox::activated, this, [this](int index) { m_level->setCurrentIndex(index); });
    connect(m_level, &QComboBox::activated, this, [this](int index) { m_name->setCurrentIndex(index); });
}

void DiaGrOBCInput::OnPageInit()
{
    SetupItemControls();
    DGrOPC* copy = object();
    m_command.Attach(m_entry, copy ? &copy->CommandIO() : nullptr);
    DPassword* passwords = GetProjectPassword();
    // Without a copy, a supported level field or the project's passwords the two lists stay
    // unfilled; the command group is already attached by then.
    if (!copy || !copy->SecurityLevel().IsSupported() || !passwords)
        return;
    FillLanguageTextCombos(*m_level, *m_name, *passwords);
    std::string text;
    copy->SecurityLevel().GetText(text);
    // A text that is not in the list gives index -1, which clears the selection in both lists.
    m_level->setCurrentIndex(m_level->findText(QString::fromStdString(text), Qt::MatchExactly));
    m_name->setCurrentIndex(m_level->currentIndex());
}

bool DiaGrOBCInput::DescribeItem(int n, FieldBinding& record, DGrOPC& copy)
{
    switch (n) {
    case 0: BindCheckBox(record, this, copy.Man(), man, m_enable); return true;
    case 1:
        BindSecurityLevel(record, this, copy.SecurityLevel(), levelText, m_level, m_levelLabel, m_name);
        record.SetTextLimit(kCodeTextLimit);
        return true;
    case 2:
    case 3:
        record.Clear();
        record.SetDialog(this);
        // Row 2 is the on code and row 3 the off code, the reverse of their order on the page.
        record.SetControl(n == 2 ? m_codeOn : m_codeOff);
        record.BindFieldKind3(n == 2 ? copy.CodeOn() : copy.CodeOff());
        record.BindVariable(n == 2 ? codeOn : codeOff);
        record.SetTextLimit(kCodeTextLimit);
        return true;
    default: return false;
    }
}

bool DiaGrOBCInput::ValidatePage(CPropertySheetGeneral&, PageValidationResult& result)
{
    DGrOPC* copy = object();
    if (!copy)
        return true;
    // A page without controls attaches just the copy's command field, with null for the other six
    // arguments, so that the entry has a field to check.
    if (!HasControls())
        m_entry.Attach(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &copy->CommandIO());
    m_entry.UpdateData(true);
    if (m_entry.Validate())
        return true;
    result.SetFailingControl(m_entry.GetAddressControl());
    return false;
}

} // namespace td
