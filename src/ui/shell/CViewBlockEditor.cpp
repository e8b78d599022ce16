/*
 * Ties an editor view to one block of a project by its number and looks that block up again
 * whenever the project may have changed, since the object behind a number can be replaced or
 * deleted. OpenBlock stores number and kind; CheckBlock renews the binding on a blocks-changed
 * hint, at idle time and before a command. The base holds no block pointer: SetBlock and GetBlock
 * are virtual, and a derived editor keeps it. When the block is lost the view is unbound at once,
 * while its window closes later from the event loop, so a view without a block must still paint
 * and answer.
 */
#include "ui/shell/CViewBlockEditor.h"

#include "core/ProjectAccessors.h"
#include "core/ReverseDisplay.h"
#include "core/VerifySeam.h"
#include "driverhost/VerifyList.h"
#include "objects/blocks/BlockSymbols.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/lists/DSymbol.h"
#include "platform/SettingsStore.h"
#include "platform/StringTable.h"
#include "project/DMain.h"
#include "project/DProject.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"
#include "ui/controls/CDataTipCtrl.h"
#include "ui/dialogs/ViewPrinting.h"
#include "ui/shell/CKDMdiChildWnd.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/FramePlacement.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/TextCodec.h"
#include "ui/shell/ViewKind.h"
#include "ui/shell/ViewRegistry.h"


#include <QColor>
#include <QPainter>


