/*
 * Lays out the general page of the speedometer and keeps the bar's controls in step with the
 * "Sho&w bar" box. BuildControls creates the controls, and both OnPageInit and a click on the box
 * go through enableBarControls. That method finds the controls by id, so it can run only once they
 * have been built.
 */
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
    // The angle joins the grid that AddScaleNumbers returns, and its label id 161 has to match the
    // one in the sheet's item table.
    QGridLayout* numbers = AddScaleNumbers(layout, {.min = "&Minimum value:", .max = "Ma&ximum value:"});
    AddNumber(*numbers, kAngleId, 161, "An&gle:");

    auto* groups = new QHBoxLayout;
    AddBorderGroup(*groups);
    AddCalcButton(*groups);
    layout.addLayout(groups);

    AddScaleColours(layout, {kNeedleColorId, "Needle"});

    auto* bar = new QHBoxLayout;
    QCheckBox* showBar = AddCheck(*bar, kShowBarId, "Sho&w bar");
    // Qt emits clicked for the user's action but not for setChecked, so a state set by code needs
    // its own call, as in OnPageInit.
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
    // This comes after the base's set-up, so the box is read as that leaves it and this call has
    // the last word on what is enabled.
    enableBarControls();
}

void DiaGrAnaSMeterGeneral::enableBarControls()
{
    const bool on = static_cast<QCheckBox*>(FindDialogItem(this, kShowBarId))->isChecked();
    // The list holds the labels 159 and 160 beside their edits. The result of each lookup is used
    // directly, so an id added to the list must exist on the page.
    for (const int32_t id : kBarControlIds)
        FindDialogItem(this, id)->setEnabled(on);
}

} // namespace td
