// "Multi Language Setup" (commands 30251 and 30288), driven as a user drives it: right
// clicks with the menus read from the open popup, F2, double clicks, the label editor with
// Enter and Escape, Insert, Delete and Enter, on the multi-language fixture
// (tests/data/lists/languages.hna) and on a new project without languages. The
// multi-language sheet the program registers comes up from it and is driven on its pages.

#include "LanguagesFixture.h"

#include "driverhost/DDriverConfig.h"
#include "objects/lists/CLangTool.h"
#include "setup/DSetupMultiLanguage.h"
#include "support/PopupMenus.h"
#include "support/TreeItems.h"
#include "support/TestLanguageDisplay.h"
#include "support/TypeKeys.h"
#include "ui/dialogs/ProgressWindow.h"
#include "ui/project/CLangChoiceRegPage.h"
#include "ui/project/CMultiLangSetup.h"
#include "ui/project/CMultilangTreeCtrl.h"
#include "ui/project/CNewLanguage.h"
#include "ui/project/MultiLangSheet.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

#include <filesystem>
#include <functional>

namespace td::test {
namespace {

// Sent to the main frame both by WithSetup and straight from the test in which the wizard is
// cancelled.
constexpr uint32_t kSetupCommand = 30251;
// The number in brackets leads to the language's text table: (0) is table 1000 and (2) is table
// 1002. These captions stop matching once a test renames the language, so the rename tests look
// for "(0) " instead.
constexpr const char* kEnglish = "(0) English";
constexpr const char* kChinese = "(2) Chinese";
// The same question is asked for a language and for a user-defined system language.
constexpr const char* kDeleteQuestion = "Selected language will be deleted. Proceed?";

using Tree = CMultilangTreeCtrl;

// The captions, each indented by two blanks a level.
std::vector<std::string> Captions(const Tree& tree)
{
    std::vector<std::string> captions;
    for (const QTreeWidgetItem* item : TreeItems(tree)) {
        // The depth is the number of parents: the root has 0 and gets no blanks, a language has 1
        // and gets two, its character set has 2 and gets four.
        int depth = 0;
        for (const QTreeWidgetItem* up = item->parent(); up; up = up->parent())
            ++depth;
        captions.push_back(std::string(size_t(2 * depth), ' ') + item->text(0).toStdString());
    }
    return captions;
}

// The item whose caption starts with the text.
QTreeWidgetItem* Find(const Tree& tree, const std::string& caption)
{
    // The text needs to match only the start of a caption, so "(0) " finds language 0 under
    // whatever name it has at the moment. The first match wins.
    for (QTreeWidgetItem* item : TreeItems(tree))
        if (item->text(0).toStdString().starts_with(caption))
            return item;
    // ADD_FAILURE records the failure without leaving the test, so the caller gets null. ClickItem
    // and RightClick both cope with that null.
    ADD_FAILURE() << "no item " << caption;
    return nullptr;
}

// A child of the language whose caption starts with the text.
QTreeWidgetItem* Child(const Tree& tree, const std::string& language, const std::string& caption)
{
    QTreeWidgetItem* parent = Find(tree, language);
    // A missing language skips the loop through the null parent, so the failure below is recorded
    // on top of the one from Find.
    for (int n = 0; parent && n < parent->childCount(); ++n)
        if (parent->child(n)->text(0).toStdString().starts_with(caption))
            return parent->child(n);
    ADD_FAILURE() << "no item " << caption << " under " << language;
    return nullptr;
}

QPoint Centre(const Tree& tree, const QTreeWidgetItem* item)
{
    // The rectangle is in viewport coordinates, which is why the mouse events of these tests go to
    // tree.viewport() and not to the tree itself.
    return tree.visualItemRect(item).center();
}

void ClickItem(Tree& tree, const QTreeWidgetItem* item)
{
    // The assertion leaves this helper only, not the test that called it; the test goes on without
    // the click.
    ASSERT_NE(item, nullptr);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, Centre(tree, item));
}

// Right-clicks the item and reads the open menu; choose, when given, picks an entry (a
// path of entry texts), else the menu closes.
std::string RightClick(Tree& tree, const QTreeWidgetItem* item, const std::vector<QString>& choose = {})
{
    // This text stays when no popup opens, so a comparison with an expected menu then fails with a
    // readable value.
    std::string text = "no menu";
    if (!item)
        return text;
    // Has to be set up before the click, because the menu is read and answered while it is open.
    // Entries are chosen by their plain text: "&Properties" picks what the read-out shows as
    // "&Properties!".
    WhenPopup(text, choose);
    QTest::mouseClick(tree.viewport(), Qt::RightButton, {}, Centre(tree, item));
    // Runs what the click or the chosen entry left in the event queue before the menu text goes
    // back to the caller.
    QCoreApplication::processEvents();
    return text;
}

// What the bubble shows or is about to show; empty while hidden.
std::string Bubble(const Tree& tree)
{
    const CBubble& bubble = tree.GetBubble();
    // A running timer counts as shown, so a test can read the text right after the mouse move
    // without waiting for the bubble to appear.
    return bubble.IsShown() || bubble.GetTimer().isActive() ? bubble.GetText().toStdString() : std::string();
}

// While alive, any multi-language sheet that comes up fails the test and is cancelled, so
// that a sheet that should not open cannot hold the test up.
class NoSheet {
public:
    NoSheet()
    {
        // A modal sheet runs an event loop of its own inside the key press that opened it, and the
        // timer still fires there. That lets reject() end the sheet and hand control back to the
        // test. The connection goes away with the timer, so nothing is cancelled after the guard's
        // scope ends.
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            if (auto* sheet = dynamic_cast<MultiLangSheet*>(QApplication::activeModalWidget())) {
                ADD_FAILURE() << "the sheet \"" << sheet->windowTitle().toStdString() << "\" came up";
                sheet->reject();
            }
        });
        m_timer.start(10);
    }

