/*
 * Edits the terminal's general options by describing nine items, each binding a field to a member
 * variable and a control. The bindings refer directly to the fields of the DSetupUI that
 * GetSetupUI returns; no working copy stands between them here. Small converters translate between
 * radio indexes and stored codes, and on touch-screen terminals the key repeat and key delay
 * controls are switched off after the general setup.
 */
#include "ui/settings/CDiaSetupTerminal.h"

#include "core/ProjectAccessors.h"
#include "setup/SetupAccessors.h"
#include "terminal/Terminal.h"
#include "ui/controls/CColorSelectButton.h"
#include "ui/settings/SettingsControls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace td {

namespace {

// Most characters that the screen save time and key delay edits accept.
constexpr int32_t kNumberLimit = 5;

// Trend storage: radio 1 stores all samples (2), anything else changed samples (1).
int32_t trendToField(int32_t radio)
{
    // With no radio chosen, -1 also gives 1, so the stored value is always 1 or 2.
    return radio == 1 ? 2 : 1;
}
// Stored 1 selects radio 0 and 2 selects radio 1; any other value selects none.
int32_t trendFromField(int32_t value)
{
    return value == 1 ? 0 : value == 2 ? 1 : -1;
}
// FTP delimiter: Tab (1), Semicolon (2), Comma (3); no radio is Tab.
int32_t delimiterToField(int32_t radio)
{
    // Each radio index is stored one higher: radio 1 (Semicolon) gives 2. An index outside 0 to 2,
    // including -1 for none, gives 1.
    return radio == 1 ? 2 : radio == 2 ? 3 : 1;
}
// Stored 3 (Comma) selects radio 2. A value outside 1 to 3, such as 0, selects none, and
// converting that back yields 1, Tab.
int32_t delimiterFromField(int32_t value)
{
    return value >= 1 && value <= 3 ? value - 1 : -1;
}

} // namespace

CDiaSetupTerminal::CDiaSetupTerminal(QWidget* parent)
    : CDiaGeneral(parent),
      m_screenSaveEdit(SettingsItem(new QLineEdit, 117)),
      m_beepCheck(SettingsItem(new QCheckBox("Key &beep"), 112)),
      m_repeatCheck(SettingsItem(new QCheckBox("Key &repeat"), 113)),
      m_colors {SettingsItem(new CColorSelectButton, 572), SettingsItem(new CColorSelectButton, 567),
                SettingsItem(new CColorSelectButton, 570)},
      m_keyDelayEdit(SettingsItem(new QLineEdit, 528)),
      m_trendRadios {SettingsItem(new QRadioButton("Store changed samples"), 1384),
                     SettingsItem(new QRadioButton("Store all samples"), 1387)},
      m_delimiterRadios {SettingsItem(new QRadioButton("Tab"), 1385), SettingsItem(new QRadioButton("Semicolon"), 1389),
                         SettingsItem(new QRadioButton("Comma"), 1388)}
{
    setWindowTitle("Terminal Options");
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->addWidget(SettingsItem(new QLabel("&Screen save time:"), 116), 0, 0);
    grid->addWidget(m_screenSaveEdit, 0, 1);
    grid->addWidget(m_beepCheck, 1, 0);
    grid->addWidget(m_repeatCheck, 2, 0);
    grid->addWidget(SettingsItem(new QLabel("Key &delay time (ms):"), 677), 3, 0);
    grid->addWidget(m_keyDelayEdit, 3, 1);
    // The order window, foreground, background is shared with m_colors and with the two arrays in
    // DescribeItem. These captions have no item id, and the colour bindings name no dependent
    // label.
    const char* colorCaptions[3] = {"Window", "FG", "BG"};
    for (int n = 0; n < 3; ++n) {
        grid->addWidget(new QLabel(colorCaptions[n]), 4 + n, 0);
        grid->addWidget(m_colors[n], 4 + n, 1);
    }
    layout->addLayout(grid);
    layout->addWidget(RadioGroup("&Trend settings", 1386, {m_trendRadios[0], m_trendRadios[1]}));
    layout->addWidget(
        RadioGroup("&FTP delimiter", 1507, {m_delimiterRadios[0], m_delimiterRadios[1], m_delimiterRadios[2]}));
    AddOkCancel(this, layout);
}

