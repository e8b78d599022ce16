// A small driver built only for the tests: two protocols (the second without images), a
// configuration with a value of every kind, and a tiny address syntax: "D" and a number
// for a register (with an optional data-type suffix), "M" and a number for a bit.

#include "CLdDriver.h"
#include "LdDatatypes.h"
#include "LdInterface.h"
#include "LdProtocolTable.h"

#include <cctype>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

namespace {

constexpr LdPLCModelEntry kLinkModels[] = {{"T100", "Model 100"}, {"T200", "Model 200"}};
constexpr LdPLCModelEntry kPlainModels[] = {{"N1", "Plain model"}};

// Positions in these arrays are the indices that callers pass and get back. The first entry with
// its first model is also what a new driver object starts with.
constexpr LdProtocolEntry kProtocols[] = {
    {"TESTLINK", "Test link", kLinkModels, "TESTDRV", "DRIVER", 0x4711, {1, 3, 2, 5}},
    {"PLAIN", "Plain protocol", kPlainModels, "PLAINDRV", "NOIMAGE", 7, {0, 0, 0, 0}},
};

constexpr LdDriverTables kTables = {"TESTVENDOR", kProtocols};

// Layout of this driver's own fields in the configuration block: label in bytes 8 to 15, scale in
// 16 to 19, protocol in 20, model in 21 and clock address in 22 to 24. The ranges must not
// overlap.
constexpr std::size_t kLabelOffset = 8;
constexpr std::size_t kLabelSize = 8;
constexpr std::size_t kScaleOffset = 16;
constexpr std::size_t kProtocolOffset = 20;
constexpr std::size_t kModelOffset = 21;
constexpr std::size_t kClockOffset = 22;
constexpr std::size_t kAddressSize = 3; // area (0 none, 1 D, 2 M) and 16-bit number

// The first four keys are taken over from the framework. The others give the kind of value, the
// key text with its equals sign, and the offset and size of the field.
constexpr LdConfigKeyEntry kKeys[] = {
    kLdCanonicalKeys[0],
    kLdCanonicalKeys[1],
    kLdCanonicalKeys[2],
    kLdCanonicalKeys[3],
    {LdConfigText, "Label=", kLabelOffset, kLabelSize},
    {LdConfigFloat, "Scale=", kScaleOffset, 4},
    {LdConfigProtocol, "Protocol=", kProtocolOffset, 1},
    {LdConfigModel, "Model=", kModelOffset, 1},
    {LdConfigAddress, "ClockIO=", kClockOffset, kAddressSize},
};

// The framework's defaults go in first and the driver's own fields after them. A zero area byte
// means no address, so ClockIO starts out unset.
void testDefaults(LdConfigBlock& block)
{
    LdTelegramDefaults(block);
    block.SetText(kLabelOffset, kLabelSize, "none");
    block.SetFloat(kScaleOffset, 1.5f);
    block.SetU8(kProtocolOffset, 0);
    block.SetU8(kModelOffset, 0);
    for (unsigned char& byte : block.Field(kClockOffset, kAddressSize))
        byte = 0;
}

// The block ends after the clock address, 22 + 3 = 25 bytes. A field placed behind it has to be
// added to this size.
constexpr LdConfigDescription kConfig = {kKeys, kClockOffset + kAddressSize, testDefaults, LdCanonicalDefaultPort};

struct Address {
    char area = 0; // 'D' or 'M'
    unsigned number = 0;
    int code = 0; // data-type code of the suffix
};

// Accepts a capital D or M, one to five digits with a value up to 9999, and for D an optional
// suffix. "D0012" gives number 12, "D12345" is too large, and "D" alone has no digits. Nothing may
// follow the suffix, because the whole rest of the text must match it.
std::optional<Address> parse(const std::string& text)
{
    if (text.size() < 2 || (text[0] != 'D' && text[0] != 'M'))
        return std::nullopt;
    Address address{text[0], 0, 0};
    std::size_t at = 1;
    // Stopping after five digits keeps the number at 99999 or less, so it cannot overflow. A sixth
    // digit is left over as a suffix and matches none.
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) && at <= 5)
        address.number = address.number * 10 + static_cast<unsigned>(text[at++] - '0');
    if (at == 1 || address.number > 9999)
        return std::nullopt;
    const std::string suffix = text.substr(at);
    if (suffix.empty())
        return address;
    // Registers take the 16- and 32-bit suffixes; bits take none.
    for (int code = 1; code <= 3 && address.area == 'D'; ++code) {
        if (suffix == LdDatatypeSuffix(code)) {
            address.code = code;
            return address;
        }
    }
    return std::nullopt;
}