private:
    QTimer m_timer;
};

class MultiLangSetupDialog : public LanguagesTest<CMultiLangSetup> {
protected:
    // Acts on the multi-language sheet the program registers once it is up: each run is
    // recorded, "" for the wizard and "settings" for settings mode. Any other window in its
    // place, or a sheet left open, fails the test and is closed.
    void OnSheet(QWidget* widget, const std::function<void(MultiLangSheet&)>& act)
    {
        // Called from within the event loop of the modal window, so each way out has to close that
        // window; otherwise the command that opened it would not return.
        auto* sheet = dynamic_cast<MultiLangSheet*>(widget);
        if (!sheet) {
            ADD_FAILURE() << "a modal " << widget->metaObject()->className() << " \""
                          << widget->windowTitle().toStdString() << "\" came up instead of the sheet";
            if (auto* other = qobject_cast<QDialog*>(widget))
                other->done(QDialog::Rejected);
            return;
        }
        // Recorded before act runs, so the run counts even when act fails half-way.
        m_sheetRuns.push_back(sheet->IsWizard() ? "" : "settings");
        act(*sheet);
        // A failed ASSERT inside act returns from act alone and can leave the sheet open.
        // Rejecting it here ends its loop, and the messages shown so far help to explain why it
        // did not close.
        if (sheet->isVisible()) {
            ADD_FAILURE() << "the sheet stayed open: " << testing::PrintToString(Messages());
            sheet->reject();
        }
    }
    void WhenSheet(std::function<void(MultiLangSheet&)> act)
    {
        // The sheet comes up after this function has returned, so act is copied into the handler.
        // Call this before the key, click or command that opens the sheet.
        WhenModal([this, act](QWidget* widget) { OnSheet(widget, act); });
    }

    static void Press(MultiLangSheet& sheet, QWizard::WizardButton which)
    {
        // Checked first because a click on a disabled button has no effect, and the test would
        // then fail later at a place that says less about the cause.
        QAbstractButton* button = sheet.button(which);
        ASSERT_TRUE(button->isVisible() && button->isEnabled()) << which;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // The wizard's way to a new language: Next up to its first new-language page, the name
    // typed there, then Finish.
    static std::function<void(MultiLangSheet&)> AddingLanguage(const QString& name)
    {
        // The name is captured by value, since the returned function runs long after the caller's
        // argument is gone.
        return [name](MultiLangSheet& sheet) {
            ASSERT_TRUE(sheet.IsWizard());
            // Three presses are the limit, so a page that refuses to move on ends in the assertion
            // below and not in an endless loop. A wizard that already stands on the name page is
            // not moved.
            for (int n = 0; n < 3 && sheet.currentId() != MultiLangSheet::kFirstNewLanguagePage; ++n)
                Press(sheet, QWizard::NextButton);
            ASSERT_EQ(sheet.currentId(), MultiLangSheet::kFirstNewLanguagePage);
            Type(Item<QLineEdit>(*sheet.currentPage(), CNewLanguage::kName), name);
            Press(sheet, QWizard::FinishButton);
            // Tells a sheet that accepted the name from one that stayed open, which OnSheet would
            // then reject.
            EXPECT_EQ(sheet.result(), QDialog::Accepted);
        };
    }

    // Settings mode shows the register and the information page only; act ends it.
    static std::function<void(MultiLangSheet&)> InSettings(std::function<void(MultiLangSheet&)> act)
    {
        // The title and the exact page list are checked on each use, so a test that opens the
        // properties also proves that the sheet came up in settings mode.
        return [act](MultiLangSheet& sheet) {
            EXPECT_FALSE(sheet.IsWizard());
            EXPECT_EQ(sheet.windowTitle(), "Multi language");
            EXPECT_EQ(sheet.pageIds(), (QList<int>{MultiLangSheet::kRegisterPage, MultiLangSheet::kInformationPage}));
            act(sheet);
        };
    }

    // Runs the set-up command and act on its dialog and tree; Escape closes the dialog
    // afterwards. The wizard, when the project has no languages, comes first and wizard
    // acts on it; a language it adds shows its progress on the way to the set-up; any other
    // window in its place fails the test and is closed.
    void WithSetup(const std::function<void(CMultiLangSetup&, Tree&)>& act,
                   const std::function<void(MultiLangSheet&)>& wizard = {})
    {
        bool shown = false;
        // Held in a named std::function so that it can hand itself to WhenModal again. It captures
        // by reference, which works because the command below keeps this function's locals alive
        // while the dialogs run.
        std::function<void(QWidget*)> onModal = [&](QWidget* widget) {
            // A progress window is left to close by itself. A sheet counts as expected only when a
            // wizard action was given; without one it falls through to the failure below.
            if (dynamic_cast<ProgressWindow*>(widget) || (wizard && dynamic_cast<MultiLangSheet*>(widget))) {
                // One call of WhenModal serves one window. It is armed again before the wizard is
                // driven, because Finish leads on to the progress window and the set-up, and the
                // handler must already be waiting for them.
                WhenModal(onModal);
                if (auto* sheet = dynamic_cast<MultiLangSheet*>(widget))
                    OnSheet(sheet, wizard);
                return;
            }
            auto* dialog = dynamic_cast<CMultiLangSetup*>(widget);
            if (!dialog) {
                ADD_FAILURE() << "a modal " << widget->metaObject()->className() << " \""
                              << widget->windowTitle().toStdString() << "\" came up instead";
                if (auto* other = qobject_cast<QDialog*>(widget))
                    other->done(QDialog::Rejected);
                return;
            }
            shown = true;
            dialog->activateWindow();
            // Key presses and the focus of the label editor depend on an active window, so act
            // starts only after the wait.
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
            act(*dialog, *dialog->GetTree());
            // act may already have closed the dialog. Escape is sent to the tree and not to the
            // dialog, so this also shows that the key gets from the tree to the dialog when no
            // label is being edited.
            if (dialog->isVisible())
                QTest::keyClick(dialog->GetTree(), Qt::Key_Escape);
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the set-up stayed open";
                // Ends the dialog's loop by force, so that a failed Escape cannot hold up the
                // command and the tests after it.
                dialog->done(QDialog::Rejected);
            }
        };
        WhenModal(onModal);
        // The dialog is modal: the handler and act run inside this call, and shown has its final
        // value once it returns.
        App().GetMainFrame()->OnCommand(kSetupCommand);
        EXPECT_TRUE(shown) << "the set-up did not open";
    }

