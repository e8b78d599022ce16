#pragma once
// The radio groups of the touch key and text pages: the placement of a symbol or text on
// a touch key (a three by three grid, and for symbols "Stretch"), the text alignment and
// the border style.
// Radio indexes map to the fields' values through the converters below.

#include "ui/dialogs/FieldBinding.h"
#include "ui/dialogs/ObjectBindings.h"

#include <array>
#include <cstdint>

class QGroupBox;
class QRadioButton;
class QWidget;

namespace td {

class DEnumerated;

// The grid's buttons from the upper left, row by row, then "Stretch".
inline constexpr std::array<int32_t, 10> kPlacementIds{1575, 1576, 1577, 1579, 1580, 1581, 1582, 1583, 1584, 1578};
inline constexpr int32_t kPlacementGroupId = 1574;
// "&Alignment" with "Left", "Center" and "Right".
inline constexpr int32_t kAlignmentGroupId = 410;
inline constexpr std::array<int32_t, 3> kAlignmentIds{411, 412, 566};

// Index n is placement n + 1 ("Upper left" 1 to "Lower right" 9, "Stretched" 10).
int32_t PlacementIndexToValue(int32_t index);
int32_t PlacementValueToIndex(int32_t value);
// Index 0 "Left" is 2, 1 "Center" 3, 2 "Right" 1.
int32_t AlignmentIndexToValue(int32_t index);
int32_t AlignmentValueToIndex(int32_t value);

// The group "&Placement" with the nine grid buttons, and "Stretch" when stretch is set;
// buttons receives them in index order (the tenth null without "Stretch").
QGroupBox* CreatePlacementGroup(QWidget* page, bool stretch, std::array<QRadioButton*, 10>& buttons);
// The group "&Alignment" with its labels.
QGroupBox* CreateAlignmentGroup(QWidget* page, const std::array<const char*, 3>& labels,
                                std::array<QRadioButton*, 3>& buttons);

// A border style group (its id given) with the three buttons "None", "Raised" and
// "Sunken" (their ids given) under their labels.
QGroupBox* CreateBorderGroup(QWidget* page, int32_t groupId, const std::array<const char*, 3>& labels,
                             std::array<QRadioButton*, 3>& buttons,
                             const std::array<int32_t, 3>& buttonIds = kBorderIds);

// The placement radios (count of them) bound to the field: each enabled with its value.
void BindPlacementGroup(FieldBinding& record, QWidget* owner, DEnumerated& field, int32_t& index,
                        QRadioButton* first, int count);
void BindAlignmentGroup(FieldBinding& record, QWidget* owner, DEnumerated& field, int32_t& index,
                        QRadioButton* first);

} // namespace td
