/*
 * Checks text blocks against their terminal model, gives their defaults and sizes, and turns them
 * into messages and back. Header and body are separate steps: a header reader fills a copy of the
 * block through readHeaderOfKind and reports whether the block is graphic, and a body reader then
 * adds the objects. The root body is a stream of characters with object records between them,
 * while later versions send a sequence of records. Writer and reader of one version must agree on
 * field order and on the conditions that leave a field out. The count sent in the later headers
 * comes from GetRecordCount, which has to follow how that version's Write splits static text.
 */
#include "compiler/blocks/TOTextBlock.h"

#include "compiler/SharedConversions.h"
#include "compiler/ValidationCodes.h"
#include "compiler/blocks/CheckRun.h"
#include "compiler/blocks/ObjectCodeLength.h"
#include "compiler/settings/TOSetup.h"
#include "core/DDataField.h"
#include "core/TypeRegistrySeam.h"
#include "core/fields/DFColor.h"
#include "core/fields/DFScreenSize.h"
#include "core/fields/DIOValue.h"
#include "objects/blocks/DKeyField.h"
#include "objects/blocks/DTextBlock.h"
#include "objects/lists/LanguageProject.h"
#include "objects/text/DTxStaticChar.h"
#include "objects/text/DTxStaticString.h"
#include "terminal/TDisplay.h"
#include "terminal/TFSecurityLevel.h"
#include "terminal/THardware.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"
#include "transfer/TransferStatus.h"

#include <algorithm>
#include <cstdio>
#include <list>
#include <string>
#include <vector>

