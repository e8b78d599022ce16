/*
 * Paints a two-part button, turns mouse input into clicks or a drop-down, and relays what the
 * popup reports to the owner. Popup notifications and the combo's own clicks both enter through
 * OnNotify, which picks a virtual handler; the handler updates the state and then usually calls
 * SendMessageToParent. A non-empty commandIds switches the combo from choosing cells to running
 * commands. SetSelection keeps the face and an open popup in step.
 */
#include "CCoolCombo.h"

#include "../Resources.h"
#include "CCoolComboPopup.h"
#include "CommandHost.h"
#include "DrawDisabledImage.h"
#include "Edges.h"
#include "SysColour.h"

#include <QApplication>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace td::catalogue {

namespace {

// The update of the combo's own command: enabling enables the control.
class ComboCmdUI : public CCmdUI {
public:
    ComboCmdUI(uint32_t id, QWidget* combo) : CCmdUI(id, combo) {}
    void Enable(bool on) override
    {
        CCmdUI::Enable(on);
        // The control follows the command's state, so a command update alone can grey the combo or
        // bring it back.
        m_pOther->setEnabled(on);
    }
};

// The drop-down arrow: a downward triangle centred in the rectangle, embossed when inactive.
void drawArrow(QPainter& painter, const QRect& rect, bool pushed, bool inactive, const QWidget* colours)
{
    const int d = pushed ? 1 : 0;
    // The width is forced odd so that the triangle ends in a single pixel. A rectangle 12 wide
    // gives min(10, 7) = 7, then 6, then 5, drawn as rows of 5, 3 and 1; very narrow ones still
    // get 1.
    const int width = std::max(1, std::min(rect.width() - 2, 7) / 2 * 2 - 1);
    const QPoint top(rect.left() + (rect.width() - width) / 2 + d, rect.top() + (rect.height() - (width + 1) / 2) / 2 + d);
    auto triangle = [&](QPoint at, QColor colour) {
        for (int row = 0; row < (width + 1) / 2; ++row)
            painter.fillRect(at.x() + row, at.y() + row, width - 2 * row, 1, colour);
    };
    if (inactive) {
        // The highlight goes first, one pixel down and right, so that the shadow triangle covers
        // all but its rim.
        triangle(top + QPoint(1, 1), SysColour(colours, COLOR_BTNHIGHLIGHT));
        triangle(top, SysColour(colours, COLOR_BTNSHADOW));
    } else {
        triangle(top, colours->palette().color(QPalette::ButtonText));
    }
}

} // namespace

CCoolCombo::CCoolCombo(QWidget* parent, uintptr_t id) : QWidget(parent), controlId(id)
{
    // A press on the arrow while the popup is open only closes the popup.
    setAttribute(Qt::WA_NoMouseReplay);
    setMouseTracking(true);
    // The two parts need valid rectangles even before the first resize event.
    SetWindowSize();
}

CCoolCombo::~CCoolCombo()
{
    if (popup) {
        // Disconnecting first keeps the popup's closing notification from reaching a combo that is
        // already being destroyed.
        popup->disconnect(this);
        popup->close();
    }
}

CCoolComboPopup* CCoolCombo::GetPopup() const
{
    return popup;
}

void CCoolCombo::SetFlatMode(bool flat)
{
    flatMode = flat;
    update();
}

void CCoolCombo::SetSelection(int value)
{
    // The repaint is skipped for an unchanged value, but an open popup is told regardless. The
    // owner is not notified from here.
    if (value != selection)
        update();
    selection = value;
    if (popup)
        popup->SetInitialSelection(value);
}

void CCoolCombo::Refresh()
{
    if (popup)
        popup->update();
    update();
}

void CCoolCombo::SetCellImages(const CImageList* images)
{
    // The old images go even when the new list is null or empty; the cell count then stays as it
    // was. Otherwise the count follows the images.
    cellImages.DeleteImageList();
    if (!images || images->GetImageCount() == 0)
        return;
    cells = images->GetImageCount();
    cellImages = *images;
}

bool CCoolCombo::SetCellImages(uint32_t bitmap, int cx, QColor mask)
{
    CImageList images;
    if (!images.Create(LoadBitmapResource(bitmap), cx, mask))
        return false;
    SetCellImages(&images);
    return true;
}

