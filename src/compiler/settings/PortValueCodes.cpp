/*
 * Translates choices between the project's numbering from 1 and the terminal's codes; unknown
 * input falls back to a fixed value.
 */
#include "compiler/settings/PortValueCodes.h"

#include "core/DDataField.h"

namespace td {

namespace {

int32_t setValue(DEnumerated& field, int32_t value)
{
    field.SetValue(value);
    // Read back from the field, so the caller gets what it now holds.
    return field.GetValue();
}

} // namespace

int32_t ParityToCode(int32_t value)
{
    return value == 2 ? 2 : value == 3 ? 1 : 0;
}

int32_t ParityFromCode(int32_t code, DEnumerated& field)
{
    return setValue(field, code == 1 ? 3 : code == 2 ? 2 : 1);
}

int32_t NineValueToCode(int32_t value)
{
    return value >= 2 && value <= 9 ? value - 1 : 0;
}

int32_t NineValueFromCode(int32_t code, DEnumerated& field)
{
    return setValue(field, code >= 1 && code <= 8 ? code + 1 : 1);
}

int32_t ThreeValueToCode(int32_t value)
{
    // ThreeValueFromCode turns 255 back into 1, so value 1 survives the round trip.
    return value == 2 ? 1 : value == 3 ? 0 : 255;
}

int32_t ThreeValueFromCode(int32_t code, DEnumerated& field)
{
    return setValue(field, code == 0 ? 3 : code == 1 ? 2 : 1);
}

} // namespace td
