#pragma once
// The tree of the language cross reference: one item per text number of the current
// language that project objects use, in ascending order, and below it one item per using
// object in the order the project lists its language texts. The tree is filled anew on
// request only (the view asks when it is activated); the expanded or collapsed state and
// the selection survive each filling.

#include "ui/controls/ItemBubble.h"

#include <QTreeWidget>

#include <cstdint>

namespace td {

class CBubble;
class DBase;

class CLangXrefTreeCtrl : public QTreeWidget {
    Q_OBJECT
public:
    static constexpr uint32_t kEdit = 30209;
    static constexpr uint32_t kExpandAll = 30252;
    static constexpr uint32_t kCollapseAll = 30253;

    explicit CLangXrefTreeCtrl(QWidget* parent = nullptr);
    ~CLangXrefTreeCtrl() override;

    // Builds the tree from the current project, selecting again what was selected.
    void Fill();
    // Remembers the selected item's object (none for a number item) and text number, and
    // answers whether an object item is selected.
    bool GetSelection();
    DBase* GetSelectedObject() const { return m_selectedObject; }
    int32_t GetSelectedTextNo() const { return m_selectedTextNo; }
    // Opens the editor of the selected object; a number item opens nothing.
    void EditSelected();
    void OnCommand(uint32_t id);
    void ExpandAllItems();
    void CollapseAllItems();
    bool IsExpandState() const { return m_expandState; }
    // The pop-up menu of the selection at its item's lower left corner.
    void ShowContextMenu();
    CBubble& GetBubble() const { return *m_bubble; }

    // The text number of an item, and the object of an object item (null otherwise).
    static int32_t TextNoOf(const QTreeWidgetItem* item);
    static DBase* ObjectOf(const QTreeWidgetItem* item);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void expandItems(bool expand);
    void updateBubble(const QPoint& at);

    bool m_expandState = true;
    DBase* m_selectedObject = nullptr;
    int32_t m_selectedTextNo = -1;
    CBubble* m_bubble;
    ItemBubble m_tip{*m_bubble};
};

} // namespace td
