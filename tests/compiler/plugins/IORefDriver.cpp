// A driver built only for the converter tests, on the real framework: protocol "DEMO" with
// model "DEMO", bit addresses "M<n>" and word addresses "D<n>" (n up to 9999), and the
// hexadecimal bit devices "X<h>" and "Y<h>" (h up to four hexadecimal digits in
// either case). A data type
// other than the plain one stands in front of the address as "<suffix>/", as "L/D10" for
// a signed 32-bit word. With INVERTED_BIT_PREFIX the driver names a prefix for the
// inverted bit ("R/M12"); without it the driver has no such prefix and knows no inverted
// bit addresses.

#include "CLdAddressDriver.h"
#include "LdDatatypes.h"
#include "LdInterface.h"
#include "LdProtocolTable.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

#ifndef FAMILY_PROTOCOL
// The test covers FAMILY_PROTOCOL alone: a build that sets it from outside must also set
// FAMILY_MODEL, or the model table below does not compile.
#define FAMILY_PROTOCOL "DEMO"
#define FAMILY_MODEL "DEMO"
#endif

constexpr LdPLCModelEntry kModels[] = {{FAMILY_MODEL, "Demo PLC"}};
constexpr LdProtocolEntry kProtocols[] = {
    {FAMILY_PROTOCOL, "Demo protocol", kModels, "DEMO DRIVER", "DRIVER", 0x0A10, {1, 1, 1, 1}},
};
constexpr LdDriverTables kTables = {"DEMOVENDOR", kProtocols};

// Shared by the key entry, the defaults and the description, so the three agree when it changes.
constexpr std::size_t kLabelSize = 20;
constexpr LdConfigKeyEntry kKeys[] = {{LdConfigText, "Label=", 0, kLabelSize}};

void labelDefaults(LdConfigBlock& block)
{
    block.SetText(0, kLabelSize, "none");
}

constexpr LdConfigDescription kConfig = {kKeys, kLabelSize, labelDefaults, LdCanonicalDefaultPort};

constexpr int kInvertedBitCode = 4;
#ifdef INVERTED_BIT_PREFIX
constexpr bool kHasInvertedBit = true;
#else
constexpr bool kHasInvertedBit = false;
#endif

struct DemoAddress {
    char area = 'M';
    int32_t number = 0;
    std::uint8_t typeCode = 0;
    std::uint8_t index = 0;

    bool IsHexadecimal() const { return area == 'X' || area == 'Y'; }
    bool IsDigital() const { return area == 'M' || IsHexadecimal(); }
    bool IsAnalog() const { return area == 'D'; }
};

struct DemoModel {
    using Address = DemoAddress;
    static constexpr short kMaxLength = 12;

    // Takes the text from the front: optional suffix, area letter, digits. On false the address
    // may be half filled, so the caller must not use it.
    bool Parse(std::string_view text, Address& address) const
    {
        address = Address();
        const std::size_t slash = text.find('/');
        if (slash != std::string_view::npos) {
            const std::string_view suffix = text.substr(0, slash);
            address.typeCode = 0;
            // The search starts at 1, which leaves 0 free to mean that no suffix matched.
            for (int code = 1; code <= kLdHighestDatatypeCode; ++code) {
                if (suffix == LdDatatypeSuffix(code)) {
                    address.typeCode = static_cast<std::uint8_t>(code);
                    break;
                }
            }
            if (address.typeCode == 0)
                return false;
            // Drops the slash too: "L/D10" leaves "D10".
            text.remove_prefix(slash + 1);
        }
        // Allows an upper-case area letter and one to four digits. The length limit also bounds
        // the number to 9999 or FFFF, so the sum below cannot overflow.
        if (text.size() < 2 || text.size() > 5 || std::string_view("MDXY").find(text[0]) == std::string_view::npos)
            return false;
        address.area = text[0];
        const int base = address.IsHexadecimal() ? 16 : 10;
        for (const char c : text.substr(1)) {
            // Setting bit 0x20 maps A to F onto a to f, so both cases are read alike.
            const int letter = c | 0x20;
            // A character that is no digit gets the value of the base itself, which the next test
            // refuses. An 'A' in a decimal address fails there too, as 10 >= 10.
            const int digit = c >= '0' && c <= '9' ? c - '0' : letter >= 'a' && letter <= 'f' ? letter - 'a' + 10 : base;
            if (digit >= base)
                return false;
            // "X1F" gives 1, then 1 * 16 + 15 = 31.
            address.number = address.number * base + digit;
        }
        // Bits take the plain type, or the inverted one where the build has it; words take codes 0
        // to 3.
        if (address.IsDigital())
            return address.typeCode == 0 || (kHasInvertedBit && address.typeCode == kInvertedBitCode);
        return address.typeCode <= 3;
    }

    // Writes the normal form of what Parse read: "D007" becomes "D7" and "Xff" becomes "XFF".
    bool Format(const Address& address, std::string& text) const
    {
        text.clear();
        if (address.typeCode != 0)
            text = std::string(LdDatatypeSuffix(address.typeCode)) + "/";
        text += address.area;
        if (!address.IsHexadecimal()) {
            text += std::to_string(address.number);
            return true;
        }
        char digits[8];
        std::snprintf(digits, sizeof digits, "%X", static_cast<unsigned>(address.number));
        text += digits;
        return true;
    }

    bool AddOffset(Address& address, std::int32_t offset) const
    {
        // Adds in 64 bits, so a large offset cannot overflow before the range test. On false the
        // address is unchanged.
        const std::int64_t next = std::int64_t(address.number) + offset;
        if (next < 0 || next > 9999)
            return false;
        address.number = static_cast<std::int32_t>(next);
        return true;
    }

    // Signed, a minus b: D7 and D10 give -3. With different areas the distance is not written.
    bool Distance(const Address& a, const Address& b, std::int32_t& distance) const
    {
        if (a.area != b.area)
            return false;
        distance = a.number - b.number;
        return true;
    }

    // Orders by area letter, then by number, so D9 comes before M1. The type code plays no part:
    // "L/D10" and "D10" compare equal.
    int Compare(const Address& a, const Address& b) const
    {
        if (a.area != b.area)
            return a.area < b.area ? -1 : 1;
        return a.number < b.number ? -1 : a.number > b.number ? 1 : 0;
    }
};

class CLdDriverImpl : public CLdAddressDriver<DemoModel> {
public:
    CLdDriverImpl() : CLdAddressDriver<DemoModel>(&kConfig) {}

    short AddressBase(const char* io) override
    {
        DemoAddress address;
        // Parse has to succeed before the area is looked at; unreadable text gets base 10.
        return DemoModel().Parse(io, address) && address.IsHexadecimal() ? 16 : 10;
    }

    short GetDatatypeString(int datatype, char* prefix, short prefixLen, char* name, short nameLen,
                            short* typeId) override
    {
        // 0x40000 is kInvertedBitCode shifted up by 16 bits. Without an inverted bit the answer is
        // two empty texts and type id 0; other data types go to the base class.
        if (!kHasInvertedBit && datatype == 0x40000) {
            *typeId = 0;
            return LdCopyString(prefix, prefixLen, "") && LdCopyString(name, nameLen, "");
        }
        return CLdDriver::GetDatatypeString(datatype, prefix, prefixLen, name, nameLen, typeId);
    }
};

} // namespace

const LdDriverTables& LdGetDriverTables()
{
    return kTables;
}

std::unique_ptr<CLdDriverInterface> LdCreateDriver()
{
    // A new driver on every call, owned by the caller.
    return std::make_unique<CLdDriverImpl>();
}
