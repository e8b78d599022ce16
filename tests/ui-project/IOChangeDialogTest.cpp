// The IO change on the populated project of the 70-line model (its signals M8192, M8193,
// D8192 and D8193 used by blocks, lists and settings), run through its Edit-menu command
// and driven as a user does: the checks with their messages and focus, single and range
// changes with and without confirmation, and what the document and its views are told.

#include "ListPanelFixture.h"

#include "driverhost/CRefIOTable.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/graphics/DGrAscii.h"
#include "objects/lists/DDDXContainer.h"
#include "objects/lists/DDriverDataExchange.h"
#include "ui/project/CDiaConfirmIOChange.h"
#include "support/BlockObjects.h"
#include "ui/project/CDiaIOChange.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QMdiArea>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace td::test {
namespace {

constexpr uint32_t kIOChangeCommand = 30122;
// Hinted looks for this value among the hints a recorder view received.
constexpr int32_t kIOChangedHint = 4;
using D = CDiaIOChange;
using C = CDiaConfirmIOChange;
using Counts = std::map<std::string, int>;

// How many IO fields of the project use each address, as the fields hold it; a field that
// the table lists under several addresses counts once.
Counts References(DProject& project)
{
    // The function is also called for a project opened from a file beside the document's own, so
    // the one passed in is made current while its references are collected and counted.
    CurrentProjectScope current(&project);
    CRefIOTable table;
    EXPECT_TRUE(project.CollectIOReferences(table));
    Counts counts;
    std::set<const DIOValue*> seen;
    for (IOFieldCursor* record = table.FirstObject(); record; record = table.NextObject())
        for (DIOValue* field = record->GetFirst(); field; field = record->GetNext())
            if (seen.insert(field).second)
                ++counts[field->GetAddress()];
    // The key is the whole address with its suffix, so D8193 and D8193I2L are counted apart. An
    // address that no field uses has no entry at all rather than a zero, which matters where two
    // maps are compared.
    return counts;
}

// Tests pass Run a function that calls Fill and clicks Start while the dialog is open, and compare
// the reference counts from before with those after. Run returns only when the dialog is closed,
// so checks that follow it see the final state of project and views.
class IOChangeDialog : public ListPanelTest<CListPanelView> {
protected:
    void SetUp() override
    {
        // The base fixture is set up first because opening the project relies on it. A failed
        // assertion here keeps the test body from running without a project.
        ListPanelTest::SetUp();
        ASSERT_TRUE(OpenPopulated("TAVIRO70_420"));
    }

