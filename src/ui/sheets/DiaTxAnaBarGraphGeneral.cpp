/*
 * Lays out the bar's general page, with positions and range at the top and direction beside
 * scaling below. The signal reaches the base class through the copy's io, and BuildControls adds
 * the bar's own controls to the layout it is given.
 */
#include "ui/sheets/DiaTxAnaBarGraphGeneral.h"

#include "objects/text/DTxAnaBar.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace td {

DiaTxAnaBarGraphGeneral::DiaTxAnaBarGraphGeneral(uint32_t captionId, DTxAnaBar& copy)
    : AnalogGeneralPage(captionId, copy.io)
{
}

void DiaTxAnaBarGraphGeneral::BuildControls(QVBoxLayout& layout)
{
    auto* numbers = new QGridLayout;
    // The number after each edit id is the one the sheet's item table pairs with that edit, so
    // both places must change together.
    AddNumber(*numbers, kPositionsId, 151, "&Positions:");
    AddNumber(*numbers, kMinEditId, 153, "M&inimum value:");
    AddNumber(*numbers, kMaxEditId, 154, "M&aximum value:");
    layout.addLayout(numbers);

    auto* groups = new QHBoxLayout;
    AddRadios(*groups, kDirectionGroupId, "&Direction", kDirections);
    auto* scaling = new QGroupBox("&Engineering units scaling", this);
    auto* inScaling = new QVBoxLayout(scaling);
    auto* factors = new QGridLayout;
    AddNumber(*factors, kOffsetEditId, 155, "&Offset:");
    AddNumber(*factors, kGainEditId, 156, "&Gain:");
    inScaling->addLayout(factors);
    auto* calc = new QHBoxLayout;
    AddCalcButton(*calc);
    inScaling->addLayout(calc);
    groups->addWidget(scaling);
    layout.addLayout(groups);
}

} // namespace td
