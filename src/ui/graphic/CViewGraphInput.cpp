// The graphic editor window's mouse and keys, the pointer's shape, the position pane and
// the data tips.

#include "ui/graphic/CViewGraph.h"

#include "core/ProjectAccessors.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/graphics/DGrGroup.h"
#include "objects/graphics/DGrObject.h"
#include "platform/CodePage.h"
#include "project/DProject.h"
#include "render/front/TerminalPainter.h"
#include "ui/panels/DialogFrontEditActions.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/ShellAccessors.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace td {

namespace {

// The one create type for which updateCursorShape shows the I-beam instead of the cross.
constexpr int32_t kStaticTextType = 57;
// Terminal pixels an arrow key moves the pointer by; Shift without Ctrl reduces the step to 1.
constexpr int32_t kPointerStep = 10;

GrPoint toGrPoint(const QPoint& point)
{
    return GrPoint(point.x(), point.y());
}

} // namespace

// Reduces Qt's flags to the two bits the editor knows. Other modifiers, such as Alt, are dropped.
uint32_t CViewGraph::modifiersOf(Qt::KeyboardModifiers modifiers) const
{
    uint32_t held = GraphBlockEditor::kNoModifier;
    if (modifiers.testFlag(Qt::ShiftModifier))
        held |= GraphBlockEditor::kShift;
    if (modifiers.testFlag(Qt::ControlModifier))
        held |= GraphBlockEditor::kControl;
    return held;
}

// The front is asked in its own coordinates, so the device point goes through frontPoint first.
// With no front shown, or no painter for it, nothing is hit.
bool CViewGraph::frontHitAt(const QPoint& device) const
{
    TerminalPainter* painter = IsFrontShown() ? frontPainter() : nullptr;
    if (!painter)
        return false;
    const QPoint at = frontPoint(device);
    return painter->KeyAtPoint(at.x(), at.y()) != 0 || painter->LedAtPoint(at.x(), at.y()) != 0 ||
           painter->TextStripAtPoint(at.x(), at.y()) != 0;
}

// ---- mouse --------------------------------------------------------------------------------

void CViewGraph::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    setFocus(Qt::MouseFocusReason);
    pressAt(event->position().toPoint());
}

// Shared by the left mouse button and the Space key; releaseAt is the counterpart for both. It
// ends with afterAction, so callers need not run that themselves.
void CViewGraph::pressAt(const QPoint& device)
{
    CurrentProjectScope current(GetProject());
    if (!CheckBlock())
        return;
    UpdateWindow();
    // A key, LED or text strip of the front is edited by a double click, not pressed.
    if (frontHitAt(device))
        return;
    // Kept in device pixels; CursorPositionText converts it when it measures how far a drag has
    // gone.
    m_pressPoint = device;
    m_buttonPressed = true;
    const uint32_t modifiers = modifiersOf(QGuiApplication::keyboardModifiers());
    withContext([&] { m_editor->OnLButtonDown(toGrPoint(device), modifiers); });
    // The editor has the last word on whether the button still counts as held, as handling the
    // press may already have ended it.
    m_buttonPressed = m_editor->IsButtonDown();
    afterAction();
}

void CViewGraph::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        releaseAt(event->position().toPoint());
}

// A polyline in progress is built from several clicks, so a release in between is not passed on
// and m_buttonPressed keeps its value.
void CViewGraph::releaseAt(const QPoint& device)
{
    CurrentProjectScope current(GetProject());
    if (!m_block || m_editor->IsPolyLineActive())
        return;
    m_buttonPressed = false;
    const uint32_t modifiers = modifiersOf(QGuiApplication::keyboardModifiers());
    withContext([&] { m_editor->OnLButtonUp(toGrPoint(device), modifiers); });
    afterAction();
}

// Also called directly by movePointerToDevice. The editor handles the move first, because the
// position text and the pointer shape are both read from its state afterwards.
void CViewGraph::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    CurrentProjectScope current(GetProject());
    if (!m_block)
        return;
    const uint32_t modifiers = modifiersOf(event->modifiers());
    withContext([&] { m_editor->OnMouseMove(toGrPoint(at), modifiers); });
    showCursorPosition(at);
    updateCursorShape(at);
}

