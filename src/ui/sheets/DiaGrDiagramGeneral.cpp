/*
 * Lays out the two axis groups side by side, with the border choice and the grid and colour
 * controls below them. Both axes go through one helper that receives ids in a fixed order. No
 * widget is kept in a member, since the sheet's item table reaches them by id.
 */
#include "ui/sheets/DiaGrDiagramGeneral.h"

#include "ui/controls/CColorSelectButton.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/sheets/PageControls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace td {

namespace {

// The position in both arrays selects the row, so an edit and its label must stand at the same
// index.
struct AxisIds {
    int32_t group;
    const char* caption;
    // Minimum, maximum, scale division, scale ticks: the edit and its label.
    int32_t edits[4];
    int32_t labels[4];
};

QGroupBox* createAxis(QWidget* page, const AxisIds& axis)
{
    // The order must match the arrays in AxisIds: row 1 pairs the maximum's caption with edits[1]
    // and labels[1].
    static constexpr const char* kCaptions[] = {"Minimum value:", "Maximum value:", "Scale division:",
                                                "Scale ticks:"};
    auto* group = DialogItem(new QGroupBox(axis.caption, page), axis.group);
    auto* grid = new QGridLayout(group);
    for (int row = 0; row < 4; ++row) {
        QLabel* label = nullptr;
        QLineEdit* edit = nullptr;
        CreateLabelledEdit(group, *grid, row, kCaptions[row], axis.labels[row], axis.edits[row], label, edit);
    }
    return group;
}

} // namespace

void DiaGrDiagramGeneral::CreateControls()
{
    auto* layout = new QGridLayout(this);
    // The label ids repeat those in the sheet's item table, so a change must be made in both
    // places. For the X maximum the edit is 227 and the label 156, although that table lists the
    // maximum first.
    layout->addWidget(createAxis(this, {940, "X-axis", {kXMinId, kXMaxId, kXScaleDivId, kXScaleTicId}, {155, 156, 161, 162}}),
                      0, 0);
    layout->addWidget(createAxis(this, {939, "Y-axis", {kYMinId, kYMaxId, kYScaleDivId, kYScaleTicId}, {539, 549, 537, 538}}),
                      0, 1);
    layout->addWidget(CreateRadioGroup(this, kBorderGroupId, "&Border style", kBorders), 1, 0);
    auto* look = new QHBoxLayout;
    look->addWidget(DialogItem(new QCheckBox("&Grid", this), kGridId));
    look->addWidget(CreateColorButton(this, kScaleColorId, "Scale"));
    look->addWidget(CreateColorButton(this, kGridColorId, "Grid"));
    look->addWidget(CreateColorButton(this, kBgColorId, "BG"));
    layout->addLayout(look, 1, 1);
    // Row 2 is empty and takes the spare height, which keeps the controls at the top.
    layout->setRowStretch(2, 1);
}

} // namespace td
