// A driver built only for the project's tests, on the real framework, under the title a
// new TAVIRO project asks for: protocol "DEMO" with model "DEMO", "D<n>" addresses, one
// text setting "Label", and, for the small terminals (which it serves besides the
// framework's series), a driver image of text lines.
// DEMO_DRIVER_ID sets the id the terminal knows the image by. With SERIAL_FROM_ENVIRONMENT
// the driver proposes the serial line of TD_TEST_SERIAL_LINE ("port kind,baud,data bits,
// stop bits,parity letter") and takes the modem (function 7) on the port codes listed in
// TD_TEST_MODEM_PORTS, so that tests can give it the line and ports they need.
// With COMPOUND_RULES the driver asks for the compound validation and refuses "D999" (an
// error naming the address's owner) and "D998" (an error naming an owner far outside the
// host's table). With SINGLE_DRIVER it does not serve as one of two drivers. With
// MELSEC_NAMING or MEW_NAMING it offers that IO naming through a name file.

#include "CLdDriver.h"
#include "LdInterface.h"
#include "LdProtocolTable.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr LdPLCModelEntry kModels[] = {{"DEMO", "Demo PLC"}};
constexpr LdProtocolEntry kProtocols[] = {
    {"DEMO", "Demo protocol", kModels, "DEMO DRIVER", "DRIVER", DEMO_DRIVER_ID, {1, 1, 1, 1}},
};
constexpr LdDriverTables kTables = {"DEMOVENDOR", kProtocols};

constexpr std::size_t kLabelSize = 200;
constexpr LdConfigKeyEntry kKeys[] = {{LdConfigText, "Label=", 0, kLabelSize}};

void labelDefaults(LdConfigBlock& block)
{
    block.SetText(0, kLabelSize, "none");
}

constexpr LdConfigDescription kConfig = {kKeys, kLabelSize, labelDefaults, LdCanonicalDefaultPort};

// The image of the small terminals: lines of text separated by CR LF, each block of
// lines starting with a "B" line.
constexpr const char kTextImage[] = "B0001\r\nL1234\r\nB0002\r\nL5678\r\n";
constexpr const char kSmallSeries[] = "Q50 v1.0";

bool isDecimalAddress(const char* io)
{
    if (io == nullptr || io[0] != 'D' || io[1] == '\0')
        return false;
    for (const char* at = io + 1; *at != '\0'; ++at) {
        if (!std::isdigit(static_cast<unsigned char>(*at)))
            return false;
    }
    return true;
}

class CLdDriverImpl : public CLdDriver {
public:
    CLdDriverImpl() : CLdDriver(&kConfig) {}

    short Init() override { return InitFirstModel(); }

    // The PLC may also sit on an expansion card port (port code 11).
    short IsFunctionValidOnPort(short function, short port) override
    {
        if (function == 5 && port == 11)
            return 1;
#ifdef SERIAL_FROM_ENVIRONMENT
        if (function == 7) {
            const char* ports = std::getenv("TD_TEST_MODEM_PORTS");
            const std::string listed = std::string(",") + (ports ? ports : "") + ",";
            return listed.find("," + std::to_string(port) + ",") != std::string::npos ? 1 : 0;
        }
#endif
        return CLdDriver::IsFunctionValidOnPort(function, port);
    }

#ifdef SERIAL_FROM_ENVIRONMENT
    short GetDefaultSerialCommPar(short* portKind, int* baud, short* dataBits, short* stopBits, char* parity) override
    {
        const char* line = std::getenv("TD_TEST_SERIAL_LINE");
        int kind = 0, data = 0, stop = 0;
        char letter = 0;
        if (!line || std::sscanf(line, "%d,%d,%d,%d,%c", &kind, baud, &data, &stop, &letter) != 5)
            return CLdDriver::GetDefaultSerialCommPar(portKind, baud, dataBits, stopBits, parity);
        *portKind = static_cast<short>(kind);
        *dataBits = static_cast<short>(data);
        *stopBits = static_cast<short>(stop);
        *parity = letter;
        return 1;
    }
#endif

    // Serves the small terminals too, besides the framework's series.
    short GetDriverSupportsTerminal(const char* terminal) override
    {
        if (terminal != nullptr && std::strcmp(terminal, kSmallSeries) == 0)
            return 1;
#ifdef SINGLE_DRIVER
        if (terminal != nullptr && std::strncmp(terminal, "DRIVER ", 7) == 0)
            return 0;
#endif
        return CLdDriver::GetDriverSupportsTerminal(terminal);
    }

    int GetDriverBinarySizeForTerminal(const char* terminal) override
    {
        if (terminal != nullptr && std::strcmp(terminal, kSmallSeries) == 0)
            return static_cast<int>(sizeof(kTextImage) - 1);
        return CLdDriver::GetDriverBinarySizeForTerminal(terminal);
    }
    short GetDriverBinaryForTerminal(const char* terminal, void* dst, int offset, int len) override
    {
        if (terminal != nullptr && std::strcmp(terminal, kSmallSeries) == 0) {
            if (offset < 0 || len < 0 || offset + len > static_cast<int>(sizeof(kTextImage) - 1))
                return 0;
            std::memcpy(dst, kTextImage + offset, static_cast<std::size_t>(len));
            return 1;
        }
        return CLdDriver::GetDriverBinaryForTerminal(terminal, dst, offset, len);
    }

#ifdef COMPOUND_RULES
    short NeedsCompoundValidate() override { return 1; }
    short CompoundValidate() override
    {
        for (const LdCompoundItem& item : CompoundItems()) {
            if (item.io == "D999")
                CompoundErrors().push_back({1, "D999 is reserved", item.io, item.ref1, item.ref2});
            else if (item.io == "D998")
                CompoundErrors().push_back({2, "D998 is reserved", item.io, item.ref1 + 100000, item.ref2});
        }
        return CompoundErrors().empty() ? 1 : 0;
    }
#endif

    short ValidateIO(const char* io) override { return isDecimalAddress(io) ? 1 : LdSetError(LD_ERR_VALIDATION); }
};

} // namespace

const LdDriverTables& LdGetDriverTables()
{
    return kTables;
}

#ifdef MELSEC_NAMING
LD_EXPORT short ld_SupportsMelsecIONaming(int)
{
    return 1;
}
#endif
#ifdef MEW_NAMING
LD_EXPORT short ld_SupportsMewIONaming(int)
{
    return 1;
}
#endif

std::unique_ptr<CLdDriverInterface> LdCreateDriver()
{
    return std::make_unique<CLdDriverImpl>();
}
