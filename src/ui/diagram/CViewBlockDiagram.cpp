/*
 * Shows the blocks of a project and their references in a scrolling, zoomable view, where they can
 * be selected, connected and opened. OnInitialUpdate builds m_diagram, on which painting, hit
 * tests, tips and commands work. The mouse handlers turn client positions into diagram points: a
 * press stores m_pressPoint, moves choose the drag state, and the release ends in a click, a band
 * selection or a connection whose kind follows m_mode. Commands are enabled by HandlesCommand and
 * run by OnCommand. Changes to the project come back as hints to OnUpdate, which updates single
 * blocks or rebuilds the diagram.
 */
#include "ui/diagram/CViewBlockDiagram.h"

#include "core/ProjectAccessors.h"
#include "core/ProjectLimits.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DBlockDiagramSettings.h"
#include "objects/lists/DKey.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/SettingsStore.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "project/DMain.h"
#include "project/DProject.h"
#include "project/PrintOptions.h"
#include "terminal/THardware.h"
#include "terminal/Terminal.h"
#include "ui/controls/CDataTipCtrl.h"
#include "ui/diagram/CDiaBlockDiagramSettings.h"
#include "ui/dialogs/ViewPrinting.h"
#include "ui/panels/CDiaFKey.h"
#include "ui/panels/DiaKeyField.h"
#include "ui/panels/EditProjectObject.h"
#include "ui/panels/FrontFonts.h"
#include "ui/panels/QPainterFrontCanvas.h"
#include "ui/project/BlockCreation.h"
#include "ui/project/BlockHeaderDialogs.h"
#include "ui/project/CDiaBlockHeaderCreate.h"
#include "ui/shell/CKDMdiChildWnd.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/FramePlacement.h"
#include "ui/shell/MenuResources.h"
#include "ui/shell/ObjectClipboard.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/TextCodec.h"
#include "ui/shell/ViewKind.h"
#include "ui/shell/ViewOpening.h"
#include "ui/shell/ViewRegistry.h"
#include "ui/shell/WaitCursor.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace td {

namespace {

constexpr char kPositionSection[] = "Position";
constexpr int32_t kFrameHelpId = 334;
constexpr uint32_t kTitle = 612;
constexpr float kArrowLength = 10.0F;
constexpr float kArrowAngle = 30.0F;
constexpr int kAutoScrollMs = 50;

// Strings of the tips.
constexpr uint32_t kUnrefRootTip = 609;
constexpr uint32_t kGlobalRootTip = 610;
constexpr uint32_t kSystemBlockWord = 633;
constexpr uint32_t kGraphicBlockWord = 632;
constexpr uint32_t kTextBlockWord = 647;
constexpr uint32_t kUnknownBlock = 601;
constexpr uint32_t kOtherNode = 606;
constexpr uint32_t kContractHint = 607;
constexpr uint32_t kExpandHint = 608;
constexpr uint32_t kBlockJump = 617;
constexpr uint32_t kGlobal = 599;
constexpr uint32_t kLocal = 598;
constexpr uint32_t kBlockJumpWord = 600;
constexpr uint32_t kDisplayIO = 597;
constexpr uint32_t kTouchKeyJump = 616;
constexpr uint32_t kTouchKeyIO = 615;
constexpr uint32_t kEvent = 535;
constexpr uint32_t kUnknownReference = 605;
constexpr uint32_t kFrom = 614;
constexpr uint32_t kSystemBlockLower = 604;
constexpr uint32_t kGraphicBlockLower = 603;
constexpr uint32_t kTextBlockLower = 602;
constexpr uint32_t kTo = 643;
constexpr uint32_t kDeleteQuestion = 10086;
constexpr uint32_t kDeleteCaption = 11010;

uint32_t distance(BlockDiagram::Point a, BlockDiagram::Point b)
{
    return BlockReference::Distance(a, b);
}

// The kind word of a block: "Graphic block" or, lower, "graphic block".
std::string blockWord(const DBlock* block, bool lower)
{
    // A missing block and a block of none of the three kinds give the same word. The system test
    // comes first and so wins over the other two.
    if (!block)
        return LoadResString(kUnknownBlock);
    if (block->IsSystemBlock())
        return LoadResString(lower ? kSystemBlockLower : kSystemBlockWord);
    if (block->IsGraphicBlock())
        return LoadResString(lower ? kGraphicBlockLower : kGraphicBlockWord);
    if (block->IsTextBlock())
        return LoadResString(lower ? kTextBlockLower : kTextBlockWord);
    return LoadResString(kUnknownBlock);
}

// Gives "graphic block 5 (MAIN)", or just "graphic block 5" for a block without a name. The name
// is kept in the OEM code page and is converted here.
std::string blockDescription(const BlockNode& node)
{
    const std::string word = blockWord(node.block, true);
    if (node.name.empty())
        return FormatC("%s %u", word.c_str(), node.blockNo);
    return FormatC("%s %u (%s)", word.c_str(), node.blockNo, OemToAnsi(node.name).c_str());
}

// A painter on a small image with the view's mapping, for font metrics.
class MetricsCanvas {
public:
    explicit MetricsCanvas(const CAnisotropicScrollView& view) : m_painter(&m_image), m_canvas(m_painter)
    {
        // The mapping has to be on the painter before anything is measured, or the metrics would
        // not fit the view's zoom.
        view.PrepareMappingDC(m_painter);
    }
    FrontCanvas& Canvas() { return m_canvas; }

private:
    // The order of these three members matters: the painter is built on the image and the canvas
    // on the painter, and they are destroyed in reverse, so that the painter ends before its image
    // goes.
    QImage m_image {1, 1, QImage::Format_RGB32};
    QPainter m_painter;
    QPainterFrontCanvas m_canvas;
};

} // namespace

// Does not build the diagram; that waits for OnInitialUpdate. Events can arrive before it, which
// is why the handlers test m_diagram first.
CViewBlockDiagram::CViewBlockDiagram(CKDWinDoc& document, QWidget* parent)
    : CAnisotropicScrollView(parent), m_document(document), m_project(document.GetProject())
{
    // Lets moves without a pressed button arrive, which viewportEvent passes on to the tip. moveTo
    // itself ignores them.
    viewport()->setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    m_autoScroll.setInterval(kAutoScrollMs);
    connect(&m_autoScroll, &QTimer::timeout, this, [this] { onAutoScrollTimer(); });
    if (DMain* main = GetMain())
        main->GetPrintOptions().viewDiagram = nullptr;
}

