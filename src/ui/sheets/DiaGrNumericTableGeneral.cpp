/*
 * Lays out a page from top to bottom: numbers, check box, radio groups, scaling and colours. The
 * inherited helpers create the controls under the ids by which the sheet's item list names them.
 * Label ids written as plain numbers, such as 158 for the columns, appear in that list too and
 * must agree with it.
 */
#include "ui/sheets/DiaGrNumericTableGeneral.h"

#include "objects/graphics/DGrNumericTable.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace td {

DiaGrNumericTableGeneral::DiaGrNumericTableGeneral(uint32_t captionId, DGrNumericTable& copy)
    : DiaGrAnaNumericGeneral(captionId, copy.startIO)
{
}

bool DiaGrNumericTableGeneral::OnKillActive()
{
    // Names AnalogGeneralPage explicitly, which passes over any override in the direct base class
    // DiaGrAnaNumericGeneral.
    return AnalogGeneralPage::OnKillActive();
}

void DiaGrNumericTableGeneral::BuildControls(QVBoxLayout& layout)
{
    auto* numbers = new QGridLayout;
    AddNumber(*numbers, kColumnsId, 158, "&Columns:");
    AddNumber(*numbers, kRowsId, 159, "&Rows");
    AddNumber(*numbers, kPositionsId, 151, "&Positions:");
    AddNumber(*numbers, kDecimalsId, 152, "&Decimals:");
    layout.addLayout(numbers);

    auto* options = new QHBoxLayout;
    AddCheck(*options, kZeroFillId, "&Zero fill");
    layout.addLayout(options);

    auto* groups = new QHBoxLayout;
    AddRadios(*groups, kAlignmentGroupId, "&Alignment", kAlignments);
    AddRadios(*groups, kTableBorderGroupId, "&Table border style", kTableBorders);
    AddRadios(*groups, kItemBorderGroupId, "&Item border style", kItemBorders);
    layout.addLayout(groups);

    auto* scaling = new QGroupBox("&Engineering units scaling", this);
    // The number grid is nested in a horizontal layout so that the calculator button stands beside
    // both edits.
    auto* inScaling = new QHBoxLayout(scaling);
    auto* scalingNumbers = new QGridLayout;
    AddNumber(*scalingNumbers, kOffsetEditId, 155, "&Offset:");
    AddNumber(*scalingNumbers, kGainEditId, 156, "&Gain:");
    inScaling->addLayout(scalingNumbers);
    AddCalcButton(*inScaling);
    layout.addWidget(scaling);

    auto* colours = new QHBoxLayout;
    AddColour(*colours, kTextColorId, "Text");
    AddColour(*colours, kBgColorId, "BG");
    layout.addLayout(colours);
}

} // namespace td
