// The message library view and the views of one library's texts on the multi-language
// fixture (tests/data/lists/languages.hna): the libraries below 1000 with Add, Update,
// Delete and the clipboard, and the texts of a library with Add, Update, Delete, the
// clipboard and the terminal's most texts. The fixture itself is checked against the
// project the program saves from the same steps.

#include "LanguagesFixture.h"

#include "core/ProjectAccessors.h"
#include "objects/lists/CLangTool.h"
#include "support/ChooseLanguage.h"
#include "support/LanguageTables.h"
#include "ui/controls/CUniCodeEdit.h"
#include "ui/project/CViewTextLibrary.h"
#include "ui/project/CViewTextLibraryTable.h"
#include "ui/shell/CKDMdiChildWnd.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/ObjectClipboard.h"
#include "ui/shell/ViewOpening.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <filesystem>
#include <fstream>

namespace td::test {
namespace {

// Drives both views through their controls and list commands, then compares the rows they show
// with the tables in the model and with what the project saves. The fixtures build on
// LanguagesTest, whose m_view is the view that List, Row, TypeInto and Enabled work on, so a
// project has to be opened first and then the view. Numbers and TextNumbers read the model
// directly, which lets a test tell a wrong list from wrong data. The German tests compare the
// language tables of the saved file with a map read before the edit and patched with the expected
// change.
constexpr uint32_t kLibraryCommand = 30094;

// The fixture as the program saves it from its steps; TD_WRITE_FIXTURES=1 writes it anew
// into the source tree.
class LanguagesFixtureFile : public LanguagesTest<CViewTextLibrary> {};

TEST_F(LanguagesFixtureFile, IsTheProjectTheProgramSavesFromItsSteps)
{
    // The order matters: the steps are run on a new project, the file is written if asked for, and
    // then it is read back. A writing run therefore compares the file it has just made.
    OpenModel("TAVIRO70_420");
    BuildLanguagesProject(Project());
    const std::filesystem::path committed = std::filesystem::path(TD_TEST_DATA_DIR) / "lists" / kLanguagesProject;
    // The value has to be exactly "1"; an unset variable or another value such as "0" leaves the
    // file in the source tree as it is.
    if (const char* write = std::getenv("TD_WRITE_FIXTURES"); write && std::string(write) == "1") {
        ASSERT_TRUE(WriteProjectFile(Project(), committed));
    }
    std::unique_ptr<DProject> read = OpenProjectFile(committed);
    ASSERT_NE(read, nullptr);
    CurrentProjectScope current(read.get());
    DTextLibrary& library = *read->GetTextLibrary();
    std::vector<uint32_t> numbers;
    for (int32_t n = 0; n < library.GetCount(); ++n)
        numbers.push_back(library.GetTableAt(n)->GetNumber());
    // The loop below looks up just the numbers found in the file, so this comparison is what
    // catches a table that is missing from it, is one too many or stands out of order.
    EXPECT_EQ(numbers, (std::vector<uint32_t>{0, 3, 1000, 1002, 1200}));
    for (const uint32_t number : numbers) {
        // The number was taken from the file's own library, so only the library built from the
        // steps can lack it; that is asserted before the two tables are compared.
        DTextLibraryTable* made = Library().FindTable(number);
        ASSERT_NE(made, nullptr) << number;
        EXPECT_TRUE(library.FindTable(number)->IsEqualTo(*made)) << number;
    }
    // The argument is the language index, not the table number: index 2 is table 1002, the Unicode
    // language, and index 0 is table 1000, which holds 8-bit texts.
    EXPECT_TRUE(read->GetTextTable(2)->IsUnicode());
    EXPECT_FALSE(read->GetTextTable(0)->IsUnicode());
}

class TextLibraryView : public LanguagesTest<CViewTextLibrary> {
protected:
    CViewTextLibrary* Open() { return OpenView(kLibraryCommand, kViewTextLibrary); }
    QPushButton* Button(int32_t id) { return Item<QPushButton>(*m_view, id); }
    // Returns the numbers of the message libraries and the language tables together, in container
    // order. Comparing the whole vector shows that a command left 1000, 1002 and 1200 alone and
    // that a new library went to its sorted place.
    std::vector<uint32_t> Numbers()
    {
        std::vector<uint32_t> numbers;
        for (int32_t n = 0; n < Library().GetCount(); ++n)
            numbers.push_back(Library().GetTableAt(n)->GetNumber());
        return numbers;
    }
    // The open table views of the document, by library.
    std::vector<int32_t> TableViews()
    {
        std::vector<int32_t> keys;
        for (CKDMdiChildWnd* frame : m_document->GetFrames()) {
            // A frame that has no view is not counted. A table view without a key would appear as
            // -1, so it fails a comparison instead of going unnoticed.
            if (frame->GetViewKind() == kViewTextLibraryTable && frame->GetView())
                keys.push_back(frame->GetView()->GetViewKey().value_or(-1));
        }
        return keys;
    }
};

TEST_F(TextLibraryView, ListsTheMessageLibrariesAndAddsAFreeNumber)
{
    OpenLanguages();
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(m_view->GetViewTitle(), "Message library");
    ASSERT_EQ(List().columnCount(), 2);
    EXPECT_EQ(List().headerItem()->text(0), "No:");
    EXPECT_EQ(List().headerItem()->text(1), "Name");
    // The language tables 1000, 1002 and 1200 are no message libraries.
    ASSERT_EQ(Rows(), 2);
    EXPECT_EQ(Row(0), "0|Alarms");
    EXPECT_EQ(Row(1), "3|Info");
    // The view opens with its first row selected and the panel filled from it; the number checks
    // below depend on library 0 being the selected one.
    EXPECT_EQ(Selected(), std::vector<int>{0});
    EXPECT_EQ(Item<QLineEdit>(*m_view, CViewTextLibrary::kIdNumber)->text(), "0");
    EXPECT_EQ(Item<QLineEdit>(*m_view, CViewTextLibrary::kIdName)->text(), "Alarms");
    for (QPushButton* button : m_view->findChildren<QPushButton*>()) {
        EXPECT_FALSE(button->icon().isNull()) << button->text().toStdString();
        EXPECT_FALSE(button->toolTip().isEmpty()) << button->text().toStdString();
    }

    // A number in use disables Add; the selected library's own number enables Update.
    const struct {
        const char* typed;
        bool add;
        bool update;
    } cases[] = {{"3", false, false}, {"0", false, true}, {"7", true, false}, {"", false, false},
                 {"1000", false, false}, {"999", true, false}};
    // Library 0 stays selected throughout. "3" belongs to another library, so neither button
    // works; "0" is the selected one's own number, so Update does; "7" is free, so Add does. The
    // empty text must not count as 0, which would enable Update. "999" is the highest number
    // accepted and "1000" is refused.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        TypeInto(CViewTextLibrary::kIdNumber, c.typed);
        EXPECT_EQ(Enabled(CViewTextLibrary::kIdAdd), c.add);
        EXPECT_EQ(Enabled(CViewTextLibrary::kIdUpdate), c.update);
        // No case enables both buttons, so the inner choice picks the one that is enabled, and
        // that one must be the default button. Where neither is enabled, the default is not
        // checked.
        if (c.add || c.update) {
            EXPECT_TRUE(Button(c.add ? CViewTextLibrary::kIdAdd : CViewTextLibrary::kIdUpdate)->isDefault());
        }
    }

