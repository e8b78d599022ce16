// The "Event" tab of the dynamics page on the slide of a populated project's graphic block
// (the object that takes operator input there), with events put into its function
// container before the sheet opens. A sheet of the slide holds the dynamics page alone; it
// is driven offscreen with Qt Test input and the working copy and the slide are checked.

#include "ui-sheets/SheetFixture.h"

#include "objects/graphics/DEvent.h"
#include "objects/graphics/DGrAnaSlide.h"
#include "objects/lists/DMacrosContainer.h"
#include "widgets/CJQListCtrl.h"
#include "support/SheetUser.h"
#include "ui/project/CDiaMacro.h"
#include "ui/sheets/CEventPage.h"
#include "ui/shell/DialogRegistry.h"

#include <QComboBox>
#include <QLabel>
#include <QTreeWidgetItem>

#include <memory>
#include <vector>

namespace td::test {
namespace {

using Kind = DiaDynamics::FunctionKind;
// The values double as indexes into the page's action combo: RunMacro is 2, so
// Choose(page.ActionCombo(), RunMacro) picks its third entry. The order here has to follow the
// order of that combo.
enum Action { DigitalIO, AnalogIO, RunMacro };

// Fills the fields with the stored keywords, not the texts the list shows: "INPVAL" appears as
// "Input value" and "DIGIO" as "Digital I/O". The caller gets a bare new object and hands it on to
// a function container.
DEvent* MakeEvent(const char* condition, const char* action, const char* io, const char* value)
{
    auto* event = new DEvent;
    event->eventName.SetText("INPVAL");
    event->conditionValue.SetText(condition);
    event->action.SetText(action);
    event->io.SetText(io);
    event->parameter2.SetText(value);
    return event;
}

// Tests put events into m_slide, call Open(), drive the page and then compare two states:
// Events(m_sheet->Copy()) for the pending edits and Events(*m_slide) for what OK or Apply has
// written.
class EventPage : public SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        // The lookup needs the project that the base SetUp prepares, so it comes second. A failed
        // assertion here keeps the test body from running with a null slide.
        m_slide = Find<DGrAnaSlide>();
        ASSERT_NE(m_slide, nullptr);
        ASSERT_TRUE(m_slide->SupportsEvents());
    }

    // Three events: a bit write, a word write and a macro run.
    void AddThreeEvents()
    {
        DFuncContainer* functions = m_slide->GetOrCreateFunctions();
        functions->AddTail(MakeEvent("=1", "DIGIO", kBit, "1"));
        functions->AddTail(MakeEvent(">5", "ANAIO", kWord, "7"));
        functions->AddTail(MakeEvent("!0", "RUNMACRO", "", "1"));
    }

    // Events a test wants listed from the start go into the slide before this call. The returned
    // page belongs to m_sheet, so the reference is good only as long as that sheet lives.
    CEventPage& Open()
    {
        m_sheet = OpenDynamics(*m_slide, Kind::Event);
        return *dynamic_cast<CEventPage*>(m_sheet->dynamics->FunctionPage(Kind::Event));
    }

