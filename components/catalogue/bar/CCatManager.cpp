/*
 * Owns the open catalogues and draws a button for each, while the catalogue window shows the one
 * at m_active through a plain pointer. Because that pointer is not owning, the window is handed
 * another catalogue, or null, whenever its own is replaced or removed, and Activate brings
 * m_active, window and layout back in step. The mouse handlers keep m_hot, the button under the
 * pointer, which the menu commands then act on. Property and icon changes run through
 * changeWithUndo, which copies, changes and saves, and puts the copy back if the save fails.
 * Painting and the mouse need the attributes and the button height that Create sets up.
 */
#include "CCatManager.h"

#include "CCatWnd.h"
#include "CommandHost.h"
#include "Edges.h"
#include "SysColour.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace td::catalogue {

namespace {

// Records whether an update enabled its command.
class EnableProbe : public CCmdUI {
public:
    // Starts out enabled, so a command whose update makes no call to Enable counts as enabled in
    // SendCommand.
    explicit EnableProbe(uint32_t id) : CCmdUI(id, nullptr) {}
    void Enable(bool enabled) override
    {
        CCmdUI::Enable(enabled);
        this->enabled = enabled;
    }
    bool enabled = true;
};

// Updates a menu action.
class ActionCmdUI : public CCmdUI {
public:
    ActionCmdUI(QAction& action, uint32_t id) : CCmdUI(id, nullptr), m_action(action) {}
    void Enable(bool enabled) override
    {
        CCmdUI::Enable(enabled);
        m_action.setEnabled(enabled);
    }
    void SetCheck(int check) override
    {
        // An unchecked action also stops being checkable, so the menu shows a check mark's place
        // just for actions that are checked.
        m_action.setCheckable(check != 0);
        m_action.setChecked(check != 0);
    }

private:
    QAction& m_action;
};

// Why a catalogue's file could not be written in place: its file or its folder is
// read-only, or the system refuses to write either (a read-only disk, no permission), in
// the system's words; else what the save met.
QString saveFailureReason(const QString& path, const QString& failure)
{
    // The missing owner write bit is tested first, because access() would report the same file
    // with the system's more general refusal.
    const QFileInfo file(path);
    if (file.exists() && !(file.permissions() & QFileDevice::WriteOwner))
        return CCatManager::tr("the file is read-only");
    // An empty answer means the place can be written; otherwise errno is turned into text at once,
    // before another call can change it.
    const auto refusal = [](const QString& place) {
        return ::access(QFile::encodeName(place).constData(), W_OK) == 0 ? QString()
                                                                          : QString::fromLocal8Bit(std::strerror(errno));
    };
    // A file that does not exist yet is skipped here, and its folder decides.
    if (const QString why = file.exists() ? refusal(path) : QString(); !why.isEmpty())
        return CCatManager::tr("the file cannot be written: %1").arg(why);
    const QString folder = file.absolutePath();
    if (const QString why = refusal(folder); !why.isEmpty())
        return CCatManager::tr("its folder %1 cannot be written: %2").arg(folder, why);
    return failure.isEmpty() ? CCatManager::tr("the file could not be written") : failure;
}

} // namespace

