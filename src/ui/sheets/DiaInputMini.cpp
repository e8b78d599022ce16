/*
 * Offers a check box for operator input together with a security level shown as number and name.
 * Initialisation fills the level pair and then brings it in line with the check box, and a click
 * on the box runs the same step. Switching the input off changes the bound level text as well as
 * the combos, so variable and controls agree.
 */
#include "ui/sheets/DiaInputMini.h"

#include "core/FindField.h"
#include "objects/lists/DAlarm.h"
#include "core/fields/RefinementKinds.h"
#include "platform/StringTable.h"
#include "ui/controls/CZEVComboBox.h"
#include "ui/dialogs/ComboChoices.h"
#include "ui/dialogs/CPropertySheetGeneral.h"
#include "ui/dialogs/FieldBinding.h"
#include "ui/shell/TextCodec.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace td {

namespace {

constexpr uint32_t kEnableAcknowledgeText = 21183;

} // namespace

bool StandsInAlarmText(const DBase& object)
{
    // Only the direct parent counts; an object without a parent, or one nested deeper inside an
    // alarm, gives false.
    const DBase* parent = object.GetParent();
    return parent && parent->GetTypeId() == DAlarm::kTypeId;
}

DiaInputMini::DiaInputMini(uint32_t captionId) : CPropertyPageGeneral(captionId) {}

void DiaInputMini::TakeInputOnlyWith(bool showsDateOrTime, bool supported)
{
    // The bound variable is cleared along with the box, so a later exchange in either direction
    // finds them equal. Setting the box from code does not emit clicked, so applyEnabling does not
    // run here.
    if (!showsDateOrTime) {
        check = 0;
        m_enable->setChecked(false);
    }
    m_enable->setEnabled(supported && showsDateOrTime);
}

void DiaInputMini::CreateControls()
{
    auto* layout = new QGridLayout(this);
    m_enable = new QCheckBox("&Enable operator input", this);
    SetDialogItemId(m_enable, kEnableInputId);
    layout->addWidget(m_enable, 0, 0, 1, 3);
    m_levelLabel = new QLabel("&Security Level:", this);
    SetDialogItemId(m_levelLabel, kLevelLabelId);
    layout->addWidget(m_levelLabel, 1, 0);
    m_level = new QComboBox(this);
    SetDialogItemId(m_level, kLevelComboId);
    m_levelLabel->setBuddy(m_level);
    layout->addWidget(m_level, 1, 1);
    m_name = new CZEVComboBox(this);
    SetDialogItemId(m_name, kNameComboId);
    layout->addWidget(m_name, 1, 2);
    layout->setRowStretch(2, 1);

    // The clicked signal comes from the user's action and not from setChecked, so loading a value
    // does not reset the level.
    connect(m_enable, &QCheckBox::clicked, this, [this](bool on) { applyEnabling(on); });
}

DDataField* DiaInputMini::supportedLevelField() const
{
    DBase* copy = GetSheet() ? GetSheet()->GetEditedObject() : nullptr;
    DDataField* field = copy ? FindFieldOfKind(*copy, FieldKind::SecurityLevel) : nullptr;
    return field && field->IsSupported() ? field : nullptr;
}

void DiaInputMini::OnPageInit()
{
    SetupItemControls();
    // The pair is set up before applyEnabling, which may have to select "0" in it.
    SetupSecurityLevelPair(*m_level, *m_name, GetSheet() ? GetSheet()->GetEditedObject() : nullptr);
    if (m_relabel)
        m_enable->setText(FromAnsi(LoadResString(kEnableAcknowledgeText)));
    applyEnabling(m_enable->isChecked());
}

void DiaInputMini::applyEnabling(bool on)
{
    // Without a supported level field the level controls and levelText stay as they are, whatever
    // the box says.
    if (!supportedLevelField())
        return;
    for (QWidget* control : {static_cast<QWidget*>(m_name), static_cast<QWidget*>(m_level),
                             static_cast<QWidget*>(m_levelLabel)})
        control->setEnabled(on);
    if (on)
        return;
    levelText = "0";
    // If the list has no "0", findText gives -1 and both combos end up with no selection, while
    // levelText still holds "0".
    m_level->setCurrentIndex(m_level->findText("0", Qt::MatchExactly));
    m_name->setCurrentIndex(m_level->currentIndex());
}

} // namespace td
