#include "KollmorgenAddress.h"

#include "LdAddressText.h"
#include "LdDatatypes.h"
#include "platform/Numbers.h"

#include <array>
#include <cctype>
#include <tuple>

namespace {

enum class Kind { Bit, Word, Long };

struct Command {
    const char* name;
    Kind kind;
};

// By code: the code is the position + 1, and names are tried in this order.
constexpr std::array<Command, 38> kCommands = {{
    {"PFB", Kind::Long},     {"V", Kind::Long},        {"MOVE", Kind::Word},    {"STATUS", Kind::Word},
    {"ORDER", Kind::Long},   {"OCOPY", Kind::Word},    {"STOP", Kind::Bit},     {"SAVE", Kind::Bit},
    {"MJOG", Kind::Bit},     {"VJOG", Kind::Long},     {"NREF", Kind::Word},    {"VREF", Kind::Long},
    {"DREF", Kind::Word},    {"ACCR", Kind::Word},     {"SDECR", Kind::Word},   {"ROFFS", Kind::Long},
    {"MH", Kind::Bit},       {"SETREF", Kind::Bit},    {"ERRCODE", Kind::Word}, {"ERRMESS", Kind::Word},
    {"O_P", Kind::Long},     {"O_V", Kind::Long},      {"O_C", Kind::Word},     {"O_ACCA", Kind::Word},
    {"O_DECA", Kind::Word},  {"O_ACCB", Kind::Word},   {"O_DECB", Kind::Word},  {"O_FN", Kind::Word},
    {"O_FT", Kind::Word},    {"R", Kind::Word},        {"B", Kind::Bit},        {"ERRDIAG", Kind::Word},
    {"CLRFAULT", Kind::Bit}, {"COLDSTART", Kind::Bit}, {"EN", Kind::Bit},       {"DIS", Kind::Bit},
    {"ADDR", Kind::Word},    {"SCAN", Kind::Word},
}};

constexpr int kOrderPosition = 21;  // "O_P"
constexpr int kOrderVelocity = 22;  // "O_V"
constexpr int kFirstOrderParameterCommand = 21;
constexpr int kLastOrderParameterCommand = 29;
constexpr int kRegisterCommand = 30; // "R"
constexpr int kBitCommand = 31;      // "B"
constexpr int kMaxStation = 64;

const Command& commandOf(int code)
{
    return kCommands[static_cast<std::size_t>(code - 1)];
}

// The last number the command's registers have.
unsigned maxNumber(int command)
{
    return command == kRegisterCommand || command == kBitCommand ? 63 : 65535;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Decimal digits from at, which moves past them; no value without digits or when the number
// passes limit (a longer number is no address, it does not wrap into one).
std::optional<unsigned> readNumber(const std::string& text, std::size_t& at, unsigned limit)
{
    std::size_t length = 0;
    const auto value = LdLeadingNumber(std::string_view(text).substr(at), limit, &length);
    if (value)
        at += length;
    return value;
}

// The station before the colon: "I" and a station index digit, or a decimal number.
bool readStation(const std::string& prefix, KollmorgenAddress& address)
{
    if (prefix.empty())
        return false;
    if (prefix[0] == 'I') {
        // The character after the "I" may be the colon itself.
        const unsigned char c = prefix.size() > 1 ? static_cast<unsigned char>(prefix[1]) : ':';
        if (c < '0')
            return false;
        address.stationIndex = static_cast<std::uint8_t>(c - '0');
        return true;
    }
    // Read as the C library's atoi reads it, but a negative number or one beyond the last
    // station is no station (it would wrap into the 8-bit field).
    const std::int32_t station = td::ParseLong32(prefix);
    if (station < 0 || station > kMaxStation)
        return false;
    address.station = static_cast<std::uint8_t>(station);
    return true;
}

} // namespace

bool KollmorgenAddress::IsDigital() const
{
    return hasBit || (command != 0 && commandOf(command).kind == Kind::Bit);
}

int KollmorgenAddress::BitCount() const
{
    return valueClass >= 2 ? 32 : 16;
}

std::optional<KollmorgenAddress> ParseKollmorgenAddress(std::string_view input)
{
    KollmorgenAddress address;
    std::size_t first = 0;
    while (first < input.size() && input[first] == ' ')
        ++first;
    if (first == input.size() || input[first] == '\n')
        return address;

    // The caller's text stays as it is: the parser works on an upper-cased copy.
    std::string text(input.substr(first));
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));

    std::size_t at = 0;
    const std::size_t colon = text.find(':');
    if (colon != std::string::npos) {
        if (colon == 0 || !readStation(text.substr(0, colon), address))
            return std::nullopt;
        at = colon + 1;
    }

    for (int code = 1; code <= static_cast<int>(kCommands.size()); ++code) {
        const std::string_view name = commandOf(code).name;
        if (text.compare(at, name.size(), name) == 0 && at + name.size() < text.size() &&
            isDigit(text[at + name.size()])) {
            address.command = static_cast<std::uint8_t>(code);
            break;
        }
    }
    if (address.command == 0)
        return std::nullopt;
    const Command& command = commandOf(address.command);
    const std::size_t afterName = at + std::string_view(command.name).size();
    at = afterName;
    const auto number = readNumber(text, at, maxNumber(address.command));
    if (!number)
        return std::nullopt;
    address.number = static_cast<std::uint16_t>(*number);

    const bool plus = text.back() == '+';
    const bool keepsLongClass = address.command == kOrderPosition || address.command == kOrderVelocity;
    if (command.kind == Kind::Long)
        address.valueClass = plus ? 2 : 3;
    else
        address.valueClass = plus ? 1 : 0;

    // The bit follows the number, whatever its length (the formatter writes it so).
    if (at < text.size() && text[at] == '.') {
        ++at;
        if (!keepsLongClass)
            address.valueClass = 0;
        const auto bit = readNumber(text, at, static_cast<unsigned>(address.BitCount() - 1));
        if (!bit)
            return std::nullopt;
        address.bit = static_cast<std::uint8_t>(*bit);
        address.hasBit = true;
    }

    if (address.command >= kFirstOrderParameterCommand && address.command <= kLastOrderParameterCommand)
        address.orderParameter = static_cast<std::uint8_t>(address.command - kFirstOrderParameterCommand + 1);

    const std::string tail = text.substr(afterName);
    address.typeCode = LdFindDatatypeCode(tail);
    address.index = LdFindIndexRegister(tail);
    return address;
}