CViewBlockDiagram::~CViewBlockDiagram()
{
    // While OnCommand prints, the print options hold a plain pointer to this view's diagram. It
    // must not outlive the view.
    if (DMain* main = GetMain())
        main->GetPrintOptions().viewDiagram = nullptr;
}

void CViewBlockDiagram::Register()
{
    RegisterViewFactory(kViewBlockDiagram,
                        [](CKDWinDoc& document) -> QWidget* { return new CViewBlockDiagram(document); });
}

// Climbs the parent chain, as the view need not be a direct child of its window. The result is
// null while the view is in no such window, and callers have to check it.
CKDMdiChildWnd* CViewBlockDiagram::frame() const
{
    for (QWidget* parent = parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto* found = qobject_cast<CKDMdiChildWnd*>(parent))
            return found;
    }
    return nullptr;
}

// Null without a project, and also when the part is missing or of another type.
DBlockContainer* CViewBlockDiagram::blocks() const
{
    return m_project ? dynamic_cast<DBlockContainer*>(m_project->GetPart(DProject::Part::Blocks)) : nullptr;
}

void CViewBlockDiagram::invalidate()
{
    viewport()->update();
}

std::string CViewBlockDiagram::GetViewTitle() const
{
    return LoadResString(kTitle);
}

// ---- set-up -----------------------------------------------------------------------------

void CViewBlockDiagram::OnInitialUpdate()
{
    WaitCursor wait;
    CurrentProjectScope current(m_project);
    m_tip = new CDataTipCtrl(this);
    // Asked for the text at a pointer position. It gives an empty string where nothing is hit and
    // cuts long texts to kMaxTipLength characters before the conversion.
    m_tip->Create(viewport(), [this](const QPoint& point) {
        std::string text;
        const void* object = nullptr;
        if (!GetToolTipText(point, text, object))
            return QString();
        return FromAnsi(text.substr(0, kMaxTipLength));
    });
    m_tip->SetBackground(QColor(255, 255, 208));
    m_tip->Enable(true);
    CMainFrame* mainFrame = GetMainFrame();
    m_tip->Activate(mainFrame && mainFrame->GetShowToolTips());
    m_diagram = std::make_unique<BlockDiagram>(*m_project);
    if (auto* stored = dynamic_cast<DBlockDiagramSettings*>(m_project->GetPart(DProject::Part::BlockDiagramSettings)))
        // A damaged file's scale outside the zoom range would leave no usable view.
        SetZoom(std::clamp(static_cast<int>(stored->scale.GetValue()), int(kMinZoom), int(kMaxZoom)), false);
    m_mode = kModePointer;
    m_dragState = kDragNone;
    m_buttonDown = false;
    CKDMdiChildWnd* child = frame();
    if (child)
        child->SetFrameHelpId(kFrameHelpId);
    // The order counts: the metrics are taken under the zoom set above, and the scroll size is
    // then computed from the diagram's node size and pitches.
    updateMetrics();
    UpdateScrollSize();
    if (child) {
        QRect normal;
        ApplyFramePlacement(*child,
                            SettingsStore::Instance().GetProfileString(kPositionSection, child->windowTitle().toStdString()),
                            normal, CKDMdiChildWnd::GetUsableMinimum());
    }
}

// Saves the window placement under the window title, the same key from which OnInitialUpdate
// restores it. A window whose title has changed in between finds no entry of its own.
void CViewBlockDiagram::OnDestroy()
{
    m_autoScroll.stop();
    if (CKDMdiChildWnd* child = frame())
        SettingsStore::Instance().WriteProfileString(kPositionSection, child->windowTitle().toStdString(),
                                                     FormatFramePlacement(*child, child->GetNormalGeometry()));
}

void CViewBlockDiagram::updateMetrics()
{
    if (!m_diagram)
        return;
    MetricsCanvas canvas(*this);
    m_diagram->UpdateMetrics(canvas.Canvas());
}

// Half a gap on the left, then one pitch for each level from 0 to maxLevel. With pitchX 120,
// nodeWidth 80 and maxLevel 2 the width is 20 + 120 * 3 = 380; with 5 rows, pitchY 40 and
// nodeHeight 24 the height is 5 * 40 + 24 = 224. PaintDiagram repeats both formulas for its frame,
// so they have to change together.
void CViewBlockDiagram::UpdateScrollSize()
{
    if (!m_diagram)
        return;
    const BlockDiagram& d = *m_diagram;
    const int32_t width = (d.pitchX - d.nodeWidth) / 2 + d.pitchX * int32_t(d.maxLevel + 1);
    const int32_t height = int32_t(d.rowCount) * d.pitchY + d.nodeHeight;
    SetTotalSize(width, height);
    UpdateDeviceSize();
}

// Replaces the whole diagram and with it the selection. Node and reference pointers taken before
// must not be used afterwards; keep the block number and look the node up again. Scroll size and
// repainting are left to the caller.
void CViewBlockDiagram::rebuild()
{
    CurrentProjectScope current(m_project);
    m_diagram = std::make_unique<BlockDiagram>(*m_project);
    updateMetrics();
}

// ---- coordinates and painting -------------------------------------------------------------

BlockDiagram::Point CViewBlockDiagram::ClientToDiagram(const QPoint& client) const
{
    // Nothing is drawn on this image: the painter only serves to receive the view's transform, so
    // that hit tests use the same mapping as painting.
    QImage image(1, 1, QImage::Format_RGB32);
    QPainter painter(&image);
    OnPrepareDC(painter);
    const QPointF logical = painter.worldTransform().inverted().map(QPointF(client));
    // Rounded down rather than cut, so that points left of or above the origin stay negative: -0.3
    // becomes -1, where a plain cast would give 0.
    return {int32_t(std::floor(logical.x())), int32_t(std::floor(logical.y()))};
}

QPoint CViewBlockDiagram::DiagramToClient(BlockDiagram::Point point) const
{
    QImage image(1, 1, QImage::Format_RGB32);
    QPainter painter(&image);
    OnPrepareDC(painter);
    const QPointF device = painter.worldTransform().map(QPointF(point.x, point.y));
    // Rounds up, but the small allowance keeps arithmetic noise from adding a pixel: 12.00003
    // gives 12, while 12.4 gives 13.
    return {int(std::ceil(device.x() - 0.0001)), int(std::ceil(device.y() - 0.0001))};
}

