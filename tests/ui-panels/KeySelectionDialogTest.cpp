// The key selection dialogs of a jump between two blocks, on real projects: which keys are
// free, which one is offered first, the key field option, and the display signal dialog.

#include "PanelFixture.h"

#include "compiler/blocks/TOBlock.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/lists/DKey.h"
#include "objects/lists/DKeyContainer.h"
#include "objects/lists/KeySteps.h"
#include "terminal/Terminal.h"
#include "ui/controls/CUniCodeEdit.h"
#include "ui/panels/CDiaSelectFKeyGlobal.h"
#include "ui/panels/CDiaSelectFKeyIO.h"
#include "ui/panels/CDiaSelectFKeyLocal.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

namespace td::test {
namespace {

// Each test opens a fixture project, gives a dialog to Show and then works it with real mouse
// clicks and key strokes, as a user would. Show keeps the dialog in m_dialog, and Key and Ok act
// on whatever is held there, so Show has to come first. OK and Cancel leave the dialog object
// alive, which is why the chosen key, the texts and the result can still be read afterwards. The
// display signal tests also look at the block itself, at the prompts that were asked and at the
// document's modified flag.
class KeySelectionDialog : public PanelTest {
protected:
    DBlock& Block(int32_t blockNo)
    {
        DBlock* block = GetBlockContainer()->FindBlock(blockNo);
        EXPECT_NE(block, nullptr);
        return *block;
    }
    // Takes ownership and returns the dialog under its own type, so a test can still call members
    // such as GetChosenKey that QDialog lacks. The static_cast is sound because the object just
    // stored was a Dialog. Another Show destroys the previous dialog, so a reference from an
    // earlier call must not be used after it.
    template <typename Dialog>
    Dialog& Show(std::unique_ptr<Dialog> dialog)
    {
        dialog->show();
        // Clicks and focus need a window that is really on the screen, so the helper waits here
        // before a test sends input.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        m_dialog = std::move(dialog);
        return static_cast<Dialog&>(*m_dialog);
    }
    // Key numbers start at 1 and the radio buttons' ids at 736: F1 is 736, F9 is 744.
    QRadioButton* Key(int32_t keyNo) { return Item<QRadioButton>(*m_dialog, 735 + keyNo); }
    void Ok() { QTest::mouseClick(Item<QAbstractButton>(*m_dialog, 1), Qt::LeftButton); }
    void TearDown() override
    {
        // The dialogs are built on the project, its blocks and the terminal, so the dialog goes
        // before the base class takes its set-up down.
        m_dialog.reset();
        PanelTest::TearDown();
    }

