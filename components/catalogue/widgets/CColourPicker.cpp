/*
 * Keeps one current colour as a 32-bit value and shows it on the face of a drop-down combo.
 * CreateDropDown copies the colour table into a popup, whose notifications come back through
 * OnNotify to handlers that pass the owner colours rather than cell numbers. A final choice goes
 * through SetColour first, so the stored colour and an open popup already agree when the owner
 * hears of it.
 */
#include "CColourPicker.h"

#include "CColourPickerPopup.h"
#include "DrawDisabledImage.h"
#include "SysColour.h"

#include <QPainter>

namespace td::catalogue {

namespace {

// The position in the table is the cell number in the popup: Black is cell 0, Red cell 16, White
// cell 39.
const ColourTableEntry kDefaultColours[] = {
    {RGB(0, 0, 0), "Black"},
    {RGB(165, 42, 0), "Brown"},
    {RGB(0, 64, 64), "Dark Olive Green"},
    {RGB(0, 128, 0), "Dark Green"},
    {RGB(0, 0, 94), "Dark Teal"},
    {RGB(0, 0, 128), "Dark Blue"},
    {RGB(75, 0, 130), "Indigo"},
    {RGB(40, 40, 40), "Dark grey"},
    {RGB(128, 0, 0), "Dark red"},
    {RGB(255, 104, 32), "Orange"},
    {RGB(128, 128, 0), "Dark yellow"},
    {RGB(0, 147, 0), "Green"},
    {RGB(0, 128, 128), "Dark Cyan"},
    {RGB(0, 0, 255), "Blue"},
    {RGB(123, 123, 192), "Blue-grey"},
    {RGB(102, 102, 102), "Grey - 40%"},
    {RGB(255, 0, 0), "Red"},
    {RGB(255, 173, 91), "Light orange"},
    {RGB(50, 205, 50), "Lime"},
    {RGB(60, 179, 113), "Sea green"},
    {RGB(0, 255, 255), "Cyan"},
    {RGB(125, 158, 192), "Light blue"},
    {RGB(128, 0, 128), "Dark Magenta"},
    {RGB(128, 128, 128), "Grey - 50%"},
    {RGB(255, 192, 203), "Pink"},
    {RGB(255, 215, 0), "Gold"},
    {RGB(255, 255, 0), "Yellow"},
    {RGB(0, 255, 0), "Bright green"},
    {RGB(64, 224, 208), "Turquoise"},
    {RGB(128, 255, 255), "Light Cyan"},
    {RGB(255, 0, 255), "Magenta"},
    {RGB(192, 192, 192), "Light grey"},
    {RGB(255, 228, 225), "Rose"},
    {RGB(210, 180, 140), "Tan"},
    {RGB(255, 255, 128), "Light yellow"},
    {RGB(128, 255, 128), "Light green "},
    {RGB(175, 238, 238), "Pale turquoise"},
    {RGB(104, 131, 139), "Pale blue"},
    {RGB(230, 230, 250), "Lavender"},
    {RGB(255, 255, 255), "White"},
};

// The notification value of a colour: no colour is -1.
intptr_t colourValue(uint32_t colour)
{
    // The step through int32_t sign-extends where intptr_t has 64 bits: 0xFFFFFFFF becomes -1, not
    // 4294967295. Casting back to uint32_t restores the colour.
    return intptr_t(int32_t(colour));
}

} // namespace

QColor ColourOf(uint32_t colour)
{
    // Brown is 0x2AA5, giving red 0xA5 = 165, green 0x2A = 42 and blue 0. The top byte is dropped,
    // so kNoColour would come out white and has to be tested for beforehand.
    return QColor(int(colour & 0xFF), int(colour >> 8 & 0xFF), int(colour >> 16 & 0xFF));
}

std::span<const ColourTableEntry> DefaultColourTable()
{
    return kDefaultColours;
}

CColourPicker::CColourPicker(QWidget* parent, uintptr_t id) : CCoolCombo(parent, id)
{
    selection = CELL_NONE;
    caption = "Choose Color";
    tearOff = true;
    defaultText = "Automatic";
    customTexts = QStringList{"More Colors..."};
    SetColours({});
}

void CColourPicker::SetColour(uint32_t value)
{
    // Selection 0 stands here for a colour having been set, not for cell 0; the popup finds the
    // cell from the colour itself.
    if (value != colour || selection != 0)
        update();
    colour = value;
    selection = 0;
    if (auto* open = qobject_cast<CColourPickerPopup*>(GetPopup()))
        open->SetColour(value);
}

bool CColourPicker::SetColours(std::span<const ColourTableEntry> table)
{
    // Every colour gets its swatch, however long the table.
    if (table.empty())
        table = DefaultColourTable();
    // The entries are copied, so the caller's table may go afterwards. The cell count must follow
    // the table, because PopupOptions passes it to a popup that uses cell numbers as indexes into
    // these colours.
    colourTable.assign(table.begin(), table.end());
    cells = int(colourTable.size());
    return true;
}

bool CColourPicker::SetCustomColours(uint32_t* colours)
{
    // The pointer is kept, not the 16 values: the popup writes the edited colours back through it.
    customColours = colours;
    if (auto* open = qobject_cast<CColourPickerPopup*>(GetPopup()))
        open->SetCustomColours(colours);
    return false;
}

bool CColourPicker::OnNotify(NMHDR& header, LRESULT* result)
{
    if (header.idFrom == 1 && header.code == CCN_REQUESTCOLOURS) {
        const LRESULT answer = OnRequestColours(reinterpret_cast<COOLCOMBOHDR&>(header), 0);
        if (result)
            *result = answer;
        return true;
    }
    return CCoolCombo::OnNotify(header, result);
}

LRESULT CColourPicker::OnRequestColours(COOLCOMBOHDR&, intptr_t)
{
    // The popup takes the owner's answer as the address of 16 colours; with 0 it opens the dialog
    // without them.
    return SendMessageToParent(CCN_REQUESTCOLOURS, 0);
}

LRESULT CColourPicker::OnSelEndOK(COOLCOMBOHDR&, intptr_t value)
{
    // The value is a colour, not a cell number, so the base handler, which would select a cell, is
    // not called.
    SetColour(uint32_t(value));
    return SendMessageToParent(CCN_SELENDOK, colourValue(colour));
}

LRESULT CColourPicker::OnDefaultSel(COOLCOMBOHDR&, intptr_t)
{
    SetColour(kNoColour);
    return SendMessageToParent(CCN_DEFAULTSEL, colourValue(colour));
}

LRESULT CColourPicker::OnSelChange(COOLCOMBOHDR&, intptr_t value)
{
    // The colour is passed on but not stored, so the face keeps the last final choice.
    return SendMessageToParent(CCN_SELCHANGE, value);
}

void CColourPicker::CreateDropDown()
{
    if (GetPopup()) {
        RemoveDropDown();
        return;
    }
    auto* opened = new CColourPickerPopup;
    AttachPopup(opened);
    CCoolComboPopup::Options options = PopupOptions();
    CColourPickerPopup::ColourOptions colourOptions;
    colourOptions.colour = colour;
    colourOptions.customColours = customColours;
    // Colours and tips are filled in step, so one index finds both the swatch and its name.
    for (const ColourTableEntry& entry : colourTable) {
        colourOptions.colours.push_back(entry.clrValue);
        options.tips.append(entry.szLabel);
    }
    opened->setPalette(palette());
    opened->Create(options, colourOptions);
}

void CColourPicker::DrawButtonFace(QPainter& painter, const QRect& rect)
{
    const QRect r = rect.adjusted(SM_CXEDGE, SM_CYEDGE, -SM_CXEDGE, -SM_CYEDGE);
    painter.fillRect(r, SysColour(this, COLOR_BTNFACE));
    const CImageList& image = GetButtonImage();
    if (image.GetImageCount() == 0) {
        DrawColourBar(painter, r, isEnabled());
        return;
    }
    const QSize size = image.GetImageSize();
    const QPoint at(r.left() + (r.width() - size.width()) / 2, r.top() + (r.height() - size.height()) / 2);
    // The small bar is a strip along the bottom edge; the large one lies exactly behind the image
    // and shows where the image is transparent.
    const QRect bar = largeColourBar ? QRect(at, size)
                                     : QRect(r.left(), r.top() + r.height() - 2 * SM_CYEDGE, r.width(), 2 * SM_CYEDGE);
    DrawColourBar(painter, bar, isEnabled());
    if (isEnabled())
        image.Draw(painter, 0, at);
    else
        DrawDisabledImage(painter, image.GetImage(0), at, this);
}

void CColourPicker::DrawColourBar(QPainter& painter, const QRect& rect, bool enabled)
{
    const QColor face = SysColour(this, COLOR_BTNFACE);
    if (!enabled) {
        // The shadow fill leaves one pixel of highlight at the right and bottom, which gives the
        // disabled bar its embossed look.
        painter.fillRect(rect, SysColour(this, COLOR_BTNHIGHLIGHT));
        painter.fillRect(rect.adjusted(0, 0, -1, -1), SysColour(this, COLOR_BTNSHADOW));
        return;
    }
    const QColor fill = colour == kNoColour ? face : ColourOf(colour);
    painter.fillRect(rect, fill);
    // A colour close to the face would vanish into it: it gets a black outline, no colour a
    // shadow-coloured one.
    const int dr = fill.red() - face.red();
    const int dg = fill.green() - face.green();
    const int db = fill.blue() - face.blue();
    // The squared distance is compared, so no root is needed: 8 off in each channel gives 192 and
    // an outline, 10 off gives 300 and none.
    if (colour == kNoColour || dr * dr + dg * dg + db * db < 255) {
        painter.setPen(colour == kNoColour ? SysColour(this, COLOR_BTNSHADOW) : QColor(Qt::black));
        painter.setBrush(Qt::NoBrush);
        // A one-pixel pen draws a pixel beyond the width and height, hence the smaller rectangle.
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    }
}

} // namespace td::catalogue
