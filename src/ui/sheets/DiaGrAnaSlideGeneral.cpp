#include "ui/sheets/DiaGrAnaSlideGeneral.h"

#include "objects/graphics/DGrAnaSlide.h"

#include <QGridLayout>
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
    auto* numbers = new QGridLayout;
    AddNumber(*numbers, kMinEditId, 153, "M&inimum value:");
    AddNumber(*numbers, kMaxEditId, 154, "M&aximum value:");
    AddNumber(*numbers, kScaleDivId, 157, "Scale &division:");
    AddNumber(*numbers, kScaleTicId, 158, "Scale &ticks:");
    AddNumber(*numbers, kOffsetEditId, 155, "&Offset:");
    AddNumber(*numbers, kGainEditId, 156, "&Gain:");
    layout.addLayout(numbers);

    auto* groups = new QHBoxLayout;
    AddRadios(*groups, kDirectionGroupId, "&Direction", kDirections);
    AddBorderGroup(*groups);
    AddCalcButton(*groups);
    layout.addLayout(groups);

    auto* colours = new QHBoxLayout;
    AddColour(*colours, kScaleColorId, "Scale");
    AddColour(*colours, kButtonColorId, "Button");
    AddColour(*colours, kBgColorId, "BG");
    layout.addLayout(colours);
}

} // namespace td