// Starts with one catalogue without a path, so that GetCat(m_active) is valid before anything has
// been opened.
CCatManager::CCatManager(QWidget* parent) : QWidget(parent)
{
    m_catalogues.push_back(std::make_unique<CCatalogue>());
    // Without tracking, moves would arrive just while a button is held, and m_hot would not follow
    // the pointer.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CCatManager::~CCatManager() = default;

bool CCatManager::EditIcon(CCatalogue&, int, int) { return false; }

// To take effect in the window, this must run before Create, which builds default attributes when
// there are none and passes them to the window.
void CCatManager::SetAttributes(std::unique_ptr<CCatAttributes> attributes) { m_attributes = std::move(attributes); }

// The order matters: the window's constructor reads the attributes, and layoutWindow needs both
// the window and the button height, so it comes last.
bool CCatManager::Create(const QRect& rect, QWidget* parent)
{
    setParent(parent);
    setGeometry(rect);
    if (!m_attributes) {
        m_attributes = std::make_unique<CCatAttributes>();
        m_attributes->ReadSystemColours(*this);
    }
    m_catWindow = new CCatWnd(*this, *m_attributes);
    m_catWindow->setObjectName(QString::number(IDC_CATALOGUE_WINDOW));
    m_font = QFont(m_attributes->barFontName);
    // The font size is held in tenths of a point: 90 gives 9 points.
    m_font.setPointSizeF(m_attributes->barFontSize / 10.0);
    // The title is drawn 2 pixels below the button's top, so a font 15 pixels high gives a button
    // of 20 with 3 left below.
    m_buttonHeight = QFontMetrics(m_font).height() + 5;
    m_catWindow->SetCat(GetCat(m_active));
    m_catWindow->show();
    layoutWindow();
    return true;
}

bool CCatManager::IsNew(int index) const { return IsValidItem(index) && GetCat(index)->GetPath().isEmpty(); }

QString CCatManager::GetCatFileName(int index) const { return IsValidItem(index) ? GetCat(index)->GetPath() : QString(); }

QString CCatManager::GetCatTitle(int index) const { return IsValidItem(index) ? GetCat(index)->GetTitle() : QString(); }

void CCatManager::UpdateUI()
{
    if (m_catWindow)
        m_catWindow->UpdateUI();
    // Catches a pointer that left the buttons without a leave event. While a menu is open the
    // state stays, since the menu's command still needs m_hot.
    if ((m_hot >= 0 || m_pressed) && !m_menuOpen && HitTest(mapFromGlobal(QCursor::pos())) < 0) {
        m_hot = -1;
        m_pressed = false;
        update();
    }
}

// Also used with the index already active, to reset the window and the layout after the list has
// changed.
bool CCatManager::Activate(int index)
{
    if (!IsValidItem(index))
        return false;
    // The window changes over before m_active does. SetCat may end a label edit, whose text is
    // saved through Save(-1), and that index stands for m_active, which must still be the
    // catalogue being left.
    if (m_catWindow)
        m_catWindow->SetCat(GetCat(index));
    m_active = index;
    m_hot = -1;
    layoutWindow();
    update();
    return true;
}

// Erasing shifts the indices, so the active catalogue is found again by its address: with the
// second of three lacking a path and the third active, m_active goes from 2 to 1. If the active
// one is dropped itself, m_active becomes 0 and the window gets null. The list may be empty
// afterwards, so the caller must add a catalogue and activate one.
void CCatManager::dropNewCatalogues()
{
    CCatalogue* active = GetCat(m_active);
    std::erase_if(m_catalogues, [](const auto& catalogue) { return catalogue->GetPath().isEmpty(); });
    const auto kept = std::find_if(m_catalogues.begin(), m_catalogues.end(),
                                   [active](const auto& catalogue) { return catalogue.get() == active; });
    m_active = kept == m_catalogues.end() ? 0 : int(kept - m_catalogues.begin());
    if (m_catWindow && kept == m_catalogues.end())
        m_catWindow->SetCat(nullptr);
}

// Earlier catalogues without a path go first, so at most one of them exists at a time. Refused
// while all catalogues are temporarily locked.
bool CCatManager::New()
{
    if (m_allTempLocked)
        return false;
    dropNewCatalogues();
    m_catalogues.push_back(std::make_unique<CCatalogue>());
    return Activate(GetCount() - 1);
}

bool CCatManager::Open(const QString* name)
{
    auto opened = std::make_unique<CCatalogue>();
    // A result other than 0 leaves the list as it was, including a new catalogue without a path,
    // which is dropped after a successful open.
    if ((name ? opened->Open(*name) : opened->Open()) != 0) {
        Activate(m_active);
        return false;
    }
    dropNewCatalogues();
    // Searched after the drop, because the drop shifts indices. If the path is already open, that
    // catalogue is activated and the copy just read is discarded.
    int index = -1;
    for (int i = 0; i < GetCount(); ++i)
        if (GetCat(i)->GetPath() == opened->GetPath())
            index = i;
    if (index < 0) {
        m_catalogues.push_back(std::move(opened));
        index = GetCount() - 1;
    }
    // A catalogue opened during the lock of all joins it.
    if (m_allTempLocked)
        GetCat(index)->SetTemporaryLock(true);
    return Activate(index);
}

// Removes the catalogue without saving it. The window lets go first, as the erase destroys the
// object it points to.
bool CCatManager::Close(int index)
{
    if (!IsValidItem(index))
        return false;
    if (m_catWindow && GetCat(index) == m_catWindow->GetCat())
        m_catWindow->SetCat(nullptr);
    m_catalogues.erase(m_catalogues.begin() + index);
    if (m_catalogues.empty()) {
        m_active = 0;
        m_catalogues.push_back(std::make_unique<CCatalogue>());
        // The bar always holds a catalogue: the empty one stands until New has run.
        Activate(0);
        // New replaces the empty catalogue by a fresh one, but refuses while all are locked; then
        // the empty one stays.
        if (!New())
            update();
        return true;
    }
    // The catalogue that moved into the gap becomes active, or the last one if there is no such:
    // closing 1 of 0 to 2 activates the former 2, closing 2 activates 1.
    Activate(std::min(index, GetCount() - 1));
    return true;
}

bool CCatManager::CanPaste(const QMimeData&) { return true; }

// Tries the catalogue's own file first and goes on to SaveAs when there is no path or that save
// failed. Both a result other than 0 and a std::exception count as failure. The warning is skipped
// for a catalogue without a path, where nothing has been tried yet.
int CCatManager::Save(int index)
{
    if (!IsValidItem(index))
        index = m_active;
    CCatalogue& catalogue = *GetCat(index);
    // A file that cannot be written is a failed save, taken back by the caller; the
    // exception does not leave the window's event.
    int result = -1;
    QString failure;
    if (!catalogue.GetPath().isEmpty()) {
        try {
            result = catalogue.Save(m_attributes ? m_attributes->maxIncrementalSaves : 10);
        } catch (const std::exception& error) {
            failure = QString::fromLocal8Bit(error.what());
        }
        // The user learns why before being asked for another file.
        if (result != 0)
            QMessageBox::warning(this, QApplication::applicationDisplayName(),
                                 tr("The catalogue %1 cannot be saved in %2: %3.\nSave it in another file; Cancel "
                                    "takes the change back.")
                                     .arg(catalogue.GetTitle(), catalogue.GetPath(),
                                          saveFailureReason(catalogue.GetPath(), failure)));
    }
    if (result != 0) {
        try {
            result = catalogue.SaveAs();
        } catch (const std::exception&) {
            result = -1;
        }
    }
    if (result != 0)
        return -1;
    update();
    return 0;
}

// Replaces an earlier copy, so there is one step back. It copies the catalogue at m_active,
// whichever one is about to change.
void CCatManager::PrepareForUndo()
{
    m_undoCopy = std::make_unique<CCatalogue>();
    *m_undoCopy = *GetCat(m_active);
}

// Moving the copy into the list empties m_undoCopy, so a second call does nothing.
void CCatManager::Undo()
{
    if (!m_undoCopy)
        return;
    // The assignment below destroys the catalogue the window shows, so the window must release it
    // first.
    if (m_catWindow)
        m_catWindow->SetCat(nullptr);
    // The object in this place is now another one: pointers to the old catalogue or its items must
    // not be used after Undo.
    m_catalogues[size_t(m_active)] = std::move(m_undoCopy);
    Activate(m_active);
}

// A catalogue without a path is changed in memory alone, with neither copy nor save. A change that
// returns false ends the call before the save. The index must be valid, because GetCat's result is
// used unchecked.
template <class Change>
bool CCatManager::changeWithUndo(int index, Change change)
{
    const bool hasFile = !IsNew(index);
    if (hasFile)
        PrepareForUndo();
    if (!change(*GetCat(index)))
        return false;
    if (!hasFile)
        return true;
    if (Save(index) != 0) {
        Undo();
        return false;
    }
    return true;
}

bool CCatManager::GetCatProperty(int index, const std::string& name, uint8_t* buffer, uint32_t& length) const
{
    return IsValidItem(index) && GetCat(index)->GetPropertyItem().GetData(name, buffer, length) == 0;
}

bool CCatManager::SetCatProperty(int index, const std::string& name, const uint8_t* bytes, uint32_t length)
{
    if (!IsValidItem(index) || IsLocked(index))
        return false;
    return changeWithUndo(index, [&](CCatalogue& catalogue) {
        return catalogue.GetPropertyItem().SetData(name, bytes, length) == 0;
    });
}

bool CCatManager::DeleteCatProperty(int index, const std::string& name)
{
    if (!IsValidItem(index))
        return false;
    return changeWithUndo(index,
                          [&](CCatalogue& catalogue) { return catalogue.GetPropertyItem().DeleteData(name) == 0; });
}

bool CCatManager::SetCatIcon(int index, const QImage& icon)
{
    if (!IsValidItem(index) || IsLocked(index))
        return false;
    // The change itself reports success whatever happens, so the result depends on the save.
    const bool changed = changeWithUndo(index, [&](CCatalogue& catalogue) {
        catalogue.GetPropertyItem().SetIcon(icon);
        return true;
    });
    update();
    return changed;
}

bool CCatManager::IsLockedPerm(int index) const { return IsValidItem(index) && GetCat(index)->IsPermanentlyLocked(); }

bool CCatManager::IsLockedTemp(int index) const { return IsValidItem(index) && GetCat(index)->IsTemporarilyLocked(); }

int CCatManager::LockPerm(int index)
{
    if (!IsValidItem(index))
        return -1;
    const int result = GetCat(index)->LockPerm();
    update();
    return result;
}

int CCatManager::UnlockPerm(int index)
{
    if (!IsValidItem(index))
        return -1;
    const int result = GetCat(index)->UnlockPerm();
    update();
    return result;
}

// The result is the state afterwards, not whether this call changed it: under the lock of all, a
// catalogue already locked gives true with nothing done.
bool CCatManager::LockTemp(int index)
{
    if (!IsValidItem(index))
        return false;
    if (!IsLockedPerm(index) && !m_allTempLocked)
        GetCat(index)->SetTemporaryLock(true);
    update();
    return IsLockedTemp(index);
}

// Has no effect on a permanently locked catalogue or during the lock of all; one that still
// carries its temporary lock then gives false.
bool CCatManager::UnlockTemp(int index)
{
    if (!IsValidItem(index))
        return false;
    if (!IsLockedPerm(index) && !m_allTempLocked)
        GetCat(index)->SetTemporaryLock(false);
    update();
    return !IsLockedTemp(index);
}

bool CCatManager::LockAllTemp()
{
    if (m_allTempLocked)
        return false;
    // The flag is kept beside the single locks because New and Open consult it for catalogues that
    // are not in the list yet.
    m_allTempLocked = true;
    for (auto& catalogue : m_catalogues)
        catalogue->SetTemporaryLock(true);
    update();
    return true;
}

// Clears the temporary lock of each catalogue, also one that LockTemp had set on its own before.
bool CCatManager::UnlockAllTemp()
{
    m_allTempLocked = false;
    for (auto& catalogue : m_catalogues)
        catalogue->SetTemporaryLock(false);
    update();
    return true;
}

// An invalid index asks about the active catalogue and also counts the lock of all; the catalogue
// window passes -1 for this.
bool CCatManager::IsLocked(int index) const
{
    if (IsValidItem(index))
        return IsLockedPerm(index) || IsLockedTemp(index);
    return m_allTempLocked || IsLockedPerm(m_active) || IsLockedTemp(m_active);
}

void CCatManager::SetBackColor(const QColor& colour)
{
    m_attributes->background = colour;
    if (m_catWindow)
        m_catWindow->update();
    update();
}

bool CCatManager::OnCmdMsg(uint32_t id, CCmdUI* update)
{
    if (m_catWindow && m_catWindow->OnCmdMsg(id, update))
        return true;
    return onCommand(id, update);
}

// Routes the command twice, first as an update to the probe and then for real. With all catalogues
// locked, ID_CAT_NEW is taken but disabled by the probe, so it gives false and does not run.
bool CCatManager::SendCommand(uint32_t id)
{
    EnableProbe probe(id);
    if (!OnCmdMsg(id, &probe) || !probe.enabled)
        return false;
    return OnCmdMsg(id, nullptr);
}

void CCatManager::UpdateMenu(QMenu& menu)
{
    for (QAction* action : menu.actions()) {
        if (QMenu* submenu = action->menu()) {
            UpdateMenu(*submenu);
            continue;
        }
        if (action->isSeparator())
            continue;
        // Each action carries its command id as its data; TrackMenu reads the same value to run
        // the choice.
        const uint32_t id = action->data().toUInt();
        ActionCmdUI update(*action, id);
        // A command that nobody took is greyed out, unless its update already set the state or its
        // id is 0xF000 or higher.
        if (!OnCmdMsg(id, &update) && !update.m_bEnableChanged && id < 0xF000)
            action->setEnabled(false);
    }
}

void CCatManager::TrackMenu(QMenu& menu, QPoint global)
{
    UpdateMenu(menu);
    // Stays set until the command has run: opening the menu can make the pointer leave the bar,
    // and leaveEvent would otherwise clear the m_hot that Activate and Close work on.
    m_menuOpen = true;
    if (QAction* chosen = menu.exec(global); chosen && !chosen->menu())
        SendCommand(chosen->data().toUInt());
    m_menuOpen = false;
    m_pressed = false;
    update();
}

bool CCatManager::onCommand(uint32_t id, CCmdUI* update)
{
    switch (id) {
    case ID_CAT_ACTIVATE:
        if (update)
            update->Enable(m_hot >= 0 && m_hot != m_active);
        else
            Activate(m_hot);
        break;
    case ID_CAT_NEW:
        if (update)
            update->Enable(!m_allTempLocked);
        else
            New();
        break;
    case ID_CAT_OPEN:
        if (update)
            update->Enable(true);
        else
            Open(nullptr);
        break;
    case ID_CAT_CLOSE:
        // With no button under the pointer, the active catalogue is closed.
        if (update)
            update->Enable(true);
        else
            Close(m_hot >= 0 ? m_hot : m_active);
        break;
    default:
        return false;
    }
    // After a command the indices may have shifted, so the old m_hot could name another catalogue.
    // An update leaves it alone.
    if (!update)
        m_hot = -1;
    return true;
}

// The buttons up to the active one lie above the window, the others below it. With 3 buttons of 20
// pixels in a bar 300 high and catalogue 1 active, the window starts at 40 and is 240 high, and
// the last button starts at 280. A bar too low for its buttons gives the window height 0.
void CCatManager::layoutWindow()
{
    const QRect client = rect();
    const int above = m_buttonHeight * (m_active + 1);
    const int height = std::max(0, client.height() - GetCount() * m_buttonHeight);
    m_windowRect = QRect(client.left(), client.top() + above, client.width(), height);
    if (m_catWindow)
        m_catWindow->setGeometry(m_windowRect);
}

void CCatManager::resizeEvent(QResizeEvent*) { layoutWindow(); }

bool CCatManager::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const int index = HitTest(help->pos());
    // Away from the buttons the old tip is removed; true still reports the event as handled.
    if (index < 0) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    const QString path = GetCatFileName(index);
    QToolTip::showText(help->globalPos(), path.isEmpty() ? GetCatTitle(index) : path, this);
    return true;
}

