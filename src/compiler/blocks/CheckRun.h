#pragma once
// The walk of a converter's whole-object check: the first field check that fails (a code
// other than 0 and 1001) ends it with its code and field; passing checks go on.

#include "core/Validation.h"

#include <cstdint>

namespace td {

class DDataField;

struct CheckRun {
    DDataField** failing;
    int32_t code = 0;

    // True when result fails; the code and the field are then kept.
    bool run(int32_t result, DDataField& field)
    {
        if (result == 0 || result == kValidationOk)
            return false;
        code = result;
        if (failing)
            *failing = &field;
        return true;
    }
};

} // namespace td
