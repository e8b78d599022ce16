/*
 * Edits the low eight bits of a block's status word through check boxes. PreInitDialog reads the
 * word into m_checked, DoDataExchange moves values between that array and the boxes, and
 * StoreToProject merges the array back into the word. One index serves as table row, box and bit
 * number throughout. Which boxes are enabled can be judged by the graphic converter, but reading
 * and writing always go by the converter of the block's own type.
 */
#include "ui/project/CDiaBlockOptions.h"

#include "compiler/blocks/TOBlock.h"
#include "core/ProjectAccessors.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/blocks/DSystemBlock.h"
#include "terminal/Terminal.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/project/BlockHeaderSeam.h"
#include "ui/settings/SettingsControls.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace td {

namespace {

// One box of the dialog: bit i of the status word is the box of row i; option is the number
// the converter is asked about.
struct BlockOptionBit {
    int32_t id;
    const char* label;
    // Not the bit number: the row for bit 6 carries option 8, as the numbering skips 7.
    int32_t option;
};
// The row order fixes the bit, so reordering or inserting rows would change the meaning of stored
// status words.
constexpr BlockOptionBit kOptionBits[8] = {
    {CDiaBlockOptions::kCursorOff, "&Cursor off", 1},
    {CDiaBlockOptions::kCursorAtFirst, "Put cursor at &first man. object", 2},
    {CDiaBlockOptions::kNoMainMenuKey, "Disable &main menu key", 3},
    {CDiaBlockOptions::kNoAlarmListKey, "Disable &alarm list key", 4},
    {CDiaBlockOptions::kMoreIndication, "More &indication", 5},
    {CDiaBlockOptions::kAutoDataEntry, "Auto &data entry", 6},
    {CDiaBlockOptions::kNoPrev, "Disable &PREV function", 8},
    {CDiaBlockOptions::kNoEnter, "Disable &ENTER function", 9},
};
// Bits below this one are read and written whatever the model; the others only where the
// block's own converter offers their option.
constexpr size_t kFirstModelBit = 6;

// Types other than graphic and system blocks use the text converter. The result is null without a
// terminal or when the cast fails, and callers must accept that.
TOBlock* ownConverter(const DBlock& block)
{
    Terminal* terminal = GetCurrentTerminal();
    if (!terminal)
        return nullptr;
    switch (block.GetTypeId()) {
    case DGraphicBlock::kTypeId: return dynamic_cast<TOBlock*>(terminal->GetTOGraphicBlock());
    case DSystemBlock::kTypeId: return dynamic_cast<TOBlock*>(terminal->GetTOSystemBlock());
    default: return dynamic_cast<TOBlock*>(terminal->GetTOTextBlock());
    }
}

TOBlock* graphicConverter()
{
    Terminal* terminal = GetCurrentTerminal();
    return terminal ? dynamic_cast<TOBlock*>(terminal->GetTOGraphicBlock()) : nullptr;
}

// A null converter offers nothing, which disables the boxes and leaves only the bits below
// kFirstModelBit to be read and written.
bool offers(TOBlock* converter, size_t bit, const DBlock& block)
{
    return converter && converter->IsStatusWordBitSupported(kOptionBits[bit].option, block.GetNo());
}

// Whether the dialog reads and writes the bit of the block.
bool ownsBit(TOBlock* own, size_t bit, const DBlock& block)
{
    return bit < kFirstModelBit || offers(own, bit, block);
}

} // namespace

CDiaBlockOptions::CDiaBlockOptions(DBlock& block, bool judgeAsGraphic, QWidget* parent)
    : CDiaGeneral(parent), m_block(block), m_judgeAsGraphic(judgeAsGraphic)
{
    setWindowTitle("Block Options");
    auto* layout = new QVBoxLayout(this);
    for (size_t bit = 0; bit < m_boxes.size(); ++bit) {
        m_boxes[bit] = DialogItem(new QCheckBox(kOptionBits[bit].label), kOptionBits[bit].id);
        layout->addWidget(m_boxes[bit]);
    }
    AddOkCancel(this, layout);
}

void CDiaBlockOptions::Install()
{
    // The dialog runs modally on the stack, and the caller learns only whether it was accepted.
    SetBlockOptionsDialog([](DBlock& block, bool graphic, QWidget* parent) {
        CDiaBlockOptions dialog(block, graphic, parent);
        return dialog.exec() == QDialog::Accepted;
    });
}

void CDiaBlockOptions::PreInitDialog()
{
    TOBlock* own = ownConverter(m_block);
    const uint32_t word = m_block.statusWord.GetValue();
    // A set bit that the dialog does not own shows as unchecked. With word 0x41 and option 8 not
    // offered, box 0 is checked and box 6 is not.
    for (size_t bit = 0; bit < m_checked.size(); ++bit)
        m_checked[bit] = ownsBit(own, bit, m_block) && (word & (1u << bit)) != 0;
}

bool CDiaBlockOptions::DoDataExchange(bool save)
{
    for (size_t bit = 0; bit < m_boxes.size(); ++bit) {
        if (save)
            m_checked[bit] = m_boxes[bit]->isChecked();
        else
            m_boxes[bit]->setChecked(m_checked[bit]);
    }
    return true;
}

void CDiaBlockOptions::OnInitItems()
{
    // Enabling does not affect storing: a disabled box among the first six still has its value
    // written back, unchanged from what was read.
    TOBlock* converter = m_judgeAsGraphic ? graphicConverter() : ownConverter(m_block);
    for (size_t bit = 0; bit < m_boxes.size(); ++bit)
        m_boxes[bit]->setEnabled(offers(converter, bit, m_block));
}

void CDiaBlockOptions::StoreToProject()
{
    TOBlock* own = ownConverter(m_block);
    const uint32_t before = m_block.statusWord.GetValue();
    // Starts from the current word so that skipped bits survive. From 0x141, with options 8 and 9
    // not offered, clearing box 0 and checking box 1 gives 0x142: bits 6 and 8 stay set.
    uint32_t word = before;
    for (size_t bit = 0; bit < m_checked.size(); ++bit) {
        if (!ownsBit(own, bit, m_block))
            continue;
        const uint32_t mask = 1u << bit;
        word = m_checked[bit] ? word | mask : word & ~mask;
    }
    // An OK without changes must not mark the block as modified.
    if (word == before)
        return;
    m_block.statusWord.SetValue(word);
    m_block.SetModified(true);
}

} // namespace td
