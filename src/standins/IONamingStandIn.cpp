/*
 * Translates between IO addresses and names for controllers 1, 2 and 8. GetControllerIONaming
 * hands out a shared object per controller, and each lookup then picks its source afresh: the
 * driver if it names addresses itself, else the list in the current project.
 */
#include "standins/IONamingStandIn.h"

#include "core/ProjectAccessors.h"
#include "driverhost/CPLCDriver.h"
#include "driverhost/DIONamingContainer.h"
#include "project/DProject.h"

namespace td {

namespace {

// The driver of the controller when it names addresses itself.
CPLCDriver* namingDriver(int32_t controller)
{
    CPLCDriver* driver = GetPlcDriver(controller);
    // Only the low 16 bits of the driver's answer decide.
    return driver && static_cast<uint16_t>(driver->ION_IsIONamingEnabled()) != 0 ? driver : nullptr;
}

} // namespace

DIONamingContainer* IONamingStandIn::nameList() const
{
    const DProject* project = GetCurrentProject();
    if (!project)
        return nullptr;
    // Controllers other than 2 and 8 use the first list.
    const DProject::Part part = m_controller == 2   ? DProject::Part::IONameList2
                                : m_controller == 8 ? DProject::Part::IONameList8
                                                    : DProject::Part::IONameList1;
    // Null when the part is absent or of another class; the lookups treat that as not found.
    return dynamic_cast<DIONamingContainer*>(project->GetPart(part));
}

bool IONamingStandIn::IOToName(const std::string& address, std::string& name)
{
    // Collects the result apart, so the caller's name is unchanged when the lookup fails.
    std::string found;
    // A driver that names addresses has the last word: if it finds nothing, the project's list is
    // not tried.
    if (CPLCDriver* driver = namingDriver(m_controller)) {
        if (static_cast<uint16_t>(driver->ION_IOToName(address, found)) == 0)
            return false;
    } else {
        DIONamingContainer* list = nameList();
        if (!list || !list->IOToName(address, found))
            return false;
    }
    name = found;
    return true;
}

bool IONamingStandIn::NameToIO(const std::string& name, std::string& address)
{
    std::string found;
    if (CPLCDriver* driver = namingDriver(m_controller)) {
        if (static_cast<uint16_t>(driver->ION_NameToIO(name, found)) == 0)
            return false;
    } else {
        DIONamingContainer* list = nameList();
        if (!list || !list->NameToIO(name, found))
            return false;
    }
    address = found;
    return true;
}

IONaming* GetControllerIONaming(int32_t controller)
{
    // Static, so the returned pointers stay valid after the call and callers must not delete them.
    static IONamingStandIn namings[] = {IONamingStandIn(1), IONamingStandIn(2), IONamingStandIn(8)};
    // Without a project there is no naming at all, even if a driver could supply one.
    if (!GetCurrentProject())
        return nullptr;
    switch (controller) {
    case 1: return &namings[0];
    case 2: return &namings[1];
    case 8: return &namings[2];
    default: return nullptr;
    }
}

} // namespace td
