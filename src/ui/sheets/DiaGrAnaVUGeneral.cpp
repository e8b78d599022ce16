#include "ui/sheets/DiaGrAnaVUGeneral.h"

#include "objects/graphics/DGrAnaVU.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace td {

DiaGrAnaVUGeneral::DiaGrAnaVUGeneral(uint32_t captionId, DGrAnaVU& copy) : AnalogGeneralPage(captionId, copy.io) {}

void DiaGrAnaVUGeneral::BuildControls(QVBoxLayout& layout)
{
    // The gain's label is no item: it stays enabled whatever the terminal supports.
    AddScaleNumbers(layout, {.gain = 0});

    auto* groups = new QHBoxLayout;
    AddBorderGroup(*groups);
    AddCalcButton(*groups);
    layout.addLayout(groups);

    AddScaleColours(layout, {kNeedleColorId, "Needle"});
}

} // namespace td
