// The language tool in the main window, driven as a user drives it: the Country settings
// popups and the language combo box on a real project, and the export and import of the
// language texts through "Choose for", the file dialog with its encoding and "Separator".

#include "ui/ShellFixture.h"

#include "core/ProjectAccessors.h"
#include "objects/lists/CLangTool.h"
#include "objects/lists/DTextLibraryTable.h"
#include "platform/Files.h"
#include "project/DProject.h"
#include "project/LanguageTextFiles.h"
#include "setup/DSetupCountry.h"
#include "setup/SetupAccessors.h"
#include "ui/project/CDiaNamefileSeparator.h"
#include "ui/project/CUserSystem.h"
#include "ui/project/CYesAllNoDlg.h"
#include "ui/shell/CKDDocTemplate.h"
#include "ui/shell/CKDMdiChildWnd.h"
#include "ui/shell/CKDFileDialog.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/DialogRegistry.h"
#include "ui/shell/MenuResources.h"
#include "ui/shell/MessageBoxPrompt.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace td::test {
namespace {

// Runs menu commands and modal dialogs against a real main frame and checks the project, the
// country settings and the written files afterwards. Most tests call Start(), open a project and
// refresh the command states, because menus and the language combo box show the project only as of
// the last refresh. Modal dialogs block the command that opens them, so their answers are armed
// with WhenModal before the command is sent. Questions asked through the prompt are answered by
// m_prompt.Script, and their texts are collected in Messages(). The later tests drive single
// dialogs directly, some without starting the program.
class LanguageToolUI : public ShellTest {
protected:
    CMainFrame* Frame() { return App().GetMainFrame(); }

    // Makes the new document's window the active one and then rebuilds menus and command states,
    // in that order, so that a test can read them at once. Returns null after a recorded failure,
    // which callers must check.
    CKDWinDoc* Open()
    {
        CKDWinDoc* document = App().GetDocTemplate()->OpenDocumentFile(WriteProject("plant.hna").string());
        EXPECT_NE(document, nullptr);
        if (document) {
            Frame()->GetMdiArea()->setActiveSubWindow(document->GetFrames().front());
            Frame()->OnRebuildMenus();
            Frame()->UpdateCommandStates();
        }
        return document;
    }

    // Position 0 holds the character sets and position 1 the system languages. The result is null
    // when the entry has no submenu. Fetch it again after a command, because the popup is filled
    // anew and earlier actions may be gone.
    QMenu* CountryPopup(int position)
    {
        QMenu* country = Frame()->GetDocumentPopup(kSetupPopup)->actions().at(2)->menu();
        return country ? country->actions().at(position)->menu() : nullptr;
    }
    // A null menu counts as an empty one, so a missing popup ends in a recorded failure and a null
    // result instead of a crash here.
    static QAction* Item(QMenu* menu, const QString& text)
    {
        for (QAction* action : menu ? menu->actions() : QList<QAction*>()) {
            if (action->text() == text)
                return action;
        }
        ADD_FAILURE() << "no item " << text.toStdString();
        return nullptr;
    }
    // Chooses the item as the user does: the command runs once the menu has closed.
    static void Choose(QAction* action)
    {
        ASSERT_NE(action, nullptr);
        action->trigger();
        QCoreApplication::processEvents();
    }
    static void Press(QWidget* dialog, QDialogButtonBox::StandardButton which)
    {
        QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(which), Qt::LeftButton);
    }

    // Answers the next three dialogs of an export or import: "Choose for" with OK, the file
    // dialog with the path and encoding, then "Separator" with the entry, or Cancel (-1).
    void AnswerTextFileDialogs(const std::filesystem::path& path, int encoding, int separator)
    {
        // The handlers run after this function has returned, so they hold path, encoding and
        // separator by value. Each one arms the next before it closes its own dialog, since the
        // following dialog opens as soon as the command goes on.
        WhenModal([=, this](QWidget* choice) {
            m_titles.push_back(choice->windowTitle().toStdString());
            WhenModal([=, this](QWidget* files) {
                m_titles.push_back(files->windowTitle().toStdString());
                WhenModal([=](QWidget* separators) {
                    if (separator < 0) {
                        Press(separators, QDialogButtonBox::Cancel);
                        return;
                    }
                    separators->findChild<QComboBox*>()->setCurrentIndex(separator);
                    Press(separators, QDialogButtonBox::Ok);
                });
                // Index 1 is used in this file for ANSI texts and index 2 for Unicode. Both fields
                // must be filled before accept(), which hands them over.
                files->findChild<QComboBox*>("encodingCombo")->setCurrentIndex(encoding);
                files->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(path.string()));
                static_cast<QDialog*>(files)->accept();
            });
            Press(choice, QDialogButtonBox::Ok);
        });
    }

    // Holds the titles of "Choose for" and the file dialog, not that of the separator dialog. It
    // grows with each AnswerTextFileDialogs run, so compare it before a second run in the same
    // test.
    std::vector<std::string> m_titles;
};

