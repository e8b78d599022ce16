#include "ui/sheets/DiaGrAnaVUGeneral.h"

#include "objects/graphics/DGrAnaVU.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace td {

DiaGrAnaVUGeneral::DiaGrAnaVUGeneral(uint32_t captionId, DGrAnaVU& copy) : AnalogGeneralPage(captionId, copy.io) {}

void DiaGrAnaVUGeneral::BuildControls(QVBoxLayout& layout)
{
    auto* numbers = new QGridLayout;
    AddNumber(*numbers, kMinEditId, 153, "M&inimum value:");
    AddNumber(*numbers, kMaxEditId, 154, "M&aximum value:");
    AddNumber(*numbers, kScaleDivId, 157, "Scale &division:");
    AddNumber(*numbers, kScaleTicId, 158, "Scale &ticks:");
    AddNumber(*numbers, kOffsetEditId, 155, "&Offset:");
    // The gain's label is no item: it stays enabled whatever the terminal supports.
    AddNumber(*numbers, kGainEditId, 0, "&Gain:");
    layout.addLayout(numbers);

    auto* groups = new QHBoxLayout;
    AddBorderGroup(*groups);
    AddCalcButton(*groups);
    layout.addLayout(groups);

    auto* colours = new QHBoxLayout;
    AddColour(*colours, kScaleColorId, "Scale");
    AddColour(*colours, kNeedleColorId, "Needle");
    AddColour(*colours, kBgColorId, "BG");
    layout.addLayout(colours);
}

} // namespace td