DeviceRect CViewBlockDiagram::ClientToDiagram(const QRect& client) const
{
    QImage image(1, 1, QImage::Format_RGB32);
    QPainter painter(&image);
    OnPrepareDC(painter);
    // Widened by a pixel on each side and then rounded outwards, so that items touching the edge
    // are not missed. With an unscaled, unscrolled mapping, a rectangle at 10,20 of size 30 by 40
    // becomes 9,19 to 42,62.
    const QRectF area = painter.worldTransform().inverted().mapRect(QRectF(client).adjusted(-1, -1, 1, 1));
    return {int32_t(std::floor(area.left())), int32_t(std::floor(area.top())), int32_t(std::ceil(area.right())) + 1,
            int32_t(std::ceil(area.bottom())) + 1};
}

void CViewBlockDiagram::PaintDiagram(FrontCanvas& dc, const DeviceRect* area)
{
    if (!m_diagram)
        return;
    BlockDiagram& d = *m_diagram;
    using P = BlockDiagram::Point;
    // Right and bottom edge of the frame, by the same formulas as the total size in
    // UpdateScrollSize.
    const int32_t e = (d.pitchX - d.nodeWidth) / 2 + d.pitchX * int32_t(d.maxLevel + 1);
    const int32_t h = d.nodeHeight + int32_t(d.rowCount) * d.pitchY;
    // The etched frame round the diagram.
    dc.SelectSolidPen(BlockDiagram::kShadowColor);
    // Shadow on the inner left and top and on the outer bottom and right; the highlight below
    // takes the opposite sides. The two together look like a groove.
    dc.Line(P {6, h - 1}, P {6, 6});
    dc.Line(P {6, 6}, P {e - 1, 6});
    dc.Line(P {5, h + 1}, P {e + 1, h + 1});
    dc.Line(P {e + 1, h + 1}, P {e + 1, 5});
    dc.SelectSolidPen(BlockDiagram::kHighlightColor);
    dc.Line(P {4, h}, P {4, 4});
    dc.Line(P {4, 4}, P {e, 4});
    dc.Line(P {6, h - 1}, P {e - 1, h - 1});
    dc.Line(P {e - 1, h - 1}, P {e - 1, 6});
    d.PaintAll(dc, area);
    d.PaintSelection(dc, area);
    // The feedback of a drag, inverted over the picture.
    if (m_dragState == kDragNone)
        return;
    // Each paint starts on a freshly filled background, so the feedback is drawn once per paint
    // and needs no second drawing to remove it.
    dc.SetNotXorMode(true);
    dc.SelectStockPen(FrontCanvas::StockPen::Black);
    dc.SelectStockBrush(FrontCanvas::StockBrush::Null);
    if (m_dragState == kDragArrow) {
        d.DrawArrow(dc, m_pressPoint, m_lastPoint, kArrowLength, kArrowAngle);
    } else {
        // The corners are sorted, since a band can be pulled in any direction: a press at 50,40
        // and a pointer at 10,90 give 10,40 to 50,90.
        dc.Rectangle({std::min(m_pressPoint.x, m_lastPoint.x), std::min(m_pressPoint.y, m_lastPoint.y),
                      std::max(m_pressPoint.x, m_lastPoint.x), std::max(m_pressPoint.y, m_lastPoint.y)});
    }
    // Switched back, or whatever is drawn next on this canvas would be inverted too.
    dc.SetNotXorMode(false);
}

void CViewBlockDiagram::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    // Filled before the mapping is set, because the viewport rectangle is in device pixels.
    painter.fillRect(viewport()->rect(), FromColorRef(BlockDiagram::kFaceColor));
    OnPrepareDC(painter);
    // The painter is clipped to the update rectangle: what lies outside would leave no pixel.
    const DeviceRect area = ClientToDiagram(event->rect());
    QPainterFrontCanvas canvas(painter);
    PaintDiagram(canvas, &area);
}

bool CViewBlockDiagram::viewportEvent(QEvent* event)
{
    // Events arrive before OnInitialUpdate has created the tip.
    if (m_tip)
        m_tip->RelayEvent(viewport(), event);
    return CAnisotropicScrollView::viewportEvent(event);
}

// ---- selection ---------------------------------------------------------------------------

void CViewBlockDiagram::ClearSelection()
{
    if (!m_diagram)
        return;
    for (const auto& node : m_diagram->nodes)
        node->selected = false;
    for (const auto& reference : m_diagram->references)
        reference->selected = false;
    invalidate();
}

// Gives a node only if it is the sole selected one and has a block: nothing selected, two selected
// nodes or a lone root without a block all give null. Callers can therefore use the block of the
// result without testing it. Selected references do not count.
BlockNode* CViewBlockDiagram::GetSingleSelectedNode() const
{
    if (!m_diagram)
        return nullptr;
    BlockNode* found = nullptr;
    for (const auto& node : m_diagram->nodes) {
        if (!node->selected)
            continue;
        if (found)
            return nullptr;
        found = node.get();
    }
    return found && found->block ? found : nullptr;
}

// System blocks do not count, so a selection of nothing else leaves the copy command disabled.
bool CViewBlockDiagram::hasBlockNodeSelected() const
{
    if (!m_diagram)
        return false;
    for (const auto& node : m_diagram->nodes)
        if (node->selected && node->block && !node->block->IsSystemBlock())
            return true;
    return false;
}

// Leaves out hidden nodes and references that are not drawn, so that no command acts on something
// the user cannot see. OnCommand has made sure that there is a diagram.
void CViewBlockDiagram::selectAll()
{
    for (const auto& node : m_diagram->nodes)
        if (node->visible)
            node->selected = true;
    for (const auto& reference : m_diagram->references)
        if (reference->drawn)
            reference->selected = true;
    invalidate();
}

// ---- mouse and keys ------------------------------------------------------------------------

void CViewBlockDiagram::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        leftButtonDown(event->position().toPoint());
    else if (event->button() == Qt::RightButton)
        rightButtonDown(event->position().toPoint());
}

void CViewBlockDiagram::mouseMoveEvent(QMouseEvent* event)
{
    moveTo(event->position().toPoint(), event->modifiers());
}

void CViewBlockDiagram::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        leftButtonUp(event->position().toPoint(), event->modifiers());
}

void CViewBlockDiagram::leftButtonDown(const QPoint& client)
{
    if (!m_diagram)
        return;
    const BlockDiagram::Point p = ClientToDiagram(client);
    // A hit on an expand box is finished with the press. m_buttonDown is not set, so the moves and
    // the release that follow start no drag and change no selection.
    if (BlockNode* node = m_diagram->ExpandBoxAt(p)) {
        node->expanded = !node->expanded;
        m_diagram->Layout();
        m_diagram->RouteAll();
        invalidate();
        UpdateScrollSize();
        return;
    }
    m_buttonDown = true;
    // Both points start equal; the press point then stays fixed as the origin of the arrow or
    // band, while moveTo advances the other one.
    m_pressPoint = p;
    m_lastPoint = p;
}