    // Runs the dialog through its command: act works in it, then Exit closes it.
    void Run(const std::function<void(QWidget&)>& act)
    {
        // The handler has to be registered before the command is sent, since the command does not
        // return while the dialog is open. An ASSERT that fails inside act leaves only act, so
        // Exit is still clicked and the dialog does not stay open.
        WhenModal([act](QWidget* dialog) {
            act(*dialog);
            Click(*dialog, D::kExit);
            // A dialog that ignored Exit would keep the command from returning and hang the test
            // run, so the failure is recorded and the dialog is closed by force.
            if (dialog->isVisible()) {
                ADD_FAILURE() << "Exit left the dialog open";
                static_cast<QDialog*>(dialog)->done(QDialog::Rejected);
            }
        });
        // The document's first window is active, a window without a selection.
        App().GetMainFrame()->GetMdiArea()->setActiveSubWindow(m_document->GetFrames().front());
        App().GetMainFrame()->OnCommand(kIOChangeCommand);
    }
    // Sets the dialog up as a user does: the kind of change, the addresses, the check box.
    static void Fill(QWidget& dialog, bool range, const QString& from, const QString& end, const QString& to,
                     bool confirm = false)
    {
        // The kind of change comes first because choosing it enables or disables the End field,
        // which must be enabled before the end address is typed. With a single change the end
        // argument is not used.
        Click(dialog, range ? D::kRange : D::kSingle);
        Type(Item<QLineEdit>(dialog, D::kFromAddress), from);
        if (range)
            Type(Item<QLineEdit>(dialog, D::kEndAddress), end);
        Type(Item<QLineEdit>(dialog, D::kToAddress), to);
        // A click toggles the box, so it is clicked only when its state differs from the wanted
        // one. This lets Fill be called repeatedly on the same open dialog.
        if (Item<QCheckBox>(dialog, D::kConfirmEach)->isChecked() != confirm)
            Click(dialog, D::kConfirmEach);
    }
    // Gives the project's own object, so a test that sets its areas edits the project directly.
    // The populated project has to contain at least one channel.
    DDriverDataExchange& FirstChannel()
    {
        return *dynamic_cast<DDDXContainer*>(Project().GetPart(DProject::Part::DataExchange))->GetAt(0);
    }
    // Other hints may have arrived as well; only the presence of this one counts.
    bool Hinted(const HintRecorder& views) const
    {
        const std::vector<int32_t> hints = views.Hints();
        return std::find(hints.begin(), hints.end(), kIOChangedHint) != hints.end();
    }
    // The project saved and opened again uses the addresses it uses now.
    void ExpectReopensWithTheReferences()
    {
        ExpectReopensEqualAndResavesIdentical();
        std::unique_ptr<DProject> reopened = OpenProjectFile(m_temp / "first.hna");
        ASSERT_NE(reopened, nullptr);
        // The two projects hold different field objects, so they are compared by the number of
        // fields per address.
        EXPECT_EQ(References(*reopened), References(Project()));
    }
};

// All refusals run in one open dialog, so each row also starts from what the row before left in
// the fields. The valid change at the end shows that the refusals did not block the dialog.
TEST_F(IOChangeDialog, EachCheckRefusesWithItsMessageAndFocus)
{
    HintRecorder& views = Recorder(kViewTest);
    const Counts before = References(Project());
    const std::string bytes = SavedBytes();
    const struct {
        bool range;
        const char* from;
        const char* end;
        const char* to;
        const char* message;
        int32_t focus;
    } cases[] = {
        {false, "", "", "D8195", "From I/O not valid", D::kFromAddress},
        {false, "X1", "", "D8195", "From I/O not valid", D::kFromAddress},
        {true, "D8192", "", "D8195", "End I/O not valid", D::kEndAddress},
        {false, "D8192", "", "", "To I/O not valid", D::kToAddress},
        {false, "D8192", "", "Q7", "To I/O not valid", D::kToAddress},
        {true, "D8192", "D8193L", "D8195", "The From and the End I/O have different types", D::kFromAddress},
        {false, "D8192", "", "M8195", "The From and the To I/O have different size", D::kFromAddress},
        // Eight words from D8196 would end at D8203, which the driver does not have.
        {true, "D8192", "D8199", "D8196", "The new range could not be calculated", D::kToAddress},
        {true, "D8193", "D8192", "D8195", "Start I/O has to be less than end I/O!", D::kEndAddress},
    };
    Run([&](QWidget& dialog) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.message + std::string(" ") + c.from + " " + c.end + " " + c.to);
            // Without clearing, messages of earlier rows would add up and the check for exactly
            // one message would fail from the second row on.
            m_prompt.ClearAsked();
            Fill(dialog, c.range, c.from, c.end, c.to);
            Click(dialog, D::kStart);
            ASSERT_TRUE(dialog.isVisible());
            ASSERT_EQ(Messages().size(), 1u);
            EXPECT_EQ(Messages().back(), c.message);
            EXPECT_EQ(m_prompt.Asked().back().caption, "Entry is not valid");
            // This asks the dialog for its own focus child, which does not require the window to
            // be the active one, as the application's focus widget would.
            EXPECT_EQ(dialog.focusWidget(), Item(dialog, c.focus));
            EXPECT_EQ(References(Project()), before);
        }
        // A single change onto the driver's last word has a target of one word: it fits.
        m_prompt.ClearAsked();
        Fill(dialog, false, "D8192", "", "D8199");
        Click(dialog, D::kStart);
        EXPECT_EQ(Messages(), std::vector<std::string>{"Done."});
        // The End group followed From, and stays disabled while the change is single.
        EXPECT_EQ(Item<QLineEdit>(dialog, D::kEndAddress)->text(), "D8192");
        EXPECT_FALSE(Item(dialog, D::kEndAddress)->isEnabled());
    });
    // An address without references reads as 0 here, so a change that moved nothing shows up as a
    // mismatch of counts.
    EXPECT_EQ(References(Project())["D8199"], before.at("D8192"));
    EXPECT_TRUE(DocumentModified());
    EXPECT_TRUE(Hinted(views));
    EXPECT_NE(SavedBytes(), bytes);
}

