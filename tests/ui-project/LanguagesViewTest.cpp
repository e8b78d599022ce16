// The application languages view and the Find dialog on the multi-language fixture
// (tests/data/lists/languages.hna): the grid of user and system texts, its size text, the
// in-place editor driven by keys, what activating and leaving the view do to the texts,
// the text matchers, and Find over the grid.

#include "LanguagesFixture.h"

#include "objects/lists/CLangChange.h"
#include "objects/lists/CLangTool.h"
#include "objects/lists/DUnicodeCharacters.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "project/LanguageTextFiles.h"
#include "support/ColumnWidths.h"
#include "ui/controls/CEditItemUni.h"
#include "ui/controls/CJQListCtrlUniCell.h"
#include "ui/controls/CUniCodeEdit.h"
#include "ui/dialogs/SearchRequest.h"
#include "ui/project/CSearchView.h"
#include "ui/project/CViewTextLanguageLibrary.h"
#include "ui/project/CViewTextLibrary.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace td::test {
namespace {

constexpr uint32_t kLanguagesCommand = 30211;
constexpr uint32_t kFindCommand = 30255;
constexpr uint32_t kLibraryCommand = 30094;
constexpr uint32_t kImportCommand = 30249;

TEST(TextMatchers, WholeWordCaseAndEmptyTexts)
{
    const struct {
        const char* text;
        const char* wanted;
        bool wholeWord;
        bool matchCase;
        bool found;
    } cases[] = {
        {"on off", "on", true, false, true},  {"one", "on", true, false, false},
        {"a on", "on", true, false, true},    {"one on", "on", true, false, true},
        {"abc", "ABC", false, false, true},   {"abc", "ABC", false, true, false},
        {"xABCx", "abc", false, false, true}, {"xABCx", "abc", true, false, false},
        {"on_", "on", true, false, true},     {"\x82on\x90", "on", true, false, true},
        {"anything", "", false, false, false}, {"", "a", false, false, false},
        {"\x82t\x82", "\x90T\x90", false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.wanted);
        SearchRequest request;
        request.WholeWord = c.wholeWord;
        request.MatchCase = c.matchCase;
        request.Text = c.wanted;
        request.TextW = OemToWide(c.wanted);
        EXPECT_EQ(MatchAnsi(c.text, request), c.found);
        EXPECT_EQ(MatchWide(OemToWide(c.text), request), c.found);
        EXPECT_EQ(request.Text, c.wanted) << "the request stays as it was";
    }
    // Wide units beyond 8 bits are word boundaries and take their upper case.
    SearchRequest request;
    request.WholeWord = true;
    request.TextW = u"\u00e9t\u00e9";
    EXPECT_TRUE(MatchWide(u"\u6cf5\u00c9T\u00c9\u6cf5", request));
    EXPECT_FALSE(MatchWide(u"a\u00e9t\u00e9", request));
}

class LanguagesView : public LanguagesTest<CViewTextLanguageLibrary> {
protected:
    CViewTextLanguageLibrary* Open() { return OpenView(kLanguagesCommand, kViewLanguageLibrary); }
    CJQListCtrlUniCell& Grid() { return *m_view->GetGrid(); }
    std::string Heading(int column) { return Grid().headerItem()->text(column).toStdString(); }
    std::vector<std::string> Numbers()
    {
        std::vector<std::string> numbers;
        for (int row = 0; row < Grid().CountItems(); ++row)
            numbers.push_back(Grid().topLevelItem(row)->text(0).toStdString());
        return numbers;
    }
    // The row of a text number; -1 when none shows it.
    int RowOf(uint32_t textNo)
    {
        for (int row = 0; row < Grid().CountItems(); ++row) {
            if (Grid().topLevelItem(row)->data(0, Qt::UserRole).toUInt() == textNo)
                return row;
        }
        return -1;
    }
    // The language text numbers of a table, text 0 left out unless asked for.
    std::vector<std::string> TextNumbers(uint32_t table, bool withZero)
    {
        std::vector<std::string> numbers;
        DTextLibraryTable* texts = Table(table);
        for (DBase* text = texts ? texts->GetFirst() : nullptr; text; text = texts->GetNext()) {
            const uint32_t number = static_cast<DTextLibraryTextBase*>(text)->GetNumber();
            if (number != 0 || withZero)
                numbers.push_back(std::to_string(number));
        }
        return numbers;
    }
    DTextLibraryTextLang* LanguageText(uint32_t table, uint32_t textNo)
    {
        DTextLibraryTable* texts = Table(table);
        return texts ? dynamic_cast<DTextLibraryTextLang*>(texts->FindText(textNo)) : nullptr;
    }
    // The language text of a wording in language 0.
    uint32_t NumberOf(const std::string& wording)
    {
        DTextLibraryTable* texts = Table(1000);
        for (DBase* text = texts->GetFirst(); text; text = texts->GetNext()) {
            auto* entry = static_cast<DTextLibraryTextLang*>(text);
            if (entry->text.Get() == wording)
                return entry->GetNumber();
        }
        ADD_FAILURE() << "no text " << wording;
        return 0;
    }
    void ClickCell(int row, int column)
    {
        QTreeWidgetItem* item = Grid().topLevelItem(row);
        ASSERT_NE(item, nullptr);
        QRect cell = Grid().visualItemRect(item);
        cell.setLeft(Grid().header()->sectionViewportPosition(column));
        cell.setWidth(Grid().columnWidth(column));
        QTest::mouseClick(Grid().viewport(), Qt::LeftButton, {}, cell.center());
    }
    void Key(Qt::Key key) { QTest::keyClick(&Grid(), key); }
    std::string SizeTextOf(uint32_t tableNumber)
    {
        DTextLibraryTable* table = Table(tableNumber);
        int64_t used = table->GetSize();
        if (table->IsUnicode())
            used += Project().GetUnicodeCharacters().GetSize();
        return FormatC("Size %ld/%ld kB", long(used >> 10), long(DTextLibraryTable::GetMaxSize() >> 10));
    }
};

TEST_F(LanguagesView, ShowsTheUserTextsOfLanguage0AndTheSystemTextsWithText0)
{
    OpenLanguages();
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(m_view->GetViewTitle(), "Application languages");
    ASSERT_EQ(Grid().columnCount(), 3);
    EXPECT_EQ(Heading(0), "@");
    EXPECT_EQ(Heading(1), "English");
    EXPECT_EQ(Heading(2), "Chinese");
    EXPECT_EQ(Grid().GetColumnTable(1), 0);
    EXPECT_EQ(Grid().GetColumnTable(2), 2);
    EXPECT_FALSE(Grid().IsColumnUnicode(0));
    EXPECT_TRUE(Grid().IsColumnUnicode(1));
    // Text 0 is hidden among the user texts.
    EXPECT_EQ(Numbers(), TextNumbers(1000, false));
    EXPECT_EQ(RowOf(0), -1);
    const int row = RowOf(NumberOf("Pump off"));
    ASSERT_GE(row, 0);
    EXPECT_EQ(Grid().topLevelItem(row)->text(1), "Pump off");
    EXPECT_EQ(Grid().GetCellTextW(row, 2), u"\u6cf5 Pump off");
    EXPECT_FALSE(DocumentModified()) << "nothing was removed";
    EXPECT_NE(LanguageText(1000, 0), nullptr) << "the lowest text stays";
    EXPECT_EQ(m_view->GetSizeText(), SizeTextOf(1000));

    // The system texts: the user-defined system language of English, text 0 shown.
    Click(*m_view, CViewTextLanguageLibrary::kIdSystemTexts);
    EXPECT_EQ(Project().GetLangTool().GetSetting(), 0);
    ASSERT_EQ(Grid().columnCount(), 2);
    EXPECT_EQ(Heading(1), "English");
    EXPECT_EQ(Numbers(), TextNumbers(1200, true));
    EXPECT_EQ(RowOf(0), 0);
    EXPECT_EQ(m_view->GetSizeText(), SizeTextOf(1200));
    Click(*m_view, CViewTextLanguageLibrary::kIdUserTexts);
    EXPECT_EQ(Grid().columnCount(), 3);
    EXPECT_EQ(Numbers(), TextNumbers(1000, false));
    m_view->GetFrame()->grab().save(QString::fromStdString((std::filesystem::current_path() / "application-languages-view.png").string()));
}

// The grid opens with every column wide enough for its title and texts.
TEST_F(LanguagesView, OpensWithColumnsWideEnoughForTheirTexts)
{
    OpenLanguages();
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(ColumnsTooNarrow(Grid()), std::vector<std::string>{});
}

TEST_F(LanguagesView, KeysOpenDropStoreAndMoveTheCellEditor)
{
    OpenLanguages();
    ASSERT_NE(Open(), nullptr);
    const uint32_t pumpOff = NumberOf("Pump off");
    const int row = RowOf(pumpOff);
    ClickCell(row, 1);
    EXPECT_EQ(Grid().GetCurrentCellColumn(), 1);
    // Escape drops the edit.
    Key(Qt::Key_Return);
    ASSERT_NE(Grid().GetEditor(), nullptr);
    test::Type(Grid().GetEditor(), "Dropped");
    QTest::keyClick(Grid().GetEditor(), Qt::Key_Escape);
    EXPECT_EQ(Grid().GetEditor(), nullptr);
    EXPECT_EQ(LanguageText(1000, pumpOff)->text.Get(), "Pump off");
    EXPECT_FALSE(DocumentModified());

    // F2 opens it again; Right stores the text and moves to the Chinese column, whose size
    // the size text then shows.
    Grid().setFocus();
    Key(Qt::Key_F2);
    ASSERT_NE(Grid().GetEditor(), nullptr);
    test::Type(Grid().GetEditor(), "Pump stopped");
    Key(Qt::Key_Right);
    EXPECT_EQ(Grid().GetEditor(), nullptr);
    EXPECT_EQ(LanguageText(1000, pumpOff)->text.Get(), "Pump stopped");
    EXPECT_EQ(Grid().topLevelItem(row)->text(1), "Pump stopped");
    EXPECT_EQ(Grid().GetCurrentCellColumn(), 2);
    EXPECT_EQ(m_view->GetSizeText(), SizeTextOf(1002));
    EXPECT_TRUE(DocumentModified());
    // A wide edit of the Unicode column, stored by Left.
    Key(Qt::Key_Enter);
    ASSERT_NE(Grid().GetEditor(), nullptr);
    Grid().GetEditor()->SetText(std::u16string(u"\u6cf5\u6b62"));
    Key(Qt::Key_Left);
    EXPECT_EQ(LanguageText(1002, pumpOff)->textW.GetWideText(), u"\u6cf5\u6b62");
    EXPECT_EQ(Grid().GetCurrentCellColumn(), 1);
    Key(Qt::Key_Left);
    EXPECT_EQ(Grid().GetCurrentCellColumn(), 1) << "the number column never becomes current";
    ExpectTablesSurviveSaving();
}

TEST_F(LanguagesView, ASystemColumnEditLandsInTheSystemTable)
{
    OpenLanguages();
    ASSERT_NE(Open(), nullptr);
    Click(*m_view, CViewTextLanguageLibrary::kIdSystemTexts);
    const uint32_t pumpOn = NumberOf("Pump on");
    const int row = RowOf(pumpOn);
    ASSERT_GE(row, 0);
    ClickCell(row, 1);
    Key(Qt::Key_F2);
    ASSERT_NE(Grid().GetEditor(), nullptr);
    test::Type(Grid().GetEditor(), "System wording");
    Key(Qt::Key_Return);
    EXPECT_EQ(LanguageText(1200, pumpOn)->text.Get(), "System wording");
    EXPECT_EQ(LanguageText(1000, pumpOn)->text.Get(), "Pump on") << "the user text stays";
    ExpectTablesSurviveSaving();
}

TEST_F(LanguagesView, ActivationRemovesUnusedTextsAndLeavingAdjustsTheTexts)
{
    OpenLanguages();
    const uint32_t levelLow = NumberOf(kStaticTextWording);
    // A text nobody uses goes when the view opens, and only that marks the project.
    {
        CurrentProjectScope current(&Project());
        const int32_t orphan = Project().AddLibraryText("Nobody", false);
        ASSERT_GT(orphan, 0);
        ASSERT_NE(LanguageText(1002, uint32_t(orphan)), nullptr);
        m_document->SetModifiedFlag(false);
        ASSERT_NE(Open(), nullptr);
        EXPECT_EQ(LanguageText(1000, uint32_t(orphan)), nullptr);
        EXPECT_EQ(LanguageText(1002, uint32_t(orphan)), nullptr);
        EXPECT_EQ(RowOf(uint32_t(orphan)), -1);
    }
    EXPECT_TRUE(DocumentModified());
    // The text only the graphic block's static text uses stays.
    EXPECT_GE(RowOf(levelLow), 0);
    EXPECT_NE(LanguageText(1000, levelLow), nullptr);
    EXPECT_NE(LanguageText(1000, 0), nullptr);

    // An edit, then another window: the texts are adjusted on leaving.
    ClickCell(RowOf(levelLow), 1);
    Key(Qt::Key_F2);
    test::Type(Grid().GetEditor(), "Level very low");
    Key(Qt::Key_Return);
    CKDView* languages = m_view;
    App().GetMainFrame()->OnCommand(kLibraryCommand);
    ASSERT_NE(FindViewOfKind(kViewTextLibrary), nullptr);
    EXPECT_FALSE(Project().GetLangChange().TestAndReset(1)) << "leaving adjusted the texts";

    // Coming back with a text added elsewhere shows it.
    int32_t added = 0;
    {
        CurrentProjectScope current(&Project());
        DTextLibraryTable* info = Table(3);
        DTextLibraryText text;
        text.SetNumber(2);
        text.text.SetTextString("Filter", false);
        ASSERT_NE(info->GetOrCreateText(text), nullptr);
        added = int32_t(NumberOf("Filter"));
    }
    ASSERT_TRUE(ActivateViewOfKind(kViewLanguageLibrary, std::nullopt, true));
    EXPECT_EQ(FindViewOfKind(kViewLanguageLibrary), languages);
    EXPECT_GE(RowOf(uint32_t(added)), 0);
    EXPECT_GE(RowOf(levelLow), 0);
    ExpectTablesSurviveSaving();
}

// A language import through the menu while the grid is open: the grid kept showing the
// texts from before until it was opened again (a refill without new rows wrote no cell).
TEST_F(LanguagesView, AnImportShowsInTheOpenGridAtOnce)
{
    OpenLanguages();
    ASSERT_NE(Open(), nullptr);
    const uint32_t pumpOn = NumberOf("Pump on");
    ASSERT_EQ(Grid().topLevelItem(RowOf(pumpOn))->text(1).toStdString(), "Pump on");
    const std::filesystem::path path = m_temp / "texts.txt";
    {
        CurrentProjectScope current(&Project());
        ASSERT_TRUE(ExportLanguageTexts(Project(), {1, path.string(), LanguageTextEncoding::Ansi, '\t'}));
    }
    std::string content = ReadBytes(path);
    const size_t at = content.find("\"Pump on\"");
    ASSERT_NE(at, std::string::npos) << content;
    content.replace(at, 9, "\"Pump started\"");
    std::ofstream(path, std::ios::binary) << content;
    // "Choose for Import" with OK, the file, the separator (tab), then "Update language".
    WhenModal([&path](QWidget* choice) {
        WhenModal([&path](QWidget* files) {
            WhenModal([](QWidget* separators) {
                separators->findChild<QComboBox*>()->setCurrentIndex(0);
                QTest::mouseClick(separators->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                                  Qt::LeftButton);
            });
            files->findChild<QComboBox*>("encodingCombo")->setCurrentIndex(1);
            files->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(path.string()));
            static_cast<QDialog*>(files)->accept();
        });
        QTest::mouseClick(choice->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    m_prompt.Script(UserPrompt::Answer::Yes);
    App().GetMainFrame()->OnCommand(kImportCommand);
    ASSERT_EQ(LanguageText(1000, pumpOn)->text.Get(), "Pump started");
    EXPECT_EQ(FindViewOfKind(kViewLanguageLibrary), m_view);
    EXPECT_EQ(Grid().topLevelItem(RowOf(pumpOn))->text(1).toStdString(), "Pump started");
}

class FindDialog : public LanguagesView {
protected:
    CSearchView* Find()
    {
        App().GetMainFrame()->OnCommand(kFindCommand);
        return App().GetMainFrame()->findChild<CSearchView*>();
    }
    // The dialog becomes the active window again, as a click into it makes it (the
    // offscreen platform activates no second window: the window system's event is sent).
    void Activate(CSearchView& dialog)
    {
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&dialog, &activate);
    }
    QString Box(CSearchView& dialog) { return Item<QLineEdit>(dialog, CSearchView::kIdText)->text(); }
    void Search(CSearchView& dialog, const QString& text)
    {
        auto* box = Item<QLineEdit>(dialog, CSearchView::kIdText);
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    // The focused row and current column.
    std::pair<int, int> Cell() { return {Grid().GetFocusedItem(), Grid().GetCurrentCellColumn()}; }
};

TEST_F(FindDialog, BindsToTheLanguagesViewOnlyAndTakesTheCurrentCellsText)
{
    OpenLanguages();
    ASSERT_NE(Open(), nullptr);
    ClickCell(RowOf(NumberOf("Motor on off")), 1);
    CSearchView* dialog = Find();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Box(*dialog), "Motor on off") << "an empty box takes the current cell's text";
    for (const int32_t id : {CSearchView::kIdText, CSearchView::kIdNext, CSearchView::kIdWholeWord,
                             CSearchView::kIdMatchCase, CSearchView::kIdLanguageOnly, CSearchView::kIdUp,
                             CSearchView::kIdDown})
        EXPECT_TRUE(Item(*dialog, id)->isEnabled()) << id;
    EXPECT_TRUE(Item<QRadioButton>(*dialog, CSearchView::kIdDown)->isChecked());
    dialog->grab().save(QString::fromStdString((std::filesystem::current_path() / "find-dialog.png").string()));

    // With the block list active every control is disabled.
    ASSERT_TRUE(OpenBlockListView());
    Activate(*dialog);
    for (const int32_t id : {CSearchView::kIdText, CSearchView::kIdNext, CSearchView::kIdWholeWord,
                             CSearchView::kIdMatchCase, CSearchView::kIdLanguageOnly, CSearchView::kIdUp,
                             CSearchView::kIdDown})
        EXPECT_FALSE(Item(*dialog, id)->isEnabled()) << id;
    // Cancel hides the dialog, which keeps its text.
    Click(*dialog, CSearchView::kIdCancel);
    EXPECT_TRUE(dialog->isHidden());
    EXPECT_EQ(Box(*dialog), "Motor on off");
}

// A search ends with the cell just before the current one: a match in the current cell
// alone finds nothing (the dialog beeps) and the rows the user selected stay selected; the
// search found the current cell again and selected it alone.
TEST_F(FindDialog, ASoleMatchInTheCurrentCellFindsNothing)
{
    OpenLanguages();
    ASSERT_NE(Open(), nullptr);
    const int motor = RowOf(NumberOf("Motor on off"));
    ASSERT_GE(motor, 0);
    ASSERT_GT(Grid().CountItems(), motor + 1);
    // Two rows selected by the keyboard, the current cell the motor's.
    ClickCell(motor + 1, 1);
    QTest::keyClick(&Grid(), Qt::Key_Up, Qt::ShiftModifier);
    ASSERT_EQ(Cell(), std::make_pair(motor, 1));
    ASSERT_EQ(Grid().CountSelected(), 2);
    CSearchView* dialog = Find();
    ASSERT_NE(dialog, nullptr);
    Search(*dialog, "Motor on off");
    if (!Item<QCheckBox>(*dialog, CSearchView::kIdLanguageOnly)->isChecked())
        Click(*dialog, CSearchView::kIdLanguageOnly);
    Click(*dialog, CSearchView::kIdNext);
    EXPECT_EQ(Cell(), std::make_pair(motor, 1));
    EXPECT_EQ(Grid().CountSelected(), 2);
    // From the row after it the search goes round to the motor's row, the last it searches.
    ClickCell(motor + 1, 1);
    Activate(*dialog);
    Search(*dialog, "Motor on off");
    if (!Item<QCheckBox>(*dialog, CSearchView::kIdLanguageOnly)->isChecked())
        Click(*dialog, CSearchView::kIdLanguageOnly);
    Click(*dialog, CSearchView::kIdNext);
    EXPECT_EQ(Cell(), std::make_pair(motor, 1));
    EXPECT_EQ(Grid().CountSelected(), 1);
}

TEST_F(FindDialog, SearchesWithinTheLanguageOrOnIntoTheNextColumn)
{
    OpenLanguages();
    ASSERT_NE(Open(), nullptr);
    // The two rows whose texts hold "pump", in row order.
    const int first = std::min(RowOf(NumberOf("Pump on")), RowOf(NumberOf("Pump off")));
    const int second = std::max(RowOf(NumberOf("Pump on")), RowOf(NumberOf("Pump off")));
    ClickCell(first, 1);
    CSearchView* dialog = Find();
    ASSERT_NE(dialog, nullptr);

    // An empty text searches nothing.
    Item<QLineEdit>(*dialog, CSearchView::kIdText)->clear();
    Click(*dialog, CSearchView::kIdNext);
    EXPECT_EQ(Cell(), std::make_pair(first, 1));

    // In the current language only: the two English "pump" texts in turn, then round.
    Search(*dialog, "PUMP");
    Click(*dialog, CSearchView::kIdLanguageOnly);
    Click(*dialog, CSearchView::kIdNext);
    EXPECT_EQ(Cell(), std::make_pair(second, 1));
    Click(*dialog, CSearchView::kIdNext);
    EXPECT_EQ(Cell(), std::make_pair(first, 1)) << "round within the column";
    // Up goes back.
    Click(*dialog, CSearchView::kIdUp);
    Click(*dialog, CSearchView::kIdNext);
    EXPECT_EQ(Cell(), std::make_pair(second, 1));
    Click(*dialog, CSearchView::kIdNext);
    EXPECT_EQ(Cell(), std::make_pair(first, 1));
    Click(*dialog, CSearchView::kIdDown);

    // Over every language: after English the Chinese column, then back to the start cell.
    // Activation takes over the options of the view's last search.
    ClickCell(second, 1);
    Activate(*dialog);
    EXPECT_TRUE(Item<QCheckBox>(*dialog, CSearchView::kIdLanguageOnly)->isChecked());
    Click(*dialog, CSearchView::kIdLanguageOnly);
    Search(*dialog, "pump");
    std::vector<std::pair<int, int>> found;
    for (int n = 0; n < 5; ++n) {
        Click(*dialog, CSearchView::kIdNext);
        found.push_back(Cell());
    }
    EXPECT_EQ(found, (std::vector<std::pair<int, int>>{
                         {first, 2}, {second, 2}, {first, 1}, {second, 1}, {first, 2}}));

    // Whole words and case.
    const int motor = RowOf(NumberOf("Motor on off"));
    Click(*dialog, CSearchView::kIdWholeWord);
    Search(*dialog, "Mot");
    const auto before = Cell();
    Click(*dialog, CSearchView::kIdNext);
    EXPECT_EQ(Cell(), before) << "no whole word";
    Search(*dialog, "motor");
    Click(*dialog, CSearchView::kIdNext);
    EXPECT_EQ(Cell().first, motor);
    ClickCell(first, 1);
    Activate(*dialog);
    Click(*dialog, CSearchView::kIdMatchCase);
    Search(*dialog, "MOTOR");
    Click(*dialog, CSearchView::kIdNext);
    EXPECT_EQ(Cell(), std::make_pair(first, 1)) << "no match with the case";
}

} // namespace
} // namespace td::test
