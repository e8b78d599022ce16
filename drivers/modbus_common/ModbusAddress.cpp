/*
 * Turns address text into a ModbusAddress record and back, packs the record into ten configuration
 * bytes and does arithmetic on addresses. ModbusParse empties the record and hands the text to the
 * parser of its form. Both parsers work from the left: the master form takes node and station
 * prefixes first, then both read table and entry and search the remaining tail for bit, suffix and
 * index register. ModbusFormat writes the parts in the same left-to-right order. Nothing is
 * remembered between calls, so a caller has to pass the same form and options when reading and
 * writing an address.
 */
#include "ModbusAddress.h"

#include "LdAddressText.h"
#include "LdDatatypes.h"
#include "platform/Numbers.h"

#include <cctype>
#include <optional>

namespace td {

namespace {

// The slave parser does not change case, so only capitals pass: "40001i2" is refused at the "i".
constexpr std::string_view kSlaveCharacters = "0123456789:ILR+BFSHDM.";
constexpr std::string_view kMasterCharacters = "0123456789+-.:ABCDEFHILMRS";
// Both parsers refuse these two suffix codes, and ModbusFormat refuses them again for records that
// came from elsewhere, such as ModbusLoadAddress.
constexpr int kPresetCode = 5;
constexpr int kPresetLongCode = 6;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c)
{
    return isDigit(c) || (c >= 'A' && c <= 'F');
}

std::string_view skipBlanks(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(" \t");
    return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

// The body, all of it hexadecimal digits, as one number up to limit.
std::optional<std::uint32_t> hexNumber(std::string_view body, std::uint32_t limit)
{
    std::size_t length = 0;
    const auto value = LdScanUnsigned(body, limit, &length, 16);
    // The whole body has to be consumed; a number followed by something unreadable is refused
    // instead of being taken as a shorter number.
    return value && length == body.size() ? value : std::nullopt;
}

// A tail that begins with "." names a bit 0 to 15 of a register.
bool readBit(std::string_view tail, ModbusAddress& address)
{
    if (tail.empty() || tail[0] != '.')
        return true;
    const auto bit = LdLeadingNumber(tail.substr(1), 15);
    if (!bit)
        return false;
    // Stored one higher so that 0 can mean "no bit": ".0" becomes 1 and ".15" becomes 16.
    address.bit = static_cast<std::uint8_t>(*bit + 1);
    return true;
}

// Suffix and index of a non-empty tail; the preset suffixes are refused.
bool readSuffixAndIndex(std::string_view tail, ModbusAddress& address, bool keepTypeCode)
{
    int code = 0;
    if (!tail.empty()) {
        // The tail still contains a ".n" that readBit has read, because readBit does not consume
        // it.
        code = LdFindDatatypeCode(tail);
        if (code == kPresetCode || code == kPresetLongCode)
            return false;
    }
    address.index = LdFindIndexRegister(tail);
    // The code is looked up even when it is not kept, so a preset suffix is refused in either
    // case.
    address.typeCode = keepTypeCode ? static_cast<std::uint8_t>(code) : 0;
    return true;
}

int parseSlave(std::string_view text, const ModbusOptions& options, ModbusAddress& address)
{
    const std::string_view rest = skipBlanks(text);
    for (const char c : rest) {
        if (kSlaveCharacters.find(c) == std::string_view::npos)
            return -1;
    }
    std::size_t length = 0;
    const auto number = LdLeadingNumber(rest, 49999, &length);
    if (!number)
        return -1;
    // Table and entry are split arithmetically, so leading zeros may be left out: "40001" gives
    // table '4' and entry 1, while "5" gives table '0' and entry 5. The limit of 49999 keeps the
    // table digit at 4 or below.
    address.table = static_cast<char>('0' + *number / 10000);
    address.entry = static_cast<std::uint16_t>(*number % 10000);
    if (options.oneBased && address.entry == 0)
        return -1;
    const std::string_view tail = rest.substr(length);
    if (!readBit(tail, address) || !readSuffixAndIndex(tail, address, true))
        return -1;
    return 0;
}

// "I" and one digit 1 to 8 names an index register in a prefix.
std::optional<std::uint8_t> prefixIndex(std::string_view part)
{
    // Exactly two characters are accepted, so "I12" is refused and not read as register 1.
    if (part.size() != 2 || part[0] != 'I' || part[1] < '1' || part[1] > '8')
        return std::nullopt;
    return static_cast<std::uint8_t>(part[1] - '0');
}

// A node ("n-") or station ("n:") prefix up to its separator, if the text has one: an index
// register or a number up to highest, read as atoi reads it ("+2" and "2A" are 2). False,
// leaving both, when the prefix is empty or neither.
bool readPrefix(std::string_view& rest, char separator, std::uint32_t highest, std::uint8_t& number,
                std::uint8_t& index)
{
    const std::size_t end = rest.find(separator);
    // Prefixes are optional: without the separator, text and record stay as they are.
    if (end == std::string_view::npos)
        return true;
    const std::string_view part = rest.substr(0, end);
    if (!part.empty() && part[0] == 'I') {
        const auto found = prefixIndex(part);
        if (!found)
            return false;
        // The plain number keeps kModbusNone here; ModbusFormat looks at the index first and
        // writes "I3-" or "I3:" for register 3.
        index = *found;
    } else {
        const std::int32_t value = LdAtoi(part);
        // The sign is tested before the cast, which would turn a negative value into a huge one.
        // Staying within highest also makes the narrowing to 8 bits lossless.
        if (part.empty() || value < 0 || static_cast<std::uint32_t>(value) > highest)
            return false;
        number = static_cast<std::uint8_t>(value);
    }
    rest.remove_prefix(end + 1);
    return true;
}

int parseMaster(std::string_view original, const ModbusOptions& options, ModbusAddress& address)
{
    // The views below point into this copy, so it has to live until parsing ends. Upper-casing
    // comes before the character check, which lists capitals only.
    std::string upper(original);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::string_view rest = skipBlanks(upper);
    for (const char c : rest) {
        if (kMasterCharacters.find(c) == std::string_view::npos)
            return -1;
    }

    // The node is cut off before the station is looked for: "2-5:40001" gives node 2, then station
    // 5, and leaves "40001".
    if (!readPrefix(rest, '-', 5, address.node, address.nodeIndex))
        return -1;
    // The station is kept in 8 bits and 255 means "none": larger numbers are refused rather
    // than cut into another station.
    if (!readPrefix(rest, ':', kModbusNone - 1, address.station, address.stationIndex))
        return -1;

    // The letters A to F count as part of the body in decimal mode too; the tail starts at the
    // first character that is no hexadecimal digit.
    std::size_t bodyLength = 0;
    while (bodyLength < rest.size() && isHexDigit(rest[bodyLength]))
        ++bodyLength;
    const std::string_view body = rest.substr(0, bodyLength);
    const std::string_view tail = rest.substr(bodyLength);

    if (options.hexadecimal) {
        const auto number = hexNumber(body, 0x4FFFF);
        if (!number)
            return -1;
        // The digits above the low 16 bits are the table: "4001F" is 0x4001F, which gives table
        // '4' and entry 0x1F. A short "1F" is entry 0x1F of table '0'.
        address.table = static_cast<char>('0' + *number / 0x10000);
        address.entry = static_cast<std::uint16_t>(*number % 0x10000);
    } else {
        // In decimal mode the first character always is the table, unlike in the slave form: "412"
        // is entry 12 of table '4' here, but entry 412 of table '0' there. 'F' is accepted as a
        // table only on this path.
        if (body.empty() || !((body[0] >= '0' && body[0] <= '4') || body[0] == 'F'))
            return -1;
        address.table = body[0];
        // The decimal reading stops at the first letter of the body ("400FF" is entry 0).
        const auto entry = LdLeadingNumber(body.substr(1), options.wideEntries ? 65535 : 9999);
        if (!entry)
            return -1;
        address.entry = static_cast<std::uint16_t>(*entry);
    }
    if (options.oneBased && address.entry == 0)
        return -1;
    // Tested after both readings, since a hexadecimal number such as 20005 also leads to table
    // '2'.
    if (address.table == '2')
        return -1;
    // Coils and inputs take no bit: their "." tail is only searched for suffixes.
    if (address.table != '0' && address.table != '1' && !readBit(tail, address))
        return -1;
    // An address in table 'F' is stored without its suffix code.
    if (!readSuffixAndIndex(tail, address, address.table != 'F'))
        return -1;
    return 0;
}

// Bit, index register and suffix, the same in both forms.
void appendTail(const ModbusAddress& address, std::string& text)
{
    if (address.bit != 0)
        text += "." + std::to_string(address.bit - 1);
    // Index values outside 1 to 8 are left out of the text.
    if (address.index >= 1 && address.index <= 8)
        text += "I" + std::to_string(address.index);
    text += LdDatatypeSuffix(address.typeCode);
}

int compareField(unsigned a, unsigned b)
{
    return a < b ? -1 : a > b ? 1 : 0;
}

} // namespace

void ModbusStoreAddress(const ModbusAddress& address, std::span<unsigned char> field)
{
    // The byte order is fixed here and must match ModbusLoadAddress. The entry goes low byte
    // first: 300 (0x012C) is stored as 2C 01.
    const unsigned char bytes[kModbusAddressBytes] = {
        address.typeCode, address.index, static_cast<unsigned char>(address.table),
        static_cast<unsigned char>(address.entry), static_cast<unsigned char>(address.entry >> 8),
        address.bit, address.station, address.stationIndex, address.node, address.nodeIndex,
    };
    // A field that is too short receives only the leading bytes; ModbusLoadAddress reads such a
    // field as the empty address.
    for (std::size_t i = 0; i < kModbusAddressBytes && i < field.size(); ++i)
        field[i] = bytes[i];
}

ModbusAddress ModbusLoadAddress(std::span<const unsigned char> field)
{
    ModbusAddress address;
    if (field.size() < kModbusAddressBytes)
        return address;
    address.typeCode = field[0];
    address.index = field[1];
    address.table = static_cast<char>(field[2]);
    address.entry = static_cast<std::uint16_t>(field[3] | field[4] << 8);
    address.bit = field[5];
    address.station = field[6];
    address.stationIndex = field[7];
    address.node = field[8];
    address.nodeIndex = field[9];
    return address;
}

int ModbusParse(ModbusForm form, std::string_view text, const ModbusOptions& options, ModbusAddress& address)
{
    // Reset before anything else, so that no part of the caller's previous address survives, even
    // when the text is refused.
    address = ModbusAddress{};
    if (text.empty() || text == "\n")
        return 0;
    return form == ModbusForm::Slave ? parseSlave(text, options, address) : parseMaster(text, options, address);
}

bool ModbusFormat(ModbusForm form, const ModbusAddress& address, const ModbusOptions& options, std::string& text)
{
    // Cleared first, so a refused address leaves an empty text and not the caller's old one.
    text.clear();
    if (address.IsEmpty() || address.typeCode == kPresetCode || address.typeCode == kPresetLongCode)
        return false;
    if (form == ModbusForm::Slave) {
        text = address.table + FormatC("%04d", address.entry);
    } else {
        // An index register takes precedence over a number. The node is written unpadded and the
        // station with at least two digits, as in "2-05:40001".
        if (address.nodeIndex >= 1 && address.nodeIndex <= 8)
            text += FormatC("I%u-", address.nodeIndex);
        else if (address.node != kModbusNone)
            text += FormatC("%d-", address.node);
        if (address.stationIndex >= 1 && address.stationIndex <= 8)
            text += FormatC("I%u:", address.stationIndex);
        else if (address.station != kModbusNone)
            text += FormatC("%02d:", address.station);
        text += address.table;
        text += options.hexadecimal ? FormatC("%04X", address.entry)
                : options.wideEntries ? FormatC("%05d", address.entry)
                                      : FormatC("%04d", address.entry);
    }
    appendTail(address, text);
    return !text.empty();
}

bool ModbusAddOffset(ModbusAddress& address, std::int32_t offset)
{
    if (address.HasBit()) {
        if (offset <= 0)
            return true;
        // Counts from bit 0 of the entry and carries whole registers: "40001.14" plus 3 is 14 + 3
        // = 17, which is one entry further and bit 1, "40002.1". The 64-bit sum cannot overflow
        // for any 32-bit offset.
        const std::int64_t bits = std::int64_t{address.bit - 1} + offset;
        const std::int64_t entry = address.entry + bits / 16;
        if (entry > 0xFFFF)
            return false;
        address.entry = static_cast<std::uint16_t>(entry);
        address.bit = static_cast<std::uint8_t>(bits % 16 + 1);
        return true;
    }
    // Unlike a bit address, a whole entry can also be moved backwards.
    const std::int64_t entry = std::int64_t{address.entry} + offset;
    if (entry < 0 || entry > 0xFFFF)
        return false;
    address.entry = static_cast<std::uint16_t>(entry);
    return true;
}

std::int32_t ModbusDistance(const ModbusAddress& a, const ModbusAddress& b)
{
    const std::int32_t entries = std::int32_t{a.entry} - std::int32_t{b.entry};
    if (!a.HasBit())
        return entries;
    // Both bits are stored one higher, which cancels out when both addresses name a bit: "40002.1"
    // minus "40001.14" is 16 + (2 - 15) = 3.
    return entries * 16 + (std::int32_t{a.bit} - std::int32_t{b.bit});
}

int ModbusCompare(ModbusForm form, const ModbusAddress& a, const ModbusAddress& b)
{
    int result = 0;
    // The first field that differs decides. A missing node or station is 255 and sorts after the
    // real ones.
    if (form == ModbusForm::Master) {
        result = compareField(a.node, b.node);
        if (result == 0)
            result = compareField(a.station, b.station);
    }
    if (result == 0)
        result = compareField(static_cast<unsigned char>(a.table), static_cast<unsigned char>(b.table));
    if (result == 0)
        result = compareField(a.entry, b.entry);
    if (result == 0)
        result = compareField(a.bit, b.bit);
    // Suffix and index registers are not compared, so addresses that differ only there give 0.
    return result;
}

} // namespace td