// Describes item n, from 0 to 8, and returns false for other numbers. The settings are fetched
// anew on each call, and when there are none every item is refused, so no record is bound to a
// missing field.
bool CDiaSetupTerminal::DescribeItem(int n, FieldBinding& record)
{
    record.Clear();
    record.SetDialog(this);
    DSetupUI* ui = GetSetupUI();
    if (!ui)
        return false;
    switch (n) {
    case 0:
        record.BindFieldKind3(ui->screenSaveTime);
        record.BindVariable(m_screenSaveTime);
        record.SetControl(m_screenSaveEdit);
        record.AddDependentItem(116);
        record.SetTextLimit(kNumberLimit);
        return true;
    case 1:
        record.BindFieldKind4(ui->beep);
        record.BindVariable(m_beep);
        record.SetControl(m_beepCheck);
        return true;
    case 2:
        record.BindFieldKind4(ui->repeat);
        record.BindVariable(m_repeat);
        record.SetControl(m_repeatCheck);
        return true;
    case 3:
    case 4:
    // The three colours share one binding, with n - 3 as the index: item 4 joins fgColor,
    // m_fgColor and m_colors[1].
    case 5: {
        DFColor* fields[3] = {&ui->windowColor, &ui->fgColor, &ui->bgColor};
        DFColor* variables[3] = {&m_windowColor, &m_fgColor, &m_bgColor};
        record.BindFieldKind9(*fields[n - 3]);
        record.BindVariable(*variables[n - 3]);
        record.SetControl(m_colors[n - 3]);
        return true;
    }
    case 6:
        record.BindFieldKind3(ui->keyDelayTime);
        record.BindVariable(m_keyDelayTime);
        record.SetControl(m_keyDelayEdit);
        record.AddDependentItem(677);
        record.SetTextLimit(kNumberLimit);
        return true;
    // The first button stands for the whole radio group as the control. The group box and both
    // buttons are added as dependents so that they are treated together with the item. The
    // converters are needed because m_trendStorage holds a radio index, while the field holds 1 or
    // 2.
    case 7:
        record.BindFieldKind1(ui->trendStorage);
        record.BindVariable(m_trendStorage);
        record.SetControl(m_trendRadios[0]);
        record.SetToFieldConverter(trendToField);
        record.SetFromFieldConverter(trendFromField);
        record.AddDependentControl(FindDialogItem(this, 1386));
        record.AddDependentItem(1384);
        record.AddDependentItem(1387);
        return true;
    // Bound like the trend group, with three buttons; a stored 2 reaches m_delimiter as index 1,
    // Semicolon.
    case 8:
        record.BindFieldKind1(ui->delimiter);
        record.BindVariable(m_delimiter);
        record.SetControl(m_delimiterRadios[0]);
        record.SetToFieldConverter(delimiterToField);
        record.SetFromFieldConverter(delimiterFromField);
        record.AddDependentControl(FindDialogItem(this, 1507));
        record.AddDependentItem(1385);
        record.AddDependentItem(1389);
        record.AddDependentItem(1388);
        return true;
    default:
        return false;
    }
}

void CDiaSetupTerminal::OnInitItems()
{
    SetupItemControls();
    // This has to follow SetupItemControls, so that the touch-screen rule has the last word on
    // whether these controls are enabled. The delay's caption, 677, is disabled along with its
    // edit. With no current terminal the controls stay as the setup left them.
    Terminal* terminal = GetCurrentTerminal();
    if (terminal && terminal->HasTouchScreen()) {
        m_keyDelayEdit->setEnabled(false);
        FindDialogItem(this, 677)->setEnabled(false);
        m_repeatCheck->setEnabled(false);
    }
}

// Checks the items one by one through their bindings; no rule across several settings is applied
// here.
bool CDiaSetupTerminal::Validate()
{
    return EnabledItemsValid(*this);
}

} // namespace td
