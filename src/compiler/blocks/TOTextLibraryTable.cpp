/*
 * Converts a text library table to and from transfer messages and checks it against the terminal's
 * limits. Put leads to Write, which fills a message with the header and then the texts; writeMoved
 * sends a full message and carries on in a new one. Get leads to Read, which takes the table
 * number from the received name and hands each text record to the terminal's text converter. Both
 * directions depend on whether the terminal has multi-language settings, which decides the form of
 * the name. The checks return 0 or a validation code and can point at the failing field.
 */
#include "compiler/blocks/TOTextLibraryTable.h"

#include "compiler/SharedConversions.h"
#include "compiler/ValidationCodes.h"
#include "compiler/blocks/TOTextLibraryText.h"
#include "core/ProjectAccessors.h"
#include "core/ReportCheckResult.h"
#include "core/Validation.h"
#include "objects/lists/DTextLibraryTable.h"
#include "objects/lists/DTextLibraryText.h"
#include "objects/lists/DUnicodeCharacters.h"
#include "platform/Numbers.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"
#include "transfer/TransferStatus.h"

#include <optional>
#include <string_view>

namespace td {

namespace {

constexpr int32_t kLanguageTableTooLarge = 1081;

// Returns the code unchanged, so a check can report and return in one expression; 0 reports
// nothing.
int32_t reportFailure(int32_t code, DBase& object)
{
    if (code != 0) {
        CheckValidationCode(code);
        ReportCheckResult(object, false);
    }
    return code;
}

// The number of a received table name: the prefix, then a number read as far as the
// name is one ("LIB12x" is table 12). A name without a number names no table.
std::optional<uint32_t> parseTableName(const std::string& name, std::string_view prefix)
{
    // A name shorter than the prefix compares as different, so "LI" is refused here and the substr
    // below always starts inside the name or at its end.
    if (name.compare(0, prefix.size(), prefix) != 0)
        return std::nullopt;
    return ParseULong32(std::string_view(name).substr(prefix.size()));
}

} // namespace

bool TOTextLibraryTable::HasMultiLanguageSettings()
{
    return GetTerminal()->GetTOSetupMultiLanguage() != nullptr;
}

// Table 12 becomes "LIB0012" or "LIB.012". The widths are minimums, so a larger number just gets
// more digits. Read looks for the same two prefixes, and both places must change together.
std::string TOTextLibraryTable::GetTableName(uint32_t number)
{
    return HasMultiLanguageSettings() ? FormatC("LIB%04u", number) : FormatC("LIB.%03u", number);
}

int32_t TOTextLibraryTable::Put(TransferMessage& message, DBase& object)
{
    auto* table = dynamic_cast<DTextLibraryTable*>(&object);
    return table && Write(message, *table) ? 1 : 0;
}

int32_t TOTextLibraryTable::Get(TransferMessage& message, DBase& object)
{
    auto* table = dynamic_cast<DTextLibraryTable*>(&object);
    return table && Read(message, *table, true) ? 1 : 0;
}

// Counts the header only, not the texts: the terminal's record sizes, fixed parts of 6 and 1, and
// the length of the description. An object of another type counts as having an empty description.
int32_t TOTextLibraryTable::GetCompiledSize(DBase& object)
{
    Terminal* terminal = GetTerminal();
    auto* table = dynamic_cast<DTextLibraryTable*>(&object);
    const int32_t description = table ? int32_t(table->descr.Get().size()) : 0;
    return terminal->GetRecordSizePartA() + terminal->GetRecordSizePartB() + terminal->GetRecordSizePartC() + 6 +
           description + terminal->GetRecordSizePartD() + terminal->GetRecordSizePartE() + 1;
}

bool TOTextLibraryTable::IsFieldSupported(DDataField& field)
{
    if (dynamic_cast<DTextLibraryTable::UniCodeField*>(&field))
        return IsUniCodeSupported(field);
    return true;
}

// Stops at the first failure and sets field only then. Language tables skip the number check but
// have a total size limit; a table that is too large is reported on the description field.
int32_t TOTextLibraryTable::CheckAll(DTextLibraryTable& table, DDataField** field)
{
    if (!table.IsLanguageTable()) {
        if (const int32_t code = CheckNo(table.no, table)) {
            if (field)
                *field = &table.no;
            return code;
        }
    }
    int32_t code = CheckDescr(table.descr, table);
    if (code == 0 && table.IsLanguageTable()) {
        int32_t size = table.GetSize();
        DUnicodeCharacters* font = GetUnicodeCharacters();
        // The font counts towards the limit of a Unicode table: 10000 for the table and 7000 for
        // the font make 17000, which is over a limit of 16384. A size equal to the limit passes.
        if (table.IsUnicode() && font)
            size += font->GetSize();
        if (size > GetMaxLanguageTableSize())
            code = reportFailure(kLanguageTableTooLarge, table);
    }
    if (code != 0 && field)
        *field = &table.descr;
    return code;
}

int32_t TOTextLibraryTable::CheckDescr(DDataField&, DTextLibraryTable& table)
{
    const std::string& description = table.descr.Get();
    return reportFailure(CheckPlainText(description, description.size(), size_t(GetMaxDescrLength())), table);
}

int32_t TOTextLibraryTable::CheckNo(DDataField&, DTextLibraryTable& table)
{
    return reportFailure(table.GetNumber() <= 999 ? 0 : kValidationOutOfRange, table);
}

void TOTextLibraryTable::SetDefaults(DTextLibraryTable& table)
{
    table.no.SetValue(0);
}

int32_t TOTextLibraryTable::GetMaxDescrLength()
{
    return HasMultiLanguageSettings() ? 150 : 40;
}

// Without multi-language settings the limit is the width of the display in text columns. With no
// display it is 0, so only an empty description passes.
int32_t TOTextLibraryTable_Q200::GetMaxDescrLength()
{
    if (HasMultiLanguageSettings())
        return 150;
    TDisplay* display = GetTerminal()->GetDisplay();
    return display ? display->GetTextColumns() : 0;
}

// Runs write and, if the piece does not fit, sends what came before it and runs write again in a
// fresh message. The callable can therefore run more than once and must produce the same piece
// each time. A transfer that is not to continue also ends the loop with true; Write tests
// ContinueTransfer itself before the next text.
template <class Writer>
bool TOTextLibraryTable::writeMoved(TransferMessage& message, Writer write)
{
    for (;;) {
        const int32_t mark = message.GetDataLength();
        if (write())
            return true;
        // Cuts off the part of the piece already added, so the message sent below ends with the
        // last whole piece.
        message.TruncateData(mark);
        // What does not fit into an empty message never will.
        if (mark == 0)
            return false;
        // Read before Reset, so that the count goes on: Write starts at 0, and the first message
        // opened here gets 1.
        const int32_t sequence = message.GetSequenceNo();
        message.BuildFrame();
        const int32_t result = message.SendAndWait();
        if (result != TransferMessage::kAcknowledged || message.GetReceiveFrame().type != MessageType::Ack)
            return false;
        message.Reset(MessageType::TextLibrary);
        message.SetSequenceNo(sequence + 1);
        if (!message.ContinueTransfer())
            return true;
    }
}

bool TOTextLibraryTable::Write(TransferMessage& message, DTextLibraryTable& table)
{
    const uint32_t number = table.GetNumber();
    // Of the built-in tables only the one numbered kBuiltInBase is sent. The others count as done,
    // so the caller sees success.
    if (table.IsBuiltInTable() && number != DTextLibraryTable::kBuiltInBase)
        return true;
    message.Reset(MessageType::TextLibrary);
    message.SetSequenceNo(0);
    // The order of the fields is the one Read expects. The Unicode flag is left out on a terminal
    // without Unicode tables, and Read skips it under the same condition.
    const bool header = message.AddString(GetTableName(number)) && message.BeginGroup() &&
                        message.AddWord(uint32_t(table.GetMaxTextLength())) && message.AddString(table.descr.Get()) &&
                        (!IsUniCodeSupported(table.uniCode) || message.AddString(YesNoOf(table.IsUnicode())));
    auto fail = [&](const std::string& item) {
        // A Stop pressed while the table was sent ends it as aborted, not as refused.
        message.status = message.IsCancelled() ? TransferStatus::Aborted : kStatusNotAcknowledged;
        message.currentItem = item;
        return false;
    };
    std::string tableName;
    table.GetTypeDisplayName(tableName);
    // A header that does not fit leaves nothing to send the texts in.
    if (!header)
        return fail(tableName);
    // GetNext takes no position, so the table itself keeps the place of this walk; nothing called
    // in the loop may start another one on the same table.
    for (DBase* text = table.GetFirst(); text && message.ContinueTransfer(); text = table.GetNext()) {
        if (!writeMoved(message, [&] { return text->Compile(message); })) {
            std::string textName;
            text->GetTypeDisplayName(textName);
            return fail(textName);
        }
        message.progressBytes += uint32_t(text->GetSize());
    }
    // The group end may not fit either, and then goes into a message of its own.
    if (!writeMoved(message, [&] { return message.EndGroup(); }))
        return fail(tableName);
    // writeMoved sends a message only when a piece does not fit, so the last one is still waiting
    // here.
    if (!message.Send(0, false))
        return fail(tableName);
    message.currentItem.clear();
    return true;
}

// Without the header, the table must already carry the language and Unicode flags from its first
// message, because they decide how the texts are read.
bool TOTextLibraryTable::Read(TransferMessage& message, DTextLibraryTable& table, bool withHead)
{
    if (withHead) {
        // A table is known by its name; the fields after it keep their defaults when the
        // header ends early.
        std::string name;
        if (!message.ReadString(name))
            return false;
        const std::optional<uint32_t> number = parseTableName(name, HasMultiLanguageSettings() ? "LIB" : "LIB.");
        if (!number)
            return false;
        // A number beyond what a table's number holds would reach no table the project
        // can keep.
        table.no.SetValue(*number);
        if (!table.no.IsValid())
            return false;
        // The header has no field for the language flag, so it follows from the number. It must be
        // set before the loop below, which picks the kind of text by it.
        if (*number >= DTextLibraryTable::kUserLanguageBase)
            table.lang.SetValue(true);
        // Read only to get past the field; the received length is not stored in the table.
        std::string ignoredLength;
        std::string description;
        if (message.SkipToGroup() && message.ReadString(ignoredLength) && message.ReadString(description)) {
            table.descr.SetText(description);
            std::string flag;
            if (IsUniCodeSupported(table.uniCode) && message.ReadString(flag))
                table.uniCode.SetValue(IsYesText(flag));
        }
    }
    auto* texts = dynamic_cast<TOTextLibraryText*>(GetTerminal()->GetTOTextLibraryText());
    if (!texts)
        return false;
    // The texts are read up to the first one that cannot be read; those before it stay.
    auto& frame = message;
    while (frame.PeekByte() != 0 && frame.PeekByte() != frame.GetGroupEnd()) {
        bool stored = true;
        if (table.IsLanguageTable()) {
            DTextLibraryTextLang text;
            // Must come before ReadLang, which decides by this flag whether the string holds plain
            // text or hexadecimal groups.
            text.uniCode.SetValue(table.IsUnicode());
            if (!texts->ReadLang(message, text))
                break;
            stored = table.AddText(text) != nullptr;
        } else {
            DTextLibraryText text;
            if (!texts->Read(message, text))
                break;
            stored = table.GetOrCreateText(text) != nullptr;
        }
        if (!stored) {
            message.status = TransferStatus::AllocFailed;
            return false;
        }
    }
    return true;
}

} // namespace td
