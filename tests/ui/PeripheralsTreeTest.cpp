// The peripherals tree of "Peripheral configuration" (command 30161), driven as a user
// drives it: right clicks, menus read from the open popup, drags by mouse events, Enter,
// Alt+Enter and Escape, on projects written for the models and on the keyboard fixture.

#include "ui/SettingsDialogsFixture.h"

#include "compiler/settings/TOSetupExpansionPorts.h"
#include "objects/lists/DQkey.h"
#include "objects/lists/DQkeyContainer.h"
#include "setup/DPortConfig.h"
#include "setup/DPortSel.h"
#include "setup/DSetupExpansionPorts.h"
#include "support/ClickButton.h"
#include "support/PopupMenus.h"
#include "support/TreeItems.h"
#include "ui/settings/CDiaSetupPeripherals.h"
#include "ui/settings/CPeripheralsTreeCtrl.h"
#include "ui/settings/PeripheralItemData.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QRadioButton>

#include <algorithm>
#include <map>

namespace td::test {

namespace {

using Card = TOSetupExpansionPorts::CardType;
using Tree = CPeripheralsTreeCtrl;

// Takes the first item whose text in column 0 equals the given text exactly. A miss records a
// failure without ending the test and hands back null.
QTreeWidgetItem* Find(const Tree& tree, const QString& text)
{
    for (QTreeWidgetItem* item : TreeItems(tree))
        if (item->text(0) == text)
            return item;
    ADD_FAILURE() << "no item " << text.toStdString();
    return nullptr;
}

// The point is in viewport coordinates, as the mouse events sent to the viewport need. It holds
// only for the present layout, so tests work it out again after a step that can rebuild the tree.
QPoint Centre(const Tree& tree, const QTreeWidgetItem* item)
{
    return tree.visualItemRect(item).center();
}

// A point on the item's label: its first characters.
QPoint OnLabel(const Tree& tree, const QTreeWidgetItem* item)
{
    const QRect row = tree.visualItemRect(item);
    return {row.left() + 4, row.center().y()};
}

// The button is the one that caused the event, the buttons are those held down after it. A drag
// move therefore carries NoButton with LeftButton held, a release LeftButton with none held, and a
// hover neither. The event is handled before sendEvent returns, so a test can check the tree on
// the next line.
void Mouse(Tree& tree, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, const QPoint& point)
{
    QMouseEvent event(type, point, tree.viewport()->mapToGlobal(point), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(tree.viewport(), &event);
}

// Presses the left button on the item and moves past the start distance along its row.
void StartDrag(Tree& tree, const QTreeWidgetItem* item)
{
    // The press alone must not start a drag; the move has to go past Qt's start distance. With the
    // usual distance of 10 pixels the pointer ends 12 pixels to the right of the centre, and the
    // drag image position is checked against that same offset.
    const QPoint from = Centre(tree, item);
    Mouse(tree, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, from);
    Mouse(tree, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton,
          from + QPoint(QApplication::startDragDistance() + 2, 0));
}

void DragTo(Tree& tree, const QPoint& point)
{
    Mouse(tree, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, point);
}

void Release(Tree& tree, const QPoint& point)
{
    Mouse(tree, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, point);
}

// Gives the port number as text, so that a project without a port selection can answer "-" instead
// of failing on a null pointer. The value "1" stands for None, the port of a function under
// "Unused functions".
std::string Port(int32_t function)
{
    DPortSel* ports = GetSetupPortSel();
    return ports ? std::to_string(ports->GetFieldOfFunction(function)->GetPort()) : "-";
}

} // namespace

class PeripheralsTree : public SettingsDialogs {
protected:
    // Runs the peripherals command and act on its dialog and tree; Escape closes the dialog
    // afterwards.
    void WithTree(const std::function<void(CDiaSetupPeripherals&, Tree&)>& act)
    {
        // The ASSERT macros only return from the function they stand in. A failed one inside act
        // therefore comes back here, and Escape is still sent to the dialog. When act has closed
        // the dialog itself, no second Escape is sent.
        Run(30161, [&act](QWidget* widget) {
            auto* dialog = dynamic_cast<CDiaSetupPeripherals*>(widget);
            ASSERT_NE(dialog, nullptr);
            act(*dialog, *dialog->GetTree());
            if (dialog->isVisible())
                QTest::keyClick(dialog->GetTree(), Qt::Key_Escape);
        });
    }

    // Right-clicks the item and reads the open menu; choose, when given, picks an entry
    // (a path of entry texts), else Escape closes the menu.
    static std::string RightClick(Tree& tree, QTreeWidgetItem* item, const std::vector<QString>& choose = {})
    {
        // The preset text survives when no popup is read, which is how callers tell a missing menu
        // from an open one. An open menu gives its entries joined by commas, as in "&Open, &Add
        // Keyboard, &Delete Keyboard, &Properties!".
        std::string text = "no menu";
        WhenPopup(text, choose);
        // The popup check is set up before this click because the menu has to be read while it is
        // open. The click goes to the viewport, whose coordinates Centre returns.
        QTest::mouseClick(tree.viewport(), Qt::RightButton, {}, Centre(tree, item));
        // Without a menu the check runs now, before anything else opens.
        QCoreApplication::processEvents();
        return text;
    }

