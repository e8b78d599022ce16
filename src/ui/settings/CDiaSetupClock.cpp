/*
 * Builds and runs the dialog for date and time formats, clock source, clock copying and the
 * daylight-saving rule, working on m_copy so that cancelling leaves the project's clock settings
 * alone. The constructor fills the copy and creates the widgets, DescribeItem ties copy fields,
 * item variables and controls together by item number, and OnInitItems binds the register entries
 * and fills the combos. UpdateClockControls runs at start and after clicks on the clock radios and
 * copy checks to work out what is enabled. On OK, Validate has to pass before StoreToProject
 * gathers the values into the copy and hands it to the project.
 */
#include "ui/settings/CDiaSetupClock.h"

#include "core/CharFilters.h"
#include "core/ProjectAccessors.h"
#include "driverhost/CPLCDriver.h"
#include "platform/SettingsStore.h"
#include "project/DProject.h"
#include "setup/SetupAccessors.h"
#include "ui/controls/EditableCombo.h"
#include "ui/dialogs/CIOButton.h"
#include "ui/dialogs/ComboChoices.h"
#include "ui/dialogs/DialogItems.h"
#include "ui/settings/SettingsControls.h"
#include "ui/shell/ViewOpening.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cstdlib>

namespace td {

namespace {

// Passed to the driver's IsFunctionSupported; a nonzero answer lets that controller be chosen as
// the clock source.
constexpr int32_t kHostClockFunction = 4;
constexpr int32_t kBlocksRefitHint = 4;
// Sent with the project's clock settings by RefreshDependentViews, apart from the refit hint,
// which goes out only when blocks were refitted.
constexpr int32_t kClockSettingsChangedHint = 19;

// The combo ids of the rule's choice fields, in item order (items 5 to 10).
constexpr int32_t kRuleComboIds[6] = {598, 111, 112, 599, 113, 114};

// One key of the daylight-saving rule in the application settings, with the value a
// missing key stands for in each of the two rule sections.
struct RuleKey {
    // The same entry name is used in both sections; only the section and the fallback value
    // differ.
    const char* key;
    // Used twice: as the fallback when a button reads a missing entry, and as the value
    // StoreToProject writes when it creates the sections.
    const char* europe;
    const char* us;
};
// The six choice keys first (in item order), then hours and adjustments.
constexpr RuleKey kRuleKeys[10] = {
    {"StartWday", "Sunday", "Sunday"},    {"StartOrderWDay", "Last", "First"}, {"StartMonth", "March", "April"},
    {"EndWDay", "Sunday", "Sunday"},      {"EndOrderWDay", "Last", "Last"},    {"EndMonth", "October", "October"},
    {"StartHour", "2", "2"},              {"StartAdjust", "+1", "+1"},         {"EndHour", "3", "2"},
    {"EndAdjust", "-1", "-1"},
};
// The StartWday entry of this section also decides whether StoreToProject creates both sections.
constexpr char kEuropeSection[] = "EurSummerTime";
constexpr char kUsSection[] = "USSummerTime";

// Gives null both when no project is open and when the project has no driver for that controller,
// so callers need only one test.
CPLCDriver* driver(int32_t controller)
{
    DProject* project = GetCurrentProject();
    return project ? project->GetPlcDriver(controller) : nullptr;
}

bool offersHostClock(int32_t controller)
{
    CPLCDriver* plc = driver(controller);
    return plc && plc->IsFunctionSupported(kHostClockFunction) != 0;
}

// A positive adjustment reads "+1": the text starts with an integer above 0.
void markPositive(QLineEdit* edit)
{
    // Only the leading integer counts: "1" gives 1 and becomes "+1", "+1" already has its sign,
    // while "-1" and an empty text (read as 0) stay as they are.
    const std::string text = edit->text().toStdString();
    if (std::strtol(text.c_str(), nullptr, 10) > 0 && !text.starts_with('+'))
        edit->setText("+" + edit->text());
}

// The id is what DescribeItem lists as a dependent item and what item() looks up, so a label that
// must be greyed with its control needs the right number here.
QLabel* itemLabel(const char* text, int32_t id)
{
    return SettingsItem(new QLabel(text), id);
}

} // namespace

CDiaSetupClock::CDiaSetupClock(QWidget* parent)
    : CDiaGeneral(parent),
      m_dateCombo(SettingsItem(new QComboBox, 109)),
      m_timeCombo(SettingsItem(new QComboBox, 108)),
      m_dump1(SettingsItem(new QCheckBox("Clock -> Controller &1"), 165)),
      m_interval1Edit(SettingsItem(new QLineEdit, 160)),
      m_clockRadios {SettingsItem(new QRadioButton("Ter&minal"), 166),
                     SettingsItem(new QRadioButton("Controller 1"), 167),
                     SettingsItem(new QRadioButton("Controller 2"), 183)},
      m_ruleCombos {},
      m_startHourEdit(SettingsItem(new QLineEdit, 174)),
      m_startAdjustEdit(SettingsItem(new QLineEdit, 175)),
      m_endHourEdit(SettingsItem(new QLineEdit, 181)),
      m_endAdjustEdit(SettingsItem(new QLineEdit, 182)),
      m_dump2(SettingsItem(new QCheckBox("Clock -> Controller &2"), 184)),
      m_interval2Edit(SettingsItem(new QLineEdit, 161)),
      m_register1Edit(SettingsItem(new QLineEdit, 169)),
      m_register1Button(SettingsItem(new CIOButton, 170)),
      m_register1Name(SettingsItem(new QLineEdit, 171)),
      m_register2Edit(SettingsItem(new QLineEdit, 190)),
      m_register2Button(SettingsItem(new CIOButton, 192)),
      m_register2Name(SettingsItem(new QLineEdit, 193))
{
    setWindowTitle("Date / Time Format");
    // The copy must be filled before the items are loaded, since DescribeItem binds them to fields
    // of m_copy. Without clock settings the copy keeps the values it was constructed with.
    if (DSetupClock* clock = GetSetupClock())
        m_copy.CopyFrom(*clock);
    // The ids follow the order of ruleFields(): combos 0 to 2 are the start of the rule and 3 to 5
    // its end.
    for (size_t n = 0; n < m_ruleCombos.size(); ++n)
        m_ruleCombos[n] = SettingsItem(new QComboBox, kRuleComboIds[n]);
    // Formats can be typed as well as picked. OnInitItems also relies on this, because lineEdit()
    // returns null for a combo that is not editable.
    MakeEditable(*m_dateCombo);
    MakeEditable(*m_timeCombo);
    m_register1Button->setText("I/O");
    m_register2Button->setText("I/O");
    // The name fields only display; the address is entered in the register edit or through the I/O
    // button.
    m_register1Name->setReadOnly(true);
    m_register2Name->setReadOnly(true);

    auto* layout = new QVBoxLayout(this);
    auto* formats = new QGridLayout;
    formats->addWidget(itemLabel("&Date format:", 104), 0, 0);
    formats->addWidget(m_dateCombo, 0, 1);
    formats->addWidget(itemLabel("&Time format:", 105), 1, 0);
    formats->addWidget(m_timeCombo, 1, 1);
    layout->addLayout(formats);

    layout->addWidget(RadioGroup("Cl&ock used", 172, {m_clockRadios[0], m_clockRadios[1], m_clockRadios[2]}));

    auto* copies = new QGridLayout;
    copies->addWidget(m_dump1, 0, 0);
    copies->addWidget(itemLabel("Interval (s):", 173), 0, 1);
    copies->addWidget(m_interval1Edit, 0, 2);
    copies->addWidget(itemLabel("Controller register:", 168), 1, 0);
    copies->addWidget(m_register1Edit, 1, 1);
    copies->addWidget(m_register1Button, 1, 2);
    copies->addWidget(m_register1Name, 1, 3);
    copies->addWidget(m_dump2, 2, 0);
    copies->addWidget(itemLabel("Interval (s):", 185), 2, 1);
    copies->addWidget(m_interval2Edit, 2, 2);
    copies->addWidget(itemLabel("Controller register:", 187), 3, 0);
    copies->addWidget(m_register2Edit, 3, 1);
    copies->addWidget(m_register2Button, 3, 2);
    copies->addWidget(m_register2Name, 3, 3);
    layout->addLayout(copies);

    auto* rule = new QGroupBox("Daylight saving time");
    auto* grid = new QGridLayout(rule);
    // The column headings stand above the start and end rows: the day of the week, which
    // one of the month, the month, the hour and the adjustment, whose unit follows it.
    grid->addWidget(itemLabel("Day:", 177), 0, 1);
    grid->addWidget(itemLabel("Week:", 191), 0, 2);
    grid->addWidget(itemLabel("Month:", 188), 0, 3);
    grid->addWidget(itemLabel("Hour:", 179), 0, 4);
    grid->addWidget(itemLabel("Adjust:", 180), 0, 5);
    grid->addWidget(itemLabel("Start:", 176), 1, 0);
    grid->addWidget(itemLabel("End:", 178), 2, 0);
    // Start combos go in row 1 and end combos in row 2 under the same headings: n = 1 puts combo 1
    // at column 2 of the start row and combo 4 directly below it.
    for (int n = 0; n < 3; ++n) {
        grid->addWidget(m_ruleCombos[n], 1, 1 + n);
        grid->addWidget(m_ruleCombos[3 + n], 2, 1 + n);
    }
    grid->addWidget(m_startHourEdit, 1, 4);
    grid->addWidget(m_startAdjustEdit, 1, 5);
    grid->addWidget(itemLabel("Hours", 189), 1, 6);
    grid->addWidget(m_endHourEdit, 2, 4);
    grid->addWidget(m_endAdjustEdit, 2, 5);
    auto* defaults = SettingsItem(new QGroupBox("Set Default"), 186);
    auto* defaultsRow = new QHBoxLayout(defaults);
    auto* europe = SettingsItem(new QPushButton("Europe"), 890);
    auto* us = SettingsItem(new QPushButton("U.S."), 759);
    defaultsRow->addWidget(europe);
    defaultsRow->addWidget(us);
    grid->addWidget(defaults, 3, 0, 1, 4);
    layout->addWidget(rule);
    AddOkCancel(this, layout);

    // The clicked signal comes from user action and not from setChecked, so UpdateClockControls
    // can clear the copy checks without calling itself again.
    for (QRadioButton* radio : m_clockRadios)
        connect(radio, &QRadioButton::clicked, this, &CDiaSetupClock::UpdateClockControls);
    connect(m_dump1, &QCheckBox::clicked, this, &CDiaSetupClock::UpdateClockControls);
    connect(m_dump2, &QCheckBox::clicked, this, &CDiaSetupClock::UpdateClockControls);
    connect(europe, &QPushButton::clicked, this, &CDiaSetupClock::OnEuropeDefaults);
    connect(us, &QPushButton::clicked, this, &CDiaSetupClock::OnUsDefaults);
}

// The order must match kRuleKeys, kRuleComboIds, m_rule and the combos, which are all paired by
// index. The pointers lead into m_copy, so writing through them changes the copy and not the
// project.
std::array<DEnumerated*, 6> CDiaSetupClock::ruleFields()
{
    return {&m_copy.startWDay, &m_copy.startOrderWDay, &m_copy.startMonth,
            &m_copy.endWDay,   &m_copy.endOrderWDay,   &m_copy.endMonth};
}

// Callers use the result without a null test, so pass only ids that the constructor has given to a
// widget.
QWidget* CDiaSetupClock::item(int32_t id) const
{
    return FindDialogItem(this, id);
}

// Items 0 to 16 each join a field of the copy, its variable and its control; any other number
// returns false. The record is cleared first so that dependents and limits of a previous item do
// not carry over.
bool CDiaSetupClock::DescribeItem(int n, FieldBinding& record)
{
    record.Clear();
    record.SetDialog(this);
    switch (n) {
    case 0:
        record.BindFieldKind6(m_copy.dateFormat);
        record.BindVariable(m_dateFormat);
        record.SetControl(m_dateCombo);
        record.AddDependentItem(104);
        // The limit comes from the field itself, so the edit cannot take a longer format than the
        // field holds.
        record.SetTextLimit(static_cast<int32_t>(m_copy.dateFormat.GetMaxLength()));
        record.SetCharFilter(IsDateFormatChar);
        return true;
    case 1:
        record.BindFieldKind6(m_copy.timeFormat);
        record.BindVariable(m_timeFormat);
        record.SetControl(m_timeCombo);
        record.AddDependentItem(105);
        record.SetTextLimit(static_cast<int32_t>(m_copy.timeFormat.GetMaxLength()));
        record.SetCharFilter(IsTimeFormatChar);
        return true;
    case 2:
        record.BindFieldKind4(m_copy.dumpToDevice);
        record.BindVariable(m_dumpToDevice);
        record.SetControl(m_dump1);
        return true;
    case 3:
        record.BindFieldKind2(m_copy.interval);
        record.BindVariable(m_interval);
        record.SetControl(m_interval1Edit);
        record.AddDependentItem(173);
        record.SetTextLimit(6);
        return true;
    case 4:
        // One field stands behind the three radios, and only the terminal radio is its control.
        // The group box and the controller 1 radio are dependents; UpdateClockControls then sets
        // the enabled state of each radio.
        record.BindFieldKind3(m_copy.useTermClock);
        record.BindVariable(m_useTermClock);
        record.SetControl(m_clockRadios[0]);
        record.AddDependentItem(172);
        record.AddDependentItem(167);
        return true;
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10: {
        // Items 5 to 10 become indexes 0 to 5. Item 8, for example, gives k = 3: the field
        // endWDay, m_rule[3] and the combo with id 599.
        const int k = n - 5;
        record.BindFieldKind1(*ruleFields()[k]);
        record.BindVariable(m_rule[k]);
        record.SetControl(m_ruleCombos[k]);
        // Shared headings and the default buttons hang on single fields: k = 0 carries "Start:",
        // "Month:", "Hours" and "Week:", k = 2 the "Set Default" group with both buttons, and k =
        // 4 nothing.
        static const std::initializer_list<int32_t> dependents[6] = {{176, 188, 189, 191}, {177}, {186, 890, 759},
                                                                    {178},                {},    {189}};
        for (int32_t id : dependents[k])
            record.AddDependentItem(id);
        return true;
    }
    case 11:
        record.BindFieldKind3(m_copy.startHour);
        record.BindVariable(m_startHour);
        record.SetControl(m_startHourEdit);
        record.AddDependentItem(179);
        record.SetTextLimit(5);
        return true;
    case 12:
        record.BindFieldKind8(m_copy.startAdjust);
        record.BindVariable(m_startAdjust);
        record.SetControl(m_startAdjustEdit);
        record.AddDependentItem(180);
        record.SetTextLimit(25);
        return true;
    case 13:
        record.BindFieldKind3(m_copy.endHour);
        record.BindVariable(m_endHour);
        record.SetControl(m_endHourEdit);
        record.SetTextLimit(5);
        return true;
    case 14:
        record.BindFieldKind8(m_copy.endAdjust);
        record.BindVariable(m_endAdjust);
        record.SetControl(m_endAdjustEdit);
        record.SetTextLimit(25);
        return true;
    // The controller 2 items come last in the numbering although they stand beside those of
    // controller 1 on screen.
    case 15:
        record.BindFieldKind4(m_copy.dumpToDevice2);
        record.BindVariable(m_dumpToDevice2);
        record.SetControl(m_dump2);
        return true;
    case 16:
        record.BindFieldKind2(m_copy.interval2);
        record.BindVariable(m_interval2);
        record.SetControl(m_interval2Edit);
        record.AddDependentItem(185);
        record.SetTextLimit(6);
        return true;
    default:
        return false;
    }
}

void CDiaSetupClock::OnInitItems()
{
    // The entry works directly on the copy's register, so an address reaches the project only when
    // StoreToProject copies m_copy back.
    m_register1.Init(item(168), m_register1Edit, m_register1Button, nullptr, nullptr, m_register1Name, &m_copy.ioDump);
    // Without a driver for controller 2 the second entry is never initialised. m_register2Bound
    // records this, and later calls on m_register2 are made only when it is set.
    if (driver(2)) {
        m_register2.Init(item(187), m_register2Edit, m_register2Button, nullptr, nullptr, m_register2Name,
                         &m_copy.ioDump2);
        m_register2Bound = true;
        // A new address is typed in controller 2's notation.
        if (m_copy.ioDump2.GetDisplayText().empty())
            m_register2.SetDriverIndex(2);
    }
    UpdateClockControls();
    m_dateCombo->addItems({"YY-MM-DD", "YYMMDD", "DD.MM.YY", "DD/MM/YY", "MM/DD/YY"});
    m_timeCombo->addItems({"HH:MM:SS", "HH:MM"});
    // Filling cleared the typed texts: the fields' formats go back, whole however long.
    ShowWholeText(m_dateCombo->lineEdit(), QString::fromStdString(m_dateFormat));
    ShowWholeText(m_timeCombo->lineEdit(), QString::fromStdString(m_timeFormat));
    // Each combo is filled from its own field and shows that field's present choice, relying on
    // the common index order.
    const std::array<DEnumerated*, 6> fields = ruleFields();
    for (size_t n = 0; n < m_ruleCombos.size(); ++n)
        FillComboAndSelect(*fields[n], *m_ruleCombos[n]);
    // This runs after the items are set up, since it changes the text already in the edits.
    markPositive(m_startAdjustEdit);
    markPositive(m_endAdjustEdit);
}

void CDiaSetupClock::UpdateClockControls()
{
    // The general setup goes first because the lines below decide the final states from the
    // drivers, the chosen clock and the model's fields.
    SetupItemControls();
    const bool twoControllers = driver(2) != nullptr;
    m_clockRadios[0]->setEnabled(m_copy.useTermClock.IsSupported());
    m_clockRadios[1]->setEnabled(offersHostClock(1));
    m_clockRadios[2]->setEnabled(twoControllers && offersHostClock(2));
    const bool terminalClock = m_clockRadios[0]->isChecked();
    // Only the terminal's own clock can be copied to a controller. With another source the checks
    // are cleared, not just disabled, so a leftover tick cannot be stored as a copy request.
    if (!terminalClock) {
        m_dump1->setChecked(false);
        m_dump2->setChecked(false);
    }
    m_dump1->setEnabled(m_copy.dumpToDevice.IsSupported() && terminalClock);
    // The second copy also needs a controller 2 driver, on top of the model's support and the
    // terminal clock.
    m_dump2->setEnabled(m_copy.dumpToDevice2.IsSupported() && terminalClock && twoControllers);

    // States pass down a chain: choosing "Controller 1" clears and disables the first check, so
    // copies1 is false and the interval and register go grey with it.
    const bool copies1 = m_dump1->isEnabled() && m_dump1->isChecked();
    const bool interval1 = copies1 && m_copy.interval.IsSupported();
    item(173)->setEnabled(interval1);
    m_interval1Edit->setEnabled(interval1);
    // Register and interval have separate support flags, so a model may offer the register without
    // the interval.
    m_register1.Enable(copies1 && m_copy.ioDump.IsSupported());

    const bool copies2 = m_dump2->isEnabled() && m_dump2->isChecked();
    const bool interval2 = copies2 && m_copy.interval2.IsSupported();
    for (QWidget* control : {item(185), static_cast<QWidget*>(m_interval2Edit), item(187),
                             static_cast<QWidget*>(m_register2Edit), static_cast<QWidget*>(m_register2Button)})
        control->setEnabled(interval2);
    // For a bound register this call follows the loop above, since ioDump2 has its own support
    // flag. An unbound entry is left alone and only its name field is greyed.
    if (m_register2Bound)
        m_register2.Enable(copies2 && m_copy.ioDump2.IsSupported());
    else
        m_register2Name->setEnabled(false);
}

bool CDiaSetupClock::Validate()
{
    // The ordinary items are checked first, then the registers, and the first refusal ends the
    // check. A disabled register is skipped, so an address that is not in use cannot block OK.
    if (!EnabledItemsValid(*this))
        return false;
    if (m_register1Edit->isEnabled() && !m_register1.CheckAddress(true))
        return false;
    // Passes at once when controller 2 is not bound or its edit is disabled; only otherwise is the
    // address checked.
    return !m_register2Bound || !m_register2Edit->isEnabled() || m_register2.CheckAddress(true);
}

void CDiaSetupClock::StoreToProject()
{
    // Items and register entries must be gathered into m_copy before it is copied to the project,
    // otherwise the project would get the old values.
    StoreChangedItems();
    m_register1.UpdateData(true);
    if (m_register2Bound)
        m_register2.UpdateData(true);
    if (DSetupClock* clock = GetSetupClock())
        clock->CopyFrom(m_copy);
    // Comes after the copy so that the blocks are refitted under the new settings. The size is
    // recomputed and the views are told only if RefitAllBlocks reports true.
    if (DProject* project = GetCurrentProject(); project && project->RefitAllBlocks()) {
        project->ComputeSize();
        UpdateAllViewsOfActiveDoc(nullptr, kBlocksRefitHint, nullptr);
    }
    // The rule sections are written once, so that the buttons find them afterwards.
    SettingsStore& settings = SettingsStore::Instance();
    // One entry stands for both sections: if the European StartWday has a value, neither section
    // is written, so rules changed in the settings are kept.
    if (!settings.GetProfileString(kEuropeSection, "StartWday").empty())
        return;
    for (const char* section : {kEuropeSection, kUsSection}) {
        // The comparison is between addresses, not texts. It works because the loop takes its
        // values from these same two arrays.
        for (const RuleKey& key : kRuleKeys)
            settings.WriteProfileString(section, key.key, section == kUsSection ? key.us : key.europe);
    }
}

void CDiaSetupClock::RefreshDependentViews()
{
    // The views get the project's own settings object, not the dialog's copy.
    UpdateAllViewsOfActiveDoc(nullptr, kClockSettingsChangedHint, GetSetupClock());
}

void CDiaSetupClock::applyRuleDefaults(bool us)
{
    const char* section = us ? kUsSection : kEuropeSection;
    const SettingsStore& settings = SettingsStore::Instance();
    // The built-in value steps in for a missing entry, so the buttons work before the sections
    // have ever been written.
    auto value = [&](const RuleKey& key) {
        return settings.GetProfileString(section, key.key, us ? key.us : key.europe);
    };
    const std::array<DEnumerated*, 6> fields = ruleFields();
    // Keys 0 to 5 pair with the rule fields. The keyword goes into the copy's field first, and the
    // combo is selected from that field further down.
    for (size_t n = 0; n < 6; ++n)
        fields[n]->SetFromKeyword(value(kRuleKeys[n]));
    // Hours and adjustments go into the item variables and the edits, not straight into the copy's
    // fields. With no stored entries Europe gives 2, +1, 3 and -1, and U.S. gives 2, +1, 2 and -1.
    m_startHour = value(kRuleKeys[6]);
    m_startAdjust = value(kRuleKeys[7]);
    m_endHour = value(kRuleKeys[8]);
    m_endAdjust = value(kRuleKeys[9]);
    for (size_t n = 0; n < 6; ++n)
        SelectFieldTextInCombo(*fields[n], *m_ruleCombos[n]);
    m_startHourEdit->setText(QString::fromStdString(m_startHour));
    m_startAdjustEdit->setText(QString::fromStdString(m_startAdjust));
    m_endHourEdit->setText(QString::fromStdString(m_endHour));
    m_endAdjustEdit->setText(QString::fromStdString(m_endAdjust));
}

} // namespace td
