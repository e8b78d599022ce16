// The "Access" page hosted in the sheets of a touch key and of a multiple choice: the level
// number and the level name mirror each other, a level outside "0" to "8" selects nothing,
// the range edits follow the working copy's minimum and maximum fields, and the level names
// are shown in the display's code page.

#include "ui-sheets/TouchKeyAccessRectSheets.h"

#include "core/ProjectAccessors.h"
#include "objects/lists/DPassword.h"
#include "support/TestLanguageDisplay.h"
#include "support/TouchModel.h"
#include "ui/controls/CZEVComboBox.h"
#include "ui/shell/TextCodec.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace td::test {
namespace {

class InputSecurityPage : public HostedPageTest {
protected:
    DGrMultipleChoice& NewChoice(uint32_t level)
    {
        auto* choice = new DGrMultipleChoice(20, 20);
        choice->securityLevel.SetValue(level);
        return Place(choice);
    }
    DGrTouchKey& NewKey(int32_t event)
    {
        auto* key = new DGrTouchKey;
        key->SetX(100);
        key->SetY(100);
        key->Type().SetValue(TouchKeyFunction::IO);
        key->IOEventType().SetValue(event);
        key->IO().SetText(kWord);
        key->SecurityLevel().SetValue(2u);
        return Place(key);
    }
    // A press of the key on the combo box while it has the focus.
    static void Press(QComboBox* combo, Qt::Key key)
    {
        combo->setFocus();
        QTest::keyClick(combo, key);
    }
};

// Choosing in either combo selects the same row in the other; the empty name is level 0.
TEST_F(InputSecurityPage, LevelAndNameMirrorEachOther)
{
    DGrMultipleChoice& choice = NewChoice(3);
    auto sheet = Open<MultipleChoiceAccessSheet>(choice);
    ASSERT_NE(sheet->access, nullptr);
    DiaInputSecurity& page = *sheet->access;
    QComboBox* level = page.LevelCombo();
    QComboBox* name = page.NameCombo();
    ASSERT_EQ(level->count(), 9);
    ASSERT_EQ(name->count(), 9);
    EXPECT_EQ(level->currentText(), "3");
    EXPECT_EQ(name->currentText(), "Level 3");
    Press(name, Qt::Key_Up);
    EXPECT_EQ(name->currentText(), "Level 2");
    EXPECT_EQ(level->currentText(), "2");
    Press(level, Qt::Key_Home);
    EXPECT_EQ(level->currentText(), "0");
    EXPECT_EQ(name->currentText(), "");
    Press(name, Qt::Key_End);
    EXPECT_EQ(level->currentText(), "8");
    EXPECT_EQ(name->currentIndex(), 8);
    Click(*sheet, QDialogButtonBox::Ok);
    EXPECT_EQ(sheet->result(), QDialog::Accepted);
    EXPECT_EQ(choice.securityLevel.GetValue(), 8u);
    EXPECT_TRUE(choice.IsModified());
    EXPECT_TRUE(m_document.modified);
}

// A level that no row stands for selects nothing in either combo.
TEST_F(InputSecurityPage, LevelOutsideTheListSelectsNothing)
{
    DGrMultipleChoice& choice = NewChoice(9);
    auto sheet = Open<MultipleChoiceAccessSheet>(choice);
    EXPECT_EQ(sheet->access->LevelCombo()->currentIndex(), -1);
    EXPECT_EQ(sheet->access->NameCombo()->currentIndex(), -1);
    Click(*sheet, QDialogButtonBox::Cancel);
}

// The multiple choice has no input range: both edits are disabled and show the page's own
// values.
TEST_F(InputSecurityPage, MultipleChoiceRangeEditsAreDisabledWithThePageValues)
{
    auto sheet = Open<MultipleChoiceAccessSheet>(NewChoice(1));
    DiaInputSecurity& page = *sheet->access;
    EXPECT_FALSE(page.MinEdit()->isEnabled());
    EXPECT_FALSE(page.MinLabel()->isEnabled());
    EXPECT_FALSE(page.MaxEdit()->isEnabled());
    EXPECT_FALSE(page.MaxLabel()->isEnabled());
    EXPECT_EQ(page.MinEdit()->text(), "76");
    EXPECT_EQ(page.MaxEdit()->text(), "77");
    Click(*sheet, QDialogButtonBox::Cancel);
}

// The touch key's range edits are open while its event takes an analog input, show its
// limits, and OK writes what was typed; with another event they are closed.
TEST_F(InputSecurityPage, TouchKeyRangeFollowsTheAnalogInputEvent)
{
    UseModel(kTouchModel);
    DGrTouchKey& input = NewKey(TouchKeyEvent::InpAnalog);
    auto sheet = Open<TouchKeySheet>(input);
    ASSERT_NE(sheet->access, nullptr);
    ShowPage(*sheet, sheet->access);
    DiaInputSecurity& page = *sheet->access;
    ASSERT_TRUE(page.MinEdit()->isEnabled());
    EXPECT_TRUE(page.MaxEdit()->isEnabled());
    EXPECT_EQ(page.MinEdit()->text(), "-32768");
    EXPECT_EQ(page.MaxEdit()->text(), "32767");
    EXPECT_EQ(page.LevelCombo()->currentText(), "2");
    Type(page.MinEdit(), "-10");
    Type(page.MaxEdit(), "250.5");
    Click(*sheet, QDialogButtonBox::Ok);
    EXPECT_EQ(sheet->result(), QDialog::Accepted);
    EXPECT_EQ(input.MinValue().GetValue(), -10.0);
    EXPECT_EQ(input.MaxValue().GetValue(), 250.5);

    auto other = Open<TouchKeySheet>(NewKey(TouchKeyEvent::Momentary));
    ShowPage(*other, other->access);
    EXPECT_FALSE(other->access->MinEdit()->isEnabled());
    EXPECT_FALSE(other->access->MaxEdit()->isEnabled());
    Click(*other, QDialogButtonBox::Cancel);
}

// Level names above 127 are converted from the terminal's code page, unless the name combo
// shows the terminal's characters itself.
TEST_F(InputSecurityPage, LevelNamesAreConvertedUnlessTheComboShowsTerminalText)
{
    // "\x81" is u-umlaut in the terminal's code page 850, "\xFC" in the display's 1252.
    GetProjectPassword()->names[4].SetText("\x81"
                                           "BER");
    TestLanguageDisplay display;
    for (const bool terminalText : {false, true}) {
        SCOPED_TRACE(terminalText);
        display.oemDisplay = terminalText;
        auto sheet = Open<MultipleChoiceAccessSheet>(NewChoice(5));
        const QString shown = sheet->access->NameCombo()->currentText();
        EXPECT_EQ(shown, terminalText ? FromAnsi("\x81"
                                                 "BER")
                                      : QString::fromUtf8("\xC3\xBC"
                                                          "BER"));
        Click(*sheet, QDialogButtonBox::Cancel);
    }
}

} // namespace
} // namespace td::test