TEST_F(LanguageToolUI, CharacterSetPopupChangesTheCountrySettingAndMarksTheProjectModified)
{
    ASSERT_TRUE(Start());
    CKDWinDoc* document = Open();
    ASSERT_NE(document, nullptr);
    QAction* swedish = Item(CountryPopup(0), "Swedish");
    ASSERT_NE(swedish, nullptr);
    EXPECT_TRUE(swedish->isChecked());
    EXPECT_EQ(swedish->data().toUInt(), 30213u);
    EXPECT_FALSE(document->IsModified());

    Choose(Item(CountryPopup(0), "German"));
    EXPECT_EQ(GetSetupCountry()->characterSet.GetValue(), 2);
    EXPECT_TRUE(document->IsModified());
    EXPECT_TRUE(Item(CountryPopup(0), "German")->isChecked()) << "the popup was filled again";
    EXPECT_FALSE(Item(CountryPopup(0), "Swedish")->isChecked());

    QMenu* system = CountryPopup(1);
    QAction* userDefined = Item(system, "User defined");
    ASSERT_NE(userDefined, nullptr);
    EXPECT_FALSE(userDefined->isEnabled()) << "no language owns a system language";
    QAction* second = system->actions().at(1);
    // The text is copied before the choice, as the action may not outlive the refilling of the
    // popup.
    const std::string language = second->text().toStdString();
    Choose(second);
    EXPECT_EQ(GetSetupCountry()->language.GetTextValue(), language);
}

TEST_F(LanguageToolUI, UnicodeGroupAsksFirstAndCancelChangesNothing)
{
    ASSERT_TRUE(Start());
    CKDWinDoc* document = Open();
    ASSERT_NE(document, nullptr);
    DProject* project = document->GetProject();
    QMenu* groups = Item(CountryPopup(0), "Unicode")->menu();
    ASSERT_NE(groups, nullptr);
    ASSERT_EQ(groups->actions().size(), 13);
    EXPECT_EQ(groups->actions()[2]->text(), "Chinese");
    EXPECT_EQ(groups->actions()[2]->data().toUInt(), 30258u);

    m_prompt.Script(UserPrompt::Answer::Cancel);
    Choose(Item(groups, "Chinese"));
    ASSERT_EQ(Messages().size(), 1u);
    // Only the first sentence, 46 characters long, is compared; the rest of the message is left
    // open.
    EXPECT_EQ(Messages()[0].substr(0, 46), "Current language will be converted to Unicode.");
    EXPECT_EQ(project->GetTextTableCount(), 0);
    EXPECT_FALSE(document->IsModified());

    m_prompt.Script(UserPrompt::Answer::Ok);
    // The submenu is looked up afresh instead of using groups, which was taken before the first
    // command.
    Choose(Item(Item(CountryPopup(0), "Unicode")->menu(), "Chinese"));
    // The project had no text table, so agreeing creates the first one, already in Unicode.
    ASSERT_EQ(project->GetTextTableCount(), 1);
    EXPECT_TRUE(project->GetCurrentTextTable()->IsUnicode());
    EXPECT_TRUE(document->IsModified());
    QAction* unicode = Item(CountryPopup(0), "Unicode");
    EXPECT_TRUE(unicode->isChecked());
    EXPECT_TRUE(Item(unicode->menu(), "Chinese")->isChecked());

    // A Unicode language chooses its font size.
    QAction* fontSize = CountryPopup(1)->actions().last();
    ASSERT_NE(fontSize->menu(), nullptr);
    EXPECT_EQ(fontSize->text(), "Font size");
    EXPECT_TRUE(Item(fontSize->menu(), "8x16")->isChecked());

    // The new language is the combo box's only entry.
    Frame()->UpdateCommandStates();
    // 20016 is both the number of the combo box in the bar and the command sent when its choice
    // changes. The cast is unchecked, so the control must really be a QComboBox.
    auto* combo = static_cast<QComboBox*>(Frame()->GetBarControl(20016));
    ASSERT_EQ(combo->count(), 1);
    EXPECT_EQ(combo->itemText(0), "Language 1");
    // The entry's data carries the language index in the project, which starts at 0.
    EXPECT_EQ(combo->itemData(0).toInt(), 0);
}

