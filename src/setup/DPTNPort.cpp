/*
 * Adds a station number to the common port settings and lets the TOPTNPort converter decide
 * whether it is supported and which numbers it takes. The constructor runs the inherited
 * ApplyDefaults, as the class declares none of its own.
 */
#include "setup/DPTNPort.h"

#include "core/PrintContext.h"

namespace td {

namespace {

constexpr uint32_t kPTNPortHeading = 15080;
constexpr uint32_t kPTNStationCaption = 15081;

} // namespace

bool DPTNPort::StationField::IsSupported() const
{
    return IsFieldSupportedBy<TOPTNPort>(kTypeId, &TOPTNPort::IsStationSupported, const_cast<StationField&>(*this));
}

bool DPTNPort::StationField::IsInRange(uint32_t value) const
{
    StationField candidate;
    candidate.SetValue(value);
    return IsValueAcceptedBy<TOPTNPort>(kTypeId, &TOPTNPort::CheckStation, static_cast<DUnsigned&>(candidate));
}

DPTNPort::DPTNPort()
{
    ApplyDefaults();
}

bool DPTNPort::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    *ref = FieldRef();
    // Index 0 is the station, the one field this class adds; other indexes give an empty ref.
    if (n != 0)
        return false;
    ref->field = &static_cast<DPTNPort&>(object).station;
    return true;
}

bool DPTNPort::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    // The true includes the physical port among the common lines.
    return PrintHeadingRes(page, kPTNPortHeading) && PrintCommonLines(page, true) &&
           page.PrintField(kPTNStationCaption, station);
}

void RegisterPTNPortType()
{
    DPTNPort::Register();
}

} // namespace td
