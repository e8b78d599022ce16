// Project windows by view kind: opening and activating views, keys, titles, close checks,
// the blocks the windows stand for, document updates and the route to the active view.
// The views are small test views registered for their kinds.

#include "ui/ShellFixture.h"

#include "driverhost/CRefIOTable.h"
#include "core/ProjectAccessors.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/lists/DSymbol.h"
#include "project/ActiveViewSeam.h"
#include "project/DProject.h"
#include "terminal/THardware.h"
#include "terminal/Terminal.h"
#include "terminal/TerminalCatalogue.h"
#include "ui/shell/CIconStatusBar.h"
#include "ui/shell/CKDDocTemplate.h"
#include "ui/shell/CKDMdiChildWnd.h"
#include "ui/shell/CKDView.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/ViewKind.h"
#include "ui/shell/ViewOpening.h"
#include "ui/shell/ViewRegistry.h"

#include <QDialog>
#include <QMdiArea>

#include <functional>
#include <map>
#include <tuple>

namespace td::test {
namespace {

class TestView : public QWidget, public CKDView {
public:
    // The key is taken while the view is being constructed, so whoever opens a keyed view has to
    // set the pending key for that kind beforehand. When nothing is pending the key stays empty.
    explicit TestView(int32_t kind) : key(TakePendingOpenKey(kind)) {}

    void OnUpdate(CKDView* sender, int32_t hint, DBase* object) override
    {
        // Calls are kept in arrival order, and the pointers are stored only to be compared, so a
        // test can match the whole sequence at once.
        updates.emplace_back(sender, hint, object);
    }
    bool CanClose() override
    {
        // Counted before the answer is given, so a test can tell a view that refused from one that
        // was never asked.
        ++closeChecks;
        return allowClose;
    }
    std::string GetViewTitle() const override { return title; }
    bool IsViewModified() const override { return modified; }
    std::optional<int32_t> GetViewKey() const override { return key; }
    void OnFrameActivate() override { ++activations; }
    bool ApplyToSelection(CRefIOTable&) override { return selectionAnswer; }
    // Appends without clearing, which lets the selections of several views gather in one list;
    // duplicates are kept.
    void CollectSelection(std::vector<DBase*>& list) override { list.insert(list.end(), selection.begin(), selection.end()); }
    void ClearUndo() override { ++undoClears; }

    std::optional<int32_t> key;
    std::string title;
    bool modified = false;
    bool allowClose = true;
    int closeChecks = 0;
    int activations = 0;
    int undoClears = 0;
    bool selectionAnswer = true;
    std::vector<DBase*> selection;
    std::vector<std::tuple<CKDView*, int32_t, DBase*>> updates;
};


// Adds view registration and window helpers to the shell fixture. The tests call Start() before
// NewDocument(), and most then reach windows through the active child frame, so the order in which
// windows are created decides what the helpers return.
class ViewOpeningTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // Saved before the test body runs, because starting the program can change the default
        // kind; TearDown puts this value back.
        m_defaultKind = GetDefaultViewKind();
        // The first window of a document shows the block list, whose view is not built.
        Settings().WriteProfileInt("General", "BlockListAsDefault", 1);
    }
    void TearDown() override
    {
        // The registered factories capture this fixture, so they are replaced by empty ones before
        // it is destroyed. A factory left behind would increment m_made in a dead object when a
        // later test opened that kind.
        for (int32_t kind : m_registered)
            RegisterViewFactory(kind, {});
        SetDefaultViewKind(m_defaultKind);
        ShellTest::TearDown();
    }

    // Views of the kinds are made by the test; each one made is counted.
    void Register(std::initializer_list<int32_t> kinds)
    {
        for (int32_t kind : kinds) {
            m_registered.push_back(kind);
            // The kind is captured by value because the factory runs long after this loop has
            // ended. It is needed twice: for the count and for the pending key the view takes.
            RegisterViewFactory(kind, [this, kind](CKDWinDoc&) -> QWidget* {
                ++m_made[kind];
                return new TestView(kind);
            });
        }
    }