    TypeInto(CViewTextLibrary::kIdNumber, "7");
    TypeInto(CViewTextLibrary::kIdName, "Tools");
    Click(*m_view, CViewTextLibrary::kIdAdd);
    // The new library goes between 3 and 1000, not to the end, although it was made last.
    EXPECT_EQ(Numbers(), (std::vector<uint32_t>{0, 3, 7, 1000, 1002, 1200}));
    ASSERT_EQ(Rows(), 3);
    EXPECT_EQ(Row(2), "7|Tools");
    EXPECT_EQ(Selected(), std::vector<int>{2});
    EXPECT_EQ(Table(7)->GetCount(), 0) << "a new library starts empty";
    EXPECT_FALSE(Table(7)->IsLanguageTable());
    EXPECT_TRUE(DocumentModified());
    // The panel still shows 7, which is now a number in use, so a second click cannot add the
    // library twice.
    EXPECT_FALSE(Enabled(CViewTextLibrary::kIdAdd));
    ExpectTablesSurviveSaving();
    m_view->GetFrame()->grab().save(QString::fromStdString((std::filesystem::current_path() / "message-library-view.png").string()));
}

// The buttons move right and down with the window, the list grows both ways and the name
// grows in width; the buttons stayed up while the list grew down.
TEST_F(TextLibraryView, TheButtonsMoveRightAndDownWithTheWindow)
{
    OpenLanguages();
    CMainFrame& mainFrame = *App().GetMainFrame();
    mainFrame.resize(1000, 800);
    mainFrame.show();
    // The test compares pixel positions, so the main window gets a fixed size and has to be on
    // screen before the view is opened and measured.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainFrame));
    ASSERT_NE(Open(), nullptr);
    const int32_t buttons[] = {CViewTextLibrary::kIdAdd, CViewTextLibrary::kIdUpdate, CViewTextLibrary::kIdEdit,
                               CViewTextLibrary::kIdDelete, CViewTextLibrary::kIdExit};
    std::vector<QPoint> before;
    for (const int32_t id : buttons)
        before.push_back(Item(*m_view, id)->pos());
    const QSize list = List().size();
    const int name = Item(*m_view, CViewTextLibrary::kIdName)->width();
    CKDMdiChildWnd* frame = m_view->GetFrame();
    frame->resize(frame->width() + 60, frame->height() + 40);
    // Lets the resize reach the controls before they are measured again.
    QApplication::processEvents();
    // The list's real growth is the measure, not the 60 and 40 pixels given to the frame. It must
    // be above zero both ways, since with a growth of 0 by 0 the comparisons below would hold for
    // controls that never moved.
    const QSize grown = List().size() - list;
    ASSERT_GT(grown.width(), 0);
    ASSERT_GT(grown.height(), 0);
    EXPECT_EQ(Item(*m_view, CViewTextLibrary::kIdName)->width() - name, grown.width());
    for (size_t n = 0; n < std::size(buttons); ++n)
        EXPECT_EQ(Item(*m_view, buttons[n])->pos() - before[n], QPoint(grown.width(), grown.height())) << buttons[n];
}

TEST_F(TextLibraryView, AProjectWithOnlyLanguageTablesListsNothing)
{
    OpenModel("TAVIRO70_420");
    // Returns the index of the new language. Index 0 is table 1000, so the library has one table
    // while the view has no row to show.
    ASSERT_EQ(Project().AddLanguage(nullptr, "English"), 0);
    m_document->SetModifiedFlag(false);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Rows(), 0);
    EXPECT_FALSE(Enabled(CViewTextLibrary::kIdEdit));
    EXPECT_FALSE(Enabled(CViewTextLibrary::kIdUpdate));
    TypeInto(CViewTextLibrary::kIdNumber, "4");
    EXPECT_TRUE(Enabled(CViewTextLibrary::kIdAdd));
    TypeInto(CViewTextLibrary::kIdName, "First");
    Click(*m_view, CViewTextLibrary::kIdAdd);
    EXPECT_EQ(Numbers(), (std::vector<uint32_t>{4, 1000}));
    EXPECT_EQ(Row(0), "4|First");
}