    // A project on the model, its cards put in.
    CKDWinDoc* OpenWithCards(const std::string& model, int32_t card1 = 0, int32_t card2 = 0)
    {
        m_document = OpenModel(model);
        if (!m_document)
            return nullptr;
        // A card value of 0 leaves the slot as the model's project has it, and a project without
        // expansion settings ignores both cards.
        if (DSetupExpansionPorts* expansion = GetSetupExpansionPorts()) {
            if (card1)
                expansion->card1Type.SetValue(card1);
            if (card2)
                expansion->card2Type.SetValue(card2);
        }
        // Putting the cards in must not count as a change, or the later checks of IsModified could
        // not tell what the dialog itself did.
        m_document->SetModifiedFlag(false);
        return m_document;
    }
};

TEST(PeripheralItemData, EncodesAndDecodesTheBytes)
{
    // The value packs one byte each, from the top: kind, index, a, b. Kind 2 with index 5, a 2 and
    // b 4 gives 0x02050204, and function 11 gives 0x010B0000. Decoding returns true for functions
    // only, so a place yields false although its fields are filled in.
    struct Case {
        int32_t kind, index, a, b;
        uint32_t data;
        bool function;
    };
    // The last two cases have kinds other than 1 and 2. They encode to 0 whatever their index, a
    // and b are.
    for (const Case& c : {Case{1, 4, 0, 0, 0x01040000, true}, Case{1, 11, 0, 0, 0x010B0000, true},
                          Case{2, 5, 2, 4, 0x02050204, false}, Case{2, 6, 1, 3, 0x02060103, false},
                          Case{2, 1, 0, 0, 0x02010000, false}, Case{0, 3, 1, 1, 0, false}, Case{3, 1, 1, 1, 0, false}}) {
        EXPECT_EQ(EncodePeripheralItem(c.kind, c.index, c.a, c.b), c.data) << c.kind << c.index;
        PeripheralItem item;
        EXPECT_EQ(DecodePeripheralItem(c.data, item), c.function);
        // A value of 0 carries no kind or index, so only the false result of decoding is checked
        // for it.
        if (c.data != 0) {
            EXPECT_EQ(item.kind, c.kind);
            EXPECT_EQ(item.index, c.index);
            EXPECT_EQ(item.a, c.kind == 2 ? c.a : 0);
            EXPECT_EQ(item.b, c.kind == 2 ? c.b : 0);
        }
    }
    // A keyboard item holds its bare station number, here 3, with nothing in the kind byte.
    // Decoding must report kind 0 and not mistake the station for a function or a place.
    PeripheralItem keyboard;
    EXPECT_FALSE(DecodePeripheralItem(3, keyboard));
    EXPECT_EQ(keyboard.kind, 0);
}

namespace {

// What Bubble shows or is about to show; empty while hidden.
std::string Bubble(const Tree& tree)
{
    // A running timer counts as shown, so the tests can read the help text right after a mouse
    // move without waiting for the bubble to appear.
    const CBubble& bubble = tree.GetBubble();
    return bubble.IsShown() || bubble.GetTimer().isActive() ? bubble.GetText().toStdString() : std::string();
}

// Opens the item and presses Cancel in whatever dialog comes up; the dialog's title, "-"
// when none came.
std::string OpenAndCancel(Tree& tree, QTreeWidgetItem* item, bool* result = nullptr)
{
    // The item's dialog is modal, so OpenItem does not return until it is closed. The timer fires
    // in the event loop of that dialog, notes the title and rejects it. If nothing opens, the
    // title stays "-".
    std::string title = "-";
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&title, &tree] {
        QWidget* modal = QApplication::activeModalWidget();
        // The peripherals dialog is modal too and is the active one until the item's dialog is up.
        // Without this test the timer would reject the window that holds the tree.
        if (modal && modal != tree.window()) {
            title = modal->windowTitle().toStdString();
            static_cast<QDialog*>(modal)->reject();
        }
    });
    // The timer repeats, so a tick that comes before the dialog is there does no harm; the next
    // one tries again.
    timer.start(10);
    // With true the item's dialog really opens, with false OpenItem only answers whether it would.
    // After a real opening the result tells whether the tree was rebuilt, so Cancel gives false.
    const bool opened = tree.OpenItem(item, true);
    if (result)
        *result = opened;
    return title;
}

} // namespace

// Enter opens the selected item and keeps the dialog; Alt+Enter in the tree does the same;
// Escape closes the dialog.
TEST_F(PeripheralsTree, EnterAndAltEnterOpenTheSelectedItemAndEscapeCloses)
{
    ASSERT_NE(OpenWithCards("TAVIRO70_420"), nullptr);
    WithTree([this](CDiaSetupPeripherals& dialog, Tree& tree) {
        tree.setCurrentItem(Find(tree, "Printer"));
        for (const Qt::KeyboardModifiers keys : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::AltModifier)}) {
            // A fresh title for each key combination: if it is still empty after the key press,
            // that combination opened nothing.
            std::string title;
            // Set up before the key press, because the press does not return while the printer
            // dialog is open.
            WhenDialog([&title](QWidget* printer) {
                title = printer->windowTitle().toStdString();
                static_cast<QDialog*>(printer)->reject();
            });
            // The focus is set again in each pass, since the printer dialog of the pass before had
            // taken it.
            tree.setFocus();
            QTest::keyClick(&tree, Qt::Key_Return, keys);
            EXPECT_FALSE(title.empty());
            EXPECT_TRUE(dialog.isVisible());
        }
        QTest::keyClick(&tree, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
    });
    // Both printer dialogs were rejected, so opening them must leave the document unmodified.
    EXPECT_FALSE(m_document->IsModified());
}

namespace {

// The items showing the image.
int Showing(const Tree& tree, int image)
{
    int count = 0;
    for (const QTreeWidgetItem* item : TreeItems(tree))
        count += Tree::GetItemImage(item) == image ? 1 : 0;
    return count;
}

// Function numbers start at 1 and RoleFunction is the role of function 1, so function 4 has the
// role RoleFunction + 3.
int FunctionRole(int32_t function)
{
    return Tree::RoleFunction + function - 1;
}

// Null when the model does not support the function. The tests call this again after each drop
// instead of keeping the pointer, because a rebuilt tree has new items.
QTreeWidgetItem* FunctionItem(const Tree& tree, int32_t function)
{
    return tree.GetRoleItem(FunctionRole(function));
}

} // namespace

