/*
 * Checks multiple-choice objects, and converts them to and from the records of the terminal
 * versions. Each Write and Read hands a lambda to WriteRecord or ReadRecord, which casts the
 * object, supplies the field writer or reader and turns the outcome into 1 or 0. The root and _90
 * share one field order through writeFields and readFields, while _Q700 has its own, whose length
 * follows signalCount(). Records are positional, so a reader must take fields in exactly the order
 * its writer puts them.
 */
#include "compiler/blocks/TOTxMultipleChoice.h"

#include "objects/text/DTxMultipleChoice.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

namespace td {

int32_t TOTxMultipleChoice::CheckAll(DTxMultipleChoice& choice, DDataField** failing)
{
    // Cleared first, so a caller that passes a pointer finds null after a check without errors.
    if (failing)
        *failing = nullptr;
    const bool securityLevel = IsSecurityLevelSupported(choice.securityLevel);
    if (const int32_t code = TOSetupObject::CheckFields(
            {{&choice.securityLevel, securityLevel, [&] { return CheckField(choice.securityLevel); }}}, failing))
        return code;
    // Only the signals the version uses are checked: with a signalCount() of 1, ios[1] and later
    // cannot cause an error.
    for (int32_t n = 0; n < signalCount(); ++n) {
        DIOValue& io = choice.ios[n];
        if (const int32_t code = TOSetupObject::CheckFields({{&io, true, [&] { return CheckIO(io); }}}, failing))
            return code;
    }
    int32_t empty = 0;
    for (int32_t n = 0; n < DTxMultipleChoice::kChoices; ++n) {
        DMultiLangString& text = choice.texts[n];
        DBoolean& man = choice.mans[n];
        if (const int32_t code = TOSetupObject::CheckFields(
                {{&text, true, [&] { return CheckText(text); }}, {&man, true, [&] { return CheckMan(man); }}},
                failing))
            return code;
        if (text.IsEqualText(""))
            ++empty;
    }
    // One text that does not match is enough to pass. When all match, no single text is at fault,
    // so the first one is reported.
    if (empty < DTxMultipleChoice::kChoices)
        return 0;
    if (failing)
        *failing = &choice.texts[0];
    return kTxAllStringsBlank;
}

void TOTxMultipleChoice::SetDefaults(DTxMultipleChoice& choice)
{
    for (auto& io : choice.ios)
        ClearIO(io);
    for (auto& text : choice.texts)
        text.SetTextString("", false);
    for (auto& man : choice.mans)
        man.SetValue(false);
}

// Signal texts come first, then text and flag in pairs, then the signal types. Eight choices thus
// put 16 fields between a signal's text and its type.
void TOTxMultipleChoice::writeFields(TxFieldWriter& fields, DTxMultipleChoice& choice)
{
    for (auto& io : choice.ios)
        fields.IOText(io);
    for (int32_t n = 0; n < DTxMultipleChoice::kChoices; ++n)
        fields.Text(choice.texts[n]).YesNo(choice.mans[n].GetValue());
    for (auto& io : choice.ios)
        fields.IOType(io);
}

// Mirrors writeFields. No defaults are set first, so an empty field keeps whatever the object held
// before.
void TOTxMultipleChoice::readFields(TxFieldReader& fields, DTxMultipleChoice& choice)
{
    for (auto& io : choice.ios)
        fields.IOText(io);
    for (int32_t n = 0; n < DTxMultipleChoice::kChoices; ++n) {
        fields.Text(choice.texts[n]);
        fields.YesNo(choice.mans[n]);
    }
    for (auto& io : choice.ios)
        fields.IOType(io);
}

int32_t TOTxMultipleChoice::Write(TransferMessage& message, DBase& object, int32_t, int32_t)
{
    return WriteRecord<DTxMultipleChoice>(
        message, object, [&](TxFieldWriter& fields, DTxMultipleChoice& choice) { writeFields(fields, choice); });
}

int32_t TOTxMultipleChoice::Read(TransferMessage& message, DBase& object, int32_t& row, int32_t& column)
{
    // This record carries no place, so a successful Get moves the object to row 0, column 0.
    row = 0;
    column = 0;
    return ReadRecord<DTxMultipleChoice>(
        message, object, [&](TxFieldReader& fields, DTxMultipleChoice& choice) { readFields(fields, choice); });
}

int32_t TOTxMultipleChoice_90::Write(TransferMessage& message, DBase& object, int32_t row, int32_t column)
{
    return WriteRecord<DTxMultipleChoice>(message, object, [&](TxFieldWriter& fields, DTxMultipleChoice& choice) {
        writeFields(fields.Position(row, column), choice);
    });
}

int32_t TOTxMultipleChoice_90::Read(TransferMessage& message, DBase& object, int32_t& row, int32_t& column)
{
    return ReadRecord<DTxMultipleChoice>(message, object, [&](TxFieldReader& fields, DTxMultipleChoice& choice) {
        // A row or column beyond its limit breaks the record, and the result is then 0.
        fields.Position(row, column);
        readFields(fields, choice);
    });
}

int32_t TOTxMultipleChoice_Q700::GetCompiledSize(DBase& object)
{
    return AttributeSize<DTxMultipleChoice>(object, [&](TxObjectSize& size, DTxMultipleChoice& choice) {
        // The yardstick is a new object put through SetDefaults, the same state from which Read
        // starts.
        DTxMultipleChoice defaults;
        SetDefaults(defaults);
        const bool securityLevel = IsSecurityLevelSupported(choice.securityLevel);
        // Where the security level is offered, only the first signal counts.
        const int32_t signals = securityLevel ? 1 : DTxMultipleChoice::kSignals;
        for (int32_t n = 0; n < signals; ++n)
            size.IO(choice.ios[n], defaults.ios[n]);
        for (int32_t n = 0; n < DTxMultipleChoice::kChoices; ++n) {
            // A changed text of five characters adds 5 + 3 = 8, and a set flag 2 more.
            size.Add(IsTextDifferent(choice.texts[n], defaults.texts[n]), choice.texts[n].GetValue().GetLength() + 3);
            size.Add(choice.mans[n].GetValue() != defaults.mans[n].GetValue(), 2);
        }
        size.Add(securityLevel && choice.securityLevel.GetValue() != defaults.securityLevel.GetValue(), 2);
    });
}

// Unlike the older order, each signal's type follows its text, and all texts precede all flags.
// Three signals give 2 + 6 + 8 + 8 = 24 fields, one signal gives 2 + 2 + 8 + 8 + 1 = 21.
int32_t TOTxMultipleChoice_Q700::Write(TransferMessage& message, DBase& object, int32_t row, int32_t column)
{
    return WriteRecord<DTxMultipleChoice>(message, object, [&](TxFieldWriter& fields, DTxMultipleChoice& choice) {
        fields.Position(row, column);
        for (int32_t n = 0; n < signalCount(); ++n)
            fields.IOText(choice.ios[n]).IOType(choice.ios[n]);
        for (auto& text : choice.texts)
            fields.Text(text);
        for (auto& man : choice.mans)
            fields.Flag(man.GetValue());
        // The one-signal record ends with the security level.
        if (signalCount() == 1)
            fields.Word(choice.securityLevel.GetValue());
    });
}

int32_t TOTxMultipleChoice_Q700::Read(TransferMessage& message, DBase& object, int32_t& row, int32_t& column)
{
    return ReadRecord<DTxMultipleChoice>(message, object, [&](TxFieldReader& fields, DTxMultipleChoice& choice) {
        // Empty fields are skipped, so without this reset old texts and flags would survive. The
        // reset stays even if the record later proves broken.
        SetDefaults(choice);
        fields.Position(row, column);
        for (int32_t n = 0; n < signalCount(); ++n) {
            fields.IOText(choice.ios[n]);
            fields.IOType(choice.ios[n]);
        }
        for (auto& text : choice.texts)
            fields.Text(text);
        for (auto& man : choice.mans)
            fields.Flag(man);
        // Must stay the same condition as in Write, or reader and writer would disagree on the
        // record's last field.
        if (signalCount() == 1)
            fields.Number(choice.securityLevel);
    });
}

} // namespace td
