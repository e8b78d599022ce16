// The recipe settings dialog on the 70-line fixture project (directory 0 "DEFAULT",
// directories off): the directory tree and its indices, names refused as duplicates, the
// names a paste makes, the keys of the tree, OK and Cancel.

#include "BlockDialogFixture.h"

#include "setup/DSetupRecipeSignals.h"
#include "setup/DSetupSystemSignals.h"
#include "setup/RecipeDirectoryNames.h"
#include "setup/SetupAccessors.h"
#include "ui/project/CDiaRecipe.h"
#include "ui/project/CDiaRecipeDirectory.h"
#include "ui/shell/DialogRegistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTreeWidget>

#include <filesystem>
#include <set>

namespace td::test {
namespace {

// Drives the recipe settings dialog through its widgets and compares the tree it shows, the recipe
// setup of the open project and the bytes of the saved project. The first test runs the two naming
// functions alone over a table of cases. The fixture's tests open a project or model first,
// because the dialog fills itself from that project's setup, and then click, type or press keys.
// Edits stay in the dialog until OK writes them to the setup, where a directory's index is its
// place in the directory array. An answer to a nested modal dialog has to be arranged before the
// click that opens it.
constexpr uint32_t kRecipeCommand = 30173;

TEST(RecipeDirectoryNames, PastedTextGivesAUniqueNameOfNameCharacters)
{
    // An empty name means that the text gives nothing to paste.
    struct Case {
        const char* text;
        std::set<std::string> existing;
        const char* name;
    };
    // A taken name gets the lowest free number: "abc" becomes "abc1", then "abc2". Names stop at
    // eight characters, so the number replaces the end of a full one: with "LONGNAME" and
    // "LONGNAM1" taken the result is "LONGNAM2". A character that no name may hold ends the text,
    // so "ABCDE-1" gives "ABCDE" and "-x" gives nothing.
    const Case cases[] = {
        {"ABCDE-1", {}, "ABCDE"},
        {"ABCDEFG1", {"ABCDEFG1"}, "ABCDEFG2"},
        {"abc", {"abc"}, "abc1"},
        {"abc", {"abc", "abc1"}, "abc2"},
        {"ABC", {"abc"}, "ABC"},
        {"LONGNAME_X", {}, "LONGNAME"},
        {"LONGNAME", {"LONGNAME", "LONGNAM1"}, "LONGNAM2"},
        {"-x", {}, ""},
        {"", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string pasted = RecipeDirectoryNameFromText(c.text);
        // An empty result skips the search for a free name, so the last two cases check the text
        // conversion alone.
        const std::string name = pasted.empty() ? pasted
                                                : MakeUniqueRecipeDirectoryName(pasted, [&](const std::string& n) {
                                                      // What counts as taken is up to this callback. The
                                                      // set compares case exactly, which is why "ABC"
                                                      // passes unchanged beside "abc".
                                                      return c.existing.count(n) != 0;
                                                  });
        EXPECT_EQ(name, c.name);
    }
    // Every name refused: nothing is left to paste.
    EXPECT_EQ(MakeUniqueRecipeDirectoryName("A", [](const std::string&) { return true; }), "");
}

class RecipeDialog : public BlockDialogTest {
protected:
    // The dialog goes before the main window that is its parent.
    void TearDown() override
    {
        m_dialog.reset();
        // The clipboard belongs to the whole application, so text left by a copy or paste here
        // would still be there for the next test.
        QApplication::clipboard()->clear();
        BlockDialogTest::TearDown();
    }
    void Open(bool enableDirectories = true)
    {
        // A second call in one test replaces the dialog: the new one is built first, then the
        // assignment destroys the old one.
        m_dialog = std::make_unique<CDiaRecipe>(App().GetMainFrame());
        m_dialog->show();
        // The click toggles the box, so the default argument turns directories on only if the
        // project has them stored as off. Pass false to see the box as stored.
        if (enableDirectories)
            Click(*m_dialog, CDiaRecipe::kEnableDirectories);
    }
    QTreeWidget& Tree() { return m_dialog->GetTree(); }
    QTreeWidgetItem* Root() { return Tree().topLevelItem(0); }
    // Compares case exactly, so "default" does not find "DEFAULT", although the dialog treats the
    // two as the same name.
    QTreeWidgetItem* Directory(const char* name)
    {
        for (int n = 0; n < Root()->childCount(); ++n) {
            if (Root()->child(n)->text(0) == name)
                return Root()->child(n);
        }
        return nullptr;
    }
    // Gives the directory's index in the setup, not its row in the tree, and -1 for a name that is
    // not there.
    int IndexOf(const char* name) { return Directory(name) ? CDiaRecipe::IndexOf(Directory(name)) : -1; }
    // Names come in display order, which is sorted by name with capitals first: "DEFAULT" stands
    // before "Data" because E sorts before a.
    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (int n = 0; n < Root()->childCount(); ++n)
            names.push_back(Root()->child(n)->text(0).toStdString());
        return names;
    }
    // The name dialog answers with the name.
    static void AnswerName(const QString& name)
    {
        // The name is captured by value because the function runs later, after AnswerName has
        // returned.
        WhenModal([name](QWidget* modal) {
            auto* dialog = qobject_cast<CDiaRecipeDirectory*>(modal);
            ASSERT_NE(dialog, nullptr);
            Type(Item<QLineEdit>(*dialog, CDiaRecipeDirectory::kNameId), name);
            // A disabled button ignores click(), so a name the edit reduces to nothing would leave
            // the name dialog open.
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
    }
    void AddNamed(const QString& name)
    {
        AnswerName(name);
        Click(*m_dialog, CDiaRecipe::kAddDirectory);
    }
    void Select(const char* name)
    {
        // A failed assertion leaves only this helper. The calling test goes on with the selection
        // it had.
        ASSERT_NE(Directory(name), nullptr) << name;
        Tree().setCurrentItem(Directory(name));
        Tree().setFocus();
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(&Tree(), key, modifiers); }
    DSetupRecipeSignals& Recipe() { return *GetSetupRecipeSignals(); }

    // Owned here although the main window is its Qt parent. Destroying it first takes it off the
    // parent's list of children, so it is not deleted twice.
    std::unique_ptr<CDiaRecipe> m_dialog;
};

TEST_F(RecipeDialog, DefaultDirectoryCanBeRenamedButNotDeleted)
{
    OpenFixture(kKeysProject);
    Open();
    ASSERT_NE(Root(), nullptr);
    EXPECT_EQ(Root()->text(0), "Recipe directories");
    EXPECT_EQ(CDiaRecipe::IndexOf(Root()), CDiaRecipe::kRootData);
    EXPECT_EQ(Names(), std::vector<std::string>{"DEFAULT"});
    EXPECT_EQ(IndexOf("DEFAULT"), 0);

    // With a second directory present, a refusal to delete "DEFAULT" cannot come from the rule
    // that the last directory stays.
    AddNamed("Other");
    Select("DEFAULT");
    EXPECT_FALSE(Item(*m_dialog, CDiaRecipe::kDeleteDirectory)->isEnabled());
    EXPECT_TRUE(Item(*m_dialog, CDiaRecipe::kEditDirectory)->isEnabled());
    // The key does not pass through the disabled button, so the tree has to refuse the deletion
    // itself.
    Key(Qt::Key_Delete);
    // Cleared so that the text found afterwards can only come from Ctrl+X, which still copies the
    // name of a directory it may not delete.
    QApplication::clipboard()->clear();
    Key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "DEFAULT");
    EXPECT_EQ(Names(), (std::vector<std::string>{"DEFAULT", "Other"}));

    // Ctrl+X of another directory copies and deletes it.
    Select("Other");
    Key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "Other");
    EXPECT_EQ(Names(), std::vector<std::string>{"DEFAULT"});

    Select("DEFAULT");
    AnswerName("MAIN");
    Click(*m_dialog, CDiaRecipe::kEditDirectory);
    // The rename changes the name only; the directory keeps index 0.
    EXPECT_EQ(IndexOf("MAIN"), 0);
}

TEST_F(RecipeDialog, AddTakesTheLowestFreeIndex)
{
    OpenFixture(kKeysProject);
    Open();
    AddNamed("A");
    AddNamed("B");
    EXPECT_EQ(IndexOf("A"), 1);
    EXPECT_EQ(IndexOf("B"), 2);
    AddNamed("C");
    EXPECT_EQ(IndexOf("C"), 3);
    Select("A");
    Click(*m_dialog, CDiaRecipe::kDeleteDirectory);
    // Deleting "A" left index 1 free below 2 and 3, so "D" takes 1 and not 4.
    AddNamed("D");
    EXPECT_EQ(IndexOf("D"), 1);
    // The tree sorts by name, so "D" stands third although its index is the lowest of the three
    // added.
    EXPECT_EQ(Names(), (std::vector<std::string>{"B", "C", "D", "DEFAULT"}));
    EXPECT_EQ(Tree().currentItem(), Directory("D"));
}

// A rename to another directory's name once gave the terminal two directories of one name.
TEST_F(RecipeDialog, DuplicateNamesAreRefusedOnAddAndOnRenameCaseIgnored)
{
    OpenFixture(kKeysProject);
    Open();
    AddNamed("Data");
    // Starts the message count at zero, so that the one refusal below is exactly one message.
    m_prompt.ClearAsked();
    AddNamed("default");
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages().back(), "Directory already exist!");
    EXPECT_EQ(Names(), (std::vector<std::string>{"DEFAULT", "Data"}));