// The printer starts on the built-in RS-232C port. Slot 2 holds an XBC-50E card: the model
// offers only its RS-422 port, which the printer may not use, so the card takes no printer.
TEST_F(PeripheralsTree, DraggingAFunctionBlinksItsPlacesAndDropsOnThem)
{
    ASSERT_NE(OpenWithCards("TAVIRO70_420", Card::PBDP, Card::XBC50E), nullptr);
    // The start port is fixed here so that RS-422 is free as a target and RS-232C is the place
    // that must not blink.
    ASSERT_TRUE(GetSetupPortSel()->SetFunctionPort(kFunctionPrinter, DPortSel::PortRS232));
    // The flag is cleared a second time because the port was set after OpenWithCards had cleared
    // it; from here on only a drop may set it.
    m_document->SetModifiedFlag(false);
    WithTree([this](CDiaSetupPeripherals& dialog, Tree& tree) {
        const std::string before = Port(kFunctionPrinter);
        QTreeWidgetItem* printer = FunctionItem(tree, kFunctionPrinter);
        ASSERT_NE(printer, nullptr);
        QTreeWidgetItem* home = printer->parent();
        const QPoint start = Centre(tree, printer);
        StartDrag(tree, printer);
        ASSERT_TRUE(tree.IsDragging());
        // The tree's own count of accepting places is compared with the number of items that show
        // a blink image, so that the marking and the drop rule cannot drift apart.
        const int targets = tree.CountDropTargets(kFunctionPrinter);
        ASSERT_GT(targets, 0);
        EXPECT_TRUE(tree.GetBlinkTimer().isActive());
        EXPECT_EQ(tree.GetBlinkTimer().interval(), Tree::kBlinkMs);
        EXPECT_EQ(tree.viewport()->cursor().shape(), Qt::BlankCursor);
        ASSERT_NE(tree.GetDragImage(), nullptr);
        // The image hangs at the pointer less the hot spot, and the pointer stands where StartDrag
        // left it: 12 pixels right of the centre with a start distance of 10.
        EXPECT_EQ(tree.GetDragImage()->pos(),
                  start + QPoint(QApplication::startDragDistance() + 2, 0) - Tree::kDragHotSpot);
        // The selection is emptied when the drag starts, which leaves it free to mark the place
        // under the pointer as the drop highlight.
        EXPECT_TRUE(tree.selectedItems().isEmpty());
        // Exactly the places blink, the current port never.
        EXPECT_EQ(Showing(tree, Tree::kBlinkImage1), targets);
        EXPECT_NE(Tree::GetItemImage(home), Tree::kBlinkImage1);
        // GetDropPort answers 0 for a place that does not accept the function, and this includes
        // the place where it already is.
        EXPECT_EQ(tree.GetDropPort(home, kFunctionPrinter), 0);
        // The tick is called directly, so the test need not wait for the timer. All targets must
        // change from the first image to the second together, with none left behind.
        tree.OnBlinkTimer();
        EXPECT_EQ(Showing(tree, Tree::kBlinkImage2), targets);
        EXPECT_EQ(Showing(tree, Tree::kBlinkImage1), 0);
        // The picture is taken while the drag is still on and lands in the working directory. The
        // test checks only that it can be saved, not what it shows.
        const std::filesystem::path picture = std::filesystem::current_path() / "td-peripherals-drag.png";
        EXPECT_TRUE(dialog.grab().save(QString::fromStdString(picture.string()), "PNG"));

        // The card refuses the drop.
        QTreeWidgetItem* card = tree.GetRoleItem(Tree::RoleCard2);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(tree.GetDropPort(card, kFunctionPrinter), 0);
        DragTo(tree, Centre(tree, card));
        EXPECT_EQ(tree.GetDropHighlight(), nullptr);
        // A release on a refusing place still has to end the drag completely: timer, image, cursor
        // and blink images are all put back, while the port and the modified flag stay untouched.
        Release(tree, Centre(tree, card));
        EXPECT_FALSE(tree.IsDragging());
        EXPECT_FALSE(tree.GetBlinkTimer().isActive());
        EXPECT_EQ(tree.GetDragImage(), nullptr);
        EXPECT_NE(tree.viewport()->cursor().shape(), Qt::BlankCursor);
        EXPECT_EQ(Port(kFunctionPrinter), before);
        EXPECT_FALSE(m_document->IsModified());
        ASSERT_NE(tree.currentItem(), nullptr);
        EXPECT_EQ(tree.currentItem(), FunctionItem(tree, kFunctionPrinter));
        EXPECT_EQ(Showing(tree, Tree::kBlinkImage1) + Showing(tree, Tree::kBlinkImage2), 0);

        // Released over nothing: the tree is rebuilt, the function stays selected.
        StartDrag(tree, FunctionItem(tree, kFunctionPrinter));
        ASSERT_TRUE(tree.IsDragging());
        // The point lies outside the viewport, above and left of its corner, so there is no item
        // under it.
        Release(tree, QPoint(-5, -5));
        EXPECT_FALSE(tree.IsDragging());
        EXPECT_EQ(tree.currentItem(), FunctionItem(tree, kFunctionPrinter));
        EXPECT_EQ(Port(kFunctionPrinter), before);
        EXPECT_FALSE(m_document->IsModified());

        // The built-in RS-422 port takes it.
        QTreeWidgetItem* rs422 = tree.GetRoleItem(Tree::RolePort2);
        ASSERT_NE(rs422, nullptr);
        // Read before the drop, while the printer is still on RS-232C. Afterwards RS-422 is the
        // printer's own place and would answer 0.
        const int32_t value = tree.GetDropPort(rs422, kFunctionPrinter);
        ASSERT_NE(value, 0);
        StartDrag(tree, FunctionItem(tree, kFunctionPrinter));
        DragTo(tree, Centre(tree, rs422));
        EXPECT_EQ(tree.GetDropHighlight(), rs422);
        EXPECT_TRUE(rs422->isSelected());
        // This is the first accepted drop: it assigns the port found above, marks the document
        // modified and rebuilds the tree. The printer and its new parent are therefore looked up
        // again below.
        Release(tree, Centre(tree, rs422));
        EXPECT_EQ(Port(kFunctionPrinter), std::to_string(value));
        EXPECT_TRUE(m_document->IsModified());
        EXPECT_EQ(FunctionItem(tree, kFunctionPrinter)->parent(), tree.GetRoleItem(Tree::RolePort2));
        EXPECT_EQ(tree.currentItem(), FunctionItem(tree, kFunctionPrinter));
        // Items made by a rebuild start out folded in Qt, so the tree has to expand them itself
        // after the drop.
        for (const QTreeWidgetItem* item : TreeItems(tree))
            EXPECT_TRUE(item->childCount() == 0 || item->isExpanded()) << item->text(0).toStdString();

        // "Unused functions" assigns None, and takes a function already under it again.
        for (int twice = 0; twice < 2; ++twice) {
            QTreeWidgetItem* unused = tree.GetRoleItem(Tree::RoleUnused);
            StartDrag(tree, FunctionItem(tree, kFunctionPrinter));
            ASSERT_TRUE(tree.IsDragging()) << twice;
            DragTo(tree, Centre(tree, unused));
            EXPECT_EQ(tree.GetDropHighlight(), unused);
            Release(tree, Centre(tree, unused));
            EXPECT_EQ(Port(kFunctionPrinter), "1");
            EXPECT_EQ(FunctionItem(tree, kFunctionPrinter)->parent(), tree.GetRoleItem(Tree::RoleUnused));
        }
    });
    // The assignment is read back from the reopened project, which shows that None is stored and
    // not just held by the tree.
    ASSERT_NE(Reopened(), nullptr);
    EXPECT_EQ(Port(kFunctionPrinter), "1");
}