TEST_F(TextLibraryView, UpdateRenamesAndSelectsTheRowBelowNoneAfterTheLast)
{
    OpenLanguages();
    ASSERT_NE(Open(), nullptr);
    TypeInto(CViewTextLibrary::kIdName, "Alarm texts");
    EXPECT_TRUE(m_view->IsModified());
    Click(*m_view, CViewTextLibrary::kIdUpdate);
    EXPECT_EQ(Row(0), "0|Alarm texts");
    EXPECT_EQ(Table(0)->descr.Get(), "Alarm texts");
    EXPECT_EQ(Table(0)->GetCount(), 3) << "the texts stay";
    // Update moves the selection on to the next row, so several libraries can be renamed one after
    // the other without a click in the list.
    EXPECT_EQ(Selected(), std::vector<int>{1});
    EXPECT_FALSE(m_view->IsModified());
    EXPECT_TRUE(DocumentModified());

    // No row is clicked here: the first Update has already selected row 1, so this renames library
    // 3. Row 1 is the last, there is no row below it, and the selection ends up empty.
    TypeInto(CViewTextLibrary::kIdName, "Information");
    Click(*m_view, CViewTextLibrary::kIdUpdate);
    EXPECT_EQ(Row(1), "3|Information");
    EXPECT_TRUE(Selected().empty());
    ExpectTablesSurviveSaving();
}

TEST_F(TextLibraryView, UpdateKeepsTextsEditedMeanwhileInTheTableView)
{
    OpenLanguages();
    ASSERT_NE(Open(), nullptr);
    CViewTextLibrary* libraries = m_view;
    ASSERT_EQ(Selected(), std::vector<int>{0});
    // The library's texts change in its table view while the library view shows it.
    Click(*m_view, CViewTextLibrary::kIdEdit);
    // The second argument is the view key, which for a table view is the number of its library.
    auto* texts = dynamic_cast<CViewTextLibraryTable*>(FindViewOfKind(kViewTextLibraryTable, 0));
    ASSERT_NE(texts, nullptr);
    // Row 1 is text 5, as the library holds the texts 0, 5 and 100. The library view was filled
    // before this edit, so its later Update must change the name without writing back the texts as
    // they were then.
    ClickListRow(*texts->GetList(), 1);
    test::Type(Item<QLineEdit>(*texts, CViewTextLibraryTable::kIdText), "Pump stopped");
    Click(*texts, CViewTextLibraryTable::kIdUpdate);
    auto* five = dynamic_cast<DTextLibraryText*>(Table(0)->FindText(5));
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(five->text.GetCurrentText(), "Pump stopped");

    // Renaming the library in the library view keeps that text.
    m_view = libraries;
    ASSERT_TRUE(ActivateViewOfKind(kViewTextLibrary, std::nullopt, true));
    TypeInto(CViewTextLibrary::kIdName, "Pumps");
    Click(*m_view, CViewTextLibrary::kIdUpdate);
    // The text is looked up anew instead of using the earlier pointer, because Update may have put
    // another object in its place.
    five = dynamic_cast<DTextLibraryText*>(Table(0)->FindText(5));
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(five->text.GetCurrentText(), "Pump stopped");
    EXPECT_EQ(Table(0)->descr.Get(), "Pumps");
    // The table view's title follows the name.
    EXPECT_EQ(texts->GetViewTitle(), "Message library 0 (Pumps)");
    ExpectTablesSurviveSaving();
}