TEST_F(LanguageToolUI, LanguageComboMakesTheChosenLanguageCurrentAndReuseIndexFlipsTheProjectsOption)
{
    ASSERT_TRUE(Start());
    CKDWinDoc* document = Open();
    ASSERT_NE(document, nullptr);
    DProject* project = document->GetProject();
    ASSERT_EQ(project->AddLanguage(nullptr, "English"), 0);
    ASSERT_EQ(project->AddLanguage(nullptr, "Deutsch"), 1);
    // Starts from language 0, so that the change to 1 below can be told from the state after
    // adding.
    project->SetCurrentLanguage(0, false);
    Frame()->UpdateCommandStates();
    auto* combo = static_cast<QComboBox*>(Frame()->GetBarControl(20016));
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentText(), "English");
    combo->setCurrentIndex(1);
    // Setting the index from code does not emit the combo box's activated signal as a user's
    // choice does, so the command is sent explicitly.
    Frame()->OnCommand(20016);
    EXPECT_EQ(project->GetCurrentLanguageIndex(), 1);

    // "Reuse index" is the project's own option.
    document->SetModifiedFlag(false);
    // The option is read first and compared with its opposite, so the test holds whichever way the
    // project was saved.
    const bool reuse = project->IsReuseIndexOn();
    Frame()->OnCommand(30284);
    Frame()->UpdateCommandStates();
    EXPECT_EQ(project->IsReuseIndexOn(), !reuse);
    EXPECT_EQ(Frame()->FindMenuAction(30284)->isChecked(), !reuse);
    EXPECT_TRUE(document->IsModified());
}

// Closing the project empties the language box; it went on showing the closed project's
// language.
TEST_F(LanguageToolUI, TheLanguageComboShowsNoLanguageOnceTheProjectIsClosed)
{
    ASSERT_TRUE(Start());
    CKDWinDoc* document = Open();
    ASSERT_NE(document, nullptr);
    ASSERT_EQ(document->GetProject()->AddLanguage(nullptr, "English"), 0);
    Frame()->UpdateCommandStates();
    auto* combo = static_cast<QComboBox*>(Frame()->GetBarControl(20016));
    ASSERT_EQ(combo->currentText(), "English");
    document->SetModifiedFlag(false);
    Frame()->OnCommand(57602);
    // Confirms that the close went through; otherwise the checks below would look at a project
    // that is still open.
    ASSERT_TRUE(App().GetDocTemplate()->GetDocuments().empty());
    Frame()->UpdateCommandStates();
    EXPECT_FALSE(combo->isEnabled());
    EXPECT_EQ(combo->count(), 0);
    EXPECT_EQ(combo->currentText(), "");
}

TEST_F(LanguageToolUI, ExportThroughItsDialogsWritesTheChosenEncodingAndSeparator)
{
    ASSERT_TRUE(Start());
    CKDWinDoc* document = Open();
    ASSERT_NE(document, nullptr);
    ASSERT_EQ(document->GetProject()->AddLanguage(nullptr, "English"), 0);
    Frame()->UpdateCommandStates();
    const std::filesystem::path path = m_temp / "texts.txt";

    // Cancel in "Choose for" ends the export.
    WhenModal([](QWidget* choice) {
        // The first radio button stands for user texts and the second for system texts; the tests
        // here find them by this order.
        EXPECT_FALSE(choice->findChildren<QRadioButton*>().at(1)->isEnabled()) << "no system texts";
        Press(choice, QDialogButtonBox::Cancel);
    });
    Frame()->OnCommand(30212);
    // With no file left by the cancelled run, the file read below can only come from the second
    // one.
    EXPECT_FALSE(std::filesystem::exists(path));

    // Encoding 2 writes UTF-16 and separator 1 is the semicolon, as the expected header shows.
    AnswerTextFileDialogs(path, 2, 1);
    Frame()->OnCommand(30212);
    EXPECT_EQ(m_titles, (std::vector<std::string>{"Choose for Export", "Export Multi language texts"}));
    const std::string bytes = ReadWholeFile(path).value_or("");
    const std::string header = "\"Index\";\"English\";\r\n";
    std::string wide = "\xFF\xFE";
    // Builds the little-endian UTF-16 form of the header behind the byte order mark FF FE: '"'
    // becomes 22 00, 'I' becomes 49 00. The 20 characters give 42 bytes with the mark. The braces
    // matter, since a plain C string would end at the zero byte.
    for (char c : header)
        wide += {c, '\0'};
    EXPECT_EQ(bytes.substr(0, wide.size()), wide);
}

