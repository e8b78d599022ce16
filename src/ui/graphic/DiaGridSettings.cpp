/*
 * Lets the user enter the graphic editor's grid either as a spacing or as a number of divisions,
 * and keeps both pairs of numbers in step. PreInitDialog copies the shared settings into members,
 * DoDataExchange moves them between members and controls, Validate tries them on a copy, and
 * StoreToProject writes and saves them. Divisions are only another way to enter a spacing:
 * recomputeFrom converts them, and SetBySpacing receives the spacing alone. Validate therefore has
 * to recompute before it reads the controls, and StoreToProject relies on the members Validate
 * filled.
 */
#include "ui/graphic/DiaGridSettings.h"

#include "core/ProjectAccessors.h"
#include "core/Validation.h"
#include "platform/Numbers.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/panels/PanelDialogItems.h"
#include "ui/graphic/GridSettings.h"
#include "ui/settings/SettingsControls.h"
#include "ui/shell/ViewOpening.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace td {

namespace {

constexpr int32_t kRepaintHint = 4;

// The form layout makes the edit the label's buddy, so the letter after & in the label moves the
// focus to it.
QLineEdit* addEdit(QFormLayout* form, const char* label, int32_t id)
{
    auto* edit = DialogItem(new QLineEdit, id);
    form->addRow(label, edit);
    return edit;
}

} // namespace

DiaGridSettings::DiaGridSettings(QWidget* parent) : CDiaGeneral(parent)
{
    setWindowTitle("Grid settings");
    auto* layout = new QVBoxLayout(this);
    auto* checks = new QHBoxLayout;
    m_grid = DialogItem(new QCheckBox("&Grid"), kGrid);
    m_invisibleBox = DialogItem(new QCheckBox("Invisible"), kInvisible);
    checks->addWidget(m_grid);
    checks->addWidget(m_invisibleBox);
    layout->addLayout(checks);
    // The order matters: divisionsChosen and CheckRadio take index 1 as Divisions.
    m_modes = {DialogItem(new QRadioButton("Spacing"), kSpacingMode),
               DialogItem(new QRadioButton("Divisions"), kDivisionsMode)};
    auto* modes = new QHBoxLayout;
    for (QRadioButton* radio : m_modes)
        modes->addWidget(radio);
    layout->addLayout(modes);

    auto* spacing = new QGroupBox("Spacing (in pixels)");
    auto* spacingForm = new QFormLayout(spacing);
    m_spacingXEdit = addEdit(spacingForm, "&Horizontal spacing:", kSpacingX);
    m_spacingYEdit = addEdit(spacingForm, "&Vertical:", kSpacingY);
    layout->addWidget(spacing);
    auto* divisions = new QGroupBox("Divisions");
    auto* divisionsForm = new QFormLayout(divisions);
    m_divisionsXEdit = addEdit(divisionsForm, "Hori&zontal spacing:", kDivisionsX);
    m_divisionsYEdit = addEdit(divisionsForm, "Ver&tical:", kDivisionsY);
    layout->addWidget(divisions);
    AddOkCancel(*this, *layout);

    // clicked reports the user's action only. DoDataExchange sets the check marks by program
    // without starting a recomputation halfway through loading.
    connect(m_grid, &QCheckBox::clicked, this, &DiaGridSettings::updateControls);
    for (QRadioButton* radio : m_modes)
        connect(radio, &QRadioButton::clicked, this, &DiaGridSettings::updateControls);
    // setText does not emit editingFinished, so writing the counterpart does not come back and
    // recompute the edit just left.
    for (QLineEdit* edit : {m_spacingXEdit, m_spacingYEdit, m_divisionsXEdit, m_divisionsYEdit})
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] { recomputeFrom(edit); });
}

void DiaGridSettings::PreInitDialog()
{
    const GridSettings& grid = GetGridSettings();
    m_snap = grid.IsActive() ? 1 : 0;
    m_spacingX = grid.GetSpacingX();
    m_spacingY = grid.GetSpacingY();
    m_divisionsX = grid.GetDivisionsX();
    m_divisionsY = grid.GetDivisionsY();
    m_invisible = grid.IsInvisible() ? 1 : 0;
    m_mode = grid.GetMode();
}

