#pragma once
// A docked tool bar whose button images come from a bitmap of the resource library. Each
// button is an action of its own that carries the command id of the button.

#include <QPixmap>
#include <QToolBar>

#include <cstdint>
#include <functional>
#include <vector>

namespace td {

// Makes the action of one button of a bar for a command id (the main frame routes it).
using MakeButtonAction = std::function<QAction*(uint32_t id, QObject* owner)>;

class CKDToolBar : public QToolBar {
    Q_OBJECT
public:
    explicit CKDToolBar(QWidget* parent = nullptr);

    // Buttons of the command ids in order; 0 is a separator. The n-th button (separators
    // not counted) shows image n of the bitmap.
    void SetButtons(const std::vector<uint32_t>& ids, const MakeButtonAction& makeAction);
    // Takes the bitmap resource as the buttons' images, replacing the older one; false,
    // with the bitmap unchanged, when the library lacks the resource.
    bool LoadBitmap(uint32_t resourceId);
    uint32_t GetBitmapId() const { return m_bitmapId; }
    // Shows image index of the bitmap on the button of the command id.
    void SetButtonImage(uint32_t id, int image);
    int GetButtonImage(uint32_t id) const;
    QAction* GetButton(uint32_t id) const;

private:
    struct Button {
        uint32_t id;
        QAction* action;
        int image;
    };
    void applyImage(const Button& button);

    std::vector<Button> m_buttons;
    QPixmap m_bitmap;
    uint32_t m_bitmapId = 0;
};

} // namespace td