void CCoolCombo::SetButtonImage(const CImageList* images)
{
    buttonImage.DeleteImageList();
    // One image is enough for the face, so the rest of the list is ignored.
    if (images && images->GetImageCount() > 0)
        buttonImage.Add(images->GetImage(0));
    update();
}

bool CCoolCombo::SetButtonImage(uint32_t bitmap, int cx, QColor mask)
{
    CImageList images;
    if (!images.Create(LoadBitmapResource(bitmap), cx, mask))
        return false;
    SetButtonImage(&images);
    return true;
}

bool CCoolCombo::SetImageFromBitmap(uint32_t bitmap, int cx, int image, QColor mask)
{
    CImageList images;
    // The checks come before the old image is deleted, so a failed call leaves the face unchanged.
    // The index is tested last because the image count depends on Create having succeeded.
    if (!images.Create(LoadBitmapResource(bitmap), cx, mask) || image < 0 || image >= images.GetImageCount())
        return false;
    buttonImage.DeleteImageList();
    buttonImage.Add(images.GetImage(image));
    update();
    return true;
}

bool CCoolCombo::SetImageFromToolbar(uint32_t toolBar, QColor mask)
{
    const ToolBarResource* resource = FindToolBarResource(toolBar);
    // Id 0 is refused because it would match a separator in the item list.
    if (controlId == 0 || !resource)
        return false;
    CImageList images;
    if (!images.Create(LoadBitmapResource(toolBar), resource->imageWidth, mask))
        return false;
    int position = 0;
    for (uint16_t item : resource->items) {
        if (item == controlId) {
            if (position >= images.GetImageCount())
                return false;
            buttonImage.DeleteImageList();
            buttonImage.Add(images.GetImage(position));
            update();
            return true;
        }
        // Separators have no image in the bitmap and are not counted. With items 10, 0, 20, the id
        // 20 finds image 1.
        if (item != 0)
            ++position;
    }
    return false;
}

bool CCoolCombo::SetCommandID(const std::vector<uint32_t>& commands)
{
    // The list is fitted to the current cell count, so the cells must be set up before this call.
    // With 4 cells, the commands 7, 8 become 7, 8, 0, 0; surplus commands are dropped.
    commandIds.assign(size_t(std::max(cells, 0)), 0);
    std::copy_n(commands.begin(), std::min(commands.size(), commandIds.size()), commandIds.begin());
    SetSelection(CELL_DEFAULT);
    return true;
}

bool CCoolCombo::IsDefaultCommandAvailable() const
{
    if (!isEnabled())
        return false;
    // Without commands the main part merely steps the selection, which needs nothing beyond an
    // enabled control.
    if (commandIds.empty())
        return true;
    return cells > 0 && commandIds[0] != 0 && CCoolComboPopup::CommandEnabled(commandIds[0]);
}

void CCoolCombo::OnUpdateCmdUI(bool disableIfNoHandler, bool disableIfZero)
{
    QWidget* focus = QApplication::focusWidget();
    // While the focus is in the combo or one of its children, the update leaves its state alone.
    if (focus && (focus == this || isAncestorOf(focus)))
        return;
    const bool available = IsDefaultCommandAvailable();
    // The last state is remembered so that these frequent updates repaint only on a change.
    if (available != defaultCommandState) {
        defaultCommandState = available;
        update();
    }
    if (disableIfNoHandler) {
        ComboCmdUI update(uint32_t(controlId), this);
        update.DoUpdate(CommandHost::Current(), true);
        return;
    }
    // With nobody connected there is no answer to act on, and the enabled state is left as it is.
    if (!isSignalConnected(QMetaMethod::fromSignal(&CCoolCombo::Notify)))
        return;
    const LRESULT answer = SendMessageToParent(CCN_UPDATECMDUI, 0);
    // A negative answer disables, 1 enables, and 2 enables and shows the indeterminate state. An
    // answer of 0 disables only if disableIfZero is set; otherwise nothing changes.
    if (answer < 0 || (answer == 0 && disableIfZero)) {
        setEnabled(false);
    } else if (answer == 1 || answer == 2) {
        setEnabled(true);
        if (answer == 2)
            SetSelection(CELL_INDETERMINATE);
    }
}

LRESULT CCoolCombo::SendMessageToParent(int code, intptr_t value)
{
    // The record lives on the stack for the length of the call, so a receiver must copy what it
    // wants to keep.
    COOLCOMBOHDR record;
    record.hdr = {this, controlId, code};
    record.pSender = this;
    record.nValue = value;
    return SendNotify(this, record.hdr);
}