    CKDWinDoc* NewDocument()
    {
        // A helper that returns a value cannot use ASSERT, so a failure here is reported but the
        // test carries on with the null pointer.
        CKDWinDoc* document = App().GetDocTemplate()->OpenDocumentFile(std::string());
        EXPECT_NE(document, nullptr);
        return document;
    }

    CMainFrame& Frame() { return *App().GetMainFrame(); }
    // Counts the windows in the shared MDI area, whichever document they belong to. The window a
    // new document opens with is included, so one document with one opened view gives 2.
    int WindowCount() { return static_cast<int>(Frame().GetMdiArea()->subWindowList().size()); }
    static TestView* Active()
    {
        // Null means either that no child window is active or that the active one holds a view
        // other than a TestView. Tests that dereference the result must have registered the kind
        // first.
        CKDMdiChildWnd* frame = GetActiveChildFrame();
        return frame ? dynamic_cast<TestView*>(frame->GetView()) : nullptr;
    }
    // A new window of the kind on the active document, its view made by a test view.
    TestView* CreateWindow(int32_t kind)
    {
        // This factory is passed straight to the frame and bypasses the registry, so windows made
        // here are not counted in m_made and need no Register call. To give the view a key, call
        // SetPendingOpenKey for the kind first.
        const ViewFactory factory = [kind](CKDWinDoc&) -> QWidget* { return new TestView(kind); };
        return dynamic_cast<TestView*>(Frame().CreateViewFrame(kind, &factory));
    }

    // Filled only by the factories that Register installs. Reading it with square brackets inserts
    // a zero entry, so a test that checks for an empty map must not look up a kind that way first.
    std::map<int32_t, int> m_made;
    std::vector<int32_t> m_registered;
    int32_t m_defaultKind = 0;
};

TEST_F(ViewOpeningTest, OpeningAListTwiceActivatesAndRestoresTheFirstWindow)
{
    ASSERT_TRUE(Start());
    // After the start, which registers the program's own alarm view.
    Register({kViewAlarms});
    NewDocument();
    CKDMdiChildWnd* first = GetActiveChildFrame();
    ASSERT_TRUE(OpenAlarmView());
    CKDMdiChildWnd* alarms = GetActiveChildFrame();
    ASSERT_NE(alarms, first);
    EXPECT_EQ(alarms->GetViewKind(), kViewAlarms);
    alarms->showMinimized();
    // The alarm window is minimised and then deactivated by hand, so the second open has both
    // things to undo. Had it stayed active, the checks below would pass even if opening did
    // nothing.
    Frame().GetMdiArea()->setActiveSubWindow(first);
    ASSERT_EQ(GetActiveChildFrame(), first);

    EXPECT_TRUE(OpenAlarmView());
    EXPECT_EQ(m_made[kViewAlarms], 1);
    EXPECT_EQ(WindowCount(), 2);
    EXPECT_EQ(GetActiveChildFrame(), alarms);
    EXPECT_FALSE(alarms->isMinimized());
}

