/*
 * Lets the user pick a palette colour from a grid and closes with OK on a click. The constructor
 * makes the grid and labels, OnInitDialog sizes the window and places them from the grid's layout,
 * and both ways out pass through takeGridState first, so that a change in the grid reaches the
 * dialog's modified mark.
 */
#include "ui/controls/CDiaColor.h"

#include "platform/StringTable.h"
#include "ui/controls/CColorSelect.h"
#include "ui/shell/TextCodec.h"

#include <QKeyEvent>
#include <QLabel>
#include <QStyle>

#include <algorithm>

namespace td {

namespace {
constexpr uint32_t kRecommended = 30194;
} // namespace

CDiaColor::CDiaColor(const DFColor& color, QWidget* parent)
    : CDiaGeneral(parent), m_color(color.GetValue()), m_index(new QLabel(this)), m_recommended(new QLabel(this))
{
    setWindowTitle("Color Selection");
    // The choice is the caller's to store: OK alone changes nothing in the project.
    Flags() |= kLeavesDocument;
    m_grid = new CColorSelect(m_color, this);
    SetDialogItemId(m_grid, kGridId);
    SetDialogItemId(m_index, kIndexId);
    SetDialogItemId(m_recommended, kRecommendedId);
    connect(m_grid, &CColorSelect::cellClicked, this, [this] { OnOK(); });
}

bool CDiaColor::OnInitDialog()
{
    const bool filled = CDiaGeneral::OnInitDialog();
    const ColorGridLayout& layout = m_grid->GetLayout();
    const auto [left, right, top, bottom] = layout.margins;
    const QSize grid = m_grid->GetGridSize();
    // The window widens where the grid is narrower than its texts: the index line of every
    // colour it offers and the caption with the title bar's buttons are read whole.
    const QFontMetrics metrics(m_index->font());
    // The width starts from the grid and only grows: with a grid of 160, margins of 10 and a
    // longest index text of 200, it goes from 180 to 220.
    int width = grid.width() + left + right;
    for (const uint32_t colour : layout.colors)
        width = std::max(width, left + metrics.horizontalAdvance(PaletteIndexText(colour)) + right);
    // Three title bar heights are reserved for the caption's buttons.
    const int titleButtons = 3 * style()->pixelMetric(QStyle::PM_TitleBarHeight);
    width = std::max(width, fontMetrics().horizontalAdvance(windowTitle()) + titleButtons);
    // The 20 extra pixels below the bottom margin make room for the index line, which starts 7
    // below the grid.
    setFixedSize(width, grid.height() + top + bottom + 20);
    m_grid->move(left, top);
    m_grid->setFocus();
    // Set only here, so the line keeps naming the starting colour while the grid's choice moves.
    m_index->setText(PaletteIndexText(m_color.GetValue()));
    m_index->adjustSize();
    m_index->move(left, top + grid.height() + 7);
    m_recommended->setVisible(layout.recommended);
    if (layout.recommended) {
        m_recommended->setText(FromAnsi(LoadResString(kRecommended)));
        m_recommended->adjustSize();
        // The label lies inside the top margin: with a margin of 24 it starts at 6.
        m_recommended->move(left, top - 18);
    }
    return filled;
}

void CDiaColor::takeGridState()
{
    if (m_grid->IsModified())
        SetModifiedTitleMark(this, true);
}

void CDiaColor::OnOK()
{
    // The mark is set before the base class handles the closing.
    takeGridState();
    CDiaGeneral::OnOK();
}

void CDiaColor::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        OnOK();
    else
        CDiaGeneral::keyPressEvent(event);
}

void CDiaColor::OnCancel()
{
    takeGridState();
    CDiaGeneral::OnCancel();
}

} // namespace td