LRESULT CCoolCombo::SendMessageToThis(int code, intptr_t value)
{
    COOLCOMBOHDR record;
    record.hdr = {this, controlId, code};
    record.pSender = this;
    record.nValue = value;
    LRESULT result = 0;
    // Going through the virtual OnNotify gives a click on the main part the same handling as a
    // choice in the popup, including overrides in derived classes.
    OnNotify(record.hdr, &result);
    return result;
}

bool CCoolCombo::OnNotify(NMHDR& header, LRESULT* result)
{
    if (header.code < CCN_SELCHANGE || header.code > CCN_TEAROFF)
        return false;
    // The cast relies on hdr being the first member of COOLCOMBOHDR, and on senders of these codes
    // passing the full record. That is why the range test comes first.
    auto& record = reinterpret_cast<COOLCOMBOHDR&>(header);
    const intptr_t value = record.nValue;
    LRESULT answer = 0;
    switch (header.code) {
    case CCN_SELCHANGE:
        answer = OnSelChange(record, value);
        break;
    case CCN_DROPDOWN:
        answer = OnDropDown(record, value);
        break;
    case CCN_CLOSEUP:
        answer = OnCloseUp(record, value);
        break;
    case CCN_SELENDOK:
        answer = OnSelEndOK(record, value);
        break;
    case CCN_SELENDCANCEL:
        answer = OnSelEndCancel(record, value);
        break;
    case CCN_DEFAULTSEL:
        answer = OnDefaultSel(record, value);
        break;
    case CCN_CUSTOMSEL:
        answer = OnCustomSel(record, value);
        break;
    case CCN_TEAROFF:
        answer = OnTearOff(record, value);
        break;
    }
    if (result)
        *result = answer;
    return true;
}

LRESULT CCoolCombo::OnSelChange(COOLCOMBOHDR&, intptr_t value)
{
    // The selection is not touched here; it changes when the choice is final.
    return SendMessageToParent(CCN_SELCHANGE, value);
}

LRESULT CCoolCombo::OnDropDown(COOLCOMBOHDR&, intptr_t)
{
    return SendMessageToParent(CCN_DROPDOWN, 0);
}

LRESULT CCoolCombo::OnCloseUp(COOLCOMBOHDR&, intptr_t)
{
    // The pointer is cleared before the owner is told, so a handler of CCN_CLOSEUP finds
    // GetPopup() null.
    popup = nullptr;
    arrowPressed = hot = false;
    update();
    return SendMessageToParent(CCN_CLOSEUP, 0);
}

LRESULT CCoolCombo::OnSelEndOK(COOLCOMBOHDR&, intptr_t value)
{
    if (value < 0)
        return 0;
    // A command of 0 falls through to an ordinary selection. For a real command the owner gets no
    // CCN_SELENDOK.
    if (size_t(value) < commandIds.size() && commandIds[size_t(value)] != 0) {
        // A command cell runs its command after this event; the combo shows no selection.
        SetSelection(CELL_NONE);
        if (CommandHost* host = CommandHost::Current())
            host->PostCommand(commandIds[size_t(value)], this);
        return 0;
    }
    SetSelection(int(value));
    return SendMessageToParent(CCN_SELENDOK, value);
}

LRESULT CCoolCombo::OnSelEndCancel(COOLCOMBOHDR&, intptr_t)
{
    return SendMessageToParent(CCN_SELENDCANCEL, 0);
}

LRESULT CCoolCombo::OnDefaultSel(COOLCOMBOHDR&, intptr_t)
{
    SetSelection(CELL_DEFAULT);
    return SendMessageToParent(CCN_DEFAULTSEL, 0);
}

LRESULT CCoolCombo::OnCustomSel(COOLCOMBOHDR&, intptr_t value)
{
    // The combo stores the custom entry offset by CELL_CUSTOM_BASE, while the owner receives the
    // plain index.
    SetSelection(CELL_CUSTOM_BASE + int(value));
    return SendMessageToParent(CCN_CUSTOMSEL, value);
}