TEST_F(TextLibraryView, DeleteAsksAndClosesTheTableViewsOfTheDeletedLibraries)
{
    OpenLanguages();
    ASSERT_NE(Open(), nullptr);
    CViewTextLibrary* libraries = m_view;
    Click(*m_view, CViewTextLibrary::kIdEdit);
    // A second Edit of the same library activates its view.
    Click(*libraries, CViewTextLibrary::kIdEdit);
    EXPECT_EQ(TableViews(), std::vector<int32_t>{0});

    ClickRow(0);
    // Rows 0 and 1 are the libraries 0 and 3. Edit and the number field apply to a single library,
    // so both are disabled while two are selected; Delete takes them together.
    CtrlClickRow(1);
    EXPECT_EQ(Selected(), (std::vector<int>{0, 1}));
    EXPECT_FALSE(Enabled(CViewTextLibrary::kIdEdit));
    EXPECT_FALSE(Enabled(CViewTextLibrary::kIdNumber));
    const std::string before = SavedBytes();
    // The answer has to be scripted before the click, because the question is asked and answered
    // while the click is handled.
    m_prompt.Script(UserPrompt::Answer::No);
    Click(*m_view, CViewTextLibrary::kIdDelete);
    // Asserted, since back() on an empty list of questions is undefined.
    ASSERT_FALSE(m_prompt.Asked().empty());
    EXPECT_EQ(m_prompt.Asked().back().text, "Selected libraries will be deleted. Proceed?");
    EXPECT_EQ(m_prompt.Asked().back().caption, "Delete");
    ExpectBytesAsBefore(before);

    m_prompt.Script(UserPrompt::Answer::Yes);
    Click(*m_view, CViewTextLibrary::kIdDelete);
    EXPECT_EQ(Numbers(), (std::vector<uint32_t>{1000, 1002, 1200}));
    EXPECT_EQ(Rows(), 0);
    EXPECT_TRUE(DocumentModified());
    // The table view may close after the click has returned, so the test waits for it, for 30
    // seconds at most, instead of checking at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return TableViews().empty(); }, 30000))
        << "the deleted library's table view closed";
    ExpectTablesSurviveSaving();
}

TEST_F(TextLibraryView, CutAsksNothingAndPasteReplacesOrAdds)
{
    OpenLanguages();
    ASSERT_NE(Open(), nullptr);
    // Copying changes nothing.
    ClickRow(1);
    ListCommand(kEditCopy);
    EXPECT_FALSE(DocumentModified());
    ASSERT_TRUE(ClipboardHasObjectsOfType(DTextLibrary::kTypeId));

    // Cut removes without a question; Paste brings the library back.
    const size_t asked = m_prompt.Asked().size();
    // Row 0 is library 0. The cut replaces the copied library 3 on the clipboard, so each Paste
    // below brings library 0.
    ClickRow(0);
    ListCommand(kEditCut);
    EXPECT_EQ(m_prompt.Asked().size(), asked);
    EXPECT_EQ(Numbers(), (std::vector<uint32_t>{3, 1000, 1002, 1200}));
    ListCommand(kEditPaste);
    EXPECT_EQ(Numbers(), (std::vector<uint32_t>{0, 3, 1000, 1002, 1200}));
    ASSERT_EQ(Table(0)->GetCount(), 3);
    EXPECT_EQ(Table(0)->descr.Get(), "Alarms");
    EXPECT_NE(Table(0)->FindText(100), nullptr);

    // A pasted library of a number in use replaces that library.
    Table(0)->descr.SetText("Changed");
    // The name and a text are changed behind the view, so a Paste that did nothing or kept the
    // library in use would be noticed by its name or by the missing text 5.
    ASSERT_TRUE(Table(0)->RemoveText(5));
    ListCommand(kEditPaste);
    EXPECT_EQ(Numbers(), (std::vector<uint32_t>{0, 3, 1000, 1002, 1200}));
    EXPECT_EQ(Table(0)->descr.Get(), "Alarms");
    EXPECT_NE(Table(0)->FindText(5), nullptr);

    // With two rows selected they go first: only the pasted library 0 stays.
    ClickRow(0);
    CtrlClickRow(1);
    ListCommand(kEditPaste);
    // The count was taken before the cut, so this covers the cut and all three pastes: none of
    // them asked anything.
    EXPECT_EQ(m_prompt.Asked().size(), asked);
    EXPECT_EQ(Numbers(), (std::vector<uint32_t>{0, 1000, 1002, 1200}));
    EXPECT_EQ(Row(0), "0|Alarms");
    ExpectTablesSurviveSaving();
}

