// Language files: the texts, tips and help file of another language, chosen at start-up
// from the settings and in the language dialog.

#include "ui/ShellFixture.h"

#include "ui/dialogs/CIOButton.h"
#include "ui/dialogs/NumberRange.h"
#include "ui/graphic/CDiaCreateSeries.h"
#include "ui/shell/CChooseLanguage.h"
#include "ui/shell/CTipDlg.h"
#include "ui/symbol/CDiaSymbEdResize.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace td::test {
namespace {

// Writes four language files into the program folder before each test and checks which of them the
// program lists, accepts and uses. A test that starts in another language sets Language_DLL before
// Start(), since that is when the setting is read. The dialog path goes through CChooseLanguage:
// it is built after Start(), a row is made current, and accept() stores the file name and switches
// the texts. LoadResString, the help path and the tip dialog then show what took effect.
class LanguageTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // The program's version is 3.1.7.2: only the last two numbers must match.
        WriteLanguage("langdeu.lng", "3.1.7.2", "523=Deutsch\n451=Fassung\n");
        WriteLanguage("langfra.lng", "3.1.8.0", "523=Francais\n");
        WriteLanguage("langnor.lng", "9.9.7.2", "523=Norsk\n");
        // The version fits, but there is no text 523, the name shown in the list, so this file is
        // left out.
        WriteLanguage("langxxx.lng", "3.1.7.2", "451=Version\n");
    }
    static std::vector<std::string> Listed(const CChooseLanguage& dialog)
    {
        std::vector<std::string> names;
        for (int i = 0; i < dialog.LanguageList()->count(); ++i)
            names.push_back(dialog.LanguageList()->item(i)->text().toStdString());
        return names;
    }
};

TEST_F(LanguageTest, OnlyFilesOfTheProgramsLowVersionNumberWithANameAreListed)
{
    ASSERT_TRUE(Start());
    CChooseLanguage dialog;
    // The program's own language takes row 0 and langdeu.lng row 1; the tests below select by
    // these rows.
    EXPECT_EQ(Listed(dialog), (std::vector<std::string>{"English", "Deutsch", "Norsk"}));
    ASSERT_NE(dialog.LanguageList()->currentItem(), nullptr);
    EXPECT_EQ(dialog.LanguageList()->currentItem()->text(), "English");
}

TEST_F(LanguageTest, FileOfAnotherVersionIsRefusedAtStartUp)
{
    Settings().WriteProfileString("General", "Language_DLL", "langfra.lng");
    ASSERT_TRUE(Start());
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "Language file: " + (m_programFolder / "langfra.lng").string() +
                                 " has wrong file version!");
    // After the refusal the texts come from the program itself.
    EXPECT_EQ(LoadResString(523), "English");
}

TEST_F(LanguageTest, ChosenFileGivesTheTextsTipsAndHelpFile)
{
    std::ofstream(m_programFolder / "langdeu.hlp") << "help";
    std::ofstream(m_programFolder / "langdeu.txt") << "Erster Tipp\n";
    Settings().WriteProfileString("General", "Language_DLL", "langdeu.lng");
    ASSERT_TRUE(Start());
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(LoadResString(523), "Deutsch");
    EXPECT_EQ(App().GetVersionText(), "Fassung 3.1.7.2");
    EXPECT_EQ(App().GetHelpFilePath(), m_programFolder / "langdeu.hlp");
    CTipDlg tip;
    EXPECT_EQ(tip.GetTipText(), "Erster Tipp");
}

TEST_F(LanguageTest, ChoosingTheProgramsOwnLanguageWritesExeAndResetsTheHelpFile)
{
    Settings().WriteProfileString("General", "Language_DLL", "langnor.lng");
    ASSERT_TRUE(Start());
    // Makes sure the file is in use first, or the return to "English" below would prove nothing.
    ASSERT_EQ(LoadResString(523), "Norsk");
    CChooseLanguage dialog;
    EXPECT_EQ(dialog.LanguageList()->currentItem()->text(), "Norsk");
    dialog.LanguageList()->setCurrentRow(0);
    dialog.accept();
    EXPECT_EQ(Settings().GetProfileString("General", "Language_DLL"), "EXE");
    EXPECT_EQ(LoadResString(523), "English");
    EXPECT_EQ(App().GetHelpFilePath(), m_programFolder / "terminal_designer.hlp");
}

TEST_F(LanguageTest, ChoosingAFileUsesItsTextsAtOnce)
{
    ASSERT_TRUE(Start());
    CChooseLanguage dialog;
    dialog.LanguageList()->setCurrentRow(1);
    dialog.accept();
    EXPECT_EQ(Settings().GetProfileString("General", "Language_DLL"), "langdeu.lng");
    EXPECT_EQ(LoadResString(523), "Deutsch");
    // No langdeu.hlp is written in this test, so the help file remains the program's own although
    // the texts are German.
    EXPECT_EQ(App().GetHelpFilePath(), m_programFolder / "terminal_designer.hlp");
}

// A language file holds ANSI texts: its letters beyond ASCII showed as replacement
// characters on the I/O button, in the symbol editor's resize dialog, in the series dialog
// and in the range message of number entries.
TEST_F(LanguageTest, LettersBeyondAsciiShowAsTheFileHasThem)
{
    // The literal is split after \xDF because a hex escape takes in every hex digit that follows
    // it, and the "e" would be read as part of the number.
    UseLanguage("581=\xC4/A\n682=Gr\xF6\xDF" "e\n695=Abw\xE4rts\n693=Neue R\xE6kker:\n"
                "61716=V\xE6lg et heltal fra %1 af %2.\n");
    ASSERT_TRUE(Start());
    ASSERT_NE(OpenProjectDocument(WriteProject("plant.hna")), nullptr);

    CIOButton button;
    EXPECT_EQ(button.text(), QString::fromUtf8("\u00C4/A"));
    CDiaSymbEdResize resize;
    EXPECT_EQ(resize.windowTitle(), QString::fromUtf8("Gr\u00F6\u00DFe"));
    CDiaCreateSeries series;
    series.show();
    auto* down = series.findChild<QRadioButton*>(QString::number(CDiaCreateSeries::kFirstDirection));
    auto* count = series.findChild<QLabel*>(QString::number(CDiaCreateSeries::kCountLabel));
    ASSERT_TRUE(down && count);
    EXPECT_EQ(down->text(), QString::fromUtf8("Abw\u00E4rts"));
    EXPECT_EQ(count->text(), QString::fromUtf8("Neue R\u00E6kker:"));
    series.reject();

    QLineEdit edit;
    // 5 lies outside 0 to 3, so the check fails and the limits replace %1 and %2.
    EXPECT_FALSE(CheckNumberRange(&edit, 5, 0, 3));
    ASSERT_FALSE(Messages().empty());
    // The message keeps the file's ANSI byte E6, while the widgets above hold the same letter as
    // Unicode.
    EXPECT_EQ(Messages().back(), "V\xE6lg et heltal fra 0 af 3.");
}

} // namespace
} // namespace td::test
