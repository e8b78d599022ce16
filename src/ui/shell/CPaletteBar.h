#pragma once
// A floating tool palette: its buttons stand in a grid of a fixed number of columns, a
// row ending after every button whose position plus 1 is a multiple of that number. A
// slot may hold a control (combo box, push button) in place of its button; the control
// takes a row of its own at the width of the palette's columns.

#include <QDockWidget>
#include <QPixmap>

#include <cstdint>
#include <vector>

#include "ui/shell/CKDToolBar.h"

class QGridLayout;
class QToolButton;

namespace td {

class CPaletteBar : public QDockWidget {
    Q_OBJECT
public:
    explicit CPaletteBar(QWidget* parent = nullptr);

    // Buttons of the command ids in order; 0 is a separator slot. The n-th button
    // (separators not counted) shows image n of the bitmap.
    void SetButtons(const std::vector<uint32_t>& ids, const MakeButtonAction& makeAction);
    // As CKDToolBar::LoadBitmap.
    bool LoadBitmap(uint32_t resourceId);
    // Puts control (owned by the palette from now on) in place of the slot's button.
    void SetControl(int slot, QWidget* control);
    // The number of columns: the wrap rule above, then the palette is laid out again.
    void SetColumns(int columns);
    int GetColumns() const { return m_columns; }
    int GetSlotCount() const { return int(m_slots.size()); }
    uint32_t GetSlotId(int slot) const { return m_slots.at(size_t(slot)).id; }
    // True when the row ends after the slot.
    bool IsWrapped(int slot) const { return m_slots.at(size_t(slot)).wrap; }
    QWidget* GetControl(int slot) const { return m_slots.at(size_t(slot)).control; }
    QAction* GetButton(uint32_t id) const;
    // Where the slot stands in the grid: row and column (a control spans the columns).
    QPoint GetSlotCell(int slot) const;

signals:
    // The user closed the palette with its close box.
    void ClosedByUser();

protected:
    void closeEvent(QCloseEvent* event) override;
    // A floating palette is a window of its own: the prompts of its buttons go on to the
    // main frame's status bar.
    bool event(QEvent* event) override;

private:
    struct Slot {
        uint32_t id = 0;
        QAction* action = nullptr;
        QToolButton* button = nullptr;
        QWidget* control = nullptr;
        int image = -1;
        bool wrap = false;
        QPoint cell{-1, -1};
    };
    void layOut();

    std::vector<Slot> m_slots;
    QWidget* m_grid;
    QGridLayout* m_layout;
    QPixmap m_bitmap;
    int m_columns = 2;
};

} // namespace td