class TextLibraryTableView : public LanguagesTest<CViewTextLibraryTable> {
protected:
    // The library view's Edit on the library's row.
    CViewTextLibraryTable* Open(int row)
    {
        App().GetMainFrame()->OnCommand(kLibraryCommand);
        auto* libraries = dynamic_cast<CViewTextLibrary*>(FindViewOfKind(kViewTextLibrary));
        // The ASSERT macros return without a value and cannot be used in a function that returns a
        // pointer, so the failure is recorded here and the null view is handled by the return
        // below.
        EXPECT_NE(libraries, nullptr);
        if (!libraries)
            return nullptr;
        ClickListRow(*libraries->GetList(), row);
        Click(*libraries, CViewTextLibrary::kIdEdit);
        // A list row can serve as the table index because the message libraries, all below 1000,
        // come before the language tables in number order. Row 1 is index 1, which is library 3.
        auto* library = dynamic_cast<DTextLibraryTable*>(Library().GetTableAt(row));
        m_view = dynamic_cast<CViewTextLibraryTable*>(
            FindViewOfKind(kViewTextLibraryTable, int32_t(library->GetNumber())));
        return m_view;
    }
    std::vector<uint32_t> TextNumbers(DTextLibraryTable& table)
    {
        std::vector<uint32_t> numbers;
        // GetNext takes no argument, so the table itself keeps the position; nothing in the loop
        // may start another walk over the same table.
        for (DBase* text = table.GetFirst(); text; text = table.GetNext())
            numbers.push_back(static_cast<DTextLibraryText*>(text)->GetNumber());
        return numbers;
    }
    // Texts from number first on until the library holds count texts.
    void FillUpTo(DTextLibraryTable& table, int32_t count, uint32_t first)
    {
        // The count decides when to stop, not the number. A number already in use gives back the
        // existing text, the count stays the same and the loop goes on to the next number. A
        // library that already holds count texts is left alone.
        for (uint32_t number = first; table.GetCount() < count; ++number) {
            DTextLibraryText text;
            text.SetNumber(number);
            text.text.SetTextString("Filler", false);
            // A failure here leaves just this helper, not the test that called it; the caller
            // notices from the number of rows.
            ASSERT_NE(table.GetOrCreateText(text), nullptr);
        }
    }
};

TEST_F(TextLibraryTableView, ShowsTheTextsInNumberOrderAndCopiesExactlyTheSelected)
{
    OpenLanguages();
    ASSERT_NE(Open(0), nullptr);
    EXPECT_EQ(m_view->GetViewTitle(), "Message library 0 (Alarms)");
    EXPECT_EQ(m_view->GetViewKey(), 0);
    EXPECT_EQ(List().headerItem()->text(0), "No:");
    EXPECT_EQ(List().headerItem()->text(1), "Text");
    ASSERT_EQ(Rows(), 3);
    EXPECT_EQ(Row(0), "0|Pump on");
    EXPECT_EQ(Row(1), "5|Pump off");
    EXPECT_EQ(Row(2), "100|Motor on off");
    EXPECT_EQ(Item<QLineEdit>(*m_view, CViewTextLibraryTable::kIdText)->text(), "Pump on");

    ClickRow(1);
    CtrlClickRow(2);
    ListCommand(kEditCopy);
    EXPECT_FALSE(DocumentModified()) << "copying changes nothing";
    // The returned pointer owns the table read from the clipboard; copied merely points into it
    // and is valid as long as pasted is.
    std::unique_ptr<DBase> pasted = PasteObjectsFromClipboard(DTextLibraryTable::kTypeId);
    auto* copied = dynamic_cast<DTextLibraryTable*>(pasted.get());
    ASSERT_NE(copied, nullptr);
    // Text 0 was selected when the view opened. Its absence shows that the copy follows the
    // present selection and not the earlier one.
    EXPECT_EQ(TextNumbers(*copied), (std::vector<uint32_t>{5, 100}));
    EXPECT_EQ(static_cast<DTextLibraryText*>(copied->FindText(100))->text.GetCurrentText(), "Motor on off");
    m_view->GetFrame()->grab().save(QString::fromStdString((std::filesystem::current_path() / "message-library-table-view.png").string()));
}

