/*
 * Edits a key field through a copy: its size, the option to show empty key fields, and an upper
 * and a lower text for each key column. DescribeItem ties each field of the copy to a member
 * variable and a control, and the loading, set-up and checking steps build on these bindings. A
 * click on a size radio runs UpdateSizeControls, which decides what can be edited. Validate checks
 * the controls and then the copy; StoreToProject writes the copy back to the source.
 */
#include "ui/panels/DiaKeyField.h"

#include "compiler/blocks/TOKeyField.h"
#include "core/ProjectAccessors.h"
#include "core/Validation.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/text/TextModes.h"
#include "terminal/THardware.h"
#include "terminal/Terminal.h"
#include "ui/controls/CUniCodeEdit.h"
#include "ui/dialogs/ObjectSheet.h"
#include "ui/panels/PanelDialogItems.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace td {

namespace {

// A text of blanks alone becomes empty: nothing else is found, and erasing up to npos removes the
// whole text.
void stripLeadingBlanks(std::string& text)
{
    text.erase(0, text.find_first_not_of(' '));
}

} // namespace

DiaKeyField::DiaKeyField(DKeyField& source, int32_t focusKeyNo, QWidget* parent)
    : CDiaGeneral(parent), m_source(source), m_focusKeyNo(focusKeyNo)
{
    Terminal* terminal = GetCurrentTerminal();
    const TFKey* range = terminal ? terminal->GetKeyFieldKeys() : nullptr;
    m_columns = GetKeyFieldColumns(range);
    // Without a terminal or a key range this is false.
    m_singleRow = range && range->IsSingleRow();
    // The copy shares the source's text indexes instead of taking new ones.
    CopyObjectSharingTexts(m_copy, m_source, true);

    setWindowTitle("Keyfield");
    auto* layout = new QVBoxLayout(this);
    auto* sizeGroup = PanelItem(new QGroupBox("Keyfield size"), kSizeGroup);
    auto* sizeRow = new QHBoxLayout(sizeGroup);
    auto* radios = new QButtonGroup(this);
    const std::pair<int32_t, const char*> sizes[] = {
        {kDisabled, "Disabled"}, {kOneLine, "1 line"}, {kTwoLines, "2 lines"}, {kUpperOnly, "Upper"}};
    // The position in sizes is the index into m_size used throughout: 0 disabled, 1 one line, 2
    // two lines, 3 upper only.
    for (size_t i = 0; i < m_size.size(); ++i) {
        m_size[i] = PanelItem(new QRadioButton(sizes[i].second), sizes[i].first);
        radios->addButton(m_size[i]);
        sizeRow->addWidget(m_size[i]);
        connect(m_size[i], &QRadioButton::clicked, this, &DiaKeyField::UpdateSizeControls);
    }
    // The fourth radio can receive a stored value but is not offered to the user.
    m_size[3]->hide();
    layout->addWidget(sizeGroup);
    m_showEmptyBox = PanelItem(new QCheckBox("&Show empty keyfields"), kShowEmpty);
    layout->addWidget(m_showEmptyBox);

    m_texts = PanelItem(new QGroupBox("Key texts"), kTextsGroup);
    auto* grid = new QGridLayout(m_texts);
    for (int32_t i = 0; i < KeyFieldColumns::kColumns; ++i) {
        // F2 onwards is a first labelling; DoDataExchange replaces it with the names PreInitDialog
        // builds from the terminal's first key.
        m_keyName[i] = PanelItem(new QLabel(QStringLiteral("F%1").arg(i + 2)), kKeyNameIds[i]);
        grid->addWidget(m_keyName[i], 0, i + 1);
    }
    m_upperLabel = PanelItem(new QLabel("Upper "), kUpperLabel);
    grid->addWidget(m_upperLabel, 1, 0);
    for (int32_t i = 0; i < KeyFieldColumns::kColumns; ++i) {
        m_upperEdit[i] = PanelItem(new CUniCodeEdit, kUpperIds[i]);
        grid->addWidget(m_upperEdit[i], 1, i + 1);
    }
    m_lowerLabel = PanelItem(new QLabel("Lower"), kLowerLabel);
    grid->addWidget(m_lowerLabel, 2, 0);
    for (int32_t i = 0; i < KeyFieldColumns::kColumns; ++i) {
        m_lowerEdit[i] = PanelItem(new CUniCodeEdit, kLowerIds[i]);
        grid->addWidget(m_lowerEdit[i], 2, i + 1);
    }
    layout->addWidget(m_texts);

    AddOkCancel(*this, *layout);
}

bool DiaKeyField::unicodeMode() const
{
    return IsUnicodeTextOn();
}

