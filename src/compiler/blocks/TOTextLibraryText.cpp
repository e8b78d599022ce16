/*
 * Converts single library texts to and from transfer records, checks them and works out their
 * sizes. Put, Get and GetCompiledSize look at the type of the object and branch to the methods for
 * language texts or for message library texts. Both kinds travel as a number followed by a string.
 * A Unicode language text is sent as hexadecimal digits, which WriteLang builds and
 * wideFromHexGroups takes apart, so its Unicode flag must be right before either direction runs.
 * CheckPlainText also serves the table converter.
 */
#include "compiler/blocks/TOTextLibraryText.h"

#include "compiler/ValidationCodes.h"
#include "compiler/blocks/TOTextLibraryTable.h"
#include "core/ReportCheckResult.h"
#include "core/TestPointSeam.h"
#include "core/TypeRegistry.h"
#include "core/Validation.h"
#include "objects/lists/DTextLibraryTable.h"
#include "objects/lists/DTextLibraryText.h"
#include "objects/lists/DUnicodeCharacters.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

#include <string_view>

namespace td {

namespace {

constexpr uint32_t kMissingGlyph = 912;
constexpr uint32_t kUserLanguageText = 941;
constexpr uint32_t kSystemLanguageText = 942;
constexpr uint32_t kUserDefinedText = 943;
constexpr uint32_t kBuiltInText = 944;
constexpr uint32_t kIndexText = 596;
// Text numbers are 16 bits.
constexpr uint32_t kTextNumbers = 65536;

// The location of a text for the check list: its table and number.
std::string locationOf(const DTextLibraryTextLang& text)
{
    // A text without a table counts as table number 0 and gets the plain form at the end, which
    // names the table type and number but not the text.
    const auto* table = dynamic_cast<const DTextLibraryTable*>(text.GetParent());
    const uint32_t number = table ? table->GetNumber() : 0;
    const std::string description = table ? table->descr.Get() : std::string();
    const std::string index = LoadResString(kIndexText);
    // The ranges are told apart by their lower bounds alone, so this test has to come before the
    // one for user languages.
    if (number >= DTextLibraryTable::kBuiltInBase) {
        const std::string kind =
            LoadResString(number >= DTextLibraryTable::kSystemLanguageBase ? kUserDefinedText : kBuiltInText);
        return FormatC("%s %s \"%s\", %s @%u", kind.c_str(), LoadResString(kSystemLanguageText).c_str(),
                       description.c_str(), index.c_str(), text.GetNumber());
    }
    if (number >= DTextLibraryTable::kUserLanguageBase)
        return FormatC("%s \"%s\", %s @%u", LoadResString(kUserLanguageText).c_str(), description.c_str(),
                       index.c_str(), text.GetNumber());
    std::string typeName;
    TypeDisplayNameFromId(DTextLibraryTable::kTypeId, typeName);
    return FormatC("%s %u", typeName.c_str(), number);
}

// A received text number: decimal digits below 65536.
bool readTextNumber(TransferMessage& message, uint32_t& number)
{
    // Read as far as the field is a number; one beyond the 16-bit text numbers cannot be
    // stored.
    std::string text;
    if (!message.ReadString(text))
        return false;
    // A field that holds no number counts as text 0 and does not fail the record.
    const uint32_t value = ParseULong32(text).value_or(0);
    // 65535 is the last number accepted; for 65536 the caller's variable stays as it was.
    if (value >= kTextNumbers)
        return false;
    number = value;
    return true;
}

// A Unicode text as the terminal sends it: four hexadecimal digits per UTF-16 unit. A
// group is read as "%4X" reads it, as far as it is a number ("00G1" is 0x0000, a short last
// group counts too); a group that holds no number gives no unit, and the groups after it
// are read all the same. A unit 0 ends the text, as it ends the terminal's string: a text
// never holds a 0 character.
std::u16string wideFromHexGroups(std::string_view groups)
{
    std::u16string wide;
    // One more than the whole groups, to leave room for a short last group.
    wide.reserve(groups.size() / 4 + 1);
    // Each step takes four digits whether or not the group could be read, so a bad group does not
    // shift the ones after it: "00480069" gives 0x0048 and 0x0069, "Hi".
    for (size_t n = 0; n < groups.size(); n += 4) {
        unsigned unit = 0;
        if (ScanC(std::string(groups.substr(n, 4)).c_str(), "%4X", &unit) != 1)
            continue;
        if (unit == 0)
            break;
        wide.push_back(char16_t(unit));
    }
    return wide;
}

} // namespace

// Characters are checked before the length, so a text that is too long and also holds a control
// character gives the invalid character code. The limit is compared with the length passed in, not
// with the size of the text.
int32_t CheckPlainText(const std::string& text, size_t length, size_t maxLength)
{
    for (char c : text) {
        // Where char is signed, bytes from 128 up are negative; without the cast they would count
        // as below 32 and accented letters would be refused.
        if (static_cast<unsigned char>(c) < 32)
            return kValidationInvalidCharacter;
    }
    return length > maxLength ? kValidationTextTooLong : 0;
}

int32_t TOTextLibraryText::report(int32_t code, DBase& object)
{
    if (code != 0) {
        CheckValidationCode(code);
        ReportCheckResult(object, false);
    }
    return code;
}

// An object of neither kind gives 0, the same result as a failed write.
int32_t TOTextLibraryText::Put(TransferMessage& message, DBase& object)
{
    if (auto* lang = dynamic_cast<DTextLibraryTextLang*>(&object))
        return WriteLang(message, *lang) ? 1 : 0;
    if (auto* text = dynamic_cast<DTextLibraryText*>(&object))
        return Write(message, *text) ? 1 : 0;
    return 0;
}

int32_t TOTextLibraryText::Get(TransferMessage& message, DBase& object)
{
    if (auto* lang = dynamic_cast<DTextLibraryTextLang*>(&object))
        return ReadLang(message, *lang) ? 1 : 0;
    if (auto* text = dynamic_cast<DTextLibraryText*>(&object))
        return Read(message, *text) ? 1 : 0;
    return 0;
}

int32_t TOTextLibraryText::GetCompiledSize(DBase& object)
{
    if (auto* lang = dynamic_cast<DTextLibraryTextLang*>(&object))
        return GetLangTextSize(*lang);
    if (auto* text = dynamic_cast<DTextLibraryText*>(&object))
        return GetTextSize(*text);
    return 0;
}

// Checks the content first and the number only if the content passed. A Unicode text whose wide
// field is not supported skips the content check. The local pointer follows the field being
// checked, so on failure it names the right one.
int32_t TOTextLibraryText::CheckAllLang(DTextLibraryTextLang& text, DDataField** field)
{
    int32_t code = 0;
    DDataField* checked = nullptr;
    if (text.IsUnicode()) {
        if (IsFieldSupported(text.textW)) {
            checked = &text.textW;
            code = CheckTextW(text.textW, text);
        }
    } else {
        checked = &text.text;
        code = CheckText(text.text, text);
    }
    if (code == 0) {
        checked = &text.no;
        code = CheckNo(text.no, text);
    }
    if (code != 0 && field)
        *field = checked;
    return code;
}

int32_t TOTextLibraryText::CheckAll(DTextLibraryText& text, DDataField** field)
{
    // A text of a message library has nothing the terminal refuses: its fields get the
    // generic field check.
    int32_t code = CheckField(text.text);
    DDataField* checked = &text.text;
    if (code == 0) {
        checked = &text.no;
        code = CheckField(text.no);
    }
    if (code != 0 && field)
        *field = checked;
    return code;
}

int32_t TOTextLibraryText::CheckNo(DDataField&, DTextLibraryTextBase& text)
{
    return report(text.GetNumber() >= kTextNumbers ? kValidationOutOfRange : 0, text);
}

// The length counts UTF-16 units, so a character made of a surrogate pair counts as two. A text
// that is too long returns at once, before any glyph is looked up.
int32_t TOTextLibraryText::CheckTextW(DDataField&, DTextLibraryTextLang& text)
{
    const std::u16string& wide = text.textW.GetWideText();
    if (wide.size() > size_t(GetMaxTextLength()))
        return kValidationTextTooLong;
    bool missing = false;
    for (size_t n = 0; n < wide.size(); ++n) {
        if (DUnicodeCharacters::HasGlyph(wide[n]))
            continue;
        // The loop goes on after a missing glyph so that each one gets its own entry in the check
        // list; the method still returns a single code.
        missing = true;
        // Set before AddTestPoint, which is handed only the location and the text. Positions are
        // shown counting from 1.
        SetValidationMessage(FormatC(LoadResString(kMissingGlyph).c_str(), unsigned(n + 1), unsigned(wide[n])));
        AddTestPoint(locationOf(text), &text);
    }
    return missing ? kValidationInvalidCharacter : 0;
}

int32_t TOTextLibraryText::CheckText(DDataField&, DTextLibraryTextLang& text)
{
    const std::string& value = text.text.Get();
    return report(CheckPlainText(value, value.size(), size_t(GetMaxTextLength())), text);
}

// Matches what WriteLang sends, four digits per UTF-16 unit: beyond the terminal's record sizes,
// "Hi" takes 4 * 2 + 5 = 13 as Unicode and 2 + 4 = 6 as plain text.
int32_t TOTextLibraryText::GetLangTextSize(DTextLibraryTextLang& text)
{
    Terminal* terminal = GetTerminal();
    const int32_t overhead = terminal->GetRecordSizePartD() + terminal->GetRecordSizePartE();
    if (text.IsUnicode())
        return overhead + 4 * int32_t(text.textW.GetWideText().size()) + 5;
    return overhead + int32_t(text.text.Get().size()) + 4;
}

int32_t TOTextLibraryText::GetTextSize(DTextLibraryText& text)
{
    // Uses a fixed 21 and not the terminal's record sizes: a value of length 10 gives 31.
    return text.text.GetValue().GetLength() + 21;
}

void TOTextLibraryText::SetLangDefaults(DTextLibraryTextLang& text)
{
    text.text.SetText("");
    text.SetNumber(0);
}

void TOTextLibraryText::SetDefaults(DTextLibraryText& text)
{
    text.text.SetStoredText("");
    text.SetNumber(0);
}

// On false the number may already be in the message without its string. The table's writeMoved
// relies on being able to cut the message back and call this again, so nothing in the text may
// change here.
bool TOTextLibraryText::WriteLang(TransferMessage& message, DTextLibraryTextLang& text)
{
    if (!message.AddWord(text.GetNumber()))
        return false;
    if (!text.IsUnicode())
        return message.AddString(text.text.Get());
    std::string hex;
    // Zero padding keeps each unit at exactly four digits, which the reader needs to find the
    // groups: "A" becomes 0041. A 16-bit unit never needs more.
    for (char16_t unit : text.textW.GetWideText())
        hex += FormatC("%4.4X", unsigned(unit));
    return message.AddString(hex);
}

bool TOTextLibraryText::Write(TransferMessage& message, DTextLibraryText& text)
{
    return message.AddWord(text.GetNumber()) && message.AddString(text.text.GetTransferText());
}

bool TOTextLibraryText::ReadLang(TransferMessage& message, DTextLibraryTextLang& text)
{
    // A record that ends after its number is an empty text.
    uint32_t number = 0;
    std::string value;
    // Nothing is stored before the number has been read, so a refused record leaves the text as it
    // was.
    if (!readTextNumber(message, number))
        return false;
    message.ReadString(value);
    text.SetNumber(number);
    if (!text.IsUnicode()) {
        text.text.SetText(value);
        return true;
    }
    // The result may be shorter than the digits suggest, since unreadable groups are dropped and a
    // unit 0 ends the text.
    text.textW.SetWideText(wideFromHexGroups(value));
    return true;
}

bool TOTextLibraryText::Read(TransferMessage& message, DTextLibraryText& text)
{
    uint32_t number = 0;
    std::string value;
    if (!readTextNumber(message, number))
        return false;
    // The result is not tested, as in ReadLang: a record without a string still counts as a text.
    message.ReadString(value);
    text.SetNumber(number);
    text.text.SetTransferText(value);
    return true;
}

int32_t TOTextLibraryText::GetMaxTextLength()
{
    // The same limit as the description of a table of the root family.
    return GetTerminal()->GetTOSetupMultiLanguage() ? 150 : 40;
}

// Asks the table converter, so that texts and descriptions share one limit; with the Q200 table
// converter that can be the width of the display. The root limit applies when the terminal has no
// such converter. GetMaxDescrLength must not ask back for the text limit, or the two would call
// each other without end.
int32_t TOTextLibraryText_Q200::GetMaxTextLength()
{
    auto* table = dynamic_cast<TOTextLibraryTable*>(GetTerminal()->GetTOTextLibraryTable());
    return table ? table->GetMaxDescrLength() : TOTextLibraryText::GetMaxTextLength();
}

} // namespace td
