/*
 * Sizes, writes and reads the record of a static string: row, column, then the text. Reading
 * stores the text in the object but only hands the place back to the caller, who has to position
 * the object.
 */
#include "compiler/blocks/TOTxStaticString.h"

#include "compiler/blocks/TOTxStaticChar.h"
#include "objects/text/DTxStaticString.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

#include <string>

namespace td {

int32_t TOTxStaticString::GetCompiledSize(DBase& object)
{
    Terminal& terminal = *GetTerminal();
    if (!terminal.ComputesObjectSizes())
        return 0;
    const int32_t overhead = terminal.GetRecordSizePartD() + terminal.GetRecordSizePartE();
    auto* string = dynamic_cast<DTxStaticString*>(&object);
    if (!string)
        return 1 + overhead;
    // With an extra size of 2 and the text "HELLO" this is 2 * 2 + 1 + 5 = 10, plus the overhead.
    return 2 * terminal.GetGraphicExtraSize() + 1 +
           static_cast<int32_t>(string->GetTextField().GetTransferText().size()) + overhead;
}

int32_t TOTxStaticString::Write(TransferMessage& message, DBase& object, int32_t row, int32_t column)
{
    auto* string = dynamic_cast<DTxStaticString*>(&object);
    // The chain stops at the first failure, so a wrong object type adds nothing to the message.
    const bool ok = string && message.AddWord(static_cast<uint32_t>(row)) &&
                    message.AddWord(static_cast<uint32_t>(column)) &&
                    message.AddString(string->GetTextField().GetTransferText());
    return ok ? 1 : 0;
}

int32_t TOTxStaticString::Read(TransferMessage& message, DBase& object, int32_t& row, int32_t& column)
{
    auto* string = dynamic_cast<DTxStaticString*>(&object);
    if (!string)
        return 0;
    SetDefaults(object);
    if (!ReadTextPosition(message, row, column))
        return 0;
    std::string text;
    // A missing or empty text keeps the present one, and the size is recomputed only after a
    // change.
    if (message.ReadString(text) && !message.WasFieldEmpty()) {
        string->GetTextField().SetTransferText(text);
        string->ComputeSize();
    }
    return 1;
}

} // namespace td