// Describes item n: 0 is the size, 1 the show empty option, and from 2 on the texts follow in
// pairs, upper before lower. False means there is no such item.
bool DiaKeyField::DescribeItem(int n, FieldBinding& record)
{
    record.Clear();
    record.SetDialog(this);
    if (n == 0) {
        record.BindFieldKind3(m_copy.size);
        record.BindVariable(m_sizeIndex);
        record.SetControl(m_size[0]);
        for (int32_t id : {kDisabled, kOneLine, kTwoLines})
            record.AddDependentItem(id);
        return true;
    }
    if (n == 1) {
        record.BindFieldKind4(m_copy.showEmpty);
        record.BindVariable(m_showEmpty);
        record.SetControl(m_showEmptyBox);
        return true;
    }
    // For example n = 2 is the upper and n = 3 the lower text of column 0, and n = 6 the upper
    // text of column 2. With a bound of 5, n = 12 gives column 5 and is the first to return false.
    const int32_t column = (n - 2) / 2;
    if (column >= m_columns.bound)
        return false;
    const bool upper = (n - 2) % 2 == 0;
    // The cast gives both branches the base type, so field refers to the text inside m_copy and
    // not to a temporary.
    DMultiLangString& field = upper ? static_cast<DMultiLangString&>(m_copy.upper[column]) : m_copy.lower[column];
    record.BindFieldKind11(field);
    if (unicodeMode())
        record.BindVariable(upper ? m_upperWide[column] : m_lowerWide[column]);
    else
        record.BindVariable(upper ? m_upper[column] : m_lower[column]);
    record.SetControl(upper ? m_upperEdit[column] : m_lowerEdit[column]);
    // The key name above a column is tied to the lower text alone, so that it belongs to one item.
    if (!upper)
        record.AddDependentControl(m_keyName[column]);
    record.SetTextLimit(static_cast<int32_t>(field.GetMaxLength()));
    return true;
}

void DiaKeyField::PreInitDialog()
{
    // With first = 2, column 3 is named F5.
    for (int32_t i = 0; i < m_columns.bound; ++i)
        m_keyNames[i] = QStringLiteral("F%1").arg(m_columns.first + i);
    LoadItems();
}

bool DiaKeyField::DoDataExchange(bool save)
{
    // Every key name is exchanged: the columns beyond the model's keys have none.
    if (!save) {
        for (size_t i = 0; i < m_keyName.size(); ++i)
            m_keyName[i]->setText(m_keyNames[i]);
    }
    return true;
}

bool DiaKeyField::OnInitDialog()
{
    const bool result = CDiaGeneral::OnInitDialog();
    // With first = 2, focus key 4 lies in column 2. A disabled key field, a focus key of -1 or a
    // key outside the columns leaves the focus as it was.
    const int32_t column = m_focusKeyNo - m_columns.first;
    if (m_size[0]->isChecked() || m_focusKeyNo == -1 || column < 0 || column >= KeyFieldColumns::kColumns)
        return result;
    // Focus goes to the upper row just for two lines; otherwise the lower row is the one to type
    // in.
    CUniCodeEdit* edit = m_size[2]->isChecked() ? m_upperEdit[column] : m_lowerEdit[column];
    edit->setFocus(Qt::OtherFocusReason);
    return result;
}

void DiaKeyField::OnInitItems()
{
    // The item controls come first, because the states worked out next depend on which size radio
    // is checked.
    SetupItemControls();
    UpdateSizeControls();
}

void DiaKeyField::UpdateSizeControls()
{
    // A stored "upper row only" is shown, and saved, as two lines.
    m_size[3]->hide();
    if (m_size[3]->isChecked())
        m_size[2]->setChecked(true);
    // Read after the switch above, so a stored "upper row only" is already treated as two lines
    // here.
    const bool disabled = m_size[0]->isChecked();
    const KeyFieldControlStates states =
        GetKeyFieldControlStates(disabled, m_size[2]->isChecked(), m_singleRow, m_columns.keyCount);
    m_size[2]->setEnabled(states.twoLines);
    m_texts->setEnabled(states.textsGroup);
    m_upperLabel->setEnabled(states.upperLabel);
    m_lowerLabel->setEnabled(states.lowerLabel);
    for (int32_t i = 0; i < KeyFieldColumns::kColumns; ++i) {
        m_keyName[i]->setEnabled(states.keyName[i]);
        m_lowerEdit[i]->setEnabled(states.lower[i]);
        m_upperEdit[i]->setEnabled(states.upper[i]);
    }
    const DBase* owner = m_source.GetParent();
    // The option is offered if the field supports it and the key field has no parent or belongs to
    // a graphic block.
    const bool showEmpty =
        m_copy.showEmpty.IsSupported() && (!owner || owner->GetTypeId() == DGraphicBlock::kTypeId);
    // Cleared as well as hidden, so that no tick stays set out of the user's sight.
    if (!showEmpty)
        m_showEmptyBox->setChecked(false);
    m_showEmptyBox->setVisible(showEmpty);
    m_showEmptyBox->setEnabled(states.showEmpty);
}

bool DiaKeyField::Validate()
{
    FieldBinding record;
    // A failing control gets the focus, if the record names one, so the user lands on the entry to
    // correct.
    if (!AreEnabledItemsValid(record)) {
        if (record.GetControl())
            record.GetControl()->setFocus(Qt::OtherFocusReason);
        return false;
    }
    for (int32_t i = 0; i < KeyFieldColumns::kColumns; ++i) {
        stripLeadingBlanks(m_upper[i]);
        stripLeadingBlanks(m_lower[i]);
    }
    return ValidateItems([this](DDataField*& failing) {
        // The terminal's converter checks the copy as a whole and reports the failing field
        // through failing. Without a converter the copy's own check is used.
        TOKeyField* converter = GetTOKeyFieldForCurrentTerminal();
        if (!converter)
            return m_copy.Check(nullptr);
        return CheckValidationCode(converter->CheckAll(m_copy, &failing));
    });
}

void DiaKeyField::StoreToProject()
{
    // The reverse of the copy made in the constructor, again sharing the text indexes; the source
    // is then marked as modified.
    CopyObjectSharingTexts(m_source, m_copy, true);
    m_source.SetModified(true);
}

} // namespace td
