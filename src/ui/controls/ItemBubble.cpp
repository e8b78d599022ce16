/*
 * Keeps a bubble in step with the item under the pointer by remembering the last text and item.
 */
#include "ui/controls/ItemBubble.h"

#include "ui/controls/CBubble.h"

#include <QPoint>

namespace td {

void ItemBubble::Update(const void* item, const QString& text, const QPoint& screen, uint32_t promptId)
{
    if (text == m_text && item == m_item)
        return;
    // Hide clears the remembered pair, so the new one is stored after it; an empty text is
    // remembered too.
    Hide();
    if (!text.isEmpty())
        m_bubble.Show(screen.x(), screen.y(), text, promptId);
    m_text = text;
    m_item = item;
}

void ItemBubble::Hide()
{
    m_bubble.Hide();
    m_text.clear();
    m_item = nullptr;
}

} // namespace td
