// The colour scheme dialog driven as a user drives it on a real project of a colour model:
// rows per model, categories, editing, saving, deleting, OK and Cancel, and applying a
// scheme to the project's objects.

#include "ui/ShellFixture.h"

#include "compiler/graphics/TOGrTrend.h"
#include "core/ProjectAccessors.h"
#include "platform/CodePage.h"
#include "platform/Files.h"
#include "project/ColorSchemeFile.h"
#include "project/DColorScheme.h"
#include "project/DProject.h"
#include "project/LibraryFolderPath.h"
#include "support/ClickButton.h"
#include "terminal/Terminal.h"
#include "ui/controls/CColorSelect.h"
#include "ui/controls/CDiaColor.h"
#include "ui/project/CColorFieldListBox.h"
#include "ui/project/CDiaColorScheme.h"
#include "ui/shell/CKDDocTemplate.h"
#include "ui/shell/CKDWinDoc.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/graphics/DGrLine.h"
#include "objects/lists/DAlarmGroup.h"
#include "objects/lists/DAlarmGroupContainer.h"
#include "core/fields/DFColor.h"
#include "project/ProjectFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace td::test {
namespace {

// Drives the colour scheme dialog on a project opened through the running shell, with scheme files
// in a folder of the test's own. A test writes the files it needs, opens the dialog, picks colours
// through the nested colour dialog and then compares the messages, the files, the document's
// modified mark and the project's objects. Prompts and dialogs are modal, so an answer has to be
// queued before the click that leads to it. The value here is what the Edit button holds when the
// selected rows differ in colour.
constexpr uint32_t kMixed = 0xFFFF;

// Starts the shell, opens a small project of a colour model and offers helpers that work the
// dialog through its controls, which are found by object name. One dialog exists at a time.
class ColorSchemeDialog : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // The scheme folder is looked up below the program directory, so this keeps the test away
        // from any real schemes. It applies to the whole process, which is why TearDown takes it
        // back.
        SetProgramDirectory(m_programFolder);
        ASSERT_TRUE(Start());
        const std::filesystem::path path = m_temp / "plant.hna";
        // The temporary stream closes at the end of the statement, so the file is complete when
        // the document is opened from it.
        std::ofstream(path) << "; TAVIRO PROG project\n\n[Project]\nTerminal=TAVIRO70_420\n"
                               "PLCDriver=drv_modbus_responder\nPLCProtocol=ModBus S RTU\nPLCModel=ModBus\n";
        m_document = App().GetDocTemplate()->OpenDocumentFile(path.string());
        ASSERT_NE(m_document, nullptr);
        ASSERT_NE(GetCurrentTerminal(), nullptr);
        ASSERT_TRUE(GetCurrentTerminal()->IsColorDisplay());
        // Starts the tests from an unmarked document, so that a mark found later comes from what
        // the test did.
        m_document->SetModifiedFlag(false);
    }
    void TearDown() override
    {
        // The dialog goes first, while the application and the document it works on still exist.
        m_dialog.reset();
        SetProgramDirectory({});
        ShellTest::TearDown();
    }

    // The folder depends on the current terminal, so the helpers can be used only after SetUp has
    // opened the project.
    std::filesystem::path Folder() { return BuildColorFolderPath(*GetCurrentTerminal()); }
    std::filesystem::path File(const std::string& utf8) { return Folder() / (utf8 + ".clr"); }
    // Makes the folder first, since opening a stream creates a file but no directories. An
    // existing scheme of the name is replaced.
    void WriteScheme(const std::string& utf8, const std::string& content)
    {
        std::filesystem::create_directories(Folder());
        std::ofstream(File(utf8)) << content;
    }

    // Terminal and scheme name have to be set before the dialog is shown. The name is in the OEM
    // code page, unlike the UTF-8 names the file helpers take. Without a model the project's own
    // terminal is used.
    CDiaColorScheme& Open(const std::string& oemName = {}, Terminal* model = nullptr)
    {
        m_dialog = std::make_unique<CDiaColorScheme>();
        m_dialog->SetTerminal(model ? model : GetCurrentTerminal());
        m_dialog->SetSchemeName(oemName);
        m_dialog->show();
        schemes = m_dialog->findChild<QComboBox*>("865");
        categories = m_dialog->findChild<QComboBox*>("870");
        entries = m_dialog->findChild<CColorFieldListBox*>("713");
        edit = m_dialog->findChild<CColorSchemeSelectButton*>("869");
        return *m_dialog;
    }
    // The entry numbers of the listed rows from top to bottom. An item carries its entry number as
    // user data, so a row's position and its entry must not be mixed up.
    std::vector<int32_t> Rows() const
    {
        std::vector<int32_t> rows;
        for (int n = 0; n < entries->count(); ++n)
            rows.push_back(entries->item(n)->data(Qt::UserRole).toInt());
        return rows;
    }
    // Gives -1 when the category chosen at the moment does not list the entry.
    int RowOf(int32_t entry) const
    {
        for (int n = 0; n < entries->count(); ++n) {
            if (entries->item(n)->data(Qt::UserRole).toInt() == entry)
                return n;
        }
        return -1;
    }
    // The entry has to be listed. The click goes to the viewport because item rectangles are in
    // its coordinates; Control adds the row to the selection.
    void ClickRow(int32_t entry, Qt::KeyboardModifiers modifiers = {})
    {
        const QRect rect = entries->visualItemRect(entries->item(RowOf(entry)));
        QTest::mouseClick(entries->viewport(), Qt::LeftButton, modifiers, rect.topLeft() + QPoint(4, rect.height() / 2));
    }
    // Chooses a combo box item as a user does: the list drops down, the item is picked.
    static void Choose(QComboBox* combo, const QString& text)
    {
        combo->showPopup();
        const int index = combo->findText(text);
        // A failed assertion here leaves only this helper; the test itself goes on.
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
        combo->hidePopup();
        // Setting the index in code does not send activated, the signal a user's choice sends, so
        // it is sent by hand.
        emit combo->activated(index);
    }
    // Picks the palette colour in the colour dialog the Edit button opens.
    void PickColour(uint32_t colour)
    {
        // Polls for the colour dialog, because the click on the Edit button below does not return
        // before that dialog has closed.
        auto* timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, [timer, colour] {
            if (auto* dialog = qobject_cast<CDiaColor*>(QApplication::activeModalWidget())) {
                timer->stop();
                timer->deleteLater();
                // The colour number is used as the cell number, which fits the colours 0 to 15
                // picked in these tests. The click on the cell also closes the dialog.
                QTest::mouseClick(dialog->GetGrid(), Qt::LeftButton, {}, dialog->GetGrid()->CellRect(colour).center());
            }
        });
        timer->start(10);
        QTest::mouseClick(edit, Qt::LeftButton);
        // The colour dialog's own OK marks the document; what follows is the scheme dialog's.
        m_document->SetModifiedFlag(false);
    }
    // Answers the next name prompt with the name, or Cancel when it is empty.
    void AnswerName(const QString& name)
    {
        // Queued for the next modal window, so it has to be called before the click that brings
        // the prompt up.
        WhenModal([name](QWidget* prompt) {
            if (name.isEmpty()) {
                QTest::keyClick(prompt, Qt::Key_Escape);
                return;
            }
            prompt->findChild<QLineEdit*>("528")->setText(name);
            QTest::mouseClick(prompt->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
    }
    // In the tests 871 saves under a name, 223 deletes a scheme and 224 applies the scheme to the
    // project.
    void Click(const char* id) { QTest::mouseClick(m_dialog->findChild<QPushButton*>(id), Qt::LeftButton); }
    void PressOk() { QTest::mouseClick(m_dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton); }

    CKDWinDoc* m_document = nullptr;
    std::unique_ptr<CDiaColorScheme> m_dialog;
    // This and the pointers below belong to the open dialog; Open fetches them again, and they are
    // invalid once m_dialog is reset.
    QComboBox* schemes = nullptr;
    QComboBox* categories = nullptr;
    CColorFieldListBox* entries = nullptr;
    CColorSchemeSelectButton* edit = nullptr;
};

// Goes through the terminal models and opens the dialog once for each number of trend curves met,
// comparing the rows with the entries the model supports.
TEST_F(ColorSchemeDialog, RowsFollowTheModelAndItsTrendCurves)
{
    std::map<int32_t, bool> seen;  // curves -> checked
    for (int32_t id = 1; id < 400; ++id) {
        std::unique_ptr<Terminal> model = TerminalCatalogue::CreateTerminal(id);
        if (!model)
            continue;
        // A model without a trend object counts as one with no curves.
        auto* trend = dynamic_cast<TOGrTrend*>(model->GetTOForType(60));
        const int32_t curves = trend ? trend->GetCurveCount() : 0;
        // Looking the number up also enters it in the map, so the map ends up with one element for
        // each different number of curves.
        if (seen[curves])
            continue;
        seen[curves] = true;
        Open({}, model.get());
        std::vector<int32_t> rows = Rows();
        std::vector<int32_t> expected;
        for (int32_t n = 0; n < DColorScheme::kEntryCount; ++n) {
            if (DColorScheme::IsEntrySupported(model.get(), n))
                expected.push_back(n);
        }
        // The expected entries are gathered in rising order while the list has an order of its
        // own, so the rows are sorted before comparing.
        std::ranges::sort(rows);
        EXPECT_EQ(rows, expected) << id;
        // Entries 54 to 59 are the curve colours: with two curves two of them are listed, with six
        // all of them.
        const auto plots = std::ranges::count_if(rows, [](int32_t n) { return n >= 54 && n <= 59; });
        EXPECT_EQ(plots, curves) << id;
        // The dialog was given a pointer to this model, so it has to go before the model does at
        // the end of the round.
        m_dialog.reset();
    }
    EXPECT_EQ(seen.size(), 3u) << "models with no trend, 2 and 6 curves";
}

TEST_F(ColorSchemeDialog, CategoryFilterMixedSelectionAndAPickedColourForAll)
{
    Open();
    EXPECT_EQ(schemes->currentText(), "[Current default]");
    Choose(categories, "Foreground");
    // Bit 0 of an entry's class marks a foreground colour.
    for (int32_t entry : Rows())
        EXPECT_NE(DColorScheme::GetClass(entry) & 1, 0) << entry;
    ASSERT_GE(entries->count(), 2);
    // After a change of category exactly one row is selected, so the Edit button has a colour to
    // show.
    EXPECT_EQ(entries->selectedItems().size(), 1);
    Choose(categories, "All");
    // Two rows of different colours show the mixed value.
    const DColorScheme defaults;
    int32_t first = -1, second = -1;
    for (int32_t a : Rows()) {
        for (int32_t b : Rows()) {
            // Only the first pair is kept: once first is set, the condition stays false for the
            // rest of both loops.
            if (first < 0 && defaults.GetColor(a) != defaults.GetColor(b)) {
                first = a;
                second = b;
            }
        }
    }
    ASSERT_GE(first, 0);
    ClickRow(first);
    ClickRow(second, Qt::ControlModifier);
    EXPECT_EQ(edit->GetColor().GetValue(), kMixed);
    // Showing the mixed value is not an edit.
    EXPECT_FALSE(m_dialog->IsModified());
    const uint32_t picked = (defaults.GetColor(first) + 1) % 16 == defaults.GetColor(second) ? 9 : (defaults.GetColor(first) + 1) % 16;
    PickColour(picked);
    EXPECT_EQ(edit->GetColor().GetValue(), picked);
    EXPECT_TRUE(m_dialog->IsModified());
    // Each row is selected alone to see that the one picked colour went into both.
    ClickRow(first);
    EXPECT_EQ(edit->GetColor().GetValue(), picked);
    ClickRow(second);
    EXPECT_EQ(edit->GetColor().GetValue(), picked);
}

// The colour the Edit button took while the list had no focus was lost, or a mixed
// selection's stand-in value was stored as a colour.
TEST_F(ColorSchemeDialog, ListGainingTheFocusStoresTheEditedColourIntoTheSelectedRows)
{
    Open();
    m_dialog->activateWindow();
    // Keyboard focus exists only in an active window, and the whole test turns on the list losing
    // and gaining it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_dialog.get()));
    const std::vector<int32_t> rows = Rows();
    ASSERT_GE(rows.size(), 2u);
    const int32_t selected = rows[0];
    const int32_t other = rows[1];
    const DColorScheme defaults;
    // The next colour, wrapping from 15 to 0, so it always differs from the default.
    const uint32_t changed = (defaults.GetColor(selected) + 1) % 16;
    struct Case {
        uint32_t buttonColour;
        uint32_t stored;  // the selected row's colour afterwards
        bool modified;
    } const cases[] = {
        {kMixed, defaults.GetColor(selected), false},
        {defaults.GetColor(selected), defaults.GetColor(selected), false},
        {changed, changed, true},
    };
    for (const Case& c : cases) {
        ClickRow(selected);
        ASSERT_TRUE(entries->hasFocus());
        // Takes the focus from the list, so that the second click on the row below is one that
        // gives it back.
        edit->setFocus(Qt::TabFocusReason);
        ASSERT_FALSE(entries->hasFocus());
        edit->SetColor(DFColor(c.buttonColour));
        // Setting the button's colour alone stores nothing; that waits for the list to gain the
        // focus.
        EXPECT_EQ(entries->GetScheme()->GetColor(selected), defaults.GetColor(selected)) << c.buttonColour;
        ClickRow(selected);
        EXPECT_EQ(entries->GetScheme()->GetColor(selected), c.stored) << c.buttonColour;
        EXPECT_EQ(entries->GetScheme()->GetColor(other), defaults.GetColor(other)) << c.buttonColour;
        EXPECT_EQ(m_dialog->IsModified(), c.modified) << c.buttonColour;
    }
}

TEST_F(ColorSchemeDialog, CurrentDefaultCannotBeChangedOrDeletedButSavesUnderANewName)
{
    Open();
    EXPECT_FALSE(m_dialog->findChild<QPushButton*>("223")->isEnabled());
    // No row is clicked first: the colour goes to the row the dialog selects on opening, which is
    // the first.
    PickColour(5);
    // The refusal has to leave the edit in the dialog, since the same colour 5 is saved under a
    // new name next.
    PressOk();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Cannot change [Current default]."});
    EXPECT_TRUE(m_dialog->isVisible());
    EXPECT_FALSE(m_document->IsModified());

    AnswerName("Night");
    Click("871");
    EXPECT_EQ(schemes->currentText(), "Night");
    EXPECT_TRUE(m_dialog->findChild<QPushButton*>("223")->isEnabled());
    EXPECT_FALSE(m_dialog->IsModified());
    DColorScheme expected;
    // The defaults with colour 5 in the first row's entry. The entry number is read from the item,
    // as the first row need not be entry 0.
    expected.SetColor(entries->item(0)->data(Qt::UserRole).toInt(), 5);
    DColorScheme read;
    ASSERT_TRUE(ReadColorSchemeFile(File("Night"), read));
    for (int32_t n = 0; n < DColorScheme::kEntryCount; ++n)
        EXPECT_EQ(read.GetColor(n), expected.GetColor(n)) << n;
    // The file is expected byte for byte: the section, the number of colours, a line for every
    // entry in the order of the entry numbers, and an empty line at the end.
    std::string bytes = "[ColorScheme]\nNumberOfColors=" + std::to_string(expected.GetNumberOfColors()) + "\n";
    for (int32_t n = 0; n < DColorScheme::kEntryCount; ++n)
        bytes += DColorScheme::GetSchemeEntryName(n) + "=" + std::to_string(expected.GetColor(n)) + "\n";
    EXPECT_EQ(ReadWholeFile(File("Night")).value_or(""), bytes + "\n");

    // Saving again onto it and answering No keeps the file as it was.
    PickColour(7);
    // Taken after the new colour was picked, which so far lives only in the dialog; the file still
    // holds the first save.
    const std::string before = ReadBytes(File("Night"));
    m_prompt.Script(UserPrompt::Answer::No);
    AnswerName("Night");
    Click("871");
    EXPECT_EQ(Messages().back(), "Color scheme already exists. Overwrite?");
    EXPECT_EQ(ReadBytes(File("Night")), before);
}

TEST_F(ColorSchemeDialog, MissingKeysLoadDefaultsAndDeletingTheSelectedSchemeFallsBack)
{
    // Only one key is given, so entry 0 must come from the file as 3 and entry 2 from the
    // defaults.
    WriteScheme("Day", "[ColorScheme]\nGraphicBlockBgColor=3\n");
    Open("Day");
    EXPECT_EQ(schemes->currentText(), "Day");
    ClickRow(0);
    EXPECT_EQ(edit->GetColor().GetValue(), 3u);
    ClickRow(2);
    EXPECT_EQ(edit->GetColor().GetValue(), DColorScheme().GetColor(2));

    // The name to delete is typed into a prompt too. It is the scheme now selected, so the dialog
    // has to fall back to the default one and show its colours.
    AnswerName("Day");
    Click("223");
    EXPECT_FALSE(std::filesystem::exists(File("Day")));
    EXPECT_EQ(schemes->currentText(), "[Current default]");
    ClickRow(0);
    EXPECT_EQ(edit->GetColor().GetValue(), DColorScheme().GetColor(0));
    EXPECT_FALSE(m_dialog->findChild<QPushButton*>("223")->isEnabled());
    // Deletion went through without a message or a question to the user.
    EXPECT_TRUE(Messages().empty());
}

// Three attempts at OK on one dialog: with the file read-only, with the file gone, and with a
// writable file. Only the last one closes the dialog and marks the document.
TEST_F(ColorSchemeDialog, OkWritesTheEditedSchemeUnlessItIsProtectedOrGone)
{
    WriteScheme("Day", "[ColorScheme]\nGraphicBlockBgColor=3\n");
    Open("Day");
    ClickRow(0);
    PickColour(4);
    std::filesystem::permissions(File("Day"), std::filesystem::perms::owner_read);
    PressOk();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Could not save changes.\nColor scheme Day is write-protected."});
    EXPECT_TRUE(m_dialog->isVisible());

    std::filesystem::remove(File("Day"));
    // Forgets the first message, so that the next one read is that of the missing file.
    m_prompt.ClearAsked();
    // Without the edit, OK reads the vanished file back and stays.
    Choose(schemes, "[Current default]");
    // The scheme has to be there again while it is chosen from the list; it is removed only after
    // that.
    WriteScheme("Day", "[ColorScheme]\n");
    Choose(schemes, "Day");
    std::filesystem::remove(File("Day"));
    PressOk();
    EXPECT_EQ(Messages().front(), "Color scheme does not exist");
    EXPECT_TRUE(m_dialog->isVisible());
    EXPECT_FALSE(m_document->IsModified());

    // Puts the file back while the dialog still has the scheme selected, so the same dialog can
    // now finish.
    WriteScheme("Day", "[ColorScheme]\n");
    ClickRow(0);
    PickColour(6);
    PressOk();
    EXPECT_FALSE(m_dialog->isVisible());
    EXPECT_EQ(m_dialog->GetSchemeName(), "Day");
    // This mark is from the scheme dialog's OK: PickColour cleared the one made by the colour
    // dialog.
    EXPECT_TRUE(m_document->IsModified());
    DColorScheme read;
    ASSERT_TRUE(ReadColorSchemeFile(File("Day"), read));
    EXPECT_EQ(read.GetColor(0), 6u);
}

TEST_F(ColorSchemeDialog, CancelWritesNothingAndLeavesTheDocument)
{
    WriteScheme("Day", "[ColorScheme]\nGraphicBlockBgColor=3\n");
    const std::string before = ReadBytes(File("Day"));
    Open("Day");
    PickColour(8);
    // Escape after an edit: the dialog closes at once and the scheme file keeps its old bytes.
    QTest::keyClick(m_dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(m_dialog->isVisible());
    EXPECT_EQ(ReadBytes(File("Day")), before);
    EXPECT_FALSE(m_document->IsModified());
}

TEST_F(ColorSchemeDialog, SchemesWithUmlautsAreSavedListedAndLoadIntoTheProject)
{
    // The name prompt takes the Nordic letters; "Grün" comes from another copy's folder.
    WriteScheme("Gr\xc3\xbcn", "[ColorScheme]\nGraphicBlockBgColor=2\n");
    Open();
    PickColour(2);
    AnswerName(QString::fromUtf8("Gr\xc3\xb6n"));
    Click("871");
    EXPECT_EQ(schemes->currentText(), QString::fromUtf8("Gr\xc3\xb6n"));
    EXPECT_TRUE(std::filesystem::exists(File("Gr\xc3\xb6n")));
    EXPECT_GE(schemes->findText(QString::fromUtf8("Gr\xc3\xbcn")), 1);
    Choose(schemes, QString::fromUtf8("Gr\xc3\xbcn"));
    PressOk();
    EXPECT_FALSE(m_dialog->isVisible());
    // The dialog gives the name in the OEM code page, where \x81 is the u with two dots, although
    // list and file name use Unicode. LoadColorScheme below is given that same form.
    EXPECT_EQ(m_dialog->GetSchemeName(), "Gr\x81n");
    DProject* project = GetCurrentProject();
    ASSERT_TRUE(project->LoadColorScheme(m_dialog->GetSchemeName()));
    EXPECT_EQ(project->GetColorScheme()->GetColor(0), 2u);
}

TEST_F(ColorSchemeDialog, ApplyLeavesLinesUnlessAllObjectsAreCheckedAndTheProjectSavesEqual)
{
    DBlock* block = GetBlockContainer()->CreateBlock(3, true);
    ASSERT_NE(block, nullptr);
    auto* line = new DGrLine;
    // A line of known position put into a new block; it is the object whose colour tells whether
    // applying reached it.
    line->SetCorners(GrPoint{2, 2}, GrPoint{30, 2});
    ASSERT_TRUE(block->AddTail(line));
    // Reads the line's colour afresh at each call, so the same check serves before and after
    // applying.
    const auto foreground = [line] {
        DFColor colour;
        line->GetFgColor(colour);
        return colour.GetValue();
    };
    const uint32_t before = foreground();
    // One more than the present colour, with 15 going to 0, so applying it must show.
    WriteScheme("Day", "[ColorScheme]\nGrLineFgColor=" + std::to_string((before + 1) % 16) + "\n");
    Open("Day");
    m_prompt.Script(UserPrompt::Answer::Yes);
    Click("224");
    EXPECT_EQ(Messages(), std::vector<std::string>{"All objects (except lines, ellipses,\nrectangles, and arcs) in all "
                                                   "blocks will\nbe updated. Undo is not avalible.\nContinue?"});
    // Yes was answered, but without the check box lines are left out, as the question says.
    EXPECT_EQ(foreground(), before);

    m_prompt.ClearAsked();
    m_prompt.Script(UserPrompt::Answer::No);
    // Check box 706 widens the run to all objects, and the question loses its list of exceptions.
    ClickIndicator(m_dialog->findChild<QCheckBox*>("706"));
    Click("224");
    EXPECT_EQ(foreground(), before) << "No changes nothing";
    m_prompt.Script(UserPrompt::Answer::Yes);
    Click("224");
    EXPECT_EQ(Messages().back(), "All objects in all blocks will\nbe updated. Undo is not avalible.\nContinue?");
    EXPECT_EQ(foreground(), (before + 1) % 16);

    const std::filesystem::path first = m_temp / "first.hna", second = m_temp / "second.hna";
    // Writing, reading back and writing again must give the same bytes, so the applied colours
    // survive a save and an opening.
    ASSERT_TRUE(WriteProjectFile(*GetCurrentProject(), first));
    std::unique_ptr<DProject> reopened = OpenProjectFile(first);
    ASSERT_NE(reopened, nullptr);
    ASSERT_TRUE(WriteProjectFile(*reopened, second));
    EXPECT_EQ(ReadBytes(first), ReadBytes(second));
    EXPECT_NE(ReadBytes(first).find("FgColor=" + std::to_string((before + 1) % 16)), std::string::npos);
}

// Applying changes the project at once: the document is marked, and the dialog's Cancel
// afterwards takes nothing back. Only the alarm group "DEFAULT" takes the colours.
TEST_F(ColorSchemeDialog, ApplyMarksTheDocumentAndOnlyTheDefaultAlarmGroupChanges)
{
    DBlock* block = GetBlockContainer()->CreateBlock(4, true);
    ASSERT_NE(block, nullptr);
    auto* groups = static_cast<DAlarmGroupContainer*>(GetCurrentProject()->GetPart(DProject::Part::AlarmGroups));
    ASSERT_NE(groups, nullptr);
    ASSERT_NE(groups->FindGroup("DEFAULT"), nullptr);
    // A copy of the default group under another name. Both start with the same colours, so a
    // difference after applying can come only from the name.
    DAlarmGroup other(*groups->FindGroup("DEFAULT"));
    other.groupName.SetText("PUMPS");
    ASSERT_NE(groups->AddGroupCopy(other), nullptr);
    const uint32_t blockBefore = block->bgColor.GetValue();
    const uint32_t groupBefore = groups->FindGroup("PUMPS")->activeBgColor.GetValue();
    // Both colours are moved one on from the present ones, 15 going to 0, so neither can be met by
    // chance.
    const uint32_t blockColour = (blockBefore + 1) % 16, groupColour = (groupBefore + 1) % 16;
    WriteScheme("Day", "[ColorScheme]\nGraphicBlockBgColor=" + std::to_string(blockColour) +
                           "\nAlarmGroupActiveBgColor=" + std::to_string(groupColour) + "\n");
    // Adding the block and the group may have marked the document; cleared here, the mark below is
    // that of applying.
    m_document->SetModifiedFlag(false);
    Open("Day");
    m_prompt.Script(UserPrompt::Answer::Yes);
    Click("224");
    EXPECT_TRUE(m_document->IsModified());
    // Cancelling comes after the colours were applied, and the checks that follow expect them, and
    // the mark, to remain.
    QTest::keyClick(m_dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(m_dialog->isVisible());
    EXPECT_TRUE(m_document->IsModified());
    EXPECT_EQ(block->bgColor.GetValue(), blockColour);
    EXPECT_EQ(groups->FindGroup("DEFAULT")->activeBgColor.GetValue(), groupColour);
    EXPECT_EQ(groups->FindGroup("PUMPS")->activeBgColor.GetValue(), groupBefore);
}

} // namespace
} // namespace td::test
