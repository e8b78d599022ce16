#pragma once
// "Palette View": the entries of a palette (an image's colour table) as a grid of cells,
// sixteen a row and sized for a full 256-colour grid; the cell under the pointer is
// outlined white and its red, green and blue values shown.

#include "CPntDlg.h"

#include "CDIBSection.h"

class QLabel;
class QPainter;

namespace td::catalogue {

class CPntPaletteViewDlg : public CPntDlg {
    Q_OBJECT
public:
    static constexpr uint32_t kTemplate = 28105;
    static constexpr int kGridFrame = 28152;
    static constexpr int kCountText = 28153;
    static constexpr int kColourText = 28154;

    explicit CPntPaletteViewDlg(QWidget* parent = nullptr, const CPalette* palette = nullptr);

    void SetPalette(const CPalette* newPalette);
    int GetHotCell() const { return hotCell; }
    // The cell of an entry in client coordinates; empty when the grid is too small for cells.
    QRect CellRect(int index) const;

protected:
    bool OnInitDialog() override;
    bool DoDataExchange(bool save) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool DrawPalette(QPainter& painter);
    void DrawCell(QPainter& painter, int index, bool highlight);
    QSize cellSize() const;
    int rows() const { return entryCount == 0 ? 0 : int((entryCount - 1) / columns + 1); }

    QLabel* gridFrame;
    QLabel* countLabel;
    QLabel* colourLabel;
    QString countText;
    // The palette shown (named apart from the widget's colour palette); not owned.
    const CPalette* shownPalette = nullptr;
    uint32_t columns = 16;
    PALETTEENTRY entries[256] = {};
    uint32_t entryCount = 0;
    int hotCell = -1;
};

} // namespace td::catalogue
