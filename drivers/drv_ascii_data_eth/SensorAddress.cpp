/*
 * Converts sensor addresses between text and record, and does range checks, offsets and ordering
 * on the record. Parsing and formatting share one device table, so a device text is spelled in one
 * place. Parsing accepts register numbers up to 16 bits; whether a sensor has that register is
 * decided separately by SensorInModelRange. SensorAddOffset and SensorDistance use the same step
 * width and have to be changed together.
 */
#include "SensorAddress.h"

#include "LdAddressText.h"
#include "LdDatatypes.h"

#include <array>
#include <cctype>

namespace td {

namespace {

// A device marked as numbered must have a register number behind its text; for the others the
// number stays 0.
struct Device {
    const char* text;
    SensorDevice kind;
    bool numbered;
};

// In the order they are tried: "RB" before "R".
constexpr std::array<Device, 5> kDevices = {{
    {"INSP", SensorInspection, false},
    {"TRIGG", SensorTrigger, false},
    {"PROD", SensorProduct, false},
    {"RB", SensorRegisterBit, true},
    {"R", SensorRegister, true},
}};

constexpr int kSensorCount = 6;
constexpr std::uint16_t kHighestRegister = 4095;

const char* deviceText(std::uint8_t kind)
{
    for (const Device& device : kDevices) {
        if (device.kind == kind)
            return device.text;
    }
    return "";
}

} // namespace

bool SensorParse(std::string_view original, SensorAddress& address)
{
    // Reset first, so nothing of an earlier address survives; after a failure the record may still
    // hold the sensor read from the prefix.
    address = SensorAddress{};
    const std::size_t start = original.find_first_not_of(' ');
    // Blanks alone, or a single newline after them, count as the empty address and succeed.
    if (start == std::string_view::npos || original.substr(start) == "\n")
        return true;
    // An upper-case copy makes the match independent of case; the view below points into this
    // string, which must outlive it.
    std::string upper(original.substr(start));
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::string_view rest = upper;

    if (const std::size_t colon = rest.find(':'); colon != std::string_view::npos) {
        // Read as atoi reads it: "2 :", "+2:" and "2a:" name sensor 2.
        const std::int32_t sensor = LdAtoi(rest.substr(0, colon));
        if (colon == 0 || sensor < 1 || sensor > kSensorCount)
            return false;
        // Stored from 0: "3:" gives station 2, and SensorFormat adds the 1 again.
        address.station = static_cast<std::uint8_t>(sensor - 1);
        rest.remove_prefix(colon + 1);
    }

    for (const Device& device : kDevices) {
        const std::string_view text = device.text;
        if (rest.substr(0, text.size()) != text)
            continue;
        std::string_view behind = rest.substr(text.size());
        if (device.numbered) {
            // A register needs its number behind the device text, read as "%hu" reads it
            // ("R 5" and "R+5" are register 5); one beyond 16 bits would wrap onto another.
            const auto number = LdScanUnsignedBelowZero(behind, 0xFFFF, address.outsideRanges);
            // Goes on to the next device instead of failing: "RB" without a number is tried as
            // "R", finds "B" where the number should be, and ends as no address.
            if (!number)
                continue;
            address.number = static_cast<std::uint16_t>(*number);
        }
        address.kind = device.kind;
        address.typeCode = LdFindDatatypeCode(behind);
        address.index = LdFindIndexRegister(behind);
        return true;
    }
    return false;
}

bool SensorFormat(const SensorAddress& address, std::string& text)
{
    text.clear();
    if (address.kind == SensorNone || address.kind > SensorRegister)
        return false;
    if (address.station != kSensorNoStation)
        text += std::to_string(address.station + 1) + ":";
    text += deviceText(address.kind);
    if (address.kind == SensorRegisterBit || address.kind == SensorRegister)
        text += std::to_string(address.number);
    // Only index registers 1 to 8 are written; any other value is left out of the text without an
    // error.
    if (address.index >= 1 && address.index <= 8)
        text += "I" + std::to_string(address.index);
    text += LdDatatypeSuffix(address.typeCode);
    return !text.empty();
}

bool SensorInModelRange(const SensorAddress& address, std::string_view model)
{
    constexpr std::string_view kModel = "SmartImage Sensor";
    // Equal lengths are required first, as the loop indexes both names with one counter.
    if (model.size() != kModel.size())
        return false;
    for (std::size_t i = 0; i < model.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(model[i])) != std::toupper(static_cast<unsigned char>(kModel[i])))
            return false;
    }
    // A signal carries no register number, so it is in range only while its number is 0.
    const bool numbered = address.kind == SensorRegisterBit || address.kind == SensorRegister;
    const bool sensorInRange = address.station == kSensorNoStation || address.station < kSensorCount;
    return sensorInRange && !address.outsideRanges &&
           (numbered ? address.number <= kHighestRegister : address.number == 0);
}

bool SensorAddOffset(SensorAddress& address, std::int32_t offset)
{
    // 64 bits, because doubling can leave 32: an offset of 1,500,000,000 on an "R" register gives
    // a step of 3,000,000,000. Signals keep a step of 0.
    std::int64_t step = 0;
    if (address.kind == SensorRegisterBit)
        step = offset;
    else if (address.kind == SensorRegister)
        step = std::int64_t{2} * offset;
    // The predicate says which numbers are registers of the sensor. "RB4095" plus 1 becomes 4096,
    // which only the range check refuses, while 65535 plus 1 would wrap onto register 0 and fails.
    return LdStepSixteenBits(address.number, step, [](std::uint16_t number) { return number <= kHighestRegister; });
}

std::int32_t SensorDistance(const SensorAddress& a, const SensorAddress& b)
{
    const std::int32_t difference = std::int32_t{a.number} - std::int32_t{b.number};
    // Undoes the doubling of SensorAddOffset: from R5 to R11 is 6 / 2 = 3. An odd difference is
    // cut towards zero, and only the kind of a is looked at.
    return a.kind == SensorRegister ? difference / 2 : difference;
}

int SensorCompare(const SensorAddress& a, const SensorAddress& b)
{
    // The order of the entries is the order of precedence; a missing sensor prefix is 255 and so
    // sorts behind sensors 1 to 6 of the same kind.
    const unsigned first[] = {a.kind, a.station, a.number};
    const unsigned second[] = {b.kind, b.station, b.number};
    for (std::size_t i = 0; i < 3; ++i) {
        if (first[i] != second[i])
            return first[i] < second[i] ? -1 : 1;
    }
    return 0;
}

} // namespace td
