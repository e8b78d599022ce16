// The form view base in a real project window of the shell: the window's placement and its
// list's column widths kept per title in "Position", OK and Cancel with the discard
// question, controls that follow the window's size, and printing through the project
// documentation print. The view edits the name of security level 1 of the project's
// passwords.

#include "ui/ShellFixture.h"

#include "core/ProjectAccessors.h"
#include "objects/lists/DPassword.h"
#include "project/DProject.h"
#include "ui/dialogs/CFormViewGeneral.h"
#include "ui/dialogs/CKDPreviewView.h"
#include "ui/dialogs/CKDPrintingDialog.h"
#include "ui/shell/CKDDocTemplate.h"
#include "ui/shell/CKDMdiChildWnd.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/TextCodec.h"
#include "ui/shell/ViewKind.h"
#include "ui/shell/ViewRegistry.h"

#include <QClipboard>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

namespace td::test {
namespace {

// Tests the form view base through a small view with one bound name, a list and two buttons,
// opened in real project windows. The name goes from the project's passwords into the view's own
// copy, from there to the edit, and back to the project only on OK. Placement and column widths
// are written when a window closes and read when one with the same title opens, so many tests
// close a window and open it again. Closing is finished through posted events, which IsOpen() runs
// before it answers.
constexpr uint32_t kTemplate = 230;
// The size the controls below are laid out for. They have to fit inside it: the buttons end at 220
// + 70 = 290 across and the list at 40 + 120 = 160 down.
const QSize kFormSize(300, 200);

// The smallest view that uses each hook of the base tested here: binding, loading, storing,
// validation, resizing and the list. The controls are public so that the tests can type into them
// and click them directly.
class PasswordNameView : public CFormViewGeneral {
public:
    explicit PasswordNameView(std::string title) : CFormViewGeneral(kTemplate, kFormSize), m_title(std::move(title))
    {
        name = new QLineEdit(GetForm());
        name->setGeometry(10, 10, 200, 24);
        list = new QTreeWidget(GetForm());
        list->setColumnCount(3);
        list->setGeometry(10, 40, 200, 120);
        ok = new QPushButton("OK", GetForm());
        ok->setGeometry(220, 10, 70, 24);
        cancel = new QPushButton("Cancel", GetForm());
        cancel->setGeometry(220, 40, 70, 24);
        // The ids tie the two buttons to the OK and Cancel commands. Cancel's id is also used in
        // SetupResizeLayout to find the control.
        SetDialogItemId(ok, kIdOk);
        SetDialogItemId(cancel, kIdCancel);
    }

    std::string GetViewTitle() const override { return m_title; }
    // Describes the view's items by index; false means there is no item n. The single item links a
    // field of m_copy, the variable m_name and the edit control, so loading, storing and
    // validation all work from this one description.
    bool DescribeItem(int n, FieldBinding& record) override
    {
        if (n != 0)
            return false;
        // Bound to the view's copy and not to the project, so typing changes nothing in the
        // project until StoreToProject runs.
        record.BindFieldKind6(m_copy.names[0]);
        record.BindVariable(m_name);
        record.SetControl(name);
        record.SetDialog(GetForm());
        return true;
    }

