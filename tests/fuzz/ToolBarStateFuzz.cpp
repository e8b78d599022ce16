// Fuzz target: the saved layout of a customisable tool bar, as the catalogue component's
// profile holds it (hexadecimal text) and as raw record bytes. A layout that is taken
// builds back to the bytes it was read from; everything else is refused.

#include "FuzzEnvironment.h"
#include "FuzzTarget.h"

#include "ToolBarState.h"
#include "platform/SettingsStore.h"

#include <algorithm>
#include <span>

using namespace td;
using namespace td::catalogue;

namespace {

// A taken record builds back to its own first 4 + 20 n bytes.
void checkRecord(std::span<const uint8_t> record)
{
    const auto buttons = ParseStateBinary(record);
    if (!buttons)
        return;
    const std::vector<uint8_t> rebuilt = BuildStateBinary(*buttons);
    fuzz::Require(rebuilt.size() <= record.size());
    fuzz::Require(std::equal(rebuilt.begin(), rebuilt.end(), record.begin()));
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
    checkRecord({data, size});
    const SettingsStore profile(fuzz::WriteInput("objshelf_addin.ini", data, size));
    for (const std::string& section : profile.GetSectionNames()) {
        for (const std::string& name : profile.GetValueNames(section)) {
            const auto record = DecodeHex(profile.GetProfileString(section, name));
            if (record) {
                fuzz::Require(EncodeHex(*record).size() == record->size() * 2);
                checkRecord(*record);
            }
        }
    }
    return 0;
}