    // The label editor of the tree, once open; an editor closed is hidden until it is
    // deleted later.
    static QLineEdit* LabelEditor(const Tree& tree)
    {
        // Item views make their editors children of the viewport, so the search starts there. A
        // null result is also used as proof that no editing began.
        for (QLineEdit* editor : tree.viewport()->findChildren<QLineEdit*>())
            if (editor->isVisible())
                return editor;
        return nullptr;
    }

    DSetupMultiLanguage& MultiLanguage() { return *dynamic_cast<DSetupMultiLanguage*>(Project().GetSetupMultiLanguage()); }
    std::string TableName(uint32_t number)
    {
        DTextLibraryTable* table = Table(number);
        // The dash stands for a missing table, so a comparison of names fails with a message where
        // a null pointer would end the program.
        return table ? table->descr.Get() : "-";
    }
    // The index is the language's number. The value is a position in the built-in list, 0 for the
    // first and 1 for the second, or 10 for the language's own user-defined system language.
    uint32_t SystemLanguage(int index) { return MultiLanguage().sysLang[size_t(index)].GetValue(); }
    // The first built-in system language's name, as the Country settings' list has it.
    std::string FirstBuiltIn()
    {
        return Project().GetLangTool().BuildSystemLanguageMenu().front().text;
    }

    // The internal driver of controller 1 given sixteen word devices, for the register.
    void GiveInternalDevices()
    {
        // Needs an open project, so it is called after OpenLanguages.
        DDriverConfig areas(1);
        areas.AddString("InternalDDevices", "16");
        ASSERT_TRUE(areas.WriteToDriver(Project().GetPlcDriver(1)));
    }

    // Collects the runs of a whole test and is not cleared in between, so the expected lists
    // include earlier sheets: two wizards give {"", ""}.
    std::vector<std::string> m_sheetRuns;
};

TEST_F(MultiLangSetupDialog, ShowsTheLanguagesSortedUnderTheRootEachWithCharacterSetThenSystemLanguage)
{
    OpenLanguages();
    WithSetup([this](CMultiLangSetup& dialog, Tree& tree) {
        EXPECT_EQ(dialog.windowTitle(), "Multi Language Setup");
        const std::string system = "System language :" + FirstBuiltIn();
        // The languages keep their numbers when there is a gap: (0) is followed by (2). Only
        // Chinese shows a font size, because English is an 8-bit language.
        EXPECT_EQ(Captions(tree), (std::vector<std::string>{
                                      "User language",
                                      "  (0) English",
                                      "    Character set :Swedish",
                                      "    " + system,
                                      "  (2) Chinese",
                                      "    Character set :Swedish",
                                      "    " + system + " (Font size 8x16)",
                                  }));
        for (QTreeWidgetItem* item : TreeItems(tree)) {
            EXPECT_TRUE(item->childCount() == 0 || item->isExpanded()) << item->text(0).toStdString();
            EXPECT_FALSE(item->icon(0).isNull()) << item->text(0).toStdString();
        }
        // Each kind has a picture of its own.
        const auto picture = [](const QTreeWidgetItem* item) { return item->icon(0).pixmap(16, 16).toImage(); };
        // The icons are compared as 16x16 images, because QIcon has no comparison of its own. The
        // loops below take each pair once: four pictures give six comparisons.
        const QImage pictures[] = {picture(Find(tree, "User language")), picture(Find(tree, kEnglish)),
                                   picture(Child(tree, kEnglish, "Character set")),
                                   picture(Child(tree, kEnglish, "System language"))};
        for (size_t a = 0; a < std::size(pictures); ++a)
            for (size_t b = a + 1; b < std::size(pictures); ++b)
                EXPECT_NE(pictures[a], pictures[b]) << a << " " << b;
        // Leaves a picture in the working directory for a person to look at. The result of save is
        // ignored, so a failed write does not fail the test.
        dialog.grab().save(QString::fromStdString((std::filesystem::current_path() / "multilang-setup.png").string()));
    });
    EXPECT_TRUE(m_sheetRuns.empty()) << "multi-language is on: no wizard first";
    EXPECT_FALSE(DocumentModified());
}

