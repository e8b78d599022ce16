// The data logger view and dialog on the 70-line fixture project (which has no loggers):
// loggers added, deleted and edited through the tree, the logger dialog's interval, range
// and name checks, OK and Cancel, a logger taken away elsewhere, and a model without
// loggers, whose tree stays empty.

#include "BlockDialogFixture.h"

#include "objects/blocks/DGraphicBlock.h"
#include "objects/graphics/DGrTrend.h"
#include "objects/lists/DLogger.h"
#include "objects/lists/DLoggerContainer.h"
#include "terminal/EditionTables.h"
#include "terminal/TerminalCatalogue.h"
#include "ui/panels/EditProjectObject.h"
#include "ui/dialogs/CIOEdit.h"
#include "ui/project/CLogger.h"
#include "ui/project/CLoggersTree.h"
#include "ui/project/CDiaProjSet.h"
#include "ui/project/CDialogSelectTerminal.h"
#include "ui/project/CLoggersView.h"
#include "ui/sheets/CDiaIO.h"
#include "ui/shell/DialogRegistry.h"
#include "ui/shell/ViewOpening.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace td::test {
namespace {

// Drives the data logger view as a user would and reads the outcome back from the logger
// container, the tree's texts and, in many tests, the saved project. OpenWithLoggers or an
// equivalent opening comes first, because it sets m_view, which the accessors dereference. The
// view's commands act on the tree's current item, so a Select usually precedes them. A dialog that
// a command runs is answered by a callback registered beforehand, while the checks of CLogger
// itself mostly use a dialog built directly on a stored logger and closed with accept or reject.
constexpr uint32_t kDataLoggerCommand = 30289;
constexpr uint32_t kProjectSettingsCommand = 30058;

// The accessors fetch the tree, the container, the logger and the item anew at each call, so a
// test can go on using them after an add or a delete. With two loggers, deleting the first makes
// Logger(0) the former second one.
class LoggersView : public BlockDialogTest {
protected:
    // The view is handed over in m_view rather than returned, since ASSERT_NE can only stand in a
    // function returning void.
    void OpenWithLoggers(const char* name = kKeysProject, const char* folder = "panels")
    {
        OpenFixture(name, folder);
        // Written before the command runs, so that the command already finds the setting.
        Settings().WriteProfileString("General", "T30HistoricalLogger", "Yes");
        App().GetMainFrame()->OnCommand(kDataLoggerCommand);
        // The cast gives null both when no such view is open and when it is of another class, so
        // the one assertion covers both.
        m_view = dynamic_cast<CLoggersView*>(FindViewOfKind(kViewLoggers));
        ASSERT_NE(m_view, nullptr);
    }
    // The view open with two loggers added through it, named "A" and "B".
    void OpenWithLoggersAAndB()
    {
        OpenWithLoggers();
        m_view->OnCommand(CLoggersTree::kAdd);
        m_view->OnCommand(CLoggersTree::kAdd);
        // The names go straight into the stored objects, past the dialog and its checks; nothing
        // here refreshes the tree's texts.
        Logger(0).name.SetText("A");
        Logger(1).name.SetText("B");
    }
    CLoggersTree& Tree() { return m_view->GetTree(); }
    DLoggerContainer& Loggers() { return *dynamic_cast<DLoggerContainer*>(GetLoggerContainer()); }
    // n counts from 0 and must be below the container's count, as the result is dereferenced.
    // GetAtIndex also needs a position variable, which is of no use here.
    DLogger& Logger(int n)
    {
        DContainer::Position position;
        return *dynamic_cast<DLogger*>(Loggers().GetAtIndex(n, position));
    }
    // Relies on the tree listing the loggers under its first top-level item in container order, so
    // that logger n is child n. The tree must have that root item.
    QTreeWidgetItem* LoggerItem(int n) { return Tree().topLevelItem(0)->child(n); }
    void Select(QTreeWidgetItem* item)
    {
        // Qt takes a null item as "no current item"; the next command would then act on nothing,
        // and a check that nothing changed would prove nothing.
        ASSERT_NE(item, nullptr);
        Tree().setCurrentItem(item);
    }
    // A missing item gives a readable mismatch in the test's output instead of a null access.
    static std::string Text(const QTreeWidgetItem* item) { return item ? item->text(0).toStdString() : "<none>"; }