TEST_F(ViewOpeningTest, EditorsAreOpenOncePerBlockNumber)
{
    Register({kViewGraphicBlockEditor, kViewTextBlockEditor});
    ASSERT_TRUE(Start());
    NewDocument();
    ASSERT_TRUE(OpenGraphicBlockEditor(4));
    ASSERT_TRUE(OpenGraphicBlockEditor(5));
    EXPECT_EQ(Active()->key, 5);
    ASSERT_TRUE(OpenGraphicBlockEditor(4));
    EXPECT_EQ(Active()->key, 4);

    // Block 5 already has an editor, so the count of views made stays at 2. Block 6 has none, and
    // opening it raises the count to 3.
    EXPECT_TRUE(OpenGraphicBlockEditor(5));
    EXPECT_EQ(Active()->key, 5);
    EXPECT_EQ(m_made[kViewGraphicBlockEditor], 2);
    EXPECT_TRUE(OpenGraphicBlockEditor(6));
    EXPECT_EQ(Active()->key, 6);
    EXPECT_EQ(m_made[kViewGraphicBlockEditor], 3);
    // The text editor of block 5 is a view of another kind.
    EXPECT_TRUE(OpenTextBlockEditor(5));
    EXPECT_EQ(GetActiveChildFrame()->GetViewKind(), kViewTextBlockEditor);
    // The document's first window, graphic editors for blocks 4, 5 and 6, and the text editor for
    // block 5 make five.
    EXPECT_EQ(WindowCount(), 5);
    // A key left pending would be picked up by the next view constructed for this kind, which
    // would then claim the wrong block.
    EXPECT_EQ(TakePendingOpenKey(kViewGraphicBlockEditor), std::nullopt);

    // Without a key the first matching view is returned, here the editor of block 4, which was
    // opened before those of 5 and 6.
    EXPECT_EQ(FindViewOfKind(kViewGraphicBlockEditor, 4), FindViewOfKind(kViewGraphicBlockEditor));
    EXPECT_EQ(FindViewOfKind(kViewGraphicBlockEditor, 7), nullptr);
    // Found without being activated.
    EXPECT_TRUE(ActivateViewOfKind(kViewGraphicBlockEditor, 4, false));
    EXPECT_EQ(GetActiveChildFrame()->GetViewKind(), kViewTextBlockEditor);
    EXPECT_FALSE(ActivateViewOfKind(kViewGraphicBlockEditor, 7, true));
}

TEST_F(ViewOpeningTest, ViewsOfAnotherDocumentAreNeverFound)
{
    ASSERT_TRUE(Start());
    // After the start, which registers the program's own alarm view.
    Register({kViewAlarms});
    CKDWinDoc* first = NewDocument();
    ASSERT_TRUE(OpenAlarmView());
    CKDWinDoc* second = NewDocument();
    // The first document still has its alarm window open, but the search covers only the active
    // document, which is now the second. Opening therefore makes a second view, and each document
    // ends with two frames: its first window and its own alarm list.
    EXPECT_EQ(FindViewOfKind(kViewAlarms), nullptr);
    EXPECT_TRUE(OpenAlarmView());
    EXPECT_EQ(m_made[kViewAlarms], 2);
    EXPECT_EQ(first->GetFrames().size(), 2u);
    EXPECT_EQ(second->GetFrames().size(), 2u);
}

TEST_F(ViewOpeningTest, WithoutADocumentEveryFunctionAnswersFalseOrNullAndMakesNothing)
{
    // Factories are registered for the whole range of kinds, so a false answer below comes from
    // the lack of a document and not from a kind that has no view.
    Register({kViewBlockList, kViewFunctionKeys, kViewLeds, kViewAlarms, kViewTimeChannels, kViewSymbolManager,
              kViewTextBlockEditor, kViewGraphicBlockEditor, kViewTest, kViewAlarmGroups, kViewTextLibrary,
              kViewTextLibraryTable, kViewLanguageLibrary, kViewBlockDiagram, kViewIOXReference, kViewSymbol,
              kViewNameList, kViewLangXref, kViewLoggers});
    ASSERT_TRUE(Start());
    const std::vector<std::function<bool()>> openers = {
        OpenBlockListView,      OpenFunctionKeyView,     OpenLedView,
        OpenAlarmView,          OpenTimeChannelView,     OpenSymbolManagerView,
        [] { return OpenTextBlockEditor(1); }, [] { return OpenGraphicBlockEditor(1); }, OpenTestView,
        OpenAlarmGroupView,     OpenTextLibraryView,     [] { return OpenTextLibraryTableView(0); },
        OpenLanguageLibraryView, OpenBlockDiagramView,   OpenIOXReferenceView,
        [] {
            DSymbol symbol;
            return OpenSymbolEditor(symbol, false);
        }, OpenNameListView, OpenLangXrefView, OpenLoggersView};
    // The index into the list is reported as the view kind, so the openers must stay in the order
    // of the kind numbers. The size check stops the test when a kind is added without an opener
    // here.
    ASSERT_EQ(openers.size(), static_cast<size_t>(kViewKindCount));
    for (size_t kind = 0; kind < openers.size(); ++kind)
        EXPECT_FALSE(openers[kind]()) << "view kind " << kind;
    EXPECT_EQ(FindViewOfKind(kViewAlarms), nullptr);
    EXPECT_FALSE(ActivateViewOfKind(kViewAlarms, std::nullopt, true));
    EXPECT_EQ(GetActiveFrameBlock(), nullptr);
    // Nothing is asserted about this call directly; it only has to return normally when there is
    // no document to update.
    UpdateAllViewsOfActiveDoc(nullptr, 4, nullptr);
    EXPECT_EQ(WindowCount(), 0);
    EXPECT_TRUE(m_made.empty());
    // The open functions that got as far as making a window report the failed command.
    EXPECT_FALSE(Messages().empty());
    for (const std::string& message : Messages())
        EXPECT_EQ(message, "Command failed.");
}

