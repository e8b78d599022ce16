// The program's file dialogs: what they accept as a name, how the name and the file type
// follow each other, and which project file types they offer.

#include "ui/ShellFixture.h"

#include "core/ProjectAccessors.h"
#include "project/DMain.h"
#include "support/ProjectWithTerminal.h"
#include "terminal/models/ZevModels.h"
#include "ui/shell/CKDFileDialog.h"
#include "ui/shell/CProjectFileDialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <fstream>

namespace td::test {
namespace {

// Drives the file dialogs the way a user would, but without blocking. A test builds a dialog,
// shows it with open(), sets its child widgets and calls accept(), then reads the result, the path
// and the questions that m_prompt recorded. A refused name leaves the dialog visible with one
// recorded question, while an accepted one ends in QDialog::Accepted. Filters and the start folder
// go in before open(), and the files a test works with live under m_temp, so the tests do not
// depend on the user's folders.
class FileDialogTest : public ShellTest {
protected:
    // A save dialog for ".kda" and ".hna" in the test's folder, shown without blocking.
    std::unique_ptr<CKDFileDialog> TwoExtensionDialog()
    {
        auto dialog = std::make_unique<CKDFileDialog>(false, "", "", CKDFileDialog::OverwritePrompt);
        dialog->AddFilter("Vendra Project File (*.kda)", "*.kda", true);
        dialog->AddFilter("TAVIRO PROG Project File (*.hna)", "*.hna", true);
        // The allowed extensions are kept apart from the filters: the filters fill the type box,
        // while this list decides which typed extension passes and is quoted in the refusal
        // message in the order given here.
        dialog->AddAllowedExtension(".kda");
        dialog->AddAllowedExtension(".hna");
        dialog->SetInitialDir(m_temp.Path().string());
        dialog->open();
        return dialog;
    }
    static void Type(CKDFileDialog& dialog, const std::string& name)
    {
        // The edit is found by its object name. findChild gives null when nothing matches, so the
        // widget has to keep this name in the dialog.
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(name));
    }
    static void ChooseType(CKDFileDialog& dialog, int index)
    {
        QComboBox* types = dialog.findChild<QComboBox*>("fileTypeCombo");
        types->setCurrentIndex(index);
        // setCurrentIndex does not emit the signals Qt reserves for a user's choice, so both are
        // emitted by hand. They also fire when the index was already current, which
        // NameFieldFollowsTheChosenType needs.
        emit types->activated(index);
        emit types->textActivated(types->itemText(index));
    }
};

TEST_F(FileDialogTest, ExtensionOutsideTheListIsRefusedWithTheExactMessage)
{
    auto dialog = TwoExtensionDialog();
    Type(*dialog, "plant.txt");
    dialog->accept();
    EXPECT_TRUE(dialog->isVisible());
    // The size is asserted, not just expected, because the next lines read entry 0 and must not
    // run on an empty list.
    ASSERT_EQ(m_prompt.Asked().size(), 1u);
    EXPECT_EQ(m_prompt.Asked()[0].text, "Only extensions '.kda'  '.hna' are allowed");
    EXPECT_EQ(m_prompt.Asked()[0].caption, "Save as");
    EXPECT_EQ(m_prompt.Asked()[0].icon, UserPrompt::Icon::Warning);
}

TEST_F(FileDialogTest, ExtensionIsComparedWithoutRegardToCase)
{
    auto dialog = TwoExtensionDialog();
    Type(*dialog, "PLANT.HNA");
    dialog->accept();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(m_prompt.Asked().empty());
    // Only the comparison ignores case: the path keeps the capitals as typed.
    EXPECT_EQ(dialog->GetPathName(), (m_temp / "PLANT.HNA").string());
}

TEST_F(FileDialogTest, MissingExtensionIsCompletedWithTheSelectedType)
{
    auto dialog = TwoExtensionDialog();
    // Index 1 is "*.hna", the second filter added, so "plant" becomes "plant.hna" both in the name
    // field and in the path. With the other type selected the test could not tell the chosen type
    // from the first one.
    ChooseType(*dialog, 1);
    Type(*dialog, "plant");
    dialog->accept();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->GetFileNameText(), "plant.hna");
    EXPECT_EQ(dialog->GetPathName(), (m_temp / "plant.hna").string());
}

// A folder typed with Enter opens the folder; it was taken for a file and not found.
TEST_F(FileDialogTest, ATypedFolderIsOpened)
{
    std::filesystem::create_directories(m_temp / "plans" / "old");
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open);
        CKDFileDialog dialog(open, "hna", "", open ? CKDFileDialog::FileMustExist : CKDFileDialog::OverwritePrompt);
        dialog.AddFilter("TAVIRO PROG Project File (*.hna)", "*.hna", true);
        dialog.SetInitialDir(m_temp.Path().string());
        dialog.open();
        auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
        // The first name is relative and is found from the start folder; the second is a full
        // path. Each is sent with the Return key in the edit, so the edit's own key handling is
        // part of the test.
        for (const std::string& typed : {std::string("plans"), (m_temp / "plans" / "old").string()}) {
            name->setText(QString::fromStdString(typed));
            QTest::keyClick(name, Qt::Key_Return);
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_TRUE(m_prompt.Asked().empty());
        }
        // Compared as paths and not as strings, because Qt writes "/" whatever the platform's own
        // separator is.
        EXPECT_EQ(std::filesystem::path(dialog.directory().absolutePath().toStdString()), m_temp / "plans" / "old");
        dialog.reject();
    }
}

