// The block options dialog on real projects: which boxes each model and kind of block
// enables, the status word after OK (the bits of options the block's own converter does not
// offer and every bit above 7 kept), Cancel, the document's modified mark, and the way in
// through the block header dialog's "St&atus..." button.

#include "BlockDialogFixture.h"

#include "objects/blocks/DSystemBlock.h"
#include "ui/project/CDiaBlockHeader.h"
#include "ui/project/CDiaBlockOptions.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>

namespace td::test {
namespace {

using Options = CDiaBlockOptions;

// The boxes in the order of their status word bits.
constexpr int32_t kBoxes[8] = {Options::kCursorOff,      Options::kCursorAtFirst,  Options::kNoMainMenuKey,
                               Options::kNoAlarmListKey, Options::kMoreIndication, Options::kAutoDataEntry,
                               Options::kNoPrev,         Options::kNoEnter};
// Bits the dialog never owns: a word with all of them set shows every one kept.
constexpr uint32_t kHighBits = 0xFFFFFF00u;

class BlockOptionsDialog : public BlockDialogTest {
protected:
    void TearDown() override
    {
        m_dialog.reset();
        BlockDialogTest::TearDown();
    }
    CDiaBlockOptions& Open(DBlock& block, bool judgeAsGraphic)
    {
        m_dialog = std::make_unique<CDiaBlockOptions>(block, judgeAsGraphic);
        m_dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_dialog.get()));
        return *m_dialog;
    }
    // A block of the kind in a new project of the model: an existing system block by its
    // number, or a new user block 5, graphic or text.
    DBlock* ProjectBlock(const char* model, int32_t systemNo, bool graphic)
    {
        Restart();
        OpenModel(model);
        if (systemNo >= 0)
            return Block(systemNo);
        DBlock* block = GetBlockContainer()->CreateBlock(5, graphic);
        m_document->SetModifiedFlag(false);
        return block;
    }

    // Bit i set for each enabled box (checked) of status bit i.
    static uint32_t BoxMask(const QWidget& dialog, bool (QCheckBox::*state)() const)
    {
        uint32_t mask = 0;
        for (uint32_t bit = 0; bit < 8; ++bit) {
            if ((Item<QCheckBox>(dialog, kBoxes[bit])->*state)())
                mask |= 1u << bit;
        }
        return mask;
    }
    static uint32_t EnabledBoxes(const QWidget& dialog) { return BoxMask(dialog, &QWidget::isEnabled); }
    static uint32_t CheckedBoxes(const QWidget& dialog) { return BoxMask(dialog, &QAbstractButton::isChecked); }
    static void Press(const QWidget& dialog, QDialogButtonBox::StandardButton which)
    {
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        QTest::mouseClick(buttons->button(which), Qt::LeftButton);
    }

    std::unique_ptr<CDiaBlockOptions> m_dialog;
};

TEST_F(BlockOptionsDialog, BoxesAreEnabledWhereTheConverterOffersTheirOption)
{
    struct Case {
        const char* model;
        int32_t systemNo;  // -1: a new user block
        bool graphic;
        bool judgeAsGraphic;
        uint32_t enabled;
    };
    const Case cases[] = {
        // Graphic blocks offer the keys and auto data entry, PREV and, with languages, ENTER.
        {"TAVIRO70_420", -1, true, false, 0xec},
        {"TAVIRO70_420", -1, false, false, 0xff},
        // A text block about to become graphic is judged by the graphic converter.
        {"TAVIRO70_420", -1, false, true, 0xec},
        // System blocks: no ENTER option but on the 992 one; no alarm list key on 991.
        {"TAVIRO70_420", 990, true, false, 0x6c},
        {"TAVIRO70_420", 992, true, false, 0xec},
        {"TAVIRO70_420", 991, false, false, 0x37},
        // A touch model: the key options are gone.
        {"TAVIRO41_420", -1, true, false, 0x80},
        {"TAVIRO41_420", -1, false, false, 0x93},
        // A character model has no graphic converter: judged as graphic, nothing is offered.
        {"TAVIRO10_200", 0, false, false, 0x77},
        {"TAVIRO10_200", 0, false, true, 0x00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + std::to_string(c.systemNo) + (c.graphic ? " graphic" : " text") +
                     (c.judgeAsGraphic ? " judged as graphic" : ""));
        DBlock* block = ProjectBlock(c.model, c.systemNo, c.graphic);
        ASSERT_NE(block, nullptr);
        ASSERT_EQ(block->IsGraphicBlock(), c.graphic);
        EXPECT_EQ(EnabledBoxes(Open(*block, c.judgeAsGraphic)), c.enabled);
        m_dialog.reset();
    }
}