// Escape during a drag only ends the drag; the document stays as it was.
TEST_F(PeripheralsTree, EscapeEndsADragFirstAndClosesTheDialogSecond)
{
    ASSERT_NE(OpenWithCards("TAVIRO70_420"), nullptr);
    WithTree([this](CDiaSetupPeripherals& dialog, Tree& tree) {
        const std::string before = Port(kFunctionPrinter);
        StartDrag(tree, FunctionItem(tree, kFunctionPrinter));
        ASSERT_TRUE(tree.IsDragging());
        // The pointer rests on a place that would accept the printer, so an unchanged port can
        // only come from Escape and not from a refused drop.
        DragTo(tree, Centre(tree, tree.GetRoleItem(Tree::RoleUnused)));
        QTest::keyClick(&tree, Qt::Key_Escape);
        EXPECT_FALSE(tree.IsDragging());
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(Showing(tree, Tree::kBlinkImage1), 0);
        EXPECT_NE(tree.viewport()->cursor().shape(), Qt::BlankCursor);
        EXPECT_EQ(Port(kFunctionPrinter), before);
        // CancelDrag returns true only if it ended a drag. None is running any more, so it answers
        // false, and the next Escape is left to close the dialog.
        EXPECT_FALSE(tree.CancelDrag());
        QTest::keyClick(&tree, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_FALSE(m_document->IsModified());
}

// The help depends on three things: whether the pointer is on an item that can be opened or moved,
// whether a drag is running, and the main frame's tooltip setting. Each is changed in turn while
// the bubble's text is read.
TEST_F(PeripheralsTree, HoverHelpTellsWhatTheItemUnderTheMouseOffers)
{
    ASSERT_NE(OpenWithCards("TAVIRO70_420"), nullptr);
    App().GetMainFrame()->SetShowToolTips(true);
    WithTree([this](CDiaSetupPeripherals& dialog, Tree& tree) {
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        // A move with no button held is a hover; the same move with the left button held would
        // belong to a drag.
        auto hoverAt = [&tree](const QPoint& point) {
            Mouse(tree, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, point);
            return Bubble(tree);
        };
        // Hovering uses the start of the label and not the centre of the row, because a short
        // label can end before the centre, where the row gives no help.
        auto hover = [&tree, &hoverAt](const QTreeWidgetItem* item) { return hoverAt(OnLabel(tree, item)); };
        QTreeWidgetItem* printer = FunctionItem(tree, kFunctionPrinter);
        EXPECT_EQ(hover(printer), "Right-click to edit.");
        EXPECT_EQ(tree.GetBubble().pos(),
                  tree.viewport()->mapToGlobal(OnLabel(tree, printer)) + QPoint(0, Tree::kBubbleBelowCursor));
        // Left of the label the help stays; right of its text the row offers nothing (the
        // help showed over the whole row).
        EXPECT_EQ(hoverAt({1, OnLabel(tree, printer).y()}), "Right-click to edit.");
        EXPECT_EQ(hoverAt({tree.viewport()->width() - 3, OnLabel(tree, printer).y()}), "");
        EXPECT_EQ(hover(tree.GetRoleItem(Tree::RoleUnused)), "");
        EXPECT_EQ(hover(tree.GetRoleItem(Tree::RolePort1)), "Right-click to edit.");
        // The tools function opens nothing, yet it can be moved.
        EXPECT_EQ(hover(FunctionItem(tree, kFunctionTools)), "Right-click to edit.");
        // While a drag runs, the hint about the arrows takes the place of the item's own help, and
        // ending the drag removes it.
        StartDrag(tree, FunctionItem(tree, kFunctionPrinter));
        DragTo(tree, Centre(tree, tree.GetRoleItem(Tree::RoleUnused)));
        EXPECT_EQ(Bubble(tree), "Drop object at any of the blinking arrows.");
        EXPECT_TRUE(tree.CancelDrag());
        EXPECT_EQ(Bubble(tree), "");
        // The setting is changed with the dialog open, so the tree has to consult it on each move
        // and not only when it is created.
        App().GetMainFrame()->SetShowToolTips(false);
        EXPECT_EQ(hover(FunctionItem(tree, kFunctionPrinter)), "");
    });
}

// The bubble below the pointer stayed up over the context menu that opens there too, and a
// double click only folded the item instead of opening it.
TEST_F(PeripheralsTree, TheBubbleLeavesTheMenuAndADoubleClickOpensTheItem)
{
    ASSERT_NE(OpenWithCards("TAVIRO70_420"), nullptr);
    App().GetMainFrame()->SetShowToolTips(true);
    WithTree([](CDiaSetupPeripherals& dialog, Tree& tree) {
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QTreeWidgetItem* printer = FunctionItem(tree, kFunctionPrinter);
        Mouse(tree, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, OnLabel(tree, printer));
        ASSERT_EQ(Bubble(tree), "Right-click to edit.");
        // RightClick closes the menu again with Escape. The bubble must be gone by then and must
        // not come back through its timer.
        EXPECT_NE(RightClick(tree, printer), "no menu");
        EXPECT_EQ(Bubble(tree), "");

        // The popup menu may have taken the activation, so the dialog is made active again before
        // the next hover.
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        Mouse(tree, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, OnLabel(tree, printer));
        ASSERT_EQ(Bubble(tree), "Right-click to edit.");
        QTreeWidgetItem* port = printer->parent();
        ASSERT_NE(port, nullptr);
        // The port must be open beforehand, or the same check after the double click would prove
        // nothing about folding.
        ASSERT_TRUE(port->isExpanded());
        std::string title = "-";
        QTimer cancel;
        // This works as in OpenAndCancel, but here the dialog comes from the double click, which
        // does not return until the timer has rejected it.
        QObject::connect(&cancel, &QTimer::timeout, [&title, &tree] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal != tree.window()) {
                title = modal->windowTitle().toStdString();
                static_cast<QDialog*>(modal)->reject();
            }
        });
        cancel.start(10);
        QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, Centre(tree, printer));
        cancel.stop();
        EXPECT_NE(title, "-");
        EXPECT_EQ(Bubble(tree), "");
        EXPECT_TRUE(port->isExpanded());
    });
}

