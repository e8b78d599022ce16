#include "compiler/blocks/TOBlock.h"

#include "core/ProjectAccessors.h"
#include "core/fields/DIOValue.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/lists/KeyListSeams.h"
#include "terminal/Terminal.h"

namespace td {

namespace {

constexpr int32_t kTooSmall = 1003;
constexpr int32_t kTooLarge = 1004;
constexpr int32_t kMustBeBit = 1010;
constexpr int32_t kTooLong = 1015;
constexpr int32_t kBackgroundNotGraphic = 1084;
// A password of this length no longer fits the terminal.
constexpr size_t kPasswordLimit = 7;
constexpr int32_t kLastStatusBit = 7;

// The converter of the block's kind; null for a system block and for every other block.
TOBlock* KindConverter(Terminal& terminal, DBlock& block)
{
    if (block.IsTextBlock())
        return dynamic_cast<TOBlock*>(terminal.GetTOTextBlock());
    if (block.IsGraphicBlock() && !block.IsSystemBlock())
        return dynamic_cast<TOBlock*>(terminal.GetTOGraphicBlock());
    return nullptr;
}

// The first failing code of a check, with its field.
struct CheckRun {
    DDataField** failing;
    int32_t code = 0;

    template <class Field>
    bool run(int32_t result, Field& field)
    {
        if (result == 0 || result == kValidationOk)
            return false;
        code = result;
        if (failing)
            *failing = &field;
        return true;
    }
};

} // namespace

int32_t TOBlock::CheckField(DDataField&) { return 0; }
bool TOBlock::IsFieldSupported(DDataField&) { return true; }

bool TOBlock::hasTouchKeys()
{
    return GetTerminal()->GetTOGrTouchKey() != nullptr;
}

bool TOBlock::IsRecipeDirectorySupported()
{
    return IsRecipeDirectoriesEnabled();
}

bool TOBlock::IsCursorThicknessSupported(DBlock& block)
{
    TOBlock* kind = KindConverter(*GetTerminal(), block);
    if (!kind || (block.IsGraphicBlock() && hasTouchKeys()))
        return false;
    return kind->IsCursorThicknessSupported(block);
}

bool TOBlock::IsCursorColorSupported(DBlock& block)
{
    TOBlock* kind = KindConverter(*GetTerminal(), block);
    if (!kind || (block.IsGraphicBlock() && hasTouchKeys()))
        return false;
    return kind->IsCursorColorSupported(block);
}

bool TOBlock::IsPreloadBlockNoSupported(DBlock& block)
{
    TOBlock* kind = KindConverter(*GetTerminal(), block);
    return kind && kind->IsPreloadBlockNoSupported(block);
}

bool TOBlock::IsPreloadBlockSupported(DBlock& block)
{
    TOBlock* kind = KindConverter(*GetTerminal(), block);
    return kind && kind->IsPreloadBlockSupported(block);
}

bool TOBlock::IsStatusWordBitSupported(int32_t bit, int32_t blockNo)
{
    Terminal& terminal = *GetTerminal();
    switch (bit) {
    case 0:
    case 1:
    case 2:
    case 5:
    case 6:
        return true;
    case 3:
        return !hasTouchKeys();
    case 4:
        return !hasTouchKeys() && blockNo != terminal.GetSystemBlockNo7() &&
               blockNo != terminal.GetSystemBlockNo3() && blockNo != terminal.GetSystemBlockNo1();
    case 9:
        return terminal.GetTOSetupMultiLanguage() != nullptr &&
               (!terminal.IsSystemBlockNo(blockNo) || blockNo == terminal.GetSystemBlockNo2());
    default:
        return false;
    }
}

int32_t TOBlock::CheckAll(DBlock& block, DDataField** failing)
{
    if (failing)
        *failing = nullptr;
    CheckRun check{failing};
    const bool failed =
        check.run(CheckNo(block.no), block.no) || check.run(CheckBlockName(block.name), block.name) ||
        check.run(CheckIODisplay(block.ioDisplay), block.ioDisplay) ||
        check.run(CheckIOPrinter(block.ioPrinter), block.ioPrinter) ||
        check.run(CheckIOPrCompl(block.ioPrCompl), block.ioPrCompl) ||
        check.run(CheckPrComplIOReset(block.prComplIOReset), block.prComplIOReset) ||
        check.run(CheckStatusWord(block.statusWord), block.statusWord) ||
        (IsPasswordSupported() && check.run(CheckPassword(block.password), block.password)) ||
        (IsPreloadBlockNoSupported(block) && block.preloadBlock.GetValue() &&
         check.run(CheckPreloadBlockNo(block.preloadBlockNo), block.preloadBlockNo)) ||
        (IsPreloadBlockSupported(block) && check.run(CheckField(block.preloadBlock), block.preloadBlock)) ||
        (IsMailToSignalSupported() && check.run(CheckMailToSignal(block.mailToSignal), block.mailToSignal)) ||
        (IsIOMailComplSupported() && check.run(CheckIOMailCompl(block.ioMailCompl), block.ioMailCompl)) ||
        (IsMailToSupported() && check.run(CheckMailTo(block.mailTo), block.mailTo));
    return failed ? check.code : 0;
}

int32_t TOBlock::CheckMailTo(DString&)
{
    return IsMailToSupported() ? 0 : kValidationOk;
}

int32_t TOBlock::checkBitIO(DIOValue& io)
{
    if (const int32_t code = CheckIO(io))
        return code;
    return IsIOSet(io) && !IsDigitalIO(io) ? kMustBeBit : 0;
}

int32_t TOBlock::CheckIOMailCompl(DIOValue& io) { return checkBitIO(io); }
int32_t TOBlock::CheckMailToSignal(DIOValue& io) { return checkBitIO(io); }
int32_t TOBlock::CheckIOPrCompl(DIOValue& io) { return checkBitIO(io); }
int32_t TOBlock::CheckIOPrinter(DIOValue& io) { return checkBitIO(io); }
int32_t TOBlock::CheckIODisplay(DIOValue& io) { return checkBitIO(io); }

int32_t TOBlock::CheckCursorThickness(DUnsigned& thickness)
{
    if (thickness.GetValue() == 0)
        return kTooSmall;
    return thickness.GetValue() >= 4 ? kTooLarge : 0;
}

int32_t TOBlock::CheckCursorColor(DFColor& color)
{
    return GetTerminal()->CheckColor(color);
}

int32_t TOBlock::CheckPreloadBlockNo(DUnsigned& blockNo)
{
    Terminal& terminal = *GetTerminal();
    const int32_t number = static_cast<int32_t>(blockNo.GetValue());
    if (number > terminal.GetLastUserBlockNo() || terminal.IsSystemBlockNo(number))
        return kTooLarge;
    if (number < terminal.GetFirstBlockNo() || number == 0)
        return kTooSmall;
    DBlockContainer* blocks = GetBlockContainer();
    DBlock* background = blocks ? blocks->FindBlock(number) : nullptr;
    return background && background->IsGraphicBlock() ? 0 : kBackgroundNotGraphic;
}

int32_t TOBlock::CheckPassword(DString& password)
{
    return password.Get().size() >= kPasswordLimit ? kTooLong : 0;
}

int32_t TOBlock::CheckNo(DUnsigned& blockNo)
{
    Terminal& terminal = *GetTerminal();
    const int32_t number = static_cast<int32_t>(blockNo.GetValue());
    if (number > terminal.GetLastUserBlockNo() && !terminal.IsSystemBlockNo(number))
        return kTooLarge;
    return number < terminal.GetFirstBlockNo() ? kTooSmall : 0;
}

void TOBlock::resetHeader(DBlock& block)
{
    block.SetNo(0);
    block.name.SetText("");
    block.ioDisplay.SetRawText("");
    block.ioPrinter.SetRawText("");
    block.ioPrCompl.SetRawText("");
    block.prComplIOReset.SetValue(false);
    block.statusWord.SetValue(0);
    block.password.SetText("");
    block.preloadBlock.SetValue(false);
    block.preloadBlockNo.SetValue(0);
}

void TOBlock::SetDefaults(DBlock& block)
{
    resetHeader(block);
    block.bgColor.SetValue(15);
    block.fgColor.SetValue(0);
    block.cursorThickness.SetValue(1);
    block.cursorColor.SetValue(15);
}

uint32_t TOBlock::GetStatusBitMask(int32_t index, int32_t blockNo, int32_t& bit)
{
    uint32_t mask = index >= 1 && index <= 32 ? 1u << (index - 1) : 0;
    bit = index;
    if (index == 7) {
        if (IsStatusWordBitSupported(7, blockNo))
            bit = 7;
        else if (IsStatusWordBitSupported(8, blockNo))
            bit = 8;
    }
    if (bit > kLastStatusBit)
        mask >>= 1;
    return mask;
}

} // namespace td
