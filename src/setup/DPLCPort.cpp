/*
 * Adds the AJ71 option, station and node number to the common port settings, with the TOPLCPort
 * converter under this class's type id answering for them. Defaults come in two ways:
 * ApplyDefaults, run by the constructor, clears the AJ71 option before the converter is called,
 * while ReapplyDefaults carries the present setting across that call.
 */
#include "setup/DPLCPort.h"

#include "core/PrintContext.h"

namespace td {

namespace {

constexpr uint32_t kPLCPortHeading = 15060;
constexpr uint32_t kUseAJ71Caption = 15061;
constexpr uint32_t kPLCStationCaption = 15062;

} // namespace

bool DPLCPort::UseAJ71Field::IsSupported() const
{
    // const_cast cannot change the class, so a static_cast goes to the base type first.
    return IsFieldSupportedBy<TOPLCPort>(kTypeId, &TOPLCPort::IsUseAJ71Supported,
                                         const_cast<DDataField&>(static_cast<const DDataField&>(*this)));
}

bool DPLCPort::StationField::IsSupported() const
{
    return IsFieldSupportedBy<TOPLCPort>(kTypeId, &TOPLCPort::IsStationSupported,
                                         const_cast<DDataField&>(static_cast<const DDataField&>(*this)));
}

bool DPLCPort::StationField::IsInRange(uint32_t value) const
{
    StationField candidate;
    candidate.SetValue(value);
    return IsValueAcceptedBy<TOPLCPort>(kTypeId, &TOPLCPort::CheckStation, static_cast<DUnsigned&>(candidate));
}

bool DPLCPort::ThisNodeField::IsSupported() const
{
    return IsFieldSupportedBy<TOPLCPort>(kTypeId, &TOPLCPort::IsThisNodeSupported,
                                         const_cast<DDataField&>(static_cast<const DDataField&>(*this)));
}

bool DPLCPort::ThisNodeField::IsInRange(uint32_t value) const
{
    ThisNodeField candidate;
    candidate.SetValue(value);
    return IsValueAcceptedBy<TOPLCPort>(kTypeId, &TOPLCPort::CheckThisNode, static_cast<DUnsigned&>(candidate));
}

DPLCPort::DPLCPort()
{
    ApplyDefaults();
}

void DPLCPort::ApplyDefaults()
{
    useAJ71.SetValue(false);
    // With no converter only the option is reset; station, node and line settings stay as they
    // are.
    if (TOPLCPort* rules = Converter())
        rules->SetDriverDefaults(*this);
}

void DPLCPort::ReapplyDefaults()
{
    const bool kept = useAJ71.GetValue();
    if (TOPLCPort* rules = Converter())
        rules->SetDriverDefaults(*this);
    // Written back last, so the choice survives whatever the driver defaults did to it.
    useAJ71.SetValue(kept);
}

bool DPLCPort::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DPLCPort&>(object);
    *ref = FieldRef();
    DDataField* fields[] = {&self.useAJ71, &self.station, &self.thisNode};
    // Only the three fields added here are listed; the common ones have their list in DCommPort.
    if (n < 0 || n >= int(std::size(fields)))
        return false;
    ref->field = fields[n];
    return true;
}

bool DPLCPort::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    // An unsupported option counts as printed, so the chain goes on to the common lines; a false
    // from one print call ends it.
    return PrintHeadingRes(page, kPLCPortHeading) &&
           (!useAJ71.IsSupported() || PrintLineRes(page, kUseAJ71Caption, useAJ71.GetValue())) &&
           PrintCommonLines(page, true) && page.PrintField(kPLCStationCaption, station);
}

void RegisterPLCPortType()
{
    DPLCPort::Register();
}

} // namespace td
