#pragma once
// Short names of the pages an analog object's sheet rows live on, for the tables of rows.

#include "ui/sheets/AnalogSheetItems.h"

namespace td {

inline constexpr AnalogItemPage kGeneral = AnalogItemPage::General;
inline constexpr AnalogItemPage kAccess = AnalogItemPage::Access;
inline constexpr AnalogItemPage kCurves = AnalogItemPage::Curves;
inline constexpr AnalogItemPage kDynamics = AnalogItemPage::Dynamics;

} // namespace td
