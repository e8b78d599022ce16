// The key field dialog on a real project of a model with a key-field range of six keys
// starting at key 2 (in English and "Russkij"): columns, size rules, focus, stored texts,
// Cancel and the labels' library texts.

#include "PanelFixture.h"

#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DKeyField.h"
#include "support/LanguageTables.h"
#include "ui/controls/CUniCodeEdit.h"
#include "ui/panels/DiaKeyField.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

namespace td::test {
namespace {

// Opens the key field dialog on a block's labels and checks what its columns show, which of them
// can be edited and what OK or Cancel leaves in the block. Field returns the block's own object,
// the same one that Open hands to the dialog, so tests set a size through it beforehand and read
// the results from it afterwards. Upper and Lower reach the text fields by column and need an open
// dialog. The range starts at key 2, so column 0 is F2 and column 2 is F4.
class KeyFieldDialog : public PanelTest {
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        OpenFixture(kKeyFieldProject);
    }
    DKeyField& Field(int32_t blockNo = kGraphicBlockNo)
    {
        DBlock* block = GetBlockContainer()->FindBlock(blockNo);
        EXPECT_NE(block, nullptr);
        return block->GetKeyField();
    }
    DiaKeyField& Open(int32_t focusKeyNo = -1, int32_t blockNo = kGraphicBlockNo)
    {
        m_dialog = std::make_unique<DiaKeyField>(Field(blockNo), focusKeyNo);
        m_dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_dialog.get()));
        return *m_dialog;
    }
    CUniCodeEdit* Upper(int column) { return Item<CUniCodeEdit>(*m_dialog, DiaKeyField::kUpperIds[column]); }
    CUniCodeEdit* Lower(int column) { return Item<CUniCodeEdit>(*m_dialog, DiaKeyField::kLowerIds[column]); }
    void TearDown() override
    {
        // The dialog works on a key field inside the open project, so it is destroyed before the
        // base class tears down.
        m_dialog.reset();
        PanelTest::TearDown();
    }

    std::unique_ptr<DiaKeyField> m_dialog;
};

TEST_F(KeyFieldDialog, OpensWithTheRangesKeyNamesAndTheStoredTexts)
{
    DiaKeyField& dialog = Open();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Item<QLabel>(dialog, DiaKeyField::kKeyNameIds[i])->text(), QStringLiteral("F%1").arg(i + 2));
    EXPECT_TRUE(Item<QRadioButton>(dialog, DiaKeyField::kTwoLines)->isChecked());
    // Qt counts a control as visible only once its window is shown, which Open has done. This
    // therefore proves that the radio itself is hidden.
    EXPECT_FALSE(Item<QRadioButton>(dialog, DiaKeyField::kUpperOnly)->isVisible());
    EXPECT_EQ(Upper(0)->text(), "Up");
    EXPECT_EQ(Lower(0)->text(), "Start");
    EXPECT_EQ(Lower(1)->text(), "Stop");
    EXPECT_TRUE(Item<QCheckBox>(dialog, DiaKeyField::kShowEmpty)->isVisible());
}

TEST_F(KeyFieldDialog, SizeRadiosEnableTheTextRows)
{
    DiaKeyField& dialog = Open();
    struct Case {
        int32_t radio;
        bool texts, upper, lower;
    };
    // One line uses the lower row alone, so the upper fields and their label stay disabled there,
    // and the disabled size switches off the whole group.
    for (const Case& c : {Case{DiaKeyField::kDisabled, false, false, false},
                          Case{DiaKeyField::kOneLine, true, false, true},
                          Case{DiaKeyField::kTwoLines, true, true, true}}) {
        SCOPED_TRACE(c.radio);
        Click(dialog, c.radio);
        EXPECT_EQ(Item(dialog, DiaKeyField::kTextsGroup)->isEnabled(), c.texts);
        EXPECT_EQ(Item(dialog, DiaKeyField::kUpperLabel)->isEnabled(), c.upper);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(Upper(i)->isEnabled(), c.upper) << i;
            EXPECT_EQ(Lower(i)->isEnabled(), c.lower) << i;
        }
    }
}

TEST_F(KeyFieldDialog, StoredUpperOnlySizeIsShownAndSavedAsTwoLines)
{
    // The size is set before Open because the dialog takes its radios from the stored value.
    Field().size.SetValue(3u);
    DiaKeyField& dialog = Open();
    EXPECT_TRUE(Item<QRadioButton>(dialog, DiaKeyField::kTwoLines)->isChecked());
    EXPECT_FALSE(Item<QRadioButton>(dialog, DiaKeyField::kUpperOnly)->isChecked());
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // OK turns the stored 3 into 2 although no control was touched.
    EXPECT_EQ(Field().size.GetValue(), 2u);
}