namespace {

// Lists the stations in the order the container holds the keyboards, not sorted. Adding to a
// project with station 3 therefore gives 3, 1, 2. Without a setup or container the list is empty.
std::vector<int32_t> Stations()
{
    std::vector<int32_t> stations;
    auto* setup = dynamic_cast<DSetup*>(GetProjectSetup());
    auto* keyboards = setup ? dynamic_cast<DQkeyContainer*>(setup->GetMember(DSetup::QkeyContainer)) : nullptr;
    std::vector<DBase*> children;
    if (keyboards)
        keyboards->CollectChildren(children);
    for (const DBase* keyboard : children)
        stations.push_back(GetQkeyStation(*keyboard));
    return stations;
}

} // namespace

// The fixture's project has keyboard 3; the tree adds the smallest free station, deletes
// the keyboard of the item, and offers no Add once four are there.
TEST_F(PeripheralsTree, KeyboardsAreAddedDeletedAndOpenedFromTheMenu)
{
    // The test works on a copy, since it adds and deletes keyboards and reopens the project.
    m_document = OpenProjectDocument(CopyTestProject("panels/keys.hna"));
    ASSERT_NE(m_document, nullptr);
    App().GetMainFrame()->GetMdiArea()->setActiveSubWindow(m_document->GetFrames().front());
    m_document->SetModifiedFlag(false);
    ASSERT_EQ(Stations(), std::vector<int32_t>{3});
    WithTree([this](CDiaSetupPeripherals&, Tree& tree) {
        const QString padnet = tree.GetFunctionLabel(kFunctionPadnet);
        EXPECT_EQ(RightClick(tree, Find(tree, "T-Key 3")), "&Open, &Add Keyboard, &Delete Keyboard, &Properties!");
        std::string title;
        // Set up before the menu entry is chosen, because the entry opens a modal dialog that
        // something has to close.
        WhenDialog([&title](QWidget* front) {
            title = front->windowTitle().toStdString();
            static_cast<QDialog*>(front)->reject();
        });
        RightClick(tree, Find(tree, "T-Key 3"), {"&Open"});
        EXPECT_FALSE(title.empty());
        EXPECT_FALSE(m_document->IsModified());

        // Only 3 is taken, so this adds station 1. The same entry on the function's own item then
        // adds 2, which shows that both menus lead to the same command.
        RightClick(tree, Find(tree, "T-Key 3"), {"&Add Keyboard"});
        EXPECT_TRUE(m_document->IsModified());
        RightClick(tree, Find(tree, padnet), {"&Add Keyboard"});
        EXPECT_EQ(Stations(), (std::vector<int32_t>{3, 1, 2}));
        RightClick(tree, Find(tree, "T-Key 2"), {"&Delete Keyboard"});
        EXPECT_EQ(Stations(), (std::vector<int32_t>{3, 1}));
        // With 3 and 1 left, the gap at 2 is filled again before 4 is used. The next Add finds 1
        // to 3 taken and gives 4.
        RightClick(tree, Find(tree, padnet), {"&Add Keyboard"});
        EXPECT_EQ(Stations(), (std::vector<int32_t>{3, 1, 2}));
        RightClick(tree, Find(tree, padnet), {"&Add Keyboard"});
        EXPECT_EQ(Stations(), (std::vector<int32_t>{3, 1, 2, 4}));
        // Looked up only after the last Add, since the items found before may have been replaced.
        QTreeWidgetItem* padnetItem = Find(tree, padnet);
        ASSERT_NE(padnetItem, nullptr);
        ASSERT_EQ(padnetItem->childCount(), 4);
        // The children follow the container's order, and each holds its bare station number as
        // data: 3, 1, 2, 4.
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(Tree::GetItemData(padnetItem->child(k)), uint32_t(Stations()[size_t(k)]));
        EXPECT_EQ(RightClick(tree, Find(tree, "T-Key 4")), "&Open, &Delete Keyboard, &Properties!");
        EXPECT_EQ(RightClick(tree, padnetItem).find("&Add"), std::string::npos);
        EXPECT_EQ(RightClick(tree, Find(tree, "Unused functions")), "no menu");
    });
    ASSERT_NE(Reopened(), nullptr);
    EXPECT_EQ(Stations(), (std::vector<int32_t>{3, 1, 2, 4}));
}