    CLoggersView* m_view = nullptr;
};

TEST_F(LoggersView, AddedLoggersShowTheirSixteenSlotsAndDeleteSelectsTheLast)
{
    OpenWithLoggers();
    QTreeWidgetItem* root = Tree().topLevelItem(0);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(Text(root), "Data logging");
    EXPECT_EQ(root->childCount(), 0);
    EXPECT_EQ(Tree().currentItem(), root);

    m_view->OnCommand(CLoggersTree::kAdd);
    m_view->OnCommand(CLoggersTree::kAdd);
    ASSERT_EQ(Loggers().GetCount(), 2);
    EXPECT_TRUE(DocumentModified());
    // Fetched again, because the adds may have rebuilt the tree and freed the item found before.
    root = Tree().topLevelItem(0);
    ASSERT_EQ(root->childCount(), 2);
    EXPECT_TRUE(root->isExpanded());
    // The label is "Data logger " followed by the name; a new logger has no name, which leaves the
    // trailing blank.
    EXPECT_EQ(Text(LoggerItem(1)), "Data logger ");
    ASSERT_EQ(LoggerItem(1)->childCount(), 16);
    EXPECT_EQ(Text(LoggerItem(1)->child(0)), "1: ");
    // Slot labels count from 1 while children count from 0: child 15 is slot 16.
    EXPECT_EQ(Text(LoggerItem(1)->child(15)), "16: ");

    // Delete on a slot or on the root changes nothing.
    Select(LoggerItem(0)->child(3));
    m_view->OnCommand(CLoggersTree::kDelete);
    Select(Tree().topLevelItem(0));
    m_view->OnCommand(CLoggersTree::kDelete);
    EXPECT_EQ(Loggers().GetCount(), 2);

    // Deleting the first of two leaves the other at index 0 and makes it current, so the second
    // delete below needs no Select. Once the last logger is gone, the root is current.
    Select(LoggerItem(0));
    m_view->OnCommand(CLoggersTree::kDelete);
    ASSERT_EQ(Loggers().GetCount(), 1);
    EXPECT_EQ(Tree().currentItem(), LoggerItem(0));
    m_view->OnCommand(CLoggersTree::kDelete);
    EXPECT_EQ(Loggers().GetCount(), 0);
    EXPECT_EQ(Tree().currentItem(), Tree().topLevelItem(0));
    ExpectReopensEqualAndResavesIdentical();
}

TEST_F(LoggersView, SlotEditRunsTheSignalDialog)
{
    OpenWithLoggers();
    m_view->OnCommand(CLoggersTree::kAdd);
    Select(LoggerItem(0)->child(2));
    // Registered before the command, which runs the dialog modally and returns only after it is
    // closed.
    WhenDialog([](QWidget* modal) {
        auto* dialog = dynamic_cast<CDiaIO*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->AddressEdit()->setText("D8192");
        dialog->accept();
    });
    m_view->OnCommand(CLoggersTree::kEdit);
    // One slot under its three numbers: child 2 of the logger is io[2] and is labelled "3:".
    EXPECT_EQ(Logger(0).io[2].GetAddress(), "D8192");
    // rfind with position 0 tests for a prefix, so whatever the label shows after the address is
    // left open.
    EXPECT_EQ(Text(LoggerItem(0)->child(2)).rfind("3:  (I/O: D8192", 0), 0u) << Text(LoggerItem(0)->child(2));
    EXPECT_EQ(Tree().currentItem(), LoggerItem(0)->child(2));
    ExpectReopensEqualAndResavesIdentical();
}

// Enter in the view edits the selected item as Alt+Enter does; it did nothing.
TEST_F(LoggersView, EnterEditsTheSelection)
{
    OpenWithLoggers();
    m_view->OnCommand(CLoggersTree::kAdd);
    // The add has already marked the document modified; with the flag reset, the check at the end
    // shows that the edit set it.
    m_document->SetModifiedFlag(false);
    Select(LoggerItem(0)->child(4));
    // If no dialog came up, the callback and its assertions would never run; the flag makes that
    // case fail.
    bool asked = false;
    WhenDialog([&asked](QWidget* modal) {
        auto* dialog = dynamic_cast<CDiaIO*>(modal);
        ASSERT_NE(dialog, nullptr);
        asked = true;
        dialog->AddressEdit()->setText("D8194");
        dialog->accept();
    });
    Tree().setFocus();
    QTest::keyClick(&Tree(), Qt::Key_Return);
    EXPECT_TRUE(asked);
    EXPECT_EQ(Logger(0).io[4].GetAddress(), "D8194");
    EXPECT_TRUE(DocumentModified());
    ExpectReopensEqualAndResavesIdentical();
}

TEST_F(LoggersView, LoggerEditRunsTheLoggerDialogAndShowsTheNewName)
{
    OpenWithLoggers();
    m_view->OnCommand(CLoggersTree::kAdd);
    m_document->SetModifiedFlag(false);
    Select(LoggerItem(0));
    WhenDialog([](QWidget* modal) {
        auto* dialog = qobject_cast<CLogger*>(modal);
        ASSERT_NE(dialog, nullptr);
        // The new logger's defaults are what the dialog shows.
        EXPECT_EQ(Item<QLineEdit>(*dialog, CLogger::kSampleInterval)->text(), "00:00:30");
        EXPECT_EQ(Item<QLineEdit>(*dialog, CLogger::kSampleCount)->text(), "1000");
        EXPECT_EQ(Item<QLineEdit>(*dialog, CLogger::kSampleFullLimit)->text(), "0");
        EXPECT_TRUE(Item<QRadioButton>(*dialog, CLogger::kChangedRadio)->isChecked());
        EXPECT_EQ(Item<QLineEdit>(*dialog, CLogger::kName)->maxLength(), 8);
        Type(Item<QLineEdit>(*dialog, CLogger::kName), "PUMPS");
        dialog->accept();
    });
    // The current item decides which dialog runs: a logger gives CLogger here, where a slot gave
    // CDiaIO in the tests above.
    m_view->OnOKCommand();
    EXPECT_EQ(Logger(0).name.Get(), "PUMPS");
    EXPECT_EQ(Text(LoggerItem(0)), "Data logger PUMPS");
    EXPECT_TRUE(DocumentModified());
}

TEST_F(LoggersView, DialogNormalisesTheIntervalChecksRangesAndStoresOnOk)
{
    OpenWithLoggers();
    m_view->OnCommand(CLoggersTree::kAdd);
    m_document->SetModifiedFlag(false);
    const std::string before = SavedBytes();

    {
        // This dialog is only shown, not run modally, so the test keeps control and can read its
        // fields between steps. The block ends its life before the second dialog is built on the
        // same logger.
        CLogger dialog(Logger(0), App().GetMainFrame());
        dialog.show();
        auto* interval = Item<QLineEdit>(dialog, CLogger::kSampleInterval);
        interval->setFocus();
        const struct {
            const char* typed;
            // "1:5" gets its missing seconds and two digits for each part; in "120:75:80" each
            // part is cut to its maximum, 99, 59 and 59; "1 2" is not taken as a time and stays as
            // typed.
            const char* shown;
        } cases[] = {{"1:5", "01:05:00"}, {"120:75:80", "99:59:59"}, {"1 2", "1 2"}};
        for (const auto& c : cases) {
            interval->setText(c.typed);
            // setText clears the modified mark and does not emit editingFinished, so both are
            // supplied by hand to look like a user who typed and left the field.
            interval->setModified(true);
            emit interval->editingFinished();
            EXPECT_EQ(interval->text().toStdString(), c.shown) << c.typed;
        }
        dialog.reject();
    }
    EXPECT_EQ(SavedBytes(), before) << "Cancel leaves the logger unchanged";
    EXPECT_FALSE(DocumentModified());

    CLogger dialog(Logger(0), App().GetMainFrame());
    dialog.show();
    // One above the upper limit of 65534. accept hides the dialog only when the checks pass, so
    // isVisible tells whether the value was refused.
    Type(Item<QLineEdit>(dialog, CLogger::kSampleCount), "65535");
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back(), "Please enter an integer between 0 and 65534.");