TEST_F(LanguageToolUI, ImportCancelledAtTheSeparatorChangesNothingAndOkUpdatesAfterTheQuestion)
{
    ASSERT_TRUE(Start());
    CKDWinDoc* document = Open();
    ASSERT_NE(document, nullptr);
    DProject* project = document->GetProject();
    ASSERT_EQ(project->AddLanguage(nullptr, "English"), 0);
    const std::filesystem::path path = m_temp / "texts.txt";
    ASSERT_TRUE(ExportLanguageTexts(*project, {1, path.string(), LanguageTextEncoding::Ansi, '\t'}));
    std::string content = ReadWholeFile(path).value_or("");
    // The search begins at the line break so that only the row with index 0 fits; in a row such as
    // 10 the "0" does not follow a line break. The pattern has 7 characters, the same count that
    // replace() takes out below.
    const size_t row = content.find("\r\n0\t\"\"\t");
    ASSERT_NE(row, std::string::npos) << content;
    content.replace(row, 7, "\r\n0\t\"Hello\"\t");
    ASSERT_TRUE(WriteFileAtomically(path, content));
    Frame()->UpdateCommandStates();
    document->SetModifiedFlag(false);
    // Reads the text from the project on every call, so the same lambda serves before and after
    // the import. It returns the narrow text only, which suits a language that is not Unicode.
    auto textZero = [project] {
        std::string text;
        std::u16string wide;
        bool unicode = false;
        project->GetLibraryText(0, text, wide, unicode, 0);
        return text;
    };

    // -1 cancels at the separator, after the file has been chosen with its correct encoding.
    AnswerTextFileDialogs(path, 1, -1);
    Frame()->OnCommand(30249);
    EXPECT_EQ(m_titles, (std::vector<std::string>{"Choose for Import", "Import Multi language texts"}));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(textZero(), "");
    EXPECT_FALSE(document->IsModified());

    m_prompt.Script(UserPrompt::Answer::Yes);
    // Entry 0 is the tab, the separator the file was exported with.
    AnswerTextFileDialogs(path, 1, 0);
    Frame()->OnCommand(30249);
    // The earlier run left no messages, so these two, the question and the result, both belong to
    // this import.
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Update language \"English\" ?", "\"English\": 2 rows taken."}));
    EXPECT_EQ(textZero(), "Hello");
    EXPECT_TRUE(document->IsModified());
}

