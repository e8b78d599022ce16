// The IO cross reference on the 70-line fixture project of the front panel tests, whose
// signals are used by the alarm settings, alarms, keys, LEDs, macros, a time channel, the
// passwords, the controller data exchange and objects of blocks 3 and 7: the range dialog
// (open ends, a start after the end, a refused address, Cancel), the tree of addresses and
// objects, the document's hints (a deleted object, a deleted block, name lists, refills
// that keep the expanded addresses and the selected line), Edit..., Copy, Print view and
// the selection the IO change reaches.

#include "BlockDialogFixture.h"

#include "core/ProjectAccessors.h"
#include "driverhost/CRefIOTable.h"
#include "driverhost/DIONaming.h"
#include "driverhost/DIONamingContainer.h"
#include "driverhost/IONamingDrvInt.h"
#include "project/DMain.h"
#include "project/PrintOptions.h"
#include "support/PrintCanvas.h"
#include "ui/dialogs/CDiaPrint.h"
#include "ui/panels/CDiaFKey.h"
#include "ui/project/CDiaIOXReference.h"
#include "ui/project/CViewBlockList.h"
#include "ui/project/CViewIOXReference.h"
#include "ui/shell/CKDMdiChildWnd.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/ViewOpening.h"
#include "widgets/CJQListCtrl.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTreeWidget>

#include <filesystem>
#include <string>
#include <vector>

namespace td::test {
namespace {

using View = CViewIOXReference;
using Range = CDiaIOXReference;

// Hint numbers that the tests pass to UpdateAllViews by hand through Tell. They have to equal the
// numbers the view reacts to, or a test would wait for a refill that does not come.
constexpr int32_t kHintProjectChanged = 4;
constexpr int32_t kHintNameListsChanged = 11;
constexpr int32_t kHintObjectDeleted = 18;
constexpr int32_t kHintObjectChanged = 19;

// Drives the view through its own widgets and reads the result back as plain strings. OpenRange
// sets m_view, and the helpers below it reach the tree through that pointer, so a test opens the
// view first. The texts are compared literally, so a changed label in the tree shows up as a
// failed comparison.
class IOXReferenceView : public BlockDialogTest {
protected:
    // The fixture project with the view opened on the range typed into the range dialog.
    void OpenView(const QString& start = {}, const QString& end = {})
    {
        OpenFixture(kKeysProject);
        OpenRange(start, end);
    }
    void OpenRange(const QString& start, const QString& end)
    {
        // The handler is handed over before the view is opened, because the range dialog runs
        // inside OpenIOXReferenceView and that call returns after the dialog has closed. Start and
        // end are captured by value, so the handler has its own copies.
        WhenDialog([start, end](QWidget* modal) {
            auto* range = qobject_cast<Range*>(modal);
            ASSERT_NE(range, nullptr);
            Type(Item<QLineEdit>(*range, Range::kIdStart), start);
            Type(Item<QLineEdit>(*range, Range::kIdEnd), end);
            QTest::mouseClick(OkButton(*range), Qt::LeftButton);
        });
        // Expects the call to succeed once OK was accepted. The view is then looked up by its
        // kind, so a view left over from an earlier round has to be closed before OpenRange is
        // called again.
        EXPECT_TRUE(OpenIOXReferenceView());
        m_view = dynamic_cast<View*>(FindViewOfKind(kViewIOXReference));
        ASSERT_NE(m_view, nullptr);
    }
    // Dialog items are found by number: 1 is the OK button here, and the Cancel test uses 2 for
    // Cancel.
    static QPushButton* OkButton(const QWidget& dialog) { return qobject_cast<QPushButton*>(FindDialogItem(&dialog, 1)); }

