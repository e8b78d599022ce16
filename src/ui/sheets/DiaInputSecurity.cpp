/*
 * Edits a security level, as number and name, and the smallest and largest input value, for three
 * kinds of object. Static row tables, one for each kind, describe how the page's controls and
 * variables are bound to the fields of the working copy. Separately from these, DoDataExchange
 * moves values between the controls and the page's variables. Which limits can be edited is
 * decided on each activation from the fields the copy has.
 */
#include "ui/sheets/DiaInputSecurity.h"

#include "core/FindField.h"
#include "core/fields/RefinementKinds.h"
#include "objects/graphics/DGrMultipleChoice.h"
#include "objects/graphics/DGrTouchKey.h"
#include "objects/text/DTxMultipleChoice.h"
#include "ui/controls/CZEVComboBox.h"
#include "ui/dialogs/CPropertySheetGeneral.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/dialogs/ComboChoices.h"
#include "ui/dialogs/FieldBinding.h"
#include "ui/shell/TextCodec.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace td {

namespace {

void bindLevel(FieldBinding& record, DiaInputSecurity& page, DUnsigned& field)
{
    BindSecurityLevel(record, &page, field, page.levelText, page.LevelCombo(), page.LevelLabel(), page.NameCombo());
}

// Serves object types that have securityLevel as a plain member. The touch key reaches its level
// through a function instead and so needs a row of its own.
template <class Object>
void levelRow(FieldBinding& record, DiaInputSecurity& page, Object& copy)
{
    bindLevel(record, page, copy.securityLevel);
}

// A field of the kind that the terminal supports, found over the copy's field enumerators.
bool hasSupportedField(DBase* copy, int kind)
{
    // The search goes by field kind, so the caller needs no knowledge of the object's type; no
    // copy, no such field and an unsupported field all give false.
    DDataField* field = copy ? FindFieldOfKind(*copy, kind) : nullptr;
    return field && field->IsSupported();
}

// The page's own exchange of a real number with an edit: a record without a field.
bool exchangeReal(QLineEdit* edit, double& value, bool save)
{
    // The record lives for this one call: it ties the edit to the variable, and the flag sets the
    // direction, true from edit to variable.
    FieldBinding record;
    record.SetControl(edit);
    record.BindVariable(value);
    return record.ExchangeControl(save);
}

} // namespace

// The touch key is the one type here that binds the two limits besides the level. The number of
// rows is part of the array's type, so adding one means changing the declaration too.
const std::array<BindingRow<DiaInputSecurity, DGrTouchKey>, 3> DiaInputSecurity::kTouchKeyRows = {
    [](FieldBinding& record, DiaInputSecurity& page, DGrTouchKey& copy) {
        bindLevel(record, page, copy.SecurityLevel());
    },
    [](FieldBinding& record, DiaInputSecurity& page, DGrTouchKey& copy) {
        BindScaledNumber(record, &page, copy.MaxValue(), page.maxValue, page.MaxEdit(), page.MaxLabel());
    },
    [](FieldBinding& record, DiaInputSecurity& page, DGrTouchKey& copy) {
        BindScaledNumber(record, &page, copy.MinValue(), page.minValue, page.MinEdit(), page.MinLabel());
    },
};
// Multiple choice objects bind the level alone; the limits have no row here.
const std::array<BindingRow<DiaInputSecurity, DGrMultipleChoice>, 1> DiaInputSecurity::kMultipleChoiceRows = {
    &levelRow<DGrMultipleChoice>};
const std::array<BindingRow<DiaInputSecurity, DTxMultipleChoice>, 1> DiaInputSecurity::kTextMultipleChoiceRows = {
    &levelRow<DTxMultipleChoice>};

DiaInputSecurity::DiaInputSecurity(uint32_t captionId) : CPropertyPageGeneral(captionId) {}

void DiaInputSecurity::CreateControls()
{
    auto* layout = new QGridLayout(this);
    m_levelLabel = DialogItem(new QLabel("&Security Level:", this), kLevelLabelId);
    m_level = DialogItem(new QComboBox(this), kLevelComboId);
    m_name = DialogItem(new CZEVComboBox(this), kNameComboId);
    m_levelLabel->setBuddy(m_level);
    layout->addWidget(m_levelLabel, 0, 0);
    layout->addWidget(m_level, 0, 1);
    layout->addWidget(m_name, 0, 2);
    m_minLabel = DialogItem(new QLabel("M&inimum input value:", this), kMinLabelId);
    m_min = DialogItem(new QLineEdit(this), kMinEditId);
    m_minLabel->setBuddy(m_min);
    layout->addWidget(m_minLabel, 1, 0);
    layout->addWidget(m_min, 1, 1);
    m_maxLabel = DialogItem(new QLabel("M&aximum input value:", this), kMaxLabelId);
    m_max = DialogItem(new QLineEdit(this), kMaxEditId);
    m_maxLabel->setBuddy(m_max);
    layout->addWidget(m_maxLabel, 2, 0);
    layout->addWidget(m_max, 2, 1);
    layout->setRowStretch(3, 1);
}

void DiaInputSecurity::OnPageInit()
{
    SetupItemControls();
    // Without a sheet the pair is set up with a null object.
    SetupSecurityLevelPair(*m_level, *m_name, GetSheet() ? GetSheet()->GetEditedObject() : nullptr);
}

bool DiaInputSecurity::OnSetActive()
{
    // This is asked on every activation rather than once at initialisation. Each limit is judged
    // alone, so an object with a supported maximum but no minimum opens only the maximum edit, and
    // label and edit always change together.
    DBase* copy = GetSheet() ? GetSheet()->GetEditedObject() : nullptr;
    const bool min = hasSupportedField(copy, FieldKind::MinValue);
    const bool max = hasSupportedField(copy, FieldKind::MaxValue);
    m_min->setEnabled(min);
    m_minLabel->setEnabled(min);
    m_max->setEnabled(max);
    m_maxLabel->setEnabled(max);
    return CPropertyPageGeneral::OnSetActive();
}

bool DiaInputSecurity::DoDataExchange(bool save)
{
    if (save) {
        // Both texts are taken on saving, but loading uses levelText alone; nameText has no
        // influence on the selection.
        levelText = ToAnsi(m_level->currentText());
        nameText = ToAnsi(m_name->currentText());
    } else {
        // The name goes with the level: the same index in both combos.
        m_level->setCurrentIndex(m_level->findText(FromAnsi(levelText), Qt::MatchExactly));
        // A level text that is not in the list gives index -1, which leaves both combos without a
        // selection. The shared index requires the two lists to have the same order.
        m_name->setCurrentIndex(m_level->currentIndex());
    }
    // The maximum goes first, and if its exchange fails the minimum is not exchanged at all, so
    // minValue keeps its earlier value and the page reports failure.
    return exchangeReal(m_max, maxValue, save) && exchangeReal(m_min, minValue, save);
}

} // namespace td