TEST_F(LanguageToolUI, ChooseForOffersSystemTextsOnlyWhenTheProjectHasThemAndCancelKeepsTheChoice)
{
    ASSERT_TRUE(Start());
    CKDWinDoc* document = Open();
    ASSERT_NE(document, nullptr);
    DProject* project = document->GetProject();
    ASSERT_EQ(project->AddLanguage(nullptr, "English"), 0);
    ASSERT_GE(project->AddSystemLanguage(project->GetCurrentTextTable(), "English"), 0);
    CLangTool& tool = project->GetLangTool();
    ASSERT_EQ(tool.GetSetting(), 1);

    // Cancel has to come first: it must leave the setting at 1, and OK then changes it to 0. In
    // the reverse order Cancel would find 0 and the check for 1 would fail.
    for (const bool ok : {false, true}) {
        CUserSystem choice(tool, true, 729);
        choice.show();
        EXPECT_EQ(choice.windowTitle(), "Choose for Import");
        QRadioButton* system = choice.findChildren<QRadioButton*>().at(1);
        EXPECT_EQ(system->text(), "&System texts");
        ASSERT_TRUE(system->isEnabled());
        // On the button's circle, where a user clicks it.
        QTest::mouseClick(system, Qt::LeftButton, {}, QPoint(6, system->height() / 2));
        Press(&choice, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
        EXPECT_EQ(tool.GetSetting(), ok ? 0 : 1);
    }

    // Without system languages the choice can only be the user texts.
    CUserSystem choice(tool, false, 585);
    choice.show();
    // The loop left the setting at 0, system texts, yet the user texts are checked here, and OK
    // writes 1 back.
    EXPECT_TRUE(choice.findChildren<QRadioButton*>().at(0)->isChecked());
    Press(&choice, QDialogButtonBox::Ok);
    EXPECT_EQ(tool.GetSetting(), 1);
}

// "System texts" is offered while the project has a system text table, also one that no
// language uses yet; without one the user texts are chosen.
TEST_F(LanguageToolUI, ChooseForOffersSystemTextsOnlyWithASystemTextTable)
{
    ASSERT_TRUE(Start());
    CKDWinDoc* document = OpenProjectDocument(CopyTestProject("lists/languages.hna"));
    ASSERT_NE(document, nullptr);
    DProject* project = document->GetProject();
    ASSERT_EQ(project->GetSystemLanguageCount(), 1);
    Frame()->UpdateCommandStates();
    // Opens "Choose for" through the export command and cancels it, so it can be called repeatedly
    // without exporting. The pair tells whether system texts are enabled and whether user texts
    // are checked. Capturing the two locals by reference works because the command returns only
    // after the modal dialog has closed.
    const auto offered = [this] {
        bool system = false;
        bool user = false;
        WhenModal([&system, &user](QWidget* choice) {
            system = choice->findChildren<QRadioButton*>().at(1)->isEnabled();
            user = choice->findChildren<QRadioButton*>().at(0)->isChecked();
            Press(choice, QDialogButtonBox::Cancel);
        });
        Frame()->OnCommand(30212);
        return std::pair{system, user};
    };
    EXPECT_TRUE(offered().first);
    // Removes the project's only system language; the next call must then find the button disabled
    // and the user texts chosen.
    project->RemoveSystemLanguage(0);
    ASSERT_EQ(project->GetSystemLanguageCount(), 0);
    EXPECT_EQ(offered(), std::pair(false, true));
}

// Shows of the separator dialog while it lives, each answered with Cancel.
class SeparatorWatch : public QObject {
public:
    // A filter on the application object sees the events of all its widgets, so the dialog is
    // noticed although the import creates it internally.
    SeparatorWatch() { qApp->installEventFilter(this); }
    ~SeparatorWatch() override { qApp->removeEventFilter(this); }
    int shown = 0;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (auto* dialog = qobject_cast<CDiaNamefileSeparator*>(object); dialog && event->type() == QEvent::Show) {
            ++shown;
            // The reject waits for the event loop, because at this moment the dialog is only just
            // being shown. With the dialog as context object, the call is dropped if the dialog is
            // destroyed first.
            QTimer::singleShot(0, dialog, &QDialog::reject);
        }
        // False passes the event on; true would keep the dialog from receiving its own show event.
        return false;
    }
};

// The import opens the file and checks its encoding before it asks for the separator: a
// file in the other encoding is told at once. Without the mend the separator came first,
// and its Cancel ended the import without a word about the file.
TEST_F(LanguageToolUI, ImportChecksTheFilesEncodingBeforeItAsksForTheSeparator)
{
    ASSERT_TRUE(Start());
    CKDWinDoc* document = Open();
    ASSERT_NE(document, nullptr);
    DProject* project = document->GetProject();
    ASSERT_EQ(project->AddLanguage(nullptr, "English"), 0);
    const std::filesystem::path path = m_temp / "texts.txt";
    ASSERT_TRUE(ExportLanguageTexts(*project, {1, path.string(), LanguageTextEncoding::Ansi, '\t'}));
    Frame()->UpdateCommandStates();
    document->SetModifiedFlag(false);

    {
        // The inner block ends the watch before the second import, whose separator dialog is
        // answered by AnswerTextFileDialogs instead.
        SeparatorWatch separators;
        // The two dialogs are answered by hand here, since AnswerTextFileDialogs would leave a
        // handler waiting for a separator dialog that must not appear.
        WhenModal([&path](QWidget* choice) {
            WhenModal([&path](QWidget* files) {
                // Chooses Unicode for a file that was exported as ANSI.
                files->findChild<QComboBox*>("encodingCombo")->setCurrentIndex(2);
                files->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(path.string()));
                static_cast<QDialog*>(files)->accept();
            });
            Press(choice, QDialogButtonBox::Ok);
        });
        Frame()->OnCommand(30249);
        EXPECT_EQ(Messages(), (std::vector<std::string>{"File is in OEM/ANSI but you selected unicode."}));
        EXPECT_EQ(separators.shown, 0);
        EXPECT_FALSE(document->IsModified());
    }

    // The file in its own encoding: the separator is asked, and its Cancel reads nothing.
    AnswerTextFileDialogs(path, 1, -1);
    Frame()->OnCommand(30249);
    // Still the one message from the first import: the second adds none.
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_FALSE(document->IsModified());
}