    QTreeWidget& Tree() { return *m_view->GetTree(); }
    // The address lines, each with its object lines after " > ", joined by " | ".
    std::vector<std::string> Lines()
    {
        // Builds one string per address. M8194 with the single object LED L1 becomes "M8194 > LED
        // L1", a second object would follow after " | ", and an address without objects would be
        // its bare text. Collapsed addresses list their objects too, since childCount does not
        // depend on the expansion.
        std::vector<std::string> lines;
        for (int row = 0; row < Tree().topLevelItemCount(); ++row) {
            const QTreeWidgetItem* root = Tree().topLevelItem(row);
            std::string line = root->text(0).toStdString();
            for (int child = 0; child < root->childCount(); ++child)
                line += (child ? " | " : " > ") + root->child(child)->text(0).toStdString();
            lines.push_back(line);
        }
        return lines;
    }
    QTreeWidgetItem* Root(const QString& text)
    {
        // Compares the whole text of the line, so an address shown with its name, such as "M8194
        // PUMP_ON", is not found as "M8194". A miss is recorded as a test failure and gives null,
        // which Child and ClickLine check for.
        for (int row = 0; row < Tree().topLevelItemCount(); ++row)
            if (Tree().topLevelItem(row)->text(0) == text)
                return Tree().topLevelItem(row);
        ADD_FAILURE() << "no address line " << text.toStdString();
        return nullptr;
    }
    QTreeWidgetItem* Child(const QString& root, const QString& text)
    {
        // A missing address skips the loop and records two failures, one from Root and one from
        // here, so the log names both the address and the object that was looked for.
        QTreeWidgetItem* address = Root(root);
        for (int child = 0; address && child < address->childCount(); ++child)
            if (address->child(child)->text(0) == text)
                return address->child(child);
        ADD_FAILURE() << "no object line " << text.toStdString() << " under " << root.toStdString();
        return nullptr;
    }
    std::vector<std::string> Roots()
    {
        std::vector<std::string> texts;
        for (int row = 0; row < Tree().topLevelItemCount(); ++row)
            texts.push_back(Tree().topLevelItem(row)->text(0).toStdString());
        return texts;
    }
    std::vector<std::string> Expanded()
    {
        // Lists the expanded addresses in tree order, so it can be compared directly with Roots()
        // when everything is expanded.
        std::vector<std::string> texts;
        for (int row = 0; row < Tree().topLevelItemCount(); ++row)
            if (Tree().topLevelItem(row)->isExpanded())
                texts.push_back(Tree().topLevelItem(row)->text(0).toStdString());
        return texts;
    }
    // Clicks the line as a user does (its address expanded first when it is an object).
    void ClickLine(QTreeWidgetItem* item)
    {
        ASSERT_NE(item, nullptr);
        // A line below a collapsed address has no rectangle on screen, so the click would have no
        // place to go. The address therefore stays expanded after an object was clicked, which
        // later checks of the expansion must allow for.
        if (item->parent())
            item->parent()->setExpanded(true);
        // Brings the line into the viewport before its rectangle is taken, since visualItemRect
        // gives viewport coordinates and the click goes to their centre.
        Tree().scrollToItem(item);
        QTest::mouseClick(Tree().viewport(), Qt::LeftButton, {}, Tree().visualItemRect(item).center());
        // Stops here if the click missed, so a later comparison is not blamed on the view when in
        // truth nothing was selected.
        ASSERT_TRUE(item->isSelected());
    }
    std::string Selected()
    {
        // Reports the first selected line, as "address > object" for an object and as the bare
        // address otherwise. The address is part of the text because one object, such as
        // "Password", can stand under several addresses.
        const QList<QTreeWidgetItem*> selected = Tree().selectedItems();
        if (selected.isEmpty())
            return "<none>";
        const QTreeWidgetItem* item = selected.first();
        return ((item->parent() ? item->parent()->text(0) + " > " : QString()) + item->text(0)).toStdString();
    }
    static DBase* ObjectOf(const QTreeWidgetItem* item)
    {
        // The line carries the object's address as an integer in the user data of its first
        // column. It is cast straight back to DBase, so what was stored has to be the address of
        // the DBase part. The result is usable as long as the object itself lives.
        return reinterpret_cast<DBase*>(item->data(0, Qt::UserRole).value<quintptr>());
    }
    // Names no sending view, so the view under test gets the hint like the others. A hint about
    // one object hands that object over as well.
    void Tell(int32_t hint, DBase* object = nullptr) { m_document->UpdateAllViews(nullptr, hint, object); }
    bool ViewOpen()
    {
        // A view closed by a click may still wait for its deletion. The first call delivers
        // ordinary posted events, which can themselves request a deletion. Deferred deletions are
        // not handled by it outside an event loop, so the second call asks for them by type. In
        // the other order the view could still be found.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return FindViewOfKind(kViewIOXReference) != nullptr;
    }

