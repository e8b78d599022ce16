// A driver built only for the driver chooser's tests, on the real framework, under a title
// of the legacy driver table so that the older models judge its PLC models by name. Each
// PLC model is refused by one of the chooser's checks:
//   "MelsecA"   (A series)  passes every check;
//   "MelsecA2N" (A2N)       cannot be selected;
//   "MelsecA1S" (A1S)       cannot run with any resources;
//   "MelsecA3N" (A3N)       speaks only terminal interface versions 5 to 6;
//   "Other"     (Other PLC) is no model of the legacy table.
// The second protocol has only the unselectable model. Every resource question is written
// to the file TD_CHOOSER_LOG names, one line "<model key>:<code>,<code>,...", so that the
// tests see which codes each model was asked about.

#include "CLdDriver.h"
#include "LdInterface.h"
#include "LdProtocolTable.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr LdPLCModelEntry kModels[] = {
    {"MelsecA", "A series"}, {"MelsecA2N", "A2N"}, {"MelsecA1S", "A1S"}, {"MelsecA3N", "A3N"}, {"Other", "Other PLC"},
};
constexpr LdPLCModelEntry kLinkModels[] = {{"MelsecA2N", "A2N"}};
constexpr LdProtocolEntry kProtocols[] = {
    {"Melsec A CPU", "CPU port", kModels, "CHOOSER DRIVER", "DRIVER", 0x0D01, {1, 1, 1, 1}},
    {"Melsec A C24", "Link module", kLinkModels, "CHOOSER DRIVER", "DRIVER", 0x0D02, {1, 1, 1, 1}},
};
constexpr LdDriverTables kTables = {"CHOOSERVENDOR", kProtocols};

constexpr LdConfigKeyEntry kKeys[] = {{LdConfigText, "Label=", 0, 40}};

void labelDefaults(LdConfigBlock& block)
{
    block.SetText(0, 40, "none");
}

constexpr LdConfigDescription kConfig = {kKeys, 40, labelDefaults, LdCanonicalDefaultPort};

class CLdDriverImpl : public CLdDriver {
public:
    CLdDriverImpl() : CLdDriver(&kConfig) {}
    short Init() override { return InitFirstModel(); }

    // Serves every terminal, also as one of two drivers.
    short GetDriverSupportsTerminal(const char*) override { return 1; }

    short SelectPLCModel(const char* protocolName, const char* modelName) override
    {
        if (modelName != nullptr && std::strcmp(modelName, "MelsecA2N") == 0)
            return 0;
        return CLdDriver::SelectPLCModel(protocolName, modelName);
    }

    short CanRunWithResources(short count, short* resources) override
    {
        if (const char* log = std::getenv("TD_CHOOSER_LOG")) {
            std::string line = SelectedModelName() + ":";
            for (short i = 0; i < count; ++i)
                line += (i ? "," : "") + std::to_string(resources[i]);
            if (std::FILE* file = std::fopen(log, "a")) {
                std::fprintf(file, "%s\n", line.c_str());
                std::fclose(file);
            }
        }
        return SelectedModelName() == "MelsecA1S" ? 0 : 1;
    }

    short GetInterfaceVersions(short* v1, short* v2, short* v3, short* v4) override
    {
        if (SelectedModelName() != "MelsecA3N")
            return CLdDriver::GetInterfaceVersions(v1, v2, v3, v4);
        *v1 = *v3 = 5;
        *v2 = *v4 = 6;
        return 1;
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
