/*
 * Checks printer settings, fills in their defaults and translates choices between their stored
 * numbers and their codes in the settings record. Derived versions run the inherited defaults or
 * checks first and then add to them or overwrite them, so the order of those calls matters. The
 * translations touch no message: each works on a single field and falls back to a fixed choice for
 * a number it does not know, so a round trip can change an invalid value into a valid one.
 */
#include "compiler/settings/TOSetupPrinter.h"

#include "compiler/settings/TOSetupExpansionPorts.h"
#include "setup/DSetupExpansionPorts.h"
#include "setup/DSetupPrinter.h"
#include "terminal/Terminal.h"

namespace td {

namespace {

// The limit itself is refused: 999 lines pass, 1000 answer 1004.
constexpr uint32_t kPageLengthLimit = 1000;
// This is the stored choice number; the record carries the same choice as code 2 (see
// PrinterTypeToCode).
constexpr int32_t kPclPrinter = 3;

// 0 for a value in first..last, else 1001: the page printer's choices pass values
// outside their tables.
int32_t inTableOrUnchecked(const DEnumerated& choice, int32_t first, int32_t last)
{
    return choice.GetValue() >= first && choice.GetValue() <= last ? 0 : kValidationOk;
}

// Sets the field and answers 1, as the record readers from the Q700 generation on do.
int32_t setFromCode(DEnumerated& field, int32_t value)
{
    field.SetValue(value);
    return 1;
}

} // namespace

int32_t TOSetupPrinter::CheckAll(DSetupPrinter& p, DDataField** field)
{
    // The checks are virtual, so a derived version's rules apply in this walk. The support answers
    // are taken while the list is built, before the first check runs.
    return CheckFields(
        {
            {&p.newLine, true, [&] { return CheckNewLine(p.newLine); }},
            {&p.handshake, true, [&] { return CheckHandshake(p.handshake); }},
            {&p.pageLength, true, [&] { return CheckPageLength(p.pageLength); }},
            {&p.grSize, IsGrSizeSupported(p.grSize), [&] { return CheckGrSize(p.grSize); }},
            {&p.grOrientation, IsGrOrientationSupported(p.grOrientation),
             [&] { return CheckGrOrientation(p.grOrientation); }},
            {&p.ioPrinterDisable, IsIOPrinterDisableSupported(p.ioPrinterDisable),
             [&] { return CheckIOPrinterDisable(p.ioPrinterDisable); }},
        },
        field);
}

int32_t TOSetupPrinter::CheckPageLength(DUnsigned& length)
{
    return length.GetValue() < kPageLengthLimit ? 0 : kSetupTooLarge;
}

int32_t TOSetupPrinter::CheckNewLine(DEnumerated& newLine) { return CheckChoice(newLine, 0, 3); }

int32_t TOSetupPrinter::CheckHandshake(DEnumerated& handshake) { return CheckChoice(handshake, 1, 2); }

void TOSetupPrinter::SetDefaults(DSetupPrinter& printer)
{
    printer.newLine.SetValue(0);
    printer.pageLength.SetValue(60);
    printer.handshake.SetValue(1);
}

int32_t TOSetupPrinter::WritePrinter(TransferMessage&, DBase& object)
{
    return dynamic_cast<DSetupPrinter*>(&object) ? 1 : 0;
}

int32_t TOSetupPrinter::ReadPrinter(TransferMessage&, DBase& object)
{
    return dynamic_cast<DSetupPrinter*>(&object) ? 1 : 0;
}

int32_t TOSetupPrinter::GrSizeToCode(DEnumerated& size)
{
    // Stored sizes 1, 2 and 4 travel as 0, 1 and 2. A stored 3 also travels as 1 and so reads back
    // as 2.
    switch (size.GetValue()) {
    case 1: return 0;
    case 4: return 2;
    default: return 1;
    }
}

int32_t TOSetupPrinter::HandshakeToCode(DEnumerated& handshake) { return handshake.GetValue() == 1 ? 0 : 1; }

int32_t TOSetupPrinter::NewLineToCode(DEnumerated& newLine)
{
    const int32_t value = newLine.GetValue();
    return value >= 1 && value <= 3 ? value : 0;
}

int32_t TOSetupPrinter::GrSizeFromCode(int32_t code, DEnumerated& size)
{
    // Reverses GrSizeToCode: 0 gives 1, 2 gives 4, and 1 or an unknown code such as 7 gives 2.
    size.SetValue(code == 0 ? 1 : code == 2 ? 4 : 2);
    return size.GetValue();
}

int32_t TOSetupPrinter::HandshakeFromCode(int32_t code, DEnumerated& handshake)
{
    handshake.SetValue(code == 0 ? 1 : 2);
    return handshake.GetValue();
}

int32_t TOSetupPrinter::NewLineFromCode(int32_t code, DEnumerated& newLine)
{
    newLine.SetValue(code >= 1 && code <= 3 ? code : 0);
    return newLine.GetValue();
}

int32_t TOSetupPrinter_90_11::CheckGrSize(DEnumerated& size)
{
    // A range check would let 3 through, which is no size, so the three values are compared one by
    // one.
    const int32_t value = size.GetValue();
    return value == 1 || value == 2 || value == 4 ? 0 : kSetupEntryNotValid;
}

int32_t TOSetupPrinter_90_11::CheckGrOrientation(DEnumerated& orientation) { return CheckChoice(orientation, 1, 2); }

void TOSetupPrinter_90_11::SetDefaults(DSetupPrinter& printer)
{
    TOSetupPrinter::SetDefaults(printer);
    printer.grSize.SetValue(2);
    printer.grOrientation.SetValue(1);
}

int32_t TOSetupPrinter_90_11::TextOrientationToCode(DEnumerated& orientation)
{
    // The translation exists from this version on, although IsTextOrientationSupported answers
    // true only from Q900 on.
    return orientation.GetValue() == 2 ? 1 : 0;
}

int32_t TOSetupPrinter_90_11::TextOrientationFromCode(int32_t code, DEnumerated& orientation)
{
    return setFromCode(orientation, code == 1 ? 2 : 1);
}

int32_t TOSetupPrinter_Q900::CheckAll(DSetupPrinter& p, DDataField** field)
{
    // The inherited walk skips the graphic size, which this version does not support, and already
    // checks the graphic orientation against 1 to 2. Its failure ends the check before any of the
    // page printer's own fields is looked at.
    const int32_t code = TOSetupPrinter_90_11::CheckAll(p, field);
    if (code != 0)
        return code;
    // CheckFields runs here without notCheckedPasses, so a 1001 from one of these choices, for
    // example paper 15, ends the walk and its field is reported.
    return CheckFields(
        {
            {&p.printerType, true, [&] { return CheckPrinterType(p.printerType); }},
            {&p.printerPort, true, [&] { return CheckPrinterPort(p.printerPort); }},
            {&p.paperType, true, [&] { return CheckPaperType(p.paperType); }},
            {&p.grOrientation, true, [&] { return CheckField(p.grOrientation); }},
            {&p.textOrientation, true, [&] { return CheckTextOrientation(p.textOrientation); }},
            {&p.screenDump, true, [&] { return CheckScreenDump(p.screenDump); }},
        },
        field);
}

int32_t TOSetupPrinter_Q900::CheckPrinterType(DEnumerated& type)
{
    // Choices 1 and 2 pass on any model and other numbers answer 1001; only choice 3 goes on to
    // the card test below.
    if (type.GetValue() != kPclPrinter)
        return inTableOrUnchecked(type, 1, 2);
    // The PCL printer sits on the parallel-port card.
    auto* ports = GetTerminal() ? dynamic_cast<TOSetupExpansionPorts*>(GetTerminal()->GetTOSetupExpansionPorts())
                                : nullptr;
    // A scratch card type is put to the model's rules, so the answer depends on what the model
    // accepts and not on the cards set in the project. With no terminal or no expansion ports
    // converter the printer type is refused.
    DFCardType card;
    card.SetValue(TOSetupExpansionPorts::PI);
    return ports && ports->CheckCardType(card) == 0 ? 0 : kSetupEntryNotValid;
}

int32_t TOSetupPrinter_Q900::CheckTextOrientation(DEnumerated& orientation) { return CheckField(orientation); }

int32_t TOSetupPrinter_Q900::CheckPrinterPort(DEnumerated& port) { return inTableOrUnchecked(port, 1, 2); }

int32_t TOSetupPrinter_Q900::CheckPaperType(DEnumerated& paper) { return inTableOrUnchecked(paper, 1, 14); }

int32_t TOSetupPrinter_Q900::CheckScreenDump(DEnumerated& screenDump) { return inTableOrUnchecked(screenDump, 1, 2); }

void TOSetupPrinter_Q900::SetDefaults(DSetupPrinter& printer)
{
    TOSetupPrinter_90_11::SetDefaults(printer);
    printer.printerType.SetValue(2);
    printer.printerPort.SetValue(1);
    printer.paperType.SetValue(1);
    // Replaces the 1 that the inherited defaults have just set, so it must come after them. The
    // graphic size keeps their 2.
    printer.grOrientation.SetValue(2);
    printer.textOrientation.SetValue(1);
    printer.screenDump.SetValue(1);
}

int32_t TOSetupPrinter_Q900::ScreenDumpToCode(DEnumerated& screenDump) { return screenDump.GetValue() == 2 ? 1 : 0; }

int32_t TOSetupPrinter_Q900::PaperTypeToCode(DEnumerated& paper)
{
    const int32_t value = paper.GetValue();
    // Codes start at 0 where choices start at 1: paper 2 travels as 1 and 14 as 13. Paper 1 and
    // anything outside the table travel as 0.
    return value >= 2 && value <= 14 ? value - 1 : 0;
}

// Port 2 travels as 4, not as 1; PrinterPortFromCode accepts just that code for port 2 and takes
// any other as port 1.
int32_t TOSetupPrinter_Q900::PrinterPortToCode(DEnumerated& port) { return port.GetValue() == 2 ? 4 : 0; }

int32_t TOSetupPrinter_Q900::PrinterTypeToCode(DEnumerated& type)
{
    switch (type.GetValue()) {
    case 2: return 1;
    case 3: return 2;
    default: return 0;
    }
}

int32_t TOSetupPrinter_Q900::ScreenDumpFromCode(int32_t code, DEnumerated& screenDump)
{
    return setFromCode(screenDump, code == 1 ? 2 : 1);
}

int32_t TOSetupPrinter_Q900::PaperTypeFromCode(int32_t code, DEnumerated& paper)
{
    // Reverses PaperTypeToCode: 13 gives paper 14, while 0, 14 or a negative code gives paper 1.
    return setFromCode(paper, code >= 1 && code <= 13 ? code + 1 : 1);
}

int32_t TOSetupPrinter_Q900::PrinterPortFromCode(int32_t code, DEnumerated& port)
{
    return setFromCode(port, code == 4 ? 2 : 1);
}

int32_t TOSetupPrinter_Q900::PrinterTypeFromCode(int32_t code, DEnumerated& type)
{
    return setFromCode(type, code == 1 ? 2 : code == 2 ? 3 : 1);
}

void TOSetupPrinter_Q700_400::SetDefaults(DSetupPrinter& printer)
{
    TOSetupPrinter_TAVIRO70::SetDefaults(printer);
    // The inherited defaults leave graphic size 2 and orientation 2; both are set back to 1 here,
    // after that call.
    printer.grSize.SetValue(1);
    printer.grOrientation.SetValue(1);
}

} // namespace td