TEST_F(TextLibraryTableView, AddUpdateAndDeleteTexts)
{
    OpenLanguages();
    ASSERT_NE(Open(0), nullptr);
    TypeInto(CViewTextLibraryTable::kIdNumber, "5");
    EXPECT_FALSE(Enabled(CViewTextLibraryTable::kIdAdd)) << "a number in use";
    // Text 0 is the selected one, so its own number allows Update, while 5 belongs to another text
    // and 7 is free.
    TypeInto(CViewTextLibraryTable::kIdNumber, "0");
    EXPECT_TRUE(Enabled(CViewTextLibraryTable::kIdUpdate));
    TypeInto(CViewTextLibraryTable::kIdNumber, "7");
    EXPECT_TRUE(Enabled(CViewTextLibraryTable::kIdAdd));
    TypeInto(CViewTextLibraryTable::kIdText, "Valve open");
    Click(*m_view, CViewTextLibraryTable::kIdAdd);
    DTextLibraryTable& alarms = *Table(0);
    EXPECT_EQ(TextNumbers(alarms), (std::vector<uint32_t>{0, 5, 7, 100}));
    EXPECT_EQ(Row(2), "7|Valve open");
    EXPECT_EQ(Selected(), std::vector<int>{2});
    EXPECT_TRUE(DocumentModified());

    // Update of the last row leaves no row selected.
    ClickRow(3);
    // Row 3 is text 100 now, because Add has put text 7 in above it.
    TypeInto(CViewTextLibraryTable::kIdText, "Motor running");
    Click(*m_view, CViewTextLibraryTable::kIdUpdate);
    EXPECT_EQ(static_cast<DTextLibraryText*>(alarms.FindText(100))->text.GetCurrentText(), "Motor running");
    EXPECT_EQ(Row(3), "100|Motor running");
    EXPECT_TRUE(Selected().empty());

    // Deleting asks, and leaves no row selected and the panel cleared.
    ClickRow(0);
    CtrlClickRow(1);
    m_prompt.Script(UserPrompt::Answer::Yes);
    Click(*m_view, CViewTextLibraryTable::kIdDelete);
    EXPECT_EQ(m_prompt.Asked().back().text, "Selected text(s) will be deleted. Proceed?");
    EXPECT_EQ(TextNumbers(alarms), (std::vector<uint32_t>{7, 100}));
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(Item<QLineEdit>(*m_view, CViewTextLibraryTable::kIdText)->text(), "");
    // The cleared number field reads "0" rather than being empty, although text 0 is one of the
    // two just deleted.
    EXPECT_EQ(Item<QLineEdit>(*m_view, CViewTextLibraryTable::kIdNumber)->text(), "0");
    ExpectTablesSurviveSaving();
}

TEST_F(TextLibraryTableView, AFullLibraryAddsNothingAndPasteStopsAtTheMaximum)
{
    OpenLanguages();
    const int32_t most = DTextLibraryTable::GetMaxTextCount();
    ASSERT_EQ(most, 512);
    // Library 3 gets copies of texts 0, 5 and 100 of library 0 first.
    ASSERT_NE(Open(0), nullptr);
    ClickRow(0);
    CtrlClickRow(1);
    CtrlClickRow(2);
    ListCommand(kEditCopy);
    // The pointer turns null when the frame is destroyed, not when it is merely closed, so the
    // wait below ends once the window is really gone.
    QPointer<QWidget> closed = m_view->GetFrame();
    closed->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed.isNull(); }, 30000));

    DTextLibraryTable& info = *Table(3);
    // Filling stops one short of the maximum, at 511. The numbers start at 1000 to keep clear of
    // the pasted 0, 5 and 100, and the view is opened afterwards so that its list includes the
    // filler.
    FillUpTo(info, most - 1, 1000);
    ASSERT_NE(Open(1), nullptr);
    ASSERT_EQ(Rows(), most - 1);
    ClickRow(0);
    ListCommand(kEditPaste);
    // 511 texts and text 0 make 512. Texts 5 and 100 come after it and are dropped, so the paste
    // takes texts in number order until the library is full.
    EXPECT_EQ(info.GetCount(), most) << "one of the three pasted texts fits";
    EXPECT_NE(info.FindText(0), nullptr);
    EXPECT_EQ(info.FindText(5), nullptr);
    EXPECT_EQ(info.FindText(100), nullptr);
    // The library is full now, so Add stays disabled for low and high numbers alike; 65000 lies
    // far above the filler, which takes fewer than 512 numbers from 1000 on.
    for (const char* number : {"2", "7", "65000"}) {
        TypeInto(CViewTextLibraryTable::kIdNumber, number);
        EXPECT_FALSE(Enabled(CViewTextLibraryTable::kIdAdd)) << number;
    }
    // A pasted text of a number in use replaces it even in a full library.
    ASSERT_NE(info.FindText(1), nullptr);
    ListCommand(kEditPaste);
    // Text 0 is in use since the first paste and is replaced, while 5 and 100 still find no room,
    // so the count stays at 512.
    EXPECT_EQ(info.GetCount(), most);
    EXPECT_EQ(static_cast<DTextLibraryText*>(info.FindText(0))->text.GetCurrentText(), "Pump on");
}

