/*
 * Holds a port's five common serial settings and passes them to copying, comparison, archives and
 * text through one field list, EnumerateFields. The port, baud rate, parity and data bits fields
 * keep no limits here: they put a trial value into a candidate of their own class and let the
 * TOPLCPort converter judge it. For a derived port, IsEqualWithOwnFields takes that class's field
 * list as well, and PrintCommonLines prints the shared part of its page.
 */
#include "setup/DCommPort.h"

#include "compiler/settings/TOPLCPort.h"
#include "platform/BinaryArchive.h"
#include "core/ChildSections.h"
#include "core/PrintContext.h"
#include "core/VerifySeam.h"
#include "platform/StringTable.h"
#include "setup/PortCaptions.h"

namespace td {

namespace {

// Equal to DPLCPort::kTypeId; the fields below ask with this number whatever port object holds
// them.
constexpr int32_t kControllerPortType = 100;

EnumEntry g_portRows[] = {
    {DCommPort::PortNone, {}, "None", 11400, 0},
    {DCommPort::PortRS232, {}, "RS232", 11401, 0},
    {DCommPort::PortRS422, {}, "RS422", 11402, 0},
};
EnumArray g_portTable(g_portRows, 3);

constexpr uint32_t kPortCaption = 15041;

bool supported(const DDataField& field)
{
    return IsFieldSupportedBy<TOPLCPort>(kControllerPortType, &TOPLCPort::IsFieldSupported,
                                         const_cast<DDataField&>(field));
}

} // namespace

EnumArray& DCommPort::PortField::GetEnumArray() const
{
    return g_portTable.LoadTexts();
}

bool DCommPort::PortField::IsSupported() const
{
    return supported(*this);
}

bool DCommPort::PortField::IsValueAllowed(int32_t value) const
{
    // The check takes a field, not a number, so the value goes into a temporary one and this field
    // stays unchanged.
    PortField candidate;
    candidate.SetValue(value);
    return IsValueAcceptedBy<TOPLCPort>(kControllerPortType, &TOPLCPort::CheckPortField,
                                        static_cast<DEnumerated&>(candidate));
}

bool DCommPort::BaudrateField::IsSupported() const
{
    return supported(*this);
}

bool DCommPort::BaudrateField::IsInRange(uint32_t value) const
{
    BaudrateField candidate;
    candidate.SetValue(value);
    return IsValueAcceptedBy<TOPLCPort>(kControllerPortType, &TOPLCPort::CheckBaudrate,
                                        static_cast<DUnsignedLong&>(candidate));
}

bool DCommPort::ParityField::IsSupported() const
{
    return supported(*this);
}

bool DCommPort::ParityField::IsValueAllowed(int32_t value) const
{
    ParityField candidate;
    candidate.SetValue(value);
    return IsValueAcceptedBy<TOPLCPort>(kControllerPortType, &TOPLCPort::CheckField,
                                        static_cast<DDataField&>(candidate));
}

bool DCommPort::DatabitField::IsSupported() const
{
    return supported(*this);
}

bool DCommPort::DatabitField::IsInRange(uint32_t value) const
{
    DatabitField candidate;
    candidate.SetValue(value);
    return IsValueAcceptedBy<TOPLCPort>(kControllerPortType, &TOPLCPort::CheckField,
                                        static_cast<DDataField&>(candidate));
}

DCommPort::DCommPort()
{
    SetCommonDefaults();
}

void DCommPort::SetCommonDefaults()
{
    port.SetValue(PortNone);
    baudrate.SetValue(9600);
    parity.SetValue(1);
    stopBits.SetValue(1);
    dataBits.SetValue(8);
}

// Gives field n, or an empty ref and false when n is outside 0 to 4. The object must be a
// DCommPort, as the cast is unchecked.
bool DCommPort::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DCommPort&>(object);
    *ref = FieldRef();
    DDataField* fields[] = {&self.port, &self.baudrate, &self.parity, &self.stopBits, &self.dataBits};
    if (n < 0 || n >= int(std::size(fields)))
        return false;
    ref->field = fields[n];
    return true;
}

void DCommPort::Init()
{
    DSetupObject::Init();
    SetCommonDefaults();
}

void DCommPort::CopyFrom(const DBase& other)
{
    CopyBaseFrom(other);
    // EnumerateFields casts without a check, so an object of another type must not get this far;
    // from such an object only the base part is copied.
    if (dynamic_cast<const DCommPort*>(&other))
        CopyFieldList(*this, other, &DCommPort::EnumerateFields);
}

bool DCommPort::IsEqualWithOwnFields(const DBase& other, FieldEnumerator own) const
{
    bool result = IsSameType(other) && dynamic_cast<const DCommPort*>(&other) &&
                  CompareFieldList(*this, other, &DCommPort::EnumerateFields);
    // Own fields are compared before result is looked at: with the operands swapped, a failed
    // common part would skip them, and their differences would be missed when all are wanted.
    if (IsSameType(other) && (result || IsValidateAll()))
        result = CompareFieldList(*this, other, own) && result;
    return AddVerifyPointIfFailed(*this, result, std::string());
}

void DCommPort::Serialize(BinaryArchive& archive)
{
    DSetupObject::Serialize(archive);
    SerializeFieldList(archive, *this, &DCommPort::EnumerateFields);
}

bool DCommPort::ExportFields(TextArchive& archive) const
{
    return DSetupObject::ExportFields(archive) && ExportFieldList(archive, *this, &DCommPort::EnumerateFields);
}

bool DCommPort::ImportField(TextArchive& archive)
{
    // The common fields get the first try at the current entry; the base class sees only what they
    // did not take.
    return ImportFieldList(archive, *this, &DCommPort::EnumerateFields) || DSetupObject::ImportField(archive);
}

FieldEnumerator DCommPort::GetFieldEnumerator(int32_t level) const
{
    if (IsOwnFieldLevel(level))
        return &DCommPort::EnumerateFields;
    if (IsBelowFieldLevels(level))
        return nullptr;
    // This class uses up one level, so the base class counts from one lower.
    return DSetupObject::GetFieldEnumerator(level - 1);
}

bool DCommPort::PrintCommonLines(PrintContext& page, bool withPort)
{
    return (!withPort || page.PrintField(kPortCaption, port)) && page.PrintField(kBaudrateCaption, baudrate) &&
           page.PrintField(kDataBitsCaption, dataBits) && page.PrintField(kStopBitsCaption, stopBits) &&
           page.PrintField(kParityCaption, parity);
}

} // namespace td
