#pragma once
// The walk of a converter's whole-object check: the field checks run in the family's order
// and the first that answers anything but 0 ends the walk with its code and field. 1001
// (the model has nothing to check there) ends it too, as valid: the checks after it do not
// run, and the caller accepts the object (IsAcceptingCode).

#include "core/Validation.h"

#include <cstdint>

namespace td {

class DDataField;

// Whether a field check's code ends the walk.
inline bool EndsCheckWalk(int32_t code) { return code != 0; }

struct CheckRun {
    DDataField** failing;
    int32_t code = 0;
    // The walks of the objects whose checks go on after a step that had nothing to check:
    // 1001 accepts that step and the next one runs.
    bool onPastAccepted = false;

    // True when result ends the walk; the code and the field are then kept.
    bool run(int32_t result, DDataField& field)
    {
        if (onPastAccepted ? IsAcceptingCode(result) : !EndsCheckWalk(result))
            return false;
        code = result;
        if (failing)
            *failing = &field;
        return true;
    }
};

} // namespace td