// The fixture with the 8-bit language "German" (index 1, table 1001) beside English and
// Chinese, whose message texts 0, 5 and 100 read "Pumpe ein", "Pumpe aus" and "Motor ein
// aus"; saved and opened as a document, English current.
class TextLibraryTableLanguages : public TextLibraryTableView {
protected:
    void OpenWithGerman()
    {
        Settings().WriteProfileInt("General", "BlockListAsDefault", 1);
        Settings().WriteProfileString("General", "UnicodeFontFaceName", "DejaVu Sans");
        ASSERT_TRUE(Start());
        m_path = m_temp / kLanguagesProject;
        {
            // The committed fixture is only read; the changed project goes to the temporary
            // folder. The block ends before the document is opened, so this project is destroyed
            // and no longer the current one by then.
            std::unique_ptr<DProject> project =
                OpenProjectFile(std::filesystem::path(TD_TEST_DATA_DIR) / "lists" / kLanguagesProject);
            ASSERT_NE(project, nullptr);
            CurrentProjectScope current(project.get());
            // The fixture has the language tables 1000 and 1002, so the gap at index 1 is filled
            // and German becomes table 1001.
            ASSERT_EQ(project->AddLanguage(project->GetTextTable(0), "German"), 1);
            DTextLibraryTable* alarms = project->GetTextLibrary()->FindTable(0);
            ASSERT_NE(alarms, nullptr);
            for (const auto& [text, wording] : {std::pair<uint32_t, const char*>{0, "Pumpe ein"},
                                                {5, "Pumpe aus"},
                                                {100, "Motor ein aus"}}) {
                // The wording is stored under the number of the library text, not under the
                // message's own number such as 5 or 100. The last argument of SetLibraryText is
                // the language index, so English and Chinese keep their wording.
                const uint32_t number = LibraryNumberOf(*alarms, text);
                ASSERT_NE(number, 0u);
                ASSERT_TRUE(project->SetLibraryText(int32_t(number), wording, 1));
            }
            project->SetCurrentLanguage(0, false);
            ASSERT_TRUE(WriteProjectFile(*project, m_path));
        }
        m_document = OpenProjectDocument(m_path);
        ASSERT_NE(m_document, nullptr);
        // From here on a modified document can only come from what the test itself does.
        m_document->SetModifiedFlag(false);
    }
    // Translates a message's number within its library into the number of the library text that
    // holds its wording in each language. Returns 0 when the message does not exist, which is why
    // the callers treat 0 as no library text.
    static uint32_t LibraryNumberOf(DTextLibraryTable& table, uint32_t text)
    {
        auto* found = dynamic_cast<DTextLibraryText*>(table.FindText(text));
        return found ? found->text.GetValue().GetLibraryIndex() : 0;
    }
    void ChooseLanguage(int index) { test::ChooseLanguage(*App().GetMainFrame(), index); }
    // The language tables of the project saved into its file.
    LanguageTables Saved()
    {
        // Saving overwrites the file at m_path, so a test that needs the tables as they were has
        // to read them before it calls this.
        m_document->OnFileSave();
        return ReadLanguageTables(m_path);
    }

    std::filesystem::path m_path;
};

