#pragma once
// The tree of the "Peripheral configuration" dialog: the terminal's built-in serial ports,
// its expansion slots with their cards and card ports, and under each port the terminal
// functions the project's port selection puts on it; functions without a port hang under
// "Unused functions". The controller functions carry their driver, the expansion-keyboard
// network function the project's expansion keyboards. The tree holds no project data: every
// Rebuild reads the project again.
//
// Items open the settings dialog of what they stand for (Enter in the dialog, Alt+Enter,
// the context menu's "&Properties"); functions move to another port through the menu's
// "&Connection" submenu or by dragging them onto a blinking place; keyboards are added,
// deleted and opened from the menu. Each item carries its number (PeripheralItemData.h) in
// Qt::UserRole and its image index in kImageRole.

#include "ui/controls/CBubble.h"

#include <QPoint>
#include <QTimer>
#include <QTreeWidget>

#include <array>
#include <cstdint>

class QLabel;
class QMenu;

namespace td {

class DQkeyContainer;

class CPeripheralsTreeCtrl : public QTreeWidget {
    Q_OBJECT
public:
    // The items that stand for something; each role has at most one item after a Rebuild.
    enum Role : int {
        RolePort1,
        RolePort2,
        RoleSlotsRoot,
        RoleSlot1,
        RoleSlot2,
        RoleCard1,
        RoleCard2,
        // Card port j of slot s: RoleCardPort + 3 * (s - 1) + (j - 1).
        RoleCardPort,
        // Function n: RoleFunction + n - 1.
        RoleFunction = RoleCardPort + 6,
        RoleUnused = RoleFunction + 11,
        RoleDriver1,
        RoleDriver2,
        // Keyboard k of the container: RoleKeyboard + k - 1.
        RoleKeyboard,
        RoleCount = RoleKeyboard + 4,
        RoleNone = -1,
    };

    static constexpr int kImageRole = Qt::UserRole + 1;
    static constexpr int kBlinkMs = 300;
    static constexpr int kBlinkImage1 = 19;
    static constexpr int kBlinkImage2 = 20;
    // The drag image's hot spot: its point under the cursor.
    static constexpr QPoint kDragHotSpot{0, 7};
    // The bubble's distance below the cursor: half the height of a 32-pixel cursor.
    static constexpr int kBubbleBelowCursor = 16;
    static constexpr int kMaxKeyboards = 4;

    explicit CPeripheralsTreeCtrl(QWidget* parent = nullptr);
    ~CPeripheralsTreeCtrl() override;

    // Layout and rebuild.
    // Takes the project's keyboards, lets the bubble report to the tree's dialog, builds.
    void Init();
    void Rebuild();
    void ExpandAll(bool expand);
    // The item under which a function using the port value is placed; null for none.
    QTreeWidgetItem* FindPortItem(int32_t port) const;
    QTreeWidgetItem* GetRoleItem(int role) const;
    static QString GetFunctionLabel(int32_t function);
    static uint32_t GetItemData(const QTreeWidgetItem* item);
    static int GetItemImage(const QTreeWidgetItem* item);

    // Opening and the context menu.
    // With execute false whether the item can be opened now; with execute true runs its
    // dialog and answers true only when it was confirmed and the tree was rebuilt for it.
    bool OpenItem(QTreeWidgetItem* item, bool execute);
    void OpenSelectedItem();
    // The context menu of the selected item, at the bottom-left corner of its rectangle.
    void OnContextMenu();
    // The menu's commands: properties, keyboards and the connections.
    void OnCommand(int32_t id);
    // Moves the function of the context item to the port value.
    void AssignConnection(int32_t port);

    // Drag and drop and the hover help.
    // The port value dropping the function on the item would assign; 0 for no target.
    int32_t GetDropPort(QTreeWidgetItem* item, int32_t function) const;
    int CountDropTargets(int32_t function) const;
    // Gives every item that takes the function the image.
    void MarkDropTargets(int32_t function, int image);
    bool IsDragging() const { return m_dragging; }
    // Ends a running drag without assigning anything; true when one ran.
    bool CancelDrag();
    const QTimer& GetBlinkTimer() const { return m_blinkTimer; }
    // The blink timer's tick: the marks switch to the other arrow.
    void OnBlinkTimer();
    int GetBlinkImage() const { return m_blinkImage; }
    QTreeWidgetItem* GetDropHighlight() const { return m_dropHighlight; }
    // The picture of the dragged item that follows the cursor; null while not dragging.
    const QLabel* GetDragImage() const { return m_dragImage; }
    // point in the viewport's coordinates.
    void UpdateHoverHelp(const QPoint& point);
    void HideHoverHelp();
    const CBubble& GetBubble() const { return *m_bubble; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void leaveEvent(QEvent* event) override;
    // A double click opens what the item stands for, as Properties does; an item that
    // opens nothing folds or unfolds.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct RoleState {
        bool expanded = false;
        bool selected = false;
    };

    QTreeWidgetItem* addItem(QTreeWidgetItem* parent, const QString& text, uint32_t data, int image, int role);
    static void setImage(QTreeWidgetItem* item, int image);
    void addPortItem(int32_t port);
    void addCardItem(int32_t slot);
    // The port values of the card's ports 1 to 3 that the terminal supports, 0 for the
    // others.
    std::array<int32_t, 3> usableCardPorts(int32_t slot) const;
    void addFunctionItem(int32_t function);
    int roleOf(const QTreeWidgetItem* item) const;

    bool isKeyboardItem(const QTreeWidgetItem* item) const;
    bool secondControllerOpenable() const;
    bool openCard(int32_t slot, bool execute) const;
    bool editTcpipConnection(QTreeWidgetItem* item, int32_t connection) const;
    void addConnectionMenu(QMenu& menu);
    void addKeyboard();
    void deleteKeyboard();
    void openKeyboard();

    void beginDrag(QTreeWidgetItem* item, const QPoint& point);
    void dragMove(const QPoint& point);
    void drop();
    // The drag image, the timer, the highlight, the cursor and the grab go; the tree is
    // built again.
    void endDrag();
    void setDropHighlight(QTreeWidgetItem* item);
    bool showsHoverHelp() const;

    QPixmap m_images;
    CBubble* m_bubble;
    std::array<QTreeWidgetItem*, RoleCount> m_roles {};
    int m_expandRole = RoleNone;
    DQkeyContainer* m_keyboards = nullptr;
    QTreeWidgetItem* m_contextItem = nullptr;
    int32_t m_function = 0;

    bool m_dragging = false;
    QTreeWidgetItem* m_dragItem = nullptr;
    QTimer m_blinkTimer;
    int m_blinkImage = kBlinkImage1;
    QLabel* m_dragImage = nullptr;
    QTreeWidgetItem* m_dropHighlight = nullptr;
    QTreeWidgetItem* m_pressed = nullptr;
    QPoint m_pressPoint;

    QString m_hoverText;
    QTreeWidgetItem* m_hoverItem = nullptr;
};

} // namespace td
