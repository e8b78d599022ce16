#include "compiler/graphics/TOGrDynText.h"

namespace td {

namespace {

// "Entry is not valid": no font passes while the family cannot measure.
constexpr int32_t kEntryNotValid = 1005;

} // namespace

int32_t TOGrDynText::GetWidth(DBase&) { return 0; }
int32_t TOGrDynText::GetHeight(DBase&) { return 0; }
void TOGrDynText::FitFont(DBase&, const GrRect&) {}
int32_t TOGrDynText::CheckFont(DFFont&) { return kEntryNotValid; }
int32_t TOGrDynText::GetTextOffsetX(DBase&) { return 0; }
int32_t TOGrDynText::GetTextOffsetY(DBase&) { return 0; }
int32_t TOGrDynText::GetFixedFontWidth(DBase&) { return 0; }
int32_t TOGrDynText::GetFixedFontHeight(DBase&) { return 0; }
void TOGrDynText::FitFixedFont(DBase&, const GrRect&) {}
int32_t TOGrDynText::CheckFixedFont(DFFixedFont&) { return kEntryNotValid; }

} // namespace td