TEST_F(IOChangeDialog, ChoicesRelabelTheGroupsAndLeaveTheDialogUnmarked)
{
    Run([&](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "I/O change");
        EXPECT_TRUE(Item<QAbstractButton>(dialog, D::kWholeProject)->isChecked());
        EXPECT_TRUE(Item<QAbstractButton>(dialog, D::kSingle)->isChecked());
        EXPECT_FALSE(Item<QCheckBox>(dialog, D::kConfirmEach)->isChecked());
        EXPECT_FALSE(Item(dialog, D::kEndAddress)->isEnabled());
        // The label still has its mnemonic ampersand when the dialog opens; the captions set by a
        // choice, checked below, have none.
        EXPECT_EQ(Item<QLabel>(dialog, D::kFromCaption)->text(), "&From I/O:");
        for (const QLineEdit* edit :
             {Item<QLineEdit>(dialog, D::kFromAddress), Item<QLineEdit>(dialog, D::kEndAddress),
              Item<QLineEdit>(dialog, D::kToAddress)})
            EXPECT_EQ(edit->text(), "");
        const struct {
            int32_t choice;
            const char* from;
            const char* to;
            bool endEnabled;
        } cases[] = {{D::kRange, "Start I/O:", "Move to I/O:", true}, {D::kSingle, "From I/O:", "To I/O:", false}};
        // The dialog opens with the single change chosen, so the range comes first and both clicks
        // really switch the kind. Typing an address before each click sets the star in the title,
        // so that the click can be seen to remove it.
        for (const auto& c : cases) {
            SCOPED_TRACE(c.from);
            Type(Item<QLineEdit>(dialog, D::kToAddress), "D8195");
            EXPECT_TRUE(dialog.windowTitle().endsWith(" *"));
            Click(dialog, c.choice);
            EXPECT_EQ(Item<QLabel>(dialog, D::kFromCaption)->text(), c.from);
            EXPECT_EQ(Item<QLabel>(dialog, D::kToCaption)->text(), c.to);
            EXPECT_EQ(Item(dialog, D::kEndAddress)->isEnabled(), c.endEnabled);
            EXPECT_EQ(Item(dialog, D::kEndBrowse)->isEnabled(), c.endEnabled);
            EXPECT_EQ(dialog.windowTitle(), "I/O change");
        }
        Type(Item<QLineEdit>(dialog, D::kToAddress), "D8196");
        Click(dialog, D::kConfirmEach);
        EXPECT_EQ(dialog.windowTitle(), "I/O change");
    });
    EXPECT_FALSE(DocumentModified());
}

TEST_F(IOChangeDialog, SingleChangeWithoutConfirmationChangesEveryReference)
{
    HintRecorder& views = Recorder(kViewTest);
    const Counts before = References(Project());
    // The target must be unused beforehand: the expected counts are made by moving the D8192 entry
    // to D8195, which would be wrong if D8195 already had fields of its own.
    ASSERT_GE(before.at("D8192"), 3);
    ASSERT_EQ(before.count("D8195"), 0u);
    Run([&](QWidget& dialog) {
        Fill(dialog, false, "D8192", "", "D8195");
        dialog.grab().save(QString::fromStdString((std::filesystem::current_path() / "io-change.png").string()));
        Click(dialog, D::kStart);
        EXPECT_EQ(Messages(), std::vector<std::string>{"Done."});
        EXPECT_TRUE(dialog.isVisible());
        // The change is in the project before the dialog closes.
        EXPECT_TRUE(DocumentModified());
        // The views are told only after the dialog has closed, although the document already
        // counts as modified; the same check after Run expects the hint.
        EXPECT_FALSE(Hinted(views));
    });
    Counts expected = before;
    expected["D8195"] = expected["D8192"];
    // The entry is removed, not set to 0, because References has no entry for an unused address
    // and the maps would otherwise differ.
    expected.erase("D8192");
    EXPECT_EQ(References(Project()), expected);
    EXPECT_TRUE(DocumentModified());
    EXPECT_TRUE(Hinted(views));
    ExpectReopensWithTheReferences();
}