// The tree's rules on every model kind: roots in order, each function under the place of
// its port in the fixed order, no item for an unsupported function, every item expanded.
TEST_F(PeripheralsTree, LayoutFollowsTheModelAndThePortSelection)
{
    struct Case {
        const char* model;
        int32_t card1, card2;
        const char* slotsRoot;  // null: no expansion slots
        const char* slot1;
        bool slot2;
    };
    const Case cases[] = {
        {"TAVIRO70_420", Card::PBDP, Card::XBC50E, "Expansion slots", "Slot 1", true},
        {"TAVIRO30_200", Card::PBDP, 0, "Expansion slots", "Slot 1", false},
        {"TAVIRO41_420", 0, 0, "Port 3", "Built in", false},
        {"TAVIRO20_420", 0, 0, nullptr, nullptr, false},
    };
    // The order is not numeric: function 11 follows 4, and 9 and 10 come before 7 and 8.
    constexpr int32_t kOrder[] = {1, 2, 3, 4, 11, 5, 6, 9, 10, 7, 8};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        ASSERT_NE(OpenWithCards(c.model, c.card1, c.card2), nullptr);
        WithTree([&c, &kOrder](CDiaSetupPeripherals& dialog, Tree& tree) {
            DPortSel* ports = GetSetupPortSel();
            ASSERT_NE(ports, nullptr);
            std::vector<uint32_t> roots;
            // The upper half of the data is kind and index, so the shift drops a and b. A root
            // with 0x0203 in the upper half compares equal whatever its lower bytes hold.
            for (int n = 0; n < tree.topLevelItemCount(); ++n)
                roots.push_back(Tree::GetItemData(tree.topLevelItem(n)) >> 16);
            std::vector<uint32_t> expected;
            // The built-in ports are expected only where the tree has an item for them, so this
            // comparison settles their order and data: 0x0201, then 0x0202, before the slots.
            for (const int32_t port : {1, 2})
                if (tree.GetRoleItem(port == 1 ? Tree::RolePort1 : Tree::RolePort2))
                    expected.push_back(0x0200u + uint32_t(port));
            if (c.slotsRoot)
                expected.push_back(0x0203);
            // "Unused functions" carries no place data, so its entry is 0, and it must be the last
            // root.
            expected.push_back(0);
            EXPECT_EQ(roots, expected);
            EXPECT_EQ(tree.topLevelItem(tree.topLevelItemCount() - 1)->text(0), "Unused functions");
            EXPECT_EQ(Tree::GetItemImage(tree.GetRoleItem(Tree::RoleUnused)), 17);
            if (c.slotsRoot) {
                EXPECT_EQ(tree.GetRoleItem(Tree::RoleSlotsRoot)->text(0), c.slotsRoot);
                EXPECT_EQ(tree.GetRoleItem(Tree::RoleSlot1)->text(0), c.slot1);
            } else {
                EXPECT_EQ(tree.GetRoleItem(Tree::RoleSlotsRoot), nullptr);
            }
            EXPECT_EQ(tree.GetRoleItem(Tree::RoleSlot2) != nullptr, c.slot2);
            for (const int32_t port : {1, 2}) {
                const QTreeWidgetItem* item = tree.GetRoleItem(port == 1 ? Tree::RolePort1 : Tree::RolePort2);
                DPortConfig* config = GetSetupPortConfig(port);
                if (!item || !config)
                    continue;
                // The name depends on the port's connection setting: where the model supports it,
                // port 1 is called "Port1", otherwise "RS-232C". The summary of the port's
                // settings follows after a space.
                const std::string name = config->connection.IsSupported() ? "Port" + std::to_string(port)
                                                                          : (port == 1 ? "RS-232C" : "RS-422");
                EXPECT_EQ(item->text(0).toStdString(), name + " " + config->GetSummaryText());
                EXPECT_EQ(Tree::GetItemImage(item), port == 1 ? 10 : 9);
            }
            // Every supported function once, under the place of its port, in the fixed order.
            std::map<const QTreeWidgetItem*, int> lastPosition;
            for (size_t n = 0; n < std::size(kOrder); ++n) {
                const int32_t function = kOrder[n];
                const DPortSel::PortField* field = ports->GetFieldOfFunction(function);
                const QTreeWidgetItem* item = FunctionItem(tree, function);
                ASSERT_EQ(item != nullptr, field->IsSupported()) << function;
                if (!item)
                    continue;
                EXPECT_EQ(Tree::GetItemData(item), EncodePeripheralItem(kPeripheralFunction, function));
                EXPECT_EQ(item->text(0), Tree::GetFunctionLabel(function));
                // FindPortItem gives null when the tree has no place for the port, as with None;
                // the function then belongs under "Unused functions".
                const QTreeWidgetItem* place = tree.FindPortItem(field->GetPort());
                EXPECT_EQ(item->parent(), place ? place : tree.GetRoleItem(Tree::RoleUnused)) << function;
                // indexOfChild takes a pointer to a non-const item, though it changes nothing;
                // hence the cast.
                const int position = item->parent()->indexOfChild(const_cast<QTreeWidgetItem*>(item));
                if (lastPosition.count(item->parent())) {
                    EXPECT_GT(position, lastPosition[item->parent()]) << function;
                }
                lastPosition[item->parent()] = position;
            }
            for (const QTreeWidgetItem* item : TreeItems(tree))
                EXPECT_TRUE(item->childCount() == 0 || item->isExpanded()) << item->text(0).toStdString();
            if (std::string(c.model) == "TAVIRO70_420") {
                // The fieldbus card has one usable port: no port items.
                const QTreeWidgetItem* fieldbus = tree.GetRoleItem(Tree::RoleCard1);
                ASSERT_NE(fieldbus, nullptr);
                EXPECT_EQ(Tree::GetItemData(fieldbus), EncodePeripheralItem(kPeripheralPlace, kPlaceCard, 1, Card::PBDP));
                EXPECT_EQ(tree.GetRoleItem(Tree::RoleCardPort), nullptr);
                // The model offers only the RS-422 port of the XBC-50E card: no port items
                // either, the card stands for that port.
                const QTreeWidgetItem* xbc = tree.GetRoleItem(Tree::RoleCard2);
                ASSERT_NE(xbc, nullptr);
                EXPECT_EQ(Tree::GetItemData(xbc), EncodePeripheralItem(kPeripheralPlace, kPlaceCard, 2, Card::XBC50E));
                for (int n = 0; n < 6; ++n)
                    EXPECT_EQ(tree.GetRoleItem(Tree::RoleCardPort + n), nullptr) << n;
                // Port 5 leads to the card item itself, so a function on that port hangs directly
                // under the card.
                EXPECT_EQ(tree.FindPortItem(5), xbc);
                const std::filesystem::path picture = std::filesystem::current_path() / "td-peripherals-tree.png";
                EXPECT_TRUE(dialog.grab().save(QString::fromStdString(picture.string()), "PNG"));
            }
        });
    }
}

