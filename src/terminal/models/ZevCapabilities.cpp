// What the ZEV models decide about block numbers, project memory, field checks, default
// colours, front hardware, key positions, version texts and transfer messages. The
// TAVIRO models inherit these answers unless their own files say otherwise.

#include "terminal/models/ZevModels.h"

#include "compiler/graphics/TOGrKeyBox.h"
#include "core/DDataField.h"
#include "core/ProjectAccessors.h"
#include "core/ProjectSetupSeam.h"
#include "core/fields/DFFont.h"
#include "terminal/CreateOnce.h"
#include "terminal/ExpansionSettingsSeam.h"
#include "core/GrRect.h"
#include "terminal/ModelChecks.h"
#include "terminal/ModelProfileSwitches.h"
#include "terminal/TDisplay.h"
#include "terminal/TFSecurityLevel.h"
#include "terminal/TFunction.h"
#include "terminal/THardware.h"
#include "terminal/VersionCompare.h"
#include "transfer/TransferMessage.h"

#include <array>
#include <utility>

namespace td {

namespace {

// Compared with the type reported for an expansion slot; a card of another type adds no project
// memory.
constexpr int32_t kMemoryCardType = 6;

// The project memory of a model with a memory-card slot: the base amount, plus the card
// when it sits in slot 1 (or, with two slots, in slot 2) and is in use. Only the current
// project's terminal counts the card; a temporary terminal of the same model does not.
int32_t withMemoryCard(Terminal& asked, int32_t base, bool twoSlots)
{
    // Compares addresses, not model ids, so a second object of the same class gets the base
    // amount.
    if (GetCurrentTerminal() != &asked)
        return base;
    // Slot 2 is asked only for a model with two slots. The result is a plain yes or no, so cards
    // in both slots still add the card size once.
    const bool fitted = GetExpansionCardType(1) == kMemoryCardType ||
                        (twoSlots && GetExpansionCardType(2) == kMemoryCardType);
    if (!fitted || GetMemoryCardUse() != 1)
        return base;
    // A base of 409600 and a card of 1048576 bytes give 1458176. The sum is an int32_t, so base
    // and card together have to stay below 2 GiB.
    return base + static_cast<int32_t>(GetMemoryCardSizeBytes());
}

// Fills the model's own pointer on the first call and returns that display from then on. The
// layout and text size of the first call therefore stay in force; later arguments have no effect.
TDisplay* displayWithTextScreen(TDisplay*& field, const TDisplay::Layout& layout,
                                int32_t textColumns, int32_t textRows)
{
    // The text size is set once, right after creation, and skipped when creation yields null.
    if (!field && CreateOnce<TDisplay>(field, layout))
        field->SetTextSize(textColumns, textRows);
    return field;
}

// Keys on the left and right display edges, n key boxes per side: key k <= n on the
// left, n < k <= 2n on the right, higher keys have no place on the display.
bool edgeKeyPosition(Terminal& terminal, int32_t keyNo, int32_t firstKeyNo, int32_t lastKeyNo,
                     GrRect& rect, int32_t& kind)
{
    // False means that there is no display or no such key. True with kind 0 means that the key
    // exists but has no place on the display.
    TDisplay* display = terminal.GetDisplay();
    if (!display || keyNo < firstKeyNo || keyNo > lastKeyNo)
        return false;
    const int32_t perSide = TOGrKeyBox::GetKeyBoxesPerSide(terminal);
    // A model without key boxes has no key places to divide the edge into.
    if (perSide <= 0)
        return false;
    // Whole-number division: rows left over at the bottom belong to no key. A height of 240 with 4
    // boxes per side gives a pitch of 60, so key 1 gets rows 0 to 59 and key 4 rows 180 to 239.
    const int32_t pitch = display->GetHeight() / perSide;
    const int32_t right = display->GetWidth() - 1;
    if (keyNo <= perSide) {
        // The kinds used by the key position methods here are 1 for the left edge, 2 for the right
        // edge, 4 for the top row and 0 for no place.
        kind = 1;
        // Left and right are equal, so the rect marks a stretch of the edge and not an area. The
        // last row is inclusive; the -1 keeps neighbouring keys from sharing a row.
        rect.Set(0, (keyNo - 1) * pitch, 0, keyNo * pitch - 1);
    } else if (keyNo <= 2 * perSide) {
        kind = 2;
        // Subtracting perSide starts the count at the top again. With 4 boxes per side on 320 by
        // 240 pixels, key 6 gets column 319 and rows 60 to 119.
        rect.Set(right, (keyNo - perSide - 1) * pitch, right, (keyNo - perSide) * pitch - 1);
    } else {
        // The rect is not written here and keeps what the caller put in, so kind has to be looked
        // at first.
        kind = 0;
    }
    return true;
}

// Keys 1 to lastKeyNo under the display: the first and the last have no place on it, the
// others take equal columns of the top row, column 0 for key 2.
bool topRowKeyPosition(Terminal& terminal, int32_t keyNo, int32_t lastKeyNo, int32_t columns,
                       GrRect& rect, int32_t& kind)
{
    // As for the edge keys, false stands for a missing display or an unknown key, and true with
    // kind 0 for a key without a place.
    TDisplay* display = terminal.GetDisplay();
    if (!display || keyNo < 1 || keyNo > lastKeyNo)
        return false;
    if (keyNo == 1 || keyNo == lastKeyNo) {
        kind = 0;
        rect.Set(0, 0, 0, 0);
        return true;
    }
    // The width follows from the column count passed in, not from the number of keys. On the Q300,
    // 240 / 6 gives 40 pixels: key 2 takes 0 to 39 and key 7 takes 200 to 239. On the Q200, 120 /
    // 6 gives 20, so key 4 takes 40 to 59.
    const int32_t width = display->GetWidth() / columns;
    kind = 4;
    rect.Set((keyNo - 2) * width, 0, (keyNo - 1) * width - 1, 0);
    return true;
}

// These texts are static, so the pointers returned by GetVersionText stay valid and must not be
// freed. Keep their form: ZEVQ50_100 passes its text on to a comparison together with patterns
// such as "Q%d V%d.%d".
const char kQ700_100[] = "Q700 V1.00";
const char kQ700_110[] = "Q700 V1.10";
const char kQ700_120[] = "Q700 V1.20";
const char kQ700_120z[] = "Q700 V1.20z";
const char kQ700_121p[] = "Q700 V1.21p";
const char kQ700_200[] = "Q700 V2.00";
const char kQ700_400[] = "Q700 V4.00";
const char kQ300_100[] = "Q300 V1.00";
const char kQ300_110[] = "Q300 V1.10";
const char kQ300_400[] = "Q300 V4.00";
const char kQ200_100[] = "Q200 V1.00";
const char kQ200_400[] = "Q200 V4.00";
const char kQ710_200[] = "Q710 V2.00";
const char kQ710_400[] = "Q710 V4.00";
const char kQ900_100[] = "Q900 V1.00";
const char kQ900_400[] = "Q900 V4.00";
const char kQ910_400[] = "Q910 V4.00";
const char kQ100_400[] = "Q100 V4.00";
const char kQ600_400[] = "Q600 V4.00";
const char kQ50_100[] = "Q50 V1.00";
const char kTaviro20_100[] = "TAVIRO 20 V1.00";
const char kTaviro30_100[] = "TAVIRO 30 V1.00";

} // namespace

// --- ZEV50_230 ---------------------------------------------------------------------------

bool ZEV50_230::IsSystemBlockNo(int32_t blockNo)
{
    // The full list for this model. The base class is not asked, so a block number added there is
    // not accepted here.
    return blockNo == GetSystemBlockNo0() || blockNo == GetSystemBlockNo1() ||
           blockNo == GetSystemBlockNo9();
}

bool ZEV50_230::IsBlockNoEditable(int32_t blockNo)
{
    // Names what is refused; any other number is answered with true.
    return blockNo != GetSystemBlockNo2() && blockNo != GetSystemBlockNo7() &&
           blockNo != GetSystemBlockNo3() && blockNo != GetSystemBlockNo8();
}

// CreateOnce builds the display on the first call and returns the same one later. The designated
// initializers must keep the order in which Layout declares its members. 120 by 32 pixels for 20
// by 4 characters makes a character 6 by 8 pixels.
TDisplay* ZEV50_230::GetDisplay()
{
    return CreateOnce<TDisplay>(m_display, TDisplay::Layout {.kind = TDisplay::kCharacterDisplay,
                                                             .characterColumns = 20,
                                                             .characterRows = 4,
                                                             .width = 120,
                                                             .height = 32,
                                                             .colorCount = 2});
}

TFKey* ZEV50_230::GetFunctionKeys() { return CreateOnce<TFKey>(m_functionKeys, 1, 22); }
TFKey* ZEV50_230::GetKeyboardKeys() { return CreateOnce<TFKey>(m_keyboardKeys, 0, 0); }
TFKey* ZEV50_230::GetMacroKeys() { return CreateOnce<TFKey>(m_macroKeys, 100, 128); }
// Time channels exist here only in name: the compiler refuses them.
TTimeChFunction* ZEV50_230::GetTimeChFunction()
{
    return CreateOnce<TTimeChFunction>(m_timeChFunction);
}

// --- ZEV50_300 ---------------------------------------------------------------------------

TFKey* ZEV50_300::GetKeyboardKeys() { return CreateOnce<TFKey>(m_keyboardKeys, 1, 6); }
TIndexFunction* ZEV50_300::GetIndexFunction()
{
    return CreateOnce<TIndexFunction>(m_indexFunction, 3);
}

// Unlike ZEV50_230, this model passes a channel count to the function it creates.
TTimeChFunction* ZEV50_300::GetTimeChFunction()
{
    return CreateOnce<TTimeChFunction>(m_timeChFunction, TTimeChFunction::kDefaultChannelCount);
}

// This firmware expects the designer's version as its own fixed number.
bool ZEV50_300::SendDesignerInfo(TransferMessage& message, const char* productText, const char*)
{
    // The caller's version text is dropped, which is why that parameter has no name; the product
    // text goes through unchanged.
    return Base::SendDesignerInfo(message, productText, "340");
}

// --- ZEV90_100 ---------------------------------------------------------------------------

bool ZEV90_100::IsSystemBlockNo(int32_t blockNo)
{
    // Starts from Terminal's answer and not from Base's, so an override in a class between the two
    // has no say.
    return Terminal::IsSystemBlockNo(blockNo) || blockNo == GetSystemBlockNo7();
}

TDisplay* ZEV90_100::GetDisplay()
{
    return CreateOnce<TDisplay>(m_display, TDisplay::Layout {.kind = TDisplay::kGraphicDisplay,
                                                             .characterColumns = 30,
                                                             .characterRows = 16,
                                                             .width = 240,
                                                             .height = 128,
                                                             .colorCount = 2});
}

TLed* ZEV90_100::GetLeds() { return CreateOnce<TLed>(m_leds, 8); }
TFKey* ZEV90_100::GetFunctionKeys() { return CreateOnce<TFKey>(m_functionKeys, 1, 19); }
TFKey* ZEV90_100::GetKeyboardKeys() { return CreateOnce<TFKey>(m_keyboardKeys, 1, 5); }

// Five keys beside the right display edge, of unequal heights.
bool ZEV90_100::GetKeyPosition(int32_t keyNo, GrRect& rect, int32_t& kind)
{
    // First and last row of each key, both inclusive. The heights are 21, 28, 28, 28 and 23,
    // together the 128 rows that GetDisplay gives this model, so the table and the display height
    // must change together.
    static constexpr std::array<std::pair<int32_t, int32_t>, 5> kRows = {
        {{0, 20}, {21, 48}, {49, 76}, {77, 104}, {105, 127}}};
    TDisplay* display = GetDisplay();
    // The upper bound comes from the table itself, which keeps the index below within it. On
    // false, rect and kind are left untouched.
    if (!display || keyNo < 1 || keyNo > static_cast<int32_t>(kRows.size()))
        return false;
    const auto& [top, bottom] = kRows[static_cast<size_t>(keyNo - 1)];
    kind = 2;
    rect.Set(display->GetWidth() - 1, top, display->GetWidth() - 1, bottom);
    return true;
}

// From here on the terminal takes the designer's own version again.
bool ZEV90_100::SendDesignerInfo(TransferMessage& message, const char* productText,
                                 const char* versionText)
{
    // Naming Terminal directly goes past any override that would put a fixed version in place of
    // versionText.
    return Terminal::SendDesignerInfo(message, productText, versionText);
}

// The caller owns the message and has to be ready for null.
std::unique_ptr<TransferMessage> ZEV90_100::CreateTransferMessage()
{
    return CreateOwnedOrNull<ZEV90_TransferMessage, TransferMessage>();
}

// --- ZEVQ700_100 -------------------------------------------------------------------------

bool ZEVQ700_100::IsSystemBlockNo(int32_t blockNo)
{
    // ZEVQ700_400, ZEVQ710_400 and ZEVQ900_100 call this method by name and build on its answer,
    // so a block added or removed here changes theirs too.
    return blockNo == GetSystemBlockNo7() || blockNo == GetSystemBlockNo0() ||
           blockNo == GetSystemBlockNo1();
}

bool ZEVQ700_100::IsSpecialSystemBlockNo(int32_t blockNo) { return blockNo == GetSystemBlockNo0(); }

bool ZEVQ700_100::IsBlockNoEditable(int32_t blockNo)
{
    // Can only narrow the answer of Base: what Base refuses stays refused, and two more blocks
    // join it.
    return Base::IsBlockNoEditable(blockNo) && blockNo != GetSystemBlockNo1() &&
           blockNo != GetSystemBlockNo9();
}

int32_t ZEVQ700_100::CheckColor(DDataField& colorField)
{
    // Comes before the range test, so without a colour display the answer is 1001 whatever number
    // the field holds.
    if (!IsColorDisplay())
        return 1001;
    TDisplay* display = GetDisplay();
    const int64_t index = GetFieldNumber(colorField);
    // With 16 colours the indexes 0 to 15 pass and 16 does not. The 64-bit index keeps a large
    // field value from being cut down into the valid range before the test. A missing display
    // counts as an illegal colour.
    return display && index >= 0 && index < display->GetColorCount() ? 0 : kIllegalColor;
}

int32_t ZEVQ700_100::CheckSecurityLevel(DDataField& securityLevelField)
{
    return CheckSecurityLevelValue(GetFieldNumber(securityLevelField));
}

int32_t ZEVQ700_100::CheckFrameType(DEnumerated& frameTypeField)
{
    return CheckFrameTypeValue(frameTypeField.GetValue(), 2);
}

int32_t ZEVQ700_100::CheckFont(DFFont& fontField) { return CheckFontRule(fontField, FontRule::B); }

// Uses the same rule as CheckFont; a new rule for this model has to be entered in both methods.
int32_t ZEVQ700_100::CheckFixedFont(DFFixedFont& fontField)
{
    return CheckFontRule(fontField, FontRule::B);
}

TDisplay* ZEVQ700_100::GetDisplay()
{
    // 320 by 240 pixels for 40 by 30 characters makes a character 8 by 8 pixels. The 16 colours
    // are the limit that CheckColor applies.
    return CreateOnce<TDisplay>(m_display, TDisplay::Layout {.kind = TDisplay::kGraphicDisplay,
                                                             .characterColumns = 40,
                                                             .characterRows = 30,
                                                             .width = 320,
                                                             .height = 240,
                                                             .colorCount = 16});
}

TLed* ZEVQ700_100::GetLeds() { return CreateOnce<TLed>(m_leds, 14); }
TFKey* ZEVQ700_100::GetFunctionKeys() { return CreateOnce<TFKey>(m_functionKeys, 1, 16); }
TFKey* ZEVQ700_100::GetKeyboardKeys() { return CreateOnce<TFKey>(m_keyboardKeys, 1, 8); }
TIndexFunction* ZEVQ700_100::GetIndexFunction()
{
    return CreateOnce<TIndexFunction>(m_indexFunction, 8);
}

bool ZEVQ700_100::GetKeyPosition(int32_t keyNo, GrRect& rect, int32_t& kind)
{
    // The key range is taken from the keyboard keys and not written out here, so it follows their
    // definition. The null test has to come before the two calls on keys.
    TFKey* keys = GetKeyboardKeys();
    return keys &&
           edgeKeyPosition(*this, keyNo, keys->GetFirstKeyNo(), keys->GetLastKeyNo(), rect, kind);
}

TFSecurityLevel* ZEVQ700_100::GetSecurityLevelField()
{
    // The field is built with a reference to the model it belongs to.
    return CreateOnce<TFSecurityLevel>(m_securityLevelField, *this);
}

const char* ZEVQ700_100::GetVersionText() { return kQ700_100; }

// --- ZEVQ700_110, ZEVQ700_120 ------------------------------------------------------------

TFKey* ZEVQ700_110::GetMacroKeys() { return CreateOnce<TFKey>(m_macroKeys, 1, 0); }
const char* ZEVQ700_110::GetVersionText() { return kQ700_110; }
const char* ZEVQ700_120::GetVersionText() { return kQ700_120; }

// --- ZEVQ300_100 -------------------------------------------------------------------------

int32_t ZEVQ300_100::CheckFrameType(DEnumerated& frameTypeField)
{
    // Goes straight to Terminal's check, past any override in a class between, as do the two
    // colour mappings below.
    return Terminal::CheckFrameType(frameTypeField);
}

int32_t ZEVQ300_100::CheckFont(DFFont& fontField) { return CheckFontRule(fontField, FontRule::C); }
int32_t ZEVQ300_100::MapScreenColor(int32_t color) { return Terminal::MapScreenColor(color); }
int32_t ZEVQ300_100::MapPaletteColor(int32_t color) { return Terminal::MapPaletteColor(color); }

TDisplay* ZEVQ300_100::GetDisplay()
{
    // The text screen has half the columns and half the rows of the 40 by 8 character grid, so one
    // text place covers 12 by 16 pixels where a grid character has 6 by 8.
    return displayWithTextScreen(m_display, TDisplay::Layout {.kind = TDisplay::kGraphicDisplay,
                                                              .characterColumns = 40,
                                                              .characterRows = 8,
                                                              .width = 240,
                                                              .height = 64,
                                                              .colorCount = 2},
                                 20, 4);
}

TLed* ZEVQ300_100::GetLeds() { return CreateOnce<TLed>(m_leds, 16); }
TFKey* ZEVQ300_100::GetFunctionKeys() { return CreateOnce<TFKey>(m_functionKeys, 1, 8); }
TFKey* ZEVQ300_100::GetKeyboardKeys() { return CreateOnce<TFKey>(m_keyboardKeys, 1, 8); }
// The numbers 2 and 6 fit the keys that GetKeyPosition places on the display, the six from 2 to 7.
TFKey* ZEVQ300_100::GetKeyFieldKeys() { return CreateOnce<TFKey>(m_keyFieldKeys, 2, 6); }

bool ZEVQ300_100::GetKeyPosition(int32_t keyNo, GrRect& rect, int32_t& kind)
{
    return topRowKeyPosition(*this, keyNo, 8, 6, rect, kind);
}

const char* ZEVQ300_100::GetVersionText() { return kQ300_100; }

std::unique_ptr<TransferMessage> ZEVQ300_100::CreateTransferMessage()
{
    return CreateOwnedOrNull<Q300_TransferMessage, TransferMessage>();
}

// --- ZEVQ200_100 and the TAVIRO 20 it continues into -------------------------------------

bool ZEVQ200_100::IsSystemBlockNo(int32_t blockNo)
{
    return blockNo == GetSystemBlockNo0() || blockNo == GetSystemBlockNo1();
}

// The Q200 itself has twice the memory when the profile asks for it.
int32_t ZEVQ200_100::GetProjectMemorySize()
{
    // Without the profile switch the family plays no part and the size is 65536.
    if (!IsQ200LargeMemoryEnabled())
        return 65536;
    // GetFamilyName is answered by the actual model, so a descendant with another family name
    // stays at 65536 even when the switch is on.
    return GetFamilyName() == "Q200" ? 131072 : 65536;
}

TDisplay* ZEVQ200_100::GetDisplay()
{
    // Here the text screen is as large as the character grid, 20 by 4.
    return displayWithTextScreen(m_display, TDisplay::Layout {.kind = TDisplay::kCharacterDisplay,
                                                              .characterColumns = 20,
                                                              .characterRows = 4,
                                                              .width = 120,
                                                              .height = 32,
                                                              .colorCount = 2},
                                 20, 4);
}

TLed* ZEVQ200_100::GetLeds() { return CreateOnce<TLed>(m_leds, 5); }
TFKey* ZEVQ200_100::GetFunctionKeys() { return CreateOnce<TFKey>(m_functionKeys, 1, 5); }
TFKey* ZEVQ200_100::GetKeyboardKeys() { return CreateOnce<TFKey>(m_keyboardKeys, 1, 5); }
TFKey* ZEVQ200_100::GetKeyFieldKeys() { return CreateOnce<TFKey>(m_keyFieldKeys, 2, 3); }

bool ZEVQ200_100::GetKeyPosition(int32_t keyNo, GrRect& rect, int32_t& kind)
{
    return topRowKeyPosition(*this, keyNo, 5, 6, rect, kind);
}

const char* ZEVQ200_100::GetVersionText() { return kQ200_100; }
const char* TAVIRO20_100::GetVersionText() { return kTaviro20_100; }
const char* ZEVQ200_400::GetVersionText() { return kQ200_400; }

// --- ZEVQ100_400 -------------------------------------------------------------------------

bool ZEVQ100_400::IsSystemBlockNo(int32_t blockNo)
{
    // Block 1 always counts, block 0 only while the profile switch is on. The switch is asked
    // again on each call that gets that far.
    return blockNo == GetSystemBlockNo1() ||
           (blockNo == GetSystemBlockNo0() && IsQ100AlarmBlockEnabled());
}

TDisplay* ZEVQ100_400::GetDisplay()
{
    return displayWithTextScreen(m_display, TDisplay::Layout {.kind = TDisplay::kCharacterDisplay,
                                                              .characterColumns = 20,
                                                              .characterRows = 2,
                                                              .width = 120,
                                                              .height = 16,
                                                              .colorCount = 2},
                                 20, 2);
}

// Null stands for a model without LEDs, so callers must test the result before using it.
TLed* ZEVQ100_400::GetLeds() { return nullptr; }
TFKey* ZEVQ100_400::GetFunctionKeys() { return CreateOnce<TFKey>(m_functionKeys, 1, 4); }
TFKey* ZEVQ100_400::GetKeyboardKeys() { return CreateOnce<TFKey>(m_keyboardKeys, 1, 4); }
TFKey* ZEVQ100_400::GetKeyFieldKeys() { return CreateOnce<TFKey>(m_keyFieldKeys, 1, 4); }

bool ZEVQ100_400::GetKeyPosition(int32_t keyNo, GrRect& rect, int32_t& kind)
{
    // 120 / 5 gives 24 pixels per key. Keys 2 and 3 take 0 to 23 and 24 to 47; keys 1 and 4 get
    // kind 0.
    return topRowKeyPosition(*this, keyNo, 4, 5, rect, kind);
}

const char* ZEVQ100_400::GetVersionText() { return kQ100_400; }

// --- ZEVQ50_100 --------------------------------------------------------------------------

bool ZEVQ50_100::IsSystemBlockNo(int32_t) { return false; }

TDisplay* ZEVQ50_100::GetDisplay()
{
    return CreateOnce<TDisplay>(m_display, TDisplay::Layout {.kind = TDisplay::kCharacterDisplay,
                                                             .characterColumns = 16,
                                                             .characterRows = 2,
                                                             .width = 96,
                                                             .height = 16,
                                                             .colorCount = 2});
}

// Null, like the security level field below: this model has neither, and callers must test for
// that.
TIndexFunction* ZEVQ50_100::GetIndexFunction() { return nullptr; }
TFSecurityLevel* ZEVQ50_100::GetSecurityLevelField() { return nullptr; }
const char* ZEVQ50_100::GetVersionText() { return kQ50_100; }

std::unique_ptr<TransferMessage> ZEVQ50_100::CreateTransferMessage()
{
    return CreateOwnedOrNull<Q50_TransferMessage, TransferMessage>();
}

// The Q50 firmware reports its version in the ZEV form whatever brand it carries.
int32_t ZEVQ50_100::CompareTerminalVersion(const char* reportedVersion)
{
    return CompareVersionTexts(GetVersionText(), reportedVersion, "Q%d V%1d.%1d%1d", "Q%d V%d.%d");
}

// --- ZEVQ300_110, TAVIRO30_100, ZEVQ300_400, ZEVQ600_400 ---------------------------------

int32_t ZEVQ300_110::GetProjectMemorySize() { return withMemoryCard(*this, 128000, false); }
const char* ZEVQ300_110::GetVersionText() { return kQ300_110; }
const char* TAVIRO30_100::GetVersionText() { return kTaviro30_100; }
// Looks at slot 1 only. ZEVQ700_200 has the same base amount but also counts a card in slot 2.
int32_t ZEVQ300_400::GetProjectMemorySize() { return withMemoryCard(*this, 409600, false); }
const char* ZEVQ300_400::GetVersionText() { return kQ300_400; }

TDisplay* ZEVQ600_400::GetDisplay()
{
    // The text screen of 20 by 8 again halves the grid of 40 by 16 in both directions.
    return displayWithTextScreen(m_display, TDisplay::Layout {.kind = TDisplay::kGraphicDisplay,
                                                              .characterColumns = 40,
                                                              .characterRows = 16,
                                                              .width = 240,
                                                              .height = 128,
                                                              .colorCount = 2},
                                 20, 8);
}

TFKey* ZEVQ600_400::GetFunctionKeys() { return CreateOnce<TFKey>(m_functionKeys, 1, 16); }
TFKey* ZEVQ600_400::GetKeyboardKeys() { return CreateOnce<TFKey>(m_keyboardKeys, 1, 16); }
// The numbers 10 and 6 fit the keys 10 to 15 that GetKeyPosition puts along the top row.
TFKey* ZEVQ600_400::GetKeyFieldKeys() { return CreateOnce<TFKey>(m_keyFieldKeys, 10, 6); }

// Keys 1 to 8 beside the display as on the Q700, keys 10 to 15 along its top row.
bool ZEVQ600_400::GetKeyPosition(int32_t keyNo, GrRect& rect, int32_t& kind)
{
    // These keys are settled here, including a false answer; the code below does not see them.
    if (keyNo >= 1 && keyNo <= 8)
        return edgeKeyPosition(*this, keyNo, 1, 8, rect, kind);
    TDisplay* display = GetDisplay();
    if (display && keyNo >= 10 && keyNo <= 15) {
        // 240 / 6 gives 40 pixels: key 10 takes 0 to 39 and key 15 takes 200 to 239.
        const int32_t width = display->GetWidth() / 6;
        kind = 4;
        rect.Set((keyNo - 10) * width, 0, (keyNo - 9) * width - 1, 0);
        return true;
    }
    // Reached by key numbers outside both groups, such as 9 or 16, and by keys 10 to 15 without a
    // display. Unlike the helpers, this path clears rect and kind before it answers false.
    kind = 0;
    rect.Set(0, 0, 0, 0);
    return false;
}

const char* ZEVQ600_400::GetVersionText() { return kQ600_400; }

// --- ZEVQ700_120z, ZEVQ700_121p, ZEVQ700_200, ZEVQ700_400 --------------------------------

const char* ZEVQ700_120z::GetVersionText() { return kQ700_120z; }
const char* ZEVQ700_121p::GetVersionText() { return kQ700_121p; }

// The card counts in either of the two slots, on top of 409600.
int32_t ZEVQ700_200::GetProjectMemorySize() { return withMemoryCard(*this, 409600, true); }

TDisplay* ZEVQ700_200::GetDisplay()
{
    // The same size as on ZEVQ700_100 but with 256 colours, so a colour check against this display
    // accepts 0 to 255.
    return CreateOnce<TDisplay>(m_display, TDisplay::Layout {.kind = TDisplay::kGraphicDisplay,
                                                             .characterColumns = 40,
                                                             .characterRows = 30,
                                                             .width = 320,
                                                             .height = 240,
                                                             .colorCount = 256});
}

TFKey* ZEVQ700_200::GetKeyboardKeys() { return CreateOnce<TFKey>(m_keyboardKeys, 1, 16); }
const char* ZEVQ700_200::GetVersionText() { return kQ700_200; }

std::unique_ptr<TransferMessage> ZEVQ700_200::CreateTransferMessage()
{
    // The same message class as on ZEVQ300_100, so a change to that class affects both models.
    return CreateOwnedOrNull<Q300_TransferMessage, TransferMessage>();
}

bool ZEVQ700_400::IsSystemBlockNo(int32_t blockNo)
{
    // Calls the method of ZEVQ700_100 by name, so the set is exactly that model's three blocks
    // plus one, whatever classes lie between.
    return ZEVQ700_100::IsSystemBlockNo(blockNo) || blockNo == GetSystemBlockNo2();
}

bool ZEVQ700_400::IsSpecialSystemBlockNo(int32_t blockNo)
{
    // Both numbers also pass IsSystemBlockNo above. Keep it that way when adding one, so that a
    // special system block is also a system block.
    return blockNo == GetSystemBlockNo0() || blockNo == GetSystemBlockNo2();
}

const char* ZEVQ700_400::GetVersionText() { return kQ700_400; }

// --- ZEVQ710_200, ZEVQ710_400 ------------------------------------------------------------

TLed* ZEVQ710_200::GetLeds() { return CreateOnce<TLed>(m_leds, 8); }
TFKey* ZEVQ710_200::GetFunctionKeys() { return CreateOnce<TFKey>(m_functionKeys, 1, 8); }
TFKey* ZEVQ710_200::GetKeyboardKeys() { return CreateOnce<TFKey>(m_keyboardKeys, 1, 8); }

// The keys sit on the front but take no place on the display.
bool ZEVQ710_200::GetKeyPosition(int32_t keyNo, GrRect&, int32_t& kind)
{
    // A key from 1 to 8 is known, so the answer is true, but kind 0 says that it has no place. The
    // rect parameter has no name because it is never written.
    if (keyNo < 1 || keyNo > 8)
        return false;
    kind = 0;
    return true;
}

const char* ZEVQ710_200::GetVersionText() { return kQ710_200; }

bool ZEVQ710_400::IsSystemBlockNo(int32_t blockNo)
{
    // The same set as on ZEVQ700_400, written out again here, so a change to one does not reach
    // the other.
    return ZEVQ700_100::IsSystemBlockNo(blockNo) || blockNo == GetSystemBlockNo2();
}

bool ZEVQ710_400::IsSpecialSystemBlockNo(int32_t blockNo)
{
    return blockNo == GetSystemBlockNo0() || blockNo == GetSystemBlockNo2();
}

const char* ZEVQ710_400::GetVersionText() { return kQ710_400; }

// --- ZEVQ900_100, ZEVQ900_400, ZEVQ910_400 -----------------------------------------------

bool ZEVQ900_100::IsSystemBlockNo(int32_t blockNo)
{
    // The exclusion applies to the whole bracket: block 7, which ZEVQ700_100 accepts, is taken out
    // again, and 0, 1 and 2 remain. Without the brackets && would bind to the last comparison
    // alone and block 7 would pass.
    return (ZEVQ700_100::IsSystemBlockNo(blockNo) || blockNo == GetSystemBlockNo2()) &&
           blockNo != GetSystemBlockNo7();
}

bool ZEVQ900_100::IsSpecialSystemBlockNo(int32_t blockNo)
{
    return blockNo == GetSystemBlockNo0() || blockNo == GetSystemBlockNo2();
}

int32_t ZEVQ900_100::GetProjectMemorySize() { return withMemoryCard(*this, 1638400, true); }

TDisplay* ZEVQ900_100::GetDisplay()
{
    // Twice the width and height of the Q700 display with the same 8 by 8 pixel character, hence
    // 80 by 60 characters.
    return CreateOnce<TDisplay>(m_display, TDisplay::Layout {.kind = TDisplay::kGraphicDisplay,
                                                             .characterColumns = 80,
                                                             .characterRows = 60,
                                                             .width = 640,
                                                             .height = 480,
                                                             .colorCount = 256});
}

TLed* ZEVQ900_100::GetLeds() { return CreateOnce<TLed>(m_leds, 20); }
TFKey* ZEVQ900_100::GetFunctionKeys() { return CreateOnce<TFKey>(m_functionKeys, 1, 22); }
TFKey* ZEVQ900_100::GetKeyboardKeys() { return CreateOnce<TFKey>(m_keyboardKeys, 1, 22); }
const char* ZEVQ900_100::GetVersionText() { return kQ900_100; }
const char* ZEVQ900_400::GetVersionText() { return kQ900_400; }

TLed* ZEVQ910_400::GetLeds() { return nullptr; }
// Function and keyboard keys still get an object, built with 0 and 0, while LEDs and macro keys
// are null. Callers must therefore test for null and also look at the key range.
TFKey* ZEVQ910_400::GetFunctionKeys() { return CreateOnce<TFKey>(m_functionKeys, 0, 0); }
TFKey* ZEVQ910_400::GetKeyboardKeys() { return CreateOnce<TFKey>(m_keyboardKeys, 0, 0); }
TFKey* ZEVQ910_400::GetMacroKeys() { return nullptr; }
// No key has a place on this display. Both output parameters stay untouched, so the result must be
// tested before they are read.
bool ZEVQ910_400::GetKeyPosition(int32_t, GrRect&, int32_t&) { return false; }
const char* ZEVQ910_400::GetVersionText() { return kQ910_400; }

} // namespace td