    // Focus moves first, as it would for a user. In Qt, setCurrentIndex signals a change only when
    // the index differs from the current one.
    static void Choose(QComboBox* combo, int index)
    {
        combo->setFocus();
        combo->setCurrentIndex(index);
    }
    // visualItemRect is in viewport coordinates, which is why the click goes to the viewport and
    // not to the list itself. Passing Qt::ControlModifier adds the row to the selection instead of
    // replacing it.
    static void ClickRow(CEventPage& page, int row, Qt::KeyboardModifiers modifiers = {})
    {
        CJQListCtrl* list = page.List();
        const QRect rect = list->visualItemRect(list->topLevelItem(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, rect.center());
    }
    // The row's cells joined by "|".
    static std::string Row(CEventPage& page, int row)
    {
        // An empty cell still gets its separator, so a macro row without a signal reads "Input
        // value|!0|Run macro||Start".
        QStringList cells;
        for (int column = 0; column < 5; ++column)
            cells << page.List()->topLevelItem(row)->text(column);
        return cells.join('|').toStdString();
    }
    // The slide's events in container order.
    std::vector<DEvent*> Events(const DBase& object) const
    {
        // An object without a function container yields an empty vector, and children of other
        // types are skipped. The pointers are borrowed from the container, so fetch them anew
        // after each step that may replace or delete events.
        std::vector<DEvent*> events;
        if (DFuncContainer* functions = object.GetFunctions()) {
            DContainer::Position position;
            for (DBase* child = functions->GetFirst(position); child; child = functions->GetNext(position))
                if (child->GetTypeId() == DEvent::kTypeId)
                    events.push_back(static_cast<DEvent*>(child));
        }
        return events;
    }

    DGrAnaSlide* m_slide = nullptr;
    // Destroyed before the inherited members, because members of a derived class go first.
    std::unique_ptr<DynamicsSheet<DGrAnaSlide>> m_sheet;
};

TEST_F(EventPage, ListsTheEventsInContainerOrderAndAddAppendsOne)
{
    AddThreeEvents();
    CEventPage& page = Open();
    ASSERT_EQ(page.List()->CountItems(), 3);
    EXPECT_EQ(Row(page, 0), "Input value|=1|Digital I/O|M8192|1");
    EXPECT_EQ(Row(page, 1), "Input value|>5|Analog I/O|D8192|7");
    EXPECT_EQ(Row(page, 2), "Input value|!0|Run macro||Start");
    // No row is selected yet, and both buttons need a selection.
    EXPECT_FALSE(page.UpdateButton()->isEnabled());
    EXPECT_FALSE(page.DeleteButton()->isEnabled());

    Choose(page.EventNameCombo(), 0);
    // The chosen operator and the typed number are stored as one text: "Greater than" and "10"
    // become ">10".
    Choose(page.ConditionCombo(), 2);  // "Greater than"
    Type(page.ConditionValueEdit(), "10");
    Choose(page.ActionCombo(), DigitalIO);
    Type(page.SignalEdit(), "M8193");
    Type(page.ValueEdit(), "1");
    QTest::mouseClick(page.AddButton(), Qt::LeftButton);
    ASSERT_EQ(page.List()->CountItems(), 4);
    EXPECT_EQ(Row(page, 3), "Input value|>10|Digital I/O|M8193|1");
    EXPECT_TRUE(m_sheet->windowTitle().endsWith(" *"));
    // Add has changed the working copy at this point; the slide gets the fourth event with OK
    // further down.
    const std::vector<DEvent*> working = Events(m_sheet->Copy());
    ASSERT_EQ(working.size(), 4u);
    EXPECT_EQ(working[3]->conditionValue.Get(), ">10");
    EXPECT_EQ(working[3]->io.GetAddress(), "M8193");
    EXPECT_EQ(working[3]->parameter2.Get(), "1");

    // The row shows its condition and value back in the controls.
    Type(page.ConditionValueEdit(), "");
    // The value edit was emptied just before, so the "10" expected below can come only from the
    // selected row and not from the earlier typing.
    ClickRow(page, 3);
    EXPECT_EQ(page.ConditionCombo()->currentText(), "Greater than");
    EXPECT_EQ(page.ConditionValueEdit()->text(), "10");
    EXPECT_TRUE(page.UpdateButton()->isEnabled());

    Click(*m_sheet, QDialogButtonBox::Ok);
    ASSERT_EQ(m_sheet->result(), QDialog::Accepted);
    EXPECT_EQ(Events(*m_slide).size(), 4u);
    EXPECT_TRUE(m_document.modified);
}

TEST_F(EventPage, RunMacroSwapsTheSignalControlsForTheMacroList)
{
    CEventPage& page = Open();
    EXPECT_EQ(page.SignalLabel()->text(), "Signal");
    Choose(page.ActionCombo(), RunMacro);
    EXPECT_EQ(page.SignalLabel()->text(), "&Macro:");
    EXPECT_FALSE(page.SignalEdit()->isVisible());
    EXPECT_FALSE(page.ValueEdit()->isVisible());
    EXPECT_FALSE(page.DatatypeCombo()->isVisible());
    EXPECT_TRUE(page.MacroCombo()->isVisible());
    EXPECT_TRUE(page.EditMacrosButton()->isVisible());
    // The populated project has a single macro, which makes index 0 the one valid choice.
    ASSERT_EQ(page.MacroCombo()->count(), 1);
    Choose(page.MacroCombo(), 0);
    QTest::mouseClick(page.AddButton(), Qt::LeftButton);
    // Without a macro dialog the button opens nothing.
    QTest::mouseClick(page.EditMacrosButton(), Qt::LeftButton);
    // Still one event: the click on the edit button added nothing.
    ASSERT_EQ(Events(m_sheet->Copy()).size(), 1u);
    EXPECT_EQ(Events(m_sheet->Copy())[0]->action.Get(), "RUNMACRO");
    // A macro is stored by number, here "1"; the list shows its name, "Start", in that place.
    EXPECT_EQ(Events(m_sheet->Copy())[0]->parameter2.Get(), "1");

    Choose(page.ActionCombo(), DigitalIO);
    EXPECT_EQ(page.SignalLabel()->text(), "Signal");
    EXPECT_TRUE(page.SignalEdit()->isVisible());
    EXPECT_FALSE(page.MacroCombo()->isVisible());
    Click(*m_sheet, QDialogButtonBox::Cancel);
    // Holds whether the slide has no function container or an empty one, since Events returns an
    // empty vector for both.
    EXPECT_TRUE(Events(*m_slide).empty());
}

TEST_F(EventPage, EditMacrosRunsTheMacroDialogAndRefillsTheListAfterOk)
{
    CDiaMacro::Register();
    CEventPage& page = Open();
    Choose(page.ActionCombo(), RunMacro);
    ASSERT_EQ(page.MacroCombo()->count(), 1);
    // The first function blocks in the click while the macro dialog runs modally; the second
    // receives that dialog and works it until accept() lets the click return.
    WorkSheet(
        [&page] {
            QTest::mouseClick(page.EditMacrosButton(), Qt::LeftButton);
            return short(0);
        },
        [](QDialog* modal) {
            auto* dialog = qobject_cast<CDiaMacro*>(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->DeleteItem(dialog->GetTree()->topLevelItem(0));
            dialog->accept();
        });
    // The combo went from one entry to none without the page being reopened, and the project's own
    // macro container is empty as well.
    EXPECT_EQ(page.MacroCombo()->count(), 0);
    EXPECT_EQ(GetMacrosContainer()->GetCount(), 0);
    // Registering an empty launcher undoes the registration at the top, because the registry
    // outlives this test and others expect the button to open nothing.
    RegisterDialog("CDiaMacro", {});
    Click(*m_sheet, QDialogButtonBox::Cancel);
}

TEST_F(EventPage, ASignalOfTheWrongKindIsRefusedAndNothingIsAdded)
{
    struct Case {
        int action;
        const char* signal;
        const char* message;
    };
    // An empty signal fails as "not a bit" for the digital action; a bit address fails as "not a
    // word" for the analog one.
    const Case cases[] = {
        {DigitalIO, "", "I/O must be of bit type"},
        {AnalogIO, kBit, "I/O must be of word type"},
    };
    CEventPage& page = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Clearing per case makes the count of one below stand for this click alone.
        m_prompt.ClearAsked();
        Choose(page.ActionCombo(), c.action);
        Type(page.SignalEdit(), c.signal);
        QTest::mouseClick(page.AddButton(), Qt::LeftButton);
        ASSERT_EQ(m_prompt.Asked().size(), 1u);
        EXPECT_EQ(m_prompt.Asked()[0].text, c.message);
        EXPECT_EQ(m_prompt.Asked()[0].caption, "Entry is not valid");
        EXPECT_EQ(page.List()->CountItems(), 0);
        EXPECT_TRUE(Events(m_sheet->Copy()).empty());
    }
    Click(*m_sheet, QDialogButtonBox::Cancel);
}

// An address the driver cannot build, typed over the signal of the row shown, is refused
// with the driver's message on Update and on Add; the row keeps its signal and nothing is
// added. Before, the event took the row's old signal in its place without a word.
TEST_F(EventPage, AnAddressTheDriverCannotBuildIsRefusedOnUpdateAndAdd)
{
    AddThreeEvents();
    CEventPage& page = Open();
    // Update needs exactly one selected row, so the row is clicked before its signal is overtyped.
    ClickRow(page, 0);
    Type(page.SignalEdit(), "Q77");
    for (QPushButton* button : {page.UpdateButton(), page.AddButton()}) {
        SCOPED_TRACE(button->text().toStdString());
        m_prompt.ClearAsked();
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_EQ(m_prompt.Asked().size(), 1u);
        EXPECT_FALSE(m_prompt.Asked()[0].text.empty());
        EXPECT_EQ(m_prompt.Asked()[0].caption, "Entry is not valid");
        const std::vector<DEvent*> working = Events(m_sheet->Copy());
        // A refused Add leaves three events where an accepted one would make four.
        ASSERT_EQ(working.size(), 3u);
        EXPECT_EQ(working[0]->io.GetAddress(), kBit);
        EXPECT_EQ(page.List()->CountItems(), 3);
    }
    Click(*m_sheet, QDialogButtonBox::Cancel);
}

TEST_F(EventPage, AConditionWithoutKeywordShowsAsValueOnly)
{
    // The condition "10" has no operator in front, unlike "=1" or ">5", so the operator combo
    // stays blank and the whole text lands in the value edit.
    m_slide->GetOrCreateFunctions()->AddTail(MakeEvent("10", "DIGIO", kBit, "1"));
    CEventPage& page = Open();
    ClickRow(page, 0);
    EXPECT_EQ(page.ConditionCombo()->currentText(), "");
    EXPECT_EQ(page.ConditionValueEdit()->text(), "10");
    EXPECT_EQ(page.SignalEdit()->text().toStdString(), kBit);
    Click(*m_sheet, QDialogButtonBox::Cancel);
}

TEST_F(EventPage, TwoSelectedRowsCanBeDeletedButNotUpdated)
{
    AddThreeEvents();
    CEventPage& page = Open();
    ClickRow(page, 0);
    // Rows 0 and 2 are picked with a gap between them, so the delete has to handle separate rows
    // and leave the middle event, ANAIO.
    ClickRow(page, 2, Qt::ControlModifier);
    EXPECT_EQ(page.List()->CountSelected(), 2);
    EXPECT_TRUE(page.DeleteButton()->isEnabled());
    EXPECT_FALSE(page.UpdateButton()->isEnabled());
    QTest::mouseClick(page.DeleteButton(), Qt::LeftButton);
    ASSERT_EQ(page.List()->CountItems(), 1);
    const std::vector<DEvent*> working = Events(m_sheet->Copy());
    ASSERT_EQ(working.size(), 1u);
    EXPECT_EQ(working[0]->action.Get(), "ANAIO");
    // Cancel puts all three back.
    Click(*m_sheet, QDialogButtonBox::Cancel);
    EXPECT_EQ(Events(*m_slide).size(), 3u);
}

TEST_F(EventPage, UpdateReplacesTheSelectedEventAndATypedActionIsKeptAsTyped)
{
    AddThreeEvents();
    CEventPage& page = Open();
    ClickRow(page, 1);
    page.ActionCombo()->setFocus();
    // Selecting the old text first makes the typed keys replace it rather than extend it.
    page.ActionCombo()->lineEdit()->selectAll();
    QTest::keyClicks(page.ActionCombo(), "BEEP");
    Type(page.SignalEdit(), "LOUD");
    QTest::mouseClick(page.UpdateButton(), Qt::LeftButton);
    const std::vector<DEvent*> working = Events(m_sheet->Copy());
    ASSERT_EQ(working.size(), 3u);
    EXPECT_EQ(working[1]->action.Get(), "BEEP");
    // For an action outside the known ones the signal text is kept in parameter, not in io, so
    // "LOUD" is not treated as an address. The value "7" stays from the selected row.
    EXPECT_EQ(working[1]->parameter.Get(), "LOUD");
    EXPECT_EQ(Row(page, 1), "Input value|>5|BEEP|LOUD|7");
    Click(*m_sheet, QDialogButtonBox::Ok);
    ASSERT_EQ(Events(*m_slide).size(), 3u);
    EXPECT_EQ(Events(*m_slide)[1]->action.Get(), "BEEP");
}

// After Apply the page edits the fresh copy of the container: a delete then reaches the
// copy, not the container Apply wrote.
TEST_F(EventPage, AfterApplyThePageEditsTheFreshContainer)
{
    AddThreeEvents();
    CEventPage& page = Open();
    ClickRow(page, 0);
    QTest::mouseClick(page.DeleteButton(), Qt::LeftButton);
    // Apply writes the two remaining events to the slide and leaves the sheet open.
    ASSERT_TRUE(m_sheet->OnApplyButton());
    EXPECT_EQ(Events(*m_slide).size(), 2u);
    ASSERT_EQ(page.List()->CountItems(), 2);
    EXPECT_EQ(Row(page, 0), "Input value|>5|Analog I/O|D8192|7");
    ClickRow(page, 0);
    QTest::mouseClick(page.DeleteButton(), Qt::LeftButton);
    // The second delete takes the copy from two events to one while the slide keeps two. If the
    // page still held the applied container, the slide would drop to one here.
    EXPECT_EQ(Events(m_sheet->Copy()).size(), 1u);
    EXPECT_EQ(Events(*m_slide).size(), 2u);
    Click(*m_sheet, QDialogButtonBox::Cancel);
    // Cancel discards just what came after Apply, so the first delete stands.
    EXPECT_EQ(Events(*m_slide).size(), 2u);
}

// Every column is a fifth of the list's width less five pixels, as the list stands on the
// page, when the tab is first shown and again after Apply; none takes up what is left.
TEST_F(EventPage, EachColumnIsAFifthOfTheListLessFive)
{
    AddThreeEvents();
    CEventPage& page = Open();
    CJQListCtrl* list = page.List();
    // The width is read at each call, so both checks use the list's current size. The division
    // rounds down: a width of 503 gives 498 / 5 = 99, leaving a few pixels unused.
    const auto expectFifths = [list] {
        const int fifth = (list->width() - 5) / 5;
        for (int column = 0; column < 5; ++column)
            EXPECT_EQ(list->columnWidth(column), fifth) << column;
    };
    expectFifths();
    // Apply makes the page load the fresh container, and the column widths must come through that
    // unchanged.
    ASSERT_TRUE(m_sheet->OnApplyButton());
    expectFifths();
    Click(*m_sheet, QDialogButtonBox::Cancel);
}

} // namespace
} // namespace td::test