// Which items open a dialog; Cancel changes nothing and keeps the tree; OK on the printer
// keeps the tree, OK on a built-in port rebuilds it with the port's new summary.
TEST_F(PeripheralsTree, ItemsOpenTheirSettingsAndRebuildWhereTheTreeChanges)
{
    ASSERT_NE(OpenWithCards("TAVIRO70_420", Card::PBDP, Card::XBC50E), nullptr);
    WithTree([this](CDiaSetupPeripherals&, Tree& tree) {
        struct Row {
            int role;
            bool openable;
        };
        // Each row pairs a role with the answer OpenItem must give. Roles without an item in this
        // project are skipped below.
        const Row rows[] = {
            {FunctionRole(kFunctionPrinter), true},      {FunctionRole(kFunctionTools), false},
            {FunctionRole(kFunctionController1), true},  {FunctionRole(kFunctionPadnet), false},
            {Tree::RolePort1, true},                     {Tree::RolePort2, true},
            {Tree::RoleSlotsRoot, true},                 {Tree::RoleSlot1, true},
            {Tree::RoleSlot2, true},                     {Tree::RoleCard1, true},
            {Tree::RoleCard2, true},                     {Tree::RoleCardPort + 3, true},
            {Tree::RoleUnused, false},
        };
        for (const Row& row : rows) {
            QTreeWidgetItem* item = tree.GetRoleItem(row.role);
            if (!item)
                continue;
            SCOPED_TRACE(item->text(0).toStdString());
            EXPECT_EQ(tree.OpenItem(item, false), row.openable);
            // Starts as true so that the false expected below has to come from OpenItem.
            bool result = true;
            const std::string title = OpenAndCancel(tree, item, &result);
            EXPECT_EQ(title != "-", row.openable) << title;
            EXPECT_FALSE(result);
            // The same pointer as before shows that the tree was not rebuilt, since a rebuild
            // would have made a new item.
            EXPECT_EQ(tree.GetRoleItem(row.role), item);
            EXPECT_FALSE(m_document->IsModified());
        }
        EXPECT_EQ(OpenAndCancel(tree, tree.GetRoleItem(Tree::RoleCard1)), "XBC PBDP Settings");
        EXPECT_FALSE(tree.OpenItem(nullptr, false));

        QTreeWidgetItem* printer = FunctionItem(tree, kFunctionPrinter);
        WhenDialog([](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); });
        // The dialog did open and was accepted; false only says that the tree stayed as it was,
        // which the unchanged item pointer on the next line confirms.
        EXPECT_FALSE(tree.OpenItem(printer, true));
        EXPECT_EQ(FunctionItem(tree, kFunctionPrinter), printer);

        DPortConfig* config = GetSetupPortConfig(1);
        ASSERT_NE(config, nullptr);
        const std::string summary = config->GetSummaryText();
        QTreeWidgetItem* port = tree.GetRoleItem(Tree::RolePort1);
        WhenDialog([config](QWidget* dialog) {
            // The other stop bit count.
            ClickIndicator(Item<QRadioButton>(dialog, config->stopBits.GetValue() == 1 ? 200 : 199));
            Press(dialog, QDialogButtonBox::Ok);
        });
        EXPECT_TRUE(tree.OpenItem(port, true));
        EXPECT_NE(config->GetSummaryText(), summary);
        EXPECT_TRUE(m_document->IsModified());
        // The rebuild has replaced the item, so the old pointer must not be used any more.
        port = tree.GetRoleItem(Tree::RolePort1);
        ASSERT_NE(port, nullptr);
        EXPECT_TRUE(port->isExpanded());
        EXPECT_TRUE(port->text(0).endsWith(QString::fromStdString(config->GetSummaryText())));
    });
}

