/*
 * Turns the cells of a generic popup grid into colours and reports choices as colour values.
 * Create takes copies of the colours and finds the starting cell; afterwards the selection
 * handlers map a cell number back to its colour and send that to the picker. The custom cell runs
 * a modal colour dialog instead and reports its result with the same code as a swatch.
 */
#include "CColourPickerPopup.h"

#include "CColourPicker.h"
#include "SysColour.h"

#include <QColorDialog>
#include <QPainter>

#include <algorithm>

namespace td::catalogue {

bool CColourPickerPopup::Create(Options options, const ColourOptions& colourOptions)
{
    colours = colourOptions.colours;
    customColours = colourOptions.customColours;
    colour = colourOptions.colour;
    // The chosen cell is the colour's, among the entries this popup has.
    defaultText = options.defaultText;
    customTexts = options.custom;
    // GetCellFromColour reads the colours and customTexts, so both must be set before this call.
    options.initial = GetCellFromColour(colour);
    options.commands.clear();
    options.images = nullptr;
    return CCoolComboPopup::Create(options);
}

int CColourPickerPopup::GetCellFromColour(uint32_t value) const
{
    if (value == kNoColour)
        return CELL_DEFAULT;
    // The match is exact and the first duplicate wins. With the default table, RGB(255, 0, 0)
    // gives cell 16, while RGB(1, 2, 3) falls through to the custom cell.
    const auto found = std::find(colours.begin(), colours.end(), value);
    if (found != colours.end())
        return int(found - colours.begin());
    return customTexts.isEmpty() ? CELL_NONE : CELL_CUSTOM_BASE;
}

void CColourPickerPopup::SetColour(uint32_t value)
{
    colour = value;
    SetInitialSelection(GetCellFromColour(value));
}

void CColourPickerPopup::OnSelEndOK(int cell)
{
    if (cell < 0 || size_t(cell) >= colours.size())
        return;
    colour = colours[size_t(cell)];
    SendMessageToParent(CCN_SELENDOK, intptr_t(int32_t(colour)));
}

void CColourPickerPopup::OnDefaultSel()
{
    colour = kNoColour;
    SendMessageToParent(CCN_DEFAULTSEL, 0);
}

void CColourPickerPopup::OnSelChange(int cell)
{
    // The colour under the selection is announced without being stored; OnSelEndOK does the
    // storing.
    if (cell >= 0 && size_t(cell) < colours.size())
        SendMessageToParent(CCN_SELCHANGE, intptr_t(int32_t(colours[size_t(cell)])));
}

void CColourPickerPopup::OnCustomSel(int)
{
    // The owner's answer stays in a local variable, so without a stored pointer it is asked again
    // for each dialog.
    uint32_t* custom = customColours;
    if (!custom)
        custom = reinterpret_cast<uint32_t*>(SendMessageToParent(CCN_REQUESTCOLOURS, intptr_t(int32_t(colour))));
    // A modal dialog cannot open over a popup that holds the input: the popup steps aside
    // while the dialog runs and closes after the choice as usual.
    hide();
    QColorDialog dialog(colour == kNoColour ? QColor(Qt::black) : ColourOf(colour));
    dialog.setOptions(QColorDialog::DontUseNativeDialog);
    if (custom) {
        // Qt keeps the custom colours in one set shared by its colour dialogs, so they are loaded
        // before the dialog runs and read back after it.
        for (int i = 0; i < 16; ++i)
            QColorDialog::setCustomColor(i, ColourOf(custom[i]));
    }
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // This comes before the test for acceptance, so edited custom colours are kept even on cancel.
    // RGB clears the top byte.
    if (custom) {
        for (int i = 0; i < 16; ++i) {
            const QColor chosen = QColorDialog::customColor(i);
            custom[i] = RGB(chosen.red(), chosen.green(), chosen.blue());
        }
    }
    if (!accepted)
        return;
    const QColor chosen = dialog.selectedColor();
    colour = RGB(chosen.red(), chosen.green(), chosen.blue());
    SendMessageToParent(CCN_SELENDOK, intptr_t(int32_t(colour)));
}

void CColourPickerPopup::DrawChildButtonFace(QPainter& painter, int cell, const QRect& rect)
{
    if (cell < 0 || size_t(cell) >= colours.size())
        return;
    painter.setPen(SysColour(this, COLOR_BTNSHADOW));
    painter.setBrush(ColourOf(colours[size_t(cell)]));
    // The outline adds a pixel at the right and bottom, so a 16 by 16 rectangle gets a 12 by 12
    // swatch with two pixels free on each side.
    painter.drawRect(rect.adjusted(2, 2, -3, -3));
    painter.setBrush(Qt::NoBrush);
}

} // namespace td::catalogue
