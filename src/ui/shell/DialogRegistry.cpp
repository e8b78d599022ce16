/*
 * Keeps dialog factories by class name, so that code can run a dialog by its name alone; a later
 * registration replaces the earlier one.
 */
#include "ui/shell/DialogRegistry.h"

#include <map>

namespace td {

namespace {

// Built on first use, so a registration during static initialisation already finds the map.
std::map<std::string, DialogFactory>& factories()
{
    static std::map<std::string, DialogFactory> registered;
    return registered;
}

} // namespace

void RegisterDialog(const std::string& className, DialogFactory factory)
{
    if (factory)
        factories()[className] = std::move(factory);
    else
        factories().erase(className);
}

std::unique_ptr<QDialog> CreateRegisteredDialog(const std::string& className, QWidget* parent,
                                                const std::string& argument)
{
    const auto found = factories().find(className);
    return found == factories().end() ? nullptr : found->second(parent, argument);
}

} // namespace td
