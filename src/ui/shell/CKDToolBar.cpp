/*
 * Keeps a table of buttons and cuts each button's icon out of one strip bitmap by the button's
 * image index. SetButtons fills the table, and LoadBitmap swaps the strip and refreshes the icons
 * of the buttons in the table by then. LoadBitmap also hands the buttons' command ids to the
 * resource loader, so SetButtons belongs before it.
 */
#include "ui/shell/CKDToolBar.h"

#include "ui/shell/CommandPictures.h"
#include "ui/shell/ResourceBitmaps.h"

#include <QAction>
#include <QIcon>

namespace td {

CKDToolBar::CKDToolBar(QWidget* parent) : QToolBar(parent)
{
    setIconSize(QSize(kButtonImageWidth, kButtonImageHeight));
}

void CKDToolBar::SetButtons(const std::vector<uint32_t>& ids, const MakeButtonAction& makeAction)
{
    // Separators use up no image: the ids 10, 0, 11 give button 10 image 0 and button 11 image 1.
    int image = 0;
    for (uint32_t id : ids) {
        if (id == 0) {
            addSeparator();
            continue;
        }
        QAction* action = makeAction(id, this);
        addAction(action);
        m_buttons.push_back({id, action, image++});
        applyImage(m_buttons.back());
    }
}

bool CKDToolBar::LoadBitmap(uint32_t resourceId)
{
    std::vector<uint32_t> commands;
    for (const Button& button : m_buttons)
        commands.push_back(button.id);
    QPixmap bitmap = LoadResourceBitmap(resourceId, commands);
    if (bitmap.isNull())
        return false;
    m_bitmap = std::move(bitmap);
    m_bitmapId = resourceId;
    for (const Button& button : m_buttons)
        applyImage(button);
    return true;
}

void CKDToolBar::SetButtonImage(uint32_t id, int image)
{
    for (Button& button : m_buttons) {
        // Comparing the image first spares building an icon that is already shown.
        if (button.id == id && button.image != image) {
            button.image = image;
            applyImage(button);
        }
    }
}

int CKDToolBar::GetButtonImage(uint32_t id) const
{
    for (const Button& button : m_buttons) {
        if (button.id == id)
            return button.image;
    }
    return -1;
}

QAction* CKDToolBar::GetButton(uint32_t id) const
{
    for (const Button& button : m_buttons) {
        if (button.id == id)
            return button.action;
    }
    return nullptr;
}

void CKDToolBar::applyImage(const Button& button)
{
    button.action->setIcon(CommandIcon(button.id, StripImage(m_bitmap, button.image)));
}

} // namespace td