namespace td {

namespace {

// The header sends the first eight keys of the keyboard before the record count.
constexpr int32_t kKeysBeforeCount = 8;
// The screen sizes of the smaller displays' new blocks: 4x20, 2x20 and 2x16.
constexpr int32_t kScreenSize4x20 = 4;
constexpr int32_t kScreenSize2x20 = 5;
constexpr int32_t kScreenSize2x16 = 6;
// The screen-size codes of the later headers.
constexpr int32_t kGraphicScreenCode = 0;
constexpr int32_t kMainScreenCode = 1;
constexpr int32_t kTextScreenCode = 2;

// Width 0 (rows ended by a carriage return) is unknown to the oldest text terminals.
int32_t CheckFixedWidth(DUnsigned& width)
{
    return width.GetValue() == 0 ? kValidationEntryNotValid : 0;
}

// The text objects of a block in its order, up to its end mark, which is never sent.
std::vector<DTxObject*> SentObjects(DTextBlock& block)
{
    // The vector borrows the objects from the block, so it is good just while the block keeps
    // them. Children that are no text objects are passed over without ending the walk.
    std::vector<DTxObject*> objects;
    DContainer::Position at;
    for (DBase* child = block.GetFirst(at); child; child = block.GetNext(at)) {
        auto* object = dynamic_cast<DTxObject*>(child);
        if (!object)
            continue;
        if (object->IsEndOfBlock())
            break;
        objects.push_back(object);
    }
    return objects;
}

// The cell after a character: a row of the width runs on into the next row; a free row
// ends only at a carriage return.
void NextCell(int32_t& row, int32_t& column, char c, int32_t width)
{
    // The condition itself advances the column for a fixed width, so the second branch is left to
    // free rows and no cell is counted twice. With width 20, a character in column 19 leads to
    // column 0 of the next row. A carriage return in a fixed row takes a cell like other
    // characters.
    if (width == 0 ? c == '\r' : ++column >= width) {
        ++row;
        column = 0;
    } else if (width == 0) {
        ++column;
    }
}

int32_t WidthOf(DBlock& block)
{
    // A block that is no text block has width 0, which writeHeaderH1 sends as "EOL".
    auto* text = dynamic_cast<DTextBlock*>(&block);
    return text ? text->GetWidth() : 0;
}

// The display's main text size: its character grid.
void SetMainSize(Terminal& terminal, DFScreenSize& screenSize)
{
    // Without a display the size stays as the caller passed it.
    if (const TDisplay* display = terminal.GetDisplay())
        screenSize.SetRowsColumns(display->GetCharacterRows(), display->GetCharacterColumns());
}

// The display's alternative text size: the screen of its text blocks, where it has one.
void SetTextScreenSize(Terminal& terminal, DFScreenSize& screenSize)
{
    const TDisplay* display = terminal.GetDisplay();
    if (display && display->IsTextDisplay())
        screenSize.SetRowsColumns(display->GetTextRows(), display->GetTextColumns());
    else
        SetMainSize(terminal, screenSize);
}

bool IsMultiLanguageProject()
{
    // Decides whether static strings travel whole or split at their line breaks. No current
    // project counts as a single language.
    LanguageProject* project = GetCurrentLanguageProject();
    return project && project->IsMultiLanguageOn();
}

int32_t Failing(int32_t code, DDataField& field, DDataField** failing)
{
    // Callers that want just the code may pass null for failing.
    if (failing)
        *failing = &field;
    return code;
}

} // namespace

int32_t TOTextBlock::CheckNo(DUnsigned& blockNo)
{
    Terminal& terminal = *GetTerminal();
    // Held in 64 bits with a sign, so a large unsigned number cannot turn negative and pass the
    // upper limit.
    const int64_t number = blockNo.GetValue();
    if (number > terminal.GetLastUserBlockNo())
        return kValidationTooLarge;
    return number < terminal.GetFirstBlockNo() ? kValidationTooSmall : 0;
}

bool TOTextBlock::IsScreenSizeSupported()
{
    const TDisplay* display = GetTerminal()->GetDisplay();
    return display && display->GetDisplayKind() == TDisplay::kCharacterDisplay;
}

int32_t TOTextBlock::CheckBlockWidth(DUnsigned&) { return 0; }

int32_t TOTextBlock::CheckScreenSize(DFScreenSize& screenSize)
{
    const TDisplay* display = GetTerminal()->GetDisplay();
    // Displays that are not character displays accept whatever size the block holds, as does a
    // model without a display.
    if (!display || display->GetDisplayKind() != TDisplay::kCharacterDisplay)
        return kValidationOk;
    const int32_t rows = screenSize.GetRows();
    const int32_t columns = screenSize.GetColumns();
    if (rows == display->GetCharacterRows() && columns == display->GetCharacterColumns())
        return 0;
    if (display->IsTextDisplay() && rows == display->GetTextRows() && columns == display->GetTextColumns())
        return 0;
    // A size that matches neither grid of the display passes just when it is the report size.
    return screenSize.GetValue() == DFScreenSize::kReport ? 0 : kValidationOutOfRange;
}

int32_t TOTextBlock::GetMaxColumns(DTextBlock&) { return 0; }
// The limit of 150 columns applies to free rows; a block with a fixed width answers 0, as the root
// does.
int32_t TOTextBlock_90::GetMaxColumns(DTextBlock& block) { return block.GetWidth() == 0 ? 150 : 0; }

int32_t TOTextBlock_10::CheckBlockWidth(DUnsigned& width) { return CheckFixedWidth(width); }
int32_t TOTextBlock_40::CheckBlockWidth(DUnsigned& width) { return CheckFixedWidth(width); }

bool TOTextBlock_Q700::IsFgColorSupported() { return GetTerminal()->IsColorDisplay(); }
bool TOTextBlock_Q700::IsBgColorSupported() { return GetTerminal()->IsColorDisplay(); }
int32_t TOTextBlock_Q700::CheckFgColor(DFColor& color) { return GetTerminal()->CheckColor(color); }
int32_t TOTextBlock_Q700::CheckBgColor(DFColor& color) { return GetTerminal()->CheckColor(color); }

bool TOTextBlock_Q700::IsStatusWordBitSupported(int32_t bit, int32_t blockNo)
{
    // Bit 6 depends on the touch keys alone, without asking the inherited rule. The other bits are
    // left to the older version.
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
    // Bits 3 and 4 are refused here and bit 8 one step further up, in TOTextBlock_Q200; the rest
    // follow TOTextBlock_Q300.
    return bit != 3 && bit != 4 && TOTextBlock_Q200::IsStatusWordBitSupported(bit, blockNo);
}


// ---- checks and defaults ----------------------------------------------------------------------

int32_t TOTextBlock::CheckAll(DTextBlock& block, DDataField** failing)
{
    // The shared block checks come first, so their failing field is reported before a bad width.
    if (const int32_t code = TOBlock::CheckAll(block, failing))
        return code;
    if (IsBlockWidthSupported()) {
        const int32_t code = CheckBlockWidth(block.blockWidth);
        // A nonzero code need not stop the check: one that EndsCheckWalk lets pass is dropped, and
        // the walk goes on.
        if (EndsCheckWalk(code))
            return Failing(code, block.blockWidth, failing);
    }
    return 0;
}

int32_t TOTextBlock_Q700::CheckAll(DTextBlock& block, DDataField** failing)
{
    // The order fixes which field is reported when several are wrong: the inherited fields, the
    // background, the foreground, then the security level.
    if (const int32_t code = TOTextBlock_90_11::CheckAll(block, failing))
        return code;
    if (const int32_t code = CheckBgColor(block.bgColor); EndsCheckWalk(code))
        return Failing(code, block.bgColor, failing);
    if (const int32_t code = CheckFgColor(block.fgColor); EndsCheckWalk(code))
        return Failing(code, block.fgColor, failing);
    // Models without a security level field skip this check, whatever the block holds.
    if (const TFSecurityLevel* level = GetTerminal()->GetSecurityLevelField()) {
        if (const int32_t code = level->Check(block.securityLevel); EndsCheckWalk(code))
            return Failing(code, block.securityLevel, failing);
    }
    return 0;
}

// The header readers may be given a block of another kind than text. A text block goes through the
// virtual SetDefaults and so gets its version's own values; another block gets those of the
// model's block converter, or a plain header reset when there is none.
void TOTextBlock::setDefaultsOf(DBlock& block)
{
    if (auto* text = dynamic_cast<DTextBlock*>(&block)) {
        SetDefaults(*text);
        return;
    }
    if (auto* root = dynamic_cast<TOBlock*>(GetTerminal()->GetTOBlock()))
        root->SetDefaults(block);
    else
        resetHeader(block);
}

void TOTextBlock::SetDefaults(DTextBlock& block)
{
    // Header and width are set by a step of their own, so that a version can use them without
    // taking over the screen size.
    setHeaderAndWidthDefaults(block);
    SetMainSize(*GetTerminal(), block.screenSize);
}

void TOTextBlock::setHeaderAndWidthDefaults(DTextBlock& block)
{
    // The block converter of the model gives the header's defaults.
    if (auto* root = dynamic_cast<TOBlock*>(GetTerminal()->GetTOBlock()))
        root->SetDefaults(block);
    else
        resetHeader(block);
    // Width 0 stands for free rows, which end at a carriage return.
    block.blockWidth.SetValue(0);
}

void TOTextBlock_Q700::SetDefaults(DTextBlock& block)
{
    // The screen size keeps what the block holds (8 x 40 in a new one): the display's own
    // grid, which is no size of the table, would read as the terminal default and stay so
    // when the project moves to a character display.
    setHeaderAndWidthDefaults(block);
    block.bgColor.SetValue(15);
    block.fgColor.SetValue(0);
    block.securityLevel.SetValue(0);
}

void TOTextBlock_Q700_110::SetDefaults(DTextBlock& block)
{
    // The inherited defaults run first because they set the same two colours; in the other order
    // these values would be lost.
    TOTextBlock_Q700::SetDefaults(block);
    block.bgColor.SetValue(1);
    block.fgColor.SetValue(15);
}

void TOTextBlock_Q300::SetDefaults(DTextBlock& block)
{
    TOTextBlock_Q700_120::SetDefaults(block);
    // Puts in the display's grid, which TOTextBlock_Q700 deliberately leaves alone.
    SetMainSize(*GetTerminal(), block.screenSize);
}

void TOTextBlock_Q200::SetDefaults(DTextBlock& block)
{
    // Goes straight to the root and passes over the defaults of TOTextBlock_Q300 and
    // TOTextBlock_Q700, so their colours and security level are not applied here.
    TOTextBlock::SetDefaults(block);
    // Must follow the call above, which sets the display's own grid. The two smaller models below
    // replace the value again in the same way.
    block.screenSize.SetValue(kScreenSize4x20);
}

void TOTextBlock_Q100::SetDefaults(DTextBlock& block)
{
    TOTextBlock_Q200::SetDefaults(block);
    block.screenSize.SetValue(kScreenSize2x20);
}

void TOTextBlock_Q50::SetDefaults(DTextBlock& block)
{
    TOTextBlock_Q100::SetDefaults(block);
    block.screenSize.SetValue(kScreenSize2x16);
}

void TOTextBlock_Q610_600::SetDefaults(DTextBlock& block)
{
    TOTextBlock_Q700_200::SetDefaults(block);
    block.bgColor.SetValue(0);
    block.fgColor.SetValue(15);
}

void TOTextBlock_TAVIRO41_420::SetDefaults(DTextBlock& block)
{
    // The parent has just set 0 and 15; this version swaps them to 15 and 0.
    TOTextBlock_Q610_600::SetDefaults(block);
    block.bgColor.SetValue(15);
    block.fgColor.SetValue(0);
}

// ---- screen sizes -----------------------------------------------------------------------------

int32_t TOTextBlock::EncodeScreenSize(DFScreenSize&, bool graphic)
{
    // In the root 1 means graphic and 0 text. TOTextBlock_Q300 uses 0 for graphic, so a version
    // that overrides this must override DecodeScreenSize with it.
    return graphic ? 1 : 0;
}

// The code tells only the kind of block. The screen size keeps what the reader's defaults
// gave it: 0 is no size of the field, and a block read back would differ from the one sent.
void TOTextBlock::DecodeScreenSize(int32_t code, DFScreenSize&, bool& graphic)
{
    graphic = code != 0;
}

int32_t TOTextBlock_Q300::EncodeScreenSize(DFScreenSize& screenSize, bool graphic)
{
    if (graphic)
        return kGraphicScreenCode;
    // On a display without a second text size this holds the main grid. A block of that size is
    // then sent as 2 instead of 1, and DecodeScreenSize turns the 2 back into the same main grid.
    DFScreenSize textScreen;
    SetTextScreenSize(*GetTerminal(), textScreen);
    return screenSize.GetValue() == textScreen.GetValue() ? kTextScreenCode : kMainScreenCode;
}

void TOTextBlock_Q300::DecodeScreenSize(int32_t code, DFScreenSize& screenSize, bool& graphic)
{
    // A graphic block leaves the screen size untouched. Codes other than 0 and 2 are read as the
    // main size, not refused.
    graphic = code == kGraphicScreenCode;
    if (code == kTextScreenCode)
        SetTextScreenSize(*GetTerminal(), screenSize);
    else if (code != kGraphicScreenCode)
        SetMainSize(*GetTerminal(), screenSize);
}

int32_t TOTextBlock::encodeScreenSizeOf(DBlock& block)
{
    if (auto* text = dynamic_cast<DTextBlock*>(&block))
        return EncodeScreenSize(text->screenSize, false);
    // A block that is no text block is encoded as graphic. The graphic code does not depend on a
    // size, so an empty one fills the parameter.
    DFScreenSize none;
    return EncodeScreenSize(none, true);
}

// ---- sizes and counts -------------------------------------------------------------------------

int32_t TOTextBlock::GetObjectCount(DBlock& block)
{
    // This is the number the later headers announce. For a text block it counts records to be
    // sent, which can be more or fewer than the objects it holds.
    auto* text = dynamic_cast<DTextBlock*>(&block);
    return text ? GetRecordCount(*text) : block.GetCount();
}

int32_t TOTextBlock_Q700::GetRecordCount(DTextBlock& block)
{
    // A static string counts once per character that is neither a blank nor a carriage return,
    // since this version sends text character by character: "AB C\rD" counts 4. A static character
    // counts unless it is a blank, and another object counts once.
    int32_t count = 0;
    for (DTxObject* object : SentObjects(block)) {
        if (object->IsStaticString()) {
            const std::string text = static_cast<DTxStaticString*>(object)->GetText();
            count += static_cast<int32_t>(std::count_if(text.begin(), text.end(),
                                                        [](char c) { return c != ' ' && c != '\r'; }));
        } else if (!object->IsStaticChar() || static_cast<DTxStaticChar*>(object)->GetChar() != ' ') {
            ++count;
        }
    }
    return count;
}

int32_t TOTextBlock_Q700_110::GetRecordCount(DTextBlock& block)
{
    const bool multiLanguage = IsMultiLanguageProject();
    int32_t count = 0;
    for (DTxObject* object : SentObjects(block)) {
        // Has to split in the same way as Write below: one record per piece in a single-language
        // project, one for the whole string in a multi-language project. A change to one without
        // the other makes the announced count differ from the body.
        if (object->IsStaticString() && !multiLanguage) {
            std::list<std::unique_ptr<DTxStaticString>> pieces;
            static_cast<DTxStaticString*>(object)->SplitAtLineBreaks(pieces);
            count += static_cast<int32_t>(pieces.size());
        } else if (!object->IsStaticChar() || static_cast<DTxStaticChar*>(object)->GetChar() != ' ') {
            ++count;
        }
    }
    return count;
}

int32_t TOTextBlock_Q700::GetCompiledSize(DBase& object)
{
    Terminal& terminal = *GetTerminal();
    // Models that do not compute sizes get a flat 300, whatever the block contains.
    if (!terminal.ComputesObjectSizes())
        return 300;
    auto* block = dynamic_cast<DBlock*>(&object);
    // Without a block the answer is the sum of the terminal's fixed parts.
    if (!block)
        return 2 * (terminal.GetRecordSizePartA() + terminal.GetRecordSizePartB() + terminal.GetRecordSizePartC()) +
               1 + terminal.GetRecordSizePartD() + terminal.GetRecordSizePartE() + 1;
    std::unique_ptr<DTextBlock> other;
    int32_t size = computeHeaderSize(*block, newBlockForSizes(other));
    if (IsRecipeDirectorySupported())
        size += 3;
    return size;
}

int32_t TOTextBlock_Q700_200::GetCompiledSize(DBase& object)
{
    int32_t size = TOTextBlock_Q700_120::GetCompiledSize(object);
    auto* block = dynamic_cast<DBlock*>(&object);
    // Nothing is added to the flat size or to the size without a block; the 3 bytes below belong
    // to a computed size.
    if (!block || !GetTerminal()->ComputesObjectSizes())
        return size;
    std::unique_ptr<DTextBlock> other;
    // The preload number takes memory just when it differs from that of a new block.
    if (!block->preloadBlockNo.IsEqual(newBlockForSizes(other).preloadBlockNo))
        size += 3;
    return size;
}

// ---- headers ----------------------------------------------------------------------------------

int32_t TOTextBlock::writeHeaderH1(TransferMessage& message, DBlock& block)
{
    // The field order here is the one readHeaderH1 expects. A width of 0 goes out as "EOL" and
    // another width as a number, while the status word travels as decimal text. The chain stops at
    // the first field that cannot be added.
    const int32_t width = WidthOf(block);
    const bool ok = message.AddShort(block.GetNo()) && message.AddString(GetTerminalIOText(block.ioDisplay)) &&
                    message.AddString(GetTerminalIOText(block.ioPrinter)) &&
                    (width == 0 ? message.AddString("EOL") : message.AddShort(width)) &&
                    message.AddString(GetTerminalIOText(block.ioPrCompl)) &&
                    message.AddString(block.prComplIOReset.GetValue() ? "Y" : "N") &&
                    message.AddString(std::to_string(block.statusWord.GetValue()));
    return ok ? 1 : 0;
}

int32_t TOTextBlock::writeHeaderH2(TransferMessage& message, DBlock& block)
{
    // The password comes between the older header and the keys, and just for versions that support
    // it. The reader tests the same condition; otherwise it would take the first key for a
    // password.
    if (!writeHeaderH1(message, block) || (IsPasswordSupported() && !message.AddString(block.password.Get())))
        return 0;
    // 0 to -1 is an empty range, the starting point in case the keyboard gives no keys.
    int32_t first = 0;
    int32_t last = -1;
    keyboardRange(first, last);
    return writeKeys(message, block, first, last);
}

int32_t TOTextBlock::WriteHeader(TransferMessage& message, DBlock& block) { return writeHeaderH1(message, block); }
int32_t TOTextBlock_50_3::WriteHeader(TransferMessage& message, DBlock& block) { return writeHeaderH2(message, block); }

int32_t TOTextBlock_90::WriteHeader(TransferMessage& message, DBlock& block)
{
    // The terminal reads a graphic flag (never set here) and a 1 after the keys.
    return writeHeaderH2(message, block) && message.AddShort(0) && message.AddShort(1) ? 1 : 0;
}

void TOTextBlock::readHeaderH1(HeaderFieldReader& fields, DBlock& copy, int32_t& width)
{
    // The width goes back through the parameter and not into the copy. An empty or unread width
    // field leaves the caller's value alone, which lets readOldHeader tell a width that was not
    // sent from a width of 0.
    TransferMessage& message = fields.Message();
    fields.Number(copy.no);
    fields.IOText(copy.ioDisplay);
    fields.IOText(copy.ioPrinter);
    std::string text;
    if (message.ReadString(text) && !message.WasFieldEmpty()) {
        // "EOL" and any other text that is no number stand for free rows.
        long long value = 0;
        // Leading digits are enough, so "20x" is read as 20, while "EOL" gives no number and
        // becomes 0.
        if (std::sscanf(text.c_str(), "%lld", &value) != 1)
            value = 0;
        auto* textBlock = dynamic_cast<DTextBlock*>(&copy);
        // A negative width breaks off the header. The upper limit comes from the width field and
        // can be tested just for a text block.
        if (value < 0 || (textBlock && value > static_cast<long long>(textBlock->blockWidth.GetMax())))
            fields.Break();
        else
            width = static_cast<int32_t>(value);
    }
    fields.IOText(copy.ioPrCompl);
    // The first letter decides: Y or y sets the reset, other text clears it, and an empty field
    // keeps the present value.
    if (message.ReadString(text) && !message.WasFieldEmpty())
        copy.prComplIOReset.SetValue(text[0] == 'Y' || text[0] == 'y');
    fields.Number(copy.statusWord);
}

int32_t TOTextBlock::readHeaderOfKind(TransferMessage& message, DBlock& block, bool& graphic, bool sentGraphic,
                                      const std::function<int32_t(DBlock&, HeaderFieldReader&, bool&)>& read)
{
    // The value of sentGraphic passed in is the kind assumed when the message does not tell; the
    // read function changes it when a flag arrives. It works on a copy of the block.
    const int32_t result = readHeaderIntoCopy(
        message, block, [&](DBlock& copy, HeaderFieldReader& fields) { return read(copy, fields, sentGraphic); });
    // After a failed allocation the caller's graphic keeps its value. After another failure it is
    // still set.
    if (message.status == TransferStatus::AllocFailed)
        return 0;
    graphic = sentGraphic;
    return result;
}

int32_t TOTextBlock::readOldHeader(TransferMessage& message, DBlock& block, bool& graphic, bool withKeys,
                                   bool withGraphicFlag)
{
    // -1 means that no width was received; 0 is a real value and means free rows.
    int32_t width = -1;
    const int32_t result = readHeaderOfKind(
        message, block, graphic, false, [&](DBlock& copy, HeaderFieldReader& fields, bool& sentGraphic) {
            readHeaderH1(fields, copy, width);
            if (!withKeys) {
                // The oldest header may carry the password as an eighth text.
                fields.Text(copy.password);
                return 1;
            }
            // From here on the order mirrors writeHeaderH2: the password where supported, then the
            // keyboard's keys.
            if (IsPasswordSupported())
                fields.Text(copy.password);
            int32_t first = 0;
            int32_t last = -1;
            keyboardRange(first, last);
            // Keys that cannot be read end the header, since the position of the fields after them
            // is no longer known.
            if (!readKeys(message, copy, first, last)) {
                fields.Break();
                return 0;
            }
            uint32_t flag = 0;
            // A missing or empty flag leaves the block a text block, the kind passed in above.
            if (withGraphicFlag && message.ReadUnsignedLong(flag) && !message.WasFieldEmpty())
                sentGraphic = flag != 0;
            return 1;
        });
    if (!result && message.status == TransferStatus::AllocFailed)
        return 0;
    // The header comes before the body: the block has no rows yet to lay out anew.
    auto* text = dynamic_cast<DTextBlock*>(&block);
    // The width is set on the block itself after the copy was handled. If none was received, the
    // block keeps its own.
    if (text && width >= 0)
        text->blockWidth.SetValue(static_cast<uint32_t>(width));
    return result;
}

int32_t TOTextBlock::ReadHeader(TransferMessage& message, DBlock& block, bool& graphic)
{
    return readOldHeader(message, block, graphic, false, false);
}

int32_t TOTextBlock_50_3::ReadHeader(TransferMessage& message, DBlock& block, bool& graphic)
{
    return readOldHeader(message, block, graphic, true, false);
}

int32_t TOTextBlock_90::ReadHeader(TransferMessage& message, DBlock& block, bool& graphic)
{
    return readOldHeader(message, block, graphic, true, true);
}

int32_t TOTextBlock::writeHeaderH4(TransferMessage& message, DBlock& block, int32_t lastKey)
{
    // lastKey limits how many keys stand before the count. Versions that pass less than the full
    // keyboard can send the remaining keys after it.
    if (!writeNamedHeader(message, block, lastKey))
        return 0;
    // The reader asks the terminal the same question. Were the two to differ, the screen code and
    // the count would be taken for each other.
    if (GetTerminal()->WritesTextBlockScreenFlag() && !message.AddShort(encodeScreenSizeOf(block)))
        return 0;
    return message.AddWord(static_cast<uint32_t>(GetObjectCount(block))) ? 1 : 0;
}

void TOTextBlock::readHeaderH4(HeaderFieldReader& fields, DBlock& copy, int32_t lastKey, bool& graphic)
{
    TransferMessage& message = fields.Message();
    Terminal& terminal = *GetTerminal();
    // Must come before the first field is read: fields the message leaves out or empty then show
    // the version's defaults instead of the copy's former values.
    setDefaultsOf(copy);
    fields.Number(copy.no);
    fields.Text(copy.name);
    // The two colours are read just for a colour display; reading them for another one would use
    // up the signals that follow.
    if (terminal.IsColorDisplay()) {
        fields.Number(copy.bgColor);
        fields.Number(copy.fgColor);
    }
    fields.IOText(copy.ioDisplay);
    fields.IOText(copy.ioPrinter);
    GetIO(message, copy.ioPrCompl, copy.prComplIOReset);
    fields.Number(copy.statusWord);
    fields.Number(copy.securityLevel);
    int32_t first = 0;
    int32_t last = -1;
    keyboardRange(first, last);
    // The smaller limit wins. With keys 1 to 24 and a lastKey of 8, keys 1 to 8 are read here; on
    // a keyboard with keys 1 to 5, reading ends at 5.
    if (!readKeys(message, copy, first, std::min(last, lastKey)))
        fields.Break();
    uint32_t code = 0;
    if (terminal.WritesTextBlockScreenFlag() && message.ReadUnsignedLong(code) && !message.WasFieldEmpty()) {
        auto* text = dynamic_cast<DTextBlock*>(&copy);
        // Takes the decoded size when the block is no text block and has no screen size of its
        // own.
        DFScreenSize none;
        DecodeScreenSize(static_cast<int32_t>(code), text ? static_cast<DFScreenSize&>(text->screenSize) : none,
                         graphic);
    }
    uint32_t ignoredCount = 0;
    // Read to move past it. The body is read up to its end, not by this count.
    message.ReadUnsignedLong(ignoredCount);
}

int32_t TOTextBlock_Q700::WriteHeader(TransferMessage& message, DBlock& block)
{
    int32_t first = 0;
    int32_t last = -1;
    keyboardRange(first, last);
    // The last key is inclusive, hence the - 1: if the keyboard starts at key 1, the keys before
    // the count are 1 to 8.
    return writeHeaderH4(message, block, first + kKeysBeforeCount - 1);
}

int32_t TOTextBlock_Q700::ReadHeader(TransferMessage& message, DBlock& block, bool& graphic)
{
    return readHeaderOfKind(
        message, block, graphic, true, [&](DBlock& copy, HeaderFieldReader& fields, bool& sentGraphic) {
            int32_t first = 0;
            int32_t last = -1;
            keyboardRange(first, last);
            readHeaderH4(fields, copy, first + kKeysBeforeCount - 1, sentGraphic);
            return 1;
        });
}

int32_t TOTextBlock_Q300::WriteHeader(TransferMessage& message, DBlock& block)
{
    Terminal& terminal = *GetTerminal();
    int32_t first = 0;
    int32_t last = -1;
    keyboardRange(first, last);
    // The full keyboard goes before the count here, unlike in TOTextBlock_Q700, so no keys follow
    // it.
    if (!writeHeaderH4(message, block, last))
        return 0;
    // The key field is part of the record just for models with such keys. If the model has them
    // but no converter for the field, the header fails.
    if (terminal.GetKeyFieldKeys()) {
        TObject* keyField = terminal.GetTOKeyField();
        if (!keyField || !keyField->Put(message, block.GetKeyField()))
            return 0;
    }
    return WriteExtension(message, block);
}

int32_t TOTextBlock_Q300::ReadHeader(TransferMessage& message, DBlock& block, bool& graphic)
{
    Terminal& terminal = *GetTerminal();
    // The block is assumed to be text until a screen code says otherwise; TOTextBlock_Q700 assumes
    // graphic.
    return readHeaderOfKind(
        message, block, graphic, false, [&](DBlock& copy, HeaderFieldReader& fields, bool& sentGraphic) {
            int32_t first = 0;
            int32_t last = -1;
            keyboardRange(first, last);
            readHeaderH4(fields, copy, last, sentGraphic);
            if (terminal.GetKeyFieldKeys()) {
                TObject* keyField = terminal.GetTOKeyField();
                if (keyField)
                    keyField->Get(message, copy.GetKeyField());
            }
            return ReadExtension(message, copy);
        });
}

int32_t TOTextBlock_Q50::WriteHeader(TransferMessage& message, DBlock& block)
{
    int32_t first = 0;
    int32_t last = -1;
    keyboardRange(first, last);
    // This header carries just the number, the keys, the screen code and the count. Name, signals
    // and status word are not sent, so the reader takes them from the defaults.
    if (!message.AddShort(block.GetNo()) || !writeKeys(message, block, first, last))
        return 0;
    if (GetTerminal()->WritesTextBlockScreenFlag() && !message.AddShort(encodeScreenSizeOf(block)))
        return 0;
    return message.AddWord(static_cast<uint32_t>(GetObjectCount(block))) ? 1 : 0;
}

int32_t TOTextBlock_Q50::ReadHeader(TransferMessage& message, DBlock& block, bool& graphic)
{
    // Without a screen flag on the line the block is of the kind the display shows.
    const TDisplay* display = GetTerminal()->GetDisplay();
    // A model without a display counts as graphic.
    const bool graphicDisplay = !display || display->GetDisplayKind() != TDisplay::kCharacterDisplay;
    return readHeaderOfKind(
        message, block, graphic, graphicDisplay, [&](DBlock& copy, HeaderFieldReader& fields, bool& sentGraphic) {
            // Most of the block is not in this header, so the defaults are what the block shows
            // after reading.
            setDefaultsOf(copy);
            fields.Number(copy.no);
            int32_t first = 0;
            int32_t last = -1;
            keyboardRange(first, last);
            if (!readKeys(message, copy, first, last)) {
                fields.Break();
                return 0;
            }
            uint32_t code = 0;
            if (GetTerminal()->WritesTextBlockScreenFlag() && message.ReadUnsignedLong(code) &&
                !message.WasFieldEmpty()) {
                auto* text = dynamic_cast<DTextBlock*>(&copy);
                DFScreenSize none;
                DecodeScreenSize(static_cast<int32_t>(code), text ? static_cast<DFScreenSize&>(text->screenSize) : none,
                                 sentGraphic);
            }
            uint32_t ignoredCount = 0;
            message.ReadUnsignedLong(ignoredCount);
            return 1;
        });
}

int32_t TOTextBlock_Q700_200::WriteHeader(TransferMessage& message, DBlock& block)
{
    int32_t first = 0;
    int32_t last = -1;
    keyboardRange(first, last);
    // The keys travel in two parts: the inherited header sends the first eight, and the rest
    // follow the cursor fields and the preload number. With keys 1 to 24 these are 1 to 8 and 9 to
    // 24. The reader has to split them at the same key.
    const bool ok = TOTextBlock_Q700_120::WriteHeader(message, block) &&
                    message.AddWord(block.cursorColor.GetValue()) &&
                    message.AddWord(block.cursorThickness.GetValue()) &&
                    message.AddShort(static_cast<int32_t>(block.preloadBlockNo.GetValue())) &&
                    writeKeys(message, block, first + kKeysBeforeCount, last) && WriteExtension(message, block);
    return ok ? 1 : 0;
}

int32_t TOTextBlock_Q700_200::ReadHeader(TransferMessage& message, DBlock& block, bool& graphic)
{
    return readHeaderOfKind(
        message, block, graphic, true, [&](DBlock& copy, HeaderFieldReader& fields, bool& sentGraphic) {
            int32_t first = 0;
            int32_t last = -1;
            keyboardRange(first, last);
            readHeaderH4(fields, copy, first + kKeysBeforeCount - 1, sentGraphic);
            fields.Number(copy.cursorColor);
            fields.Number(copy.cursorThickness);
            // The preload switch is not sent but derived from the number: above 0 it is on, at 0
            // off. If no number is read, the switch keeps its default.
            if (fields.Number(copy.preloadBlockNo))
                copy.preloadBlock.SetValue(copy.preloadBlockNo.GetValue() > 0);
            if (!readKeys(message, copy, first + kKeysBeforeCount, last)) {
                fields.Break();
                return 0;
            }
            return ReadExtension(message, copy);
        });
}

int32_t TOTextBlock_Q900::WriteHeader(TransferMessage& message, DBlock& block)
{
    // The header is left to the model's block converter. A model whose block converter is of
    // another family cannot send or read this header and gets 0.
    auto* header = dynamic_cast<TOBlock_Q900*>(GetTerminal()->GetTOBlock());
    return header ? header->WriteHeader(message, block) : 0;
}

int32_t TOTextBlock_Q900::ReadHeader(TransferMessage& message, DBlock& block, bool& graphic)
{
    auto* header = dynamic_cast<TOBlock_Q900*>(GetTerminal()->GetTOBlock());
    return header ? header->ReadHeader(message, block, graphic) : 0;
}

// ---- bodies -----------------------------------------------------------------------------------

bool TOTextBlock::sendsChar(char c)
{
    // Used where static text is sent as records. A blank is never worth a record, because the
    // characters around it are sent with their own positions.
    if (c == ' ')
        return false;
    if (c != '\r')
        return true;
    // Terminals that take their settings once end their rows themselves.
    auto* setup = dynamic_cast<TOSetup*>(GetTerminal()->GetTOSetup());
    // A model without a setup converter gets its carriage returns.
    return !setup || !setup->IsSentOnce();
}

bool TOTextBlock::writeObjectRecord(TransferMessage& message, DBase& object, bool withLeadingEnd)
{
    Terminal& terminal = *GetTerminal();
    const bool written = writeWholeRecord(
        message,
        [&] {
            // The leading record end is needed in the root's body, where records stand among plain
            // characters: Read takes a byte as text until a record end announces an object. Bodies
            // made of records do without it.
            return (!withLeadingEnd || message.EndRecord()) && message.AddObjectCode(terminal.GetObjectCode(object)) &&
                   object.Compile(message) && message.EndRecord();
        },
        object);
    // Progress grows by the object's compiled size, not by the bytes sent, and just after the
    // record was written.
    if (written)
        if (TObject* converter = terminal.GetTOForType(object.GetTypeId()))
            message.progressBytes += static_cast<uint32_t>(converter->GetCompiledSize(object));
    return written;
}

int32_t TOTextBlock::Write(TransferMessage& message, DBlock& block)
{
    auto* text = dynamic_cast<DTextBlock*>(&block);
    if (!text || !BeginBlockMessage(message, block))
        return 0;
    // The row and column follow the cell the terminal would fill next. Plain characters carry no
    // position, so gaps have to be sent as blanks.
    const int32_t width = text->GetWidth();
    int32_t row = 0;
    int32_t column = 0;
    auto put = [&](char c, DBase& item) {
        if (!writeWholeRecord(message, [&] { return message.AppendChar(c, false); }, item))
            return false;
        ++message.progressBytes;
        return true;
    };
    for (DTxObject* object : SentObjects(*text)) {
        // Blanks up to the object; rows of free length are never filled across their end.
        while ((width > 0 && row < object->GetRow()) || (row == object->GetRow() && column < object->GetColumn())) {
            if (!put(' ', *object))
                return 0;
            // With width 20, the cell at row 0, column 18 and an object at row 1, column 2, four
            // blanks go out: two to the end of the row and two in the next.
            NextCell(row, column, ' ', width);
        }
        if (object->IsStaticChar()) {
            if (!put(static_cast<DTxStaticChar*>(object)->GetChar(), *object))
                return 0;
        } else if (object->IsStaticString()) {
            for (const char c : static_cast<DTxStaticString*>(object)->GetText()) {
                if (!put(c, *object))
                    return 0;
            }
        } else if (!writeObjectRecord(message, *object, true)) {
            return 0;
        }
        // The next cell is taken from the object's own end, which covers both text and objects
        // that take several cells.
        row = object->EndRowFor(width);
        column = object->EndColumnFor(width);
    }
    return EndBlockMessage(message) ? 1 : 0;
}

std::unique_ptr<DBase> TOTextBlock::createObject(TransferMessage& message, DTextBlock& block, const char* code)
{
    Terminal& terminal = *GetTerminal();
    std::unique_ptr<DBase> object = terminal.CreateObjectOfCode(code);
    // The code is known but no object came, which can just be a failed allocation here and ends
    // the transfer. An unknown code or a type without a converter costs just that object. The
    // callers get null in each case and tell them apart by the status.
    if (!object && terminal.GetTypeIdOfObjectCode(code) != 0) {
        message.status = TransferStatus::AllocFailed;
        return nullptr;
    }
    if (!object) {
        LeaveOutOfBlock(message, block, UnknownObjectKind(code));
        return nullptr;
    }
    if (!terminal.GetTOForType(object->GetTypeId())) {
        LeaveOutOfBlock(message, block, td::GetTypeDisplayName(object->GetTypeId()));
        return nullptr;
    }
    return object;
}

void TOTextBlock::takeObject(TransferMessage& message, DTextBlock& block, std::unique_ptr<DBase> object)
{
    const int32_t type = object->GetTypeId();
    auto* character = dynamic_cast<DTxStaticChar*>(object.get());
    // An empty cell is not stored as an object, so a blank is reported and left out.
    if (character && character->GetChar() == ' ') {
        LeaveOutOfBlock(message, block, td::GetTypeDisplayName(type));
        return;
    }
    // The block takes the object over when AddTail succeeds, and the pointer is released after
    // that. A refused object is still owned here and is freed on return.
    if (!dynamic_cast<DTxObject*>(object.get()) || !block.CanContain(type) || !block.AddTail(object.get())) {
        LeaveOutOfBlock(message, block, td::GetTypeDisplayName(type));
        return;
    }
    DBase& added = *object.release();
    if (TObject* converter = GetTerminal()->GetTOForType(type))
        message.progressBytes += static_cast<uint32_t>(converter->GetCompiledSize(added));
}

int32_t TOTextBlock::Read(TransferMessage& message, DBlock& block)
{
    auto* text = dynamic_cast<DTextBlock*>(&block);
    if (!text)
        return 0;
    const int32_t width = text->GetWidth();
    char code[kMaxObjectCodeLength + 1] = {};
    // The body runs up to the group end. Within it a record end starts an object record, and
    // another byte is one cell of text.
    while (message.GetUnreadCount() > 0 && message.PeekByte() != message.GetGroupEnd()) {
        uint8_t byte = 0;
        message.ReadRawByte(byte);
        if (byte != message.GetRecordEnd()) {
            const char c = static_cast<char>(byte);
            // A blank makes no object but still moves the cell on, which gives the text after it
            // the right column.
            if (c != ' ') {
                auto character = std::make_unique<DTxStaticChar>(c, message.uploadRow, message.uploadColumn);
                if (text->AddTail(character.get()))
                    character.release();
                else
                    LeaveOutOfBlock(message, *text, td::GetTypeDisplayName(character->GetTypeId()));
            }
            // The place is kept in the message and not in local variables, so it outlasts this
            // call.
            NextCell(message.uploadRow, message.uploadColumn, c, width);
            ++message.progressBytes;
            continue;
        }
        std::unique_ptr<DBase> object =
            message.ReadObjectCode(code, kMaxObjectCodeLength) ? createObject(message, *text, code) : nullptr;
        if (message.status == TransferStatus::AllocFailed)
            return 0;
        // The object reads its own content. A final status ends the transfer; another failure
        // leaves out just this object, and the place does not move.
        if (object && !object->CheckCompile(message)) {
            if (message.status >= TransferStatus::FirstFinal)
                return 0;
            LeaveOutOfBlock(message, *text, td::GetTypeDisplayName(object->GetTypeId()));
        } else if (object) {
            // The record carries no place: the object stands where its record came.
            auto* placed = dynamic_cast<DTxObject*>(object.get());
            if (placed) {
                // Done before takeObject, which may destroy the object. The object needs its
                // position before its end can be asked for, and its cells count even if the block
                // then refuses it.
                placed->SetPosition(message.uploadRow, message.uploadColumn);
                const int32_t endRow = placed->EndRowFor(width);
                message.uploadColumn = placed->EndColumnFor(width);
                message.uploadRow = endRow;
            }
            takeObject(message, *text, std::move(object));
        }
        // Runs for objects left out as well, so reading goes on after the record and not inside
        // it.
        message.SkipRecord();
    }
    return 1;
}

int32_t TOTextBlock::readRecords(TransferMessage& message, DTextBlock& block)
{
    char code[kMaxObjectCodeLength + 1] = {};
    // Here each item is a record with an object code, so reading ends when no further code is
    // found.
    while (message.ReadObjectCode(code, kMaxObjectCodeLength)) {
        std::unique_ptr<DBase> object = createObject(message, block, code);
        if (message.status == TransferStatus::AllocFailed)
            return 0;
        if (object && !object->CheckCompile(message)) {
            // An object that cannot be read is left out; a failed allocation ends the
            // transfer.
            if (message.status >= TransferStatus::FirstFinal)
                return 0;
            LeaveOutOfBlock(message, block, td::GetTypeDisplayName(object->GetTypeId()));
        } else if (object) {
            takeObject(message, block, std::move(object));
        }
        message.SkipRecord();
    }
    // The text objects came before the static text; the block keeps its cells in order.
    block.SortByPosition();
    return 1;
}

int32_t TOTextBlock_90::Read(TransferMessage& message, DBlock& block)
{
    auto* text = dynamic_cast<DTextBlock*>(&block);
    return text ? readRecords(message, *text) : 0;
}

bool TOTextBlock_90::writeStaticAsChars(TransferMessage& message, DTxObject& object, DTextBlock& block)
{
    // True also means that there was nothing to send, as for a blank or an object that is no
    // static text. That lets Write pass its objects through here without sorting them out first.
    if (auto* character = dynamic_cast<DTxStaticChar*>(&object))
        return !sendsChar(character->GetChar()) || writeObjectRecord(message, object, false);
    auto* string = dynamic_cast<DTxStaticString*>(&object);
    if (!string)
        return true;
    // One character object serves the whole string; it is never part of the block.
    DTxStaticChar scratch;
    int32_t row = string->GetRow();
    int32_t column = string->GetColumn();
    for (const char c : string->GetText()) {
        if (sendsChar(c)) {
            scratch.SetChar(c);
            scratch.SetPosition(row, column);
            if (!writeObjectRecord(message, scratch, false))
                return false;
        }
        // Moves on for unsent characters too, so the others keep their cells: "A B" from column 5
        // sends A at 5 and B at 7.
        NextCell(row, column, c, block.GetWidth());
    }
    return true;
}

int32_t TOTextBlock_90::Write(TransferMessage& message, DBlock& block)
{
    auto* text = dynamic_cast<DTextBlock*>(&block);
    if (!text || !BeginBlockMessage(message, block))
        return 0;
    const std::vector<DTxObject*> objects = SentObjects(*text);
    // Two passes: the objects that are no static text go first, the static text after them. This
    // order differs from the block's own, which is why readRecords sorts by position at the end.
    for (DTxObject* object : objects) {
        if (!object->IsStaticText() && !writeObjectRecord(message, *object, false))
            return 0;
    }
    for (DTxObject* object : objects) {
        if (!writeStaticAsChars(message, *object, *text))
            return 0;
    }
    return EndBlockMessage(message) ? 1 : 0;
}

int32_t TOTextBlock_Q700::Write(TransferMessage& message, DBlock& block)
{
    auto* text = dynamic_cast<DTextBlock*>(&block);
    if (!text || !BeginBlockMessage(message, block))
        return 0;
    // One pass in the block's order, unlike TOTextBlock_90, with static text still sent one
    // character per record.
    for (DTxObject* object : SentObjects(*text)) {
        const bool written = object->IsStaticText() ? writeStaticAsChars(message, *object, *text)
                                                    : writeObjectRecord(message, *object, false);
        if (!written)
            return 0;
    }
    return EndBlockMessage(message) ? 1 : 0;
}

int32_t TOTextBlock_Q700_110::Write(TransferMessage& message, DBlock& block)
{
    auto* text = dynamic_cast<DTextBlock*>(&block);
    if (!text || !BeginBlockMessage(message, block))
        return 0;
    const bool multiLanguage = IsMultiLanguageProject();
    // This version sends static text as string records, so a single character is copied into this
    // string with its position before it is sent.
    DTxStaticString scratch;
    for (DTxObject* object : SentObjects(*text)) {
        bool written = true;
        if (auto* character = dynamic_cast<DTxStaticChar*>(object)) {
            if (sendsChar(character->GetChar())) {
                scratch.GetTextField().CopyFrom(character->GetTextField());
                scratch.SetPosition(character->GetRow(), character->GetColumn());
                written = writeObjectRecord(message, scratch, false);
            }
        } else if (object->IsStaticString() && !multiLanguage) {
            // The pieces are temporary strings owned by this list; the block's own string is not
            // changed. Their number is what GetRecordCount adds for the string.
            std::list<std::unique_ptr<DTxStaticString>> pieces;
            static_cast<DTxStaticString*>(object)->SplitAtLineBreaks(pieces);
            for (const auto& piece : pieces) {
                if (!(written = writeObjectRecord(message, *piece, false)))
                    break;
            }
        } else {
            // Besides the other objects, this sends the static strings of a multi-language project
            // whole.
            written = writeObjectRecord(message, *object, false);
        }
        if (!written)
            return 0;
    }
    return EndBlockMessage(message) ? 1 : 0;
}

} // namespace td
