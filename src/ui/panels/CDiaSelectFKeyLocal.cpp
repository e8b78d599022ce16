/*
 * Offers the free local keys of the source block and, where the checked key can have one, a key
 * field with a text. A click on a key radio runs RefreshKeyFieldOption again, as the option
 * depends on the key. DoDataExchange moves the insert setting and the text between members and
 * controls, and StoreToProject takes the key. Nothing is inserted here; the caller reads the
 * results.
 */
#include "ui/panels/CDiaSelectFKeyLocal.h"

#include "compiler/blocks/TOBlock.h"
#include "core/GrRect.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DKeyField.h"
#include "objects/lists/DKeyContainer.h"
#include "project/DProject.h"
#include "terminal/Terminal.h"
#include "ui/controls/CUniCodeEdit.h"
#include "ui/controls/OemText.h"
#include "ui/panels/PanelDialogItems.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace td {

CDiaSelectFKeyLocal::CDiaSelectFKeyLocal(DProject& /*project*/, DBlock& sourceBlock, DBlock* /*targetBlock*/,
                                         Terminal& terminal, QWidget* parent)
    : CDiaGeneral(parent), m_keyFieldLabel(PanelItem(new QLabel("Key field text:"), kKeyFieldLabel)),
      m_keyFieldEdit(PanelItem(new CUniCodeEdit, kKeyFieldText)),
      m_insertBox(PanelItem(new QCheckBox("&Insert key field in source block"), kInsertKeyField)),
      m_sourceBlock(sourceBlock), m_terminal(terminal)
{
    setWindowTitle("Select local function key");
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    m_radios = AddKeyRadios(this, *grid);
    layout->addLayout(grid);
    layout->addWidget(m_insertBox);
    auto* text = new QHBoxLayout;
    text->addWidget(m_keyFieldLabel);
    text->addWidget(m_keyFieldEdit);
    layout->addLayout(text);
    AddOkCancel(*this, *layout);
    // Qt sends clicked for user clicks but not for setChecked, so OnInitDialog has to refresh the
    // option for the preselected key itself.
    for (QRadioButton* radio : m_radios)
        connect(radio, &QRadioButton::clicked, this, &CDiaSelectFKeyLocal::RefreshKeyFieldOption);
}

bool CDiaSelectFKeyLocal::DoDataExchange(bool save)
{
    if (save) {
        m_insert = m_insertBox->isChecked() ? 1 : 0;
        m_keyFieldText = m_keyFieldEdit->GetText();
    } else {
        // Just the value 1 ticks the box; any other preset leaves it clear.
        m_insertBox->setChecked(m_insert == 1);
        m_keyFieldEdit->setText(FromOemCodes(m_keyFieldText));
    }
    DDX_UniCodeText(save, *m_keyFieldEdit, m_keyFieldTextWide);
    return true;
}

bool CDiaSelectFKeyLocal::OnInitDialog()
{
    const bool result = CDiaGeneral::OnInitDialog();
    RefreshKeyFieldOption();
    return result;
}

void CDiaSelectFKeyLocal::OnInitItems()
{
    const KeySelectionChoices choices =
        MarkFreeKeys(m_terminal.GetKeyboardKeys(), &m_sourceBlock.GetKeyContainer(), m_terminal.GetKeyFieldKeys());
    // A free key that can carry a key field is preferred: with lowestFree 1 and lowestFreeKeyField
    // 3, key 3 is passed as the selection; with lowestFreeKeyField 0 it is key 1.
    ShowKeyChoices(m_radios, choices, choices.lowestFreeKeyField ? choices.lowestFreeKeyField : choices.lowestFree);
    FindDialogItem(this, 1)->setEnabled(choices.lowestFree != 0);
    // The block converter limits the text. It starts as the target block's name, so it takes
    // as many characters as a block name; a text longer than one key field label is split
    // over the label's two lines, or over the lines of a label group, when it is inserted.
    if (auto* blocks = dynamic_cast<TOBlock*>(m_terminal.GetTOBlock()))
        m_keyFieldEdit->setMaxLength(std::max(blocks->GetMaxBlockNameLength(), 0));
}

void CDiaSelectFKeyLocal::RefreshKeyFieldOption()
{
    const int32_t keyNo = GetCheckedKey(m_radios);
    // Without a checked key this stays false, and the box and the text are disabled.
    bool available = false;
    if (keyNo != 0) {
        GrRect rect{};
        int32_t kind = 0;
        // In a graphic block the key's position decides: the terminal must know one, of a kind
        // other than 0, 3 and 4.
        available = m_sourceBlock.IsGraphicBlock() && m_terminal.GetKeyPosition(keyNo, rect, kind) && kind != 0 &&
                    kind != 3 && kind != 4;
        // A key that fails the first test, say with kind 3, still qualifies if the terminal has a
        // key field converter and the key lies in its key field range.
        available = available || (m_terminal.GetTOKeyField() && IsKeyInRange(m_terminal.GetKeyFieldKeys(), keyNo));
    }
    // The box shows the stored setting, which only OK changes.
    m_insertBox->setChecked(available && m_insert == 1);
    for (QWidget* control : std::initializer_list<QWidget*>{m_insertBox, m_keyFieldLabel, m_keyFieldEdit})
        control->setEnabled(available);
}

void CDiaSelectFKeyLocal::StoreToProject()
{
    // Takes over 0 as well when no radio is checked, in place of the initial 1.
    m_chosenKey = GetCheckedKey(m_radios);
}

} // namespace td
