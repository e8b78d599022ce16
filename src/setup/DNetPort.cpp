/*
 * Adds the network station to the common port settings. A TONetPort converter judges the station,
 * while the inherited fields still ask the controller port's converter. The station has a field
 * list of its own, separate from the common one.
 */
#include "setup/DNetPort.h"

#include "core/PrintContext.h"
#include "core/ProjectAccessors.h"
#include "terminal/Terminal.h"

namespace td {

namespace {

constexpr uint32_t kHeading = 15100;
constexpr uint32_t kStationCaption = 15101;

// The values match StationValue, where slave n has the value n + 2.
EnumEntry g_stationRows[] = {
    {1, {}, "None", 11350, 0},   {2, {}, "Master", 11351, 0}, {3, {}, "Slave1", 11352, 0},
    {4, {}, "Slave2", 11353, 0}, {5, {}, "Slave3", 11354, 0}, {6, {}, "Slave4", 11355, 0},
    {7, {}, "Slave5", 11356, 0}, {8, {}, "Slave6", 11357, 0}, {9, {}, "Slave7", 11358, 0},
};
EnumArray g_stationTable(g_stationRows, 9);

} // namespace

bool DNetPort::StationField::IsSupported() const
{
    return IsFieldSupportedBy<TONetPort>(kTypeId, &TONetPort::IsStationSupported, const_cast<StationField&>(*this));
}

EnumArray& DNetPort::StationField::GetEnumArray() const
{
    return g_stationTable.LoadTexts();
}

bool DNetPort::StationField::IsValueAllowed(int32_t value) const
{
    StationField candidate;
    candidate.SetValue(value);
    return IsValueAcceptedBy<TONetPort>(kTypeId, &TONetPort::CheckStation, static_cast<DEnumerated&>(candidate));
}

DNetPort::DNetPort()
{
    ApplyDefaults();
}

void DNetPort::ApplyDefaults()
{
    // Set first, so the defaults applied next have the last word and None stays only where they
    // leave the station alone.
    station.SetValue(StationNone);
    SetupRecord::ApplyDefaults();
}

bool DNetPort::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    *ref = FieldRef();
    if (n != 0)
        return false;
    ref->field = &static_cast<DNetPort&>(object).station;
    return true;
}

bool DNetPort::IsSupportedByTerminal() const
{
    Terminal* terminal = GetCurrentTerminal();
    // Needs a converter, a current terminal and a model that does not load its drivers; if either
    // of the first two is missing, the answer is false.
    return Converter() != nullptr && terminal && !terminal->SupportsLoadableDrivers();
}

bool DNetPort::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    // The false leaves the physical port out of the common lines.
    return PrintHeadingRes(page, kHeading) && PrintCommonLines(page, false) &&
           page.PrintField(kStationCaption, station);
}

void RegisterNetPortType()
{
    DNetPort::Register();
}

} // namespace td
