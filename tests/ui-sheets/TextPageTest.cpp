// The text pages of the static text, the touch key and the graphic multiple choice, each
// hosted in a framework sheet over a real object in a populated project's graphic block
// with the page's binding rows, driven offscreen as a user drives them.

#include "ui-sheets/SymbolTextOBCPageSheet.h"

#include "objects/graphics/DGrMultipleChoice.h"
#include "objects/graphics/DGrStaticText.h"
#include "objects/graphics/DGrTouchKey.h"
#include "support/GeneralPageCaption.h"
#include "ui/controls/CColorSelectButton.h"
#include "ui/controls/CUniCodeEdit.h"
#include "ui/sheets/DiaGrMultiChoiceGeneral.h"
#include "ui/sheets/DiaGrTextGeneral.h"
#include "ui/sheets/DiaGrTouchKeyText.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

namespace td::test {
namespace {

// Fixture for tests that put a real object in the graphic block, open a page over it, act on its
// controls, press OK and then read the object itself. The reference a test holds is the object
// handed to the sheet, so the checks after OK show what the page wrote back.
class TextPage : public GraphicPageTest {
protected:
    // Starts from centered text (3) with a raised frame (1), so a page opened over it must show
    // both choices already checked, and a test that picks another button sees the value change.
    DGrStaticText& AddText()
    {
        auto& text = AddToBlock(new DGrStaticText(10, 100));
        text.text.SetText("Hello");
        text.adjust.SetValue(3);
        text.frame.SetValue(1);
        return text;
    }
};

TEST_F(TextPage, TheStaticTextPageShowsAndWritesEveryRow)
{
    DGrStaticText& text = AddText();
    PageSheet<DGrStaticText> sheet(text);
    auto* page = sheet.AddBound(new DiaGrTextGeneral(kGeneral));
    Show(sheet, page);
    ASSERT_TRUE(Project().IsUnicodeTextMode());
    EXPECT_EQ(page->TextEdit()->text(), "Hello");
    // Center is value 3, Raised 1.
    EXPECT_TRUE(page->AlignmentButton(1)->isChecked());
    // Border buttons count in step with the stored value: button 1 stands for 1, and the click on
    // button 2 below stores 2. Alignment buttons do not, as button 1 stands for 3.
    EXPECT_TRUE(page->BorderButton(1)->isChecked());

    TypeAny(page->TextEdit(), QString::fromUtf8("Grüße ÅÄÖ"));
    ClickButton(page->BorderButton(2));
    Click(sheet, QDialogButtonBox::Ok);
    // An assertion rather than an expectation, since the object's values mean nothing for this
    // test unless OK was accepted.
    ASSERT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(text.text.GetWideText(), u"Grüße ÅÄÖ");
    EXPECT_EQ(text.frame.GetValue(), 2);
    EXPECT_TRUE(m_document.modified);
}

TEST_F(TextPage, AlignmentButtonsStoreRightOneLeftTwoCenterThree)
{
    // Each pair is a button index and the value it must store. The buttons run left, center, right
    // while the values run right, left, center, so neither can be computed from the other by a
    // fixed offset.
    for (const auto& [index, value] : {std::pair{2, 1}, std::pair{0, 2}, std::pair{1, 3}}) {
        SCOPED_TRACE(index);
        // Each pass adds a further text to the same block and opens its own sheet, so no pass
        // inherits the value stored by the one before.
        DGrStaticText& text = AddText();
        // The starting value must differ from the expected one, or a click that stored nothing
        // would pass. Index 2 expects 1 and starts at 2; indexes 0 and 1 expect 2 and 3 and start
        // at 1.
        text.adjust.SetValue(index == 2 ? 2 : 1);
        PageSheet<DGrStaticText> sheet(text);
        auto* page = sheet.AddBound(new DiaGrTextGeneral(kGeneral));
        Show(sheet, page);
        ClickButton(page->AlignmentButton(index));
        Click(sheet, QDialogButtonBox::Ok);
        ASSERT_EQ(sheet.result(), QDialog::Accepted);
        EXPECT_EQ(text.adjust.GetValue(), value);
    }
}

// Outside Unicode text mode the text is 8-bit; a border style the model lacks is disabled.
TEST_F(TextPage, An8BitModelEditsTheTextAs8BitAndDisablesItsMissingBorder)
{
    // The model is chosen before the text is added, so that the text lies in the project the page
    // works with.
    UseModel("ZEVQ700_200");
    ASSERT_FALSE(Project().IsUnicodeTextMode());
    DGrStaticText& text = AddText();
    PageSheet<DGrStaticText> sheet(text);
    auto* page = sheet.AddBound(new DiaGrTextGeneral(kGeneral));
    Show(sheet, page);
    EXPECT_EQ(page->TextEdit()->text(), "Hello");
    EXPECT_TRUE(page->TextEdit()->isEnabled());
    // All three buttons are disabled even though the text carries frame value 1, while the text
    // edit stays usable.
    for (int index = 0; index < 3; ++index)
        EXPECT_FALSE(page->BorderButton(index)->isEnabled()) << index;
    Type(page->TextEdit(), "Pump 2");
    Click(sheet, QDialogButtonBox::Ok);
    ASSERT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(text.text.GetCurrentText(), "Pump 2");
}

TEST_F(TextPage, TheTouchKeyTextLinesTakeFortyCharactersAndThePlacementGrid)
{
    UseModel("TAVIRO41_420");
    DGrTouchKey& key = AddToBlock(new DGrTouchKey);
    key.IO().SetText(kBit);
    // This line is set here and never typed into, so the check after OK shows that writing its
    // neighbors leaves it alone.
    key.Text(1).SetText("second");
    PageSheet<DGrTouchKey> sheet(key);
    auto* page = sheet.AddBound(new DiaGrTouchKeyText(kGeneral));
    Show(sheet, page);
    EXPECT_EQ(page->LineEdit(1)->text(), "second");
    // The default placement 5 is "Mid center".
    EXPECT_TRUE(page->PlacementButton(4)->isChecked());
    const QString longest(40, QChar('x'));
    // Types 41 characters; the edit keeps the first 40 and drops the "y" at once, before OK is
    // pressed.
    Type(page->LineEdit(0), longest + "y");
    EXPECT_EQ(page->LineEdit(0)->text(), longest);
    Type(page->LineEdit(4), "last");
    // Placement values are the button index plus one: button 4 showed the default 5, and button 8
    // stores 9.
    ClickButton(page->PlacementButton(8));
    ClickButton(page->AlignmentButton(2));
    Click(sheet, QDialogButtonBox::Ok);
    ASSERT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(key.Text(0).GetWideText(), longest.toStdU16String());
    EXPECT_EQ(key.Text(1).GetWideText(), u"second");
    EXPECT_EQ(key.Text(4).GetWideText(), u"last");
    EXPECT_EQ(key.TextPosition().GetValue(), 9);
    EXPECT_EQ(key.Adjust().GetValue(), 1);
}

TEST_F(TextPage, TheMultipleChoiceRowsWriteTheirTextsAndMarks)
{
    auto& choice = AddToBlock(new DGrMultipleChoice);
    choice.io.SetText(kWord);
    choice.texts[0].SetText("Off");
    // The first mark starts set and the last one clear, so one click on each box tests both
    // directions: box 0 ends false and box 7 true.
    choice.mans[0].SetValue(true);
    PageSheet<DGrMultipleChoice> sheet(choice);
    // The page takes the sheet's signal as well as its caption; the object's address is then shown
    // and edited through the page's Signal().
    auto* page = sheet.AddBound(new DiaGrMultiChoiceGeneral(kGeneral, sheet.signal));
    Show(sheet, page);
    EXPECT_EQ(page->TextEdit(0)->text(), "Off");
    EXPECT_TRUE(page->ManBox(0)->isChecked());
    EXPECT_FALSE(page->ManBox(7)->isChecked());
    EXPECT_EQ(page->Signal().Address()->text().toStdString(), kWord);
    Type(page->TextEdit(7), "Auto");
    ClickButton(page->ManBox(7));
    ClickButton(page->ManBox(0));
    Type(page->Signal().Address(), kWord2);
    Click(sheet, QDialogButtonBox::Ok);
    ASSERT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(choice.texts[7].GetWideText(), u"Auto");
    EXPECT_TRUE(choice.mans[7].GetValue());
    EXPECT_FALSE(choice.mans[0].GetValue());
    EXPECT_EQ(choice.io.GetAddress(), kWord2);
}

// Texts edited through the pages save, reopen equal and save the same bytes again.
TEST_F(TextPage, EditedTextsSurviveSaveAndReopen)
{
    DGrStaticText& text = AddText();
    PageSheet<DGrStaticText> sheet(text);
    auto* page = sheet.AddBound(new DiaGrTextGeneral(kGeneral));
    Show(sheet, page);
    TypeAny(page->TextEdit(), QString::fromUtf8("Ventil Ä"));
    // Button 2 stores 1, replacing the centered 3 from AddText, and the saved project is expected
    // to spell that value as "Adjust=Right".
    ClickButton(page->AlignmentButton(2));
    Click(sheet, QDialogButtonBox::Ok);
    ASSERT_EQ(sheet.result(), QDialog::Accepted);

    ExpectRoundTrip("Adjust=Right");
}

} // namespace
} // namespace td::test