void CViewBlockDiagram::moveTo(const QPoint& client, Qt::KeyboardModifiers)
{
    if (!m_diagram)
        return;
    const QRect area = viewport()->rect();
    const bool outside = !area.contains(client);
    // The leftmost pixel column counts as one pixel further left for the diagram point, while the
    // test for outside goes by the true client position.
    const BlockDiagram::Point p = ClientToDiagram(client.x() == 0 ? QPoint(-1, client.y()) : client);
    const BlockDiagram::Point previous = m_lastPoint;
    if (!m_buttonDown)
        return;
    m_lastPoint = p;
    if (p != previous) {
        // Scrolls only during a drag, so that a press that has not yet become one leaves the view
        // where it is.
        if (outside && m_dragState != kDragNone)
            autoScroll(p, client);
        if (m_dragState == kDragNone && m_mode != kModePointer) {
            // In a connecting mode the arrow starts with the first move, without the click
            // distance, but only from a node that can be a source of that kind. The global root
            // can start key jumps only, a graphic block all three kinds and a text block key jumps
            // and block jumps; block jumps also need the terminal's support for that block kind.
            // From anywhere else no drag starts, not even a band, and the release counts as a
            // click.
            BlockNode* node = m_diagram->NodeAt(m_pressPoint);
            Terminal* terminal = m_project ? m_project->GetTerminal() : nullptr;
            const DBlock* block = node ? node->block : nullptr;
            const bool graphic = block && block->IsGraphicBlock();
            const bool text = block && block->IsTextBlock();
            if (node && terminal
                && ((node == m_diagram->globalRoot && m_mode == kModeKeyJump)
                    || ((graphic || text) && m_mode == kModeKeyJump) || (m_mode == kModeTouchJump && graphic)
                    || (m_mode == kModeJump
                        && ((graphic && terminal->GetTOGrJump()) || (text && terminal->GetTOTxJump())))))
                m_dragState = kDragArrow;
        } else if (m_dragState == kDragNone && distance(m_pressPoint, p) > kClickDistance) {
            // In pointer mode empty ground starts a band, and a block or the global root an arrow.
            // A node that is neither starts nothing.
            BlockNode* node = m_diagram->NodeAt(m_pressPoint);
            if (!node)
                m_dragState = kDragBand;
            else if (node->block || node == m_diagram->globalRoot)
                m_dragState = kDragArrow;
        }
        invalidate();
    }
    // Holding the button outside the window keeps scrolling.
    if (outside && m_dragState != kDragNone)
        m_autoScroll.start();
    else
        m_autoScroll.stop();
}

// Finds the top-left corner that would bring the pointer back to the edge it has crossed. If the
// view shows x from 100 to 500 and the pointer is at 520, the target is 520 - 400 = 120, which
// puts 520 at the right edge. To the left or above, the point itself is already the new corner.
void CViewBlockDiagram::autoScroll(BlockDiagram::Point point, const QPoint& client)
{
    const QRect area = viewport()->rect();
    const BlockDiagram::Point topLeft = ClientToDiagram(area.topLeft());
    const BlockDiagram::Point bottomRight = ClientToDiagram(area.bottomRight());
    BlockDiagram::Point target = point;
    if (target.x > bottomRight.x)
        target.x -= bottomRight.x - topLeft.x;
    if (target.y > bottomRight.y)
        target.y -= bottomRight.y - topLeft.y;
    // Each direction scrolls only if the pointer has left the view on that axis, so that dragging
    // below the window does not shift it sideways.
    const bool horizontal = client.x() < area.left() || client.x() > area.right();
    const bool vertical = client.y() < area.top() || client.y() > area.bottom();
    ScrollToPosition(target.x, target.y, horizontal, vertical);
}

void CViewBlockDiagram::onAutoScrollTimer()
{
    // Looks at the real button state as well, since the release may have gone to another window;
    // the timer would otherwise scroll on.
    if (!m_buttonDown || !(QApplication::mouseButtons() & Qt::LeftButton)) {
        m_autoScroll.stop();
        return;
    }
    const QPoint client = viewport()->mapFromGlobal(QCursor::pos());
    // Forgets the last point, so that moveTo takes a resting pointer as moved and scrolls again.
    m_lastPoint = {};
    moveTo(client, QApplication::keyboardModifiers());
}

void CViewBlockDiagram::leftButtonUp(const QPoint& client, Qt::KeyboardModifiers modifiers)
{
    if (!m_buttonDown)
        return;
    m_autoScroll.stop();
    m_buttonDown = false;
    const BlockDiagram::Point p = ClientToDiagram(client);
    const bool control = modifiers & Qt::ControlModifier;
    // A release close to the press is a click, even if a drag had begun and the pointer was
    // brought back. The drag state is cleared, so both branches below are passed over and click
    // runs.
    if (distance(m_pressPoint, p) < kClickDistance) {
        m_dragState = kDragNone;
        m_lastPoint = m_pressPoint;
        invalidate();
    }
    if (m_dragState == kDragArrow) {
        // Cleared before the connection is made, because that can open a dialog, and a repaint
        // behind it would still show the arrow.
        m_dragState = kDragNone;
        invalidate();
        finishConnection(p, control);
        return;
    }
    if (m_dragState == kDragBand) {
        m_dragState = kDragNone;
        // With Ctrl the band adds to the selection; without it the earlier selection is dropped
        // first.
        if (!control)
            ClearSelection();
        const DeviceRect band {std::min(m_pressPoint.x, p.x), std::min(m_pressPoint.y, p.y),
                               std::max(m_pressPoint.x, p.x), std::max(m_pressPoint.y, p.y)};
        for (const auto& node : m_diagram->nodes)
            if (node->visible && !node->selected && node->IsInside(band))
                node->selected = true;
        for (const auto& reference : m_diagram->references)
            if (reference->drawn && !reference->selected && reference->IsInside(band))
                reference->selected = true;
        invalidate();
        return;
    }
    click(p, control);
}

