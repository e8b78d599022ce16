/*
 * Edits a private copy of the modem settings, so that the project stays untouched until the store
 * step. DescribeItem ties each numbered item to a field of the copy, a member variable and a
 * control; the control block register has its own entry object beside these items. Validation
 * moves the register into the copy and runs the model's rules on it, and StoreToProject then
 * copies the whole object back.
 */
#include "ui/settings/CDlgSetupModem.h"

#include "setup/SetupAccessors.h"
#include "ui/dialogs/DialogItems.h"
#include "ui/dialogs/NumberRange.h"
#include "ui/settings/SettingsControls.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace td {

namespace {

constexpr SignalRow kControlBlockRow = {"&Control block reg:", 972, 973, 907, 974, 0};
constexpr int32_t kPhoneLabels = 915;
constexpr int32_t kPhoneEdits = 925;
constexpr int32_t kTimeOutLimit = 5;
// What the data exchange takes into the init text.
constexpr int kInitLimit = 40;

} // namespace

CDlgSetupModem::CDlgSetupModem(QWidget* parent)
    : CDiaGeneral(parent),
      m_timeOutEdit(SettingsItem(new QLineEdit, 526)),
      m_initEdit(SettingsItem(new QLineEdit, 913)),
      m_dialModeRadios {SettingsItem(new QRadioButton("&Pulse"), 910), SettingsItem(new QRadioButton("Tone"), 911)}
{
    setWindowTitle("Modem Setting");
    // PreInitDialog loads the items from the copy, so the copy has to be filled by then. Without a
    // modem object in the project it keeps its default state.
    if (DSetupModem* project = GetSetupModem())
        m_copy.CopyFrom(*project);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->addWidget(SettingsItem(new QLabel("&Timeout (s):"), 202), 0, 0);
    grid->addWidget(m_timeOutEdit, 0, 1);
    AddSignalRow(this, grid, 1, kControlBlockRow);
    grid->addWidget(SettingsItem(new QLabel("&Init:"), 912), 2, 0);
    grid->addWidget(m_initEdit, 2, 1, 1, 3);
    layout->addLayout(grid);
    layout->addWidget(RadioGroup("Dial mode", 909, {m_dialModeRadios[0], m_dialModeRadios[1]}));
    auto* phones = SettingsItem(new QGroupBox("Phone No"), 914);
    auto* phoneGrid = new QGridLayout(phones);
    for (int32_t n = 0; n < static_cast<int32_t>(DSetupModem::kPhoneNumbers); ++n) {
        // Two columns of five: n = 7 gives row 2, the label in grid column 2 and the edit in
        // column 3. The tenth caption puts its shortcut on the 0, because the 1 already belongs to
        // the first number.
        const QString caption = n < 9 ? QString("&%1:").arg(n + 1) : QString("1&0:");
        phoneGrid->addWidget(SettingsItem(new QLabel(caption), kPhoneLabels + n), n % 5, (n / 5) * 2);
        m_phoneEdits[n] = SettingsItem(new QLineEdit, kPhoneEdits + n);
        phoneGrid->addWidget(m_phoneEdits[n], n % 5, (n / 5) * 2 + 1);
    }
    layout->addWidget(phones);
    AddOkCancel(this, layout);
}

bool CDlgSetupModem::DescribeItem(int n, FieldBinding& record)
{
    record.Clear();
    record.SetDialog(this);
    switch (n) {
    case 0:
        return BindRadios(record, m_copy.dialMode, m_dialMode, FindDialogItem(this, 909), m_dialModeRadios,
                          PairRadioToValue, PairValueToRadio);
    case 1:
        record.BindFieldKind6(m_copy.init);
        record.BindVariable(m_init);
        record.SetControl(m_initEdit);
        record.SetTextLimit(static_cast<int32_t>(m_copy.init.GetMaxLength()));
        record.AddDependentItem(912);
        return true;
    case 2:
        record.BindFieldKind3(m_copy.timeOut);
        record.BindVariable(m_timeOut);
        record.SetControl(m_timeOutEdit);
        record.SetTextLimit(kTimeOutLimit);
        record.AddDependentItem(202);
        return true;
    default:
        break;
    }
    // Items 0 to 2 are handled above, so item 3 is the first telephone number, at index 0. Numbers
    // outside the telephone list describe no item and answer false.
    const int phone = n - 3;
    if (phone < 0 || phone >= static_cast<int>(DSetupModem::kPhoneNumbers))
        return false;
    record.BindFieldKind6(m_copy.phoneNo[phone]);
    record.BindVariable(m_phoneNumbers[phone]);
    record.SetControl(m_phoneEdits[phone]);
    record.SetTextLimit(static_cast<int32_t>(m_copy.phoneNo[phone].GetMaxLength()));
    record.AddDependentItem(kPhoneLabels + phone);
    return true;
}

bool CDlgSetupModem::DoDataExchange(bool save)
{
    // The bound items moved the texts and the time-out already; the init text's length and
    // the time-out's range are the dialog's own.
    if (save && m_initEdit->isEnabled() && !CheckTextLength(m_initEdit, m_initEdit->text(), kInitLimit))
        return false;
    // A disabled time-out is neither exchanged nor checked, so it cannot block the dialog. The
    // range is needed because the limit of 5 characters alone would let 99999 through.
    return !m_timeOutEdit->isEnabled() ||
           ExchangeNumberInRange(m_timeOutEdit, m_timeOut, save, kMinTimeOut, kMaxTimeOut);
}

void CDlgSetupModem::OnInitItems()
{
    SetupItemControls();
    // The register is not one of DescribeItem's items. It is tied to the copy here, and validating
    // and storing must call its entry separately.
    InitSignalRow(this, kControlBlockRow, m_controlBlockEntry, m_copy.controlBlockReg);
}

void CDlgSetupModem::storeItems()
{
    StoreChangedItems();
    m_controlBlockEntry.UpdateData(true);
}

bool CDlgSetupModem::Validate()
{
    if (!EnabledItemsValid(*this) || !m_controlBlockEntry.Validate())
        return false;
    // The rules read the copy, so the register has to reach it before CheckAll runs. A missing
    // converter counts as a failed validation.
    return ValidateItems([this](DDataField*& failing) {
        m_controlBlockEntry.UpdateData(true);
        TOSetupModem* rules = DSetupModem::Converter();
        return rules && CheckValidationCode(rules->CheckAll(m_copy, &failing));
    });
}

void CDlgSetupModem::StoreToProject()
{
    // The controls go into the copy first; copying to the project before that would store the old
    // values.
    storeItems();
    if (DSetupModem* project = GetSetupModem()) {
        project->CopyFrom(m_copy);
        project->SetModified(true);
    }
}

} // namespace td
