/*
 * Gives the printer settings their value tables and answers, field by field, what the current
 * model allows. The tables supply the choices a field can show, but whether a field exists and
 * whether a value is valid is decided by the model's printer converter, TOSetupPrinter. To test a
 * value, a field puts it into a temporary field of its own class and hands that to the converter,
 * so the record does not change during a check. EnumerateFields gives the fields their numbers,
 * and printing goes through the generic field list.
 */
#include "setup/DSetupPrinter.h"

#include "core/PrintWalker.h"

#include <iterator>

namespace td {

namespace {

EnumEntry g_handshakes[] = {
    {1, {}, "XON/XOFF", 11700, 0},
    {2, {}, "RTS/CTS", 11701, 0},
};
// Numbering starts at 0 here, unlike the other tables, so the field's constructed value 0 is a
// real choice, CR/LF.
EnumEntry g_newLines[] = {
    {0, {}, "CR/LF", 11648, 0},
    {1, {}, "CR", 11649, 0},
    {2, {}, "LF", 11650, 0},
    {3, {}, "None", 11651, 0},
};
EnumEntry g_sizes[] = {
    {1, {}, "Single", 515, 0},
    {2, {}, "Double", 514, 0},
    {3, {}, "Triple", 513, 0},
    {4, {}, "Quadrouple", 512, 0},
};
// Both orientation fields share the table.
EnumEntry g_orientations[] = {
    {1, {}, "Portrait", 10352, 0},
    {2, {}, "LandScape", 10353, 0},
};
// The keyword of the PCL printer is spelt "HP PLC 5" in project files.
EnumEntry g_printerTypes[] = {
    {1, {}, "None", 10240, 0},
    {2, {}, "StandardText", 10241, 0},
    {3, {}, "HP PLC 5", 10242, 0},
};
EnumEntry g_printerPorts[] = {
    {1, {}, "NoProtTranspPrinter", 10256, 0},
    {2, {}, "Centronics", 10257, 0},
};
EnumEntry g_papers[] = {
    {1, {}, "A4", 10272, 0},      {2, {}, "A3", 10273, 0},      {3, {}, "Letter", 10274, 0},
    {4, {}, "Legal", 10275, 0},   {5, {}, "Ledger", 10276, 0},  {6, {}, "Executive", 10277, 0},
    {7, {}, "Com-10", 10278, 0},  {8, {}, "Monarch", 10279, 0}, {9, {}, "C5", 10280, 0},
    {10, {}, "B5", 10281, 0},     {11, {}, "DL", 10282, 0},     {12, {}, "JIS B5", 10283, 0},
    {13, {}, "Hagaki", 10284, 0}, {14, {}, "Ofuku-hagaki", 10285, 0},
};
EnumEntry g_screenDumps[] = {
    {1, {}, "Normal", 10320, 0},
    {2, {}, "Inverted", 10321, 0},
};

// The row count is taken from the array itself, so a row added above is counted without a second
// edit; the paper table, for instance, gets 14.
EnumArray g_handshakeTable(g_handshakes, int(std::size(g_handshakes)));
EnumArray g_newLineTable(g_newLines, int(std::size(g_newLines)));
EnumArray g_sizeTable(g_sizes, int(std::size(g_sizes)));
EnumArray g_orientationTable(g_orientations, int(std::size(g_orientations)));
EnumArray g_printerTypeTable(g_printerTypes, int(std::size(g_printerTypes)));
EnumArray g_printerPortTable(g_printerPorts, int(std::size(g_printerPorts)));
EnumArray g_paperTable(g_papers, int(std::size(g_papers)));
EnumArray g_screenDumpTable(g_screenDumps, int(std::size(g_screenDumps)));

// The converter's predicates take a non-const field while IsSupported is const, hence the
// const_cast.
template <class Field>
bool supportedBy(bool (TOSetupPrinter::*predicate)(DDataField&), const Field& field)
{
    return IsFieldSupportedBy<TOSetupPrinter>(DSetupPrinter::kTypeId, predicate,
                                              static_cast<DDataField&>(const_cast<Field&>(field)));
}

// The converter's check of a field of class Field holding the value.
template <class Field>
bool acceptedChoice(int32_t value, int32_t (TOSetupPrinter::*check)(DEnumerated&))
{
    // The probe has the field's own class, so the converter sees the right kind of field, and the
    // record keeps its value whether or not the candidate passes. The cast gives the argument
    // exactly the type that the check takes.
    Field probe;
    probe.SetValue(value);
    return IsValueAcceptedBy<TOSetupPrinter>(DSetupPrinter::kTypeId, check, static_cast<DEnumerated&>(probe));
}

} // namespace

// Defines the members that the header's macro of the same name declares for a choice.
// IsValueAllowed asks the converter and not the table, so a row in the table does not by itself
// make a value valid. GetEnumArray loads the texts before handing the table out; GetEnumCount
// needs no texts and skips that.
#define TD_PRINTER_CHOICE(Name, Table, Supports, Check)                                                                \
    bool DSetupPrinter::Name::IsSupported() const { return supportedBy(&TOSetupPrinter::Supports, *this); }            \
    EnumArray& DSetupPrinter::Name::GetEnumArray() const { return Table.LoadTexts(); }                                 \
    int DSetupPrinter::Name::GetEnumCount() const { return Table.GetCount(); }                                         \
    bool DSetupPrinter::Name::IsValueAllowed(int32_t value) const                                                      \
    {                                                                                                                  \
        return acceptedChoice<Name>(value, &TOSetupPrinter::Check);                                                    \
    }
TD_PRINTER_CHOICE(HandshakeField, g_handshakeTable, IsHandshakeSupported, CheckHandshake)
TD_PRINTER_CHOICE(NewLineField, g_newLineTable, IsNewLineSupported, CheckNewLine)
TD_PRINTER_CHOICE(GrSizeField, g_sizeTable, IsGrSizeSupported, CheckGrSize)
TD_PRINTER_CHOICE(GrOrientationField, g_orientationTable, IsGrOrientationSupported, CheckGrOrientation)
TD_PRINTER_CHOICE(TextOrientationField, g_orientationTable, IsTextOrientationSupported, CheckTextOrientation)
TD_PRINTER_CHOICE(PrinterTypeField, g_printerTypeTable, IsPrinterTypeSupported, CheckPrinterType)
TD_PRINTER_CHOICE(PrinterPortField, g_printerPortTable, IsPrinterPortSupported, CheckPrinterPort)
TD_PRINTER_CHOICE(PaperTypeField, g_paperTable, IsPaperTypeSupported, CheckPaperType)
TD_PRINTER_CHOICE(ScreenDumpField, g_screenDumpTable, IsScreenDumpSupported, CheckScreenDump)
#undef TD_PRINTER_CHOICE

bool DSetupPrinter::PageLengthField::IsSupported() const
{
    return supportedBy(&TOSetupPrinter::IsPageLengthSupported, *this);
}

// The candidate travels in a probe, so pageLength itself can be tested against a new value without
// first taking it.
bool DSetupPrinter::PageLengthField::IsInRange(uint32_t value) const
{
    PageLengthField probe;
    probe.SetValue(value);
    return IsValueAcceptedBy<TOSetupPrinter>(kTypeId, &TOSetupPrinter::CheckPageLength, static_cast<DUnsigned&>(probe));
}

bool DSetupPrinter::IOPrinterDisableField::IsSupported() const
{
    return supportedBy(&TOSetupPrinter::IsIOPrinterDisableSupported, *this);
}

// The candidate may be of another DIOValue class; assigning it to a probe of this class lets the
// converter judge it as the disable signal.
bool DSetupPrinter::IOPrinterDisableField::IsValidIO(const DIOValue& candidate) const
{
    IOPrinterDisableField probe;
    probe.AssignFrom(candidate);
    return IsValueAcceptedBy<TOSetupPrinter>(kTypeId, &TOSetupPrinter::CheckIOPrinterDisable,
                                             static_cast<DIOValue&>(probe));
}

DSetupPrinter::DSetupPrinter()
{
    // The choices already hold their constructed values here, such as 2 for the handshake, so the
    // defaults are laid over them.
    ApplyDefaults();
}

// Maps n to a field: 0 is the handshake, 10 the disable signal, and 11 or a negative n gives false
// with an empty ref. The object must be a DSetupPrinter, as the cast is not checked.
bool DSetupPrinter::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DSetupPrinter&>(object);
    DDataField* const fields[] = {&self.handshake,   &self.newLine,         &self.pageLength,  &self.grSize,
                                  &self.grOrientation, &self.textOrientation, &self.printerType, &self.printerPort,
                                  &self.paperType,   &self.screenDump,      &self.ioPrinterDisable};
    *ref = FieldRef();
    if (n < 0 || n >= int(std::size(fields)))
        return false;
    ref->field = fields[n];
    return true;
}

bool DSetupPrinter::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    return PrintFieldList(*this, page);
}

} // namespace td
