#include "ui/sheets/DiaGrAnaSMeterGeneral.h"

#include "objects/graphics/DGrAnaSMeter.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace td {

DiaGrAnaSMeterGeneral::DiaGrAnaSMeterGeneral(uint32_t captionId, DGrAnaSMeter& copy)
    : AnalogGeneralPage(captionId, copy.io)
{
}

void DiaGrAnaSMeterGeneral::BuildControls(QVBoxLayout& layout)
{
    auto* numbers = new QGridLayout;
    AddNumber(*numbers, kMinEditId, 153, "&Minimum value:");
    AddNumber(*numbers, kMaxEditId, 154, "Ma&ximum value:");
    AddNumber(*numbers, kScaleDivId, 157, "Scale &division:");
    AddNumber(*numbers, kScaleTicId, 158, "Scale &ticks:");
    AddNumber(*numbers, kOffsetEditId, 155, "&Offset:");
    AddNumber(*numbers, kGainEditId, 156, "&Gain:");
    AddNumber(*numbers, kAngleId, 161, "An&gle:");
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

    auto* bar = new QHBoxLayout;
    QCheckBox* showBar = AddCheck(*bar, kShowBarId, "Sho&w bar");
    connect(showBar, &QCheckBox::clicked, this, [this] { enableBarControls(); });
    AddRadios(*bar, kIndicatorGroupId, "&Indicator", kIndicators);
    auto* arc = new QGroupBox("&Arc settings", this);
    SetDialogItemId(arc, kArcGroupId);
    auto* arcLayout = new QVBoxLayout(arc);
    auto* values = new QGridLayout;
    AddNumber(*values, kLowValueId, 159, "Low value");
    AddNumber(*values, kHighValueId, 160, "High value");
    arcLayout->addLayout(values);
    auto* barColours = new QHBoxLayout;
    AddColour(*barColours, kLowColorId, "Low");
    AddColour(*barColours, kMediumColorId, "Medium");
    AddColour(*barColours, kHighColorId, "High");
    arcLayout->addLayout(barColours);
    bar->addWidget(arc);
    layout.addLayout(bar);
}

void DiaGrAnaSMeterGeneral::OnPageInit()
{
    AnalogGeneralPage::OnPageInit();
    enableBarControls();
}

void DiaGrAnaSMeterGeneral::enableBarControls()
{
    const bool on = static_cast<QCheckBox*>(FindDialogItem(this, kShowBarId))->isChecked();
    for (const int32_t id : kBarControlIds)
        FindDialogItem(this, id)->setEnabled(on);
}

} // namespace td