TEST_F(MultiLangSetupDialog, WithoutLanguagesTheWizardRunsFirstAndItsLanguageIsShown)
{
    OpenModel("TAVIRO70_420");
    // The wizard ending with Cancel opens no set-up.
    WhenSheet([](MultiLangSheet& sheet) {
        // A name is typed before Cancel, so the table count of 0 checked afterwards shows that the
        // wizard drops what was entered.
        EXPECT_EQ(sheet.currentId(), MultiLangSheet::kCountPage);
        Press(sheet, QWizard::NextButton);
        Type(Item<QLineEdit>(*sheet.currentPage(), CNewLanguage::kName), "Language 1");
        Press(sheet, QWizard::CancelButton);
        EXPECT_EQ(sheet.result(), QDialog::Rejected);
    });
    // Sent directly and not through WithSetup, which would report the set-up's absence as a
    // failure.
    App().GetMainFrame()->OnCommand(kSetupCommand);
    EXPECT_EQ(m_sheetRuns, std::vector<std::string>{""});
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Project().GetTextTableCount(), 0);

    WithSetup([this](CMultiLangSetup&, Tree& tree) {
        // The first language gets number 0 and so table 1000. Its character set is read from the
        // project, since a new language's default is not a fixed text of this test.
        EXPECT_EQ(Captions(tree), (std::vector<std::string>{
                                      "User language",
                                      "  (0) French",
                                      "    Character set :" + Project().GetLangTool().GetCharSetDisplayText(Table(1000)),
                                      "    System language :" + FirstBuiltIn(),
                                  }));
    }, AddingLanguage("French"));
    EXPECT_EQ(m_sheetRuns, (std::vector<std::string>{"", ""}));
}

TEST_F(MultiLangSetupDialog, TenLanguagesOfferNoNewLanguageAndInsertDoesNothing)
{
    OpenModel("TAVIRO70_420");
    // AddLanguage returns the new language's number, counted from 0: "Language 1" gets 0 and
    // "Language 9" gets 8. That is why "(3)" stands before "Language 4" below.
    for (int n = 1; n <= 9; ++n)
        ASSERT_EQ(Project().AddLanguage(nullptr, "Language " + std::to_string(n)), n - 1);
    m_document->SetModifiedFlag(false);
    WithSetup([this](CMultiLangSetup&, Tree& tree) {
        QTreeWidgetItem* root = Find(tree, "User language");
        // With nine languages there is room for one more, so the entry is still offered here; this
        // is the counterpart to the checks with ten.
        EXPECT_EQ(RightClick(tree, root), "New language, &Properties!");
        EXPECT_TRUE(RightClick(tree, Find(tree, "(3) Language 4")).starts_with("New language, Character set>"));
        // Insert on the root runs the wizard, whose language the tree shows at once.
        ClickItem(tree, Find(tree, "User language"));
        // The set-up is itself modal and still open; the wizard comes up on top of it, within the
        // key press.
        WhenSheet(AddingLanguage("Language 10"));
        QTest::keyClick(&tree, Qt::Key_Insert);
        EXPECT_EQ(m_sheetRuns, std::vector<std::string>{""});
        // The root is looked up again, as the item found before the insert may have been replaced
        // when the tree was filled anew.
        ASSERT_EQ(Find(tree, "User language")->childCount(), 10);
        EXPECT_EQ(Find(tree, "User language")->child(9)->text(0), "(9) Language 10");

        // Created only after the permitted wizard run, since it would have cancelled that one too.
        // It watches until the end of this block.
        const NoSheet noSheet;
        for (const char* caption : {"User language", "(0) Language 1", "(9) Language 10"}) {
            SCOPED_TRACE(caption);
            EXPECT_EQ(RightClick(tree, Find(tree, caption)).find("New language"), std::string::npos);
            ClickItem(tree, Find(tree, caption));
            QTest::keyClick(&tree, Qt::Key_Insert);
            EXPECT_EQ(m_sheetRuns.size(), 1u) << "no wizard with ten languages";
        }
    });
    EXPECT_EQ(Project().GetTextTableCount(), 10);
}