TEST_F(KeyFieldDialog, TextBlockNeverOffersShowEmpty)
{
    DiaKeyField& dialog = Open(-1, kTextBlockNo);
    EXPECT_FALSE(Item<QCheckBox>(dialog, DiaKeyField::kShowEmpty)->isVisible());
}

TEST_F(KeyFieldDialog, FocusGoesToTheKeysUpperTextWithTwoLinesElseItsLowerText)
{
    // Key 4 is the third key of the range from key 2, so its column is 4 - 2 = 2.
    Open(4);
    EXPECT_EQ(QApplication::focusWidget(), Upper(2));
    m_dialog.reset();
    // Size 1 is one line, where the upper fields are disabled and the focus has to go to the lower
    // one.
    Field().size.SetValue(1u);
    Open(4);
    EXPECT_EQ(QApplication::focusWidget(), Lower(2));
}

TEST_F(KeyFieldDialog, OkStoresTextsWithoutLeadingBlanksAndMarksTheProjectModified)
{
    DiaKeyField& dialog = Open();
    Lower(2)->setFocus();
    // The two blanks in front are typed on purpose: the stored text must be "Go".
    QTest::keyClicks(Lower(2), "  Go");
    Click(dialog, DiaKeyField::kOneLine);
    // Item 1 is the OK button, and item 2, used by the Cancel test, is Cancel.
    QTest::mouseClick(Item<QAbstractButton>(dialog, 1), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Field().lower[2].GetTextValue(), "Go");
    // Switching to one line must not disturb a label that was not edited.
    EXPECT_EQ(Field().lower[0].GetTextValue(), "Start");
    EXPECT_EQ(Field().size.GetValue(), 1u);
    EXPECT_TRUE(DocumentModified());
    ExpectReopensEqualAndResavesIdentical();
}

TEST_F(KeyFieldDialog, CancelLeavesTheBlockUnchanged)
{
    // The bytes are taken before the dialog opens, so they would also reveal a change made by
    // merely opening it.
    const std::string before = SavedBytes();
    DiaKeyField& dialog = Open();
    QTest::keyClicks(Lower(3), "Changed");
    // A text and the size are both changed, so Cancel has to drop either kind of edit.
    Click(dialog, DiaKeyField::kDisabled);
    QTest::mouseClick(Item<QAbstractButton>(dialog, 2), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(SavedBytes(), before);
    EXPECT_FALSE(DocumentModified());
}

// A typed label was tested on a candidate label that became a new library text at every
// test: OK in a multi-language project left library texts without a user.
TEST_F(KeyFieldDialog, OkInAMultiLanguageProjectLeavesNoLibraryTextWithoutAUser)
{
    ASSERT_TRUE(Project().IsMultiLanguageOn());
    const std::filesystem::path saved = m_temp / "labels.hna";
    ASSERT_TRUE(WriteProjectFile(Project(), saved));
    // The project must start without unused texts, or one found at the end could not be put down
    // to the dialog.
    ASSERT_EQ(UnusedLanguageTexts(saved), std::set<uint32_t>{});
    DiaKeyField& dialog = Open();
    Lower(2)->setFocus();
    QTest::keyClicks(Lower(2), "Go");
    // The same word already stands in the upper field of column 0, so this also covers a label
    // whose text is in use elsewhere.
    Upper(1)->setFocus();
    QTest::keyClicks(Upper(1), "Up");
    Click(dialog, DiaKeyField::kTwoLines);
    QTest::mouseClick(Item<QAbstractButton>(dialog, 1), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Field().lower[2].GetCurrentText(), "Go");
    EXPECT_EQ(Field().upper[1].GetCurrentText(), "Up");
    // The project is written again over the first file, so the count below sees the state after
    // OK.
    ASSERT_TRUE(WriteProjectFile(Project(), saved));
    EXPECT_EQ(UnusedLanguageTexts(saved), std::set<uint32_t>{});
}

// A model whose key-field range is the three keys from key 1: F1 to F3 are named, and the
// names of the three columns beyond stay blank (they showed "F5" to "F7").
TEST_F(PanelTest, KeyFieldDialogNamesOnlyTheKeysOfTheModelsRange)
{
    OpenFixture("keyfield-three-keys.hna");
    DBlock* block = GetBlockContainer()->FindBlock(3);
    ASSERT_NE(block, nullptr);
    DiaKeyField dialog(block->GetKeyField(), -1);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // The dialog has six columns whatever the range, so a range of three keys leaves the last
    // three names blank.
    const QStringList names = {"F1", "F2", "F3", "", "", ""};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Item<QLabel>(dialog, DiaKeyField::kKeyNameIds[i])->text(), names[i]) << i;
    }
    dialog.reject();
    EXPECT_FALSE(DocumentModified());
}

} // namespace
} // namespace td::test
