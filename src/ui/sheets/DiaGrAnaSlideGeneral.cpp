#include "ui/sheets/DiaGrAnaSlideGeneral.h"

#include "objects/graphics/DGrAnaSlide.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace td {

namespace {

// The slide has one vertical and one horizontal direction: every change turns it.
bool changes(int32_t before, int32_t after)
{
    return before != after;
}

} // namespace

DiaGrAnaSlideGeneral::DiaGrAnaSlideGeneral(uint32_t captionId, DGrAnaSlide& copy)
    : AnalogGeneralPage(captionId, copy.io)
{
    SetSizeSwap(copy, copy.direction, &changes);
}

void DiaGrAnaSlideGeneral::BuildControls(QVBoxLayout& layout)
{
    AddScaleNumbers(layout, {});

    auto* groups = new QHBoxLayout;
    AddRadios(*groups, kDirectionGroupId, "&Direction", kDirections);
    AddBorderGroup(*groups);
    AddCalcButton(*groups);
    layout.addLayout(groups);

    AddScaleColours(layout, {kButtonColorId, "Button"});
}

} // namespace td
