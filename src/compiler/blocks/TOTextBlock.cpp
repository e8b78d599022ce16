#include "compiler/blocks/TOTextBlock.h"

#include "core/DDataField.h"
#include "core/fields/DFColor.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"

namespace td {

namespace {

constexpr int32_t kOutOfRange = 1002;
constexpr int32_t kTooSmall = 1003;
constexpr int32_t kTooLarge = 1004;
constexpr int32_t kNotValid = 1005;
// The screen size that stands for the terminal's own default.
constexpr int32_t kTerminalDefaultSize = 1;

// Width 0 (rows ended by a carriage return) is unknown to the oldest text terminals.
int32_t CheckFixedWidth(DUnsigned& width)
{
    return width.GetValue() == 0 ? kNotValid : 0;
}

} // namespace

int32_t TOTextBlock::CheckNo(DUnsigned& blockNo)
{
    Terminal& terminal = *GetTerminal();
    const int64_t number = blockNo.GetValue();
    if (number > terminal.GetLastUserBlockNo())
        return kTooLarge;
    return number < terminal.GetFirstBlockNo() ? kTooSmall : 0;
}

bool TOTextBlock::IsScreenSizeSupported()
{
    const TDisplay* display = GetTerminal()->GetDisplay();
    return display && display->GetDisplayKind() == TDisplay::kCharacterDisplay;
}

int32_t TOTextBlock::CheckBlockWidth(DUnsigned&) { return 0; }

int32_t TOTextBlock::CheckScreenSize(int32_t rows, int32_t columns)
{
    const TDisplay* display = GetTerminal()->GetDisplay();
    if (!display || display->GetDisplayKind() != TDisplay::kCharacterDisplay)
        return kValidationOk;
    if (rows == display->GetCharacterRows() && columns == display->GetCharacterColumns())
        return 0;
    if (rows == display->GetTextRows() && columns == display->GetTextColumns())
        return 0;
    return rows == kTerminalDefaultSize && columns == kTerminalDefaultSize ? 0 : kOutOfRange;
}

int32_t TOTextBlock::GetMaxColumns(int32_t) { return 0; }

int32_t TOTextBlock_10::CheckBlockWidth(DUnsigned& width) { return CheckFixedWidth(width); }
int32_t TOTextBlock_40::CheckBlockWidth(DUnsigned& width) { return CheckFixedWidth(width); }
int32_t TOTextBlock_Q50::CheckBlockWidth(DUnsigned& width) { return CheckFixedWidth(width); }

bool TOTextBlock_Q700::IsFgColorSupported() { return GetTerminal()->IsColorDisplay(); }
bool TOTextBlock_Q700::IsBgColorSupported() { return GetTerminal()->IsColorDisplay(); }
int32_t TOTextBlock_Q700::CheckFgColor(DFColor& color) { return GetTerminal()->CheckColor(color); }
int32_t TOTextBlock_Q700::CheckBgColor(DFColor& color) { return GetTerminal()->CheckColor(color); }

bool TOTextBlock_Q700::IsStatusWordBitSupported(int32_t bit, int32_t blockNo)
{
    if (bit == 6)
        return !hasTouchKeys();
    return TOTextBlock_90_11::IsStatusWordBitSupported(bit, blockNo);
}

bool TOTextBlock_Q700_120::IsStatusWordBitSupported(int32_t bit, int32_t blockNo)
{
    if (bit == 8)
        return !hasTouchKeys();
    return TOTextBlock_Q700_110::IsStatusWordBitSupported(bit, blockNo);
}

bool TOTextBlock_Q200::IsStatusWordBitSupported(int32_t bit, int32_t blockNo)
{
    return bit != 8 && TOTextBlock_Q300::IsStatusWordBitSupported(bit, blockNo);
}

bool TOTextBlock_Q100::IsStatusWordBitSupported(int32_t bit, int32_t blockNo)
{
    return bit != 3 && bit != 4 && TOTextBlock_Q200::IsStatusWordBitSupported(bit, blockNo);
}

} // namespace td