LRESULT CCoolCombo::OnTearOff(COOLCOMBOHDR&, intptr_t)
{
    // Unlike in OnCloseUp, the popup pointer is kept, so a torn-off popup still follows
    // SetSelection and can be closed by the combo.
    arrowPressed = hot = false;
    update();
    return SendMessageToParent(CCN_TEAROFF, 0);
}

void CCoolCombo::OnButtonClicked()
{
    // With commands, a click runs cell 0 through OnSelEndOK, or does nothing when that command is
    // unavailable.
    if (!commandIds.empty()) {
        if (IsDefaultCommandAvailable())
            SendMessageToThis(CCN_SELENDOK, 0);
        return;
    }
    // Steps through the cells in a ring. With 20 cells, default goes to 0, 4 to 5, and 19 back to
    // default if there is a default text, else to 0. A selection outside the ring stays put.
    if (selection == CELL_DEFAULT)
        SendMessageToThis(CCN_SELENDOK, 0);
    else if (selection >= 0 && selection < cells - 1)
        SendMessageToThis(CCN_SELENDOK, selection + 1);
    else if (selection == cells - 1 && selection >= 0)
        SendMessageToThis(defaultText.isEmpty() ? CCN_SELENDOK : CCN_DEFAULTSEL, 0);
}

void CCoolCombo::AttachPopup(CCoolComboPopup* opened)
{
    popup = opened;
    // The result pointer is passed along so that the owner's answer gets back to the popup. Having
    // this combo as context ends the connection when either object dies.
    connect(opened, &CCoolComboPopup::Notify, this, [this](NMHDR& header, LRESULT* result) { OnNotify(header, result); });
}

CCoolComboPopup::Options CCoolCombo::PopupOptions()
{
    CCoolComboPopup::Options options;
    // The lower left corner of the control, in screen coordinates. Selection, images and commands
    // are left for the caller to fill in.
    options.pt = mapToGlobal(QPoint(0, height()));
    options.parent = this;
    options.cells = cells;
    options.columns = columns;
    options.tearOff = tearOff;
    options.defaultText = defaultText;
    options.custom = customTexts;
    options.caption = caption;
    return options;
}

void CCoolCombo::CreateDropDown()
{
    if (popup) {
        RemoveDropDown();
        return;
    }
    auto* opened = new CCoolComboPopup;
    // Connected before Create, so that notifications sent while the popup opens are not lost.
    AttachPopup(opened);
    CCoolComboPopup::Options options = PopupOptions();
    options.initial = selection;
    options.images = cellImages.GetImageCount() > 0 ? &cellImages : nullptr;
    options.commands = commandIds;
    opened->setPalette(palette());
    opened->Create(options);
}

void CCoolCombo::RemoveDropDown()
{
    if (popup)
        popup->close();
    // Clears the pointer even if closing brought no CCN_CLOSEUP through OnCloseUp.
    popup = nullptr;
}

void CCoolCombo::SetWindowSize()
{
    const int w = width();
    const int h = height();
    // The arrow takes about two thirds of the height but at most about a third of the width. At 60
    // by 22 that is min(13, 19) = 13, leaving 47 for the main part; tiny sizes give 0 instead of a
    // negative width.
    const int arrow = std::max(0, std::min((2 * h - 4) / 3, (w - 2) / 3));
    mainRect = QRect(0, 0, w - arrow, h);
    arrowRect = QRect(w - arrow, 0, arrow, h);
}

void CCoolCombo::resizeEvent(QResizeEvent* event)
{
    SetWindowSize();
    QWidget::resizeEvent(event);
}

void CCoolCombo::DrawCentredImage(QPainter& painter, const CImageList& images, int index, const QRect& rect)
{
    const QSize size = images.GetImageSize();
    const QPoint at(rect.left() + (rect.width() - size.width()) / 2, rect.top() + (rect.height() - size.height()) / 2);
    if (IsDefaultCommandAvailable())
        images.Draw(painter, index, at);
    else
        DrawDisabledImage(painter, images.GetImage(index), at, this);
}