    // Not owned by the fixture. It points to the view opened last and is no longer valid once that
    // view was closed, until OpenRange or the test sets it again.
    View* m_view = nullptr;
};

// What the fixture uses, in the internal driver's order, with the objects that use each.
// The alarms are there by their own signals, which they once failed to hand over.
const std::vector<std::string> kEveryAddress = {
    "D8192 > Dynamics; Move; Block 3: Rectangle, [4,4] | Block 3: Bargraph, [120,4] | Block 3: Analog Fill, [30,20] | "
    "Block 7: Analog numeric, [1,13] | Controller data exchange | LED L2 | Password",
    "D8193 > Block 3: Multiple symbol, [80,50] | Block 3: Slide, [120,42] | Controller data exchange",
    "M8192 > Dynamics; Digital Property; Block 3: Rectangle, [4,4] | Block 3: Digital symbol, [40,50] | "
    "Block 3: Local Function key F1 | Block 7: Digital text, [2,9] | Alarm Pump 1 overload | Global Function key F1 | "
    "Macro: Stop | Macro: Start | Controller data exchange | Password",
    "M8193 > Setup of alarm | Dynamics; Event; Block 3: Rectangle, [4,4] | Block 3: Local Function key F2 | "
    "Alarm Valve stuck | Time channel Pump, hall 2",
    "M8194 > LED L1",
};

TEST_F(IOXReferenceView, BothRangeFieldsEmptyListEveryUsedAddressWithItsObjects)
{
    // Both arguments default to empty strings, which leaves the range open at both ends.
    OpenView();
    EXPECT_EQ(Lines(), kEveryAddress);
    EXPECT_TRUE(Expanded().empty());
    EXPECT_EQ(Selected(), "<none>");
    EXPECT_TRUE(GetActiveChildFrame()->windowTitle().contains("I/O cross reference"))
        << GetActiveChildFrame()->windowTitle().toStdString();
    // The range is the view's: the project is not touched.
    EXPECT_FALSE(DocumentModified());
}

TEST_F(IOXReferenceView, TheRangeKeepsTheAddressesFromStartToEnd)
{
    struct Case {
        const char* start;
        const char* end;
        std::vector<std::string> roots;
    };
    // An empty field leaves that end open: "M8193" to "" reaches the last used address, M8194, and
    // "" to "M8192" takes in the D addresses, which come first in the order. Equal ends keep one
    // address, as both ends belong to the range. A range without used addresses still opens the
    // view, with an empty tree.
    const Case cases[] = {
        {"M8193", "M8194", {"M8193", "M8194"}},
        {"M8193", "", {"M8193", "M8194"}},
        {"", "M8192", {"D8192", "D8193", "M8192"}},
        {"M8192", "M8192", {"M8192"}},
        {"M8195", "M8199", {}},
    };
    OpenFixture(kKeysProject);
    for (const Case& c : cases) {
        OpenRange(c.start, c.end);
        EXPECT_EQ(Roots(), c.roots) << c.start << " to " << c.end;
        // The project stays open for all the rounds, but the view has to go after each one, so
        // that the next OpenRange finds the new view and shows its range dialog.
        QTest::mouseClick(Item<QPushButton>(*m_view, View::kIdExit), Qt::LeftButton);
        EXPECT_FALSE(ViewOpen()) << c.start << " to " << c.end;
    }
}

TEST_F(IOXReferenceView, AStartAfterTheEndOrARefusedAddressKeepsTheRangeDialogOpen)
{
    OpenFixture(kKeysProject);
    // One handler plays three attempts in the same open dialog: a start after the end, an address
    // that is refused, and a valid range. OpenRange cannot be used here, as it expects its first
    // OK to succeed.
    WhenModal([this](QWidget* modal) {
        auto* range = qobject_cast<Range*>(modal);
        ASSERT_NE(range, nullptr);
        Type(Item<QLineEdit>(*range, Range::kIdStart), "M8194");
        Type(Item<QLineEdit>(*range, Range::kIdEnd), "M8192");
        QTest::mouseClick(OkButton(*range), Qt::LeftButton);
        EXPECT_TRUE(range->isVisible());
        ASSERT_FALSE(Messages().empty());
        EXPECT_EQ(Messages().back(), "Start I/O has to be less than end I/O!");
        // The focus goes to the end field, so the user can correct the entry at once.
        EXPECT_EQ(range->focusWidget(), Item<QLineEdit>(*range, Range::kIdEnd));
        // Remembers how many messages there were, so that the refused "Q12" can be shown to add
        // exactly one more without tying the test to its wording.
        const size_t shown = Messages().size();
        Type(Item<QLineEdit>(*range, Range::kIdEnd), "Q12");
        QTest::mouseClick(OkButton(*range), Qt::LeftButton);
        EXPECT_TRUE(range->isVisible());
        EXPECT_EQ(Messages().size(), shown + 1);
        EXPECT_EQ(range->focusWidget(), Item<QLineEdit>(*range, Range::kIdEnd));
        // Now start and end are both M8194. Equal addresses pass the check, and the tree ends up
        // with that one line.
        Type(Item<QLineEdit>(*range, Range::kIdEnd), "M8194");
        QTest::mouseClick(OkButton(*range), Qt::LeftButton);
        EXPECT_FALSE(range->isVisible());
    });
    EXPECT_TRUE(OpenIOXReferenceView());
    m_view = dynamic_cast<View*>(FindViewOfKind(kViewIOXReference));
    ASSERT_NE(m_view, nullptr);
    EXPECT_EQ(Lines(), std::vector<std::string>({"M8194 > LED L1"}));
    EXPECT_FALSE(DocumentModified());
}

TEST_F(IOXReferenceView, CancelInTheRangeDialogClosesTheView)
{
    OpenFixture(kKeysProject);
    WhenModal([](QWidget* modal) {
        auto* range = qobject_cast<Range*>(modal);
        ASSERT_NE(range, nullptr);
        // A typed start makes sure that Cancel closes the view even after an entry was made.
        Type(Item<QLineEdit>(*range, Range::kIdStart), "M8192");
        QTest::mouseClick(qobject_cast<QPushButton*>(FindDialogItem(range, 2)), Qt::LeftButton);
    });
    OpenIOXReferenceView();
    // The view must be gone along with the dialog. ViewOpen delivers the pending deletion before
    // it looks.
    EXPECT_FALSE(ViewOpen());
    EXPECT_FALSE(DocumentModified());
}

TEST_F(IOXReferenceView, DeletingTheOnlyObjectOfAnAddressDropsItAndKeepsTheOtherExpansions)
{
    OpenView();
    QTest::mouseClick(Item<QPushButton>(*m_view, View::kIdExpandAll), Qt::LeftButton);
    EXPECT_EQ(Expanded(), Roots());
    // One address is collapsed by hand so that the state before the hint is mixed. A refill that
    // expanded everything or collapsed everything would then be noticed.
    Root("D8192")->setExpanded(false);
    QTreeWidgetItem* led = Child("M8194", "LED L1");
    ASSERT_NE(led, nullptr);
    // Only the hint is sent; the test does not take the LED out of the project. The line has to go
    // because the hint names the object.
    Tell(kHintObjectDeleted, ObjectOf(led));
    // M8194 is the last entry and had no other object, so the whole address goes and the expected
    // list is the full one without its end. The other four keep their lines.
    EXPECT_EQ(Lines(), std::vector<std::string>(kEveryAddress.begin(), kEveryAddress.end() - 1));
    EXPECT_EQ(Expanded(), std::vector<std::string>({"D8193", "M8192", "M8193"}));
    QTest::mouseClick(Item<QPushButton>(*m_view, View::kIdContractAll), Qt::LeftButton);
    EXPECT_TRUE(Expanded().empty());
}

TEST_F(IOXReferenceView, ADeletedBlockTakesItsObjectsOutOfTheTree)
{
    OpenView();
    // Everything is expanded first, so that the later check can tell whether the expansion
    // outlived the removal of the block's lines.
    QTest::mouseClick(Item<QPushButton>(*m_view, View::kIdExpandAll), Qt::LeftButton);
    // Deleted from the block list as a user does, which names only the block: without its
    // objects leaving too, the tree kept lines of objects that no longer exist.
    ASSERT_TRUE(OpenBlockListView());
    auto* blocks = dynamic_cast<CViewBlockList*>(FindViewOfKind(kViewBlockList));
    ASSERT_NE(blocks, nullptr);
    // The row is found by the block number in the first column, so the test does not depend on
    // where the block stands in the list.
    for (int row = 0; row < blocks->GetList()->CountItems(); ++row)
        if (blocks->GetList()->topLevelItem(row)->text(0) == QString::number(kGraphicBlockNo))
            ClickListRow(*blocks->GetList(), row);
    // The answer has to be in place before the key is pressed, because the question is asked while
    // the key press is being handled.
    m_prompt.Script(UserPrompt::Answer::Yes);
    QTest::keyClick(blocks->GetList(), Qt::Key_Delete);
    ASSERT_EQ(Block(kGraphicBlockNo), nullptr);
    // All lines that start with "Block 3" or name an element of it, such as its dynamics, are
    // gone, while those of block 7 stay. D8193 loses two of its three objects and keeps its data
    // exchange line, so none of the five addresses disappears.
    EXPECT_EQ(Lines(), std::vector<std::string>(
                           {"D8192 > Block 7: Analog numeric, [1,13] | Controller data exchange | LED L2 | Password",
                            "D8193 > Controller data exchange",
                            "M8192 > Block 7: Digital text, [2,9] | Alarm Pump 1 overload | Global Function key F1 | "
                            "Macro: Stop | Macro: Start | Controller data exchange | Password",
                            "M8193 > Setup of alarm | Alarm Valve stuck | Time channel Pump, hall 2", "M8194 > LED L1"}));
    EXPECT_EQ(Expanded(), Roots());
    // A refill now reads only objects that exist.
    Tell(kHintObjectChanged);
    EXPECT_EQ(Expanded(), Roots());
}

TEST_F(IOXReferenceView, NameListChangesWidenTheRangeAndShowTheNames)
{
    // Starts from a range of one address, so that a widened range can be told apart from a plain
    // refill.
    OpenView("M8194", "M8194");
    ASSERT_EQ(Lines(), std::vector<std::string>({"M8194 > LED L1"}));
    DIONaming entry(1);
    entry.SetIOName("PUMP_ON");
    entry.SetIOAddress("M8194");
    // AddNew gives null when it did not take the entry. The test stops then, since the name could
    // not appear.
    ASSERT_NE(Project().GetControllerIONaming(1)->GetNamingContainer()->AddNew(entry), nullptr);
    Tell(kHintNameListsChanged);
    // After the hint the full list is expected, although the view was opened on M8194 alone. The
    // new name stands after the address, so the last line becomes "M8194 PUMP_ON > LED L1" and the
    // others are unchanged.
    std::vector<std::string> expected = kEveryAddress;
    expected.back() = "M8194 PUMP_ON > LED L1";
    EXPECT_EQ(Lines(), expected);
}

TEST_F(IOXReferenceView, TheSelectedLineSurvivesARefill)
{
    OpenView();
    struct Case {
        const char* root;
        const char* object;  // null: the address line itself
        int32_t hint;
    };
    const Case cases[] = {
        {"M8193", "Block 3: Local Function key F2", kHintProjectChanged},
        {"M8193", nullptr, kHintObjectChanged},
        {"D8193", "Block 3: Slide, [120,42]", kHintNameListsChanged},
        {"M8192", nullptr, 5},  // a hint the view does not follow
    };
    for (const Case& c : cases) {
        // The line is looked up afresh in each round, because a refill may replace the tree's
        // items and a pointer kept from before the hint could be stale. That is also why Selected
        // compares texts rather than items.
        ClickLine(c.object ? Child(c.root, c.object) : Root(c.root));
        Tell(c.hint);
        EXPECT_EQ(Selected(), c.object ? std::string(c.root) + " > " + c.object : std::string(c.root)) << c.hint;
        EXPECT_EQ(Lines(), kEveryAddress) << c.hint;
    }
    // A line that went away leaves nothing selected.
    ClickLine(Child("M8194", "LED L1"));
    // The object is read from the line before the hint goes out, as the line is gone afterwards.
    // The selection must not jump to a neighbour.
    Tell(kHintObjectDeleted, ObjectOf(Child("M8194", "LED L1")));
    EXPECT_EQ(Selected(), "<none>");
}

TEST_F(IOXReferenceView, EditOpensTheObjectsEditorAndExpandsAnAddress)
{
    OpenView();
    ClickLine(Root("M8193"));
    // On an address line Edit has no object to open, so it expands the address. The next checks
    // confirm this and that no time channel list was opened.
    QTest::mouseClick(Item<QPushButton>(*m_view, View::kIdEdit), Qt::LeftButton);
    EXPECT_TRUE(Root("M8193")->isExpanded());
    EXPECT_EQ(FindViewOfKind(kViewTimeChannels), nullptr);

    // A block's local key opens the block's key dialog; Cancel there changes nothing.
    QTreeWidgetItem* key = Child("M8193", "Block 3: Local Function key F2");
    ClickLine(key);
    // Registered before the click, since the key dialog is modal and has to be closed from within.
    // The handler checks the dialog's type and then rejects it.
    WhenDialog([](QWidget* modal) {
        EXPECT_NE(dynamic_cast<CDiaFKey*>(modal), nullptr);
        static_cast<QDialog*>(modal)->reject();
    });
    QTest::mouseClick(Item<QPushButton>(*m_view, View::kIdEdit), Qt::LeftButton);
    EXPECT_FALSE(DocumentModified());
    EXPECT_EQ(Selected(), "M8193 > Block 3: Local Function key F2");

    // A double click on a time channel opens the time channel list; the tree is refilled
    // as the object comes into view and keeps its line.
    QTreeWidgetItem* channel = Child("M8193", "Time channel Pump, hall 2");
    ClickLine(channel);
    // The rectangle is taken after ClickLine has scrolled to the line, so the double click lands
    // on the same line.
    QTest::mouseDClick(Tree().viewport(), Qt::LeftButton, {}, Tree().visualItemRect(channel).center());
    EXPECT_NE(FindViewOfKind(kViewTimeChannels), nullptr);
    EXPECT_EQ(Selected(), "M8193 > Time channel Pump, hall 2");
    EXPECT_TRUE(Root("M8193")->isExpanded());
    EXPECT_EQ(Lines().back(), kEveryAddress.back());
    EXPECT_EQ(Lines().size(), kEveryAddress.size());
    EXPECT_FALSE(DocumentModified());
}

TEST_F(IOXReferenceView, CopyPutsTheSelectedLineOnTheClipboard)
{
    OpenView();
    // Starts as true, so the false expected below must have been written by HandlesCommand. The
    // view claims the Copy command even without a selection and merely reports it as disabled.
    bool enabled = true;
    ASSERT_TRUE(m_view->HandlesCommand(CFormViewGeneral::kEditCopy, enabled));
    EXPECT_FALSE(enabled);
    // Covers an address line and an object line. Both pointers are taken before the first round
    // and stay valid, because nothing in the loop refills the tree.
    for (QTreeWidgetItem* line : {Root("M8193"), Root("M8193")->child(0)}) {
        ClickLine(line);
        ASSERT_TRUE(m_view->HandlesCommand(CFormViewGeneral::kEditCopy, enabled));
        EXPECT_TRUE(enabled);
        // Emptied first, so that a text left by the previous round cannot pass for a copy. The
        // command then goes through the main frame, as it would from the menu.
        QApplication::clipboard()->clear();
        App().GetMainFrame()->OnCommand(CFormViewGeneral::kEditCopy);
        EXPECT_EQ(QApplication::clipboard()->text(), line->text(0));
    }
}

TEST_F(IOXReferenceView, PrintViewPrintsTheTreeAsShownAndCancelLeavesThePrintOptionsEqual)
{
    OpenView();
    PrintOptions& options = GetMain()->GetPrintOptions();
    options.ReadProfile(Settings());
    // Alarms and xref are set to the opposite of what the print view needs: the dialog must show
    // alarms 0 and xref 1. The comparison at the end therefore covers values that really were
    // changed and put back.
    options.alarms = 1;
    options.xref = 0;
    const PrintOptions before = options;
    Root("M8193")->setExpanded(true);
    // The addresses, and the objects of the expanded one only, each after a tab.
    std::vector<std::string> expected = {"# I/O cross reference"};
    for (int row = 0; row < Tree().topLevelItemCount(); ++row) {
        const QTreeWidgetItem* root = Tree().topLevelItem(row);
        expected.push_back(root->text(0).toStdString());
        // The expansion is part of the loop condition, so a collapsed address adds no object
        // lines.
        for (int child = 0; root->isExpanded() && child < root->childCount(); ++child)
            expected.push_back("\t" + root->child(child)->text(0).toStdString());
    }
    // Guards the expectation itself: one title, five addresses and the five objects of M8193 make
    // eleven lines. Had another address been expanded, the sum would not match.
    ASSERT_EQ(expected.size(), Roots().size() + Root("M8193")->childCount() + 1);
    std::vector<std::string> printed;
    WhenModal([&printed](QWidget* modal) {
        ASSERT_NE(qobject_cast<CDiaPrint*>(modal), nullptr);
        // The changed options can be seen only while the dialog is open, so they are checked
        // inside the handler.
        const PrintOptions& shown = GetMain()->GetPrintOptions();
        EXPECT_TRUE(shown.fixedChoices);
        EXPECT_EQ(shown.xref, 1);
        EXPECT_EQ(shown.xrefAsView, 1);
        EXPECT_EQ(shown.alarms, 0);
        EXPECT_EQ(shown.printAll, 0);
        EXPECT_EQ(shown.contents, 0);
        ASSERT_TRUE(shown.viewXRef);
        PrintCanvas canvas;
        NoLayout layout;
        // The tree is printed through the callback in the options while it is still set; after the
        // dialog it must be empty again. The lines are copied out because the canvas ends with the
        // handler.
        EXPECT_TRUE(shown.viewXRef(canvas, layout));
        printed = canvas.lines;
        static_cast<QDialog*>(modal)->reject();
    });
    QTest::mouseClick(Item<QPushButton>(*m_view, View::kIdPrintView), Qt::LeftButton);
    EXPECT_EQ(printed, expected);
    // The braces make an initializer list, so all entries must be pointers to members of one type.
    // The callback viewXRef does not fit in and is checked separately below. A new print option is
    // covered once it is added here.
    const auto members = {&PrintOptions::printAll, &PrintOptions::fromBlock, &PrintOptions::toBlock,
                          &PrintOptions::blockList, &PrintOptions::alarms, &PrintOptions::timeChannels,
                          &PrintOptions::functionKeys, &PrintOptions::leds, &PrintOptions::symbols,
                          &PrintOptions::setup, &PrintOptions::textLibrary, &PrintOptions::blockDiagram,
                          &PrintOptions::blockDiagramScale, &PrintOptions::textStrips, &PrintOptions::xref,
                          &PrintOptions::xrefAsView, &PrintOptions::blockDiagramAsView, &PrintOptions::ioNameList,
                          &PrintOptions::ioNameList2, &PrintOptions::ioNameListIntern, &PrintOptions::passwords,
                          &PrintOptions::contents, &PrintOptions::flyLeaf, &PrintOptions::documentationTexts,
                          &PrintOptions::dates, &PrintOptions::testList, &PrintOptions::fillTextStripPage,
                          &PrintOptions::drawTerminal, &PrintOptions::compact, &PrintOptions::macros,
                          &PrintOptions::dataExchange, &PrintOptions::loggers};
    for (auto member : members)
        EXPECT_EQ(options.*member, before.*member);
    EXPECT_FALSE(options.fixedChoices);
    EXPECT_FALSE(options.viewXRef);
    EXPECT_FALSE(DocumentModified());

    // A page that takes no more lines stops the print-out there.
    PrintCanvas full;
    // The canvas takes two lines and refuses the next. PrintTree has to report this with false and
    // must not go on to later lines.
    full.accepted = 2;
    NoLayout layout;
    EXPECT_FALSE(m_view->PrintTree(full, layout));
    EXPECT_EQ(full.lines.size(), 2u);
}

TEST_F(IOXReferenceView, TheSelectionHandsItsReferencesToTheProject)
{
    OpenView();
    struct Case {
        const char* root;
        const char* object;  // null: the address line
        size_t references;
    };
    // The number counts references, not lines: the one line "Controller data exchange" under D8193
    // stands for three of them, while the address line of M8194 hands over the single one of its
    // LED.
    const Case cases[] = {
        {"M8194", nullptr, 1}, {"M8193", "Time channel Pump, hall 2", 1}, {"D8193", "Controller data exchange", 3}};
    for (const Case& c : cases) {
        ClickLine(c.object ? Child(c.root, c.object) : Root(c.root));
        // A fresh table for each round keeps the counts from adding up.
        CRefIOTable table;
        EXPECT_EQ(Project().RouteToActiveView(table), 1) << c.root;
        EXPECT_EQ(table.GetReferenceCount(), c.references) << c.root;
    }
    // Without a selection there is nothing to hand over, which is no failure.
    Tree().clearSelection();
    CRefIOTable table;
    EXPECT_EQ(Project().RouteToActiveView(table), 1);
    EXPECT_EQ(table.GetCount(), 0u);
}

TEST_F(IOXReferenceView, PicturesOfTheViewAndTheRangeDialogAreLeftForAPerson)
{
    OpenFixture(kKeysProject);
    WhenModal([](QWidget* modal) {
        auto* range = qobject_cast<Range*>(modal);
        ASSERT_NE(range, nullptr);
        Type(Item<QLineEdit>(*range, Range::kIdStart), "M8192");
        // Tab takes the focus out of the end field before the picture is taken. The field stays
        // empty, so the range is open towards the end.
        QTest::keyClick(Item<QLineEdit>(*range, Range::kIdEnd), Qt::Key_Tab);
        // The picture goes to the current working directory. The test checks that it could be
        // saved, not what it shows.
        EXPECT_TRUE(range->grab().save("io-cross-reference-range.png"));
        QTest::mouseClick(OkButton(*range), Qt::LeftButton);
    });
    ASSERT_TRUE(OpenIOXReferenceView());
    m_view = dynamic_cast<View*>(FindViewOfKind(kViewIOXReference));
    ASSERT_NE(m_view, nullptr);
    Root("M8192")->setExpanded(true);
    // The second object of M8192, the digital symbol of block 3, is selected so that the picture
    // shows an expanded address and a marked line.
    ClickLine(Root("M8192")->child(1));
    EXPECT_TRUE(GetActiveChildFrame()->grab().save("io-cross-reference.png"));
}

} // namespace
} // namespace td::test
