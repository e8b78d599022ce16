#pragma once
// The tip a list or tree shows over its items: one text at a screen point below the
// pointer, hidden and shown again only when the item or the text under the pointer changes.

#include <QString>

#include <cstdint>

class QPoint;

namespace td {

class CBubble;

class ItemBubble {
public:
    explicit ItemBubble(CBubble& bubble) : m_bubble(bubble) {}

    // Shows text for item at the screen point, with the bubble's status prompt; an empty
    // text shows nothing. The item and text already shown leave the bubble as it is.
    void Update(const void* item, const QString& text, const QPoint& screen, uint32_t promptId);
    void Hide();

private:
    CBubble& m_bubble;
    QString m_text;
    const void* m_item = nullptr;
};

} // namespace td
