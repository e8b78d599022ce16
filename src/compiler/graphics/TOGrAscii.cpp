#include "compiler/graphics/TOGrAscii.h"

#include "compiler/graphics/SymbolRecord.h"
#include "compiler/graphics/TextRecord.h"
#include "core/ProjectAccessors.h"
#include "driverhost/CPLCDriver.h"
#include "objects/graphics/DGrAscii.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"

namespace td {

namespace {

constexpr int32_t kNotApplicable = 1001;
constexpr int32_t kTooSmall = 1003;
constexpr int32_t kTooLarge = 1004;
constexpr int32_t kWordIORequired = 1012;
constexpr int32_t kEndBeyondRange = 1068;
// The data type kind of a 16-bit word.
constexpr short kWordKind = 3;

DGrAscii& asciiOf(DBase& object)
{
    return static_cast<DGrAscii&>(object);
}

} // namespace

int32_t TOGrAscii::CheckPositions(DDataField& positions)
{
    auto* number = dynamic_cast<DUnsigned*>(&positions);
    const int64_t value = number ? number->GetValue() : 0;
    if (value == 0)
        return kTooSmall;
    return value > GetPositionsLimit() ? kTooLarge : 0;
}

int32_t TOGrAscii::CheckIOField(DDataField& io)
{
    if (const int32_t code = CheckWordIOField(*this, io))
        return code;
    auto* signal = static_cast<DIOValue*>(&io);
    CPLCDriver* driver = GetPlcDriver(signal->GetDriverIndex(true));
    if (!IsIOSet(*signal) || !GetTerminal()->SupportsLoadableDrivers() || !driver)
        return 0;
    short kind = 0;
    short isSigned = 0;
    double numbers[6] = {};
    short width = 0;
    short decimals = 0;
    const bool described = driver->GetDatatypeInfo(static_cast<int32_t>(signal->GetDatatype()), kind, isSigned, numbers[0],
                                                   numbers[1], numbers[2], numbers[3], numbers[4], numbers[5], width,
                                                   decimals) != 0;
    return described && kind != kWordKind ? kWordIORequired : 0;
}

int32_t TOGrAscii::CheckAdjust(DDataField& adjust)
{
    return CheckAlignment(adjust, SupportsRightAlign());
}

int32_t TOGrAscii::CheckFrame(DDataField& frame)
{
    return CheckFrameField(*GetTerminal(), frame);
}

int32_t TOGrAscii::CheckTextColor(DDataField&)
{
    return kNotApplicable;
}

int32_t TOGrAscii::CheckBgColor(DDataField&)
{
    return kNotApplicable;
}

int32_t TOGrAscii::CheckAll(DBase& object, DDataField*& failing)
{
    DGrAscii& ascii = asciiOf(object);
    int32_t code = 0;
    if (FailsWith(code = CheckIOField(ascii.io), ascii.io, failing)
        || FailsWith(code = CheckPositions(ascii.positions), ascii.positions, failing))
        return code;
    if (IsBgColorSupported(ascii.bgColor) && FailsWith(code = CheckBgColor(ascii.bgColor), ascii.bgColor, failing))
        return code;
    if (IsTextColorSupported(ascii.textColor) && FailsWith(code = CheckTextColor(ascii.textColor), ascii.textColor, failing))
        return code;
    if (ascii.securityLevel.IsSupported()
        && FailsWith(code = CheckSecurityLevelOf(*GetTerminal(), ascii.securityLevel), ascii.securityLevel, failing))
        return code;
    if (FailsWith(code = CheckAdjust(ascii.adjust), ascii.adjust, failing))
        return code;
    if (!IsIOSet(ascii.io))
        return 0;
    DIOValue last(ascii.io);
    const bool reached = ascii.AdvanceWords(last, ascii.GetExtraWords());
    const bool valid = reached && CheckIO(last) == 0;
    return !valid && FailsWith(kEndBeyondRange, ascii.io, failing) ? kEndBeyondRange : 0;
}

void TOGrAscii::SetDefaults(DBase& object)
{
    DGrAscii& ascii = asciiOf(object);
    ascii.io.SetText("");
    ascii.positions.SetValue(8);
    ascii.adjust.SetValue(2);
    ascii.man.SetValue(false);
    ascii.frame.SetValue(0);
}

// ---- Q700 and Q300 -------------------------------------------------------------------

bool TOGrAscii_Q700::IsTextColorSupported(DDataField&)
{
    return GetTerminal()->IsColorDisplay();
}

bool TOGrAscii_Q700::IsBgColorSupported(DDataField&)
{
    return GetTerminal()->IsColorDisplay();
}

int32_t TOGrAscii_Q700::CheckTextColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

int32_t TOGrAscii_Q700::CheckBgColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

void TOGrAscii_Q700::SetDefaults(DBase& object)
{
    TOGrAscii::SetDefaults(object);
    DGrAscii& ascii = asciiOf(object);
    Terminal& terminal = *GetTerminal();
    ascii.frame.SetValue(1);
    SetDefaultColors(terminal, ascii.textColor, ascii.bgColor);
    ascii.securityLevel.SetValue(0);
    SetDefaultFont(terminal, ascii);
}

int64_t TOGrAscii_Q700::GetPositionsLimit()
{
    const TDisplay* display = GetTerminal()->GetDisplay();
    return display && display->GetWidth() < 640 ? 62 : 80;
}

void TOGrAscii_Q300::SetDefaults(DBase& object)
{
    TOGrAscii_Q700::SetDefaults(object);
    asciiOf(object).frame.SetValue(0);
}

} // namespace td