// Writes the number without leading zeros, so an address read as "D0012" comes out as "D12".
std::string format(const Address& address)
{
    return address.area + std::to_string(address.number) + LdDatatypeSuffix(address.code);
}

// Supplies the address syntax to the framework. The operations parse their input, change the parts
// and format them again; on failure they record the error and return what the error function
// gives. Addresses must not be null, since parse builds a std::string from them.
class CLdDriverImpl : public CLdDriver {
public:
    CLdDriverImpl() : CLdDriver(&kConfig) {}

    short Init() override { return InitFirstModel(); }

    short ValidateIO(const char* io) override
    {
        return parse(io) ? 1 : LdSetErrorText(LD_ERR_VALIDATION, "Invalid I/O");
    }
    short IOToConvNotation(const char* io, char* out, short len) override
    {
        return StandardIOToConvNotation(io, out, len);
    }
    short IOFromConvNotation(const char* conv, char* out, short len) override
    {
        return StandardIOFromConvNotation(conv, out, len);
    }
    short SubtractIO(const char* a, const char* b, int* diff) override
    {
        const auto first = parse(a), second = parse(b);
        if (!first || !second)
            return LdSetErrorText(LD_ERR_VALIDATION, "Invalid I/O");
        if (first->area != second->area)
            return LdSetError(LD_ERR_UNDEFINED);
        *diff = static_cast<int>(first->number) - static_cast<int>(second->number);
        return 1;
    }
    short AddIO(const char* io, int offset, char* out, short len) override
    {
        auto address = parse(io);
        if (!address)
            return LdSetErrorText(LD_ERR_VALIDATION, "Invalid I/O");
        // Added in a wider type, so an offset near the limits of int cannot overflow before the
        // range check. The suffix is kept in the result.
        const long long number = static_cast<long long>(address->number) + offset;
        if (number < 0 || number > 9999)
            return LdSetError(LD_ERR_ARITHMETIC);
        address->number = static_cast<unsigned>(number);
        return LdCopyString(out, len, format(*address));
    }
    short SplitIO(const char* io, char* base, short len, int* datatype, short* index) override
    {
        auto address = parse(io);
        if (!address)
            return LdSetErrorText(LD_ERR_VALIDATION, "Invalid I/O");
        *datatype = address->area == 'M' ? 0x1 : static_cast<int>(LdDatatypeCodeToMask(address->code));
        *index = 0;
        // Cleared only after the mask has been taken from it, so that the base is written without
        // a suffix. The data type and index are already set if the base then does not fit.
        address->code = 0;
        return LdCopyString(base, len, format(*address));
    }
    // Reverses SplitIO: the suffix for the data type replaces one already in the base, and the
    // index is ignored.
    short BuildIO(const char* base, int datatype, short, char* out, short len) override
    {
        auto address = parse(base);
        if (!address)
            return LdSetErrorText(LD_ERR_VALIDATION, "Invalid I/O");
        address->code = LdDatatypeMaskToCode(static_cast<std::uint32_t>(datatype));
        return LdCopyString(out, len, format(*address));
    }

protected:
    // Stores the area and the number, low byte first: D300 becomes 1, 0x2c, 0x01. Empty text
    // stores three zeros. The suffix is checked by parse but not stored.
    short ParseConfigAddress(const std::string& text, std::span<unsigned char> field) override
    {
        Address address;
        if (!text.empty()) {
            const auto parsed = parse(text);
            if (!parsed)
                return LdSetErrorText(LD_ERR_VALIDATION, "Invalid I/O");
            address = *parsed;
        }
        field[0] = address.area == 'D' ? 1 : address.area == 'M' ? 2 : 0;
        field[1] = static_cast<unsigned char>(address.number);
        field[2] = static_cast<unsigned char>(address.number >> 8);
        return 1;
    }
    // Reads the bytes back, so 0x2c and 0x01 give 44 + 256 = 300. The text has no data type, as
    // the field does not hold one.
    short FormatConfigAddress(std::span<const unsigned char> field, std::string& text) override
    {
        if (field[0] == 0) {
            text.clear();
            return 1;
        }
        text = format({field[0] == 1 ? 'D' : 'M', field[1] | static_cast<unsigned>(field[2]) << 8, 0});
        return 1;
    }
};

} // namespace

// The tables are constants with static storage, so the reference stays valid while the library is
// loaded.
const LdDriverTables& LdGetDriverTables()
{
    return kTables;
}

// Makes a separate object on each call. The first model is not selected until Init runs.
std::unique_ptr<CLdDriverInterface> LdCreateDriver()
{
    return std::make_unique<CLdDriverImpl>();
}
