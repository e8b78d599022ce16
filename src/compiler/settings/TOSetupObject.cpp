#include "compiler/settings/TOSetupObject.h"

namespace td {

namespace {

constexpr int32_t kNotBitSignal = 1010;
constexpr int32_t kNotWordSignal = 1012;

} // namespace

int32_t TOSetupObject::CheckBitSignal(DIOValue& io)
{
    if (const int32_t code = CheckIO(io))
        return code;
    return !IsIOSet(io) || IsDigitalIO(io) ? 0 : kNotBitSignal;
}

int32_t TOSetupObject::CheckWordSignal(DIOValue& io)
{
    if (const int32_t code = CheckIO(io))
        return code;
    return !IsIOSet(io) || IsAnalogIO(io) ? 0 : kNotWordSignal;
}

} // namespace td