// The front gets the first chance: if its painter finds something to edit there, the whole view is
// repainted and the editor never hears of the double click. Otherwise the point goes to the
// editor, still in device pixels.
void CViewGraph::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    CurrentProjectScope current(GetProject());
    if (!CheckBlock())
        return;
    const QPoint at = event->position().toPoint();
    if (TerminalPainter* painter = IsFrontShown() ? frontPainter() : nullptr) {
        DialogFrontEditActions actions(this);
        const QPoint onFront = frontPoint(at);
        if (painter->EditAtPoint(actions, m_block, onFront.x(), onFront.y())) {
            repaintAll();
            return;
        }
    }
    withContext([&] { m_editor->OnLButtonDblClk(toGrPoint(at)); });
    afterAction();
}

// ---- keys ---------------------------------------------------------------------------------

void CViewGraph::keyPressEvent(QKeyEvent* event)
{
    CurrentProjectScope current(GetProject());
    const int key = event->key();
    // Ctrl and Shift pressed on their own only modify the next key, so they leave before
    // CheckBlock is even called.
    if (key == Qt::Key_Control || key == Qt::Key_Shift || !CheckBlock())
        return;
    const bool ctrl = event->modifiers().testFlag(Qt::ControlModifier);
    const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
    GraphBlockEditor& editor = *m_editor;
    const bool entering = editor.IsEnteringText();
    // Shift alone gives 1; no modifier, Ctrl, or Ctrl with Shift gives 10.
    const int32_t step = ctrl || !shift ? kPointerStep : 1;
    switch (key) {
    case Qt::Key_Space:
        // While a text is typed the blank is a character of it.
        if (entering) {
            typeCharacters(event->text());
            break;
        }
        // Space stands for the left button. Key repeat sends further presses while it is held, so
        // a button already down blocks a new press. The exception is a polyline in progress
        // without Ctrl, where each Space is another click. The return skips afterAction, which
        // pressAt has already run.
        if (!(editor.IsButtonDown() && (ctrl || !editor.IsPolyLineActive())))
            pressAt(mapFromGlobal(QCursor::pos()));
        return;
    case Qt::Key_Home:
    case Qt::Key_End: {
        const bool home = key == Qt::Key_Home;
        const int32_t width = m_context.GetDisplayWidth();
        const int32_t height = m_context.GetDisplayHeight();
        // Ctrl sends the pointer to a corner of the display even during text entry. Without Ctrl
        // the key moves the caret if a text is typed, else the pointer along its present row.
        if (ctrl) {
            movePointerTo(home ? GrPoint(0, 0) : GrPoint(width - 1, height - 1));
        } else if (entering) {
            withContext([&] { home ? editor.CaretHome() : editor.CaretEnd(); });
        } else {
            // The pointer may be above or below the display, so its row is clamped: row -5 becomes
            // 0.
            const int32_t y = m_context.ToTerminalY(mapFromGlobal(QCursor::pos()).y());
            movePointerTo(GrPoint(home ? 0 : width - 1, std::clamp(y, 0, height - 1)));
        }
        break;
    }
    case Qt::Key_Left:
    case Qt::Key_Right:
        // During text entry the plain arrows belong to the caret; Ctrl gives them back to the
        // pointer.
        if (entering && !ctrl)
            withContext([&] { key == Qt::Key_Left ? editor.CaretLeft() : editor.CaretRight(); });
        else
            movePointerBy(key == Qt::Key_Left ? -step : step, 0);
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // The caret has no row to change to, so Up and Down without Ctrl do nothing during text
        // entry.
        if (!entering || ctrl)
            movePointerBy(0, key == Qt::Key_Up ? -step : step);
        break;
    case Qt::Key_Backspace:
        if (!ctrl)
            withContext([&] { editor.OnBackspace(); });
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!ctrl)
            withContext([&] { editor.OnEnter(); });
        break;
    case Qt::Key_Escape:
        // Escape leaves a text entry as Enter does; otherwise it does nothing.
        if (entering && !ctrl)
            withContext([&] { editor.OnEnter(); });
        break;
    case Qt::Key_Insert:
        if (!ctrl && entering)
            withContext([&] { editor.ToggleOverwrite(); });
        break;
    case Qt::Key_Delete:
        if (!ctrl)
            withContext([&] { editor.OnDelete(); });
        break;
    // Keys that produce no text, such as function keys, arrive here with an empty string and type
    // nothing.
    default: typeCharacters(event->text()); break;
    }
    afterAction();
}