void CCatManager::paintEvent(QPaintEvent*)
{
    layoutWindow();
    QPainter painter(this);
    int y = rect().top();
    for (int i = 0; i < GetCount(); ++i) {
        PaintButton(painter, QRect(rect().left(), y, width(), m_buttonHeight), i);
        y += m_buttonHeight;
        // The gap left here is the window's place, as layoutWindow computed it; HitTest takes the
        // same height out again.
        if (i == m_active)
            y += m_windowRect.height();
    }
}

void CCatManager::PaintButton(QPainter& target, const QRect& rect, int index)
{
    // Drawn off-screen and copied in one piece.
    QImage button(rect.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&button);
    const QRect area(QPoint(0, 0), rect.size());
    painter.fillRect(area, SysColour(this, COLOR_BTNFACE));
    const QColor light = SysColour(this, COLOR_BTNHIGHLIGHT);
    const QColor shadow = SysColour(this, COLOR_BTNSHADOW);
    // Swapped colours make a pressed button look sunken. The active and the hot one are raised,
    // the others have no edge.
    if (m_pressed && index == m_hot)
        Draw3dRect(painter, area, shadow, light);
    else if (index == m_active || index == m_hot)
        Draw3dRect(painter, area, light, shadow);
    const CCatalogue& catalogue = *GetCat(index);
    const int iconTop = (m_buttonHeight - 15) >> 1;
    if (m_attributes->catalogueIconId != 0) {
        QImage icon = catalogue.GetIcon();
        // A catalogue without an icon of its own shows the one named by the attributes.
        if (icon.isNull())
            icon = LoadCatalogueIcon(m_attributes->catalogueIconId, 16);
        painter.drawImage(QRect(1, iconTop, 16, 16), icon);
    }
    if (rect.width() > 31) {
        QImage lock;
        int x = 0;
        if (catalogue.IsPermanentlyLocked()) {
            lock = LoadCatalogueIcon(m_attributes->permanentLockIconId, 16);
            x = rect.width() - 16;
        } else if (catalogue.IsTemporarilyLocked()) {
            lock = LoadCatalogueIcon(m_attributes->temporaryLockIconId, 16);
            x = rect.width() - 15;
        }
        if (!lock.isNull())
            painter.drawImage(x, iconTop, lock);
    }
    // The title needs more than the 40 pixels kept free for the icon and the lock. In a button 140
    // wide it may take 100: if 13 characters are the first to exceed that, 12 are kept and the
    // dots added.
    if (rect.width() > 40) {
        painter.setFont(m_font);
        painter.setPen(palette().color(QPalette::ButtonText));
        const QFontMetrics metrics(m_font);
        QString title = catalogue.GetTitle();
        for (int n = 1; n < title.size(); ++n) {
            if (metrics.horizontalAdvance(title.left(n)) > rect.width() - 40) {
                title = title.left(n - 1) + QStringLiteral("...");
                break;
            }
        }
        const int x = (rect.width() - metrics.horizontalAdvance(title)) >> 1;
        painter.drawText(x, 2 + metrics.ascent(), title);
    }
    // Ends the painting on the image before the image is drawn to the bar.
    painter.end();
    target.drawImage(rect.topLeft(), button);
}

