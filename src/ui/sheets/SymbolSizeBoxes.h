#pragma once
// The size controls of the symbol objects' pages: "&Resizable" and the X and Y size the
// object is scaled to. The boxes take 2 to the display's width and height; they reach the
// object as its stored size while "Resizable" is on on a model that scales symbols, else
// as 0 by 0 (the symbols' natural size).

#include <cstdint>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace td {

class DGrDynResize;

class SymbolSizeBoxes {
public:
    static constexpr int32_t kResizableId = 1441;
    static constexpr int32_t kXLabelId = 1448;
    static constexpr int32_t kXSizeId = 908;
    static constexpr int32_t kYLabelId = 1449;
    static constexpr int32_t kYSizeId = 909;
    static constexpr uint32_t kSmallest = 2;

    // Makes the controls in the grid from the row on (three rows), children of page.
    void Create(QWidget* page, QGridLayout& grid, int row);

    // "Resizable" on when the model scales symbols and the object has a stored size; the
    // boxes show the stored size then, else the object's natural size.
    void Init(const DGrDynResize& object);
    // 1441 enabled when the model scales symbols and allowed is set; the boxes while 1441
    // is on.
    void Enable(bool allowed = true);
    void SetResizable(bool on);
    bool IsResizable() const;
    // Shows a natural size in the boxes.
    void ShowSize(int32_t width, int32_t height);
    // While "Resizable" is on, reads the boxes with the range check; a refused box gets the
    // message and the focus.
    bool Read();
    // The stored size of the object from the boxes, or 0 by 0.
    void Apply(DGrDynResize& object) const;

    QCheckBox* ResizableBox() const { return m_resizable; }
    QLineEdit* XEdit() const { return m_x; }
    QLineEdit* YEdit() const { return m_y; }

private:
    QCheckBox* m_resizable = nullptr;
    QLabel* m_xLabel = nullptr;
    QLineEdit* m_x = nullptr;
    QLabel* m_yLabel = nullptr;
    QLineEdit* m_y = nullptr;
    uint32_t m_width = 0;
    uint32_t m_height = 0;
};

} // namespace td
