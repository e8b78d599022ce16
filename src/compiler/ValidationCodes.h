#pragma once
// The validation codes the converters answer from their checks (0 valid, 1001 nothing to
// check); CheckValidationCode turns a code into its message.

#include <cstdint>

namespace td {

inline constexpr int32_t kValidationOutOfRange = 1002;
inline constexpr int32_t kValidationTooSmall = 1003;
inline constexpr int32_t kValidationTooLarge = 1004;
inline constexpr int32_t kValidationEntryNotValid = 1005;
inline constexpr int32_t kValidationMustBeBit = 1010;
inline constexpr int32_t kValidationMustBeWord = 1012;
inline constexpr int32_t kValidationTooLong = 1015;
inline constexpr int32_t kValidationNotPositive = 1021;
inline constexpr int32_t kValidationNotConnected = 1031;
inline constexpr int32_t kValidationMustNotBeBlank = 1039;
inline constexpr int32_t kValidationInvalidCharacter = 1043;
inline constexpr int32_t kValidationSameAsOther = 1059;
inline constexpr int32_t kValidationTooManyTrends = 1061;
// A key event that sets or steps an analog value on a digital signal, and the reverse.
inline constexpr int32_t kValidationAnalogEventDigitalIO = 1076;
inline constexpr int32_t kValidationDigitalEventAnalogIO = 1077;

} // namespace td
