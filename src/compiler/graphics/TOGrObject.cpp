/*
 * Judges a scale's division and tic against its range and a limit of marks, and supplies empty
 * bodies for the base's virtual hooks, so a converter overrides just those it needs.
 */
#include "compiler/graphics/TOGrObject.h"

#include "compiler/graphics/GraphicMessages.h"
#include "core/DDataField.h"

#include <cmath>

namespace td {

namespace {

constexpr int32_t kDivisionBelowTic = 1064;

} // namespace

void TOGrObject::SetDefaultSize(DBase&) {}
void TOGrObject::HookA(DBase&) {}
void TOGrObject::HookB(DBase&) {}
void TOGrObject::HookC(DBase&) {}

int32_t TOGrObject::CheckScale(DDouble& division, DDouble& tic, DDouble& min, DDouble& max,
                               DDataField*& failing, int32_t limit)
{
    // The absolute value lets min lie above max: 100 to 0 gives the same range, 100, as 0 to 100.
    const double range = std::fabs(max.GetValue() - min.GetValue());
    const double ticValue = tic.GetValue();
    const double divisionValue = division.GetValue();
    int32_t code = 0;
    DDataField* field = nullptr;
    // Equal values pass every step: a tic as wide as the range, or exactly the limit of
    // marks, still fits.
    if (ticValue != 0) {
        if (ticValue > range) {
            code = kTicAboveRange;
            field = &tic;
        } else if (range > ticValue * limit) {
            code = kTooManyTics;
            field = &tic;
        }
    }
    if (divisionValue != 0) {
        if (divisionValue > range) {
            code = kDivisionAboveRange;
            field = &division;
        } else if (range > divisionValue * limit) {
            code = kTooManyDivisions;
            field = &division;
        }
    }
    // Runs last and overwrites an earlier code and field: with range 100, tic 200 and division
    // 150, both exceed the range, yet the result is 1064 on the tic.
    if (ticValue != 0 && divisionValue != 0 && divisionValue < ticValue) {
        code = kDivisionBelowTic;
        field = &tic;
    }
    if (code != 0)
        failing = field;
    return code;
}

} // namespace td
