/*
 * Turns a character that a static text refuses into a failed check with a message.
 */
#include "objects/text/DTxStaticText.h"

#include "core/ProjectTestSeam.h"
#include "core/ReportCheckResult.h"
#include "core/Validation.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"

namespace td {

namespace {

constexpr uint32_t kCodeText = 521;
constexpr int32_t kInvalidCharacter = 1043;

} // namespace

bool DTxStaticText::FailInvalidChar(char c, int32_t row, int32_t col)
{
    CheckValidationCode(kInvalidCharacter);
    // The unsigned cast keeps a high byte at two digits: a char of -1 prints as 0xFF. Row 0,
    // column 4 reads [1,5].
    SetValidationMessage(GetValidationMessage() + " " + LoadResString(kCodeText)
                         + FormatC("=0x%02X at [%d,%d]", static_cast<unsigned char>(c), row + 1, col + 1));
    if (IsProjectTestActive())
        ReportCheckResult(*this, false);
    return false;
}

} // namespace td