namespace td {

namespace {

constexpr uint32_t kUndefinedBlockTitle = 701;
constexpr char kPositionSection[] = "Position";
// The pale yellow behind the data tips.
const QColor kTipBackground(255, 255, 208);

// Takes 0xRRGGBB and ignores the top byte: 0x00FFFFD0 gives 255, 255, 208.
QColor fromRgb(uint32_t rgb)
{
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

} // namespace

CViewBlockEditor::CViewBlockEditor(CKDWinDoc& document, bool graphic, QWidget* parent)
    : QWidget(parent), m_document(document), m_project(document.GetProject()), m_graphic(graphic)
{
    // The editors take the keys and characters and paint every pixel of their window.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_InputMethodEnabled);
}

CViewBlockEditor::~CViewBlockEditor() = default;

std::string CViewBlockEditor::GetTitle()
{
    return LoadResString(kUndefinedBlockTitle);
}

bool CViewBlockEditor::GetToolTipText(const QPoint&, std::string&, const DBase*&)
{
    return false;
}

bool CViewBlockEditor::OpenBlock(int32_t blockNo, bool graphic)
{
    auto* blocks = m_project ? dynamic_cast<DBlockContainer*>(m_project->GetPart(DProject::Part::Blocks)) : nullptr;
    DBlock* block = nullptr;
    if (blocks) {
        // The scope covers lookup and creation only; it has ended by the time SetBlock runs below.
        CurrentProjectScope current(m_project);
        block = blocks->FindBlock(blockNo);
        // The wanted kind counts only for a new block. One that exists is bound as it is, and
        // CheckBlock compares its kind later.
        if (!block)
            block = blocks->CreateBlock(blockNo, graphic);
    }
    m_blockNo = blockNo;
    m_graphic = graphic;
    // Runs with null too, so a view opened on a missing block lets go of the one it showed before.
    SetBlock(block);
    return block != nullptr;
}

bool CViewBlockEditor::CheckBlock()
{
    auto* blocks = m_project ? dynamic_cast<DBlockContainer*>(m_project->GetPart(DProject::Part::Blocks)) : nullptr;
    // A view that holds no block is not looked up again: once unbound it stays so, even if a new
    // block takes the same number.
    DBlock* found = GetBlock() && blocks ? blocks->FindBlock(m_blockNo) : nullptr;
    if (found && found->IsGraphicBlock() == m_graphic) {
        // Only the two addresses are compared. The bound object may be gone already, so nothing is
        // read through the old pointer.
        if (found != GetBlock()) {
            SetBlock(found);
            update();
        }
        return true;
    }
    // Unbinding comes before the queued close, because the window can still get paint and idle
    // calls until the event loop closes it.
    SetBlock(nullptr);
    closeFrameLater();
    return false;
}

CKDMdiChildWnd* CViewBlockEditor::GetFrame() const
{
    for (QWidget* parent = parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto* frame = qobject_cast<CKDMdiChildWnd*>(parent))
            return frame;
    }
    return nullptr;
}

void CViewBlockEditor::closeFrameLater()
{
    // CheckBlock can fail several times before the queued close runs; the flag lets only the first
    // failure queue one.
    if (m_closing)
        return;
    m_closing = true;
    // The window closes from the event loop, never under a handler of this view.
    if (CKDMdiChildWnd* frame = GetFrame())
        QMetaObject::invokeMethod(frame, &QWidget::close, Qt::QueuedConnection);
}

QColor CViewBlockEditor::GetBlockFgColor() const
{
    Terminal* terminal = m_project ? m_project->GetTerminal() : nullptr;
    TDisplay* display = terminal ? terminal->GetDisplay() : nullptr;
    DBlock* block = GetBlock();
    if (!display || !block || display->GetColorCount() == 2) {
        // GetProjectReverseDisplay takes no project as argument, so the scope names this view's
        // project around the call.
        CurrentProjectScope current(m_project);
        return GetProjectReverseDisplay() ? QColor(Qt::white) : QColor(Qt::black);
    }
    return fromRgb(display->GetPaletteColor(block->fgColor.GetValue()));
}

QColor CViewBlockEditor::GetBlockBgColor() const
{
    Terminal* terminal = m_project ? m_project->GetTerminal() : nullptr;
    TDisplay* display = terminal ? terminal->GetDisplay() : nullptr;
    DBlock* block = GetBlock();
    // The condition must stay the same as in GetBlockFgColor. If one colour came from the palette
    // and the other from the black and white pair, text and background could coincide.
    if (!display || !block || display->GetColorCount() == 2) {
        CurrentProjectScope current(m_project);
        return GetProjectReverseDisplay() ? QColor(Qt::black) : QColor(Qt::white);
    }
    return fromRgb(display->GetPaletteColor(block->bgColor.GetValue()));
}

bool CViewBlockEditor::HasReferenceViewOpen() const
{
    for (CKDMdiChildWnd* frame : m_document.GetFrames()) {
        if (frame->GetViewKind() == kViewIOXReference || frame->GetViewKind() == kViewTest)
            return true;
    }
    return false;
}

void CViewBlockEditor::SendHintToViews(int32_t hint, DBase* object)
{
    m_document.UpdateAllViews(this, hint, object);
}

TerminalPainter* CViewBlockEditor::GetFrontPainter() const
{
    Terminal* terminal = m_project ? m_project->GetTerminal() : nullptr;
    return terminal ? terminal->GetTerminalPainter() : nullptr;
}

void CViewBlockEditor::CompareWithOtherProjects()
{
    DMain* main = GetMain();
    if (!main || !m_project)
        return;
    DContainer::Position position;
    for (DBase* child = main->GetFirst(position); child; child = main->GetNext(position)) {
        auto* other = dynamic_cast<DProject*>(child);
        if (!other || other == m_project)
            continue;
        // List and validate-all switch are set up afresh for each project compared, and both are
        // put back before the early return, so no path leaves them on.
        StartVerifyList();
        SetValidateAll(true);
        const bool equal = other->IsEqualTo(*m_project);
        SetValidateAll(false);
        // The differences are shown before ClearVerifyList runs, and the return waits until after
        // it.
        if (!equal)
            ShowVerifyResult(true);
        ClearVerifyList();
        if (!equal)
            return;
    }
}

void CViewBlockEditor::AttachBlockSymbols(DBlock& copy)
{
    AttachUsedSymbols(copy);
}

void CViewBlockEditor::MergeBlockSymbols(DBlock& pasted)
{
    for (DSymbol* added : MergePastedSymbols(pasted)) {
        // A static method has no view to name as the sender, so null is passed and no view is left
        // out.
        if (CKDWinDoc* document = GetActiveDoc())
            document->UpdateAllViews(nullptr, kHintSymbolAdded, added);
    }
}

void CViewBlockEditor::OnInitialUpdate()
{
    m_dataTip = new CDataTipCtrl(this);
    m_dataTip->Create(this, [this](const QPoint& point) {
        std::string text;
        const DBase* object = nullptr;
        // Only the editor of the active window shows tips.
        if (GetActiveChildView() != this || !GetToolTipText(point, text, object))
            return QString();
        // The cut counts bytes of the text before its conversion: of 100 bytes the first 79
        // remain.
        return FromAnsi(text.substr(0, kMaxTipLength));
    });
    m_dataTip->SetBackground(kTipBackground);
    m_dataTip->Enable(true);
    activateTips();
}

void CViewBlockEditor::activateTips()
{
    // The control exists only from OnInitialUpdate on; a hint that comes earlier has nothing to
    // switch.
    if (!m_dataTip)
        return;
    CMainFrame* frame = GetMainFrame();
    m_dataTip->Activate(frame && frame->GetShowToolTips());
}

void CViewBlockEditor::OnDestroy()
{
    // The placement is stored under the window's title, so it is found again only by a window with
    // the same title. A view outside a frame stores nothing.
    if (CKDMdiChildWnd* frame = GetFrame())
        SettingsStore::Instance().WriteProfileString(kPositionSection, frame->windowTitle().toStdString(),
                                                     FormatFramePlacement(*frame, frame->GetNormalGeometry()));
}

void CViewBlockEditor::OnUpdate(CKDView*, int32_t hint, DBase* object)
{
    switch (hint) {
    case kHintBlockChanged:
        if (auto* block = dynamic_cast<DBlock*>(object); block && block->GetNo() == m_blockNo)
            update();
        break;
    case kHintRepaint21:
    case kHintRepaint27:
        update();
        break;
    case kHintBlockDeleted:
        if (auto* block = dynamic_cast<DBlock*>(object); block && block->GetNo() == m_blockNo) {
            // CheckBlock would not do here: the hint is sent before the block goes, so a lookup
            // would still find it.
            SetBlock(nullptr);
            closeFrameLater();
        }
        break;
    case kHintBlocksChanged:
        // CheckBlock repaints only when it binds another object; this repaints for an unchanged
        // binding as well.
        if (CheckBlock())
            update();
        break;
    case kHintToolTips:
        activateTips();
        break;
    default:
        break;
    }
}

void CViewBlockEditor::OnIdleUpdate()
{
    // After a successful CheckBlock GetBlock is not null, which the lines below rely on.
    if (m_closing || !CheckBlock())
        return;
    const int32_t size = GetBlock()->GetSize();
    // The stored size starts at 0, so the first idle pass over a block of any other size sends the
    // hint.
    if (size == m_lastBlockSize)
        return;
    m_lastBlockSize = size;
    m_document.UpdateAllViews(nullptr, kHintBlockSize, GetBlock());
}

bool CViewBlockEditor::HandlesCommand(uint32_t id, bool& enabled) const
{
    // For a foreign command enabled is left untouched, so the caller must look at the result
    // first.
    if (id != kFilePrint && id != kFilePrintDirect && id != kFilePrintPreview)
        return false;
    enabled = true;
    return true;
}

void CViewBlockEditor::OnCommand(uint32_t id)
{
    if (!CheckBlock())
        return;
    if (id == kFilePrint) {
        PrintProjectWithDialog(*this, m_project, GetFrame());
    } else if (id == kFilePrintDirect) {
        PrintProjectDirect(*this, m_project, GetFrame());
    } else if (id == kFilePrintPreview) {
        PreviewProjectPrint(*this, m_project, GetFrame());
    }
}

std::string CViewBlockEditor::GetViewTitle() const
{
    // GetTitle is virtual and not const, while the view interface asks for the title through a
    // const method; overrides should therefore change nothing visible.
    return const_cast<CViewBlockEditor*>(this)->GetTitle();
}

void CViewBlockEditor::leaveEvent(QEvent* event)
{
    constexpr uint32_t kIdlePrompt = 57345;
    QWidget::leaveEvent(event);
    if (CMainFrame* frame = GetMainFrame())
        frame->SetMessageText(FromAnsi(LoadResString(kIdlePrompt)));
}

bool CViewBlockEditor::event(QEvent* event)
{
    // Events arrive before OnInitialUpdate has made the control, hence the test.
    if (m_dataTip)
        m_dataTip->RelayEvent(this, event);
    return QWidget::event(event);
}

// ---- caret --------------------------------------------------------------------------------

void CViewBlockEditor::HideCaret()
{
    // Only the step from 0 to 1 repaints. After two hides the first show lowers the count to 1 and
    // paints nothing, the second reaches 0 and repaints.
    if (m_caretHidden++ == 0)
        update(m_caretRect);
}

void CViewBlockEditor::ShowCaret()
{
    // A show without a matching hide is ignored, so the count never drops below 0.
    if (m_caretHidden > 0 && --m_caretHidden == 0)
        update(m_caretRect);
}

void CViewBlockEditor::MoveCaret(const QRect& rect)
{
    update(m_caretRect);
    m_caretRect = rect;
    update(m_caretRect);
}

void CViewBlockEditor::PaintCaret(QPainter& painter)
{
    // A default QRect is invalid, so nothing is drawn until MoveCaret has set a place.
    if (m_caretHidden != 0 || !hasFocus() || !m_caretRect.isValid())
        return;
    // XOR with white inverts each channel: 0 becomes 255 and 30 becomes 225. The mode stays set on
    // the painter, so the caret has to be painted last or the caller must reset the mode.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.fillRect(m_caretRect, Qt::white);
}

} // namespace td
