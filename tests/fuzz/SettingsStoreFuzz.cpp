// Fuzz target: a settings file (the user's settings, the shipped defaults, a colour scheme)
// read by the settings store. What it reads is saved and reads back the same.

#include "FuzzEnvironment.h"
#include "FuzzTarget.h"

#include "platform/SettingsStore.h"

#include <fstream>
#include <string>
#include <utility>
#include <vector>

using namespace td;

namespace {

constexpr const char* kSections[] = {"General", "Settings", "ColorScheme", "HMI Drivers", ""};

// Every value of the sections looked at, in file order.
std::vector<std::pair<std::string, std::string>> valuesOf(const SettingsStore& store)
{
    std::vector<std::pair<std::string, std::string>> values;
    for (const char* section : kSections) {
        for (const std::string& name : store.GetValueNames(section)) {
            fuzz::Require(store.HasValue(section, name));
            values.emplace_back(name, store.GetProfileString(section, name));
        }
    }
    return values;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::PrepareEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::PrepareEnvironment();
    const std::filesystem::path path = fuzz::WriteInput("fuzz-settings.ini", data, size);
    SettingsStore store(path);
    const auto values = valuesOf(store);
    fuzz::Require(store.WriteProfileString("Fuzz", "Saved", "yes"));
    const SettingsStore reread(path);
    fuzz::Require(valuesOf(reread) == values);
    fuzz::Require(reread.GetProfileString("Fuzz", "Saved") == "yes");
    return 0;
}