TEST_F(ViewOpeningTest, AKindWithoutAViewOpensNothingAndTheStatusBarSaysSo)
{
    // New documents open on the block diagram, whose view only the program registers.
    Settings().WriteProfileInt("General", "BlockListAsDefault", 0);
    ASSERT_TRUE(Start());
    EXPECT_EQ(GetDefaultViewKind(), kViewBlockDiagram);
    CKDWinDoc* document = NewDocument();
    // The document's first window opens on the block list in its place.
    ASSERT_EQ(WindowCount(), 1);
    CKDMdiChildWnd* first = GetActiveChildFrame();
    EXPECT_EQ(first->GetViewKind(), kViewBlockList);
    EXPECT_NE(first->GetView(), nullptr);
    // Falling back to the block list applies to that one window; the default kind itself is left
    // unchanged.
    EXPECT_EQ(GetDefaultViewKind(), kViewBlockDiagram);

    // Outside a command the view's class is all there is to name.
    EXPECT_FALSE(OpenBlockDiagramView());
    EXPECT_EQ(WindowCount(), 1);
    // The failure is shown in the first status bar pane and not as a message, which is why the
    // message list must still be empty.
    EXPECT_TRUE(Frame().GetStatusBar()->GetPaneText(0).contains("CViewBlockDiagram"));
    EXPECT_TRUE(Messages().empty());

    // With the flag cleared, closing the last window has no unsaved changes to ask about. The
    // posted deletions are then delivered by hand, since no event loop is running here to do it,
    // before the document list is checked.
    document->SetModifiedFlag(false);
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(App().GetDocTemplate()->GetDocuments().empty());
}

TEST_F(ViewOpeningTest, FunctionKeyViewOpensOnlyWhenTheTerminalHasFunctionKeys)
{
    Register({kViewFunctionKeys});
    ASSERT_TRUE(Start());
    CKDWinDoc* document = NewDocument();
    DProject* project = document->GetProject();
    // The same document is used with two terminals in turn. The first has no function key object
    // at all, so the opener must cope with null; the second has keys, and the window count goes
    // from 1 to 2.
    project->SetTerminal(TerminalCatalogue::CreateTerminalByName("TAVIRO67_400"));
    ASSERT_EQ(project->GetTerminal()->GetFunctionKeys(), nullptr);
    EXPECT_FALSE(OpenFunctionKeyView());
    EXPECT_EQ(WindowCount(), 1);

    project->SetTerminal(TerminalCatalogue::CreateTerminalByName("TAVIRO10_200"));
    ASSERT_TRUE(project->GetTerminal()->GetFunctionKeys()->HasKeys());
    EXPECT_TRUE(OpenFunctionKeyView());
    EXPECT_EQ(WindowCount(), 2);
}

