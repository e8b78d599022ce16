#pragma once
// Positions, sizes, line widths and angles of screen objects read from a project file keep
// their value when the file gives a number the field cannot hold: the line is taken, the
// number refused.

#include "core/DDataField.h"
#include "core/TextArchive.h"
#include "platform/Numbers.h"

#include <string_view>
#include <type_traits>

namespace td {

template <class Field>
class RangeCheckedImport : public Field {
public:
    using Field::Field;

    bool Import(TextArchive& archive, int32_t index) override
    {
        if (!this->IsOwnKey(archive, index))
            return false;
        std::string_view text;
        archive.ReadString(text);
        const int32_t number = ParseLong32(text);
        if constexpr (std::is_base_of_v<DInteger, Field>) {
            if (number >= -32768 && number <= 32767)
                this->SetValue(number);
        } else if (number == 0) {
            // No number: the unsigned field's own reading ("TRUE" is 1, anything else 0).
            Field::Import(archive, index);
        } else if (number > 0 && number <= 65535) {
            this->SetValue(static_cast<uint32_t>(number));
        }
        return true;
    }
};

} // namespace td