// Connects the node under the press point with the one under the release point. A release on empty
// ground offers to create the target block. Whenever no connection results, the gesture is handled
// as a click.
void CViewBlockDiagram::finishConnection(BlockDiagram::Point point, bool control)
{
    CurrentProjectScope current(m_project);
    BlockNode* source = m_diagram->NodeAt(m_pressPoint);
    BlockNode* target = m_diagram->NodeAt(point);
    // The global root has no block of its own and is accepted as a source only in pointer and
    // key-jump mode.
    const bool fromGlobal = source && source == m_diagram->globalRoot
                            && (m_mode == kModePointer || m_mode == kModeKeyJump);
    // Other nodes without a block cannot be the start of a reference.
    if (!source || (!source->block && !fromGlobal)) {
        click(point, control);
        return;
    }
    // Kept because the pointer may not survive the dialog that createBlockAt opens.
    const uint32_t sourceNo = source->blockNo;
    if (!target)
        target = createBlockAt();
    // The dialog may have rebuilt the diagram: the source is found again by its number.
    source = fromGlobal ? m_diagram->globalRoot : m_diagram->FindNode(sourceNo);
    bool created = false;
    if (source && target && target->block) {
        switch (m_mode) {
        case kModePointer: created = CreateReferenceAuto(*source, *target); break;
        case kModeJump: created = CreateJump(*source, *target); break;
        case kModeKeyJump: created = CreateFunctionKeyJump(*source, *target); break;
        case kModeTouchJump: created = CreateTouchKeyJump(*source, *target); break;
        default: break;
        }
    }
    if (source && source->block) {
        DBlock* block = source->block;
        // Sent with no sender, so this view gets the hint as well and updates the block in
        // OnUpdate. It is sent whether or not a connection was made.
        m_document.UpdateAllViews(nullptr, kHintBlockChanged, block);
    } else if (fromGlobal) {
        // A change at the global root has no block to name in a hint, so the diagram is built anew
        // here.
        rebuild();
        invalidate();
    }
    UpdateScrollSize();
    if (!created)
        click(point, control);
}

// Asks for a new block and returns its node, or null if the project has no room for it or the
// dialog is cancelled. Pointers to other nodes should be looked up again afterwards.
BlockNode* CViewBlockDiagram::createBlockAt()
{
    if (!blockChecksPass())
        return nullptr;
    CDiaBlockHeaderCreate dialog(nullptr, GetMainFrame());
    dialog.SetOpenAfterCreate(m_diagram->settings.openNewBlock);
    if (dialog.exec() != QDialog::Accepted || !dialog.GetCreatedBlock())
        return nullptr;
    // The dialog told every view (this one too) that the block was created.
    const auto number = uint32_t(dialog.GetCreatedBlock()->GetNo());
    // The hint has normally added the node already; the test keeps it from being added a second
    // time.
    if (!m_diagram->FindNode(number))
        m_diagram->AddBlock(number);
    updateMetrics();
    return m_diagram->FindNode(number);
}

bool CViewBlockDiagram::blockChecksPass() const
{
    // An empty text block is the least a new block takes.
    const std::unique_ptr<DBlock> empty = MakeScratchBlock(0, false, nullptr);
    // The block count is checked only once the memory check has passed, so at most one of the two
    // refuses.
    return CheckProjectMemoryForObject(m_project, *empty) && CheckProjectBlockCount(m_project, 1);
}

void CViewBlockDiagram::click(BlockDiagram::Point p, bool control)
{
    m_dragState = kDragNone;
    BlockNode* pressedNode = m_diagram->NodeAt(m_pressPoint);
    // Press and release must hit the same node, and it must not be selected yet. A plain click on
    // a selected node therefore clears the whole selection, while with Ctrl it changes nothing.
    BlockNode* node = pressedNode && !pressedNode->selected && m_diagram->NodeAt(p) == pressedNode ? pressedNode : nullptr;
    BlockReference* reference = nullptr;
    // References are tried only where the press hit no node, so a node hides the lines under it.
    if (!node && !pressedNode) {
        BlockReference* pressed = m_diagram->ReferenceAt(m_pressPoint);
        if (pressed && !pressed->selected && m_diagram->ReferenceAt(p) == pressed)
            reference = pressed;
    }
    if (!control)
        ClearSelection();
    if (node)
        node->selected = true;
    if (reference)
        reference->selected = true;
    invalidate();
}

void CViewBlockDiagram::rightButtonDown(const QPoint& client)
{
    if (!m_diagram)
        return;
    // Ends a left-button gesture that is still going on, so that the menu does not open in the
    // middle of a drag.
    if (m_buttonDown)
        leftButtonUp(client, Qt::NoModifier);
    if (CKDMdiChildWnd* child = frame(); child && child->mdiArea())
        child->mdiArea()->setActiveSubWindow(child);
    const BlockDiagram::Point p = ClientToDiagram(client);
    int which = kGlobalMenu;
    if (BlockNode* node = m_diagram->NodeAt(p)) {
        which = kBlockMenu;
        // The selection is settled before the menu is built, because HandlesCommand enables the
        // items by it. A right click inside a multiple selection keeps it, so that the command
        // applies to all of it; elsewhere the item under the pointer is selected alone.
        if (!node->selected) {
            ClearSelection();
            node->selected = true;
        }
    } else if (BlockReference* reference = m_diagram->ReferenceAt(p)) {
        which = kReferenceMenu;
        if (!reference->selected) {
            ClearSelection();
            reference->selected = true;
        }
    }
    invalidate();
    // The previous menu was shown without waiting and could not be deleted at that time, so it
    // goes now.
    delete m_lastMenu;
    // The context menu's items run the view's own commands, enabled as the view says.
    std::vector<QMenu*> menus = LoadMenuResource(kBlockDiagramMenu, this, [this](uint32_t id, const QString& text) {
        auto* action = new QAction(text, this);
        action->setStatusTip(CommandPrompt(id));
        // HandlesCommand leaves this untouched for an id it does not know, so such an item stays
        // disabled.
        bool enabled = false;
        HandlesCommand(id, enabled);
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
        return action;
    });
    // Each menu owns its items, so that the menus not shown go with theirs. An item's prompt
    // goes to the view, on to the frame's status bar, as the main menu's prompts do.
    for (QMenu* menu : menus) {
        for (QAction* action : menu->actions())
            action->setParent(menu);
        connect(menu, &QMenu::hovered, this, [this](QAction* action) { action->showStatusText(this); });
    }
    // The menu constants serve as indexes here, so their values have to follow the order of the
    // menus in the resource.
    m_lastMenu = menus[size_t(which)];
    for (size_t i = 0; i < menus.size(); ++i)
        if (int(i) != which)
            delete menus[i];
    // Shown without waiting, so that the event loop goes on while it is up.
    m_lastMenu->popup(viewport()->mapToGlobal(client));
}