TEST_F(MultiLangSetupDialog, EachKindOfNodeOffersItsOwnMenu)
{
    OpenLanguages();
    WithSetup([this](CMultiLangSetup&, Tree& tree) {
        const std::string properties = "&Properties!";
        EXPECT_EQ(RightClick(tree, Find(tree, "User language")), "New language, " + properties);
        const std::string english = RightClick(tree, Find(tree, kEnglish));
        // The lists inside the brackets depend on the program's character sets and system
        // languages, so only the start and the end are compared as a whole and the middle is
        // searched for single entries.
        EXPECT_TRUE(english.starts_with("New language, Character set>[")) << english;
        EXPECT_TRUE(english.ends_with("], &Delete Language, Rename, " + properties)) << english;
        EXPECT_NE(english.find("Swedish*"), std::string::npos) << english;
        // English has a user-defined system language of its own, so it can be deleted; as
        // an 8-bit language it chooses no font size.
        EXPECT_NE(english.find("System language>[" + FirstBuiltIn() + "*"), std::string::npos) << english;
        // The empty text between two commas is a separator. The first "&Delete Language" is the
        // last entry of the system language submenu and deletes the system language; the second,
        // after the bracket, deletes English itself.
        EXPECT_NE(english.find("User defined, , &Delete Language], &Delete Language"), std::string::npos) << english;
        EXPECT_EQ(english.find("Font size"), std::string::npos) << english;
        const std::string chinese = RightClick(tree, Find(tree, kChinese));
        // Chinese has no user-defined system language, so the font sizes follow the separator
        // directly, with no delete entry between.
        EXPECT_NE(chinese.find("User defined, , Font size>["), std::string::npos) << chinese;
        EXPECT_NE(chinese.find("8x16*"), std::string::npos) << chinese;

        const std::string characterSet = RightClick(tree, Child(tree, kEnglish, "Character set"));
        EXPECT_TRUE(characterSet.ends_with(", , " + properties)) << characterSet;
        EXPECT_EQ(characterSet.find("New language"), std::string::npos) << characterSet;
        EXPECT_EQ(characterSet.find("Rename"), std::string::npos) << characterSet;
        const std::string system = RightClick(tree, Child(tree, kChinese, "System language"));
        EXPECT_TRUE(system.starts_with(FirstBuiltIn() + "*, ")) << system;
        // The font sizes are cut out of the Chinese menu read above, so both menus must list the
        // same ones. "Font size>[" has 11 characters: if it starts at 20 and the closing bracket
        // is at 43, the list starts at 31 and is 12 characters long, as "8x16*, 16x16" would be.
        EXPECT_TRUE(system.ends_with("User defined, , Font size>[" + chinese.substr(chinese.find("Font size>[") + 11,
                                     chinese.find("]", chinese.find("Font size>[")) - chinese.find("Font size>[") - 11) +
                                     "], , " + properties))
            << system;
    });
    EXPECT_FALSE(DocumentModified()) << "reading menus changes nothing";
}