    Type(Item<QLineEdit>(dialog, CLogger::kSampleCount), "500");
    Type(Item<QLineEdit>(dialog, CLogger::kName), "LOG1");
    // Typed in short form; the logger must hold the full form "00:00:30".
    Type(Item<QLineEdit>(dialog, CLogger::kSampleInterval), "0:0:30");
    Click(dialog, CLogger::kAllRadio);
    dialog.accept();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(Logger(0).name.Get(), "LOG1");
    EXPECT_EQ(Logger(0).sampleCount.GetValue(), 500u);
    EXPECT_EQ(Logger(0).sampleInt.Get(), "00:00:30");
    EXPECT_TRUE(Logger(0).storeAll.GetValue());
    EXPECT_TRUE(DocumentModified());
    ExpectReopensEqualAndResavesIdentical();
}

// A value the terminal refuses keeps the dialog open with the focus on its own box.
TEST_F(LoggersView, AValueTheTerminalRefusesFocusesItsBox)
{
    OpenWithLoggers();
    m_view->OnCommand(CLoggersTree::kAdd);
    m_document->SetModifiedFlag(false);
    const std::string before = SavedBytes();
    CLogger dialog(Logger(0), App().GetMainFrame());
    dialog.show();
    // QApplication::focusWidget reports a widget only in the active window, and the focus checks
    // below depend on it.
    QApplication::setActiveWindow(&dialog);
    Type(Item<QLineEdit>(dialog, CLogger::kName), "LOG1");
    const struct {
        int32_t edit;
        const char* typed;
    } cases[] = {{CLogger::kSampleCount, "0"}, {CLogger::kSampleInterval, "00:00:00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto* edit = Item<QLineEdit>(dialog, c.edit);
        // Put back at the end of each round, so that the next case is refused for its own box and
        // not for the one before.
        const QString old = edit->text();
        Type(edit, c.typed);
        // The focus is moved elsewhere first; finding it on the tested box afterwards shows that
        // accept put it there.
        Item<QLineEdit>(dialog, CLogger::kName)->setFocus();
        dialog.accept();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), edit) << testing::PrintToString(Messages());
        Type(edit, old);
    }
    dialog.reject();
    EXPECT_EQ(SavedBytes(), before);
    EXPECT_FALSE(DocumentModified());
}