std::optional<std::string> FormatKollmorgenAddress(const KollmorgenAddress& address)
{
    if (address.IsEmpty())
        return std::nullopt;
    std::string text;
    if (address.stationIndex >= 1 && address.stationIndex <= 8)
        text = td::FormatC("%c%u:", 'I', static_cast<unsigned>(address.stationIndex));
    else if (address.station != 0)
        text = td::FormatC("%u:", static_cast<unsigned>(address.station));
    text += commandOf(address.command).name;
    text += std::to_string(address.number);
    if (address.hasBit)
        text += "." + std::to_string(address.bit);
    if (address.index >= 1 && address.index <= 8)
        text += "I" + std::to_string(address.index);
    text += LdDatatypeSuffix(address.typeCode);
    return text;
}

std::optional<KollmorgenAddress> AddToKollmorgenAddress(KollmorgenAddress address, int offset)
{
    // The number is kept to 16 bits and not checked; a step that wraps round onto a number
    // of the command is refused.
    const unsigned limit = maxNumber(address.command);
    const auto namesSignal = [limit](std::uint16_t number) { return number <= limit; };
    if (address.hasBit) {
        // The bit carries into the number as far as it goes, in both directions.
        const long long bits = address.BitCount();
        const long long total = static_cast<long long>(address.number) * bits + address.bit + offset;
        if (total < 0 || !LdStepSixteenBits(address.number, total / bits - address.number, namesSignal))
            return std::nullopt;
        address.bit = static_cast<std::uint8_t>(total % bits);
        return address;
    }
    if (!LdStepSixteenBits(address.number, offset, namesSignal))
        return std::nullopt;
    return address;
}

int SubtractKollmorgenAddresses(const KollmorgenAddress& first, const KollmorgenAddress& second)
{
    const int numbers = static_cast<int>(first.number) - static_cast<int>(second.number);
    if (!first.hasBit)
        return numbers;
    return numbers * first.BitCount() + static_cast<int>(first.bit) - static_cast<int>(second.bit);
}

short CompareKollmorgenAddresses(const KollmorgenAddress& first, const KollmorgenAddress& second)
{
    const auto key = [](const KollmorgenAddress& a) { return std::tuple(a.station, a.command, a.number, a.bit); };
    if (key(first) < key(second))
        return -1;
    return key(second) < key(first) ? 1 : 0;
}