    QLineEdit* name;
    QTreeWidget* list;
    QPushButton* ok;
    QPushButton* cancel;

protected:
    void AfterInitialUpdate() override
    {
        // The order matters: the copy is filled from the project, LoadItems reads it through the
        // binding, and UpdateData(false) then shows the result in the controls. Loading before the
        // copy is filled would show an empty password set.
        m_copy.Assign(*GetProjectPassword());
        LoadItems();
        UpdateData(false);
    }
    void SetupResizeLayout() override
    {
        // The four numbers say how much of the window's extra size goes to the left edge, the
        // width, the top edge and the height, in that order. The name only widens, the list grows
        // both ways, OK moves right, and Cancel moves right and down.
        GetResizeManager().AddControl(name, 0, 1, 0, 0);
        GetResizeManager().AddControl(list, 0, 1, 0, 1);
        GetResizeManager().AddControl(ok, 1, 0, 0, 0);
        GetResizeManager().AddControl(kIdCancel, 1, 0, 1, 0);
    }
    void StoreToProject() override
    {
        // The reverse of loading: the items go into the copy first, and only then does the copy
        // replace the project's passwords.
        StoreItems();
        GetProjectPassword()->Assign(m_copy);
    }
    // Names the list whose column widths the base keeps under the window's key with "_ListCtrl"
    // added.
    QTreeView* GetListCtrl() const override { return list; }
    bool Validate() override
    {
        FieldBinding failing;
        return AreItemsValid(failing);
    }

private:
    std::string m_title;
    DPassword m_copy;
    std::string m_name;
};

class FormViewTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_TRUE(Start());
        // A project document has to be open before a view window can be made, since the view
        // factory is called with one.
        ASSERT_NE(App().GetDocTemplate()->OpenDocumentFile(std::string()), nullptr);
        // Focus moves only inside the active window.
        App().GetMainFrame()->show();
        QApplication::setActiveWindow(App().GetMainFrame());
    }

    // A new project window of the kind showing a view with the title.
    PasswordNameView* Open(const std::string& title, int32_t kind = kViewLeds)
    {
        // The factory stands in for the view that the kind would normally show, and holds its own
        // copy of the title. Its address is passed on, so it has to live until CreateViewFrame
        // returns. If the window cannot be made or holds another view, the cast gives null and the
        // caller's assertion reports it.
        const ViewFactory factory = [title](CKDWinDoc&) -> QWidget* { return new PasswordNameView(title); };
        auto* view = dynamic_cast<PasswordNameView*>(App().GetMainFrame()->CreateViewFrame(kind, &factory));
        // The scroll bars follow the window's size once the events are through.
        QCoreApplication::processEvents();
        // The offscreen platform activates every window it shows, the view's floating
        // palettes too: the main window takes the focus back as a desktop leaves it there.
        QApplication::setActiveWindow(App().GetMainFrame());
        return view;
    }
    // Accepts null, so one assertion on the frame covers both a missing view and a missing window.
    static CKDMdiChildWnd* FrameOf(CFormViewGeneral* view) { return view ? view->GetFrame() : nullptr; }
    static bool IsOpen(const QPointer<CKDMdiChildWnd>& frame)
    {
        QCoreApplication::processEvents();
        // Objects marked with deleteLater() are not removed by processEvents() here, because no
        // event loop has been entered. They are sent their deletion explicitly, after which the
        // caller's QPointer reads null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return frame && frame->GetDocument();
    }
    std::string Entry(const std::string& key) { return Settings().GetProfileString("Position", key); }
};

