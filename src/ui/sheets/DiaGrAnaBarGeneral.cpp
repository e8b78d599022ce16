/*
 * Lays out the General page of the bar graph on top of AnalogGeneralPage. The constructor
 * registers the direction with the base for the size swap, BuildControls adds the bar's own
 * controls, and OnPageInit fills the pattern list from the copy, which must outlive the page.
 */
#include "ui/sheets/DiaGrAnaBarGeneral.h"

#include "objects/graphics/DGrAnaBar.h"
#include "ui/dialogs/ComboChoices.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace td {

namespace {

bool isVertical(int32_t direction)
{
    return direction == DGrAnaBar::kUp || direction == DGrAnaBar::kDown;
}

// Only a turn between the vertical and the horizontal directions swaps.
bool turnsAxis(int32_t before, int32_t after)
{
    return isVertical(before) != isVertical(after);
}

} // namespace

DiaGrAnaBarGeneral::DiaGrAnaBarGeneral(uint32_t captionId, DGrAnaBar& copy)
    : AnalogGeneralPage(captionId, copy.io), m_copy(copy)
{
    // A change from up to right swaps width and height; up to down or right to left keeps them.
    SetSizeSwap(copy, copy.direction, &turnsAxis);
}

void DiaGrAnaBarGeneral::BuildControls(QVBoxLayout& layout)
{
    QGridLayout* numbers = AddScaleNumbers(layout, {.scaleDiv = 158, .scaleTic = 161});
    AddChoice(*numbers, kPatternId, 157, "&Pattern:");

    auto* options = new QHBoxLayout;
    AddCheck(*options, kBoxId, "Bo&x");
    AddCheck(*options, kScaleId, "&Scale");
    AddCalcButton(*options);
    layout.addLayout(options);

    auto* groups = new QHBoxLayout;
    AddRadios(*groups, kDirectionGroupId, "&Direction", kDirections);
    AddRadios(*groups, kIndicatorGroupId, "I&ndicators", kIndicators);
    AddBorderGroup(*groups);
    layout.addLayout(groups);

    AddScaleColours(layout, {kFillColorId, "Fill"});
}

void DiaGrAnaBarGeneral::OnPageInit()
{
    AnalogGeneralPage::OnPageInit();
    // Relies on BuildControls having made kPatternId as a combo box, since the cast does not check
    // the type.
    FillComboAndSelect(m_copy.pattern, *static_cast<QComboBox*>(FindDialogItem(this, kPatternId)));
}

} // namespace td