TEST_F(LanguageToolUI, SeparatorDialogOffersFourSeparatorsTabFirst)
{
    CDiaNamefileSeparator dialog;
    auto* list = dialog.findChild<QComboBox*>();
    ASSERT_EQ(list->count(), 4);
    EXPECT_EQ(list->itemText(0), "Tab");
    EXPECT_EQ(list->itemText(3), "Space");
    EXPECT_EQ(dialog.GetSeparator(), '\t');
    // Entry 1 is not checked here; the export test above shows it to be the semicolon.
    list->setCurrentIndex(2);
    EXPECT_EQ(dialog.GetSeparator(), ',');
    list->setCurrentIndex(3);
    EXPECT_EQ(dialog.GetSeparator(), ' ');
}

TEST_F(LanguageToolUI, YesAllNoQuestionAnswersEachButtonAndClosingIsNo)
{
    // A real message box is used in place of the scripted prompt, so the buttons themselves are
    // tested.
    MessageBoxPrompt boxes;
    // A null button text stands for closing the window without pressing any button.
    const std::pair<const char*, UserPrompt::Answer> cases[] = {
        {"&Yes", UserPrompt::Answer::Yes}, {"&All", UserPrompt::Answer::All}, {"&No", UserPrompt::Answer::No},
        {nullptr, UserPrompt::Answer::No}};
    for (const auto& [button, answer] : cases) {
        WhenModal([button = button](QWidget* dialog) {
            EXPECT_EQ(dialog->windowTitle(), "Import");
            EXPECT_EQ(dialog->findChild<QLabel*>("questionText")->text(), "Update language \"English\" ?");
            if (!button) {
                dialog->close();
                return;
            }
            for (QPushButton* push : dialog->findChildren<QPushButton*>()) {
                if (push->text() == button)
                    QTest::mouseClick(push, Qt::LeftButton);
            }
        });
        // Yes is passed as the last argument, but closing the box must still give No, so that
        // answer does not come from this argument.
        EXPECT_EQ(boxes.Ask("Update language \"English\" ?", "Import", UserPrompt::Buttons::YesAllNo,
                            UserPrompt::Icon::Question, UserPrompt::Answer::Yes),
                  answer)
            << (button ? button : "closed");
    }
}

// A short message under a long caption shows the whole caption: the box was as narrow as
// its text, and the title bar cut "Entry is not valid" to "Entr...valid".
TEST_F(LanguageToolUI, MessageBoxIsWideEnoughForItsCaption)
{
    MessageBoxPrompt boxes;
    for (const char* caption : {"Entry is not valid", "About the program with a very long name of its own"}) {
        SCOPED_TRACE(caption);
        WhenModal([caption](QWidget* box) {
            EXPECT_EQ(box->windowTitle(), caption);
            // The text "No." is far narrower than either caption, so a box sized by its text alone
            // would fail here.
            EXPECT_GT(box->width(), QFontMetrics(QApplication::font()).horizontalAdvance(caption));
            box->close();
        });
        boxes.Ask("No.", caption, UserPrompt::Buttons::Ok, UserPrompt::Icon::Warning, UserPrompt::Answer::Ok);
    }
}

TEST_F(LanguageToolUI, NameFileDialogIsTheOneTheControllersDriverAsksFor)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(Open(), nullptr);
    // Registers a factory that does yield a dialog, so the null results below cannot be due to a
    // missing registration.
    RegisterDialog("CDiaMelsecIONaming", [](QWidget*, const std::string&) { return std::make_unique<QDialog>(); });
    // The test driver offers no name-file dialog; a controller number must be one.
    EXPECT_EQ(CreateRegisteredDialog("ShowIONamingDialog", nullptr, "1"), nullptr);
    EXPECT_EQ(CreateRegisteredDialog("ShowIONamingDialog", nullptr, "x"), nullptr);
    EXPECT_EQ(CreateRegisteredDialog("ShowIONamingDialog", nullptr, "5"), nullptr);
    // The registry is shared beyond this test, so the entry is replaced by an empty factory. The
    // checks above are EXPECTs, which let the test run on to this line even when one fails.
    RegisterDialog("CDiaMelsecIONaming", {});
}

} // namespace
} // namespace td::test
