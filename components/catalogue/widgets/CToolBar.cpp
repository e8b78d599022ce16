/*
 * Lays out, paints and runs a bar of command buttons. The button list is the source of everything:
 * RecalcLayout turns it into one rectangle per button, and hit testing, painting and the size hint
 * read those rectangles, so a change that can move buttons must lay the bar out again. Mouse
 * presses and releases become commands, and OnUpdateCmdUI asks for the state of each button; both
 * try the bar's own OnCmdMsg first and then the current command host.
 */
#include "CToolBar.h"

#include "../Resources.h"
#include "CommandHost.h"
#include "DrawDisabledImage.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QToolTip>

#include <algorithm>

namespace td::catalogue {

namespace {

// The update of one button: enabling and checking change its state.
class ToolCmdUI : public CCmdUI {
public:
    ToolCmdUI(CToolBar& bar, int index)
        : CCmdUI(uint32_t(bar.GetButton(index).idCommand), &bar), bar(bar), index(index)
    {
    }

    void Enable(bool enabled) override
    {
        CCmdUI::Enable(enabled);
        setState(TBSTATE_ENABLED, enabled);
    }
    // Any value other than zero, 2 as well as 1, shows the button as checked.
    void SetCheck(int check) override { setState(TBSTATE_CHECKED, check != 0); }

private:
    // The state bits sit 16 bits up in the packed style. Going through SetButtonStyle means that a
    // button already in the wanted state is neither laid out nor repainted.
    void setState(uint8_t bit, bool on)
    {
        uint32_t style = bar.GetButtonStyle(index);
        style = on ? style | (uint32_t(bit) << 16) : style & ~(uint32_t(bit) << 16);
        bar.SetButtonStyle(index, style);
    }

