/*
 * Lets the user rearrange a tool bar and keeps the result. Loading fills the buttons and takes a
 * copy as the loaded layout; a stored record, an Alt+drag or a reset later replaces the whole
 * layout through SetButtons. Each of those is followed by OnToolBarChange, which puts child
 * controls back in place and, once LoadState has remembered a section, writes the layout to the
 * profile. Controls are placed by the base class's item rectangles, so the layout has to be
 * recomputed before they move.
 */
#include "CCustToolBar.h"

#include "../Resources.h"
#include "CatalogueProfile.h"
#include "CustomiseToolBarDialog.h"
#include "ToolBarState.h"
#include "platform/SettingsStore.h"
#include "widgets/DialogItem.h"

#include <QDataStream>
#include <QHelpEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QToolTip>

#include <algorithm>

namespace td::catalogue {

CCustToolBar::CCustToolBar(QWidget* parent, uintptr_t id) : CToolBarEx(parent, id) {}

bool CCustToolBar::LoadToolBar(uint32_t id)
{
    resourceId = id;
    const ToolBarResource* resource = FindToolBarResource(id);
    if (!resource)
        return false;
    // The sizes go first, because SetBitmap cuts the strip by the image width set here. A 16x15
    // image gives a 23x22 button.
    SetSizes(QSize(resource->imageWidth + 7, resource->imageHeight + 7), QSize(resource->imageWidth, resource->imageHeight));
    const bool images = SetBitmap(LoadBitmapResource(id));
    SetButtons(std::vector<uint32_t>(resource->items.begin(), resource->items.end()));
    loadedButtons = buttons;
    return images;
}

bool CCustToolBar::LoadToolBar(const std::vector<uint32_t>& commands, uint32_t bitmap)
{
    resourceId = bitmap;
    // The strip is cut at the image width the bar already has. Without images the buttons are left
    // alone, and the loaded layout becomes whatever the bar held before.
    bool loaded = SetBitmap(LoadBitmapResource(bitmap));
    if (loaded) {
        SetButtons(commands);
        loaded = AddControls();
    }
    loadedButtons = buttons;
    return loaded;
}

// The low 16 bits of the id as four upper-case hex digits: id 59392 gives ToolBar State(0xE800).
// Bars whose ids agree in these bits share one entry within a section.
QString CCustToolBar::StateEntryName() const
{
    return QString("ToolBar State(0x%1)").arg(QString::number(GetDlgCtrlID() & 0xFFFF, 16).toUpper().rightJustified(4, '0'));
}

void CCustToolBar::SaveState(const QString& section)
{
    CatalogueProfile().WriteProfileString(section.toStdString(), StateEntryName().toStdString(),
                                          EncodeHex(BuildStateBinary(buttons)));
}

bool CCustToolBar::LoadState(const QString& section, bool remember)
{
    SettingsStore& profile = CatalogueProfile();
    const std::string name = section.toStdString();
    separatorWidth = profile.GetProfileInt(name, "Separator Width", separatorWidth);
    // The section is remembered before the layout is applied, so ApplyState already writes the
    // accepted layout back to it.
    if (remember)
        profileSection = section;
    // A missing entry counts as success, and the bar keeps the layout it has.
    if (!profile.HasValue(name, StateEntryName().toStdString()))
        return true;
    const auto record = DecodeHex(profile.GetProfileString(name, StateEntryName().toStdString()));
    return record && ApplyState(*record);
}

bool CCustToolBar::ApplyState(const std::vector<uint8_t>& record)
{
    // The record is parsed in full before the buttons change, so a refused one leaves the bar as
    // it was.
    const auto layout = ParseStateBinary(record);
    if (!layout)
        return false;
    SetButtons(*layout);
    OnToolBarChange();
    return true;
}

// The archive holds a 16-bit little-endian size and then that many bytes of the same record
// SaveState encodes. A read that comes up short returns false before the layout is touched.
bool CCustToolBar::Serialize(QDataStream& archive, bool storing)
{
    archive.setByteOrder(QDataStream::LittleEndian);
    if (storing) {
        const std::vector<uint8_t> record = BuildStateBinary(buttons);
        // The size word cannot hold a larger record: nothing is written.
        if (record.size() > kMaxArchivedState)
            return false;
        archive << quint16(record.size());
        archive.writeRawData(reinterpret_cast<const char*>(record.data()), int(record.size()));
        return archive.status() == QDataStream::Ok;
    }
    quint16 size = 0;
    archive >> size;
    std::vector<uint8_t> record(size);
    if (archive.status() != QDataStream::Ok ||
        archive.readRawData(reinterpret_cast<char*>(record.data()), int(size)) != int(size))
        return false;
    if (!ApplyState(record))
        return false;
    OnToolBarChange();
    return true;
}

void CCustToolBar::SetButtons(const std::vector<TBBUTTON>& layout)
{
    buttons = layout;
    // Texts are kept by index and would end up on the wrong buttons of the new layout.
    texts.clear();
    RecalcLayout();
}

QWidget* CCustToolBar::FindWindow(int id) const
{
    QWidget* control = FindDialogItem(this, id);
    return control && control->parentWidget() == this ? control : nullptr;
}

void CCustToolBar::FixControls()
{
    std::vector<int> commands;
    for (int i = 0; i < GetCount(); ++i) {
        TBBUTTON& button = buttons[size_t(i)];
        if (button.idCommand > 0)
            commands.push_back(button.idCommand);
        // A separator whose id belongs to a child control keeps its own width as the room for that
        // control; the others take the set width. A negative setting changes none of them.
        if ((button.fsStyle & TBSTYLE_SEP) && separatorWidth >= 0 && !FindWindow(button.idCommand))
            button.iBitmap = separatorWidth;
    }
    RecalcLayout();
    for (int i = 0; i < GetCount(); ++i) {
        if (QWidget* control = FindWindow(buttons[size_t(i)].idCommand)) {
            control->move(GetItemRect(i).topLeft());
            control->show();
        }
    }
    // Controls of the loaded layout that are missing from the current one are hidden, not
    // destroyed, so they can come back with their button.
    for (const TBBUTTON& button : loadedButtons) {
        if (std::find(commands.begin(), commands.end(), button.idCommand) == commands.end()) {
            if (QWidget* control = FindWindow(button.idCommand))
                control->hide();
        }
    }
}

bool CCustToolBar::GetButtonInfo(int index, TBBUTTON& button, QString& text) const
{
    if (index < 0 || size_t(index) >= loadedButtons.size())
        return false;
    button = loadedButtons[size_t(index)];
    // "prompt\ntip\ntext": the text, or the tip when there is none.
    const QString resource = LoadStringResource(uint32_t(button.idCommand));
    text = resource.section('\n', 2, 2);
    if (text.isEmpty())
        text = resource.section('\n', 1, 1);
    return true;
}

// Reset(false) returns to the copy taken by BeginAdjust. EndAdjust empties that copy, so the call
// belongs between the two.
void CCustToolBar::Reset(bool loadedLayout)
{
    SetButtons(loadedLayout ? loadedButtons : adjustButtons);
    OnToolBarChange();
}

void CCustToolBar::CustomiseHelp()
{
    QMessageBox::information(this, windowTitle(), "Help not implemented!");
}

void CCustToolBar::OnToolBarChange()
{
    // Without wrap marks the bar lays its buttons out in one row, however wide.
    FixControls();
    if (parentWidget())
        parentWidget()->updateGeometry();
    if (!profileSection.isEmpty())
        SaveState(profileSection);
}

void CCustToolBar::Customise()
{
    CustomiseToolBarDialog dialog(*this);
    dialog.exec();
}

bool CCustToolBar::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int index = HitTest(help->pos());
        QString tip;
        if (index >= 0 && buttons[size_t(index)].idCommand != 0 &&
            GetNewTipText(uint32_t(buttons[size_t(index)].idCommand), tip)) {
            QToolTip::showText(help->globalPos(), tip, this, GetItemRect(index));
            return true;
        }
    }
    return CToolBarEx::event(event);
}

void CCustToolBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        Customise();
        return;
    }
    // Alt+drag moves a button; dropped off the bar it is removed.
    if (event->button() == Qt::LeftButton && (event->modifiers() & Qt::AltModifier)) {
        // Only the index is noted here; the layout changes on release. HitTest skips separators,
        // so a press on one goes to the base class, while a disabled button can be dragged.
        draggedButton = HitTest(event->position().toPoint());
        if (draggedButton >= 0)
            return;
    }
    CToolBarEx::mousePressEvent(event);
}

void CCustToolBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (draggedButton < 0) {
        CToolBarEx::mouseReleaseEvent(event);
        return;
    }
    const int from = draggedButton;
    draggedButton = -1;
    const QPoint point = event->position().toPoint();
    std::vector<TBBUTTON> layout = buttons;
    const TBBUTTON moved = layout[size_t(from)];
    layout.erase(layout.begin() + from);
    if (rect().contains(point)) {
        int to = GetCount() - 1;
        // The rectangles still describe the bar before the removal. The target is the first button
        // that holds the point or starts to the right of it; hidden buttons have empty rectangles
        // and are passed over.
        for (int i = 0; i < GetCount(); ++i) {
            if (GetItemRect(i).contains(point) || (GetItemRect(i).isValid() && point.x() < GetItemRect(i).left())) {
                to = i;
                break;
            }
        }
        // It goes before the button it was dropped on, counted without itself.
        if (to > from)
            --to;
        // Dragging button 1 onto button 3: the erase shifts the target to index 2, so inserting at
        // 2 puts the moved button just before it.
        layout.insert(layout.begin() + std::min<int>(to, int(layout.size())), moved);
    }
    SetButtons(layout);
    OnToolBarChange();
}

} // namespace td::catalogue
