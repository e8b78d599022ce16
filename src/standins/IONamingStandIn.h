#pragma once
// Stand-in for the IO naming of a controller until name files can be attached: a lookup
// goes to the driver's own IO naming when the driver has it enabled, else to the current
// project's IO name list of the controller.

#include "core/IONamingSeam.h"

namespace td {

class DIONamingContainer;

class IONamingStandIn : public IONaming {
public:
    explicit IONamingStandIn(int32_t controller) : m_controller(controller) {}

    bool IOToName(const std::string& address, std::string& name) override;
    bool NameToIO(const std::string& name, std::string& address) override;

private:
    DIONamingContainer* nameList() const;

    int32_t m_controller;
};

} // namespace td