TEST_F(FileDialogTest, NameThatCannotBeCreatedIsRefused)
{
    auto dialog = TwoExtensionDialog();
    // The extension is an allowed one, so the refusal comes from the missing folder and carries a
    // different message than a wrong extension does.
    Type(*dialog, (m_temp / "no-such-folder" / "plant.hna").string());
    dialog->accept();
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_EQ(m_prompt.Asked().size(), 1u);
    EXPECT_EQ(m_prompt.Asked()[0].text, "Invalid file name");
}

TEST_F(FileDialogTest, CreationTestPassesPatternsAndExistingFilesAndLeavesNothingBehind)
{
    const auto existing = WriteProject("there.hna");
    // A name with a wildcard and a file that is already there both count as creatable; of these
    // cases only the one in a missing folder does not.
    const struct {
        std::string path;
        bool creatable;
    } cases[] = {
        {(m_temp / "*.hna").string(), true},
        {(m_temp / "pl?nt.hna").string(), true},
        {existing.string(), true},
        {(m_temp / "new.hna").string(), true},
        {(m_temp / "missing" / "new.hna").string(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(CKDFileDialog::CanCreateFile(c.path), c.creatable);
    }
    // The loop was told that "new.hna" can be created, so this shows that asking the question does
    // not leave the file on disk.
    EXPECT_FALSE(std::filesystem::exists(m_temp / "new.hna"));
}

TEST_F(FileDialogTest, EncodingChoiceStartsOnAnsiAndGivesTheChosenEncoding)
{
    auto dialog = TwoExtensionDialog();
    EXPECT_EQ(dialog->findChild<QComboBox*>("encodingCombo"), nullptr);
    EXPECT_EQ(dialog->GetEncoding(), CKDFileDialog::Ansi);
    dialog->AddEncodingChoice();
    auto* encoding = dialog->findChild<QComboBox*>("encodingCombo");
    ASSERT_NE(encoding, nullptr);
    QCoreApplication::processEvents(); // a widget added to a shown dialog shows once events run
    EXPECT_TRUE(encoding->isVisible());
    ASSERT_EQ(encoding->count(), 3);
    EXPECT_EQ(encoding->itemText(0), "OEM");
    EXPECT_EQ(encoding->itemText(2), "Unicode");
    EXPECT_EQ(dialog->GetEncoding(), CKDFileDialog::Ansi);
    // Ansi sits between the other two entries: Down moves from it to Unicode at index 2, and Home
    // goes to OEM at index 0.
    QTest::keyClick(encoding, Qt::Key_Down);
    EXPECT_EQ(dialog->GetEncoding(), CKDFileDialog::Unicode);
    QTest::keyClick(encoding, Qt::Key_Home);
    EXPECT_EQ(dialog->GetEncoding(), CKDFileDialog::Oem);
}

TEST_F(FileDialogTest, NameFieldFollowsTheChosenType)
{
    auto dialog = TwoExtensionDialog();
    ChooseType(*dialog, 0);
    Type(*dialog, "plant.kda");
    ChooseType(*dialog, 1);
    EXPECT_EQ(dialog->GetFileNameText(), "plant.hna");
    Type(*dialog, "");
    // Type 1 is already current, so the index does not change here; the pattern reaches the name
    // field through the signals ChooseType emits.
    ChooseType(*dialog, 1);
    EXPECT_EQ(dialog->GetFileNameText(), "*.hna");
}

// A file chosen in the list selects the type of its extension; one without an extension
// selects the first type; a folder leaves the type alone. The type stayed where it was for
// a file without an extension. (The list shows such a file under no type of these, so the
// choice is made as the list reports it.)
TEST_F(FileDialogTest, AFileWithoutAnExtensionSelectsTheFirstType)
{
    std::ofstream(m_temp / "plant.hna") << "x";
    std::ofstream(m_temp / "readme") << "x";
    // The folder and "readme" both lack an extension, so the name alone cannot tell them apart;
    // they have to exist on disk.
    std::filesystem::create_directories(m_temp / "older");
    CKDFileDialog dialog(true, "kda", "", CKDFileDialog::FileMustExist);
    dialog.AddFilter("Vendra Project File (*.kda)", "*.kda", true);
    dialog.AddFilter("TAVIRO PROG Project File (*.hna)", "*.hna", false);
    dialog.AddFilter("All Files", "*.*", false);
    dialog.SetInitialDir(m_temp.Path().string());
    dialog.open();
    const auto choose = [&](const char* name) { emit dialog.currentChanged(QString::fromStdString((m_temp / name).string())); };
    ChooseType(dialog, 2);
    choose("plant.hna");
    EXPECT_EQ(dialog.selectedNameFilter(), "TAVIRO PROG Project File (*.hna)");
    // Goes back to "All Files", since the choice before moved the type to "*.hna". The folder must
    // then leave it there, and "readme" starts from the same place, so its move to the first type
    // is visible.
    ChooseType(dialog, 2);
    choose("older");
    EXPECT_EQ(dialog.selectedNameFilter(), "All Files (*.*)");
    choose("readme");
    EXPECT_EQ(dialog.selectedNameFilter(), "Vendra Project File (*.kda)");
}

TEST_F(FileDialogTest, OpenDialogOffersOnlyThisEditionsProjects)
{
    CProjectFileDialog dialog("", m_temp.Path().string(), 61440, true, CKDFileDialog::FileMustExist);
    EXPECT_EQ(dialog.nameFilters(), QStringList{"TAVIRO PROG Project File (*.hna)"});
    EXPECT_EQ(dialog.windowTitle(), "Open");
}

TEST_F(FileDialogTest, SaveForAZevTerminalOffersItsTypeFirstAndDefaultsToThisEditions)
{
    // The project has to exist before the dialog is built, because the constructor is not handed
    // the terminal.
    ProjectWithTerminal project(std::make_unique<ZEVQ300_400>());
    CProjectFileDialog dialog("plant", m_temp.Path().string(), 61441, false, 0x804);
    EXPECT_EQ(dialog.nameFilters(),
              (QStringList{"Vendra Project File (*.kda)", "TAVIRO PROG Project File (*.hna)"}));
    EXPECT_EQ(dialog.selectedNameFilter(), "Vendra Project File (*.kda)");
    // The selected type and the default extension differ on purpose: the list starts on "*.kda"
    // while the default stays "hna".
    EXPECT_EQ(dialog.GetDefaultExtension(), "hna");
}

TEST_F(FileDialogTest, NextDialogStartsWhereTheLastOkChose)
{
    ASSERT_TRUE(Start());
    const std::filesystem::path chosenFolder = m_temp / "plants";
    std::filesystem::create_directories(chosenFolder);
    {
        CProjectFileDialog dialog("", m_temp.Path().string(), 61441, false, 0x804);
        dialog.open();
        Type(dialog, (chosenFolder / "mill.hna").string());
        dialog.accept();
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
    }
    // Only the folder is kept, without "mill.hna". The first dialog is already destroyed here, so
    // the next one can take its start folder from projectDir alone.
    EXPECT_EQ(GetMain()->projectDir, chosenFolder.string());
    CProjectFileDialog next("", GetMain()->projectDir, 61440, true, 0x1004);
    EXPECT_EQ(next.directory().absolutePath().toStdString(), chosenFolder.string());
}

} // namespace
} // namespace td::test

