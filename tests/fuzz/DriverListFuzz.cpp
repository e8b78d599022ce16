// Fuzz target: a driver list file as the driver downloads read it. Every line gives one row,
// the first three fields hold no TAB, no field holds a carriage return, and the offered
// versions compare as an order does.

#include "FuzzEnvironment.h"
#include "FuzzTarget.h"

#include "platform/DriverPackage.h"

#include <algorithm>
#include <string_view>

using namespace td;

namespace {

int sign(int value) { return (value > 0) - (value < 0); }

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::PrepareEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::PrepareEnvironment();
    const auto rows = ReadDriverList(fuzz::WriteInput("drivers.kdd", data, size));
    fuzz::Require(rows.has_value());
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const size_t lines = std::count(text.begin(), text.end(), '\n') + (text.empty() || text.back() == '\n' ? 0 : 1);
    fuzz::Require(rows->size() == lines);
    for (const DriverListRow& row : *rows) {
        for (const std::string* field : {&row.name, &row.description, &row.version})
            fuzz::Require(field->find('\t') == std::string::npos);
        for (const std::string* field : {&row.name, &row.description, &row.version, &row.location})
            fuzz::Require(field->find('\r') == std::string::npos && field->find('\n') == std::string::npos);
        fuzz::Require(CompareDriverVersions(row.version, row.version) == 0);
        fuzz::Require(CompareDriverVersions("Not installed", row.version) <= 0 || row.version.find('-') != std::string::npos);
    }
    for (size_t index = 1; index < rows->size(); ++index) {
        const std::string& a = (*rows)[index - 1].version;
        const std::string& b = (*rows)[index].version;
        fuzz::Require(sign(CompareDriverVersions(a, b)) == -sign(CompareDriverVersions(b, a)));
    }
    return 0;
}