TEST_F(FormViewTest, PlacementIsStoredPerTitleAndAMinimisedWindowOpensRestored)
{
    // The maximised case comes last because each round opens from the entry the round before left.
    // The first two rounds end with a normal window; after a maximised one, the next would open
    // maximised.
    const struct {
        const char* state;
        const char* show;
        bool maximised;
    } cases[] = {{"normal", "1", false}, {"minimised", "2", false}, {"maximised", "3", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        PasswordNameView* view = Open("Places");
        CKDMdiChildWnd* frame = FrameOf(view);
        ASSERT_NE(frame, nullptr);
        const std::string key = frame->windowTitle().toStdString();
        // Set while the window is still normal, so this is the rectangle it returns to. The entry
        // must hold it even when the window is closed minimised or maximised.
        frame->setGeometry(15, 25, 400, 300);
        if (c.show == std::string("2"))
            frame->showMinimized();
        else if (c.maximised)
            frame->showMaximized();
        frame->close();
        // The first number is the show state. The last four are left, top, right and bottom: 15 +
        // 400 = 415 and 25 + 300 = 325.
        EXPECT_EQ(Entry(key), std::string(c.show) + ",-1,-1,-1,-1,15,25,415,325");

        frame = FrameOf(Open("Places"));
        ASSERT_NE(frame, nullptr);
        EXPECT_FALSE(frame->isMinimized());
        EXPECT_EQ(frame->isMaximized(), c.maximised);
        // A maximised window has the size of its area, so its geometry says nothing about the
        // stored rectangle.
        if (!c.maximised) {
            EXPECT_EQ(frame->geometry(), QRect(15, 25, 400, 300));
        }
        frame->close();
    }
}

TEST_F(FormViewTest, TitlesTheSettingsFileCannotNameStillKeepTheirPlacement)
{
    // Without this, "=" in a title split the entry's line in the file: the placement was
    // lost and a stray entry took its place.
    CKDMdiChildWnd* frame = FrameOf(Open("Rate=5"));
    ASSERT_NE(frame, nullptr);
    frame->setGeometry(30, 40, 380, 280);
    frame->close();
    // Reads the settings from the file again; otherwise values still in memory could hide an entry
    // that was written wrongly.
    Settings().Reload();
    for (const std::string& name : Settings().GetValueNames("Position"))
        EXPECT_EQ(name.find('='), std::string::npos) << name;
    frame = FrameOf(Open("Rate=5"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->geometry(), QRect(30, 40, 380, 280));
}

TEST_F(FormViewTest, WithoutAnEntryTheWindowShowsTheWholeForm)
{
    PasswordNameView* view = Open("Fresh");
    ASSERT_NE(view, nullptr);
    // The inside of the window matches the form exactly, so nothing needs scrolling. The frame is
    // larger by its borders and title.
    EXPECT_EQ(view->viewport()->size(), kFormSize);
    EXPECT_EQ(view->GetPositionKey(), FrameOf(view)->windowTitle().toStdString());
}

TEST_F(FormViewTest, DamagedEntriesReadMissingNumbersAsZero)
{
    CKDMdiChildWnd* first = FrameOf(Open("Damaged"));
    ASSERT_NE(first, nullptr);
    const std::string key = first->windowTitle().toStdString();
    first->close();
    // A size of nothing would leave a window no one can see: the window keeps its place.
    Settings().WriteProfileString("Position", key, "1,0,0");
    // Of the nine numbers only three are there. The other six count as zero, and with them the
    // right and bottom edges, so the stored rectangle has a width and height of 0.
    CKDMdiChildWnd* frame = FrameOf(Open("Damaged"));
    ASSERT_NE(frame, nullptr);
    EXPECT_GT(frame->width(), 0);
    EXPECT_GT(frame->height(), 0);
    EXPECT_FALSE(frame->isMinimized());
}

TEST_F(FormViewTest, ColumnWidthsTakeAsManyNumbersAsThereAreColumns)
{
    PasswordNameView* first = Open("Columns");
    ASSERT_NE(first, nullptr);
    const std::string key = FrameOf(first)->windowTitle().toStdString();
    // Taken from a window opened before any widths were stored, so this is the width a column has
    // on its own.
    const int third = first->list->header()->sectionSize(2);
    const int widest = first->list->header()->maximumSectionSize();
    const int narrowest = first->list->header()->minimumSectionSize();
    FrameOf(first)->close();

    // Spaces around a number do not matter. 99999999999 is too large for a 32-bit integer and must
    // end at the widest column instead of wrapping round; "x7" does not start with a number, so
    // that column keeps its width.
    const struct {
        const char* stored;
        int widths[3];
    } cases[] = {
        {"50,60", {50, 60, third}},          // fewer numbers: the others keep their widths
        {"70, 80 ,90,100", {70, 80, 90}},    // more numbers: the extra ones are ignored
        {"", {third, third, third}},
        // Numbers beyond what a column can be give the widest and the narrowest column.
        {"99999999999,-5,x7", {widest, narrowest, third}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // Written before the view opens, because the stored widths are applied while the window is
        // being set up.
        Settings().WriteProfileString("Position", key + "_ListCtrl", c.stored);
        PasswordNameView* view = Open("Columns");
        ASSERT_NE(view, nullptr);
        for (int column = 0; column < 3; ++column) {
            if (c.stored[0] == '\0')
                continue;
            EXPECT_EQ(view->list->header()->sectionSize(column), c.widths[column]) << column;
        }
        // Changes one column so that closing has something new to write. The expected text takes
        // the other two widths from the header, which gives "50,33," and the third width in the
        // first case.
        view->list->header()->resizeSection(1, 33);
        const QString widths = QString("%1,33,%2")
                                   .arg(view->list->header()->sectionSize(0))
                                   .arg(view->list->header()->sectionSize(2));
        FrameOf(view)->close();
        EXPECT_EQ(Entry(key + "_ListCtrl"), widths.toStdString());
    }
}

TEST_F(FormViewTest, TwoViewsWithEqualTitlesShareOneEntry)
{
    CKDMdiChildWnd* leds = FrameOf(Open("Shared", kViewLeds));
    ASSERT_NE(leds, nullptr);
    leds->setGeometry(5, 6, 350, 250);
    // Closed before the second window opens, so that the second finds the entry already written.
    leds->close();
    CKDMdiChildWnd* alarms = FrameOf(Open("Shared", kViewAlarms));
    ASSERT_NE(alarms, nullptr);
    EXPECT_EQ(alarms->geometry(), QRect(5, 6, 350, 250));
    alarms->setGeometry(7, 8, 360, 260);
    alarms->close();
    // The section also holds the column widths, so these names are left out of the count. The
    // check below takes the first name, which relies on the placement being listed ahead of the
    // widths.
    const std::vector<std::string> names = Settings().GetValueNames("Position");
    EXPECT_EQ(std::count_if(names.begin(), names.end(),
                            [](const std::string& name) { return name.find("_ListCtrl") == std::string::npos; }),
              1);
    // The second window's rectangle has replaced the first: 7 + 360 = 367 and 8 + 260 = 268.
    EXPECT_EQ(Entry(names.front()), "1,-1,-1,-1,-1,7,8,367,268");
}

TEST_F(FormViewTest, CancelAsksBeforeDiscardingAndNoKeepsTheWindowWithItsFocus)
{
    PasswordNameView* view = Open("Discard");
    // A QPointer and not a plain pointer, because the window may be deleted during the test and
    // IsOpen() has to notice it.
    QPointer<CKDMdiChildWnd> frame = FrameOf(view);
    ASSERT_NE(frame, nullptr);
    view->name->setFocus();
    QTest::keyClicks(view->name, "Boss");
    EXPECT_TRUE(frame->windowTitle().endsWith(" *"));
    // Four letters were typed, but the mark for changes is added only once.
    EXPECT_FALSE(frame->windowTitle().endsWith(" * *"));

    // The answer is set up before the click, since the question is asked and answered while the
    // click is being handled.
    m_prompt.Script(UserPrompt::Answer::No);
    // Moves the focus off the edit first, so that finding it there again after No shows that the
    // view put it back.
    view->cancel->setFocus();
    QTest::mouseClick(view->cancel, Qt::LeftButton);
    ASSERT_TRUE(IsOpen(frame));
    ASSERT_EQ(m_prompt.Asked().size(), 1u);
    EXPECT_EQ(m_prompt.Asked()[0].text, "Changes have been made. These will be discarded. Proceed?");
    EXPECT_EQ(m_prompt.Asked()[0].caption, "Discard changes");
    EXPECT_EQ(QApplication::focusWidget(), view->name);
    EXPECT_TRUE(view->IsModified());

    m_prompt.Script(UserPrompt::Answer::Yes);
    QTest::mouseClick(view->cancel, Qt::LeftButton);
    EXPECT_FALSE(IsOpen(frame));
    std::string name;
    GetProjectPassword()->names[0].GetText(name);
    EXPECT_NE(name, "Boss");
}

TEST_F(FormViewTest, OkStoresIntoTheProjectAndClosesWithoutAQuestion)
{
    PasswordNameView* view = Open("Store");
    QPointer<CKDMdiChildWnd> frame = FrameOf(view);
    ASSERT_NE(frame, nullptr);
    view->name->setFocus();
    QTest::keyClicks(view->name, "Chief");
    QTest::mouseClick(view->ok, Qt::LeftButton);
    EXPECT_FALSE(IsOpen(frame));
    EXPECT_TRUE(m_prompt.Asked().empty());
    std::string name;
    GetProjectPassword()->names[0].GetText(name);
    EXPECT_EQ(name, "Chief");
    // Closing the view does not save the project: the change is now in the document, which counts
    // as modified.
    EXPECT_TRUE(GetActiveDoc()->IsModified());
}

TEST_F(FormViewTest, AnInvalidItemKeepsTheWindowOpenWithItsTextSelected)
{
    PasswordNameView* view = Open("Invalid");
    QPointer<CKDMdiChildWnd> frame = FrameOf(view);
    ASSERT_NE(frame, nullptr);
    std::string before;
    // Read before anything is typed, to show at the end that the refused text did not reach the
    // project.
    GetProjectPassword()->names[0].GetText(before);
    view->name->setFocus();
    // 41 characters are more than the field takes, yet the edit itself accepts them; the refusal
    // comes only with OK.
    const QString tooLong(41, QChar('n'));
    QTest::keyClicks(view->name, tooLong);
    view->OnOKCommand();
    EXPECT_TRUE(IsOpen(frame));
    EXPECT_EQ(m_prompt.Asked().size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), view->name);
    // The whole text is selected, so the user can type over it at once.
    EXPECT_EQ(view->name->selectedText(), tooLong);
    EXPECT_TRUE(view->IsModified());
    std::string after;
    GetProjectPassword()->names[0].GetText(after);
    EXPECT_EQ(after, before);
}

TEST_F(FormViewTest, ClipboardCommandsReachTheFocusedEditOnly)
{
    PasswordNameView* view = Open("Clipboard");
    ASSERT_NE(view, nullptr);
    CMainFrame& mainFrame = *App().GetMainFrame();
    view->ok->setFocus();
    bool enabled = true;
    // The view still claims the command when a button has the focus, but reports it as disabled.
    // The flag starts as true so that the false must come from this call.
    ASSERT_TRUE(view->HandlesCommand(CFormViewGeneral::kEditCopy, enabled));
    EXPECT_FALSE(enabled);

    view->name->setFocus();
    view->name->setText("Keeper");
    view->name->selectAll();
    QApplication::clipboard()->clear();
    // Sent through the main window, as a menu would do it, so the way from there to the active
    // view is tested too.
    mainFrame.OnCommand(CFormViewGeneral::kEditCut);
    EXPECT_EQ(QApplication::clipboard()->text(), "Keeper");
    EXPECT_EQ(view->name->text(), "");
    mainFrame.OnCommand(CFormViewGeneral::kEditPaste);
    mainFrame.OnCommand(CFormViewGeneral::kEditPaste);
    EXPECT_EQ(view->name->text(), "KeeperKeeper");
    view->name->setSelection(0, 4);
    mainFrame.OnCommand(CFormViewGeneral::kEditCopy);
    EXPECT_EQ(QApplication::clipboard()->text(), "Keep");

    // Without a focused edit the command does nothing.
    view->ok->setFocus();
    mainFrame.OnCommand(CFormViewGeneral::kEditPaste);
    EXPECT_EQ(view->name->text(), "KeeperKeeper");
}

TEST_F(FormViewTest, ControlsGrowWithTheWindowAndNeverShrinkBelowTheirPlace)
{
    PasswordNameView* view = Open("Sizes");
    CKDMdiChildWnd* frame = FrameOf(view);
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(view->viewport()->size(), kFormSize);
    // What the frame adds around the form. Adding it to each size below gives the inside exactly
    // the size meant.
    const QSize chrome = frame->size() - kFormSize;

    frame->resize(kFormSize + QSize(40, 30) + chrome);
    QCoreApplication::processEvents();
    // The inside is 40 wider and 30 higher: the name goes from 200 to 240 across, the list to 240
    // by 150, OK moves from 220 to 260, and Cancel also moves down from 40 to 70.
    EXPECT_EQ(view->name->geometry(), QRect(10, 10, 240, 24));
    EXPECT_EQ(view->list->geometry(), QRect(10, 40, 240, 150));
    EXPECT_EQ(view->ok->geometry(), QRect(260, 10, 70, 24));
    EXPECT_EQ(view->cancel->geometry(), QRect(260, 70, 70, 24));

    frame->resize(kFormSize - QSize(100, 80) + chrome);
    QCoreApplication::processEvents();
    // A window smaller than the form counts as having no extra size, so each control is back at
    // its original place and size.
    EXPECT_EQ(view->name->geometry(), QRect(10, 10, 200, 24));
    EXPECT_EQ(view->list->geometry(), QRect(10, 40, 200, 120));
    EXPECT_EQ(view->ok->geometry(), QRect(220, 10, 70, 24));
    EXPECT_EQ(view->cancel->geometry(), QRect(220, 40, 70, 24));
    // The form scrolls instead.
    EXPECT_GT(view->horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(view->verticalScrollBar()->maximum(), 0);
}

TEST_F(FormViewTest, PrintingWritesTheDocumentationAndReportsAJobThatCannotStart)
{
    PasswordNameView* view = Open("Print");
    ASSERT_NE(view, nullptr);
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    const std::filesystem::path pdf = m_temp / "print.pdf";
    printer.setOutputFileName(FromPath(pdf));
    EXPECT_TRUE(view->PrintTo(printer));
    EXPECT_EQ(ReadBytes(pdf).substr(0, 5), "%PDF-");
    EXPECT_TRUE(m_prompt.Asked().empty());
    EXPECT_FALSE(CMainFrame::IsToolPalettesSuspended());

    // Cancel in the progress window stops the job; the file printed before stays as it was.
    // Without this, the cancelled job left a half-written file in its place.
    std::ofstream(pdf) << "kept";
    // PrintTo does not return until the job ends, so the cancelling is queued beforehand and runs
    // once the job handles events. It looks for the visible progress window among all top-level
    // windows.
    QTimer::singleShot(0, [] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* progress = qobject_cast<CKDPrintingDialog*>(window); progress && progress->isVisible())
                progress->reject();
        }
    });
    EXPECT_FALSE(view->PrintTo(printer));
    EXPECT_EQ(ReadBytes(pdf), "kept");
    // The cancelled job must not leave its partial output beside the file either.
    EXPECT_FALSE(std::filesystem::exists(m_temp / "print.pdf.part"));

    printer.setOutputFileName(FromPath(m_temp / "missing" / "print.pdf"));
    EXPECT_FALSE(view->PrintTo(printer));
    // Exactly one message: the cancelled job before it reported nothing, as the user stopped it on
    // purpose.
    ASSERT_EQ(Messages(), std::vector<std::string>{"Could not start print job."});
    // The palettes have to come back after a job that failed as well as after one that succeeded.
    EXPECT_FALSE(CMainFrame::IsToolPalettesSuspended());
}