TEST_F(ViewOpeningTest, TitlesJoinTheDocumentTitleAndTheTextOfTheViewKind)
{
    ASSERT_TRUE(Start());
    NewDocument();
    struct Case {
        int32_t kind;
        std::string viewTitle;
        bool modified;
        QString expected;
    };
    // The two accented titles hold different bytes for the same letter: E9 in the ANSI code page
    // and 82 in the terminal's, and both must arrive as U+00E9. Of the cases with modified set,
    // only the alarm list gains the trailing star; the logging and text editor titles stay as they
    // are. Kinds outside the known range, 25 and -1, give the fixed text for an undefined view.
    const Case cases[] = {
        {kViewLangXref, "ignored", false, "Project1:Multi language Cross reference"},
        {kViewLoggers, "ignored", true, "Project1:Data logging"},
        {25, "ignored", false, "Project1:Undefined"},
        {-1, "ignored", false, "Project1:Undefined"},
        // Lists give ANSI texts and mark unsaved edits.
        {kViewAlarms, "Alarms caf\xE9", true, "Project1:Alarms caf\u00E9 *"},
        {kViewNameList, "Names", false, "Project1:Names"},
        // Editors give the block's own text, in the terminal's code page.
        {kViewTextBlockEditor, "Text 1 - caf\x82", true, "Project1:Text 1 - caf\u00E9"},
        {kViewSymbol, "Pump", false, "Project1:Pump"},
    };
    for (const Case& c : cases) {
        // Title and modified flag are set inside the factory because the window title is read
        // right after creation, with no refresh requested in between.
        const ViewFactory factory = [&c](CKDWinDoc&) -> QWidget* {
            auto* view = new TestView(c.kind);
            view->title = c.viewTitle;
            view->modified = c.modified;
            return view;
        };
        ASSERT_NE(Frame().CreateViewFrame(c.kind, &factory), nullptr);
        EXPECT_EQ(GetActiveChildFrame()->windowTitle(), c.expected) << "view kind " << c.kind;
        EXPECT_EQ(GetActiveChildFrame()->GetFrameIconId(), CKDMdiChildWnd::GetViewKindIconId(c.kind));
        EXPECT_EQ(GetActiveChildFrame()->GetFrameHelpId(), 3u);
    }
    EXPECT_EQ(CKDMdiChildWnd::GetViewKindIconId(kViewAlarmGroups), 10u);
    EXPECT_EQ(CKDMdiChildWnd::GetViewKindIconId(kViewLangXref), 3u);
}

TEST_F(ViewOpeningTest, CloseChecksAskTheViewOfListsEditorsAndSymbolsOnly)
{
    ASSERT_TRUE(Start());
    NewDocument();
    const std::pair<int32_t, bool> cases[] = {
        {kViewBlockList, true},      {kViewSymbolManager, true}, {kViewTextBlockEditor, true},
        {kViewGraphicBlockEditor, true}, {kViewTest, false},      {kViewAlarmGroups, true},
        {kViewLanguageLibrary, true}, {kViewBlockDiagram, true},  {kViewIOXReference, false},
        {kViewSymbol, true},         {kViewNameList, true},       {kViewLangXref, false},
        {kViewLoggers, false},       {-3, false}};
    for (const auto& [kind, asksView] : cases) {
        TestView* view = CreateWindow(kind);
        ASSERT_NE(view, nullptr);
        // Each view refuses to close, so a frame that still agrees cannot have taken the view's
        // answer. For kViewTest, CanClose is true and closeChecks stays 0; for kViewSymbol it is
        // false and the count is 1.
        view->allowClose = false;
        CKDMdiChildWnd* frame = GetActiveChildFrame();
        EXPECT_EQ(frame->CanClose(), !asksView) << "view kind " << kind;
        EXPECT_EQ(view->closeChecks, asksView ? 1 : 0) << "view kind " << kind;
    }
}

