// The multi-language sheet on the multi-language fixture (tests/data/lists/languages.hna:
// the languages 0 "English" and 2 "Chinese") and on a new project of the 70-line model
// without languages: the wizard's pages driven with the mouse and the keyboard, what
// Finish makes of them, what Cancel leaves, and settings mode with its OK and Cancel.

#include "LanguagesFixture.h"

#include "driverhost/DDriverConfig.h"
#include "objects/lists/CLangTool.h"
#include "setup/DSetupMultiLanguage.h"
#include "ui/controls/CZEVEdit.h"
#include "ui/project/CLangChoiceRegPage.h"
#include "ui/project/CLangInformationPage.h"
#include "ui/project/CLangNumLanguages.h"
#include "ui/project/CNewLangCopyFrom.h"
#include "ui/project/CNewLanguage.h"
#include "ui/project/MultiLangSheet.h"
#include "ui/shell/DialogRegistry.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <filesystem>

namespace td::test {
namespace {

// CancelWritesNothing sends this command through the main frame, so that the wizard runs as it
// does in the program; the other tests build the sheet with Open().
constexpr uint32_t kNewLanguageCommand = 30288;
constexpr const char* kEmptyModel = "TAVIRO70_420";

// The wizard's pages come in the order copy source, count, one page for each new language,
// register, information. A test opens a project, calls Open(), which keeps the sheet in m_sheet,
// and then moves with Press() and fills in the pages. What Finish made is read from the project
// through LanguageNames() and MultiLanguage(), not from the sheet. The page and button helpers
// dereference m_sheet, so Open() has to come first.
class MultiLangWizard : public LanguagesTest<QWidget> {
protected:
    // The sheet goes before the main window that is its parent.
    void TearDown() override
    {
        // A Qt parent deletes its children. A sheet still held here when the main window goes
        // would be deleted by the window and a second time by m_sheet.
        m_sheet.reset();
        LanguagesTest<QWidget>::TearDown();
    }
    // The sheet the program registers, shown; "settings" gives settings mode.
    MultiLangSheet& Open(const std::string& argument = {})
    {
        // The factory is given a name, a parent and an argument but no project, so the project is
        // made current before the dialog is built.
        SetCurrentProject(&Project());
        std::unique_ptr<QDialog> dialog = CreateRegisteredDialog("MultiLangSheet", App().GetMainFrame(), argument);
        // A second Open() in a test deletes the previous sheet here, after the new one has been
        // built. References and page pointers taken from the earlier sheet are dead from this line
        // on.
        m_sheet.reset(dynamic_cast<MultiLangSheet*>(dialog.release()));
        EXPECT_NE(m_sheet, nullptr);
        m_sheet->show();
        return *m_sheet;
    }
    // The internal driver of controller 1 given sixteen bit and sixteen word devices.
    void GiveInternalDevices()
    {
        // Sixteen devices of either kind cover M0, D5 and D10, the addresses the register tests
        // type. Call this after the project is open, because the areas are written to its driver,
        // and before the address is typed.
        DDriverConfig areas(1);
        areas.AddString("InternalMDevices", "16");
        areas.AddString("InternalDDevices", "16");
        ASSERT_TRUE(areas.WriteToDriver(Project().GetPlcDriver(1)));
    }
    void Press(QWizard::WizardButton which)
    {
        QAbstractButton* button = m_sheet->button(which);
        // A click on a hidden or disabled button would do nothing, and the test would fail later
        // at an unrelated check.
        ASSERT_TRUE(button->isVisible() && button->isEnabled()) << which;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    bool Enabled(QWizard::WizardButton which) { return m_sheet->button(which)->isEnabled(); }
    int Current() { return m_sheet->currentId(); }
    // Types the count into the count page's box as a user does.
    void TypeCount(int count)
    {
        QSpinBox* spin = m_sheet->GetCountPage()->GetCountControl();
        spin->setFocus();
        // Ctrl+A selects the old count so that the digits replace it. Without it a 2 typed at an
        // existing 1 would make 12 or 21, which the box refuses above its maximum.
        QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(spin, QString::number(count));
    }
    // n counts from zero: Page(0) is the wizard page with the id kFirstNewLanguagePage, Page(1)
    // the one after it. A lower count takes pages away, so a reference should not be kept across a
    // change of it.
    CNewLanguage& Page(int n) { return *m_sheet->GetNewLanguagePages().at(size_t(n)); }
    void TypeName(int n, const QString& name) { Type(Item<QLineEdit>(Page(n), CNewLanguage::kName), name); }
    QComboBox& Combo(QWidget& page, int id) { return *Item<QComboBox>(page, id); }
    void Choose(QComboBox& combo, const QString& text)
    {
        // findText() matches the whole text with its case and gives -1 when there is no such
        // entry. The check must stop here, because the loop would press Up at entry 0 for ever
        // while waiting for index -1.
        const int index = combo.findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        combo.setFocus();
        // The keys move the choice one entry at a time, as the user's arrows do.
        while (combo.currentIndex() != index)
            QTest::keyClick(&combo, combo.currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
    }
    DSetupMultiLanguage& MultiLanguage() { return *dynamic_cast<DSetupMultiLanguage*>(Project().GetSetupMultiLanguage()); }
    std::vector<std::string> LanguageNames()
    {
        // The expected order follows the table indexes. The fixture holds 0 and 2, so the first
        // new language takes the gap at 1 and stands between English and Chinese, and the second
        // takes 3 and follows Chinese.
        std::vector<std::string> names;
        for (const LanguageListItem& language : Project().GetLangTool().GetLanguageList())
            names.push_back(language.text);
        return names;
    }
    void SavePicture(const std::string& name)
    {
        m_sheet->grab().save(QString::fromStdString((std::filesystem::current_path() / (name + ".png")).string()));
    }

    std::unique_ptr<MultiLangSheet> m_sheet;
};

TEST_F(MultiLangWizard, ProjectWithoutLanguagesStartsAtTheCountAndFinishMakesItsFirstLanguage)
{
    OpenModel(kEmptyModel);
    ASSERT_EQ(Project().GetTextTableCount(), 0);
    MultiLangSheet& sheet = Open();
    EXPECT_EQ(sheet.GetCopyFromPage(), nullptr);
    EXPECT_EQ(Current(), MultiLangSheet::kCountPage);
    EXPECT_EQ(sheet.windowTitle(), "Multi language setup: Multi Languages wizard: Number of languages");
    QSpinBox* spin = sheet.GetCountPage()->GetCountControl();
    EXPECT_EQ(spin->minimum(), 1);
    // The maximum is ten less the languages the project has: 10 here with none, and in the next
    // test 8 with two and 7 with three.
    EXPECT_EQ(spin->maximum(), 10);
    EXPECT_FALSE(Enabled(QWizard::BackButton));
    EXPECT_TRUE(Enabled(QWizard::NextButton));
    // Finish is offered from the first page on, since a language whose page is never opened is
    // made with default values.
    EXPECT_TRUE(Enabled(QWizard::FinishButton));
    ASSERT_NE(Item<QLabel>(*sheet.currentPage(), CWizPage::kPicture), nullptr);
    EXPECT_FALSE(Item<QLabel>(*sheet.currentPage(), CWizPage::kPicture)->pixmap().isNull());
    Press(QWizard::NextButton);
    EXPECT_EQ(Current(), MultiLangSheet::kFirstNewLanguagePage);
    EXPECT_EQ(Item<CZEVEditOem>(Page(0), CNewLanguage::kName)->GetText(), "Language 1");
    Press(QWizard::FinishButton);
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(LanguageNames(), std::vector<std::string>{"Language 1"});
    EXPECT_TRUE(Project().IsMultiLanguageOn());
    EXPECT_TRUE(DocumentModified());
    ExpectTablesSurviveSaving();
}

TEST_F(MultiLangWizard, WithThreeLanguagesTheCountSpinsFromOneToSevenAndTheFirstNameIsLanguage4)
{
    OpenLanguages();
    // The first run adds a third language from its first page.
    Open();
    EXPECT_EQ(Current(), MultiLangSheet::kCopyFromPage);
    EXPECT_EQ(m_sheet->GetCountPage()->GetCountControl()->maximum(), 8);
    Press(QWizard::FinishButton);
    ASSERT_EQ(LanguageNames(), (std::vector<std::string>{"English", "Language 3", "Chinese"}));

    MultiLangSheet& sheet = Open();
    Press(QWizard::NextButton);
    ASSERT_EQ(Current(), MultiLangSheet::kCountPage);
    QSpinBox* spin = sheet.GetCountPage()->GetCountControl();
    spin->setFocus();
    // Nine steps are more than the range has. From 1, six presses reach 7 and the other three must
    // leave it there; the way down ends at 1 in the same manner.
    for (int n = 0; n < 9; ++n)
        QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(spin->value(), 7);
    for (int n = 0; n < 9; ++n)
        QTest::keyClick(spin, Qt::Key_Down);
    EXPECT_EQ(spin->value(), 1);
    TypeCount(9);
    EXPECT_NE(spin->value(), 9) << "no more than the project has room for";
    TypeCount(2);
    Press(QWizard::NextButton);
    EXPECT_EQ(sheet.GetNewLanguageCount(), 2);
    EXPECT_EQ(Item<CZEVEditOem>(Page(0), CNewLanguage::kName)->GetText(), "Language 4");
    Press(QWizard::NextButton);
    EXPECT_EQ(Item<CZEVEditOem>(Page(1), CNewLanguage::kName)->GetText(), "Language 5");
    // Back at the count, fewer languages take the surplus pages away.
    Press(QWizard::BackButton);
    Press(QWizard::BackButton);
    ASSERT_EQ(Current(), MultiLangSheet::kCountPage);
    TypeCount(1);
    Press(QWizard::NextButton);
    EXPECT_EQ(sheet.GetNewLanguageCount(), 1);
    Press(QWizard::NextButton);
    EXPECT_EQ(Current(), MultiLangSheet::kRegisterPage);
}

// Alt+N went to the label of the count, and on a new language's page to its name, which
// shared the letter of "&Next >": the wizard did not go on.
TEST_F(MultiLangWizard, AltNGoesOnFromEveryPage)
{
    OpenLanguages();
    MultiLangSheet& sheet = Open();
    sheet.activateWindow();
    // Qt delivers a shortcut only to the active window, so the letter is not pressed before the
    // sheet is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    // The button pressed by its letter goes down and up before it acts.
    const auto altN = [this](int next) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        ASSERT_EQ(focused->window(), m_sheet.get());
        QTest::keyClick(focused, Qt::Key_N, Qt::AltModifier);
        // The page changes after keyClick() has returned, so the check polls until the expected
        // page is in front. The 30000 milliseconds are an upper limit; the wait ends as soon as
        // the page is there.
        EXPECT_TRUE(QTest::qWaitFor([&] { return Current() == next; }, 30000)) << next;
    };
    ASSERT_EQ(Current(), MultiLangSheet::kCopyFromPage);
    altN(MultiLangSheet::kCountPage);
    ASSERT_EQ(Current(), MultiLangSheet::kCountPage);
    TypeCount(2);
    for (int page : {int(MultiLangSheet::kFirstNewLanguagePage), MultiLangSheet::kFirstNewLanguagePage + 1,
                     int(MultiLangSheet::kRegisterPage)})
        altN(page);
    EXPECT_EQ(sheet.GetNewLanguageCount(), 2);
}

TEST_F(MultiLangWizard, AnotherCopySourceResetsTheDefaultsOfVisitedPages)
{
    OpenLanguages();
    CLangTool& tool = Project().GetLangTool();
    ASSERT_TRUE(tool.SetCharacterSet("German", Project().GetTextTable(0)));
    MultiLangSheet& sheet = Open();
    Press(QWizard::NextButton);
    Press(QWizard::NextButton);
    ASSERT_EQ(Current(), MultiLangSheet::kFirstNewLanguagePage);
    EXPECT_EQ(Combo(Page(0), CNewLanguage::kCharSet).currentText(), "German");
    Press(QWizard::BackButton);
    Press(QWizard::BackButton);
    Choose(Combo(*sheet.GetCopyFromPage(), CNewLangCopyFrom::kLanguages), "Chinese");
    const QString chinese = QString::fromStdString(tool.GetCharSetDisplayText(Project().GetTextTable(2)));
    // The page is read while the copy page is in front, so the new defaults must reach it without
    // its being shown again.
    EXPECT_EQ(Combo(Page(0), CNewLanguage::kCharSet).currentText(), chinese) << "the visited page shows the new defaults";
    Press(QWizard::FinishButton);
    ASSERT_EQ(LanguageNames(), (std::vector<std::string>{"English", "Language 3", "Chinese"}));
    DTextLibraryTable* made = Project().GetTextTable(1);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsUnicode()) << "a copy of Chinese";
    EXPECT_EQ(tool.GetCharSetDisplayText(made), chinese.toStdString());
    ExpectTablesSurviveSaving();
}

// A character set chosen before Back is shown again on Next and made by Finish; the page
// showed the copy source's set again and Finish made that.
TEST_F(MultiLangWizard, ACharacterSetChosenBeforeBackIsKept)
{
    OpenLanguages();
    const std::string english = Project().GetLangTool().GetCharSetDisplayText(Project().GetTextTable(0));
    // If English already used German, the page would show German either way and the test would
    // prove nothing.
    ASSERT_NE(english, "German");
    Open();
    Press(QWizard::NextButton);
    Press(QWizard::NextButton);
    ASSERT_EQ(Current(), MultiLangSheet::kFirstNewLanguagePage);
    EXPECT_EQ(Combo(Page(0), CNewLanguage::kCharSet).currentText().toStdString(), english);
    Choose(Combo(Page(0), CNewLanguage::kCharSet), "German");
    Press(QWizard::BackButton);
    Press(QWizard::NextButton);
    ASSERT_EQ(Current(), MultiLangSheet::kFirstNewLanguagePage);
    EXPECT_EQ(Combo(Page(0), CNewLanguage::kCharSet).currentText(), "German");
    // Finish is pressed from the count page, so the choice must come from a page that is not in
    // front.
    Press(QWizard::BackButton);
    Press(QWizard::FinishButton);
    ASSERT_EQ(LanguageNames(), (std::vector<std::string>{"English", "Language 3", "Chinese"}));
    EXPECT_EQ(MultiLanguage().GetCharSetText(Project().GetTextTable(1)), "German");
    EXPECT_TRUE(DocumentModified());
    ExpectTablesSurviveSaving();
}

TEST_F(MultiLangWizard, PagesNeverShownMakeTheirLanguagesWithTheCopySourceDefaults)
{
    OpenLanguages();
    CLangTool& tool = Project().GetLangTool();
    DTextLibraryTable* english = Project().GetTextTable(0);
    // The source gets a character set and a system language picked by the test, so that the same
    // values in the new languages point to the copy.
    ASSERT_TRUE(tool.SetCharacterSet("French", english));
    ASSERT_TRUE(tool.SetSystemLanguageByCommand(CLangTool::kFirstSystemLanguageCommand + 1, english));
    Open();
    Press(QWizard::NextButton);
    TypeCount(2);
    Press(QWizard::FinishButton);
    ASSERT_EQ(LanguageNames(), (std::vector<std::string>{"English", "Language 3", "Chinese", "Language 4"}));
    for (int32_t index : {1, 3}) {
        SCOPED_TRACE(index);
        DTextLibraryTable* made = Project().GetTextTable(index);
        EXPECT_EQ(MultiLanguage().GetCharSetText(made), "French");
        // Starts at the opposite of the expected value, so that the check shows the call has set
        // it.
        bool builtIn = false;
        EXPECT_EQ(tool.GetSystemLanguageCommand(made, builtIn), CLangTool::kFirstSystemLanguageCommand + 1);
        EXPECT_TRUE(builtIn);
    }
    ExpectTablesSurviveSaving();
}

TEST_F(MultiLangWizard, RegisterPageRefusesABitSignalAndFinishStoresTheRegisterAfterTheLanguages)
{
    OpenLanguages();
    GiveInternalDevices();
    MultiLangSheet& sheet = Open();
    Press(QWizard::NextButton);
    TypeCount(2);
    Press(QWizard::NextButton);
    TypeName(0, "French");
    Press(QWizard::NextButton);
    TypeName(1, "Dutch");
    Press(QWizard::NextButton);
    ASSERT_EQ(Current(), MultiLangSheet::kRegisterPage);
    // The order of the cases matters: the refused M0 keeps the wizard on the register page, where
    // D10 can be tried, while an accepted address moves on to the information page and ends the
    // typing.
    const struct {
        const char* address;
        bool accepted;
    } cases[] = {{"M0", false}, {"D10", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        // Without this the refusal of M0 would still be among the messages when D10 is checked.
        m_prompt.ClearAsked();
        Type(Item<QLineEdit>(*sheet.GetRegisterPage(), CLangChoiceRegPage::kAddress), c.address);
        Press(QWizard::NextButton);
        EXPECT_EQ(Current(), c.accepted ? MultiLangSheet::kInformationPage : MultiLangSheet::kRegisterPage);
        EXPECT_EQ(Messages(), c.accepted ? std::vector<std::string>{}
                                         : std::vector<std::string>{"I/O must be of word type"});
    }
    EXPECT_TRUE(MultiLanguage().io.IsEmpty()) << "nothing before Finish";
    EXPECT_EQ(Project().GetTextTableCount(), 2);
    Press(QWizard::FinishButton);
    EXPECT_EQ(LanguageNames(), (std::vector<std::string>{"English", "French", "Chinese", "Dutch"}));
    EXPECT_EQ(MultiLanguage().io.GetAddress(), "D10");
    EXPECT_TRUE(DocumentModified());
    ExpectTablesSurviveSaving();
}

TEST_F(MultiLangWizard, SummaryListsEveryNewLanguageOnALineEach)
{
    OpenLanguages();
    GiveInternalDevices();
    MultiLangSheet& sheet = Open();
    Press(QWizard::NextButton);
    TypeCount(2);
    Press(QWizard::NextButton);
    TypeName(0, "French");
    Choose(Combo(Page(0), CNewLanguage::kCharSet), "German");
    Press(QWizard::NextButton);
    Press(QWizard::NextButton);
    Type(Item<QLineEdit>(*sheet.GetRegisterPage(), CLangChoiceRegPage::kAddress), "D10");
    Press(QWizard::NextButton);
    ASSERT_EQ(Current(), MultiLangSheet::kInformationPage);
    EXPECT_FALSE(Enabled(QWizard::NextButton));
    const std::string builtIn = Page(0).GetSystemLanguageText();
    EXPECT_FALSE(builtIn.empty());
    const std::string english = Project().GetLangTool().GetCharSetDisplayText(Project().GetTextTable(0));
    // The first language shows the German chosen on its page, the second the character set of
    // English, its copy source. The heading joins the count and the register address, and a blank
    // line follows each language, the last one too.
    EXPECT_EQ(Item<QPlainTextEdit>(*sheet.GetInformationPage(), CLangInformationPage::kSummary)->toPlainText().toStdString(),
              "2 Application languages: D10\n\n"
              "French\nCharacter set: German\nSystem language: " + builtIn + "\n\n"
              "Language 4\nCharacter set: " + english + "\nSystem language: " + builtIn + "\n\n");
}

TEST_F(MultiLangWizard, UserDefinedChoiceCopiesASystemLanguageUnderTheNewName)
{
    OpenLanguages();
    Open();
    Press(QWizard::NextButton);
    Press(QWizard::NextButton);
    CNewLanguage& page = Page(0);
    EXPECT_FALSE(Item(page, CNewLanguage::kGet)->isEnabled());
    Click(page, CNewLanguage::kUserDefined);
    EXPECT_FALSE(page.IsBuiltIn());
    for (int id : {CNewLanguage::kGet, CNewLanguage::kCopyFrom, CNewLanguage::kGetHint})
        EXPECT_TRUE(Item(page, id)->isEnabled()) << id;
    QComboBox& systems = Combo(page, CNewLanguage::kSystemLanguage);
    ASSERT_GE(systems.findText("User defined English"), 0);
    Choose(systems, "User defined English");
    Press(QWizard::FinishButton);
    ASSERT_EQ(LanguageNames(), (std::vector<std::string>{"English", "Language 3", "Chinese"}));
    // The system language table shares the index of the application language it belongs to, here
    // 1. It is a copy of the English one but bears the new language's name.
    DTextLibraryTable* system = Project().GetTextTable1200(1);
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->descr.Get(), "Language 3");
    bool builtIn = true;
    EXPECT_EQ(Project().GetLangTool().GetSystemLanguageCommand(Project().GetTextTable(1), builtIn),
              CLangTool::kOwnSystemLanguageCommand);
    EXPECT_FALSE(builtIn);
    ExpectTablesSurviveSaving();
}

TEST_F(MultiLangWizard, EmptySystemLanguageListTakesBackNextAndFinishAway)
{
    OpenModel(kEmptyModel);
    Open();
    Press(QWizard::NextButton);
    CNewLanguage& page = Page(0);
    // User defined comes first, since this project has no languages and its list is empty; built
    // in afterwards shows that the buttons come back once the list has entries.
    const struct {
        int radio;
        bool usable;
    } cases[] = {{CNewLanguage::kUserDefined, false}, {CNewLanguage::kBuiltIn, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.radio);
        Click(page, c.radio);
        EXPECT_EQ(Combo(page, CNewLanguage::kSystemLanguage).count() > 0, c.usable);
        for (QWizard::WizardButton button : {QWizard::BackButton, QWizard::NextButton, QWizard::FinishButton})
            EXPECT_EQ(Enabled(button), c.usable) << button;
    }
    // "&Get" runs the language transfer; what it received is listed afterwards.
    Click(page, CNewLanguage::kUserDefined);
    std::string title;
    // The answer is prepared before the click on Get, because the transfer runs modally and the
    // click does not return until it is closed.
    WhenDialog([this, &title](QWidget* transfer) {
        title = transfer->windowTitle().toStdString();
        DTextLibraryTable received(true);
        received.no.SetValue(1100);
        received.descr.SetText("Deutsch");
        EXPECT_NE(Library().GetOrCreateTable(received), nullptr);
        // Even a rejected transfer has to refresh the list, since the table received is expected
        // there afterwards.
        static_cast<QDialog*>(transfer)->reject();
    });
    Click(page, CNewLanguage::kGet);
    EXPECT_EQ(title, "Language Transfer");
    EXPECT_EQ(Combo(page, CNewLanguage::kSystemLanguage).currentText(), "Built in Deutsch");
    EXPECT_TRUE(Enabled(QWizard::FinishButton));
}

// Without the check of the new names against each other, Finish made the first "French",
// refused the second and still ended as finished.
TEST_F(MultiLangWizard, DuplicateNamesAreRefusedBeforeAnythingIsMade)
{
    OpenLanguages();
    const std::string before = SavedBytes();
    MultiLangSheet& sheet = Open();
    Press(QWizard::NextButton);
    TypeCount(3);
    Press(QWizard::NextButton);
    TypeName(0, "French");
    Press(QWizard::NextButton);
    // Leaving a page under a name taken is refused as well.
    TypeName(1, "  English ");
    // The blanks around the name do not make it a different one: "  English " clashes with
    // English, which the project already has.
    Press(QWizard::NextButton);
    EXPECT_EQ(Current(), MultiLangSheet::kFirstNewLanguagePage + 1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Name already used"});
    TypeName(1, "French");
    m_prompt.ClearAsked();
    // Page 0 already holds French, so the clash is between two names that are not in the project
    // yet.
    Press(QWizard::FinishButton);
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_EQ(Current(), MultiLangSheet::kFirstNewLanguagePage + 1) << "the failing page in front";
    EXPECT_EQ(Messages(), std::vector<std::string>{"Name already used"});
    EXPECT_EQ(Project().GetTextTableCount(), 2);
    ExpectBytesAsBefore(before);
    // The third page, never shown, clashes with nothing: a new name lets Finish through.
    TypeName(1, "Dutch");
    Press(QWizard::FinishButton);
    EXPECT_FALSE(sheet.isVisible());
    // The third page was never opened and still has its proposed name: two languages present and
    // the third new one give Language 5.
    EXPECT_EQ(LanguageNames(), (std::vector<std::string>{"English", "French", "Chinese", "Dutch", "Language 5"}));
}

TEST_F(MultiLangWizard, CancelWritesNothing)
{
    OpenLanguages();
    const std::string before = SavedBytes();
    bool cancelled = false;
    // The command builds its own sheet and runs it modally, so m_sheet stays empty here and
    // Press() and Page() cannot be used. The steps are set up first and run inside OnCommand().
    WhenDialog([this, &cancelled](QWidget* dialog) {
        auto* sheet = dynamic_cast<MultiLangSheet*>(dialog);
        ASSERT_NE(sheet, nullptr);
        QTest::mouseClick(sheet->button(QWizard::NextButton), Qt::LeftButton);
        // With the count left at 1, two steps lead from the copy source over the count to the new
        // language's page, and a third to the register.
        QTest::mouseClick(sheet->button(QWizard::NextButton), Qt::LeftButton);
        Type(Item<QLineEdit>(*sheet->currentPage(), CNewLanguage::kName), "French");
        QTest::mouseClick(sheet->button(QWizard::NextButton), Qt::LeftButton);
        Type(Item<QLineEdit>(*sheet->GetRegisterPage(), CLangChoiceRegPage::kAddress), "D10");
        QTest::mouseClick(sheet->button(QWizard::CancelButton), Qt::LeftButton);
        cancelled = sheet->result() == QDialog::Rejected;
    });
    App().GetMainFrame()->OnCommand(kNewLanguageCommand);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(Project().GetTextTableCount(), 2);
    EXPECT_FALSE(DocumentModified());
    ExpectBytesAsBefore(before);
}

TEST_F(MultiLangWizard, SettingsModeStoresTheRegisterOnOkOnly)
{
    OpenLanguages();
    GiveInternalDevices();
    const std::string before = SavedBytes();
    // Cancel runs first, while the register is still empty. After an OK the address would be D5
    // already, and a Cancel that stored it could not be told from one that did not.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        MultiLangSheet& sheet = Open("settings");
        EXPECT_EQ(sheet.windowTitle(), "Multi language");
        EXPECT_EQ(sheet.pageIds(), (QList<int>{MultiLangSheet::kRegisterPage, MultiLangSheet::kInformationPage}));
        EXPECT_EQ(sheet.button(QWizard::FinishButton)->text(), "OK");
        Type(Item<QLineEdit>(*sheet.GetRegisterPage(), CLangChoiceRegPage::kAddress), "D5");
        Press(QWizard::NextButton);
        EXPECT_TRUE(Item<QLabel>(*sheet.GetInformationPage(), CWizPage::kPicture)->isVisible());
        EXPECT_FALSE(sheet.GetInformationPage()->GetSummaryControl()->isVisible());
        Press(ok ? QWizard::FinishButton : QWizard::CancelButton);
        EXPECT_FALSE(sheet.isVisible());
        EXPECT_EQ(MultiLanguage().io.GetAddress(), ok ? "D5" : "");
        EXPECT_EQ(DocumentModified(), ok);
    }
    EXPECT_EQ(Project().GetTextTableCount(), 2);
    EXPECT_FALSE(SavedBytes() == before);
    ExpectTablesSurviveSaving();
}

TEST_F(MultiLangWizard, PicturesOfThePages)
{
    OpenLanguages();
    MultiLangSheet& sheet = Open();
    // The names follow the page order with the count at 1, one picture for each page. Another page
    // in the wizard needs another name, or the loop ends before the information page.
    const char* names[] = {"copy-from", "count", "new-language", "register", "information"};
    for (const char* name : names) {
        SavePicture(std::string("multi-language-wizard-") + name);
        // nextId() is -1 on the last page, where Next cannot be pressed. The register page is
        // passed with an empty address.
        if (sheet.nextId() != -1)
            Press(QWizard::NextButton);
    }
    EXPECT_EQ(Current(), MultiLangSheet::kInformationPage);
    Open("settings");
    SavePicture("multi-language-settings");
}

} // namespace
} // namespace td::test
