#pragma once
// What IO fields need of the IO naming of a controller: the symbolic name of an address
// and the address of a name, from whichever source answers for the controller (a name
// file, the driver's own naming or the project's IO name list). The driver host defines
// GetControllerIONaming; until the routing through name files is built,
// standins/IONamingStandIn.cpp answers from the driver and the project's list.

#include <cstdint>
#include <string>

namespace td {

class IONaming {
public:
    virtual ~IONaming() = default;
    // True when found; the output is left untouched otherwise.
    virtual bool IOToName(const std::string& address, std::string& name) = 0;
    virtual bool NameToIO(const std::string& name, std::string& address) = 0;
};

// The IO naming of controller 1, 2 or 8 of the current project; null without a project
// and for any other number.
IONaming* GetControllerIONaming(int32_t controller);

} // namespace td