// The uniqueness check has to leave out the logger being edited: "A" belongs to logger 0 and is
// refused, while "B" is logger 1's own name and passes.
TEST_F(LoggersView, NameOfAnotherLoggerIsRefusedItsOwnPasses)
{
    OpenWithLoggersAAndB();

    CLogger dialog(Logger(1), App().GetMainFrame());
    dialog.show();
    Type(Item<QLineEdit>(dialog, CLogger::kName), "A");
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back(), "Name is not unique");
    EXPECT_EQ(Logger(1).name.Get(), "B");
    Type(Item<QLineEdit>(dialog, CLogger::kName), "B");
    dialog.accept();
    EXPECT_FALSE(dialog.isVisible());
}

// The name is judged before the signals: a taken name with a signal the driver cannot read
// is told "Name is not unique"; the signal is then told "Invalid I/O" by the terminal's
// check, with the focus left where it was. The driver's own text and a focused address
// came first.
TEST_F(LoggersView, ATakenNameIsToldBeforeABadSignalWhichIsAnInvalidIO)
{
    OpenWithLoggersAAndB();
    m_document->SetModifiedFlag(false);
    Select(LoggerItem(1));
    bool shown = false;
    WhenDialog([&](QWidget* modal) {
        auto* dialog = qobject_cast<CLogger*>(modal);
        ASSERT_NE(dialog, nullptr);
        shown = true;
        auto* name = Item<QLineEdit>(*dialog, CLogger::kName);
        auto* count = Item<QLineEdit>(*dialog, CLogger::kSampleCount);
        // This edit is found by its bare id; the address typed into it ends up in the logger's
        // enableIO, as the checks after the dialog show.
        auto* enable = Item<QLineEdit>(*dialog, 361);
        // Both inputs are wrong at the same time, so the message that appears shows which check
        // comes first.
        Type(enable, "Q");
        Type(name, "A");
        dialog->accept();
        ASSERT_TRUE(dialog->isVisible());
        EXPECT_EQ(Messages().back(), "Name is not unique");
        EXPECT_EQ(dialog->focusWidget(), name);
        EXPECT_EQ(Logger(1).name.Get(), "B");

        Type(name, "C");
        // The sample count is neither the name nor the signal, so a focus moved by the refusal
        // would be noticed.
        count->setFocus(Qt::OtherFocusReason);
        dialog->accept();
        ASSERT_TRUE(dialog->isVisible());
        // The message of the terminal's check (the driver's reason follows it).
        EXPECT_EQ(Messages().back().rfind("Invalid I/O", 0), 0u) << Messages().back();
        EXPECT_EQ(dialog->focusWidget(), count);
        // Two refused attempts must leave the logger and the document untouched; values are stored
        // only when every check passes.
        EXPECT_FALSE(DocumentModified());

        Type(enable, "M8192");
        dialog->accept();
        EXPECT_FALSE(dialog->isVisible());
    });
    m_view->OnOKCommand();
    // Guards against the callback never having run, in which case its checks would have been
    // skipped silently.
    ASSERT_TRUE(shown);
    EXPECT_EQ(Logger(1).name.Get(), "C");
    EXPECT_EQ(Logger(1).enableIO.GetAddress(), "M8192");
    EXPECT_TRUE(DocumentModified());
}

