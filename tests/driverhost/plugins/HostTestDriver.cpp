// A driver built only for the host's tests, on the real framework: two protocols with
// their own driver ids, "D<n>" registers and "M<n>" bits, one symbolic name, comments
// whose length the address sets, and a long text setting. When the environment names a
// log file, the driver object writes "init" and "exit" lines to it, so a test can see
// what the host called even after the library is gone. It serves the series of the small
// terminals too, unless TD_HOST_REFUSE_SMALL_SERIES is set.

#include "CLdDriver.h"
#include "LdDatatypes.h"
#include "LdInterface.h"
#include "LdProtocolTable.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

constexpr LdPLCModelEntry kLinkModels[] = {{"H100", "Host 100"}, {"H200", "Host 200"}};
constexpr LdPLCModelEntry kNetModels[] = {{"N1", "Net 1"}};

constexpr LdProtocolEntry kProtocols[] = {
    {"HOSTLINK", "Host link", kLinkModels, "HOSTLINKDRV", "DRIVER", 0x0501, {1, 1, 1, 1}},
    {"HOSTNET", "Host net", kNetModels, "HOSTNETDRV", "DRIVER", 0x0502, {1, 1, 1, 1}},
};

constexpr LdDriverTables kTables = {"HOSTVENDOR", kProtocols};

constexpr std::size_t kLabelSize = 400;
constexpr LdConfigKeyEntry kKeys[] = {{LdConfigText, "Label=", 0, kLabelSize}};

void labelDefaults(LdConfigBlock& block)
{
    block.SetText(0, kLabelSize, "none");
}

constexpr LdConfigDescription kConfig = {kKeys, kLabelSize, labelDefaults, LdCanonicalDefaultPort};

void logCall(const char* what)
{
    const char* file = std::getenv("TD_HOST_DRIVER_LOG");
    if (file == nullptr || *file == '\0')
        return;
    if (std::FILE* log = std::fopen(file, "a")) {
        std::fprintf(log, "%s\n", what);
        std::fclose(log);
    }
}

struct Address {
    char area = 0; // 'D' or 'M'
    unsigned number = 0;
};

std::optional<Address> parse(const char* text)
{
    if (text == nullptr || (text[0] != 'D' && text[0] != 'M') || !std::isdigit(static_cast<unsigned char>(text[1])))
        return std::nullopt;
    Address address{text[0], 0};
    const char* at = text + 1;
    while (std::isdigit(static_cast<unsigned char>(*at)) && address.number <= 9999)
        address.number = address.number * 10 + static_cast<unsigned>(*at++ - '0');
    if (*at != '\0' || address.number > 9999)
        return std::nullopt;
    return address;
}

std::string format(const Address& address)
{
    return address.area + std::to_string(address.number);
}

short invalid()
{
    return LdSetErrorText(LD_ERR_VALIDATION, "Invalid I/O");
}

class CLdDriverImpl : public CLdDriver {
public:
    CLdDriverImpl() : CLdDriver(&kConfig) {}
    ~CLdDriverImpl() override { logCall("exit"); }

    short Init() override
    {
        logCall("init");
        return InitFirstModel();
    }

    // Serves the small terminals' series besides the framework's ones, unless the
    // environment says to refuse it.
    short GetDriverSupportsTerminal(const char* terminal) override
    {
        if (terminal != nullptr && std::strcmp(terminal, "Q50 v1.0") == 0)
            return std::getenv("TD_HOST_REFUSE_SMALL_SERIES") == nullptr ? 1 : 0;
        return CLdDriver::GetDriverSupportsTerminal(terminal);
    }

    // This parser normalises its input in place before it reads it, as some drivers do.
    short ValidateIO(const char* io) override
    {
        for (char* at = const_cast<char*>(io); *at != '\0'; ++at)
            *at = static_cast<char>(std::toupper(static_cast<unsigned char>(*at)));
        return parse(io) ? 1 : invalid();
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
            return invalid();
        *diff = static_cast<int>(first->number) - static_cast<int>(second->number);
        return 1;
    }
    short AddIO(const char* io, int offset, char* out, short len) override
    {
        auto address = parse(io);
        if (!address)
            return invalid();
        const long long number = static_cast<long long>(address->number) + offset;
        if (number < 0 || number > 9999)
            return LdSetError(LD_ERR_ARITHMETIC);
        address->number = static_cast<unsigned>(number);
        return LdCopyString(out, len, format(*address));
    }
    short CmpIO(const char* a, const char* b, short* cmp) override
    {
        const auto first = parse(a), second = parse(b);
        if (!first || !second)
            return invalid();
        if (first->area != second->area)
            *cmp = first->area < second->area ? -1 : 1;
        else
            *cmp = first->number < second->number ? -1 : first->number > second->number ? 1 : 0;
        return 1;
    }
    short IsDigital(const char* io) override
    {
        const auto address = parse(io);
        return address && address->area == 'M';
    }
    short IsAnalog(const char* io) override
    {
        const auto address = parse(io);
        return address && address->area == 'D';
    }
    short SplitIO(const char* io, char* base, short len, int* datatype, short* index) override
    {
        if (*io == '\0') {
            *datatype = 0;
            *index = 0;
            return LdCopyString(base, len, "");
        }
        const auto address = parse(io);
        if (!address)
            return invalid();
        *datatype = address->area == 'M' ? 0x1 : 0x2;
        *index = 0;
        return LdCopyString(base, len, format(*address));
    }
    short BuildIO(const char* base, int, short, char* out, short len) override
    {
        if (*base == '\0')
            return LdCopyString(out, len, "");
        const auto address = parse(base);
        return address ? LdCopyString(out, len, format(*address)) : invalid();
    }
    short IOEntry(const char* io, char* out, short len, short isDigital) override
    {
        // Answers which kind of address the host said it was.
        return LdCopyString(out, len, std::string(isDigital ? "M" : "D") + (io + (*io ? 1 : 0)));
    }

    short ION_IsIONamingEnabled() override { return 1; }
    short ION_NameToIO(const char* name, char* io, short len) override
    {
        return std::strcmp(name, "Motor") == 0 ? LdCopyString(io, len, "D7") : invalid();
    }
    short ION_IOToName(const char* io, char* name, short len) override
    {
        return std::strcmp(io, "D7") == 0 ? LdCopyString(name, len, "Motor") : invalid();
    }
    // The comment of D<n> is n characters long.
    short ION_IOToComment(const char* io, char* comment, short len) override
    {
        const auto address = parse(io);
        if (!address || address->area != 'D')
            return invalid();
        return LdCopyString(comment, len, std::string(address->number, 'c'));
    }
    short ION_IOFindGE(const char* key, char* io, short ioLen, char* name, short nameLen) override
    {
        const auto address = parse(key);
        if (!address || address->area != 'D' || address->number > 7)
            return LdSetError(LD_ERR_NAME_NOT_FOUND);
        if (!LdCopyString(io, ioLen, "D7"))
            return 0;
        return LdCopyString(name, nameLen, "Motor");
    }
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