// Completes the press begun by Space. Key repeat also produces release events, and these must not
// end a drag while the key is still held; during text entry the blank was a character, not a
// click.
void CViewGraph::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Space || event->isAutoRepeat() || m_editor->IsEnteringText() ||
        !m_editor->IsButtonDown())
        return;
    releaseAt(mapFromGlobal(QCursor::pos()));
}

void CViewGraph::typeCharacters(const QString& text)
{
    if (text.isEmpty())
        return;
    // Control characters are no text; backspace, line feed and escape have keys of their own.
    withContext([&] {
        // The text is converted to the one-byte OEM code page, so each char of the result is one
        // character to type.
        for (char c : Utf8ToOem(text.toStdString())) {
            // Where char is signed, characters from 0x80 up are negative and would fail the test
            // against 0x20; the unsigned value keeps them.
            const auto code = static_cast<unsigned char>(c);
            if (code >= 0x20 || c == '\t')
                m_editor->TypeChar(c);
        }
    });
}

// The distances are terminal pixels and are scaled to the device: a step of 10 at zoom 2 moves the
// pointer 20 device pixels. The result is not limited to the display.
void CViewGraph::movePointerBy(int32_t dx, int32_t dy)
{
    const QPoint now = mapFromGlobal(QCursor::pos());
    movePointerToDevice(now + QPoint(dx * static_cast<int32_t>(m_context.GetZoomX()),
                                     dy * static_cast<int32_t>(m_context.GetZoomY())));
}

void CViewGraph::movePointerTo(const GrPoint& terminal)
{
    movePointerToDevice(ToDevice(terminal));
}

// Calling the move handler directly lets a drag, the position text and the pointer shape follow
// before the key handler goes on.
void CViewGraph::movePointerToDevice(const QPoint& device)
{
    QCursor::setPos(mapToGlobal(device));
    // The move at the pointer's new place, as the mouse would have made it.
    QMouseEvent move(QEvent::MouseMove, QPointF(device), QPointF(mapToGlobal(device)), Qt::NoButton,
                     m_buttonPressed ? Qt::LeftButton : Qt::NoButton, QGuiApplication::keyboardModifiers());
    mouseMoveEvent(&move);
}

// ---- pointer shape and position -----------------------------------------------------------

void CViewGraph::updateCursorShape(const QPoint& device)
{
    GrPoint at;
    m_context.ToTerminalPoint(toGrPoint(device), at);
    // Handles are tested even when this is false, since the square of an object at the display's
    // edge lies partly outside it.
    const bool inside = displayDeviceRect().contains(device);
    GraphBlockEditor& editor = *m_editor;
    Qt::CursorShape shape = inside ? Qt::CrossCursor : Qt::ArrowCursor;
    int32_t code = 0;
    // The order of the tests is their priority: the create tool, then a handle, then a selected
    // object, then any object under the pointer tool.
    if (inside && editor.GetTool() == GraphBlockEditor::kToolCreateObject) {
        shape = editor.GetCreateType() == kStaticTextType ? Qt::IBeamCursor : Qt::CrossCursor;
    } else if (DGrObject* object = editor.HitSelectedHandle(toGrPoint(device), code)) {
        // HitSelectedHandle returns an object only with a nonzero code, so case 0 is reached just
        // for objects of fixed size, whose handles offer no resizing.
        switch (object->HasFixedSize() ? 0 : code) {
        case 0: shape = Qt::CrossCursor; break;
        case DGrObject::kHandleTop:
        case DGrObject::kHandleBottom: shape = Qt::SizeVerCursor; break;
        case DGrObject::kHandleRight:
        case DGrObject::kHandleLeft: shape = Qt::SizeHorCursor; break;
        case DGrObject::kHandleTopLeft:
        case DGrObject::kHandleBottomRight: shape = Qt::SizeFDiagCursor; break;
        case DGrObject::kHandleTopRight:
        case DGrObject::kHandleBottomLeft: shape = Qt::SizeBDiagCursor; break;
        default: shape = Qt::SizeAllCursor; break;
        }
    } else if (editor.FindSelectedAt(at)) {
        shape = Qt::SizeAllCursor;
    } else if (editor.GetTool() == GraphBlockEditor::kToolPointer && m_block) {
        DContainer::Position position;
        if (m_block->FindLastAt(position, at))
            shape = Qt::SizeAllCursor;
    }
    setCursor(shape);
}