TEST_F(MultiLangSetupDialog, RenameKeepsTheOldNameUnlessTheNewOneIsFreeAndFits)
{
    OpenLanguages();
    // The limit comes from the name field itself, so the cases below stay exactly at the limit and
    // one character above it if the field's size changes.
    const size_t nameLimit = DTextLibraryTable(true).descr.GetMaxLength();
    ASSERT_GT(nameLimit, 0u);
    enum class Start { F2, DoubleClick, Menu };
    // The rows run in this order on the same language, and each starts from the name the row
    // before left. The name stays "English" through the first five; the sixth stores a name of
    // exactly the permitted length, and the last replaces it with "British", without the blanks
    // typed around it.
    const struct {
        Start start;
        QString typed;
        Qt::Key end;
        // The name stored afterwards; null stands for the typed text without its outer blanks.
        const char* name;
        // The message the edit must show; null means that none may appear.
        const char* message;
    } cases[] = {
        {Start::F2, "Chinese", Qt::Key_Return, "English", "Name already used"},
        {Start::F2, "English", Qt::Key_Return, "English", nullptr},
        {Start::DoubleClick, "   ", Qt::Key_Return, "English", nullptr},
        {Start::F2, QString(qsizetype(nameLimit) + 1, QChar('x')), Qt::Key_Return, "English", "Name too long"},
        {Start::Menu, "British", Qt::Key_Escape, "English", nullptr},
        {Start::DoubleClick, QString(qsizetype(nameLimit), QChar('y')), Qt::Key_Return, nullptr, nullptr},
        {Start::Menu, " British ", Qt::Key_Return, "British", nullptr},
    };
    TestLanguageDisplay display;
    WithSetup([&](CMultiLangSetup& dialog, Tree& tree) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed.toStdString());
            // Messages and the modified flag are reset for each row, so the checks below see the
            // effect of this edit alone.
            m_prompt.ClearAsked();
            m_document->SetModifiedFlag(false);
            // The counter runs on over the rows, so a refresh is recognised by the difference.
            const int refreshes = display.listRefreshes;
            QTreeWidgetItem* english = Find(tree, "(0) ");
            ASSERT_NE(english, nullptr);
            switch (c.start) {
            case Start::F2:
                // F2 edits the current item, so the language has to be clicked first. A double
                // click and the menu name their item themselves.
                ClickItem(tree, english);
                QTest::keyClick(&tree, Qt::Key_F2);
                break;
            case Start::DoubleClick:
                QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, Centre(tree, english));
                break;
            case Start::Menu: RightClick(tree, english, {"Rename"}); break;
            }
            QLineEdit* editor = LabelEditor(tree);
            ASSERT_NE(editor, nullptr);
            EXPECT_TRUE(tree.IsEditingLabel());
            EXPECT_EQ(editor->text().toStdString(), TableName(1000)) << "the editor starts with the name alone";
            EXPECT_EQ(editor->selectedText(), editor->text());
            // The typed text has to replace the whole name; without a selection it would be added
            // to the old one.
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            TypeKeys(editor, c.typed);
            QTest::keyClick(editor, c.end);
            QCoreApplication::processEvents();
            EXPECT_TRUE(dialog.isVisible()) << "Enter and Escape end the edit, not the dialog";
            EXPECT_FALSE(tree.IsEditingLabel());
            const std::string name = c.name ? c.name : c.typed.trimmed().toStdString();
            EXPECT_EQ(TableName(1000), name);
            EXPECT_EQ(Find(tree, "(0) ")->text(0).toStdString(), "(0) " + name);
            EXPECT_EQ(Messages(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
            // True for the last two rows only. A message, Escape, blanks alone or the old name
            // typed again must leave both the document and the language list untouched.
            const bool renamed = c.end == Qt::Key_Return && !c.message && c.typed.trimmed() != "English" &&
                                 !c.typed.trimmed().isEmpty();
            EXPECT_EQ(DocumentModified(), renamed);
            EXPECT_EQ(display.listRefreshes > refreshes, renamed) << "the language list shows the new name";
        }
        // Clicking another item ends the edit and keeps the typed name for the language
        // edited, not for the one clicked.
        ClickItem(tree, Find(tree, "(0) "));
        QTest::keyClick(&tree, Qt::Key_F2);
        ASSERT_NE(LabelEditor(tree), nullptr);
        // No Ctrl+A is needed, because the editor opens with the whole name selected and the first
        // key replaces it.
        TypeKeys(LabelEditor(tree), "Gallic");
        ClickItem(tree, Find(tree, kChinese));
        EXPECT_EQ(TableName(1000), "Gallic");
        EXPECT_EQ(TableName(1002), "Chinese");
        // English keeps its built-in system language: its user-defined one keeps its name.
        EXPECT_EQ(TableName(1200), "English");
        // Label editing is for languages only.
        ClickItem(tree, Child(tree, "(0) ", "Character set"));
        QTest::keyClick(&tree, Qt::Key_F2);
        EXPECT_FALSE(tree.IsEditingLabel());
        EXPECT_EQ(LabelEditor(tree), nullptr);
    });
    ExpectTablesSurviveSaving();
}

TEST_F(MultiLangSetupDialog, ALanguageWithItsOwnSystemLanguageRenamesBoth)
{
    OpenLanguages();
    WithSetup([this](CMultiLangSetup&, Tree& tree) {
        // On this node the system languages are the top level of the menu; on the language's node
        // the same entry lies one level down, under "System language".
        RightClick(tree, Child(tree, kEnglish, "System language"), {"User defined"});
        EXPECT_TRUE(DocumentModified());
        EXPECT_EQ(SystemLanguage(0), 10u);
        EXPECT_TRUE(Messages().empty()) << "the system language exists: nothing to ask";
        EXPECT_EQ(Child(tree, kEnglish, "System language")->text(0), "System language :User defined");
        EXPECT_EQ(tree.currentItem(), Child(tree, kEnglish, "System language")) << "the same node is selected again";

        ClickItem(tree, Find(tree, kEnglish));
        QTest::keyClick(&tree, Qt::Key_F2);
        QLineEdit* editor = LabelEditor(tree);
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(tree.IsEditingLabel());
        TypeKeys(editor, "British");
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_FALSE(tree.IsEditingLabel());
        EXPECT_EQ(Messages(), std::vector<std::string>{});
        EXPECT_EQ(Find(tree, "(0) ")->text(0), "(0) British");
    });
    EXPECT_EQ(TableName(1000), "British");
    // Table 1200 holds the user-defined system language of language 0, whose own table is 1000. It
    // follows the rename here because the language now uses it; with a built-in one chosen it
    // keeps its name.
    EXPECT_EQ(TableName(1200), "British");
    ExpectTablesSurviveSaving();
}

