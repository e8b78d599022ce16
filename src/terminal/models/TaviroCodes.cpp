// Object codes of the TAVIRO models that added the object functions (events, digital and
// analog properties, size and move functions) to the codes of the model they continue.

#include "terminal/models/Taviro30.h"
#include "terminal/models/Taviro60.h"
#include "terminal/models/Taviro70.h"
#include "terminal/models/Taviro71.h"
#include "terminal/models/Taviro90.h"
#include "terminal/models/Taviro91.h"

#include <cstring>

namespace td {

namespace {

// The type of a function code, compared byte for byte; 0 when not one of them.
int32_t functionTypeOfCode(const char* code)
{
    struct Entry {
        const char* code;
        int32_t typeId;
    };
    static constexpr Entry kCodes[] = {{"EV", 136}, {"DP", 137}, {"AP", 138}, {"SZ", 140}, {"MA", 141}};
    if (!code)
        return 0;
    for (const Entry& entry : kCodes)
        if (std::strcmp(code, entry.code) == 0)
            return entry.typeId;
    return 0;
}

} // namespace

#define TD_TAVIRO_FUNCTION_CODES(Model)                                                            \
    int32_t Model::GetTypeIdOfObjectCode(const char* code)                                         \
    {                                                                                              \
        if (const int32_t typeId = functionTypeOfCode(code))                                       \
            return typeId;                                                                         \
        return Base::GetTypeIdOfObjectCode(code);                                                  \
    }

TD_TAVIRO_FUNCTION_CODES(TAVIRO30_400)
TD_TAVIRO_FUNCTION_CODES(TAVIRO60_400)
TD_TAVIRO_FUNCTION_CODES(TAVIRO70_400)
TD_TAVIRO_FUNCTION_CODES(TAVIRO71_400)
TD_TAVIRO_FUNCTION_CODES(TAVIRO90_400)
TD_TAVIRO_FUNCTION_CODES(TAVIRO91_400)

#undef TD_TAVIRO_FUNCTION_CODES

} // namespace td
