#pragma once
// The character set of a language's texts (shared with the country settings): 1
// "Swedish" up to 13 "Unicode". Each row also carries the command of its entry in the
// multi-language menu, 30213 for the first row up to 30225 for the last.

#include "core/DDataField.h"

namespace td {

class CharacterSetField : public DEnumerated {
public:
    static constexpr int32_t kUnicode = 13;
    static constexpr int32_t kFirstCommand = 30213;

    const char* GetKeyword() const override { return "CharSet"; }
    int32_t& GetValueStorage() override { return m_value; }
    EnumArray& GetEnumArray() const override;
    int GetEnumCount() const override { return 13; }

    // The menu command of the current value.
    int32_t GetCommand() const { return kFirstCommand + GetValue() - 1; }

private:
    int32_t m_value = 1;
};

} // namespace td