    std::unique_ptr<QDialog> m_dialog;
};

TEST_F(KeySelectionDialog, DefinedKeysAreDisabledWithTheirDescriptionsAndTheLowestFreeIsChecked)
{
    OpenFixture(kKeysProject);
    auto& dialog = Show(std::make_unique<CDiaSelectFKeyLocal>(Project(), Block(kGraphicBlockNo), nullptr,
                                                               *GetCurrentTerminal()));
    EXPECT_FALSE(Key(1)->isEnabled());
    EXPECT_EQ(Key(1)->text().toStdString(), "F1 I/O  M8192");
    EXPECT_EQ(Key(3)->text().toStdString(), "F3 Jump to specified block 12 ");
    EXPECT_TRUE(Key(7)->isEnabled());
    // A free key shows its bare name, while a defined one adds its function and target as above.
    EXPECT_EQ(Key(7)->text(), "F7");
    EXPECT_TRUE(Key(7)->isChecked());
    // The model has 16 local keys.
    EXPECT_FALSE(Key(17)->isEnabled());
    EXPECT_EQ(Key(17)->text().trimmed(), "F17");
    EXPECT_TRUE(Item(dialog, 1)->isEnabled());
    // 736 is F1, so eight further is F9, the key expected from GetChosenKey below.
    Click(dialog, 736 + 8);
    Ok();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetChosenKey(), 9);
}

TEST_F(KeySelectionDialog, LowestFreeKeyOfTheKeyFieldRangeComesFirstAndOffersTheKeyField)
{
    OpenFixture(kKeyFieldProject);
    auto& dialog = Show(std::make_unique<CDiaSelectFKeyLocal>(Project(), Block(kTextBlockNo), nullptr,
                                                               *GetCurrentTerminal()));
    EXPECT_TRUE(Key(1)->isEnabled());
    EXPECT_TRUE(Key(2)->isChecked()) << "key 2 starts the key-field range";
    auto* insert = Item<QCheckBox>(dialog, CDiaSelectFKeyLocal::kInsertKeyField);
    EXPECT_TRUE(insert->isEnabled());
    EXPECT_TRUE(insert->isChecked());
    // The tick is taken off here so that the check after the next two key choices can tell the
    // stored setting from the last click.
    ClickIndicator(insert);
    EXPECT_FALSE(insert->isChecked());
    // Key 1 lies outside the range and a text block has no key positions.
    Click(dialog, 736);
    EXPECT_FALSE(insert->isEnabled());
    EXPECT_FALSE(Item(dialog, CDiaSelectFKeyLocal::kKeyFieldText)->isEnabled());
    // 738 is F3, back inside the range, so the box and the text field become usable again.
    Click(dialog, 738);
    EXPECT_TRUE(insert->isChecked()) << "the box shows the stored setting, which only OK changes";
    auto* text = Item<CUniCodeEdit>(dialog, CDiaSelectFKeyLocal::kKeyFieldText);
    text->setFocus();
    QTest::keyClicks(text, "Next");
    Ok();
    EXPECT_EQ(dialog.GetChosenKey(), 3);
    // The box was ticked again when OK was pressed, so the option comes back as 1 although it had
    // been unticked earlier.
    EXPECT_EQ(dialog.InsertKeyField(), 1);
    EXPECT_EQ(dialog.KeyFieldText(), "Next");
}

// The key field text was limited to one label of the key field, six characters: the target
// block's name that the text starts as lost its end, and the text was never long enough
// for the label's second line.
TEST_F(KeySelectionDialog, KeyFieldTextTakesAsManyCharactersAsABlockName)
{
    OpenFixture(kKeyFieldProject);
    auto* blocks = dynamic_cast<TOBlock*>(GetCurrentTerminal()->GetTOBlock());
    ASSERT_NE(blocks, nullptr);
    const int32_t limit = blocks->GetMaxBlockNameLength();
    // "Filling line" has 12 characters. The limit must be larger, or no typed character would fit
    // and the subtraction at the end of the test would have nothing left to fill.
    ASSERT_GT(limit, 12);
    auto created =
        std::make_unique<CDiaSelectFKeyLocal>(Project(), Block(kTextBlockNo), nullptr, *GetCurrentTerminal());
    // Set while the dialog is not yet shown, because the field is expected to start with this
    // text.
    created->KeyFieldText() = "Filling line";
    auto& dialog = Show(std::move(created));
    auto* text = Item<CUniCodeEdit>(dialog, CDiaSelectFKeyLocal::kKeyFieldText);
    ASSERT_TRUE(text->isEnabled());
    EXPECT_EQ(text->maxLength(), limit);
    EXPECT_EQ(text->text(), "Filling line");
    text->setFocus();
    // Types as many characters as the whole field holds, although 12 are already there. With a
    // limit of 20, for example, 8 would be taken and the other 12 dropped.
    QTest::keyClicks(text, QString(limit, 'x'));
    EXPECT_EQ(text->text().size(), limit);
    Ok();
    EXPECT_EQ(dialog.KeyFieldText(), "Filling line" + std::string(size_t(limit) - 12, 'x'));
}

TEST_F(KeySelectionDialog, GlobalDialogOffersTheProjectsFreeKeysAndNoFreeKeyDisablesOk)
{
    OpenFixture(kKeysProject);
    auto& dialog =
        Show(std::make_unique<CDiaSelectFKeyGlobal>(Project(), nullptr, *GetCurrentTerminal()));
    for (int32_t keyNo : {1, 2, 3})
        EXPECT_FALSE(Key(keyNo)->isEnabled()) << keyNo;
    EXPECT_TRUE(Key(4)->isChecked());
    Ok();
    EXPECT_EQ(dialog.GetChosenKey(), 4);

    DKeyContainer& keys = *GetKeyContainer();
    // Gives every key from 1 to 16 a function, including the three that were already defined, so
    // that none is left to offer.
    for (int32_t keyNo = 1; keyNo <= 16; ++keyNo) {
        DKey key(keyNo);
        key.type.SetValue(KeyFunction::Return);
        ASSERT_TRUE(keys.StoreKey(keyNo, key));
    }
    // A new dialog is needed to see the keys stored since the first one opened. It replaces that
    // one in m_dialog, so the earlier reference is dead from here on.
    auto& full = Show(std::make_unique<CDiaSelectFKeyGlobal>(Project(), nullptr, *GetCurrentTerminal()));
    EXPECT_FALSE(Item(full, 1)->isEnabled());
    // Goes past the 16 stored keys up to button 22, since buttons without a key in the model must
    // be off as well.
    for (int32_t keyNo = 1; keyNo <= 22; ++keyNo)
        EXPECT_FALSE(Key(keyNo)->isEnabled()) << keyNo;
}

TEST_F(KeySelectionDialog, DisplaySignalDialogRefusesAnEmptyAddressAndWritesTheSignalOnOk)
{
    OpenFixture(kKeysProject);
    DBlock& target = Block(PanelTest::kGraphicBlockNo);
    // Written straight to the block, which does not mark the document as modified, so the flag
    // checked below speaks for the dialog alone.
    target.ioDisplay.SetText("");
    auto& dialog = Show(std::make_unique<CDiaSelectFKeyIO>(target));
    Ok();
    // The refusal keeps the dialog open, and the same dialog then takes the valid address and a
    // second OK.
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_FALSE(m_prompt.Asked().empty());
    EXPECT_NE(m_prompt.Asked().back().text.find("Invalid I/O"), std::string::npos);
    EXPECT_FALSE(DocumentModified());
    auto* address = Item<QLineEdit>(dialog, CDiaSelectFKeyIO::kAddress);
    address->setFocus();
    QTest::keyClicks(address, "M8196");
    Ok();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(target.ioDisplay.GetAddress(), "M8196");
    EXPECT_TRUE(DocumentModified());
    ExpectReopensEqualAndResavesIdentical();
}

// OK refuses an empty address and one the driver refuses, explains why and leaves the
// block's signal; Cancel leaves it whatever was typed.
TEST_F(KeySelectionDialog, DisplaySignalDialogKeepsTheBlocksSignalOnARefusalAndOnCancel)
{
    OpenFixture(kKeysProject);
    DBlock& target = Block(PanelTest::kGraphicBlockNo);
    target.ioDisplay.SetText("M8195");
    for (const char* typed : {"", "M100"}) {
        SCOPED_TRACE(typed);
        auto& dialog = Show(std::make_unique<CDiaSelectFKeyIO>(target));
        auto* address = Item<QLineEdit>(dialog, CDiaSelectFKeyIO::kAddress);
        // Holds in the second round too, because the refusal in the first left the block's signal
        // alone.
        EXPECT_EQ(address->text(), "M8195");
        address->setFocus();
        address->selectAll();
        // Typing the empty string sends no key at all, so the old address has to be deleted
        // explicitly for that case.
        QTest::keyClick(address, Qt::Key_Delete);
        QTest::keyClicks(address, typed);
        // Forgets the previous round's prompt, so that exactly one entry below belongs to this OK.
        m_prompt.ClearAsked();
        Ok();
        EXPECT_TRUE(dialog.isVisible());
        ASSERT_EQ(m_prompt.Asked().size(), 1u);
        EXPECT_NE(m_prompt.Asked()[0].text.find("Invalid I/O"), std::string::npos);
        EXPECT_EQ(target.ioDisplay.GetAddress(), "M8195");
        EXPECT_FALSE(DocumentModified());
    }
    auto& dialog = Show(std::make_unique<CDiaSelectFKeyIO>(target));
    auto* address = Item<QLineEdit>(dialog, CDiaSelectFKeyIO::kAddress);
    address->setFocus();
    address->selectAll();
    QTest::keyClicks(address, "M8197");
    // Item 2 is the Cancel button, as item 1 is OK.
    QTest::mouseClick(Item<QAbstractButton>(dialog, 2), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(target.ioDisplay.GetAddress(), "M8195");
    EXPECT_FALSE(DocumentModified());
}

} // namespace
} // namespace td::test