TEST_F(MultiLangSetupDialog, DeletingALanguageAsksFirstAndTakesItsSystemLanguageAlong)
{
    OpenLanguages();
    TestLanguageDisplay display;
    WithSetup([&](CMultiLangSetup&, Tree& tree) {
        // No keeps the language.
        ClickItem(tree, Find(tree, kChinese));
        // The answer has to be in place before the key, since the question is asked while the key
        // is being handled.
        m_prompt.Script(UserPrompt::Answer::No);
        QTest::keyClick(&tree, Qt::Key_Delete);
        EXPECT_EQ(Messages(), std::vector<std::string>{kDeleteQuestion});
        EXPECT_NE(Table(1002), nullptr);
        EXPECT_FALSE(DocumentModified());

        m_prompt.Script(UserPrompt::Answer::Yes);
        // No second click is needed: after the refusal Chinese is still the current item.
        QTest::keyClick(&tree, Qt::Key_Delete);
        EXPECT_EQ(Table(1002), nullptr);
        EXPECT_TRUE(DocumentModified());
        EXPECT_EQ(Captions(tree), (std::vector<std::string>{"User language", "  (0) English",
                                                            "    Character set :Swedish",
                                                            "    System language :" + FirstBuiltIn()}));

        // English goes with its user-defined system language.
        const int refreshes = display.listRefreshes;
        m_prompt.Script(UserPrompt::Answer::Yes);
        RightClick(tree, Find(tree, kEnglish), {"&Delete Language"});
        EXPECT_EQ(Table(1000), nullptr);
        EXPECT_EQ(Table(1200), nullptr);
        EXPECT_GT(display.listRefreshes, refreshes);
        EXPECT_EQ(Captions(tree), std::vector<std::string>{"User language"});
        // With the last language gone multi-language is off, the state in which the set-up command
        // starts with the wizard again.
        EXPECT_FALSE(Project().IsMultiLanguageOn());
    });
    ExpectTablesSurviveSaving();
}

TEST_F(MultiLangSetupDialog, DeletingASystemLanguageFallsBackToTheFirstBuiltInOne)
{
    OpenLanguages();
    WithSetup([this](CMultiLangSetup&, Tree& tree) {
        RightClick(tree, Find(tree, kEnglish), {"System language", "User defined"});
        // Makes sure that the fallback to 0 checked below is a real change and not the value the
        // fixture started with.
        ASSERT_EQ(SystemLanguage(0), 10u);
        // Choosing the system language has already modified the document; the flag is cleared so
        // that the check below sees the deletion alone.
        m_document->SetModifiedFlag(false);
        m_prompt.Script(UserPrompt::Answer::Yes);
        RightClick(tree, Child(tree, kEnglish, "System language"), {"&Delete Language"});
        EXPECT_EQ(Messages(), std::vector<std::string>{kDeleteQuestion});
        EXPECT_EQ(Table(1200), nullptr);
        // The same menu text on the language's own node would have deleted this table as well.
        EXPECT_NE(Table(1000), nullptr);
        EXPECT_EQ(SystemLanguage(0), 0u);
        EXPECT_TRUE(DocumentModified());
        EXPECT_EQ(Child(tree, kEnglish, "System language")->text(0).toStdString(), "System language :" + FirstBuiltIn());
        EXPECT_EQ(RightClick(tree, Find(tree, kEnglish)).find("User defined, , &Delete"), std::string::npos)
            << "no system language left to delete";
    });
    ExpectTablesSurviveSaving();
}

TEST_F(MultiLangSetupDialog, CharacterSetSystemLanguageAndFontSizeCommandsChangeTheSetupAndTheCaption)
{
    OpenLanguages();
    WithSetup([this](CMultiLangSetup&, Tree& tree) {
        const std::vector<LanguageMenuItem> builtIn = Project().GetLangTool().BuildSystemLanguageMenu();
        ASSERT_GT(builtIn.size(), 2u);
        const QString second = QString::fromStdString(builtIn[1].text);
        // The node right-clicked: the language itself, or its child of the caption given.
        const struct {
            const char* language;
            const char* child;
            std::vector<QString> path;
            // A function and not a value, because the set-up has to be read after the command has
            // run.
            std::function<bool()> stored;
            std::string shown;
        } cases[] = {
            {kEnglish, nullptr, {"Character set", "German"},
             [this] { return MultiLanguage().GetCharSetText(Table(1000)) == "German"; }, "Character set :German"},
            {kEnglish, "Character set", {"Swedish"}, [this] { return MultiLanguage().GetCharSetText(Table(1000)) == "Swedish"; },
             "Character set :Swedish"},
            {kEnglish, nullptr, {"System language", second}, [this] { return SystemLanguage(0) == 1; },
             "System language :" + second.toStdString()},
            {kChinese, "System language", {"Font size", "16x16"}, [this] { return MultiLanguage().font[2].Get() == "16x16"; },
             "System language :" + FirstBuiltIn() + " (Font size 16x16)"},
        };
        // A conversion the user refuses changes nothing, not even the modified flag.
        m_prompt.Script(UserPrompt::Answer::Cancel);
        // The path goes through two submenus to a Unicode character set, which makes the program
        // ask before it converts the texts.
        RightClick(tree, Find(tree, kEnglish), {"Character set", "Unicode", "Chinese"});
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_TRUE(Messages()[0].starts_with("Current language will be converted to Unicode."));
        EXPECT_EQ(MultiLanguage().GetCharSetText(Table(1000)), "Swedish");
        EXPECT_FALSE(DocumentModified());
        for (const auto& c : cases) {
            SCOPED_TRACE(c.shown);
            m_document->SetModifiedFlag(false);
            RightClick(tree, c.child ? Child(tree, c.language, c.child) : Find(tree, c.language), c.path);
            EXPECT_TRUE(c.stored());
            EXPECT_TRUE(DocumentModified());
            QTreeWidgetItem* shown = Child(tree, c.language, c.shown);
            ASSERT_NE(shown, nullptr);
            // Child compares only the start, so "System language :X" would also find "System
            // language :X (Font size 8x16)". The whole caption is therefore compared here.
            EXPECT_EQ(shown->text(0).toStdString(), c.shown);
            // The node chosen is selected again in the language shown anew.
            QTreeWidgetItem* selected = tree.currentItem();
            ASSERT_NE(selected, nullptr);
            // Five characters tell the nodes apart and leave out the part the command changes:
            // "(0) E" for the language, "Chara" or "Syste" for its children.
            EXPECT_EQ(selected->text(0).toStdString().substr(0, 5),
                      c.child ? std::string(c.child).substr(0, 5) : std::string(c.language).substr(0, 5));
            EXPECT_TRUE(Find(tree, c.language)->isExpanded());
        }
    });
    ExpectTablesSurviveSaving();
}