    Select("Data");
    AnswerName("DEFAULT");
    Click(*m_dialog, CDiaRecipe::kEditDirectory);
    // The messages were not cleared after the refused add, so the refused rename makes two.
    EXPECT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Names(), (std::vector<std::string>{"DEFAULT", "Data"}));
    // Its own name in another case is no duplicate.
    AnswerName("DATA");
    Click(*m_dialog, CDiaRecipe::kEditDirectory);
    EXPECT_EQ(Names(), (std::vector<std::string>{"DATA", "DEFAULT"}));
    // "Data" was added at index 1 and keeps it through the rename.
    EXPECT_EQ(IndexOf("DATA"), 1);
}

TEST_F(RecipeDialog, PasteMakesANameOfTheClipboardText)
{
    OpenFixture(kKeysProject);
    Open();
    Select("DEFAULT");
    // The cases build on each other, since each paste leaves its directory in the tree. The second
    // "ABCDEFG1" meets the first and becomes "ABCDEFG2", and the third "abc" finds both "abc" and
    // "abc1" taken.
    const struct {
        const char* clipboard;
        const char* added;
    } cases[] = {{"ABCDE-1", "ABCDE"}, {"ABCDEFG1", "ABCDEFG1"}, {"ABCDEFG1", "ABCDEFG2"},
                 {"abc", "abc"},       {"abc", "abc1"},          {"abc", "abc2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clipboard);
        QApplication::clipboard()->setText(c.clipboard);
        Tree().setFocus();
        Key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_NE(Directory(c.added), nullptr);
    }
    // "DEFAULT" and the six pasted directories make seven. The "-" pasted next holds no name
    // character and must leave the count alone.
    EXPECT_EQ(Root()->childCount(), 7);
    QApplication::clipboard()->setText("-");
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Root()->childCount(), 7);
}