// Update in the second language copied the text as a new library text holding the typed
// wording in every language: English showed the German wording, the text's old library
// text was left without a user, and every Update made one more, typed into or not.
TEST_F(TextLibraryTableLanguages, UpdateChangesTheCurrentLanguageOnly)
{
    OpenWithGerman();
    // Read before the edit and patched at the end with the one change expected. Comparing the
    // whole tables then also finds an extra library text or a lost one, which no row of the list
    // would show.
    LanguageTables expected = ReadLanguageTables(m_path);
    const uint32_t pumpOn = LibraryNumberOf(*Table(0), 0);
    ASSERT_EQ(expected.at(1001).at(pumpOn), "Pumpe ein");
    ChooseLanguage(1);
    ASSERT_NE(Open(0), nullptr);
    ASSERT_EQ(Row(0), "0|Pumpe ein");
    ClickRow(0);
    TypeInto(CViewTextLibraryTable::kIdText, "Pumpe an");
    Click(*m_view, CViewTextLibraryTable::kIdUpdate);
    EXPECT_EQ(Row(0), "0|Pumpe an");
    EXPECT_TRUE(DocumentModified());
    // The same library number as before means that the wording was changed in place, not moved to
    // a new library text.
    EXPECT_EQ(LibraryNumberOf(*Table(0), 0), pumpOn);
    ChooseLanguage(0);
    EXPECT_EQ(Row(0), "0|Pump on");
    EXPECT_EQ(Row(1), "5|Pump off");
    ChooseLanguage(1);
    EXPECT_EQ(Row(0), "0|Pumpe an");

    // An Update with nothing typed changes nothing.
    ClickRow(0);
    Click(*m_view, CViewTextLibraryTable::kIdUpdate);
    EXPECT_EQ(LibraryNumberOf(*Table(0), 0), pumpOn);
    // Table 1001 is German. The tables 1000 and 1002 are left as they were read, so a change in
    // English or Chinese fails the comparison.
    expected[1001][pumpOn] = "Pumpe an";
    EXPECT_EQ(Saved(), expected);
}

// Add in the second language, with a text selected whose library text the panel showed:
// the new text gets the typed wording in every language, the selected one keeps its own.
TEST_F(TextLibraryTableLanguages, AddGivesTheTypedWordingToEveryLanguage)
{
    OpenWithGerman();
    LanguageTables expected = ReadLanguageTables(m_path);
    ChooseLanguage(1);
    ASSERT_NE(Open(0), nullptr);
    ClickRow(0);
    TypeInto(CViewTextLibraryTable::kIdNumber, "7");
    TypeInto(CViewTextLibraryTable::kIdText, "Ventil auf");
    Click(*m_view, CViewTextLibraryTable::kIdAdd);
    ASSERT_EQ(Row(2), "7|Ventil auf");
    EXPECT_EQ(Row(0), "0|Pumpe ein");
    const uint32_t added = LibraryNumberOf(*Table(0), 7);
    ASSERT_NE(added, 0u);
    // This map was read before Add, so a number found in it would mean that the new text shares a
    // library text with an existing one.
    EXPECT_EQ(expected.at(1000).count(added), 0u) << "a number of its own";
    ChooseLanguage(0);
    EXPECT_EQ(Row(0), "0|Pump on");
    EXPECT_EQ(Row(2), "7|Ventil auf");
    // The Unicode language holds the wording as its wide text.
    ChooseLanguage(2);
    // The selected text's Chinese wording must survive too. It is read as wide text, since it does
    // not fit an 8-bit string.
    EXPECT_EQ(List().GetCellTextW(0, 1), u"\u6cf5 Pump on");
    EXPECT_EQ(List().GetCellTextW(2, 1), u"Ventil auf");
    for (const uint32_t table : {1000u, 1001u})
        expected[table][added] = "Ventil auf";
    // The saved Unicode table has an entry for the new number, but its 8-bit wording is empty, so
    // "Ventil auf" must not be expected here.
    expected[1002][added] = "";
    EXPECT_EQ(Saved(), expected);
}

TEST_F(TextLibraryTableView, OnlyExistingLibrariesBelow1000Open)
{
    OpenLanguages();
    App().GetMainFrame()->OnCommand(kLibraryCommand);
    // Each number is refused for a different reason: 1000 and 1200 exist but are no message
    // libraries, -1 is below the range, and 2 lies in the range but has no library.
    for (const int32_t number : {1000, 1200, -1, 2}) {
        EXPECT_FALSE(OpenTextLibraryTableView(number)) << number;
        EXPECT_EQ(FindViewOfKind(kViewTextLibraryTable), nullptr) << number;
    }
    ASSERT_TRUE(OpenTextLibraryTableView(3));
    ASSERT_TRUE(OpenTextLibraryTableView(0));
    ASSERT_TRUE(OpenTextLibraryTableView(3));
    int frames = 0;
    for (CKDMdiChildWnd* frame : m_document->GetFrames())
        frames += frame->GetViewKind() == kViewTextLibraryTable ? 1 : 0;
    EXPECT_EQ(frames, 2) << "one window per library";
    // Library 0 was opened last as a new window, so finding 3 active shows that the third call
    // brought the existing window to the front.
    EXPECT_EQ(App().GetMainFrame()->GetActiveChildFrame()->GetView()->GetViewKey(), 3);
}

} // namespace
} // namespace td::test
