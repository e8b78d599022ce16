#pragma once
// Lists the project's named recipe directories in a combo: each name with its directory
// number (1-32) as item data, so that a combo index need not be the number. With select
// set, the name of the given directory becomes the current item when it is listed.

#include <cstdint>

class QComboBox;

namespace td {

void FillRecipeDirectoryCombo(QComboBox& combo, int32_t directory, bool select);

} // namespace td
