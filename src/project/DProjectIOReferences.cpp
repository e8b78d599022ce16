// The project's walk of the IO cross reference: every part hands the table its IO fields.

#include "project/DProject.h"

#include "driverhost/DDriverConfig.h"

namespace td {

bool DProject::CollectIOReferences(CRefIOTable& table)
{
    // The parts in the order the cross reference meets them, then the driver
    // configurations and the IO name lists of controllers 1 and 2.
    static constexpr Part kFirst[] = {Part::Setup,       Part::Blocks,        Part::Alarms,       Part::TimeChannels,
                                      Part::FunctionKeys, Part::Macros,       Part::RecipeSignals, Part::DataExchange,
                                      Part::DataLoggers,  Part::Leds,         Part::AlarmGroups,   Part::Password};
    static constexpr Part kNameLists[] = {Part::IONameList1, Part::IONameList2};
    auto collect = [&table](DBase* part) { return !part || part->CollectIOReferences(table); };
    for (Part part : kFirst)
        if (!collect(GetPart(part)))
            return false;
    for (const int32_t controller : {1, 2, 8})
        if (!collect(GetDriverConfig(controller)))
            return false;
    for (Part part : kNameLists)
        if (!collect(GetPart(part)))
            return false;
    return true;
}

} // namespace td
