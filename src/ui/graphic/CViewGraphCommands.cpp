// The graphic editor window's commands with their enable rules and check marks, the
// clipboard (objects and a picture), the style bar, the palettes' choices, the opening of
// the window and the document's hints.

#include "ui/graphic/CViewGraph.h"

#include "core/ProjectAccessors.h"
#include "core/ProjectLimits.h"
#include "core/fields/DFLineWidth.h"
#include "core/fields/DFPattern.h"
#include "core/fields/DFSymbol.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/graphics/DGrObject.h"
#include "objects/graphics/DGrStaticSymbol.h"
#include "objects/lists/DSymbol.h"
#include "platform/SettingsStore.h"
#include "project/DProject.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"
#include "ui/controls/CColorSelectButton.h"
#include "ui/controls/CJQListCtrlUniCell.h"
#include "ui/graphic/DiaGridSettings.h"
#include "ui/graphic/GridSettings.h"
#include "ui/project/CDlgGrGroupTemplates.h"
#include "ui/shell/CKDMdiChildWnd.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/CPaletteBar.h"
#include "ui/shell/ClipboardLibraryTexts.h"
#include "ui/shell/ObjectClipboard.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/TextCodec.h"
#include "ui/shell/WaitCursor.h"
#include "widgets/DibPainting.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QMimeData>

#include <algorithm>
#include <cstdlib>