// Controller 2 opens only when controller 1's driver serves as one of two drivers; the
// single driver answers 0 to "DRIVER 1".
TEST_F(PeripheralsTree, SecondControllerOpensOnlyWhenTheFirstDriverSharesTheTerminal)
{
    // The directory is the test's own and holds just the two copied drivers, so the catalogue does
    // not depend on what else is installed.
    const std::filesystem::path drivers = m_temp / "drivers";
    std::filesystem::create_directories(drivers);
    for (const std::filesystem::path& plugin : {std::filesystem::path(TD_DRIVER_DIR) / "drv_modbus_responder.so",
                                                std::filesystem::path(TD_PROJECT_PLUGIN_DIR) / "drv_single_plc.so"})
        std::filesystem::copy_file(plugin, drivers / plugin.filename());
    Settings().WriteProfileString("HMI Drivers", "Dir", drivers.string());
    // The catalogue has to be reset after the directory setting changes, so that the drivers are
    // looked up in the new place.
    ResetDriverCatalogue();
    for (const bool driver : {true, false}) {
        m_document = driver ? OpenModel("TAVIRO70_420")
                            : OpenModel("TAVIRO70_420", "PLCDriver=drv_single_plc\nPLCProtocol=DEMO\nPLCModel=DEMO\n");
        ASSERT_NE(m_document, nullptr);
        ASSERT_NE(GetPlcDriver(1), nullptr);
        WithTree([driver](CDiaSetupPeripherals&, Tree& tree) {
            const QTreeWidgetItem* second = FunctionItem(tree, kFunctionController2);
            // Without an item for controller 2 there is nothing to open, and the pass ends here.
            if (!second)
                return;
            EXPECT_EQ(tree.OpenItem(const_cast<QTreeWidgetItem*>(second), false), driver);
            EXPECT_EQ(tree.OpenItem(tree.GetRoleItem(Tree::RoleDriver2), false), driver);
        });
    }
}

// A connection command moves the function and sets a serial port newly taken by a TCP/IP
// connection to the connection's defaults.
TEST_F(PeripheralsTree, ConnectionMenuMovesTheFunction)
{
    ASSERT_NE(OpenWithCards("TAVIRO70_420"), nullptr);
    WithTree([this](CDiaSetupPeripherals&, Tree& tree) {
        const std::string menu = RightClick(tree, FunctionItem(tree, kFunctionPrinter));
        EXPECT_NE(menu.find("&Connection>["), std::string::npos) << menu;
        EXPECT_NE(menu.find("&Properties!"), std::string::npos) << menu;
        EXPECT_EQ(RightClick(tree, tree.GetRoleItem(Tree::RoleUnused)), "no menu");
        DPortSel* ports = GetSetupPortSel();
        const std::vector<DPortSel::MenuItem> choices = ports->BuildPortMenu(kFunctionPrinter);
        // The checked entry is the printer's present port. The first unchecked one is taken, so
        // the command really moves the function whichever choices the model offers.
        const auto other = std::find_if(choices.begin(), choices.end(),
                                        [](const DPortSel::MenuItem& item) { return !item.checked; });
        ASSERT_NE(other, choices.end());
        // Maps each menu command to the port number it assigns, for instance 30199 to port 2 and
        // 30299 to port 14. The numbers do not follow each other, so they cannot be computed; at()
        // throws on a command that is not listed.
        const std::map<int32_t, int32_t> assigned{{30201, 1}, {30199, 2},  {30200, 3},  {30204, 9}, {30206, 10},
                                                  {30205, 11}, {30202, 12}, {30203, 13}, {30299, 14}};
        const int32_t port = assigned.at(other->commandId);
        RightClick(tree, FunctionItem(tree, kFunctionPrinter), {"&Connection", QString::fromStdString(other->text)});
        EXPECT_EQ(Port(kFunctionPrinter), std::to_string(port));
        const QTreeWidgetItem* place = tree.FindPortItem(port);
        EXPECT_EQ(FunctionItem(tree, kFunctionPrinter)->parent(), place ? place : tree.GetRoleItem(Tree::RoleUnused));
        EXPECT_EQ(tree.currentItem(), FunctionItem(tree, kFunctionPrinter));
        EXPECT_TRUE(m_document->IsModified());

        QTreeWidgetItem* connection = FunctionItem(tree, kFunctionTcpip1);
        // The defaults are set only when the connection newly takes the port. If it is on port 2
        // already, or the model has no such function, there is nothing to check.
        if (!connection || Port(kFunctionTcpip1) == "2")
            return;
        const std::vector<DPortSel::MenuItem> serial = ports->BuildPortMenu(kFunctionTcpip1);
        const auto rs232 = std::find_if(serial.begin(), serial.end(),
                                        [](const DPortSel::MenuItem& item) { return item.commandId == 30199; });
        if (rs232 == serial.end())
            return;
        // Command 30199 assigns port 2, the built-in RS-232C port, whose settings are those of
        // port configuration 1. That is why the baud rate is read from there.
        RightClick(tree, connection, {"&Connection", QString::fromStdString(rs232->text)});
        EXPECT_EQ(Port(kFunctionTcpip1), "2");
        EXPECT_EQ(int64_t(GetSetupPortConfig(1)->baudrate.GetValue()), 57600);
    });
    // Read before the project is reopened, so that the stored port can be compared with the one
    // the menu had set.
    const std::string moved = Port(kFunctionPrinter);
    ASSERT_NE(Reopened(), nullptr);
    EXPECT_EQ(Port(kFunctionPrinter), moved);
}

} // namespace td::test
