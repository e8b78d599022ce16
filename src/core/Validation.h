#pragma once
// Validation codes and the process-wide last validation message. Checks answer a code
// (0 or 1001 for valid); CheckValidationCode turns it into a text that the caller shows
// at once or collects.

#include <cstdint>
#include <string>

namespace td {

constexpr int32_t kValidationOk = 1001;
// The check has set its own message with SetValidationMessage.
constexpr int32_t kValidationOwnMessage = 1074;
constexpr int32_t kValidationInvalidIO = 1009;

// Stores the code as the last code; true for 0 and 1001 (message emptied), false for
// every other code with the message set from the code.
bool CheckValidationCode(int32_t code);

void SetValidationMessage(const std::string& text);
void LoadValidationMessage(uint32_t stringId);
std::string GetValidationMessage();
// Empties the message and sets the last code to 0.
void ClearValidationMessage();
// Shows a pending message as a warning and clears it; false (nothing shown) when none.
bool ShowValidationMessage();
int32_t GetLastValidationCode();

// Whether a check's code accepts the value or object (0 or 1001), without touching the
// last validation message.
inline bool IsAcceptingCode(int32_t code) { return code == 0 || code == kValidationOk; }
inline bool IsValidationCode(int32_t value) { return value >= 1000; }
inline bool IsPositiveCode(int32_t value) { return value > 0; }

} // namespace td
