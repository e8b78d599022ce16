/*
 * Converts a two-state text object to and from the transfer record and checks it, with the texts,
 * the bit IO and the toggle flag as its contents. WriteRecord and ReadRecord receive a lambda that
 * lists the fields, so each version states just its layout. The root and the 90 version share
 * writeFields and readFields, the latter version putting the place in front, while Q700 has a
 * layout of its own and a virtual switch for the security level. Each writer and its reader must
 * name the same fields in the same order.
 */
#include "compiler/blocks/TOTxDigText.h"

#include "objects/text/DTxDigText.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

namespace td {

int32_t TOTxDigText::CheckAll(DTxDigText& digital, DDataField** failing)
{
    DDataField* failed = nullptr;
    // Each entry pairs a field with whether it applies and the check to run. The text checks are
    // virtual and measure against GetMaxTextLength(), so the same eight-character text fails under
    // the root's limit of 7 and passes under Q50's limit of 8.
    int32_t code = TOSetupObject::CheckFields(
        {{&digital.io, true, [&] { return CheckIO(digital.io); }},
         {&digital.textOff, true, [&] { return CheckTextOff(digital.textOff); }},
         {&digital.textOn, true, [&] { return CheckTextOn(digital.textOn); }},
         {&digital.man, true, [&] { return CheckMan(digital.man); }},
         {&digital.securityLevel, IsSecurityLevelSupported(digital.securityLevel),
          [&] { return CheckField(digital.securityLevel); }}},
        &failed, true);
    // Looked at once the single fields have passed, so it cannot hide a more exact error. One
    // empty text is allowed; with both empty the error is pinned on textOn, as a field is needed
    // to point at.
    if (code == 0 && digital.textOn.IsEqualText("") && digital.textOff.IsEqualText("")) {
        code = kTxAllStringsBlank;
        failed = &digital.textOn;
    }
    if (failing)
        *failing = code ? failed : nullptr;
    return code;
}

void TOTxDigText::SetDefaults(DTxDigText& digital)
{
    ClearIO(digital.io);
    digital.textOn.SetTextString("", false);
    digital.textOff.SetTextString("", false);
    digital.man.SetValue(false);
    digital.securityLevel.SetValue(0);
}

void TOTxDigText::writeFields(TxFieldWriter& fields, DTxDigText& digital)
{
    // The IO is split here: its text opens the record and its type closes it, with man and the two
    // texts between. The Q700 record sends the type right after the text and man last, so it
    // cannot reuse this method.
    fields.IOText(digital.io).YesNo(digital.man.GetValue()).Text(digital.textOff).Text(digital.textOn).IOType(digital.io);
}

void TOTxDigText::readFields(TxFieldReader& fields, DTxDigText& digital)
{
    fields.IOText(digital.io);
    fields.YesNo(digital.man);
    fields.Text(digital.textOff);
    fields.Text(digital.textOn);
    fields.IOType(digital.io);
}

int32_t TOTxDigText::Write(TransferMessage& message, DBase& object, int32_t, int32_t)
{
    return WriteRecord<DTxDigText>(message, object,
                                   [&](TxFieldWriter& fields, DTxDigText& digital) { writeFields(fields, digital); });
}

int32_t TOTxDigText::Read(TransferMessage& message, DBase& object, int32_t& row, int32_t& column)
{
    // ReadRecord is not given the place, so it is set here, even for an object it may turn down.
    row = 0;
    column = 0;
    return ReadRecord<DTxDigText>(message, object,
                                  [&](TxFieldReader& fields, DTxDigText& digital) { readFields(fields, digital); });
}

int32_t TOTxDigText_90::Write(TransferMessage& message, DBase& object, int32_t row, int32_t column)
{
    return WriteRecord<DTxDigText>(message, object, [&](TxFieldWriter& fields, DTxDigText& digital) {
        writeFields(fields.Position(row, column), digital);
    });
}

int32_t TOTxDigText_90::Read(TransferMessage& message, DBase& object, int32_t& row, int32_t& column)
{
    return ReadRecord<DTxDigText>(message, object, [&](TxFieldReader& fields, DTxDigText& digital) {
        fields.Position(row, column);
        readFields(fields, digital);
    });
}

int32_t TOTxDigText_Q700::GetCompiledSize(DBase& object)
{
    if (!GetTerminal()->ComputesObjectSizes())
        return 0;
    return AttributeSize<DTxDigText>(object, [&](TxObjectSize& size, DTxDigText& digital) {
        // SetDefaults is virtual, so a version that changes its defaults also changes what counts
        // as a difference here.
        DTxDigText defaults;
        SetDefaults(defaults);
        size.IO(digital.io, defaults.io);
        // A text that differs costs its length in transfer form plus 2, so one of 5 characters
        // there adds 7. A text equal to its default adds nothing.
        size.Add(IsTextDifferent(digital.textOff, defaults.textOff),
                 static_cast<int32_t>(digital.textOff.GetTransferText().size()) + 2);
        size.Add(IsTextDifferent(digital.textOn, defaults.textOn),
                 static_cast<int32_t>(digital.textOn.GetTransferText().size()) + 2);
        size.Add(digital.man.GetValue() != defaults.man.GetValue(), 2);
        // The size goes by whether the level is supported, the record by sendsSecurityLevel(). The
        // two part ways in Q50, which sends the level but does not count it.
        size.Add(IsSecurityLevelSupported(digital.securityLevel) &&
                     digital.securityLevel.GetValue() != defaults.securityLevel.GetValue(),
                 2);
    });
}

int32_t TOTxDigText_Q700::Write(TransferMessage& message, DBase& object, int32_t row, int32_t column)
{
    return WriteRecord<DTxDigText>(message, object, [&](TxFieldWriter& fields, DTxDigText& digital) {
        fields.Position(row, column)
            .IOText(digital.io)
            .IOType(digital.io)
            .Text(digital.textOff)
            .Text(digital.textOn)
            .Flag(digital.man.GetValue());
        // Read makes the same test, so both must change together or the fields after man no longer
        // match.
        if (sendsSecurityLevel())
            fields.Word(digital.securityLevel.GetValue());
    });
}

int32_t TOTxDigText_Q700::Read(TransferMessage& message, DBase& object, int32_t& row, int32_t& column)
{
    return ReadRecord<DTxDigText>(message, object, [&](TxFieldReader& fields, DTxDigText& digital) {
        // The fields below overwrite these values; a security level the record does not carry
        // stays at 0.
        SetDefaults(digital);
        fields.Position(row, column);
        fields.IOText(digital.io);
        fields.IOType(digital.io);
        fields.Text(digital.textOff);
        fields.Text(digital.textOn);
        fields.Flag(digital.man);
        if (sendsSecurityLevel())
            fields.Number(digital.securityLevel);
    });
}

} // namespace td
