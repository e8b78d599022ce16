#include "compiler/graphics/TOGrLibText.h"

#include "compiler/blocks/TOTxLibText.h"
#include "compiler/graphics/SymbolRecord.h"
#include "compiler/graphics/TextRecord.h"
#include "objects/graphics/DGrLibText.h"
#include "terminal/Terminal.h"

namespace td {

namespace {

DGrLibText& messageOf(DBase& object)
{
    return static_cast<DGrLibText&>(object);
}

} // namespace

bool TOGrLibText::IsTextColorSupported(DDataField&)
{
    return GetTerminal()->IsColorDisplay();
}

bool TOGrLibText::IsBgColorSupported(DDataField&)
{
    return GetTerminal()->IsColorDisplay();
}

int32_t TOGrLibText::CheckIOField(DDataField& io)
{
    return CheckWordIOField(*this, io);
}

int32_t TOGrLibText::CheckAdjust(DDataField& adjust)
{
    return CheckAlignment(adjust, SupportsRightAlign());
}

int32_t TOGrLibText::CheckFrame(DDataField& frame)
{
    return CheckFrameField(*GetTerminal(), frame);
}

int32_t TOGrLibText::CheckTextColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

int32_t TOGrLibText::CheckBgColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

int32_t TOGrLibText::CheckTableNo(DDataField& number)
{
    return TOTxLibText::CheckLibraryNumber(number);
}

int32_t TOGrLibText::CheckPositions(DDataField& positions)
{
    return TOTxLibText::CheckPositionsValue(positions, GetTerminal()->GetTOSetupMultiLanguage() ? 150 : 40);
}

int32_t TOGrLibText::CheckIndex(DDataField& index)
{
    return TOTxLibText::CheckIndexValue(index);
}

int32_t TOGrLibText::CheckAll(DBase& object, DDataField*& failing)
{
    DGrLibText& message = messageOf(object);
    const auto failed = [&failing](bool supported, int32_t code, DDataField& field) {
        return supported && FailsWith(code, field, failing);
    };
    int32_t code = 0;
    if (failed(true, code = CheckIOField(message.io), message.io)
        || failed(IsBgColorSupported(message.bgColor), code = CheckBgColor(message.bgColor), message.bgColor)
        || failed(IsTextColorSupported(message.textColor), code = CheckTextColor(message.textColor), message.textColor)
        || failed(IsFrameSupported(message.frame), code = CheckFrame(message.frame), message.frame)
        || failed(true, code = CheckTableNo(message.no), message.no)
        || failed(IsPositionsSupported(message.positions), code = CheckPositions(message.positions), message.positions)
        || failed(IsStartIndexSupported(message.startIndex), code = CheckIndex(message.startIndex), message.startIndex)
        || failed(IsEndIndexSupported(message.endIndex), code = CheckIndex(message.endIndex), message.endIndex)
        || failed(true, code = CheckAdjust(message.adjust), message.adjust))
        return code;
    return TOTxLibText::CheckIndexRange(message.startIndex.GetValue(), message.endIndex.GetValue());
}

void TOGrLibText::SetDefaults(DBase& object)
{
    DGrLibText& message = messageOf(object);
    message.io.SetText("");
    message.adjust.SetValue(3);
    message.frame.SetValue(0);
    message.no.SetValue(0);
    SetDefaultFont(*GetTerminal(), message);
    message.startIndex.SetValue(0);
    message.endIndex.SetValue(0);
}

void TOGrLibText_Q700_120z::SetDefaults(DBase& object)
{
    TOGrLibText::SetDefaults(object);
    DGrLibText& message = messageOf(object);
    Terminal& terminal = *GetTerminal();
    SetDefaultColors(terminal, message.textColor, message.bgColor);
    message.frame.SetValue(1);
}

} // namespace td