void CCoolCombo::DrawButtonFace(QPainter& painter, const QRect& rect)
{
    const QRect r = rect.adjusted(SM_CXEDGE, SM_CYEDGE, -SM_CXEDGE, -SM_CYEDGE);
    painter.save();
    painter.setClipRect(r);
    // The selected cell's image takes precedence if it is wanted and exists; otherwise the button
    // image stands in.
    if (showSelectionImage && isEnabled() && selection >= 0 && selection < cellImages.GetImageCount())
        DrawCentredImage(painter, cellImages, selection, r);
    else if (buttonImage.GetImageCount() > 0)
        DrawCentredImage(painter, buttonImage, 0, r);
    if (selection == CELL_INDETERMINATE && isEnabled()) {
        const QColor light = SysColour(this, COLOR_3DLIGHT);
        for (int y = r.top(); y <= r.bottom(); ++y) {
            // The start is shifted so that x + y is odd for each painted pixel. This gives a
            // checkerboard over the image that does not depend on where the rectangle begins.
            for (int x = r.left() + ((r.left() + y + 1) & 1); x <= r.right(); x += 2)
                painter.fillRect(x, y, 1, 1, light);
        }
    }
    painter.restore();
}

void CCoolCombo::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool enabled = isEnabled();
    const int e = flatMode ? 1 : SM_CXEDGE;
    const QColor face = SysColour(this, COLOR_BTNFACE);
    painter.fillRect(arrowRect, face);
    drawArrow(painter, arrowRect, arrowPressed, !enabled, this);
    if (!flatMode)
        DrawEdge(painter, arrowRect, arrowPressed ? Edge::Sunken : Edge::Raised, this);
    else if (arrowPressed)
        DrawEdge(painter, arrowRect, Edge::SunkenOuter, this);
    else if (hot)
        DrawEdge(painter, arrowRect, Edge::RaisedInner, this);
    else
        Draw3dRect(painter, arrowRect, face, face);

    // The main part looks pressed only while the pointer is over it; dragging out with the button
    // held shows it raised, as letting go there does nothing.
    const bool pressed = mainPressed && pointerInMain && IsDefaultCommandAvailable();
    const bool raised = !flatMode || hot || arrowPressed || (mainPressed && !pointerInMain);
    if (enabled && pressed)
        DrawEdge(painter, mainRect, flatMode ? Edge::SunkenOuter : Edge::Sunken, this);
    else if (enabled && raised)
        DrawEdge(painter, mainRect, flatMode ? Edge::RaisedInner : Edge::Raised, this);
    else if (flatMode)
        Draw3dRect(painter, mainRect, face, face);
    const QRect faceRect = mainRect.adjusted(e, e, -e, -e);
    painter.fillRect(faceRect, enabled && selection == CELL_INDETERMINATE ? SysColour(this, COLOR_3DLIGHT) : face);
    // The call is virtual, so a derived combo replaces the face while edges and arrow stay the
    // same.
    DrawButtonFace(painter, faceRect);
}

void CCoolCombo::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    if (popup && arrowRect.contains(point)) {
        // Closing waits for the release. Returning here also keeps this press from opening a new
        // popup.
        closeOnRelease = true;
        return;
    }
    if (mainRect.contains(point)) {
        mainPressed = pointerInMain = true;
        repaint();
    } else if (arrowRect.contains(point)) {
        arrowPressed = hot = true;
        // Painted at once, so that the arrow already looks pressed when the popup opens.
        repaint();
        CreateDropDown();
    }
}

void CCoolCombo::mouseMoveEvent(QMouseEvent* event)
{
    if (mainPressed) {
        const bool inside = mainRect.contains(event->position().toPoint());
        // Repaints only when the pointer crosses the border of the main part, not on each move.
        if (inside != pointerInMain) {
            pointerInMain = inside;
            repaint();
        }
    }
    QWidget::mouseMoveEvent(event);
}

void CCoolCombo::mouseReleaseEvent(QMouseEvent* event)
{
    if (closeOnRelease) {
        RemoveDropDown();
        closeOnRelease = false;
    }
    // A click needs both press and release in the main part, so dragging out cancels it.
    if (mainPressed && mainRect.contains(event->position().toPoint()))
        OnButtonClicked();
    mainPressed = hot = pointerInMain = false;
    repaint();
    QWidget::mouseReleaseEvent(event);
}

void CCoolCombo::enterEvent(QEnterEvent* event)
{
    hot = true;
    // The hot state affects the edges in flat mode alone, so other combos need no repaint.
    if (flatMode)
        update();
    QWidget::enterEvent(event);
}

void CCoolCombo::leaveEvent(QEvent* event)
{
    hot = false;
    if (flatMode)
        update();
    QWidget::leaveEvent(event);
}

} // namespace td::catalogue
