#pragma once
// The colour dialog: the grid of the display's palette cells around a working copy of the
// colour, the palette index of the colour at the start below it and, with the alternative
// palette, the label of the recommended colours above it. A click on a cell closes the
// dialog with OK; Space takes the focused cell without closing.

#include "core/fields/DFColor.h"
#include "ui/dialogs/CDiaGeneral.h"

class QLabel;

namespace td {

class CColorSelect;

class CDiaColor : public CDiaGeneral {
    Q_OBJECT
public:
    static constexpr int kGridId = 24;
    static constexpr int kIndexId = 1508;
    static constexpr int kRecommendedId = 1524;

    CDiaColor(const DFColor& color, QWidget* parent = nullptr);

    const DFColor& GetColor() const { return m_color; }
    CColorSelect* GetGrid() const { return m_grid; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    // Enter is OK: the dialog has no button of its own to take it.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The dialog is modified once the grid changed the colour.
    void takeGridState();

    DFColor m_color;
    CColorSelect* m_grid;
    QLabel* m_index;
    QLabel* m_recommended;
};

} // namespace td
