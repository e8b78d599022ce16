#include "compiler/graphics/TOGrJump.h"

#include "compiler/graphics/SymbolRecord.h"
#include "objects/graphics/DGrJump.h"
#include "terminal/Terminal.h"

namespace td {

namespace {

constexpr int32_t kValueTooLarge = 1004;
constexpr int32_t kStringTooLong = 1015;
constexpr int32_t kNotPositiveOrZero = 1020;
constexpr int32_t kNotPositive = 1021;
constexpr int32_t kDefaultPositions = 10;
constexpr int32_t kRight = 1;
constexpr int32_t kLeft = 2;
constexpr int32_t kCentre = 3;
constexpr int32_t kRaised = 1;

DGrJump& jumpOf(DBase& object)
{
    return static_cast<DGrJump&>(object);
}

} // namespace

int32_t TOGrJump::CheckPositions(DDataField& positions)
{
    const uint32_t value = static_cast<DUnsigned&>(positions).GetValue();
    if (value > static_cast<uint32_t>(GetMaxPositions()))
        return kValueTooLarge;
    return value == 0 ? kNotPositive : 0;
}

int32_t TOGrJump::CheckFrame(DDataField& frame)
{
    return GetTerminal()->CheckFrameType(static_cast<DEnumerated&>(frame));
}

int32_t TOGrJump::CheckAdjust(DDataField& adjust)
{
    const int32_t value = static_cast<DEnumerated&>(adjust).GetValue();
    const bool accepted = value == kLeft || value == kCentre || (value == kRight && SupportsRightAlign());
    return accepted ? 0 : kNotPositiveOrZero;
}

int32_t TOGrJump::CheckAll(DBase& object, DDataField*& failing)
{
    DGrJump& jump = jumpOf(object);
    int32_t code = 0;
    if (FailsWith(code = CheckPositions(jump.Positions()), jump.Positions(), failing)
        || FailsWith(code = CheckFrame(jump.Frame()), jump.Frame(), failing))
        return code;
    if (IsBgColorSupported(jump.BgColor()) && FailsWith(code = CheckBgColor(jump.BgColor()), jump.BgColor(), failing))
        return code;
    if (IsTextColorSupported(jump.TextColor())
        && FailsWith(code = CheckTextColor(jump.TextColor()), jump.TextColor(), failing))
        return code;
    if (FailsWith(code = CheckAdjust(jump.Adjust()), jump.Adjust(), failing))
        return code;
    const bool tooLong = jump.Text().GetValue().GetLength() > GetMaxPositions();
    return tooLong && FailsWith(kStringTooLong, jump.Text(), failing) ? kStringTooLong : 0;
}

void TOGrJump::SetDefaults(DBase& object)
{
    DGrJump& jump = jumpOf(object);
    jump.BlockNo().SetValue(0);
    jump.Positions().SetValue(kDefaultPositions);
    jump.Adjust().SetValue(kCentre);
    jump.Frame().SetValue(kRaised);
    jump.Text().SetText("");
}

// ---- Q700 -----------------------------------------------------------------------------

bool TOGrJump_Q700::IsTextColorSupported(DDataField&)
{
    return GetTerminal()->IsColorDisplay();
}

bool TOGrJump_Q700::IsBgColorSupported(DDataField&)
{
    return GetTerminal()->IsColorDisplay();
}

int32_t TOGrJump_Q700::CheckTextColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

int32_t TOGrJump_Q700::CheckBgColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

void TOGrJump_Q700::SetDefaults(DBase& object)
{
    TOGrJump::SetDefaults(object);
    DGrJump& jump = jumpOf(object);
    Terminal& terminal = *GetTerminal();
    terminal.GetFontName(1, jump.Font());
    jump.TextColor().SetValue(static_cast<uint32_t>(terminal.GetDefaultTextColor()));
    jump.BgColor().SetValue(static_cast<uint32_t>(terminal.GetDefaultBgColor()));
}

} // namespace td