TEST_F(IOChangeDialog, RangeMoveKeepsEachReferencesTypeAndSecondNumber)
{
    // A word read as a 32-bit number through index register 2, and an inverted bit.
    FirstChannel().area1.SetText("D8193I2L");
    FirstChannel().area2.SetText("M8193R");
    // Counted after both areas are set, so that D8193I2L and M8193R have entries of their own to
    // move.
    const Counts before = References(Project());
    const struct {
        const char* from;
        const char* end;
        const char* to;
        std::vector<std::pair<const char*, const char*>> moves;
    } cases[] = {
        {"D8192", "D8193", "D8196", {{"D8192", "D8196"}, {"D8193", "D8197"}, {"D8193I2L", "D8197I2L"}}},
        {"M8192", "M8193", "M8196", {{"M8192", "M8196"}, {"M8193", "M8197"}, {"M8193R", "M8197R"}}},
    };
    // Carried through both rows: the second row is compared with a map that already contains the
    // moves of the first.
    Counts expected = before;
    Run([&](QWidget& dialog) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.from);
            m_prompt.ClearAsked();
            Fill(dialog, true, c.from, c.end, c.to);
            Click(dialog, D::kStart);
            EXPECT_EQ(Messages(), std::vector<std::string>{"Done."});
            // Each address keeps its distance from the start of the range and its suffix: D8193I2L
            // lies one word after D8192, so it goes one word after D8196, to D8197I2L. An old
            // address that no field used would leave a 0 entry in the expected map and fail the
            // comparison.
            for (const auto& [old, moved] : c.moves) {
                ASSERT_EQ(expected.count(moved), 0u) << moved;
                expected[moved] = expected[old];
                expected.erase(old);
            }
            EXPECT_EQ(References(Project()), expected);
        }
    });
    EXPECT_EQ(FirstChannel().area1.GetAddress(), "D8197I2L");
    EXPECT_EQ(FirstChannel().area2.GetAddress(), "M8197R");
    EXPECT_TRUE(DocumentModified());
    ExpectReopensWithTheReferences();
}

// The cross reference lists a text under each word it takes; the text moves with its
// first word, once.
TEST_F(IOChangeDialog, TextOverTwoWordsMovesOnce)
{
    auto* block = dynamic_cast<DGraphicBlock*>(Block(PopulatedProject::kGraphicBlockNo));
    ASSERT_NE(block, nullptr);
    DGrAscii& text = AddObject<DGrAscii>(*block, 10, 10, 80, 20);
    text.io.SetText("D8192");
    // Four positions make the text take both D8192 and D8193, so it is found under each of the two
    // words being moved.
    text.positions.SetValue(4);
    Run([&](QWidget& dialog) {
        Fill(dialog, true, "D8192", "D8193", "D8194");
        Click(dialog, D::kStart);
        EXPECT_EQ(Messages(), std::vector<std::string>{"Done."});
    });
    // The range moves by two words, from D8192 to D8194, and the text's address must show that
    // distance exactly once.
    EXPECT_EQ(text.io.GetAddress(), "D8194");
}

