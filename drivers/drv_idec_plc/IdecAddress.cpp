/*
 * Converts IDEC operands between text and record, and steps, compares and range-checks the
 * records. For I, Q and M the written word and octal bit digit are folded into one number, word *
 * 8 + bit, so that stepping, distance, ordering and range checks are plain integer work; Format
 * splits the number again. Parse accepts operands beyond the selected model. AddOffset and
 * InModelRange apply the model's limits, found by modelName, which must be set first.
 */
#include "IdecAddress.h"

#include "LdAddressText.h"
#include "LdModelRanges.h"

#include <array>

namespace td {

namespace {

// One row serves both directions: Parse finds it by name and stores its code, and Format finds it
// again by that code.
struct Device {
    char code;
    const char* name;
    bool digital;
    bool wordAndBit; // word digits + octal bit digit
};

// In the order the names are matched: "TP" before "T", "CP" before "C", "HSCP" before "HSC".
constexpr std::array<Device, 12> kDevices = {{
    {IdecInput, "I", true, true},
    {IdecOutput, "Q", true, true},
    {IdecRelay, "M", true, true},
    {IdecShiftRegister, "R", true, false},
    {IdecData, "D", false, false},
    {IdecTimerPreset, "TP", false, false},
    {IdecTimer, "T", false, false},
    {IdecCounterPreset, "CP", false, false},
    {IdecCounter, "C", false, false},
    {IdecHighSpeedPreset, "HSCP", false, false},
    {IdecHighSpeed, "HSC", false, false},
    {IdecWord, "W", false, false},
}};

// In all three tables the limits of I, Q and M are folded bit numbers, not written digits: 31 is
// word 3, bit 7, written "I37".
constexpr LdRangeRow kMicro3[] = {
    {IdecInput, 0, 31},       {IdecOutput, 0, 31},         {IdecRelay, 0, 255},   {IdecShiftRegister, 0, 63},
    {IdecData, 0, 499},       {IdecTimerPreset, 0, 31},    {IdecTimer, 0, 31},    {IdecCounterPreset, 0, 31},
    {IdecCounter, 0, 31},     {IdecHighSpeedPreset, 0, 3}, {IdecHighSpeed, 0, 3},
};

constexpr LdRangeRow kFc3a[] = {
    {IdecInput, 0, 479},      {IdecOutput, 0, 479},        {IdecRelay, 0, 6591},  {IdecShiftRegister, 0, 255},
    {IdecData, 0, 8999},      {IdecTimerPreset, 0, 255},   {IdecTimer, 0, 255},   {IdecCounterPreset, 0, 255},
    {IdecCounter, 0, 255},    {IdecHighSpeedPreset, 0, 3}, {IdecHighSpeed, 0, 3},
};

// Here 87 is 10 * 8 + 7, so the last input is written "I107".
constexpr LdRangeRow kMicroSmart[] = {
    {IdecInput, 0, 87},       {IdecOutput, 0, 87},         {IdecRelay, 0, 1023},  {IdecShiftRegister, 0, 127},
    {IdecData, 0, 1299},      {IdecTimerPreset, 0, 99},    {IdecTimer, 0, 99},    {IdecCounterPreset, 0, 99},
    {IdecCounter, 0, 99},     {IdecHighSpeedPreset, 0, 3}, {IdecHighSpeed, 0, 3},
};

constexpr std::uint32_t kHighestStation = 31;

// An address without a station carries kIdecNoStation, which has to pass or every such address
// would be out of range.
bool stationAllowed(std::uint32_t station)
{
    return station <= kHighestStation || station == kIdecNoStation;
}

constexpr LdModelRanges kModelRanges[] = {
    {"MICRO3", kMicro3, stationAllowed},
    {"FC3A", kFc3a, stationAllowed},
    {"MICROSMART", kMicroSmart, stationAllowed},
};

constexpr std::size_t kLongestText = 63;
// Three word digits and one bit digit give at most 999 * 8 + 7 = 7999, well within 16 bits.
constexpr std::size_t kMostWordAndBitDigits = 4;
constexpr std::uint32_t kBitsPerWord = 8;

// Returns nullptr for a code without a row, which is how Format recognises a record it cannot
// write.
const Device* deviceOf(char code)
{
    for (const Device& device : kDevices) {
        if (device.code == code)
            return &device;
    }
    return nullptr;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Up to four digits: the word in decimal, then the bit 0 to 7. A digit beyond the fourth
// names a word of 1000 or more, which no model holds: it is not read, and the address lies
// outside every range.
bool readWordAndBit(std::string_view text, IdecAddress& address)
{
    std::size_t digits = 0;
    while (digits < text.size() && isDigit(text[digits]))
        ++digits;
    if (digits == 0)
        return false;
    // The flag is needed because the shortened number can look valid: "M12345" is read as 1234,
    // giving 123 * 8 + 4 = 988, which lies inside the relay range of two models.
    if (digits > kMostWordAndBitDigits) {
        address.outsideRanges = true;
        digits = kMostWordAndBitDigits;
    }
    const std::uint32_t bit = static_cast<std::uint32_t>(text[digits - 1] - '0');
    // The last digit is octal, so "I18" is refused.
    if (bit >= kBitsPerWord)
        return false;
    // A single digit is a bit of word 0: "I7" gives 7, and "I123" gives 12 * 8 + 3 = 99. At most
    // three digits reach the conversion, so it stays within 999 and the result can be
    // dereferenced.
    const std::uint32_t word = digits > 1 ? *LdLeadingNumber(text.substr(0, digits - 1), 999) : 0;
    address.number = static_cast<std::uint16_t>(word * kBitsPerWord + bit);
    return true;
}

} // namespace

bool IdecAddressModel::Parse(std::string_view original, IdecAddress& address) const
{
    address = IdecAddress{};
    const auto upper = LdAddressWorkingCopy(original, kLongestText);
    // An empty text is accepted as the empty address; a text without a working copy is refused.
    if (!upper || upper->empty())
        return upper.has_value();
    std::string_view rest = *upper;

    // Preset so that an operand without a station prefix keeps the marker, which Format checks
    // before writing one.
    std::uint32_t station = kIdecNoStation;
    if (!LdTakeStation(rest, kHighestStation, station, &address.outsideRanges))
        return false;
    address.station = static_cast<std::uint8_t>(station);

    const std::uint8_t row = LdTakeMnemonic(rest, kDevices, [](const Device& device) { return device.name; });
    if (row == 0)
        return false;
    // The row is 1-based, with 0 for no match, hence the subtraction.
    const Device& device = kDevices[row - 1];
    address.device = device.code;
    address.digital = device.digital;

    if (device.wordAndBit) {
        if (!readWordAndBit(rest, address))
            return false;
    } else {
        // Read as "%hu" reads it (blanks and a sign before the digits); a number beyond 16 bits
        // would wrap onto another one.
        bool belowZero = false;
        const auto number = LdScanUnsignedBelowZero(rest, 0xFFFF, belowZero);
        // A number is required here: "D" alone is not an address.
        if (!number)
            return false;
        address.number = static_cast<std::uint16_t>(*number);
        // Combined with the old value, so a mark set while reading the station is not lost.
        address.outsideRanges = address.outsideRanges || belowZero;
    }

    address.typeCode = LdFindDatatypeCode(rest);
    address.index = LdFindIndexRegister(rest);
    return true;
}

bool IdecAddressModel::Format(const IdecAddress& address, std::string& text) const
{
    text.clear();
    const Device* device = deviceOf(address.device);
    if (!device)
        return false;
    if (address.station != kIdecNoStation)
        text = std::to_string(address.station) + ":";
    text += device->name;
    if (device->wordAndBit) {
        // Word 0 is left out, so 7 is written "I7" and not "I07"; both read back as the same
        // number.
        if (const unsigned word = address.number / kBitsPerWord; word != 0)
            text += std::to_string(word);
        text += static_cast<char>('0' + address.number % kBitsPerWord);
    } else {
        text += std::to_string(address.number);
    }
    LdAppendIndexAndSuffix(text, address.index, address.typeCode);
    return true;
}

bool IdecAddressModel::AddOffset(IdecAddress& address, std::int32_t offset) const
{
    // The sum is formed in 64 bits, so no offset can overflow it. For I, Q and M the step counts
    // bits: I17 is 15, and one more is 16, written "I20".
    const std::int64_t number = std::int64_t{address.number} + offset;
    const LdModelRanges* ranges = LdFindModelRanges(kModelRanges, modelName);
    // Negative sums must be ruled out before the cast to unsigned; on failure the address stays
    // unchanged.
    if (number < 0 || number > 0xFFFF || !ranges ||
        !LdInModelRange(*ranges, address.device, static_cast<std::uint32_t>(number)))
        return false;
    address.number = static_cast<std::uint16_t>(number);
    return true;
}

bool IdecAddressModel::Distance(const IdecAddress& a, const IdecAddress& b, std::int32_t& distance) const
{
    // Counted in bits for I, Q and M: I20 less I17 is 16 - 15 = 1. The device is not looked at, so
    // callers need two addresses of one device.
    distance = std::int32_t{a.number} - std::int32_t{b.number};
    return true;
}

int IdecAddressModel::Compare(const IdecAddress& a, const IdecAddress& b) const
{
    // Devices sort by their code, not by their place in kDevices; type and index register are
    // ignored.
    return LdCompareInOrder({a.device, a.number, a.station}, {b.device, b.number, b.station});
}

bool IdecAddressModel::InModelRange(const IdecAddress& address) const
{
    // The station is checked along with the number, through the model's stationAllowed.
    return !address.outsideRanges &&
           LdAddressInModelRanges(kModelRanges, modelName, address.device, address.number, address.station);
}

} // namespace td