namespace td {

namespace {

// Both line commands in the table use this type, so comparing types cannot tell a line from a
// polyline; IsCommandChecked asks the editor whether a polyline is armed.
constexpr int32_t kLineType = 50;
constexpr int32_t kRectangleType = 55;
// Must stay outside the real style values: 0 is a genuine fill and frame, so it cannot stand for
// "leave alone".
constexpr int32_t kNoStyle = -1;
// A pasted picture's symbol comes from outside the program.
constexpr int32_t kPastedSymbolSource = 5;
constexpr char kGridSection[] = "GridSettings";
constexpr char kSnapKey[] = "SnapToGrid";
// Resuming the palettes this often clears any suspension.
constexpr int kPaletteResumes = 10;

// A tool command: the tool and object type it chooses, the fill and frame it sets (or
// none), whether the model must have the type's converter and show 3 or more colours.
struct ToolCommand {
    // The key of the row. Lookup stops at the first match, so an id listed twice would make the
    // later row unreachable.
    uint32_t id;
    int32_t tool;
    int32_t type;
    int32_t fill;
    int32_t frame;
    // Called just to see whether it returns null; the object it returns is not used here. A null
    // member pointer means the tool has no such requirement.
    TObject* (Terminal::*converter)();
    // Tested against colourCount() >= 3, so a two-colour display leaves these commands disabled.
    bool colours;
};

using T = Terminal;
// Some rows share tool and type and differ in fill and frame: 30032 draws type 55 with fill 0 and
// frame 0, 30083 the same type with fill 1 and frame 1. Rows with equal values throughout, such as
// 30082 and 30052, are checked together unless IsCommandChecked treats the id separately.
const ToolCommand kToolCommands[] = {
    {30027, GraphBlockEditor::kToolPointer, 0, kNoStyle, kNoStyle, nullptr, false},
    {30028, GraphBlockEditor::kToolBlockSelect, 0, kNoStyle, kNoStyle, nullptr, false},
    {30029, GraphBlockEditor::kToolCreateSymbol, 0, kNoStyle, kNoStyle, nullptr, false},
    {30030, GraphBlockEditor::kToolCreateObject, kLineType, kNoStyle, kNoStyle, nullptr, false},
    {30124, GraphBlockEditor::kToolCreateObject, kLineType, kNoStyle, kNoStyle, nullptr, false},
    {30031, GraphBlockEditor::kToolCreateObject, 45, 0, kNoStyle, nullptr, false},
    {30065, GraphBlockEditor::kToolCreateObject, 45, 1, kNoStyle, nullptr, false},
    {30032, GraphBlockEditor::kToolCreateObject, kRectangleType, 0, 0, nullptr, false},
    {30066, GraphBlockEditor::kToolCreateObject, kRectangleType, 1, 0, nullptr, false},
    {30082, GraphBlockEditor::kToolCreateObject, kRectangleType, 0, 1, nullptr, true},
    {30076, GraphBlockEditor::kToolCreateObject, kRectangleType, 0, 2, nullptr, true},
    {30083, GraphBlockEditor::kToolCreateObject, kRectangleType, 1, 1, nullptr, true},
    {30077, GraphBlockEditor::kToolCreateObject, kRectangleType, 1, 2, nullptr, true},
    {30052, GraphBlockEditor::kToolCreateObject, kRectangleType, 0, 1, nullptr, true},
    {30033, GraphBlockEditor::kToolCreateObject, 36, kNoStyle, kNoStyle, nullptr, false},
    {30034, GraphBlockEditor::kToolCreateObject, 56, kNoStyle, kNoStyle, nullptr, false},
    {30035, GraphBlockEditor::kToolCreateObject, 57, kNoStyle, kNoStyle, nullptr, false},
    {30057, GraphBlockEditor::kToolCreateObject, 46, kNoStyle, kNoStyle, nullptr, false},
    {30084, GraphBlockEditor::kToolCreateObject, 49, kNoStyle, kNoStyle, &T::GetTOGrKeyBox, false},
    {30085, GraphBlockEditor::kToolCreateObject, 58, kNoStyle, kNoStyle, &T::GetTOGrTouchKey, false},
    {30036, GraphBlockEditor::kToolCreateObject, 43, kNoStyle, kNoStyle, nullptr, false},
    {30037, GraphBlockEditor::kToolCreateObject, 42, kNoStyle, kNoStyle, nullptr, false},
    {30038, GraphBlockEditor::kToolCreateObject, 41, kNoStyle, kNoStyle, nullptr, false},
    {30086, GraphBlockEditor::kToolCreateObject, 54, kNoStyle, kNoStyle, &T::GetTOGrOPC, false},
    {30039, GraphBlockEditor::kToolCreateObject, 32, kNoStyle, kNoStyle, nullptr, false},
    {30040, GraphBlockEditor::kToolCreateObject, 30, kNoStyle, kNoStyle, nullptr, false},
    {30041, GraphBlockEditor::kToolCreateObject, 35, kNoStyle, kNoStyle, nullptr, false},
    {30042, GraphBlockEditor::kToolCreateObject, 60, kNoStyle, kNoStyle, nullptr, false},
    {30043, GraphBlockEditor::kToolCreateObject, 33, kNoStyle, kNoStyle, nullptr, false},
    {30044, GraphBlockEditor::kToolCreateObject, 34, kNoStyle, kNoStyle, nullptr, false},
    {30045, GraphBlockEditor::kToolCreateObject, 52, kNoStyle, kNoStyle, nullptr, false},
    {30046, GraphBlockEditor::kToolCreateObject, 51, kNoStyle, kNoStyle, nullptr, false},
    {30047, GraphBlockEditor::kToolCreateObject, 37, kNoStyle, kNoStyle, nullptr, false},
    {30070, GraphBlockEditor::kToolCreateObject, 40, kNoStyle, kNoStyle, &T::GetTOGrDiagram, false},
    {30075, GraphBlockEditor::kToolCreateObject, 31, kNoStyle, kNoStyle, &T::GetTOGrAnaFill, false},
    {30148, GraphBlockEditor::kToolCreateObject, 53, kNoStyle, kNoStyle, &T::GetTOGrNumericTable, false},
    {30048, GraphBlockEditor::kToolCreateObject, 38, kNoStyle, kNoStyle, nullptr, false},
    {30049, GraphBlockEditor::kToolCreateObject, 39, kNoStyle, kNoStyle, nullptr, false},
    {30071, GraphBlockEditor::kToolCreateObject, 29, kNoStyle, kNoStyle, &T::GetTOGrAlarmBanner, false},
    {30109, GraphBlockEditor::kToolCreateObject, 103, kNoStyle, kNoStyle, &T::GetTOGrLibText, false},
    {30185, GraphBlockEditor::kToolCreateObject, 61, kNoStyle, kNoStyle, &T::GetTOGrTCPIPCmdPrompt, false},
};

// The result points into the static table, so it stays valid and must not be freed. Null tells
// callers to try the layout commands next.
const ToolCommand* findToolCommand(uint32_t id)
{
    for (const ToolCommand& command : kToolCommands) {
        if (command.id == id)
            return &command;
    }
    return nullptr;
}

// The layout commands and the controller's operation of each.
struct LayoutCommand {
    uint32_t id;
    // A member function without arguments; OnCommand calls it on its own editor, inside
    // withContext.
    void (GraphBlockEditor::*run)();
};

// The ids are the editor's own constants, because HandlesCommand hands the same number to
// IsLayoutCommandEnabled. A new row therefore needs an id which that method understands as well.
const LayoutCommand kLayoutCommands[] = {
    {GraphBlockEditor::kAlignLeft, &GraphBlockEditor::AlignLeft},
    {GraphBlockEditor::kAlignRight, &GraphBlockEditor::AlignRight},
    {GraphBlockEditor::kAlignTop, &GraphBlockEditor::AlignTop},
    {GraphBlockEditor::kAlignBottom, &GraphBlockEditor::AlignBottom},
    {GraphBlockEditor::kAlignVerticalCenter, &GraphBlockEditor::AlignVerticalCenter},
    {GraphBlockEditor::kAlignHorizontalCenter, &GraphBlockEditor::AlignHorizontalCenter},
    {GraphBlockEditor::kSameWidth, &GraphBlockEditor::MakeSameWidth},
    {GraphBlockEditor::kSameHeight, &GraphBlockEditor::MakeSameHeight},
    {GraphBlockEditor::kSameSize, &GraphBlockEditor::MakeSameSize},
    {GraphBlockEditor::kSpaceEvenlyVertical, &GraphBlockEditor::SpaceEvenlyVertical},
    {GraphBlockEditor::kSpaceEvenlyHorizontal, &GraphBlockEditor::SpaceEvenlyHorizontal},
    {GraphBlockEditor::kTileVertical, &GraphBlockEditor::TileVertical},
    {GraphBlockEditor::kTileHorizontal, &GraphBlockEditor::TileHorizontal},
    {GraphBlockEditor::kMoveToFront, &GraphBlockEditor::BringToFront},
    {GraphBlockEditor::kMoveToBackground, &GraphBlockEditor::SendToBack},
    {GraphBlockEditor::kGroup, &GraphBlockEditor::Group},
    {GraphBlockEditor::kUngroup, &GraphBlockEditor::Ungroup},
    {GraphBlockEditor::kCreateSeries, &GraphBlockEditor::CreateSeries},
};

// Null sends the caller on to its switch over the remaining commands.
const LayoutCommand* findLayoutCommand(uint32_t id)
{
    for (const LayoutCommand& command : kLayoutCommands) {
        if (command.id == id)
            return &command;
    }
    return nullptr;
}

// Whether a symbol field of an object of the block (group members included) names the symbol.
bool usesSymbol(const DBlock& block, const std::string& name)
{
    std::vector<DBase*> objects;
    block.CollectChildren(objects);
    for (DBase* object : objects) {
        // Fields are enumerated level by level. The outer loop ends at the first level without an
        // enumerator, the inner one when the enumerator reports no field at index n, so levels and
        // indices have to run without gaps.
        for (int32_t level = 0; FieldEnumerator fields = object->GetFieldEnumerator(level); ++level) {
            FieldRef ref;
            for (int n = 0; fields(*object, n, &ref); ++n) {
                // The kind test must come first, since it is what makes the static_cast valid.
                // Names are compared exactly, including case.
                if (ref.field->IsFieldKind(FieldKind::Symbol) && static_cast<DFSymbol*>(ref.field)->Get() == name)
                    return true;
            }
        }
    }
    return false;
}

bool clipboardHasImage()
{
    // The clipboard may return no data object at all, so the pointer is tested before it is asked
    // for an image.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasImage();
}

} // namespace

// ---- opening ------------------------------------------------------------------------------

void CViewGraph::OnInitialUpdate()
{
    CurrentProjectScope current(GetProject());
    m_context.SetZoom(kDefaultZoom, kDefaultZoom);
    applyMargins();
    CViewBlockEditor::OnInitialUpdate();
    // The window starts with the choice last stored by toggleBackgroundBlock. Without a main frame
    // the member keeps the value it had.
    if (CMainFrame* frame = GetMainFrame())
        m_showBackground = frame->GetViewSettings().showBackgroundBlock != 0;
    FitFrameToDisplay(true);
    // The editor works in unzoomed units: a view 800 pixels wide at zoom 2 gives it 400. This is
    // done after the frame is fitted, since fitting may change the width and height read here.
    m_editor->SetViewSize(width() / GetZoom(), height() / GetZoom());
    setFocus();
    repaintAll();
}

void CViewGraph::OnFrameActivate()
{
    // The style bar belongs to the main frame and is shared by its child windows, so a window that
    // becomes active has to load its own selection's values into it.
    UpdateStyleBar();
}

bool CViewGraph::isEditable() const
{
    // Every block but the system-monitor block is edited here.
    return m_block && m_block->AllowsChange();
}

int32_t CViewGraph::colourCount() const
{
    // Each link of the chain may be missing. The fallback of 2 lies below the limit of 3 used by
    // the callers, so without a display the colour tools and colour buttons are disabled.
    Terminal* terminal = GetProject() ? GetProject()->GetTerminal() : nullptr;
    TDisplay* display = terminal ? terminal->GetDisplay() : nullptr;
    return display ? display->GetColorCount() : 2;
}

void CViewGraph::afterAction()
{
    // The controller marks the document modified with each change it makes.
    UpdateStyleBar();
}

// ---- commands -----------------------------------------------------------------------------

bool CViewGraph::HandlesCommand(uint32_t id, bool& enabled) const
{
    CurrentProjectScope current(GetProject());
    // The return value says whether the command is known here, while enabled carries the rule's
    // result. The order is tools, layout commands, the switch, then the base class, and OnCommand
    // follows the same order.
    if (const ToolCommand* tool = findToolCommand(id)) {
        Terminal* terminal = GetProject() ? GetProject()->GetTerminal() : nullptr;
        // Tools that create no object stay enabled even in a block that allows no change. A
        // creating tool must pass every test: 30070 needs an editable block, a terminal and a
        // non-null GetTOGrDiagram(), and 30082 needs three or more colours instead of a converter.
        enabled = tool->tool != GraphBlockEditor::kToolCreateObject ||
                  (isEditable() && terminal && (!tool->converter || (terminal->*tool->converter)()) &&
                   (!tool->colours || colourCount() >= 3));
        return true;
    }
    if (findLayoutCommand(id)) {
        enabled = m_editor->IsLayoutCommandEnabled(static_cast<int32_t>(id));
        return true;
    }
    // Copying needs just a selection, but cutting and clearing also alter the block and so need it
    // to be editable.
    const bool selection = m_editor->GetSelectionCount() > 0;
    switch (id) {
    case kEditUndo: enabled = m_editor->CanUndo(); return true;
    case kEditCopy: enabled = selection; return true;
    case kEditCut:
    case kEditClear: enabled = selection && isEditable(); return true;
    case kEditPaste:
        // Accepts the same two contents that paste() can handle: graphic objects or an image.
        enabled = isEditable() && (ClipboardHasObjectsOfType(DGraphicBlock::kTypeId) || clipboardHasImage());
        return true;
    case kZoomIn: enabled = GetZoom() < kMaxZoom; return true;
    case kZoomOut: enabled = GetZoom() > 1; return true;
    case kShowBackgroundBlock: enabled = m_block && m_block->preloadBlock.IsSupported(); return true;
    case kSelectAll:
    case kToolbox:
    case kAlignToolbox:
    case kGridSettings:
    case kGrid:
    case kLibrary:
    case kStyles: enabled = true; return true;
    default: return CViewBlockEditor::HandlesCommand(id, enabled);
    }
}

bool CViewGraph::IsCommandChecked(uint32_t id) const
{
    const GraphBlockEditor& editor = *m_editor;
    if (const ToolCommand* tool = findToolCommand(id)) {
        // The tool alone settles the tools that create nothing; creating tools go on to compare
        // type and then style.
        if (editor.GetTool() != tool->tool)
            return false;
        if (tool->tool != GraphBlockEditor::kToolCreateObject)
            return true;
        if (editor.GetCreateType() != tool->type)
            return false;
        // Line and polyline have the same tool and type, so the armed state decides, and exactly
        // one of the two is checked while a line type is chosen.
        if (id == kToolPolyLine)
            return editor.IsPolyLineArmed();
        if (id == kToolLine)
            return !editor.IsPolyLineArmed();
        // Any frame style other than 0 checks the wizard, whatever the fill is. OnIdleUpdate
        // relies on this to keep the wizard's palette open while the user switches between such
        // frames.
        if (id == kToolRectWizard)
            return editor.GetFrameStyle() != 0;
        // A style the command does not set is not compared. 30066 is checked with fill 1 and frame
        // 0, whereas 30031 looks at fill 0 and ignores the frame.
        return (tool->fill == kNoStyle || editor.GetFill() == tool->fill) &&
               (tool->frame == kNoStyle || editor.GetFrameStyle() == tool->frame);
    }
    CMainFrame* frame = GetMainFrame();
    switch (id) {
    // The mark follows what is visible on screen, not the stored view setting, so a palette that
    // is wanted but currently hidden shows no mark.
    case kToolbox: return frame && frame->GetPalette(CMainFrame::GraphicPalette)->isVisible();
    case kAlignToolbox: return frame && frame->GetPalette(CMainFrame::AlignPalette)->isVisible();
    case kShowBackgroundBlock: return m_showBackground;
    case kGrid: return GetGridSettings().IsSnap();
    default: return false;
    }
}

void CViewGraph::OnIdleUpdate()
{
    CViewBlockEditor::OnIdleUpdate();
    CMainFrame* frame = GetMainFrame();
    // Hides the wizard's palette once another tool or a frame style of 0 is chosen. The test for
    // the active child keeps a window in the background from closing the palette that the active
    // window is using.
    if (frame && m_block && frame->GetActiveChildFrame() == GetFrame() && !IsCommandChecked(kToolRectWizard))
        frame->ShowRectWizardPalette(false);
}

void CViewGraph::OnCommand(uint32_t id)
{
    CurrentProjectScope current(GetProject());
    // Has to precede all use of the block and the editor; a false result drops the command with
    // nothing changed.
    if (!CheckBlock())
        return;
    if (const ToolCommand* tool = findToolCommand(id)) {
        // Styles the command leaves open keep their earlier values: 30031 sets fill 0, but the
        // frame style stays as the previous tool left it.
        m_editor->SetTool(tool->tool, tool->type);
        if (tool->fill != kNoStyle)
            m_editor->SetFill(tool->fill);
        if (tool->frame != kNoStyle)
            m_editor->SetFrameStyle(tool->frame);
        // SetTool received the same values for line and polyline, so this call is what makes the
        // difference between them.
        if (id == kToolPolyLine)
            m_editor->StartPolyLine();
        if (id == kToolRectWizard) {
            if (CMainFrame* frame = GetMainFrame())
                frame->ShowRectWizardPalette(true);
        }
        afterAction();
        return;
    }
    if (const LayoutCommand* layout = findLayoutCommand(id)) {
        // unique_ptr offers no ->* operator, hence the raw pointer from get().
        withContext([&] { (m_editor.get()->*layout->run)(); });
        afterAction();
        return;
    }
    switch (id) {
    case kEditUndo: undo(); break;
    case kEditCopy: copyToClipboard(false); break;
    case kEditCut: copyToClipboard(true); break;
    case kEditPaste: paste(); break;
    case kEditClear: withContext([&] { m_editor->OnDelete(); }); break;
    case kSelectAll: selectAll(); break;
    case kZoomIn: ZoomIn(); break;
    case kZoomOut: ZoomOut(); break;
    case kToolbox:
        if (CMainFrame* frame = GetMainFrame()) {
            // Read before the setting is written, because the new setting is the opposite of what
            // is visible now. Turning the palette on also resumes it; turning it off just stores
            // the setting, and the frame's UpdateToolPalettes is then reached through afterAction.
            const bool wasShown = frame->GetPalette(CMainFrame::GraphicPalette)->isVisible();
            frame->GetViewSettings().showGraphicBlockPalette = wasShown ? 0 : 1;
            if (!wasShown) {
                for (int i = 0; i < kPaletteResumes; ++i)
                    frame->ResumeToolPalettes();
            }
        }
        break;
    case kAlignToolbox:
        if (CMainFrame* frame = GetMainFrame()) {
            const bool wasShown = frame->GetPalette(CMainFrame::AlignPalette)->isVisible();
            frame->GetViewSettings().showAlignPalette = wasShown ? 0 : 1;
            frame->ShowGraphicBlockPalettes(true);
        }
        break;
    case kShowBackgroundBlock: toggleBackgroundBlock(); break;
    case kGridSettings: runGridSettings(); break;
    case kGrid: toggleGrid(); break;
    case kLibrary: runGroupTemplates(); break;
    case kStyles: break;
    // Commands of the base class also run through afterAction below. The tool and layout branches
    // return early and therefore call it themselves.
    default: CViewBlockEditor::OnCommand(id); break;
    }
    afterAction();
}

void CViewGraph::undo()
{
    // Filled in by the lambda and used after withContext has ended, so the other views are
    // notified outside this view's context.
    bool libraryChanged = false;
    withContext([&] { libraryChanged = m_editor->Undo(); });
    repaintAll();
    // The languages grid and the editors that show the same texts show them anew.
    if (libraryChanged)
        CJQListCtrlUniCell::NotifyTextViews(this);
}

void CViewGraph::selectAll()
{
    withContext([&] {
        m_editor->TakeSnapshot();
        // ToggleHandles is called in pairs around a change of selection: once for the old
        // selection, then once for the new. Leaving out either call would put the handles on
        // screen out of step with the selection.
        m_editor->ToggleHandles();
        m_editor->SelectAll();
        m_editor->ToggleHandles();
    });
    UpdateStyleBar();
}

// The group templates: a selected group is saved; otherwise a loaded template's objects
// are pasted into the block, selected.
void CViewGraph::runGroupTemplates()
{
    // The loaded block stays owned here and is freed on return; PasteBlock receives it by
    // reference.
    std::unique_ptr<DBlock> loaded = RunGroupTemplateCommand(*m_editor, this);
    // The cast gives null both when nothing was loaded and when the block is of another kind, so
    // one test covers both.
    auto* objects = dynamic_cast<DGraphicBlock*>(loaded.get());
    if (!objects)
        return;
    withContext([&] {
        m_editor->ToggleHandles();
        // Clearing first keeps previously selected objects from remaining selected beside the
        // pasted ones.
        m_editor->ClearSelection();
        m_editor->PasteBlock(*objects);
        m_editor->ToggleHandles();
    });
    m_editor->InvalidateAll();
}

void CViewGraph::toggleBackgroundBlock()
{
    m_showBackground = !m_showBackground;
    // Stored in the frame as well, so that a graphic window opened later starts with the same
    // choice in OnInitialUpdate.
    if (CMainFrame* frame = GetMainFrame())
        frame->GetViewSettings().showBackgroundBlock = m_showBackground ? 1 : 0;
    repaintAll();
}

void CViewGraph::runGridSettings()
{
    DiaGridSettings dialog(this);
    dialog.exec();
    // Sent however the dialog was closed. The null sender matters: OnUpdate repaints on this hint
    // when there is no sender, so this view is redrawn too.
    GetDocument().UpdateAllViews(nullptr, GraphBlockEditor::kHintBlockChanged, nullptr);
}

void CViewGraph::toggleGrid()
{
    GridSettings& grid = GetGridSettings();
    grid.SetSnap(!grid.IsSnap());
    // Written after the flip, so the stored value is the new state: 1 when snapping has just been
    // turned on.
    SettingsStore::Instance().WriteProfileInt(kGridSection, kSnapKey, grid.IsSnap() ? 1 : 0);
    GetDocument().UpdateAllViews(nullptr, GraphBlockEditor::kHintBlockChanged, nullptr);
}

bool CViewGraph::WantsAlignPalette() const
{
    // Aligning relates objects to one another, so a single object does not call for the palette,
    // nor does a polyline still being drawn.
    return m_editor->GetSelectionCount() >= 2 && !m_editor->IsPolyLineActive();
}

void CViewGraph::CollectSelection(std::vector<DBase*>& list)
{
    // Appends to whatever the list already holds. The pointers are borrowed, and the caller must
    // not delete them.
    list.insert(list.end(), m_editor->GetSelection().begin(), m_editor->GetSelection().end());
}

void CViewGraph::ClearUndo()
{
    m_editor->ClearUndo();
}

bool CViewGraph::ApplyToSelection(CRefIOTable& table)
{
    return m_editor->ApplyToSelection(table);
}

// ---- clipboard ----------------------------------------------------------------------------

void CViewGraph::copyToClipboard(bool cut)
{
    // Has to outlive the copy or cut below, so it is declared outside the lambda and destroyed
    // when the method returns.
    const ClipboardLibraryTexts texts(GetProject(), ClipboardLibraryTexts::Copies::SharedTexts);
    withContext([&] {
        // The picture of the selection is taken before a cut takes the objects away.
        GrRect area;
        HDIB picture;
        // The edges are inclusive, hence the + 1: Left 10 and Right 19 give a width of 10. Without
        // a selection rectangle the picture stays empty.
        if (m_editor->GetSelectionRect(area))
            picture = m_context.RenderRegionToDib(area.Left(), area.Top(), area.Right() - area.Left() + 1,
                                                  area.Bottom() - area.Top() + 1, false);
        // The editor puts the objects on the clipboard first. If nothing was stored or there is no
        // picture, the method stops here and leaves the clipboard as the editor made it.
        const int32_t stored = cut ? m_editor->Cut() : m_editor->Copy();
        const QMimeData* held = QGuiApplication::clipboard()->mimeData();
        if (!stored || !picture || !held)
            return;
        // The objects and the picture in one clipboard content.
        auto* data = new QMimeData;
        // Setting new clipboard data replaces all of the old, so each format already there is
        // copied over before the picture is added. The held object belongs to the clipboard and
        // must not be used after the replacement.
        for (const QString& format : held->formats())
            data->setData(format, held->data(format));
        data->setImageData(DibToImage(*picture));
        // The clipboard takes ownership of the data object, so it is not deleted here.
        QGuiApplication::clipboard()->setMimeData(data);
    });
}

bool CViewGraph::WriteClipboardBlock(DGraphicBlock& block)
{
    return CopyObjectsToClipboard(block, true);
}

std::unique_ptr<DGraphicBlock> CViewGraph::ReadClipboardBlock()
{
    std::unique_ptr<DBase> pasted = PasteObjectsFromClipboard(DGraphicBlock::kTypeId);
    // Tested while the unique_ptr still owns the object, so content of the wrong type is freed on
    // the early return. Ownership is released only once the type is certain.
    if (!dynamic_cast<DGraphicBlock*>(pasted.get()))
        return nullptr;
    return std::unique_ptr<DGraphicBlock>(static_cast<DGraphicBlock*>(pasted.release()));
}

void CViewGraph::paste()
{
    WaitCursor wait;
    // Objects take precedence over a picture. copyToClipboard usually stores both, and pasting
    // such content should bring back editable objects rather than an image of them.
    if (ClipboardHasObjectsOfType(DGraphicBlock::kTypeId)) {
        const ClipboardLibraryTexts texts(GetProject(), ClipboardLibraryTexts::Copies::OwnTexts);
        withContext([&] { m_editor->Paste(); });
        GetDocument().UpdateAllViews(nullptr, kHintSymbolsChanged, nullptr);
    } else if (const QMimeData* data = QGuiApplication::clipboard()->mimeData(); data && data->hasImage()) {
        pasteImage(qvariant_cast<QImage>(data->imageData()));
    }
}

void CViewGraph::pasteImage(const QImage& image)
{
    HDIB dib = ImageToDib(image);
    if (!dib)
        return;
    DSymbol* symbol = nullptr;
    // The pointer is borrowed and not freed here. It is null when no symbol could be made, and
    // then no object is placed.
    withContext([&] { symbol = m_editor->MakeSymbolFromDib(*dib); });
    if (!symbol)
        return;
    symbol->source.SetValue(kPastedSymbolSource);
    symbol->blockNo.SetValue(0);
    symbol->xPos.SetValue(0);
    symbol->yPos.SetValue(0);
    auto object = std::make_unique<DGrStaticSymbol>();
    // Checked before the object joins the block; on refusal the unique_ptr still owns it and frees
    // it.
    if (!CheckProjectMemoryForObject(GetProject(), *object))
        return;
    // The link between object and symbol is the name, the same one usesSymbol compares later.
    object->Symbol().SetText(symbol->name.Get());
    // Taken before release(), after which the unique_ptr is empty and could no longer reach the
    // object.
    DGrStaticSymbol& placed = *object;
    if (!m_block->AddTail(object.release()))
        return;
    m_editor->MarkModified(&placed);
    m_editor->InvalidateTerminalRect(GraphBlockEditor::NormalizedRect(placed));
    GetDocument().UpdateAllViews(nullptr, kHintBlocksChanged, nullptr);
}

// ---- style bar ----------------------------------------------------------------------------

void CViewGraph::UpdateStyleBar()
{
    CMainFrame* frame = GetMainFrame();
    CKDMdiChildWnd* child = GetFrame();
    // The bar is shared, so a window that is not the active one must leave it alone; otherwise it
    // would show the style of a selection the user is not working on.
    if (!frame || !child || frame->GetActiveChildFrame() != child || !m_block)
        return;
    CurrentProjectScope current(GetProject());
    frame->UpdateToolPalettes();
    const GraphBlockEditor::SelectionStyle style = m_editor->GetSelectionStyle();
    const auto combo = [frame](uint32_t id) { return qobject_cast<QComboBox*>(frame->GetBarControl(id)); };
    if (QComboBox* fonts = combo(kFontCombo)) {
        std::string text;
        style.font.GetText(text);
        // Index -1 leaves the box without a choice. It is used when the selected objects differ,
        // and findText also returns it for a font that is not in the list.
        fonts->setCurrentIndex(style.fontDiffers ? -1 : fonts->findText(FromAnsi(text)));
    }
    if (QComboBox* patterns = combo(kPatternCombo))
        patterns->setCurrentIndex(style.patternDiffers ? -1 : style.pattern - 1);
    if (QComboBox* widths = combo(kLineWidthCombo))
        widths->setCurrentIndex(style.lineWidthDiffers ? -1 : style.lineWidth - 1);
    const bool colours = colourCount() >= 3;
    const auto button = [frame, colours](uint32_t id, const DFColor& colour) {
        if (auto* shown = dynamic_cast<CColorSelectButton*>(frame->GetBarControl(id))) {
            shown->SetColor(colour);
            shown->setEnabled(colours);
        }
    };
    // Stands for a mixed selection on the colour buttons. OnPaletteCommand ignores the same value
    // when it comes back, so it is never applied to the objects' foreground or background.
    const DFColor none(kNoColour);
    button(kForegroundColour, style.fgColorDiffers ? none : style.fgColor);
    button(kBackgroundColour, style.bgColorDiffers ? none : style.bgColor);
    // Taken from the block itself, so it does not depend on the selection.
    button(kBlockColour, m_block->bgColor);
}

void CViewGraph::OnPaletteCommand(uint32_t controlId, int value, const std::string& text)
{
    CurrentProjectScope current(GetProject());
    if (!CheckBlock())
        return;
    DProject* project = GetProject();
    withContext([&] {
        switch (controlId) {
        case kPatternCombo:
            // An empty text, as from a box without a choice, leaves the selection untouched; the
            // width and font cases do the same.
            if (!text.empty()) {
                DFPattern pattern;
                pattern.SetText(text);
                m_editor->SetSelectionPattern(pattern);
            }
            break;
        case kLineWidthCombo:
            // atoi reads the leading digits, so "3" gives 3, and a text that does not begin with a
            // number gives 0.
            if (!text.empty())
                m_editor->SetSelectionLineWidth(DFLineWidth(static_cast<uint32_t>(std::atoi(text.c_str()))));
            break;
        case kFontCombo:
            if (!text.empty() && project) {
                // The choice is kept in the project's font too, so it takes effect there even when
                // no object is selected.
                project->font.SetText(text);
                m_editor->SetSelectionFont(project->font);
            }
            break;
        case kForegroundColour:
        case kBackgroundColour:
            if (static_cast<uint32_t>(value) != kNoColour) {
                const DFColor colour(static_cast<uint32_t>(value));
                if (controlId == kForegroundColour)
                    m_editor->SetSelectionFgColor(colour);
                else
                    m_editor->SetSelectionBgColor(colour);
            }
            break;
        case kBlockColour: setBlockColour(value); break;
        default: break;
        }
    });
    afterAction();
}

void CViewGraph::setBlockColour(int value)
{
    // Reached through OnPaletteCommand, which has already checked m_block and entered the context;
    // a new caller has to do both first.
    m_block->bgColor.SetValue(static_cast<uint32_t>(value));
    m_editor->MarkModified(m_block);
    m_block->ComputeSize();
    repaintAll();
}

// ---- hints --------------------------------------------------------------------------------

void CViewGraph::OnUpdate(CKDView* sender, int32_t hint, DBase* object)
{
    if (!CheckBlock())
        return;
    CurrentProjectScope current(GetProject());
    // True if the given block is the one shown behind this one: with preloading on and
    // preloadBlockNo 7, just block 7 matches. A null block gives false, so the result of a failed
    // cast can be passed straight in.
    const auto isBackgroundBlock = [this](const DBlock* block) {
        return block && m_block->preloadBlock.IsSupported() && m_block->preloadBlock.GetValue() &&
               static_cast<int32_t>(m_block->preloadBlockNo.GetValue()) == block->GetNo();
    };
    switch (hint) {
    case kHintBlockCreated:
    case kHintBlockChanged:
    case kHintBlockDeleted: {
        auto* block = dynamic_cast<DBlock*>(object);
        // A change this view made to its own block is skipped, as the sender does not need to be
        // told; the same change from another view repaints it.
        if (isBackgroundBlock(block) || (block == m_block && sender != this))
            repaintAll();
        if (CKDMdiChildWnd* frame = GetFrame())
            frame->OnUpdateFrameTitle();
        // Called here because the return bypasses the call at the end of the method.
        CViewBlockEditor::OnUpdate(sender, hint, object);
        return;
    }
    case kHintSymbolAdded:
    case kHintSymbolChanged:
    case kHintSymbolDeleted:
    case kHintSymbolRenamed:
        // Looks through the block's fields so that a symbol it does not use causes no repaint.
        if (auto* symbol = dynamic_cast<DSymbol*>(object); symbol && usesSymbol(*m_block, symbol->name.Get()))
            repaintAll();
        UpdateStyleBar();
        return;
    case kHintObjectsReplaced:
        // Undo steps and the selection refer to objects that have just been replaced, so both are
        // dropped before anything is painted.
        m_editor->ClearUndo();
        m_editor->ClearSelection();
        repaintAll();
        return;
    case kHintEmptySelection:
        m_editor->ClearSelection();
        repaintAll();
        return;
    case kHintShowObject:
        // The hint reaches every view of the document; those showing a different block ignore it.
        if (auto* shown = dynamic_cast<DGrObject*>(object); shown && shown->GetGraphicBlock() == m_block) {
            m_editor->ClearSelection();
            // Selection has to come before OnEnter, which then acts on this object alone.
            m_editor->Select(shown);
            repaintAll();
            withContext([&] { m_editor->OnEnter(); });
            afterAction();
        }
        return;
    case kHintReloaded:
    // Setting the zoom to its present value applies it again, without changing the scale the user
    // sees.
    case kHintRepaint21: SetZoom(GetZoom()); return;
    case GraphBlockEditor::kHintBlockChanged: {
        auto* editor = dynamic_cast<CViewBlockEditor*>(sender);
        // No sender means a change of the grid settings, which concerns each view. With a sender,
        // the repaint is needed only if that editor shows the block lying behind this one.
        if (!sender || (editor && isBackgroundBlock(editor->GetBlock())))
            repaintAll();
        return;
    }
    // The texts change with the language index shown: the kept picture is painted anew.
    case kHintRepaint27:
    case kHintRepaint30: repaintAll(); return;
    // Blocks or library texts changed elsewhere: the kept picture would show old wordings.
    case kHintBlocksChanged: repaintAll(); break;
    default: break;
    }
    UpdateStyleBar();
    CViewBlockEditor::OnUpdate(sender, hint, object);
}

} // namespace td