void CViewBlockDiagram::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!m_diagram || event->button() != Qt::LeftButton)
        return;
    const BlockDiagram::Point p = ClientToDiagram(event->position().toPoint());
    // The first press of the double-click has already toggled the box, and the node behind it must
    // not open as well.
    if (m_diagram->ExpandBoxAt(p))
        return;
    BlockNode* node = m_diagram->NodeAt(p);
    if (!node)
        return;
    CurrentProjectScope current(m_project);
    if (node->block && node->block->IsTextBlock()) {
        OpenTextBlockEditor(int32_t(node->blockNo));
    } else if (node->block && node->block->IsGraphicBlock()) {
        OpenGraphicBlockEditor(int32_t(node->blockNo));
    } else if (node->block && node->block->IsSystemBlock()) {
        // A system block has no editor to open here, so its header dialog is shown instead.
        OpenBlockHeaderDialog(int32_t(node->blockNo));
    } else if (node == m_diagram->globalRoot) {
        Terminal* terminal = m_project->GetTerminal();
        if (terminal && terminal->GetTOKey())
            OpenFunctionKeyView();
    }
}

void CViewBlockDiagram::keyPressEvent(QKeyEvent* event)
{
    // The key is used up even when nothing can be deleted. Ctrl+Delete and the other keys go on to
    // the base class.
    if (event->key() == Qt::Key_Delete && !(event->modifiers() & Qt::ControlModifier)) {
        if (CanDelete())
            deleteWithConfirmation();
        return;
    }
    CAnisotropicScrollView::keyPressEvent(event);
}

// ---- tips ------------------------------------------------------------------------------------

bool CViewBlockDiagram::GetToolTipText(const QPoint& client, std::string& text, const void*& object) const
{
    text.clear();
    object = nullptr;
    if (!m_diagram)
        return false;
    const BlockDiagram::Point p = ClientToDiagram(client);
    // The expand box is tried before its node, and references come last, in the same order as for
    // clicks. The object returned tells the caller which item was hit.
    if (BlockNode* node = m_diagram->ExpandBoxAt(p)) {
        text = GetNodeToolTip(*node, true);
        object = node;
    } else if (BlockNode* hit = m_diagram->NodeAt(p)) {
        text = GetNodeToolTip(*hit, false);
        object = hit;
    } else if (BlockReference* reference = m_diagram->ReferenceAt(p)) {
        text = GetReferenceToolTip(*reference);
        object = reference;
    }
    return !text.empty();
}

std::string CViewBlockDiagram::GetNodeToolTip(const BlockNode& node, bool overExpandBox) const
{
    std::string text;
    // The two roots are recognised by their address and come before the block test. A block gives
    // a text like "Graphic block 5 - MAIN".
    if (&node == m_diagram->globalRoot)
        text = LoadResString(kGlobalRootTip);
    else if (&node == m_diagram->unrefRoot)
        text = LoadResString(kUnrefRootTip);
    else if (node.block)
        text = FormatC("%s %u - %s", blockWord(node.block, false).c_str(), node.blockNo, OemToAnsi(node.name).c_str());
    else
        text = LoadResString(kOtherNode);
    // The hint names what a click on the box would do now: contract an expanded node or expand a
    // contracted one. It is appended without a space in between.
    if (overExpandBox)
        text += LoadResString(node.expanded ? kContractHint : kExpandHint);
    return text;
}

std::string CViewBlockDiagram::GetReferenceToolTip(const BlockReference& reference) const
{
    std::string text;
    const auto keyText = [&](uint32_t what) {
        // A key is global when its reference starts at the global root, otherwise local. Key
        // number 3 gives the word for global or local, then "F3", then the word passed in; an
        // object that is not a key gives "F0".
        const bool global = reference.source && reference.source == m_diagram->globalRoot;
        const auto* key = dynamic_cast<const DKey*>(reference.object);
        const int number = key ? int(key->no.GetValue()) : 0;
        return LoadResString(global ? kGlobal : kLocal) + " " + FormatC("F%d", number) + " " + LoadResString(what);
    };
    switch (reference.kind) {
    case 1: text = LoadResString(kBlockJump); break;
    case 2: text = keyText(kBlockJumpWord); break;
    case 3: text = keyText(kDisplayIO); break;
    case 4: text = LoadResString(kTouchKeyJump); break;
    case 5: text = LoadResString(kTouchKeyIO); break;
    case 6:
        // An event is introduced by the type name of its object. This is also the one kind that
        // gets no source part below.
        if (reference.object)
            reference.object->GetTypeDisplayName(text);
        text += " " + LoadResString(kEvent) + ",";
        break;
    default: text = LoadResString(kUnknownReference); break;
    }
    if (reference.kind != 6 && reference.source && reference.source->block)
        text += " " + LoadResString(kFrom) + " " + blockDescription(*reference.source);
    // Added for every kind, but only if the target has a block to describe.
    if (reference.target && reference.target->block)
        text += " " + LoadResString(kTo) + " " + blockDescription(*reference.target);
    return text;
}

// ---- commands --------------------------------------------------------------------------------

bool CViewBlockDiagram::canOpen() const
{
    if (!m_diagram)
        return false;
    int nodes = 0;
    int references = 0;
    for (const auto& node : m_diagram->nodes)
        nodes += node->selected ? 1 : 0;
    for (const auto& reference : m_diagram->references)
        references += reference->selected ? 1 : 0;
    // With no node selected there must be exactly one selected reference, as openSelected edits
    // just one object.
    if (nodes == 0 && references != 1)
        return false;
    Terminal* terminal = m_project ? m_project->GetTerminal() : nullptr;
    TFKey* keys = terminal ? terminal->GetFunctionKeys() : nullptr;
    int seen = 0;
    for (const auto& node : m_diagram->nodes) {
        // Only the first two selected nodes are examined. The count rises for selected nodes
        // alone, since the first half of the condition skips the others before the increment.
        if (!node->selected || seen++ >= 2)
            continue;
        if (node->block && (node->block->IsGraphicBlock() || node->block->IsTextBlock()))
            return true;
        if (node.get() == m_diagram->globalRoot && keys && keys->GetKeyCount() > 0)
            return true;
    }
    // Reached when none of the examined nodes can be opened; a selected reference with a source
    // other than the unreferenced root is then enough.
    for (const auto& reference : m_diagram->references)
        if (reference->selected && reference->source && reference->source != m_diagram->unrefRoot)
            return true;
    return false;
}