TEST_F(RecipeDialog, LastDirectoryIsNotDeleted)
{
    OpenFixture(kKeysProject);
    // Written to the setup before Open, because the dialog reads it when it opens. The only
    // directory sits at index 5, so what protects it is being the last one and not having index 0.
    Recipe().directory[0].SetText("");
    Recipe().directory[5].SetText("ONLY");
    Open();
    EXPECT_EQ(Names(), std::vector<std::string>{"ONLY"});
    Select("ONLY");
    Click(*m_dialog, CDiaRecipe::kDeleteDirectory);
    Key(Qt::Key_Delete);
    EXPECT_EQ(Names(), std::vector<std::string>{"ONLY"});
}

// A model that keeps 8 directories shows none stored from index 8 on, and OK empties them.
TEST_F(RecipeDialog, DirectoriesBeyondTheModelsCountAreNotShownAndOkEmptiesThem)
{
    OpenModel("TAVIRO10_400");
    ASSERT_EQ(DSetupRecipeSignals::GetTerminalDirectoryCount(), 8);
    // With a count of 8 the indices 0 to 7 are in use: 7 is the last one shown and 8 the first one
    // hidden.
    Recipe().directory[7].SetText("SEVEN");
    Recipe().directory[8].SetText("EIGHT");
    Recipe().directory[31].SetText("LAST");
    Open();
    EXPECT_EQ(Names(), (std::vector<std::string>{"DEFAULT", "SEVEN"}));
    m_dialog->accept();
    // If OK was held back, the failure prints the last message the dialog gave as the reason.
    ASSERT_FALSE(m_dialog->isVisible()) << (Messages().empty() ? std::string() : Messages().back());
    EXPECT_TRUE(DocumentModified());
    EXPECT_EQ(Recipe().directory[0].Get(), "DEFAULT");
    EXPECT_EQ(Recipe().directory[7].Get(), "SEVEN");
    EXPECT_EQ(Recipe().directory[8].Get(), "");
    EXPECT_EQ(Recipe().directory[31].Get(), "");
}

