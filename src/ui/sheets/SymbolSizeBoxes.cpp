/*
 * Lets the user scale a symbol object to a typed size or leave it at its natural one. Create must
 * come first, as the other methods use its controls. Init then fills them from an object, Read
 * checks the typed text into m_width and m_height, and Apply writes those two numbers back. Apply
 * never looks at the text itself, so edits reach the object only after a successful Read.
 */
#include "ui/sheets/SymbolSizeBoxes.h"

#include "core/ProjectAccessors.h"
#include "objects/graphics/DGrDynResize.h"
#include "objects/graphics/SymbolLeaf.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"
#include "ui/dialogs/NumberRange.h"
#include "ui/panels/PanelDialogItems.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>


namespace td {

namespace {

// Gives 0 by 0 when there is no current terminal or it has no display.
void displaySize(uint32_t& width, uint32_t& height)
{
    Terminal* terminal = GetCurrentTerminal();
    const TDisplay* display = terminal ? terminal->GetDisplay() : nullptr;
    width = display ? static_cast<uint32_t>(display->GetWidth()) : 0;
    height = display ? static_cast<uint32_t>(display->GetHeight()) : 0;
}

} // namespace

void SymbolSizeBoxes::Create(QWidget* page, QGridLayout& grid, int row)
{
    m_resizable = PanelItem(new QCheckBox("&Resizable", page), kResizableId);
    grid.addWidget(m_resizable, row, 0, 1, 2);
    const auto addBox = [&](int at, const char* text, int32_t labelId, int32_t editId, QLabel*& label,
                            QLineEdit*& edit) {
        label = PanelItem(new QLabel(text, page), labelId);
        edit = PanelItem(new QLineEdit(page), editId);
        // Refuses signs, spaces and letters while typing but still lets through an empty box or a
        // number of any size; the range is checked in Read.
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
        label->setBuddy(edit);
        grid.addWidget(label, at, 0);
        grid.addWidget(edit, at, 1);
    };
    addBox(row + 1, "&X Size:", kXLabelId, kXSizeId, m_xLabel, m_x);
    addBox(row + 2, "&Y Size:", kYLabelId, kYSizeId, m_yLabel, m_y);
}

void SymbolSizeBoxes::Init(const DGrDynResize& object)
{
    // One non-zero side is enough to count as a stored size: 0 by 40 turns the check box on, 0 by
    // 0 does not.
    const bool stored = CanResizeSymbols() && (object.GetStoredXSize() != 0 || object.GetStoredYSize() != 0);
    m_resizable->setChecked(stored);
    if (stored)
        ShowSize(object.GetStoredXSize(), object.GetStoredYSize());
    else
        ShowSize(object.GetXSize(), object.GetYSize());
}

// No signal is connected in this class, so the page has to call this again after the check box
// changes for the size boxes to follow it.
void SymbolSizeBoxes::Enable(bool allowed)
{
    m_resizable->setEnabled(CanResizeSymbols() && allowed);
    const bool boxes = m_resizable->isChecked();
    // The casts give the braced list a single element type; labels and edits mixed would not
    // compile.
    for (QWidget* control : {static_cast<QWidget*>(m_xLabel), static_cast<QWidget*>(m_x),
                             static_cast<QWidget*>(m_yLabel), static_cast<QWidget*>(m_y)})
        control->setEnabled(boxes);
}

void SymbolSizeBoxes::SetResizable(bool on)
{
    m_resizable->setChecked(on);
}

bool SymbolSizeBoxes::IsResizable() const
{
    return m_resizable->isChecked();
}

void SymbolSizeBoxes::ShowSize(int32_t width, int32_t height)
{
    // A negative size becomes 0 before the unsigned cast; otherwise -1 would show as 4294967295.
    m_width = static_cast<uint32_t>(std::max(width, 0));
    m_height = static_cast<uint32_t>(std::max(height, 0));
    m_x->setText(QString::number(m_width));
    m_y->setText(QString::number(m_height));
}

bool SymbolSizeBoxes::Read()
{
    // The boxes are checked only while they take a size: off, they show the natural size,
    // which is 0 by 0 for an object without a symbol.
    if (!m_resizable->isChecked())
        return true;
    uint32_t width = 0;
    uint32_t height = 0;
    displaySize(width, height);
    // When X is refused, Y is not read, so the user gets one message at a time.
    return ReadUnsignedInRange(m_x, kSmallest, width, m_width) && ReadUnsignedInRange(m_y, kSmallest, height, m_height);
}

void SymbolSizeBoxes::Apply(DGrDynResize& object) const
{
    const bool stored = CanResizeSymbols() && m_resizable->isChecked();
    object.SetStoredXSize(stored ? static_cast<int32_t>(m_width) : 0);
    object.SetStoredYSize(stored ? static_cast<int32_t>(m_height) : 0);
}

} // namespace td