void CViewBlockDiagram::openSelected()
{
    CurrentProjectScope current(m_project);
    bool opened = false;
    // Block number and what to open: 0 the text editor, 1 the graphic editor, 2 the function key
    // view, for which the number is not used.
    std::vector<std::pair<uint32_t, int>> toOpen;
    for (const auto& node : m_diagram->nodes) {
        if (!node->selected)
            continue;
        if (node->block && node->block->IsTextBlock())
            toOpen.emplace_back(node->blockNo, 0);
        else if (node->block && node->block->IsGraphicBlock())
            toOpen.emplace_back(node->blockNo, 1);
        else if (node.get() == m_diagram->globalRoot)
            toOpen.emplace_back(0, 2);
    }
    // Opening windows may rebuild the diagram: the nodes are read first.
    for (const auto& [number, kind] : toOpen) {
        if (kind == 0)
            opened = OpenTextBlockEditor(int32_t(number)) || opened;
        else if (kind == 1)
            opened = OpenGraphicBlockEditor(int32_t(number)) || opened;
        else
            OpenFunctionKeyView();
    }
    // Block editors take precedence: a selected reference is edited only if none of them opened.
    // The function key view does not count as one.
    if (opened)
        return;
    for (const auto& reference : m_diagram->references) {
        // The first suitable reference is edited and the rest are left alone.
        if (reference->selected && reference->source && reference->object) {
            // The reference's object is edited in place: its block's editor stays closed.
            EditProjectObject(reference->object, 0);
            return;
        }
    }
}

void CViewBlockDiagram::addBlock()
{
    if (!blockChecksPass())
        return;
    CDiaBlockHeaderCreate dialog(nullptr, GetMainFrame());
    dialog.SetOpenAfterCreate(m_diagram->settings.openNewBlock);
    // The node itself comes in through the creation hint to OnUpdate, so only the scroll size is
    // left to do here.
    if (dialog.exec() == QDialog::Accepted)
        UpdateScrollSize();
}

// Asks with No as the default answer, so that a hasty Enter deletes nothing. The cut command does
// not come through here and deletes without asking.
void CViewBlockDiagram::deleteWithConfirmation()
{
    const UserPrompt::Answer answer =
        GetUserPrompt().Ask(LoadResString(kDeleteQuestion), LoadResString(kDeleteCaption), UserPrompt::Buttons::YesNo,
                            UserPrompt::Icon::Warning, UserPrompt::Answer::No);
    if (answer == UserPrompt::Answer::Yes)
        DeleteSelected();
}

void CViewBlockDiagram::zoom(bool in)
{
    int zoom = GetZoom();
    if (in && zoom < kMaxZoom) {
        // The integer division snaps to steps of 20 before moving on: from 100 the next step is
        // 120 or 80, and from 110 also 120 or 80, as far as the limits allow.
        zoom = std::min(zoom / 20 * 20 + 20, int(kMaxZoom));
    } else if (!in && zoom > kMinZoom) {
        zoom = std::max(zoom / 20 * 20 - 20, int(kMinZoom));
    }
    if (zoom != GetZoom()) {
        // A new zoom needs new font metrics, and these in turn a new scroll size, hence the order.
        SetZoom(zoom, false);
        updateMetrics();
        UpdateScrollSize();
        invalidate();
    }
    // The zoom is kept in the project, so the document counts as modified. OnInitialUpdate reads
    // the value back and clamps it.
    if (auto* stored = dynamic_cast<DBlockDiagramSettings*>(m_project->GetPart(DProject::Part::BlockDiagramSettings)))
        stored->scale.SetValue(uint32_t(GetZoom()));
    m_document.SetModifiedFlag(true);
}

void CViewBlockDiagram::openSettings()
{
    CurrentProjectScope current(m_project);
    CDiaBlockDiagramSettings sheet(m_diagram->settings, GetMainFrame());
    if (sheet.exec() != QDialog::Accepted)
        return;
    // Reached only after OK; a cancelled sheet changes neither the diagram nor the project.
    m_diagram->settings = sheet.GetSettings();
    m_diagram->SaveSettings();
    m_document.SetModifiedFlag(true);
    // Measured once with the new settings before the rebuild, and once more afterwards for the
    // nodes that Rebuild has left, as OnUpdate does after a block is added or removed.
    updateMetrics();
    m_diagram->Rebuild();
    updateMetrics();
    invalidate();
    UpdateScrollSize();
}

void CViewBlockDiagram::toggleToolbox()
{
    CMainFrame* mainFrame = GetMainFrame();
    if (!mainFrame)
        return;
    // A reference into the frame's settings, so that the assignment below changes the stored
    // value, which IsCommandChecked reads for the check mark.
    int& shown = mainFrame->GetViewSettings().showDiagramPalette;
    shown = shown ? 0 : 1;
    if (shown) {
        for (int i = 0; i < 10; ++i)
            mainFrame->ResumeToolPalettes();
    }
    mainFrame->UpdateToolPalettes();
}

void CViewBlockDiagram::showFunctionKeys()
{
    // Only a single node with a block is returned, so its block can be passed on directly.
    BlockNode* node = GetSingleSelectedNode();
    if (!node)
        return;
    CurrentProjectScope current(m_project);
    CDiaFKey dialog(node->block, nullptr, GetMainFrame());
    dialog.exec();
}

void CViewBlockDiagram::showKeyFields()
{
    BlockNode* node = GetSingleSelectedNode();
    if (!node)
        return;
    CurrentProjectScope current(m_project);
    DiaKeyField dialog(node->block->GetKeyField(), -1, GetMainFrame());
    // This view receives the hint too and updates the block's references in OnUpdate. A cancelled
    // dialog sends nothing.
    if (dialog.exec() == QDialog::Accepted)
        m_document.UpdateAllViews(nullptr, kHintBlockChanged, node->block);
}

// Returns whether the view knows the command and, if so, sets enabled. For an unknown id enabled
// is not written, so the caller has to give it a starting value.
bool CViewBlockDiagram::HandlesCommand(uint32_t id, bool& enabled) const
{
    Terminal* terminal = m_project ? m_project->GetTerminal() : nullptr;
    const bool single = GetSingleSelectedNode() != nullptr;
    switch (id) {
    case kPointer:
    case kAddBlock:
    case kSettings:
    case kToolbox:
    case kPrint:
    case kPrintDirect:
    case kPrintPreview: enabled = true; return true;
    // The connecting modes depend on what the terminal offers. Choosing a mode does not mean that
    // every block can be a source; moveTo tests that for the pressed node.
    case kAddBlockJump: enabled = terminal && terminal->GetTOTxJump(); return true;
    case kAddKeyJump: enabled = terminal && terminal->GetTOKey(); return true;
    case kAddTouchJump: enabled = terminal && terminal->GetTOGrTouchKey(); return true;
    case kDelete:
    case kEditClear:
    case kCut: enabled = CanDelete(); return true;
    case kOpen: enabled = canOpen(); return true;
    case kHeader:
    case kHeaderAlt: enabled = single; return true;
    // The dialogs behind these two commands work on one block, so a single node must be selected
    // in addition to the terminal having the keys or key fields.
    case kFunctionKeys: enabled = single && terminal && terminal->GetKeyboardKeys(); return true;
    case kKeyFields: enabled = single && terminal && terminal->GetTOKeyField(); return true;
    case kSelectAll: enabled = m_diagram && (!m_diagram->nodes.empty() || !m_diagram->references.empty()); return true;
    case kCopy: enabled = hasBlockNodeSelected(); return true;
    case kPaste: enabled = ClipboardHasObjectsOfType(DBlockContainer::kTypeId); return true;
    case kZoomIn: enabled = GetZoom() < kMaxZoom; return true;
    case kZoomOut: enabled = GetZoom() > kMinZoom; return true;
    default: return false;
    }
}