// A model without the setting shows the project's value in the disabled box; OK keeps it.
// The box showed the setting off, and OK stored it off.
TEST_F(RecipeDialog, AModelWithoutTheSettingKeepsTheProjectsDirectoriesSwitch)
{
    OpenModel("TAVIRO70_300");
    ASSERT_FALSE(Recipe().enableDirectories.IsSupported());
    // Both stored values are needed: with false alone, a box that ignores the project and a dialog
    // that stores off would pass as well.
    for (const bool stored : {true, false}) {
        SCOPED_TRACE(stored);
        Recipe().enableDirectories.SetValue(stored);
        for (const bool ok : {false, true}) {
            m_document->SetModifiedFlag(false);
            Open(false);
            auto* box = Item<QCheckBox>(*m_dialog, CDiaRecipe::kEnableDirectories);
            EXPECT_FALSE(box->isEnabled());
            EXPECT_EQ(box->isChecked(), stored);
            if (ok)
                m_dialog->accept();
            else
                m_dialog->reject();
            ASSERT_FALSE(m_dialog->isVisible()) << (Messages().empty() ? std::string() : Messages().back());
            // OK marks the document modified even though the value stays the same, and Cancel does
            // not. The flag is cleared in each round so that it speaks for that round alone.
            EXPECT_EQ(DocumentModified(), ok);
            EXPECT_EQ(Recipe().enableDirectories.GetValue(), stored);
        }
    }
}

TEST_F(RecipeDialog, CancelChangesNothing)
{
    OpenFixture(kKeysProject);
    const std::string before = SavedBytes();
    Open();
    AddNamed("NEW");
    Type(Item<QLineEdit>(*m_dialog, CDiaRecipe::kRecipeCtrl), "D8192");
    m_dialog->reject();
    EXPECT_FALSE(DocumentModified());
    // The modified flag alone would miss a change written without setting it, so the saved bytes
    // are compared too.
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(RecipeDialog, OkWritesSignalsAndDirectoriesAndTellsTheViews)
{
    OpenFixture(kKeysProject);
    // The recorder has to be in place before OK, or the hint sent to the views would be missed.
    HintRecorder& views = Recorder(kViewIOXReference);
    Open();
    AddNamed("A");
    AddNamed("B");
    Select("A");
    Click(*m_dialog, CDiaRecipe::kDeleteDirectory);
    Type(Item<QLineEdit>(*m_dialog, CDiaRecipe::kRecipeCtrl), "D8192");
    // Turning directories off keeps the tree, and OK still writes it.
    Click(*m_dialog, CDiaRecipe::kEnableDirectories);
    EXPECT_FALSE(Tree().isEnabled());
    m_dialog->accept();
    ASSERT_FALSE(m_dialog->isVisible()) << (Messages().empty() ? std::string() : Messages().back());
    EXPECT_TRUE(DocumentModified());
    EXPECT_FALSE(Recipe().enableDirectories.GetValue());
    EXPECT_EQ(Recipe().directory[0].Get(), "DEFAULT");
    // Removing "A" leaves a gap at index 1. "B" is not moved down, so indices stay valid for
    // whatever refers to them.
    EXPECT_EQ(Recipe().directory[1].Get(), "");
    EXPECT_EQ(Recipe().directory[2].Get(), "B");
    EXPECT_EQ(GetSetupSystemSignals()->ioRecipeCtrl.GetAddress(), "D8192");
    ASSERT_FALSE(views.hints.empty());
    EXPECT_EQ(views.hints.back().first, 19);
    EXPECT_EQ(views.hints.back().second, GetSetupSystemSignals());
    ExpectReopensEqualAndResavesIdentical();

    // Reopened, the dialog shows what was stored.
    Open(false);
    EXPECT_EQ(Names(), (std::vector<std::string>{"B", "DEFAULT"}));
    // "B" is listed first but comes back with index 2, so the gap survives storing and loading.
    EXPECT_EQ(IndexOf("B"), 2);
    EXPECT_FALSE(Item<QCheckBox>(*m_dialog, CDiaRecipe::kEnableDirectories)->isChecked());
    EXPECT_EQ(Item<QLineEdit>(*m_dialog, CDiaRecipe::kRecipeCtrl)->text(), "D8192");
}

// A signal its driver refuses holds OK back with the entry's own message; the first
// refused one in the dialog's order takes the focus, and the project stays as it was.
TEST_F(RecipeDialog, ARefusedSignalHoldsOkBackAndChangesNothing)
{
    OpenFixture(kKeysProject);
    const std::string before = SavedBytes();
    Open();
    AddNamed("NEW");
    auto* control = Item<QLineEdit>(*m_dialog, CDiaRecipe::kRecipeCtrl);
    auto* current = Item<QLineEdit>(*m_dialog, CDiaRecipe::kCurrentRecipe);
    Type(control, "Q99999");
    Type(current, "Q99999");
    m_dialog->accept();
    EXPECT_TRUE(m_dialog->isVisible());
    // Both signals are wrong, yet there is one message: the check stops at the first refused
    // entry.
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(m_dialog->focusWidget(), control);
    Type(control, "D8192");
    m_prompt.ClearAsked();
    m_dialog->accept();
    EXPECT_TRUE(m_dialog->isVisible());
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_EQ(m_dialog->focusWidget(), current);
    EXPECT_FALSE(DocumentModified());
    EXPECT_EQ(SavedBytes(), before);
    // Neither the signal already accepted nor the new directory is written while another entry is
    // refused; OK stores everything or nothing.
    EXPECT_EQ(Recipe().directory[1].Get(), "");

    // With the second signal accepted as well, OK stores both and the directory.
    Type(current, "D8193");
    m_dialog->accept();
    ASSERT_FALSE(m_dialog->isVisible()) << (Messages().empty() ? std::string() : Messages().back());
    EXPECT_TRUE(DocumentModified());
    EXPECT_EQ(GetSetupSystemSignals()->ioRecipeCtrl.GetAddress(), "D8192");
    EXPECT_EQ(GetSetupSystemSignals()->ioCurrentRecipe.GetAddress(), "D8193");
    EXPECT_EQ(Recipe().directory[1].Get(), "NEW");
}

TEST_F(RecipeDialog, NameEditTakesEightNameCharactersAndOkNeedsOne)
{
    OpenFixture(kKeysProject);
    CDiaRecipeDirectory dialog(App().GetMainFrame());
    dialog.show();
    QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    EXPECT_FALSE(ok->isEnabled());
    auto* edit = Item<QLineEdit>(dialog, CDiaRecipeDirectory::kNameId);
    // Characters outside the name set are dropped one by one and the rest close up: "a-b c_9"
    // loses the hyphen and the space and leaves "abc_9". The length limit then cuts "ABCDEFGHIJ"
    // after H.
    const struct {
        QString typed;
        const char* kept;
    } cases[] = {{"a-b c_9", "abc_9"}, {"Pr.s;1", "Prs1"}, {"ABCDEFGHIJ", "ABCDEFGH"}};
    for (const auto& c : cases) {
        Type(edit, c.typed);
        EXPECT_EQ(edit->text().toStdString(), c.kept) << c.typed.toStdString();
        EXPECT_TRUE(ok->isEnabled());
    }
    // A letter outside ASCII is dropped too.
    Type(edit, "ab");
    // The letter is sent as the text of a key event, since a plain keyClick with a character takes
    // ASCII only.
    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_Adiaeresis, QString(QChar(0xE4)), Qt::NoModifier);
    EXPECT_EQ(edit->text().toStdString(), "ab");
    // A paste keeps the name characters too.
    QApplication::clipboard()->setText("x/y z");
    Type(edit, "");
    EXPECT_FALSE(ok->isEnabled());
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    // The edit drops the slash and the space and keeps what follows them, unlike a paste into the
    // tree, where the name ends at the first such character.
    EXPECT_EQ(edit->text().toStdString(), "xyz");
    EXPECT_EQ(dialog.GetName(), "xyz");
}