TEST_F(MultiLangSetupDialog, EnterAndAltEnterOpenThePropertiesAndTheRootShowsTheRegister)
{
    OpenLanguages();
    GiveInternalDevices();
    WithSetup([this](CMultiLangSetup& dialog, Tree& tree) {
        // OK stores the register typed in settings mode, which the root shows at once.
        ClickItem(tree, Find(tree, kChinese));
        WhenSheet(InSettings([](MultiLangSheet& sheet) {
            Type(Item<QLineEdit>(*sheet.GetRegisterPage(), CLangChoiceRegPage::kAddress), "D10");
            Press(sheet, QWizard::FinishButton);
        }));
        // Enter must open the properties and not act as the dialog's default button, hence the
        // check that the dialog is still visible.
        QTest::keyClick(&tree, Qt::Key_Return);
        EXPECT_EQ(m_sheetRuns, std::vector<std::string>{"settings"});
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(MultiLanguage().io.GetAddress(), "D10");
        EXPECT_TRUE(DocumentModified());
        // The register's address follows the root's caption with nothing between them.
        EXPECT_EQ(tree.topLevelItem(0)->text(0), "User languageD10");
        // Cancel leaves the register as it was.
        m_document->SetModifiedFlag(false);
        const auto cancel = InSettings([](MultiLangSheet& sheet) {
            Type(Item<QLineEdit>(*sheet.GetRegisterPage(), CLangChoiceRegPage::kAddress), "D7");
            Press(sheet, QWizard::CancelButton);
        });
        // A handler serves one sheet, so it is set again before each of the two ways to open the
        // properties.
        WhenSheet(cancel);
        QTest::keyClick(&tree, Qt::Key_Return, Qt::AltModifier);
        WhenSheet(cancel);
        RightClick(tree, Find(tree, kEnglish), {"&Properties"});
        // One run ended with OK and two with Cancel; all three came up in settings mode.
        EXPECT_EQ(m_sheetRuns, (std::vector<std::string>{"settings", "settings", "settings"}));
        EXPECT_EQ(MultiLanguage().io.GetAddress(), "D10");
        EXPECT_FALSE(DocumentModified());
        EXPECT_EQ(tree.topLevelItem(0)->text(0), "User languageD10");
    });
}

TEST_F(MultiLangSetupDialog, HoveringAnItemTellsHowToEditItAndClosingRebuildsTheLanguageMenu)
{
    OpenLanguages();
    App().GetMainFrame()->SetShowToolTips(true);
    TestLanguageDisplay display;
    WithSetup([this](CMultiLangSetup&, Tree& tree) {
        const auto hover = [&tree](const QTreeWidgetItem* item) {
            // The event is sent directly with both positions worked out from the item, so the
            // result does not depend on where the real mouse pointer is. sendEvent returns after
            // the event is handled, and the bubble can be read at once.
            QMouseEvent move(QEvent::MouseMove, Centre(tree, item), tree.viewport()->mapToGlobal(Centre(tree, item)),
                             Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(tree.viewport(), &move);
            return Bubble(tree);
        };
        QTreeWidgetItem* english = Find(tree, kEnglish);
        EXPECT_EQ(hover(english), "Right-click to edit.");
        EXPECT_EQ(tree.GetBubble().pos(),
                  tree.viewport()->mapToGlobal(Centre(tree, english)) + QPoint(0, Tree::kBubbleBelowCursor));
        EXPECT_EQ(hover(Child(tree, kChinese, "System language")), "Right-click to edit.");
        App().GetMainFrame()->SetShowToolTips(false);
        // The bubble was showing a text before, so an empty result proves that switching tool tips
        // off also stops it over an item that had one.
        EXPECT_EQ(hover(english), "");
    });
    // Nothing was edited in this test, so closing the set-up is enough to rebuild the menu.
    EXPECT_GE(display.menuRebuilds, 1) << "the languages may have changed";
}

}  // namespace
}  // namespace td::test