TEST_F(IOChangeDialog, NothingToChangeLeavesDocumentAndViewsAlone)
{
    HintRecorder& views = Recorder(kViewTest);
    const std::string bytes = SavedBytes();
    const struct {
        bool selected;
        const char* from;
        const char* message;
    } cases[] = {
        // The active view keeps no selection of objects.
        {true, "D8192", "No references found."},
        {false, "D8198", "No references found."},
    };
    // D8192 is used in the project, so the first row finds nothing only because of the chosen
    // scope; D8198 is used nowhere. The scope is clicked in both rows because the dialog stays
    // open and would keep the earlier choice.
    Run([&](QWidget& dialog) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.from);
            m_prompt.ClearAsked();
            Click(dialog, c.selected ? D::kSelectedObjects : D::kWholeProject);
            Fill(dialog, false, c.from, "", "D8195");
            Click(dialog, D::kStart);
            // Ends the row if no message came, so that the caption below is not read from an empty
            // list.
            ASSERT_EQ(Messages(), std::vector<std::string>{c.message});
            EXPECT_EQ(m_prompt.Asked().back().caption, "I/O change");
        }
    });
    EXPECT_FALSE(DocumentModified());
    EXPECT_FALSE(Hinted(views));
    EXPECT_EQ(SavedBytes(), bytes);
}

TEST_F(IOChangeDialog, ConfirmationAnswersChangeWhatTheySay)
{
    int left = References(Project()).at("D8192");
    // Four references are enough for all rows. With exactly four, the first row moves one and
    // leaves three, the second skips one and moves two, and the last still has one to ask about.
    ASSERT_GE(left, 4);
    const struct {
        std::vector<int32_t> answers;
        const char* to;
        bool toAll;
    } cases[] = {
        {{C::kYes, C::kNo, C::kCancel}, "D8195", false},
        {{C::kNo, C::kYesToAll}, "D8196", true},
        {{C::kCancel}, "D8197", false},
    };
    Run([&](QWidget& dialog) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.to);
            m_prompt.ClearAsked();
            const int yes = int(std::count(c.answers.begin(), c.answers.end(), C::kYes));
            const int no = int(std::count(c.answers.begin(), c.answers.end(), C::kNo));
            // Yes moves one reference each; Yes to all moves the current one and all that follow,
            // so only those answered No before it stay. With three left and one No, two are moved.
            const int moved = c.toAll ? left - no : yes;
            Fill(dialog, false, "D8192", "", c.to, true);
            // Registered just before Start is clicked, as that click returns only after the
            // confirmation has closed. The local values captured by reference are therefore still
            // alive when the handler runs.
            WhenModal([&](QWidget* confirm) {
                EXPECT_EQ(confirm->windowTitle(), "Confirm I/O change");
                EXPECT_EQ(Item<QLineEdit>(*confirm, C::kAddressFrom)->text(), "D8192@1");
                EXPECT_EQ(Item<QLineEdit>(*confirm, C::kAddressTo)->text(), QString(c.to) + "@1");
                EXPECT_FALSE(Item<QLineEdit>(*confirm, C::kIn)->text().isEmpty());
                if (c.answers.size() == 3)
                    confirm->grab().save(
                        QString::fromStdString((std::filesystem::current_path() / "io-change-confirm.png").string()));
                for (int32_t answer : c.answers) {
                    // One confirmation dialog serves all the answers of a row: it must still be
                    // open before each answer and be closed after the last, which is Cancel or Yes
                    // to all.
                    ASSERT_TRUE(confirm->isVisible());
                    Click(*confirm, answer);
                }
                EXPECT_FALSE(confirm->isVisible());
            });
            Click(dialog, D::kStart);
            // Cancel ends the change without the closing message, yet it takes nothing back: in
            // the first row the reference answered with Yes stays at D8195.
            EXPECT_EQ(Messages(), c.toAll ? std::vector<std::string>{"Done."} : std::vector<std::string>{});
            const Counts now = References(Project());
            EXPECT_EQ(now.count(c.to) ? now.at(c.to) : 0, moved);
            // What is left at D8192 is the starting count of the next row, since the rows work on
            // the same project one after another.
            left -= moved;
            EXPECT_EQ(now.count("D8192") ? now.at("D8192") : 0, left);
        }
    });
    EXPECT_TRUE(DocumentModified());
    ExpectReopensWithTheReferences();
}

} // namespace
} // namespace td::test