TEST_F(ViewOpeningTest, AViewThatRefusesKeepsItsWindowOpenAndNothingIsAsked)
{
    ASSERT_TRUE(Start());
    CKDWinDoc* document = NewDocument();
    CKDMdiChildWnd* first = GetActiveChildFrame();
    TestView* symbol = CreateWindow(kViewSymbol);
    symbol->allowClose = false;
    CKDMdiChildWnd* symbolFrame = GetActiveChildFrame();
    // Closing the first window leaves the symbol window as the document's last, the case in which
    // unsaved changes lead to a question. The frame count drops to 1 only once the deferred
    // deletion has been delivered.
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(document->GetFrames().size(), 1u);

    // The last window of a modified document: the view's refusal comes before the question.
    document->SetModifiedFlag(true);
    EXPECT_FALSE(symbolFrame->close());
    EXPECT_EQ(document->GetFrames().size(), 1u);
    EXPECT_TRUE(Messages().empty());
    symbol->allowClose = true;
    // One answer is scripted because exactly one question is expected now that the view agrees.
    // Answering No still lets the window close, and the document goes with it.
    m_prompt.Script(UserPrompt::Answer::No);
    EXPECT_TRUE(symbolFrame->close());
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(App().GetDocTemplate()->GetDocuments().empty());
}

TEST_F(ViewOpeningTest, TheActiveWindowStandsForTheBlockOfItsKind)
{
    ASSERT_TRUE(Start());
    CKDWinDoc* document = NewDocument();
    auto* blocks = dynamic_cast<DBlockContainer*>(document->GetProject()->GetPart(DProject::Part::Blocks));
    ASSERT_NE(blocks, nullptr);
    CurrentProjectScope current(document->GetProject());
    for (int32_t blockNo : {999, 998, 990, 991, 12})
        ASSERT_NE(blocks->CreateBlock(blockNo, true), nullptr) << blockNo;

    const std::pair<int32_t, int32_t> cases[] = {{kViewFunctionKeys, 999}, {kViewLeds, 998},
                                                 {kViewAlarms, 990},        {kViewTimeChannels, 991},
                                                 {kViewGraphicBlockEditor, 12}, {kViewTextBlockEditor, 12},
                                                 {kViewBlockList, -1},       {kViewSymbol, -1}};
    for (const auto& [kind, blockNo] : cases) {
        // The key 12 is set for every kind, including those that stand for a fixed block. The
        // function key view must still answer 999, while the two editors answer 12. A block number
        // of -1 in the table means that no block is expected.
        SetPendingOpenKey(kind, 12);
        CreateWindow(kind);
        const DBlock* block = GetActiveFrameBlock();
        if (blockNo < 0) {
            EXPECT_EQ(block, nullptr) << "view kind " << kind;
        } else {
            ASSERT_NE(block, nullptr) << "view kind " << kind;
            EXPECT_EQ(block->GetNo(), blockNo);
        }
    }
    // An editor of a block that is gone stands for no block.
    SetPendingOpenKey(kViewTextBlockEditor, 40);
    // Block 40 was never created, so the key names nothing in the container and the lookup must
    // end in null.
    CreateWindow(kViewTextBlockEditor);
    EXPECT_EQ(GetActiveFrameBlock(), nullptr);
}

TEST_F(ViewOpeningTest, UpdatesReachEveryOtherViewOfTheActiveDocumentInOrder)
{
    ASSERT_TRUE(Start());
    NewDocument();
    TestView* other = CreateWindow(kViewAlarms);
    NewDocument();
    TestView* alarms = CreateWindow(kViewAlarms);
    TestView* editor = CreateWindow(kViewGraphicBlockEditor);
    TestView* list = CreateWindow(kViewBlockList);
    DBase* object = GetCurrentProject();

    // The sender is skipped, so the editor sees only the second call, which names no sender. The
    // alarm and list views get both calls with hint and object unchanged, and the alarm view of
    // the first document gets neither.
    UpdateAllViewsOfActiveDoc(editor, 19, object);
    UpdateAllViewsOfActiveDoc(nullptr, 4, nullptr);
    using Update = std::tuple<CKDView*, int32_t, DBase*>;
    EXPECT_EQ(alarms->updates, (std::vector<Update>{{editor, 19, object}, {nullptr, 4, nullptr}}));
    EXPECT_EQ(list->updates, alarms->updates);
    EXPECT_EQ(editor->updates, (std::vector<Update>{{nullptr, 4, nullptr}}));
    EXPECT_TRUE(other->updates.empty());
}