    CToolBar& bar;
    int index;
};

bool isSeparator(const TBBUTTON& button)
{
    return button.fsStyle & TBSTYLE_SEP;
}

} // namespace

CToolBar::CToolBar(QWidget* parent, uintptr_t id) : QWidget(parent), controlId(id)
{
    setMouseTracking(true);
}

void CToolBar::SetBarStyle(uint32_t style)
{
    barStyle = style;
    RecalcLayout();
}

// Images already cut keep their old width, so the sizes have to be set before SetBitmap.
void CToolBar::SetSizes(QSize button, QSize image)
{
    buttonSize = button;
    imageSize = image;
    RecalcLayout();
}

bool CToolBar::SetBitmap(const QImage& strip, QColor mask)
{
    const bool created = images.Create(strip, imageSize.width(), mask);
    update();
    return created;
}

void CToolBar::SetButtons(const std::vector<uint32_t>& commands)
{
    buttons.clear();
    texts.clear();
    // Separators take no picture from the strip: commands 10, 0, 11 use images 0 and 1.
    int image = 0;
    for (uint32_t command : commands) {
        TBBUTTON button;
        button.idCommand = int32_t(command);
        if (command == 0)
            button.fsStyle = TBSTYLE_SEP;
        else
            button.iBitmap = image++;
        buttons.push_back(button);
    }
    RecalcLayout();
}

void CToolBar::DeleteButton(int index)
{
    if (index < 0 || index >= GetCount())
        return;
    buttons.erase(buttons.begin() + index);
    // The text list can be shorter than the button list, as it grows only in SetButtonText.
    if (size_t(index) < texts.size())
        texts.erase(texts.begin() + index);
    RecalcLayout();
}

void CToolBar::AddButtons(const std::vector<TBBUTTON>& added)
{
    buttons.insert(buttons.end(), added.begin(), added.end());
    RecalcLayout();
}

int CToolBar::CommandToIndex(int command) const
{
    for (int i = 0; i < GetCount(); ++i) {
        if (buttons[size_t(i)].idCommand == command)
            return i;
    }
    return -1;
}

uint32_t CToolBar::GetButtonStyle(int index) const
{
    const TBBUTTON& button = GetButton(index);
    return button.fsStyle | uint32_t(button.fsState) << 16;
}

void CToolBar::SetButtonStyle(int index, uint32_t style)
{
    TBBUTTON& button = buttons.at(size_t(index));
    const TBBUTTON before = button;
    button.fsStyle = uint8_t(style & 0xFF);
    button.fsState = uint8_t(style >> 16);
    // Hiding, wrapping or another style can move other buttons, so all rectangles are computed
    // again; a change of only the enabled, checked or pressed state repaints this button alone.
    if ((before.fsState ^ button.fsState) & (TBSTATE_HIDDEN | TBSTATE_WRAP) || before.fsStyle != button.fsStyle)
        RecalcLayout();
    else if (!(before == button))
        update(GetItemRect(index));
}

void CToolBar::GetButtonInfo(int index, int& command, uint32_t& style, int& image) const
{
    command = GetButton(index).idCommand;
    style = GetButtonStyle(index);
    image = GetButton(index).iBitmap;
}

void CToolBar::SetButtonInfo(int index, int command, uint32_t style, int image)
{
    TBBUTTON& button = buttons.at(size_t(index));
    button.idCommand = command;
    button.iBitmap = image;
    SetButtonStyle(index, style);
    // SetButtonStyle takes its comparison copy after the command and image were written, so it
    // does not notice those. A separator's image field is its width, which needs a new layout.
    RecalcLayout();
}

bool CToolBar::IsButtonEnabled(int command) const
{
    const int index = CommandToIndex(command);
    return index >= 0 && (buttons[size_t(index)].fsState & TBSTATE_ENABLED);
}

void CToolBar::SetButtonText(int index, const QString& text)
{
    if (index < 0 || index >= GetCount())
        return;
    texts.resize(buttons.size());
    texts[size_t(index)] = text;
    RecalcLayout();
}

QString CToolBar::GetButtonText(int index) const
{
    return size_t(index) < texts.size() ? texts[size_t(index)] : QString();
}

void CToolBar::SetRows(int rows)
{
    std::vector<int> visible;
    for (int i = 0; i < GetCount(); ++i) {
        buttons[size_t(i)].fsState &= uint8_t(~TBSTATE_WRAP);
        if (!(buttons[size_t(i)].fsState & TBSTATE_HIDDEN))
            visible.push_back(i);
    }
    // Rounded up: 7 visible buttons in 3 rows give (7 + 2) / 3 = 3 per row, with wrap marks on the
    // third and the sixth. Zero or fewer rows means a single row.
    const int perRow = rows > 0 ? (int(visible.size()) + rows - 1) / rows : int(visible.size());
    // The mark goes on the last visible button of a row. With no visible button perRow is 0, and
    // the loop condition keeps it away from the modulo.
    for (size_t k = 1; perRow > 0 && k < visible.size(); ++k) {
        if (k % size_t(perRow) == 0)
            buttons[size_t(visible[k - 1])].fsState |= TBSTATE_WRAP;
    }
    RecalcLayout();
}

QRect CToolBar::GetItemRect(int index) const
{
    // A negative index turns into a huge size_t and gets the empty rectangle too.
    return size_t(index) < itemRects.size() ? itemRects[size_t(index)] : QRect();
}

void CToolBar::RecalcLayout()
{
    const QMargins margins = NonClientMargins();
    const int startX = margins.left() + kLeftBorder;
    int x = startX;
    int y = margins.top() + kTopBorder;
    // Hidden buttons keep an empty rectangle, so indexes stay in step with the buttons, no point
    // hits them and they add nothing to the size hint.
    itemRects.assign(buttons.size(), QRect());
    for (size_t i = 0; i < buttons.size(); ++i) {
        const TBBUTTON& button = buttons[i];
        if (button.fsState & TBSTATE_HIDDEN)
            continue;
        // For a separator the image field is a width in pixels, not a picture; zero or less
        // selects the default.
        const int separatorWidth = button.iBitmap > 0 ? button.iBitmap : kSeparatorWidth;
        if (!IsHorizontal()) {
            // A vertical bar stacks its buttons; a separator is a gap beside its column.
            if (isSeparator(button)) {
                itemRects[i] = QRect(x + buttonSize.width(), y, kSeparatorWidth, 2);
                y += kSeparatorWidth;
            } else {
                itemRects[i] = QRect(QPoint(x, y), buttonSize);
                y += buttonSize.height();
            }
            continue;
        }
        const int width = isSeparator(button) ? separatorWidth : buttonSize.width();
        itemRects[i] = QRect(x, y, width, buttonSize.height());
        x += width;
        // The marked button still ends its own row; the next one starts at the left, one button
        // height lower. Vertical bars have left the loop body by now and ignore the mark.
        if (button.fsState & TBSTATE_WRAP) {
            x = startX;
            y += buttonSize.height();
        }
    }
    updateGeometry();
    update();
}

QSize CToolBar::sizeHint() const
{
    QRect bounds;
    for (const QRect& rect : itemRects)
        bounds |= rect;
    // QRect::right() is the last column inside the rectangle, hence the + 1. A bar with no visible
    // button falls back to its margins and borders.
    return QSize(bounds.right() + 1 + kLeftBorder, bounds.bottom() + 1 + kTopBorder)
        .expandedTo(QSize(NonClientMargins().left() + 2 * kLeftBorder, NonClientMargins().top() + 2 * kTopBorder));
}

int CToolBar::HitTest(QPoint point) const
{
    for (int i = 0; i < GetCount(); ++i) {
        if (!isSeparator(buttons[size_t(i)]) && GetItemRect(i).contains(point))
            return i;
    }
    return -1;
}

// A 16x15 image on a 23x22 button starts 3 pixels from the left and from the top. Once the bar has
// texts, the image moves up to the top border.
QPoint CToolBar::ImageOffset(int buttonWidth) const
{
    const int x = (buttonWidth - imageSize.width()) / 2;
    if (HasButtonTexts())
        return {x, kTopBorder};
    return {x, (buttonSize.height() - imageSize.height()) / 2};
}

void CToolBar::OnUpdateCmdUI(bool disableIfNoHandler)
{
    for (int i = 0; i < GetCount(); ++i) {
        if (isSeparator(buttons[size_t(i)]))
            continue;
        ToolCmdUI update(*this, i);
        // The host is asked only when the bar itself leaves the update unhandled.
        if (!OnCmdMsg(update.m_nID, &update))
            update.DoUpdate(CommandHost::Current(), disableIfNoHandler);
    }
}

bool CToolBar::OnCmdMsg(uint32_t, CCmdUI*)
{
    return false;
}

bool CToolBar::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int index = HitTest(help->pos());
        // The tip is the second part of the command's string: "prompt\ntip".
        const QString tip = index < 0 ? QString()
                                      : LoadStringResource(uint32_t(buttons[size_t(index)].idCommand)).section('\n', 1, 1);
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, this, GetItemRect(index));
        return true;
    }
    return QWidget::event(event);
}

void CToolBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (int i = 0; i < GetCount(); ++i) {
        const TBBUTTON& button = buttons[size_t(i)];
        if (isSeparator(button) || (button.fsState & TBSTATE_HIDDEN))
            continue;
        const QRect rect = GetItemRect(i);
        const bool down = button.fsState & (TBSTATE_CHECKED | TBSTATE_PRESSED);
        const bool enabled = button.fsState & TBSTATE_ENABLED;
        QStyleOptionButton option;
        option.initFrom(this);
        option.rect = rect;
        option.state = (down ? QStyle::State_Sunken : QStyle::State_Raised) |
                       (enabled ? QStyle::State_Enabled : QStyle::State_None);
        style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter, this);
        const QPoint at = rect.topLeft() + ImageOffset(rect.width()) + (down ? QPoint(1, 1) : QPoint());
        // An index outside the list leaves a button face without a picture; GetImage would throw
        // on it.
        if (button.iBitmap < 0 || button.iBitmap >= images.GetImageCount())
            continue;
        if (enabled)
            images.Draw(painter, button.iBitmap, at);
        else
            DrawDisabledImage(painter, images.GetImage(button.iBitmap), at, this);
    }
}

void CToolBar::mousePressEvent(QMouseEvent* event)
{
    pointer = event->position().toPoint();
    const int index = event->button() == Qt::LeftButton ? HitTest(event->position().toPoint()) : -1;
    // Other mouse buttons, gaps and disabled buttons get the default handling, and no press is
    // recorded.
    if (index < 0 || !(buttons[size_t(index)].fsState & TBSTATE_ENABLED)) {
        QWidget::mousePressEvent(event);
        return;
    }
    pressedButton = index;
    buttons[size_t(index)].fsState |= TBSTATE_PRESSED;
    update(GetItemRect(index));
}

void CToolBar::mouseReleaseEvent(QMouseEvent* event)
{
    pointer = event->position().toPoint();
    // Buttons can be deleted between press and release, so the index is checked against the
    // current count.
    if (pressedButton < 0 || pressedButton >= GetCount()) {
        pressedButton = -1;
        QWidget::mouseReleaseEvent(event);
        return;
    }
    TBBUTTON& button = buttons[size_t(pressedButton)];
    button.fsState &= uint8_t(~TBSTATE_PRESSED);
    update(GetItemRect(pressedButton));
    // Letting go outside the button cancels the click; the pressed look is already gone by then.
    const bool inside = GetItemRect(pressedButton).contains(event->position().toPoint());
    pressedButton = -1;
    if (!inside)
        return;
    // The check flips before the command goes out, so its handler finds the new state.
    if (button.fsStyle & TBSTYLE_CHECK)
        button.fsState ^= TBSTATE_CHECKED;
    // A null update object marks a command to run, where OnUpdateCmdUI passes one to ask for the
    // state.
    if (OnCmdMsg(uint32_t(button.idCommand), nullptr))
        return;
    if (CommandHost* host = CommandHost::Current())
        host->SendCommand(uint32_t(button.idCommand), this);
}

} // namespace td::catalogue