bool DiaGridSettings::DoDataExchange(bool save)
{
    if (!save) {
        m_grid->setChecked(m_snap != 0);
        m_invisibleBox->setChecked(m_invisible != 0);
        // A mode other than divisions is shown as spacing.
        CheckRadio(m_modes, m_mode == GridSettings::kModeDivisions ? 1 : 0);
    } else {
        m_snap = m_grid->isChecked() ? 1 : 0;
        m_invisible = m_invisibleBox->isChecked() ? 1 : 0;
        m_mode = divisionsChosen() ? GridSettings::kModeDivisions : GridSettings::kModeSpacing;
    }
    // The chain stops at the first number that fails; the members after it keep their former
    // values.
    return ExchangeNumber(m_spacingXEdit, m_spacingX, save) && ExchangeNumber(m_spacingYEdit, m_spacingY, save) &&
           ExchangeNumber(m_divisionsXEdit, m_divisionsX, save) && ExchangeNumber(m_divisionsYEdit, m_divisionsY, save);
}

void DiaGridSettings::OnInitItems()
{
    updateControls();
}

bool DiaGridSettings::divisionsChosen() const
{
    return m_modes[1]->isChecked();
}

// Empty, unreadable or too large input counts as 0, which recomputeFrom handles as a case of its
// own.
uint32_t DiaGridSettings::number(const QLineEdit* edit) const
{
    return ParseUInt32Strict(edit->text().trimmed().toStdString()).value_or(0);
}

void DiaGridSettings::showNumber(QLineEdit* edit, uint32_t value)
{
    edit->setText(QString::number(value));
}

// Whole-number division loses the remainder. On a display 240 wide, a spacing of 50 shows 4
// divisions; choosing Divisions then turns the spacing into 240 / 4 = 60.
void DiaGridSettings::recomputeFrom(QLineEdit* edit)
{
    const auto width = static_cast<uint32_t>(GetDisplayWidth());
    const auto height = static_cast<uint32_t>(GetDisplayHeight());
    const uint32_t value = number(edit);
    // A count of 0 divides nothing: its spacing stays. A spacing of 0 gives 0 divisions.
    if (edit == m_divisionsXEdit && value != 0)
        showNumber(m_spacingXEdit, width / value);
    else if (edit == m_divisionsYEdit && value != 0)
        showNumber(m_spacingYEdit, height / value);
    else if (edit == m_spacingXEdit)
        showNumber(m_divisionsXEdit, value == 0 ? 0 : width / value);
    else if (edit == m_spacingYEdit)
        showNumber(m_divisionsYEdit, value == 0 ? 0 : height / value);
}

// The chosen pair is only read here, so repeated calls give the same numbers.
void DiaGridSettings::recomputeOtherPair()
{
    if (divisionsChosen()) {
        recomputeFrom(m_divisionsXEdit);
        recomputeFrom(m_divisionsYEdit);
    } else {
        recomputeFrom(m_spacingXEdit);
        recomputeFrom(m_spacingYEdit);
    }
}

void DiaGridSettings::updateControls()
{
    recomputeOtherPair();
    const bool on = m_grid->isChecked();
    const bool divisions = divisionsChosen();
    m_spacingXEdit->setEnabled(on && !divisions);
    m_spacingYEdit->setEnabled(on && !divisions);
    m_divisionsXEdit->setEnabled(on && divisions);
    m_divisionsYEdit->setEnabled(on && divisions);
    m_invisibleBox->setEnabled(on);
    for (QRadioButton* radio : m_modes)
        radio->setEnabled(on);
    (divisions ? m_divisionsXEdit : m_spacingXEdit)->setFocus(Qt::OtherFocusReason);
}

bool DiaGridSettings::Validate()
{
    // The last entry may not have reached its counterpart yet, and the spacing edits must be
    // current before UpdateData reads them.
    recomputeOtherPair();
    if (!UpdateData(true))
        return false;
    // Tried on a copy: a refused entry leaves the grid as it was, should the user cancel.
    GridSettings trial;
    trial.CopyFrom(GetGridSettings());
    const bool taken = trial.SetBySpacing(m_snap != 0, m_spacingX, m_spacingY, m_invisible != 0);
    UpdateAllViewsOfActiveDoc(nullptr, kRepaintHint, nullptr);
    return taken || CheckValidationCode(kValueOutOfRange);
}

// Uses the same values Validate tried on its copy. The mode is set separately because SetBySpacing
// does not take it, and saving comes last so that both are included.
void DiaGridSettings::StoreToProject()
{
    GridSettings& grid = GetGridSettings();
    grid.SetBySpacing(m_snap != 0, m_spacingX, m_spacingY, m_invisible != 0);
    grid.SetMode(m_mode);
    SaveGridSettings();
}

} // namespace td