TEST_F(ViewOpeningTest, TheProjectReachesTheSelectionOfTheActiveViewByItsKind)
{
    ASSERT_TRUE(Start());
    CKDWinDoc* document = NewDocument();
    DProject* project = document->GetProject();
    CRefIOTable table;
    // The document's first window is the block list, whose first row is selected.
    EXPECT_EQ(project->RouteToActiveView(table), 1);
    const std::pair<int32_t, int32_t> cases[] = {
        {kViewBlockList, 1}, {kViewFunctionKeys, 1}, {kViewLeds, 1},           {kViewAlarms, 1},
        {kViewTimeChannels, 1}, {kViewAlarmGroups, 1}, {kViewIOXReference, 1}, {kViewTextBlockEditor, 1},
        {kViewGraphicBlockEditor, 1}, {kViewSymbolManager, 0}, {kViewTest, 0}, {kViewTextLibrary, 0},
        {kViewBlockDiagram, 0}, {kViewSymbol, 0}, {kViewNameList, 0}, {kViewLoggers, 0}};
    for (const auto& [kind, answer] : cases) {
        TestView* view = CreateWindow(kind);
        EXPECT_EQ(project->RouteToActiveView(table), answer) << "view kind " << kind;
        // The view agreed at first, so a 0 in the table shows that the kind is not routed whatever
        // its view would say. With the view now refusing, routed kinds must give 0 as well: an
        // answer of 1 needs both the right kind and the view's consent.
        view->selectionAnswer = false;
        EXPECT_EQ(project->RouteToActiveView(table), 0) << "view kind " << kind;
    }
    CreateWindow(kViewAlarms);
    // The router is shared beyond this test, so the previous one is kept and put back. The check
    // in between is an EXPECT, which does not leave the test early and so cannot skip the restore.
    // Without a router the answer is 0 even though the active alarm view would accept.
    ActiveViewRouter* router = SetActiveViewRouter(nullptr);
    EXPECT_EQ(project->RouteToActiveView(table), 0);
    SetActiveViewRouter(router);
}

TEST_F(ViewOpeningTest, GraphicEditorFunctionsReachEveryGraphicEditorOfTheActiveDocument)
{
    ASSERT_TRUE(Start());
    NewDocument();
    TestView* first = CreateWindow(kViewGraphicBlockEditor);
    CKDMdiChildWnd* firstFrame = GetActiveChildFrame();
    TestView* text = CreateWindow(kViewTextBlockEditor);
    TestView* second = CreateWindow(kViewGraphicBlockEditor);
    DBase* a = GetCurrentProject();
    DBase* b = GetCurrentProject()->GetPart(DProject::Part::Blocks);
    first->selection = {a};
    second->selection = {b, a};
    text->selection = {b};

    std::vector<DBase*> selected;
    CollectGraphicEditorSelection(selected);
    // Selections are joined in the order the editors were opened: {a} from the first, then {b, a}
    // from the second. The repeated object is not merged, and the text editor's b does not appear.
    EXPECT_EQ(selected, (std::vector<DBase*>{a, b, a}));
    ClearGraphicEditorUndo();
    EXPECT_EQ(first->undoClears, 1);
    EXPECT_EQ(second->undoClears, 1);
    EXPECT_EQ(text->undoClears, 0);

    // The second graphic editor is active here. Hiding and showing windows can move the
    // activation, so the frame is remembered to check that it is active again afterwards.
    CKDMdiChildWnd* active = GetActiveChildFrame();
    ShowGraphicEditors(false);
    EXPECT_FALSE(firstFrame->isVisible());
    ShowGraphicEditors(true);
    EXPECT_TRUE(firstFrame->isVisible());
    EXPECT_EQ(GetActiveChildFrame(), active);
}