bool CViewBlockDiagram::IsCommandChecked(uint32_t id) const
{
    switch (id) {
    // m_mode holds one value, so at most one of the four mode commands is shown as checked.
    case kPointer: return m_mode == kModePointer;
    case kAddBlockJump: return m_mode == kModeJump;
    case kAddKeyJump: return m_mode == kModeKeyJump;
    case kAddTouchJump: return m_mode == kModeTouchJump;
    case kToolbox: {
        CMainFrame* mainFrame = GetMainFrame();
        return mainFrame && mainFrame->GetViewSettings().showDiagramPalette;
    }
    default: return false;
    }
}

void CViewBlockDiagram::OnCommand(uint32_t id)
{
    if (!m_diagram)
        return;
    CurrentProjectScope current(m_project);
    switch (id) {
    // The mode commands only set m_mode; the work is done by the next drag. finishConnection does
    // not reset it, so several connections can be drawn in a row.
    case kPointer: m_mode = kModePointer; break;
    case kAddBlockJump: m_mode = kModeJump; break;
    case kAddKeyJump: m_mode = kModeKeyJump; break;
    case kAddTouchJump: m_mode = kModeTouchJump; break;
    case kAddBlock: addBlock(); break;
    case kDelete:
    case kEditClear:
        if (CanDelete())
            deleteWithConfirmation();
        break;
    case kOpen: openSelected(); break;
    case kHeader:
    case kHeaderAlt:
        if (BlockNode* node = GetSingleSelectedNode())
            if (blocks() && blocks()->FindBlock(int32_t(node->blockNo)))
                OpenBlockHeaderDialog(int32_t(node->blockNo));
        break;
    case kFunctionKeys: showFunctionKeys(); break;
    case kKeyFields: showKeyFields(); break;
    case kSettings: openSettings(); break;
    case kSelectAll: selectAll(); break;
    case kCopy: Copy(); break;
    case kCut:
        // The copy has to come first, as the deletion takes away the selected objects it reads.
        Copy();
        DeleteSelected();
        break;
    case kPaste: Paste(); break;
    case kZoomIn: zoom(true); break;
    case kZoomOut: zoom(false); break;
    case kToolbox: toggleToolbox(); break;
    case kPrint:
    case kPrintDirect:
    case kPrintPreview: {
        DMain* main = GetMain();
        // Lends the diagram to the print code for the length of the call. It is taken back below,
        // because a later rebuild would replace the diagram and leave the pointer dangling.
        if (main)
            main->GetPrintOptions().viewDiagram = m_diagram.get();
        if (id == kPrint) {
            PrintProjectWithDialog(*this, m_project, frame());
        } else if (id == kPrintDirect) {
            PrintProjectDirect(*this, m_project, frame());
        } else {
            PreviewProjectPrint(*this, m_project, frame());
        }
        if (main)
            main->GetPrintOptions().viewDiagram = nullptr;
        break;
    }
    default: break;
    }
}

// ---- hints -------------------------------------------------------------------------------------

void CViewBlockDiagram::OnUpdate(CKDView* sender, int32_t hint, DBase* object)
{
    if (!m_diagram)
        return;
    CurrentProjectScope current(m_project);
    // Null when the hint carries no object or one that is not a block; each case decides what that
    // means.
    const auto* block = dynamic_cast<const DBlock*>(object);
    switch (hint) {
    case kHintBlockCreated:
        if (block)
            m_diagram->AddBlock(uint32_t(block->GetNo()));
        updateMetrics();
        break;
    case kHintBlockChanged:
    case kHintBlockSize:
        // A block that the diagram does not update leaves the picture as it is, so the method
        // returns without the resizing and repainting at the end.
        if (!block || !m_diagram->UpdateBlock(uint32_t(block->GetNo())))
            return;
        updateMetrics();
        break;
    case kHintBlockDeleted:
        if (block)
            m_diagram->RemoveBlock(uint32_t(block->GetNo()));
        updateMetrics();
        break;
    case kHintProjectChanged:
        // The view's own change is ignored here, and its present diagram and selection stay.
        if (sender == this)
            return;
        rebuild();
        break;
    case kHintBlockContents:
        if (sender) {
            // The block is known by the key of the view in which it was edited. A sender without a
            // key is ignored, while a hint without a sender names no block and rebuilds
            // everything.
            const std::optional<int32_t> number = sender->GetViewKey();
            if (!number || !m_diagram->UpdateBlock(uint32_t(*number)))
                return;
            updateMetrics();
        } else {
            rebuild();
        }
        break;
    case kHintBlockKey:
    case kHintBlockKey + 1:
    case kHintGlobalKey:
        if (const auto* key = dynamic_cast<const DKey*>(object)) {
            // A key's parent is its list, and the list's parent is the block for a local key. If
            // that is not a block, the key is global and the references of the global root are
            // updated.
            const auto* owner = key->GetParent() ? dynamic_cast<const DBlock*>(key->GetParent()->GetParent()) : nullptr;
            if (owner)
                m_diagram->UpdateBlock(uint32_t(owner->GetNo()));
            else
                m_diagram->UpdateGlobalReferences();
        }
        break;
    case kHintToolTips:
        if (m_tip) {
            CMainFrame* mainFrame = GetMainFrame();
            // The hint only says that the option has changed; the value itself is read from the
            // main frame, as in OnInitialUpdate.
            m_tip->Activate(mainFrame && mainFrame->GetShowToolTips());
        }
        break;
    default: return;
    }
    // Reached by the cases that break; those that found nothing to do have returned before this.
    UpdateScrollSize();
    invalidate();
}

} // namespace td
