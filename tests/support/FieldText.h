#pragma once
// A data field's value as the text the project shows for it.

#include "core/DDataField.h"

#include <string>

namespace td::test {

inline std::string textOf(const DDataField& field)
{
    std::string text;
    field.GetText(text);
    return text;
}

} // namespace td::test