TEST_F(ViewOpeningTest, ActivatingAWindowMakesItsProjectCurrentAndRunsTheViewsActivationStep)
{
    ASSERT_TRUE(Start());
    CKDWinDoc* first = NewDocument();
    TestView* alarms = CreateWindow(kViewAlarms);
    CKDMdiChildWnd* alarmFrame = GetActiveChildFrame();
    TestView* list = CreateWindow(kViewBlockList);
    CKDWinDoc* second = NewDocument();
    EXPECT_EQ(GetCurrentProject(), second->GetProject());
    EXPECT_EQ(alarms->activations, 1);

    // Opening the second document made its project current. Going back to the alarm window must
    // switch the project back and add one activation to the one counted when the window was
    // created.
    Frame().GetMdiArea()->setActiveSubWindow(alarmFrame);
    EXPECT_EQ(GetCurrentProject(), first->GetProject());
    EXPECT_EQ(alarms->activations, 2);
    // Every kind of view hears its window's activation: the list once, when it opened.
    EXPECT_EQ(list->activations, 1);
}

TEST_F(ViewOpeningTest, ViewsOfTheActiveDocumentAreReachedWhileADialogRuns)
{
    ASSERT_TRUE(Start());
    // After the start, which registers the program's own alarm view.
    Register({kViewAlarms});
    CKDWinDoc* document = NewDocument();
    ASSERT_TRUE(OpenAlarmView());
    TestView* alarms = Active();
    CKDWinDoc* seen = nullptr;
    bool opened = false;
    // The callback is set up before exec(), which blocks until the dialog closes. It only gathers
    // results and then closes the dialog; the checks follow once exec() has returned.
    WhenModal([&](QWidget* dialog) {
        seen = GetActiveDoc();
        opened = OpenAlarmView();
        UpdateAllViewsOfActiveDoc(nullptr, 4, nullptr);
        dialog->close();
    });
    QDialog dialog;
    dialog.exec();
    EXPECT_EQ(seen, document);
    EXPECT_TRUE(opened);
    EXPECT_EQ(WindowCount(), 2);
    EXPECT_EQ(alarms->updates.size(), 1u);
    // The alarm window was already active, so neither opening it again nor the dialog coming and
    // going may run its activation step a second time.
    EXPECT_EQ(alarms->activations, 1);
}

TEST_F(ViewOpeningTest, TheActivationStepRunsForEveryKindShownOrMinimised)
{
    ASSERT_TRUE(Start());
    NewDocument();
    CKDMdiChildWnd* first = GetActiveChildFrame();
    const std::tuple<int32_t, int, int> cases[] = {
        // view kind, activation steps when shown, when minimised
        {kViewAlarms, 1, 1},          {kViewTextBlockEditor, 1, 1}, {kViewGraphicBlockEditor, 1, 1},
        {kViewSymbol, 1, 1},          {kViewBlockDiagram, 1, 1},    {kViewBlockList, 1, 1},
        {kViewLangXref, 1, 1}};
    for (const auto& [kind, shown, minimised] : cases) {
        TestView* view = CreateWindow(kind);
        CKDMdiChildWnd* frame = GetActiveChildFrame();
        EXPECT_EQ(view->activations, shown) << "view kind " << kind;
        frame->showMinimized();
        // Another window has to become active first, otherwise activating the minimised one would
        // be no change. The counter is then reset so that it holds only the steps of that second
        // activation.
        Frame().GetMdiArea()->setActiveSubWindow(first);
        ASSERT_EQ(GetActiveChildFrame(), first);
        view->activations = 0;
        Frame().GetMdiArea()->setActiveSubWindow(frame);
        // Plain activation leaves the window minimised, unlike opening the view again, which
        // restores it. This keeps the count below a result for the minimised state.
        ASSERT_TRUE(frame->isMinimized());
        ASSERT_EQ(GetActiveChildFrame(), frame) << "view kind " << kind;
        EXPECT_EQ(view->activations, minimised) << "view kind " << kind;
    }
}

} // namespace
} // namespace td::test
