// A driver built only for the IO reference tests, on the real framework. Its addresses
// are a register prefix (IOREF_PREFIX, "D" or "MW") and a number from 0 to 65535, with
// an optional data type suffix ("/U" unsigned 16-bit, "/L" signed 32-bit, "/P" preset
// 32-bit, "/UL" unsigned 32-bit, "/B" BCD float, "/F" float, "/X" a late type) and an
// optional second number "#n" (1 to 9999); IOREF_MAXLEN is the longest address it names.
// TD_IOREF_CMP set to "wide" makes the address comparison answer -32768 and 32767
// instead of -1 and 1; "greater" makes it answer "greater" for every pair.
// The conversion notation names the register alone, "SimplIO=W<number>;", so that two
// builds with different prefixes convert into each other's notation.

#include "CLdDriver.h"
#include "LdInterface.h"
#include "LdProtocolTable.h"

#include <charconv>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr LdPLCModelEntry kModels[] = {{"REG", "Register PLC"}};
constexpr LdProtocolEntry kProtocols[] = {
    {"REG", "Register protocol", kModels, "REG DRIVER", "DRIVER", 0x0B01, {1, 1, 1, 1}},
};
constexpr LdDriverTables kTables = {"IOREFVENDOR", kProtocols};

// One text setting, so that the driver starts from a configuration like every driver.
constexpr std::size_t kLabelSize = 20;
constexpr LdConfigKeyEntry kKeys[] = {{LdConfigText, "Label=", 0, kLabelSize}};

void labelDefaults(LdConfigBlock& block)
{
    block.SetText(0, kLabelSize, "none");
}

constexpr LdConfigDescription kConfig = {kKeys, kLabelSize, labelDefaults, LdCanonicalDefaultPort};

constexpr std::string_view kPrefix = IOREF_PREFIX;
constexpr std::string_view kConvKey = "SimplIO=W";

struct Suffix {
    const char* text;
    int mask;
};
// The unsuffixed address is signed 16-bit.
constexpr Suffix kSuffixes[] = {{"", 0x2},     {"/U", 0x8},  {"/L", 0x10},     {"/P", 0x20},
                                {"/UL", 0x40}, {"/B", 0x80}, {"/F", 0x100}, {"/X", 0x10000}};

struct Address {
    std::uint32_t number = 0;
    int mask = 0x2;
    int second = 0;
};

bool parseNumber(std::string_view text, std::uint32_t max, std::uint32_t& value)
{
    if (text.empty())
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value <= max;
}

bool parse(const char* io, Address& address)
{
    if (io == nullptr)
        return false;
    std::string_view text(io);
    if (!text.starts_with(kPrefix))
        return false;
    text.remove_prefix(kPrefix.size());
    const size_t hash = text.find('#');
    if (hash != std::string_view::npos) {
        std::uint32_t second = 0;
        if (!parseNumber(text.substr(hash + 1), 9999, second) || second == 0)
            return false;
        address.second = static_cast<int>(second);
        text = text.substr(0, hash);
    }
    const size_t slash = text.find('/');
    const std::string_view suffix = slash == std::string_view::npos ? std::string_view() : text.substr(slash);
    bool known = false;
    for (const Suffix& entry : kSuffixes) {
        if (suffix == entry.text) {
            address.mask = entry.mask;
            known = true;
        }
    }
    return known && parseNumber(text.substr(0, slash), 65535, address.number);
}

std::string format(const Address& address)
{
    std::string text = std::string(kPrefix) + std::to_string(address.number);
    for (const Suffix& entry : kSuffixes)
        if (entry.mask == address.mask)
            text += entry.text;
    if (address.second > 0)
        text += "#" + std::to_string(address.second);
    return text;
}

bool isKnownMask(int mask)
{
    for (const Suffix& entry : kSuffixes)
        if (entry.mask == mask)
            return true;
    return false;
}