TEST_F(FormViewTest, OkAndCancelWaitWhileThePreviewIsOpen)
{
    PasswordNameView* view = Open("Preview");
    QPointer<CKDMdiChildWnd> frame = FrameOf(view);
    ASSERT_NE(frame, nullptr);
    bool checked = false;
    // Registered before the preview opens, because OnFilePrintPreview returns only when the
    // preview is closed. The checks and the closing therefore have to happen in here.
    WhenModal([&](QWidget* modal) {
        checked = true;
        EXPECT_TRUE(CKDPreviewView::IsShowing());
        EXPECT_EQ(frame->GetFrameHelpId(), 114u);
        EXPECT_TRUE(CMainFrame::IsToolPalettesSuspended());
        // Both commands must do nothing while the preview is open; otherwise the window under it
        // would close.
        view->OnOKCommand();
        view->OnCancelCommand();
        qobject_cast<QDialog*>(modal)->reject();
    });
    view->OnFilePrintPreview();
    // Without this the test would pass even if no preview had appeared and none of the checks
    // above had run.
    EXPECT_TRUE(checked);
    EXPECT_TRUE(IsOpen(frame));
    EXPECT_FALSE(CKDPreviewView::IsShowing());
    // The frame shows the preview's help id only for as long as the preview is open, then its own
    // again.
    EXPECT_EQ(frame->GetFrameHelpId(), kTemplate);
    EXPECT_FALSE(CMainFrame::IsToolPalettesSuspended());
}

} // namespace
} // namespace td::test
