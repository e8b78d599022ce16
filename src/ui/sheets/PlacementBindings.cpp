/*
 * Builds the radio groups for placement, alignment and border style, and binds the first two to
 * enumerated fields. A bound group works with a radio index counted from 0, and a pair of
 * converters, one for each direction, translates between that index and the field's value. The id
 * arrays, the button arrays and the index share one order, so reordering one of them means
 * reordering the others.
 */
#include "ui/sheets/PlacementBindings.h"

#include "core/DDataField.h"
#include "ui/dialogs/ObjectBindings.h"
#include "ui/panels/PanelDialogItems.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

namespace td {

namespace {

constexpr int32_t kStretched = 10;
// The grid buttons carry no text, so these names, shown as tooltips, follow the order of the first
// nine ids in kPlacementIds.
constexpr const char* kPlacementNames[] = {"Upper left", "Upper center", "Upper right", "Mid left", "Mid center",
                                           "Mid right",  "Lower left",   "Lower center", "Lower right"};

// Does the part of the binding both groups share. The record's control is the first button alone;
// the others are reached through the ids added as dependent items, so count must not exceed the
// length of the ids array.
void bindGroup(FieldBinding& record, QWidget* owner, DEnumerated& field, int32_t& index, QRadioButton* first,
               const int32_t* ids, int count)
{
    record.Clear();
    record.SetDialog(owner);
    record.SetControl(first);
    record.BindFieldKind1(field);
    record.BindVariable(index);
    for (int n = 0; n < count; ++n)
        record.AddDependentItem(ids[n]);
}

} // namespace

int32_t PlacementIndexToValue(int32_t index)
{
    return index + 1;
}

// The value 5 gives index 4, "Mid center"; 0 or 11 lies outside the range and gives -1, which is
// no button's index.
int32_t PlacementValueToIndex(int32_t value)
{
    return value >= 1 && value <= kStretched ? value - 1 : -1;
}

// The buttons stand as left, center, right while their values run 2, 3, 1, so only the last index
// breaks the "plus 2" pattern. The index is expected to be 0 to 2 and is not checked.
int32_t AlignmentIndexToValue(int32_t index)
{
    return index == 2 ? 1 : index + 2;
}

int32_t AlignmentValueToIndex(int32_t value)
{
    switch (value) {
    case 2: return 0;
    case 3: return 1;
    case 1: return 2;
    default: return -1;
    }
}

QGroupBox* CreatePlacementGroup(QWidget* page, bool stretch, std::array<QRadioButton*, 10>& buttons)
{
    auto* group = PanelItem(new QGroupBox("&Placement", page), kPlacementGroupId);
    auto* grid = new QGridLayout(group);
    for (int n = 0; n < 9; ++n) {
        // The id comes from the table because the ids have a gap: 1578, between the first and
        // second rows, belongs to "Stretch".
        auto* radio = PanelItem(new QRadioButton(group), kPlacementIds[static_cast<size_t>(n)]);
        radio->setToolTip(kPlacementNames[n]);
        // Row and column follow from n: 5 gives row 1, column 2, which is "Mid right".
        grid->addWidget(radio, n / 3, n % 3);
        buttons[static_cast<size_t>(n)] = radio;
    }
    buttons[9] = nullptr;
    if (stretch) {
        buttons[9] = PanelItem(new QRadioButton("Stretch", group), kPlacementIds[9]);
        grid->addWidget(buttons[9], 3, 0, 1, 3);
    }
    return group;
}

namespace {

QGroupBox* createRow(QWidget* page, const char* title, int32_t groupId, const std::array<const char*, 3>& labels,
                     const std::array<int32_t, 3>& ids, std::array<QRadioButton*, 3>& buttons)
{
    auto* group = PanelItem(new QGroupBox(title, page), groupId);
    auto* row = new QHBoxLayout(group);
    for (size_t n = 0; n < buttons.size(); ++n) {
        buttons[n] = PanelItem(new QRadioButton(labels[n], group), ids[n]);
        row->addWidget(buttons[n]);
    }
    return group;
}

} // namespace

QGroupBox* CreateAlignmentGroup(QWidget* page, const std::array<const char*, 3>& labels,
                                std::array<QRadioButton*, 3>& buttons)
{
    return createRow(page, "&Alignment", kAlignmentGroupId, labels, kAlignmentIds, buttons);
}

QGroupBox* CreateBorderGroup(QWidget* page, int32_t groupId, const std::array<const char*, 3>& labels,
                             std::array<QRadioButton*, 3>& buttons, const std::array<int32_t, 3>& buttonIds)
{
    return createRow(page, "&Border style", groupId, labels, buttonIds, buttons);
}

void BindPlacementGroup(FieldBinding& record, QWidget* owner, DEnumerated& field, int32_t& index,
                        QRadioButton* first, int count)
{
    bindGroup(record, owner, field, index, first, kPlacementIds.data(), count);
    // The converters are set after bindGroup because it begins by clearing the record.
    record.SetToFieldConverter(PlacementIndexToValue);
    record.SetFromFieldConverter(PlacementValueToIndex);
}

void BindAlignmentGroup(FieldBinding& record, QWidget* owner, DEnumerated& field, int32_t& index,
                        QRadioButton* first)
{
    bindGroup(record, owner, field, index, first, kAlignmentIds.data(), static_cast<int>(kAlignmentIds.size()));
    record.SetToFieldConverter(AlignmentIndexToValue);
    record.SetFromFieldConverter(AlignmentValueToIndex);
}

} // namespace td
