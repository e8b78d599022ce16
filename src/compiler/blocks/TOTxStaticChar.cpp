/*
 * Moves a static character between its object and the transfer record in three shapes that build
 * on one another: the text alone, row and column ahead of the text, and that same place with the
 * whole text kept on reading. The last shape inherits its writer from the second, so those two
 * differ only in size and reading. Readers hand the place back through their reference parameters,
 * and 0 reports a refused object.
 */
#include "compiler/blocks/TOTxStaticChar.h"

#include "objects/text/DTxStaticChar.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

#include <string>

namespace td {

namespace {

// Neither the character 0 nor a line feed carries a text.
bool CarriesText(char c)
{
    return c != 0 && c != '\n';
}

char FirstChar(const std::string& text)
{
    return text.empty() ? 0 : text[0];
}

} // namespace

int32_t TOTxStaticChar::Write(TransferMessage& message, DBase& object, int32_t, int32_t)
{
    auto* character = dynamic_cast<DTxStaticChar*>(&object);
    if (!character)
        return 0;
    // Success without a field: the character is left out of the message, but the object is not
    // refused.
    if (!CarriesText(character->GetChar()))
        return 1;
    return message.AddString(character->GetTextField().GetTransferText()) ? 1 : 0;
}

int32_t TOTxStaticChar::Read(TransferMessage& message, DBase& object, int32_t& row, int32_t& column)
{
    auto* character = dynamic_cast<DTxStaticChar*>(&object);
    if (!character)
        return 0;
    // This record carries no place, so the caller gets 0 and 0.
    row = 0;
    column = 0;
    std::string text;
    message.ReadString(text);
    character->SetChar(FirstChar(text));
    return 1;
}

int32_t TOTxStaticChar_90::GetCompiledSize(DBase& object)
{
    auto* character = dynamic_cast<DTxStaticChar*>(&object);
    if (!character)
        return 4;
    const char c = character->GetChar();
    return c != 0 && c != ' ' ? 4 : 0;
}

int32_t TOTxStaticChar_90::Write(TransferMessage& message, DBase& object, int32_t row, int32_t column)
{
    auto* character = dynamic_cast<DTxStaticChar*>(&object);
    if (!character || !message.AddWord(static_cast<uint32_t>(row)) || !message.AddWord(static_cast<uint32_t>(column)))
        return 0;
    // Row and column are already in the message here, so a character without text still sends its
    // place.
    if (!CarriesText(character->GetChar()))
        return 1;
    return message.AddString(character->GetTextField().GetTransferText()) ? 1 : 0;
}

int32_t TOTxStaticChar_90::Read(TransferMessage& message, DBase& object, int32_t& row, int32_t& column)
{
    auto* character = dynamic_cast<DTxStaticChar*>(&object);
    if (!character)
        return 0;
    // Set before the place is read, so a refused record leaves a blank. An accepted one with an
    // empty text ends as 0 instead.
    character->SetChar(' ');
    if (!ReadTextPosition(message, row, column))
        return 0;
    std::string text;
    message.ReadString(text);
    character->SetChar(FirstChar(text));
    return 1;
}

int32_t TOTxStaticChar_Q700::GetCompiledSize(DBase& object)
{
    Terminal& terminal = *GetTerminal();
    const int32_t overhead = terminal.GetRecordSizePartD() + terminal.GetRecordSizePartE();
    auto* character = dynamic_cast<DTxStaticChar*>(&object);
    if (!character)
        return overhead;
    // A text of three characters counts as 4 on top of the overhead.
    return overhead + static_cast<int32_t>(character->GetTextField().GetTransferText().size()) + 1;
}

int32_t TOTxStaticChar_Q700::Read(TransferMessage& message, DBase& object, int32_t& row, int32_t& column)
{
    auto* character = dynamic_cast<DTxStaticChar*>(&object);
    if (!character)
        return 0;
    character->SetChar(' ');
    if (!ReadTextPosition(message, row, column))
        return 0;
    std::string text;
    // An empty field leaves the blank set above; otherwise "AB" is kept whole, not cut to its
    // first character.
    if (message.ReadString(text) && !message.WasFieldEmpty())
        character->GetTextField().SetTransferText(text);
    return 1;
}

} // namespace td