TEST_F(LoggersView, NameOfATrendIsRefused)
{
    // Another project than the default, because the trend needs a graphic block to live in.
    OpenWithLoggers("plant.hna", "graphic");
    m_view->OnCommand(CLoggersTree::kAdd);
    std::vector<DBase*> blocks;
    GetBlockContainer()->CollectChildren(blocks);
    // Takes the first block; an empty project or a block of another class both end as null and
    // stop the test at the assertion.
    auto* block = blocks.empty() ? nullptr : dynamic_cast<DGraphicBlock*>(blocks.front());
    ASSERT_NE(block, nullptr);
    auto* trend = new DGrTrend;
    trend->name.SetText("LEVEL");
    ASSERT_TRUE(block->AddTail(trend));
    // Reset after both the logger and the trend are in place, so that only the dialog could set
    // the flag again.
    m_document->SetModifiedFlag(false);

    CLogger dialog(Logger(0), App().GetMainFrame());
    dialog.show();
    Type(Item<QLineEdit>(dialog, CLogger::kName), "LEVEL");
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back(), "Name is not unique");
    EXPECT_EQ(dialog.focusWidget(), Item<QLineEdit>(dialog, CLogger::kName));
    EXPECT_EQ(Logger(0).name.Get(), "");
    EXPECT_FALSE(DocumentModified());
    // Another case is another name.
    Type(Item<QLineEdit>(dialog, CLogger::kName), "Level");
    dialog.accept();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(Logger(0).name.Get(), "Level");
}

// The registered dialog is reached by list position; a position the list does not hold
// once opened whatever the argument named.
TEST_F(LoggersView, RegisteredDialogOpensOnlyForAPositionOfTheList)
{
    OpenWithLoggers();
    m_view->OnCommand(CLoggersTree::kAdd);
    // The list holds one logger, so 0 is its only position: "1" is just past the end, "-1" lies
    // before the start, and "x" and the empty text are no numbers.
    for (const char* argument : {"1", "-1", "x", ""})
        EXPECT_EQ(CreateRegisteredDialog("CLogger", App().GetMainFrame(), argument), nullptr) << argument;
    // Owned by the pointer although the main frame is passed as parent; a Qt child deleted first
    // removes itself from its parent, so it is not deleted twice.
    std::unique_ptr<QDialog> dialog = CreateRegisteredDialog("CLogger", App().GetMainFrame(), "0");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Data logger");
}

// The tree once held the loggers themselves: one removed elsewhere was then edited through
// a freed object.
TEST_F(LoggersView, LoggerRemovedElsewhereIsNotEditedAndTheTreeFollowsTheChange)
{
    OpenWithLoggers();
    m_view->OnCommand(CLoggersTree::kAdd);
    Select(LoggerItem(0)->child(0));
    // Empties the container behind the view's back: the slot selected above now stands for a
    // logger that no longer exists.
    Loggers().RemoveAll();
    // No callback is registered for a dialog here, since both commands must find the logger gone
    // and return without opening one.
    m_view->OnCommand(CLoggersTree::kEdit);
    m_view->OnCommand(CLoggersTree::kDelete);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The tree catches up with the container on this update: the root stays, without children, and
    // becomes current.
    UpdateAllViewsOfActiveDoc(nullptr, 4, nullptr);
    ASSERT_NE(Tree().topLevelItem(0), nullptr);
    EXPECT_EQ(Tree().topLevelItem(0)->childCount(), 0);
    EXPECT_EQ(Tree().currentItem(), Tree().topLevelItem(0));
}