// Reverses the layout: a point below the window is moved up by the window's height and then
// divided by the button height. With the window from 40 to 279 and buttons of 20, y = 285 becomes
// 45 and gives index 2. Points in the window or outside the bar give -1.
int CCatManager::HitTest(QPoint point) const
{
    if (m_windowRect.contains(point) || !rect().contains(point))
        return -1;
    int y = point.y();
    if (y > m_windowRect.bottom())
        y -= m_windowRect.height();
    const int index = y / m_buttonHeight;
    return index < GetCount() ? index : -1;
}

void CCatManager::mouseMoveEvent(QMouseEvent* event)
{
    const int hot = HitTest(event->position().toPoint());
    if (hot != m_hot) {
        m_hot = hot;
        update();
    }
}

void CCatManager::mousePressEvent(QMouseEvent* event)
{
    m_pressed = true;
    // Taken again from the press itself, as the menu's commands act on this button.
    m_hot = HitTest(event->position().toPoint());
    update();
    if (event->button() != Qt::RightButton)
        return;
    if (auto menu = LoadCatalogueMenu(m_attributes->barMenuId, this))
        TrackMenu(*menu, event->globalPosition().toPoint());
}

void CCatManager::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = false;
    // The button under the pointer at release counts, not the one pressed, since moves keep
    // updating m_hot. Off the buttons it is -1, which Activate refuses.
    Activate(m_hot);
    update();
}

void CCatManager::leaveEvent(QEvent*)
{
    // An open menu keeps both values; TrackMenu clears m_pressed once the menu is done.
    if (!m_menuOpen && (m_hot >= 0 || m_pressed)) {
        m_hot = -1;
        m_pressed = false;
        update();
    }
}

} // namespace td::catalogue
