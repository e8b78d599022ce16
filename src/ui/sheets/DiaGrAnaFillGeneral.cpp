/*
 * Hands the copy's io to the analog base page and adds no controls.
 */
#include "ui/sheets/DiaGrAnaFillGeneral.h"

#include "objects/graphics/DGrAnaFill.h"

namespace td {

DiaGrAnaFillGeneral::DiaGrAnaFillGeneral(uint32_t captionId, DGrAnaFill& copy) : AnalogGeneralPage(captionId, copy.io) {}

} // namespace td