// A model without loggers chosen in the project settings takes the loggers away while the
// view shows one of their slots.
TEST_F(LoggersView, ModelChangeInTheProjectSettingsTakesTheLoggersAway)
{
    OpenWithLoggers();
    m_view->OnCommand(CLoggersTree::kAdd);
    m_view->OnCommand(CLoggersTree::kAdd);
    Select(LoggerItem(1)->child(4));
    // Scripted ahead, so that a question raised by the model change finds its answer.
    m_prompt.Script(UserPrompt::Answer::Ok);
    // Two dialogs are nested here: the callback for the settings dialog registers a second one for
    // the model chooser before it clicks the button that opens the chooser.
    WhenDialog([](QWidget* dialog) {
        ASSERT_NE(dynamic_cast<CDiaProjSet*>(dialog), nullptr);
        CatalogueEntry entry;
        ASSERT_TRUE(IsModelInCatalogue(TerminalCatalogue::GetModelId("TAVIRO10_200"), entry));
        // The catalogue's text is split into the two parts that the chooser offers in separate
        // lists.
        const auto [family, version] = SplitTerminalName(entry.text);
        WhenModal([family, version](QWidget* chooser) {
            auto* families = chooser->findChild<QListWidget*>("984");
            auto* versions = chooser->findChild<QListWidget*>("985");
            ASSERT_TRUE(families && versions);
            const auto familyItems = families->findItems(QString::fromStdString(family), Qt::MatchExactly);
            ASSERT_EQ(familyItems.size(), 1) << family;
            // The family is selected before the version is looked up, as the second list may
            // depend on the first.
            families->setCurrentItem(familyItems.front());
            const auto versionItems = versions->findItems(QString::fromStdString(version), Qt::MatchExactly);
            ASSERT_EQ(versionItems.size(), 1) << version;
            versions->setCurrentItem(versionItems.front());
            QTest::mouseClick(chooser->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        QTest::mouseClick(dialog->findChild<QPushButton*>("1007"), Qt::LeftButton);
        // Confirms the settings dialog once the chooser is closed; the model is checked after the
        // command returns.
        QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    App().GetMainFrame()->OnCommand(kProjectSettingsCommand);
    ASSERT_EQ(Model().GetModelName(), "TAVIRO10_200") << testing::PrintToString(Messages());
    // The container itself is still there under the new model, only empty.
    EXPECT_EQ(GetLoggerContainer()->GetCount(), 0);
    QApplication::processEvents();
    // The view may have been closed by the change or may still be open; both are accepted. If it
    // is open, even the root item must be gone and the commands must do nothing.
    if (auto* view = dynamic_cast<CLoggersView*>(FindViewOfKind(kViewLoggers))) {
        EXPECT_EQ(view->GetTree().topLevelItemCount(), 0);
        view->OnCommand(CLoggersTree::kEdit);
        view->OnCommand(CLoggersTree::kDelete);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

// The model has no loggers: the menu command is not offered, and the view opened as the
// logger list's editor shows nothing and adds nothing.
TEST_F(LoggersView, ModelWithoutLoggersKeepsTheTreeEmpty)
{
    // Opened without OpenWithLoggers, which asserts that the command brings up the view; here the
    // same command must not.
    OpenFixture("tiny.hna", "shell");
    Settings().WriteProfileString("General", "T30HistoricalLogger", "Yes");
    App().GetMainFrame()->OnCommand(kDataLoggerCommand);
    EXPECT_EQ(FindViewOfKind(kViewLoggers), nullptr);
    ASSERT_TRUE(OpenLoggersView());
    m_view = dynamic_cast<CLoggersView*>(FindViewOfKind(kViewLoggers));
    ASSERT_NE(m_view, nullptr);
    // Not even the root is shown, unlike a model that supports loggers but has none yet, where
    // "Data logging" stands alone.
    EXPECT_EQ(Tree().topLevelItemCount(), 0);
    for (uint32_t command : {CLoggersTree::kAdd, CLoggersTree::kEdit, CLoggersTree::kDelete, CLoggersTree::kExpandAll})
        m_view->OnCommand(command);
    EXPECT_EQ(Tree().topLevelItemCount(), 0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(DocumentModified());
}

TEST_F(LoggersView, PicturesForAPerson)
{
    OpenWithLoggers();
    m_view->OnCommand(CLoggersTree::kAdd);
    // Expanded so that the picture shows the slots as well as the logger.
    m_view->OnCommand(CLoggersTree::kExpandAll);
    m_view->grab().save(QString::fromStdString((std::filesystem::current_path() / "loggers-view.png").string()));
    CLogger dialog(Logger(0), App().GetMainFrame());
    dialog.show();
    dialog.grab().save(QString::fromStdString((std::filesystem::current_path() / "logger-dialog.png").string()));
    // A dialog narrower than its size hint would squeeze its controls; this is the one property of
    // the pictures checked by the test.
    EXPECT_GE(dialog.width(), dialog.sizeHint().width());
}

} // namespace
} // namespace td::test