namespace td::test {
namespace {

TEST_F(FileDialogTest, LongPathsAreTakenWhole)
{
    // A chosen path was cut at 258 characters before it was checked and used.
    std::filesystem::path folder = m_temp.Path();
    // Each turn adds 41 characters, a separator and a 40-character name: a start of 20 characters
    // ends at 307 after seven turns. Many short names are used because file systems commonly limit
    // a single name to about 255.
    while (folder.string().size() < 300)
        folder /= std::string(40, 'f');
    std::filesystem::create_directories(folder);
    auto dialog = TwoExtensionDialog();
    Type(*dialog, (folder / "plant.hna").string());
    dialog->accept();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->GetPathName(), (folder / "plant.hna").string());
}

TEST_F(FileDialogTest, FilterTextsSplitIntoPairsThatMatchEveryNameHere)
{
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    // The text is split at the bars into description and pattern. "*.*" turns into "*" in both
    // halves, since as a plain wildcard it asks for a dot and would miss a name such as "readme".
    const std::pair<std::string, Pairs> cases[] = {
        {"Bitmap Files (*.bmp)|*.bmp|All Files (*.*)|*.*||",
         {{"Bitmap Files (*.bmp)", "*.bmp"}, {"All Files (*)", "*"}}},
        // A description missing its closing bracket is taken as it stands.
        {"EXE (*.exe)|*.exe|COM (*.com|*.com|All Files (*.*)|*.*||",
         {{"EXE (*.exe)", "*.exe"}, {"COM (*.com", "*.com"}, {"All Files (*)", "*"}}},
        // No closing bars; a description without a pattern is dropped.
        {"Text (*.txt)|*.txt|Lonely", {{"Text (*.txt)", "*.txt"}}},
        {"", {}},
    };
    for (const auto& [text, pairs] : cases)
        EXPECT_EQ(CKDFileDialog::SplitFilterText(text), pairs) << text;
}

} // namespace
} // namespace td::test