class CLdDriverImpl : public CLdDriver {
public:
    CLdDriverImpl() : CLdDriver(&kConfig) {}

    short Init() override { return InitFirstModel(); }

    short ValidateIO(const char* io) override
    {
        Address address;
        return parse(io, address) ? 1 : LdSetErrorText(LD_ERR_VALIDATION, "Invalid I/O");
    }

    short IOToConvNotation(const char* io, char* out, short len) override
    {
        Address address;
        if (!parse(io, address))
            return LdSetError(LD_ERR_VALIDATION);
        return LdCopyString(out, len, std::string(kConvKey) + std::to_string(address.number) + ";");
    }

    short IOFromConvNotation(const char* conv, char* out, short len) override
    {
        std::string_view text(conv ? conv : "");
        if (!text.starts_with(kConvKey) || !text.ends_with(";"))
            return LdSetError(LD_ERR_VALIDATION);
        Address address;
        if (!parseNumber(text.substr(kConvKey.size(), text.size() - kConvKey.size() - 1), 65535, address.number))
            return LdSetError(LD_ERR_VALIDATION);
        return LdCopyString(out, len, format(address));
    }

    short SubtractIO(const char* a, const char* b, int* diff) override
    {
        Address first, second;
        if (!parse(a, first) || !parse(b, second))
            return LdSetError(LD_ERR_VALIDATION);
        *diff = static_cast<int>(first.number) - static_cast<int>(second.number);
        return 1;
    }

    short AddIO(const char* io, int offset, char* out, short len) override
    {
        Address address;
        if (!parse(io, address))
            return LdSetError(LD_ERR_VALIDATION);
        const std::int64_t moved = std::int64_t{address.number} + offset;
        if (moved < 0 || moved > 65535)
            return LdSetError(LD_ERR_ARITHMETIC);
        address.number = static_cast<std::uint32_t>(moved);
        return LdCopyString(out, len, format(address));
    }

    // Addresses that do not parse cannot be ordered.
    short CmpIO(const char* a, const char* b, short* cmp) override
    {
        Address first, second;
        if (!parse(a, first) || !parse(b, second))
            return LdSetError(LD_ERR_VALIDATION);
        *cmp = first.number == second.number ? 0 : (first.number < second.number ? -1 : 1);
        if (const char* mode = std::getenv("TD_IOREF_CMP"); mode && std::strcmp(mode, "wide") == 0)
            *cmp = *cmp < 0 ? -32768 : *cmp > 0 ? 32767 : 0;
        else if (mode && std::strcmp(mode, "greater") == 0)
            *cmp = 1;
        return 1;
    }

    short IsDigital(const char*) override { return 0; }
    short IsAnalog(const char* io) override { return ValidateIO(io); }
    short AddressBase(const char*) override { return 10; }
    short MaxLenAddress() override { return IOREF_MAXLEN; }

    short SplitIO(const char* io, char* base, short len, int* datatype, short* index) override
    {
        Address address;
        if (!parse(io, address))
            return LdSetError(LD_ERR_VALIDATION);
        *datatype = address.mask;
        *index = static_cast<short>(address.second);
        address.mask = 0x2;
        address.second = 0;
        return LdCopyString(base, len, format(address));
    }

    short BuildIO(const char* base, int datatype, short index, char* out, short len) override
    {
        Address address;
        if (!parse(base, address) || !isKnownMask(datatype) || index < 0 || index > 9999)
            return LdSetError(LD_ERR_INVALID_PARAMETER);
        address.mask = datatype;
        address.second = index;
        return LdCopyString(out, len, format(address));
    }

    short IsDatatypeSupported(const char*, int datatype) override { return isKnownMask(datatype) ? 1 : 0; }
};

} // namespace

const LdDriverTables& LdGetDriverTables()
{
    return kTables;
}

std::unique_ptr<CLdDriverInterface> LdCreateDriver()
{
    return std::make_unique<CLdDriverImpl>();
}
