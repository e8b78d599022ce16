/*
 * Finds, activates and creates the windows of the active document by view kind. An open function
 * first searches the document's windows; when none matches, it leaves the key or symbol in a
 * program-wide slot, has the main frame run the registered factory, and empties the slot again.
 * The factory receives just the document, so the slot carries what the new view is to show. The
 * project's questions about a selection are also routed from here to the active view.
 */
#include "ui/shell/ViewOpening.h"

#include "driverhost/CRefIOTable.h"
#include "objects/blocks/DBlockContainer.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "project/ActiveViewSeam.h"
#include "project/DProject.h"
#include "terminal/THardware.h"
#include "terminal/Terminal.h"
#include "ui/shell/CKDMdiChildWnd.h"
#include "ui/shell/CKDView.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/SymbolEditorOpenRequest.h"
#include "ui/shell/TextCodec.h"
#include "ui/shell/ViewKind.h"
#include "ui/shell/ViewRegistry.h"

#include <QMdiArea>
#include <QStatusBar>

namespace td {

namespace {

constexpr uint32_t kCommandFailed = 61705;
constexpr uint32_t kDocumentResource = 3;

// The key is compared just for the kinds that IsKeyedViewKind names. For other kinds, or when the
// caller gives no key, a window passes on its kind alone.
bool keyMatches(const CKDMdiChildWnd& frame, std::optional<int32_t> key)
{
    if (!key || !IsKeyedViewKind(frame.GetViewKind()))
        return true;
    const CKDView* view = frame.GetView();
    return view && view->GetViewKey() == key;
}

// The first match in the document's window order wins. With text editors open on blocks 3 and 5,
// in that order, key 5 skips the first and returns the second, while a search without a key
// returns the editor of block 3.
CKDMdiChildWnd* findFrameOfKind(int32_t kind, std::optional<int32_t> key)
{
    CKDWinDoc* document = GetActiveDoc();
    if (!document)
        return nullptr;
    for (CKDMdiChildWnd* frame : document->GetFrames()) {
        if (frame->GetViewKind() == kind && keyMatches(*frame, key))
            return frame;
    }
    return nullptr;
}

// Activates the open view of the kind, else opens a new window for it. A keyed view reads
// its key from the pending-open value while it is made.
bool openViewOfKind(int32_t kind, std::optional<int32_t> key = std::nullopt)
{
    // The search must come before the pending key is set: activating an open window makes no view,
    // so nothing would take the key.
    if (ActivateViewOfKind(kind, key, true))
        return true;
    CMainFrame* mainFrame = GetMainFrame();
    if (!mainFrame)
        return false;
    SetPendingOpenKey(kind, key);
    CKDView* view = mainFrame->CreateViewFrame(kind, FindViewFactory(kind));
    // Drops a key that no view took, for instance because the kind has no factory. Left in place,
    // it could be taken by a later view of the same kind that was opened for something else.
    SetPendingOpenKey(kind, std::nullopt);
    return view != nullptr;
}

// The system block the lists of function keys, LEDs, alarms and time channels edit.
std::optional<int32_t> systemBlockOfKind(Terminal* terminal, int32_t kind)
{
    if (!terminal)
        return std::nullopt;
    // Kinds other than these four give an empty result, which GetActiveFrameBlock turns into null
    // unless the window is a block editor with a key of its own.
    switch (kind) {
    case kViewFunctionKeys: return terminal->GetSystemBlockNo9();
    case kViewLeds: return terminal->GetSystemBlockNo8();
    case kViewAlarms: return terminal->GetSystemBlockNo0();
    case kViewTimeChannels: return terminal->GetSystemBlockNo1();
    default: return std::nullopt;
    }
}

template <typename Action>
void forEachGraphicEditor(Action action)
{
    CKDWinDoc* document = GetActiveDoc();
    if (!document)
        return;
    for (CKDMdiChildWnd* frame : document->GetFrames()) {
        if (frame->GetViewKind() == kViewGraphicBlockEditor)
            action(*frame);
    }
}

// Routes the project's questions to the selection of the active view, by its kind: the
// lists that keep a selection of objects and the two block editors answer.
class ShellViewRouter : public ActiveViewRouter {
public:
    // Answers 1 only when the active view applied the table to its selection; a missing window or
    // view, a kind not listed and a view that declines all give 0.
    int32_t RouteToActiveView(CRefIOTable& table) override
    {
        CKDMdiChildWnd* frame = GetActiveChildFrame();
        CKDView* view = frame ? frame->GetView() : nullptr;
        if (!view)
            return 0;
        switch (frame->GetViewKind()) {
        case kViewBlockList:
        case kViewFunctionKeys:
        case kViewLeds:
        case kViewAlarms:
        case kViewTimeChannels:
        case kViewAlarmGroups:
        case kViewIOXReference:
        case kViewTextBlockEditor:
        case kViewGraphicBlockEditor: return view->ApplyToSelection(table) ? 1 : 0;
        default: return 0;
        }
    }
};

} // namespace

CKDView* FindViewOfKind(int32_t kind, std::optional<int32_t> key)
{
    CKDMdiChildWnd* frame = findFrameOfKind(kind, key);
    return frame ? frame->GetView() : nullptr;
}

bool ActivateViewOfKind(int32_t kind, std::optional<int32_t> key, bool activate)
{
    CKDMdiChildWnd* frame = findFrameOfKind(kind, key);
    if (!frame)
        return false;
    // Without activate the call merely tells whether such a window is open and changes nothing on
    // screen.
    if (activate) {
        if (QMdiArea* area = frame->mdiArea())
            area->setActiveSubWindow(frame);
        // Making a minimised window active does not restore it, so that is done separately.
        if (frame->isMinimized())
            frame->showNormal();
    }
    return true;
}

// The document comes from the active child window, so a project window must already be active for
// another to be made. The view is built before its frame: when the document, the factory or the
// view is missing, the method returns null without having created a window or touched the default
// kind.
CKDView* CMainFrame::CreateViewFrame(int32_t viewKind, const ViewFactory* viewClass)
{
    CKDMdiChildWnd* active = GetActiveChildFrame();
    CKDWinDoc* document = active ? active->GetDocument() : nullptr;
    if (!document) {
        GetUserPrompt().ShowMessage(LoadResString(kCommandFailed), {}, UserPrompt::Icon::Warning);
        return nullptr;
    }
    if (!viewClass) {
        SetMessageText(tr("%1 cannot be opened: its view is not available")
                           .arg(RunningCommandText(FromAnsi(GetViewClassName(viewKind)))));
        return nullptr;
    }
    QWidget* view = (*viewClass)(*document);
    if (!view)
        return nullptr;
    // The window takes its kind from the default view kind when it is made.
    const int32_t defaultKind = GetDefaultViewKind();
    // The default kind is borrowed to pass the kind to the constructor and put back straight after
    // it. With a default of 13, opening the alarms sets 3 for the constructor and then 13 again,
    // so the user's choice for new windows survives.
    SetDefaultViewKind(viewKind);
    auto* frame = new CKDMdiChildWnd(*document);
    SetDefaultViewKind(defaultKind);
    frame->LoadFrame(kDocumentResource);
    frame->SetView(view);
    m_mdiArea->addSubWindow(frame);
    frame->ShowOpened();
    // The initial update runs once the view sits in its frame and the frame has been added to the
    // area and shown, so the view can rely on its window there.
    if (CKDView* made = frame->GetView())
        made->OnInitialUpdate();
    m_mdiArea->setActiveSubWindow(frame);
    return frame->GetView();
}

bool OpenBlockListView() { return openViewOfKind(kViewBlockList); }

bool OpenFunctionKeyView()
{
    CKDWinDoc* document = GetActiveDoc();
    DProject* project = document ? document->GetProject() : nullptr;
    Terminal* terminal = project ? project->GetTerminal() : nullptr;
    const TFKey* keys = terminal ? terminal->GetFunctionKeys() : nullptr;
    // The test for keys comes before the search, so without function keys even a list that is
    // already open is not brought forward.
    return keys && keys->HasKeys() && openViewOfKind(kViewFunctionKeys);
}

bool OpenLedView() { return openViewOfKind(kViewLeds); }
bool OpenAlarmView() { return openViewOfKind(kViewAlarms); }
bool OpenTimeChannelView() { return openViewOfKind(kViewTimeChannels); }
bool OpenSymbolManagerView() { return openViewOfKind(kViewSymbolManager); }
bool OpenTextBlockEditor(int32_t blockNo) { return openViewOfKind(kViewTextBlockEditor, blockNo); }
bool OpenGraphicBlockEditor(int32_t blockNo) { return openViewOfKind(kViewGraphicBlockEditor, blockNo); }
bool OpenTestView() { return openViewOfKind(kViewTest); }
bool OpenAlarmGroupView() { return openViewOfKind(kViewAlarmGroups); }
bool OpenTextLibraryView() { return openViewOfKind(kViewTextLibrary); }
bool OpenTextLibraryTableView(int32_t tableIndex) { return openViewOfKind(kViewTextLibraryTable, tableIndex); }
bool OpenLanguageLibraryView() { return openViewOfKind(kViewLanguageLibrary); }
bool OpenBlockDiagramView() { return openViewOfKind(kViewBlockDiagram); }
bool OpenIOXReferenceView() { return openViewOfKind(kViewIOXReference); }
bool OpenNameListView() { return openViewOfKind(kViewNameList); }
bool OpenLangXrefView() { return openViewOfKind(kViewLangXref); }
bool OpenLoggersView() { return openViewOfKind(kViewLoggers); }

bool OpenSymbolEditor(DSymbol& symbol, bool modified)
{
    CKDWinDoc* document = GetActiveDoc();
    if (!document)
        return false;
    // A duplicated symbol is edited before it joins the library: editors are told apart by
    // the symbol object they edit.
    for (CKDMdiChildWnd* frame : document->GetFrames()) {
        // The cast gives null both for a window without a view and for a view that is not a symbol
        // editor, so either is skipped.
        const auto* editor = dynamic_cast<const SymbolEditorView*>(frame->GetView());
        if (frame->GetViewKind() == kViewSymbol && editor && editor->GetEditedSymbol() == &symbol) {
            if (QMdiArea* area = frame->mdiArea())
                area->setActiveSubWindow(frame);
            if (frame->isMinimized())
                frame->showNormal();
            return true;
        }
    }
    CMainFrame* mainFrame = GetMainFrame();
    if (!mainFrame)
        return false;
    // Must be set before CreateViewFrame, because the editor takes the request while the factory
    // makes it.
    SetSymbolEditorOpenRequest(&symbol, modified);
    CKDView* view = mainFrame->CreateViewFrame(kViewSymbol, FindViewFactory(kViewSymbol));
    // A request no editor took is dropped.
    SetSymbolEditorOpenRequest(nullptr, false);
    return view != nullptr;
}

void UpdateAllViewsOfActiveDoc(CKDView* sender, int32_t hint, DBase* object)
{
    if (CKDWinDoc* document = GetActiveDoc())
        document->UpdateAllViews(sender, hint, object);
}

DBlock* GetActiveFrameBlock()
{
    CKDMdiChildWnd* frame = GetActiveChildFrame();
    CKDWinDoc* document = frame ? frame->GetDocument() : nullptr;
    DProject* project = document ? document->GetProject() : nullptr;
    auto* blocks = project ? dynamic_cast<DBlockContainer*>(project->GetPart(DProject::Part::Blocks)) : nullptr;
    if (!blocks)
        return nullptr;
    // Blocks being non-null proves that frame, document and project are too, since each step above
    // passes a null on. The terminal may still be null, which systemBlockOfKind accepts.
    std::optional<int32_t> blockNo = systemBlockOfKind(project->GetTerminal(), frame->GetViewKind());
    if (frame->GetViewKind() == kViewTextBlockEditor || frame->GetViewKind() == kViewGraphicBlockEditor) {
        if (const CKDView* view = frame->GetView())
            blockNo = view->GetViewKey();
    }
    // An editor whose window has no view leaves the number empty and ends here as null.
    return blockNo ? blocks->FindBlock(*blockNo) : nullptr;
}

void ShowGraphicEditors(bool show)
{
    forEachGraphicEditor([show](CKDMdiChildWnd& frame) {
        if (!show) {
            frame.hide();
            return;
        }
        // Shown without taking the activation from the window that has it.
        frame.setAttribute(Qt::WA_ShowWithoutActivating);
        frame.show();
        // The attribute is cleared again so that later showings of this window activate it in the
        // usual way.
        frame.setAttribute(Qt::WA_ShowWithoutActivating, false);
    });
}

void CollectGraphicEditorSelection(std::vector<DBase*>& list)
{
    // Selections are appended window by window; the list is not emptied first, so the caller
    // decides what it starts with.
    forEachGraphicEditor([&list](CKDMdiChildWnd& frame) {
        if (CKDView* view = frame.GetView())
            view->CollectSelection(list);
    });
}

void ClearGraphicEditorUndo()
{
    forEachGraphicEditor([](CKDMdiChildWnd& frame) {
        if (CKDView* view = frame.GetView())
            view->ClearUndo();
    });
}

// The router has no state and asks for the active window on each call, so one shared object serves
// whichever document is active.
ActiveViewRouter& GetShellViewRouter()
{
    static ShellViewRouter router;
    return router;
}

} // namespace td