// Gives the pointer's terminal position, or during a drag the place where the top-left corner of
// the dragged object or selection would land.
QString CViewGraph::CursorPositionText(const QPoint& device) const
{
    GrPoint at;
    m_context.ToTerminalPoint(toGrPoint(device), at);
    GrRect selection;
    // With an active object GetSelectionRect is not called and the rectangle stays unset; it is
    // filled from that object below.
    const bool moving = m_buttonPressed && (m_editor->GetActiveObject() || m_editor->GetSelectionRect(selection));
    if (moving) {
        if (DGrObject* active = m_editor->GetActiveObject())
            selection = GraphBlockEditor::NormalizedRect(*active);
        GrPoint pressed;
        m_context.ToTerminalPoint(toGrPoint(m_pressPoint), pressed);
        // Where the selection's top-left corner goes, the selection kept on the display.
        const auto place = [](int32_t edge, int32_t travel, int32_t extent, int32_t size) {
            // With edge 100, travel 200, extent 240 and size 21, the corner is first held at 239;
            // 239 + 21 exceeds 240, so the result is 219 and the object covers 219 to 239.
            const int32_t placed = std::clamp(edge + travel, 0, extent - 1);
            return placed + size > extent ? extent - size : placed;
        };
        // Right and Bottom belong to the rectangle, hence the + 1 in the sizes.
        at.Set(place(selection.Left(), at.x - pressed.x, m_context.GetDisplayWidth(),
                     selection.Right() - selection.Left() + 1),
               place(selection.Top(), at.y - pressed.y, m_context.GetDisplayHeight(),
                     selection.Bottom() - selection.Top() + 1));
    }
    return QString("%1, %2").arg(at.x).arg(at.y);
}

void CViewGraph::showCursorPosition(const QPoint& device)
{
    if (CMainFrame* frame = GetMainFrame())
        frame->SetMessageText(CursorPositionText(device));
}

// ---- data tips ----------------------------------------------------------------------------

bool CViewGraph::GetToolTipText(const QPoint& point, std::string& text, const DBase*& object)
{
    text.clear();
    if (!m_block)
        return false;
    CurrentProjectScope current(GetProject());
    if (TerminalPainter* painter = IsFrontShown() ? frontPainter() : nullptr) {
        const QPoint onFront = frontPoint(point);
        uintptr_t identity = 0;
        // A front element described by an empty text does not end the search; the graphic under
        // the point is tried next.
        if (painter->DescribeAtPoint(m_block, onFront.x(), onFront.y(), text, identity) && !text.empty()) {
            object = m_block;
            return true;
        }
    }
    if (!displayDeviceRect().contains(point))
        return false;
    GrPoint at;
    m_context.ToTerminalPoint(toGrPoint(point), at);
    // The rearmost object there that is no drawing primitive; a group stands for its
    // member under the point.
    DContainer::Position position;
    for (DGrObject* found = m_block->FindLastAt(position, at); found; found = m_block->FindPrevAt(position, at)) {
        // Replacing found does not disturb the walk, which continues from position. If no member
        // lies under the point, the next object is tried.
        if (auto* group = dynamic_cast<DGrGroup*>(found))
            found = group->FindMemberAt(at);
        if (!found || found->IsPrimitive())
            continue;
        // The search ends at this object even if its summary is empty; the function then returns
        // false and no tip appears.
        text = found->GetIOSummaryText();
        object = found;
        break;
    }
    return !text.empty();
}

} // namespace td