TEST_F(RecipeDialog, CommandRunsTheRegisteredDialog)
{
    OpenFixture(kKeysProject);
    // Set up before the command, because OnCommand does not return until the modal dialog is
    // closed.
    WhenModal([](QWidget* modal) {
        // A check that does not stop the function, so that a dialog of the wrong type is still
        // closed and the command can return.
        EXPECT_NE(qobject_cast<CDiaRecipe*>(modal), nullptr);
        qobject_cast<QDialog*>(modal)->reject();
    });
    App().GetMainFrame()->OnCommand(kRecipeCommand);
    EXPECT_FALSE(DocumentModified());
}

TEST_F(RecipeDialog, PicturesForAPerson)
{
    OpenFixture(kKeysProject);
    Open();
    AddNamed("DATA");
    // The pictures go to the working directory for someone to look at. Only the dialog's width is
    // checked by the test.
    m_dialog->grab().save(QString::fromStdString((std::filesystem::current_path() / "recipe-dialog.png").string()));
    CDiaRecipeDirectory name(m_dialog.get());
    name.SetName("DATA");
    name.show();
    name.grab().save(QString::fromStdString((std::filesystem::current_path() / "recipe-directory.png").string()));
    EXPECT_GE(m_dialog->width(), m_dialog->sizeHint().width());
}

} // namespace
} // namespace td::test
