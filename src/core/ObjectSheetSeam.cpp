/*
 * Maps object type ids to the functions that open their property sheets. Registering replaces or
 * removes an entry and hands back the old one, which lets a caller restore it later.
 */
#include "core/ObjectSheetSeam.h"

#include "core/DBase.h"

#include <map>
#include <utility>

namespace td {

namespace {

// Built on first use, so a registration made during static initialisation of another file already
// finds a constructed map.
std::map<int32_t, ObjectSheetLauncher>& launchers()
{
    static std::map<int32_t, ObjectSheetLauncher> registered;
    return registered;
}

} // namespace

ObjectSheetLauncher RegisterObjectSheet(int32_t typeId, ObjectSheetLauncher launcher)
{
    auto& registered = launchers();
    ObjectSheetLauncher previous;
    if (auto found = registered.find(typeId); found != registered.end()) {
        previous = std::move(found->second);
        registered.erase(found);
    }
    if (launcher)
        registered.emplace(typeId, std::move(launcher));
    return previous;
}

bool RunRegisteredObjectSheet(DBase& object, bool creating)
{
    auto& registered = launchers();
    const auto found = registered.find(object.GetTypeId());
    if (found == registered.end())
        return false;
    // A copy: the launcher may be replaced while its sheet is open.
    const ObjectSheetLauncher launcher = found->second;
    return launcher(object, creating);
}

} // namespace td