TEST_F(BlockOptionsDialog, OkWritesOnlyTheBitsTheBlocksOwnConverterOffers)
{
    struct Case {
        const char* name;
        const char* model;
        int32_t systemNo;
        bool graphic;
        bool judgeAsGraphic;
        uint32_t before;
        uint32_t checkedShown;
        std::vector<int> clicks;  // bits whose boxes the user clicks
        uint32_t after;
    };
    const Case cases[] = {
        // Everything offered: each click flips its bit.
        {"text block", "TAVIRO70_420", -1, false, false, kHighBits | 0x05, 0x05, {0, 3, 6, 7}, kHighBits | 0xcc},
        // Neither PREV nor ENTER on this system block: bits 6 and 7 stay set, shown clear.
        {"system 991", "TAVIRO70_420", 991, false, false, kHighBits | 0xc4, 0x04, {0, 2}, kHighBits | 0xc1},
        // The graphic converter enables only ENTER; the text converter owns bits 0 to 5
        // and ENTER but not PREV, so bit 6 stays while bit 7 follows the box.
        {"text judged as graphic", "TAVIRO41_420", -1, false, true, kHighBits | 0xc1, 0x81, {7}, kHighBits | 0x41},
        // No ENTER on a character model's text block: bit 7 kept, bit 6 written.
        {"character text", "TAVIRO10_200", 0, false, false, kHighBits | 0x80, 0x00, {0, 6}, kHighBits | 0xc1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DBlock* block = ProjectBlock(c.model, c.systemNo, c.graphic);
        ASSERT_NE(block, nullptr);
        block->statusWord.SetValue(c.before);
        CDiaBlockOptions& dialog = Open(*block, c.judgeAsGraphic);
        EXPECT_EQ(CheckedBoxes(dialog), c.checkedShown);
        for (int bit : c.clicks)
            Click(dialog, kBoxes[bit]);
        EXPECT_EQ(block->statusWord.GetValue(), c.before) << "nothing is written before OK";
        Press(dialog, QDialogButtonBox::Ok);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(block->statusWord.GetValue(), c.after);
        EXPECT_TRUE(DocumentModified());
        m_dialog.reset();
    }
}

TEST_F(BlockOptionsDialog, WithoutAConverterForTheKindEveryBoxIsDisabledAndNothingMoves)
{
    // This model has no system blocks; the header dialog hands in blocks outside the project
    // too (the one it is creating).
    OpenModel("TAVIRO5_100");
    ASSERT_EQ(Model().GetTOSystemBlock(), nullptr);
    DSystemBlock block(990);
    const uint32_t word = kHighBits | 0xd5;
    block.statusWord.SetValue(word);
    CDiaBlockOptions& dialog = Open(block, false);
    EXPECT_EQ(EnabledBoxes(dialog), 0u);
    // Bits 0 to 5 are shown; PREV and ENTER belong to no converter and show clear.
    EXPECT_EQ(CheckedBoxes(dialog), 0x15u);
    Press(dialog, QDialogButtonBox::Ok);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(block.statusWord.GetValue(), word);
}

TEST_F(BlockOptionsDialog, CancelChangesNothingAndLeavesTheDocumentUnmodified)
{
    OpenFixture(kKeysProject);
    DBlock* block = Block(kTextBlockNo);
    const uint32_t word = kHighBits | 0x21;
    block->statusWord.SetValue(word);
    m_document->SetModifiedFlag(false);
    for (bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Cancel");
        CDiaBlockOptions& dialog = Open(*block, false);
        Click(dialog, kBoxes[0]);
        Click(dialog, kBoxes[4]);
        if (escape)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            Press(dialog, QDialogButtonBox::Cancel);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_EQ(block->statusWord.GetValue(), word);
        EXPECT_FALSE(DocumentModified());
    }
}

TEST_F(BlockOptionsDialog, StatusButtonOfTheHeaderDialogRunsIt)
{
    OpenFixture(kKeysProject);
    DBlock* block = Block(kGraphicBlockNo);
    block->statusWord.SetValue(0);
    m_document->SetModifiedFlag(false);
    CDiaBlockHeader header(block);
    header.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&header));

    uint32_t enabled = 0;
    WhenModal([&enabled](QWidget* modal) {
        auto* dialog = dynamic_cast<CDiaBlockOptions*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Block Options");
        enabled = EnabledBoxes(*dialog);
        Click(*dialog, CDiaBlockOptions::kNoMainMenuKey);
        Click(*dialog, CDiaBlockOptions::kNoEnter);
        Press(*dialog, QDialogButtonBox::Ok);
    });
    Click(header, CDiaBlockHeader::kStatus);
    // The graphic block of the 70-line model, as in the table above.
    EXPECT_EQ(enabled, 0xecu);
    // The options are in the block at once; the header's Cancel does not take them back.
    EXPECT_EQ(block->statusWord.GetValue(), 0x84u);
    EXPECT_TRUE(DocumentModified());
    header.reject();
    EXPECT_EQ(block->statusWord.GetValue(), 0x84u);

    // Cancelled, the options dialog leaves the word as it was, and the header's OK keeps it.
    m_document->SetModifiedFlag(false);
    CDiaBlockHeader again(block);
    again.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&again));
    WhenModal([](QWidget* modal) {
        Click(*modal, CDiaBlockOptions::kCursorAtFirst);
        Press(*modal, QDialogButtonBox::Cancel);
    });
    Click(again, CDiaBlockHeader::kStatus);
    EXPECT_FALSE(DocumentModified());
    again.accept();
    EXPECT_EQ(again.result(), QDialog::Accepted);
    EXPECT_EQ(block->statusWord.GetValue(), 0x84u);
}

} // namespace
} // namespace td::test
