// A library that exports the driver interface only up to the driver images: everything a
// host looks up before ld_SetLanguage, but not ld_SetLanguage and what follows it. A host
// must leave it unbound without calling it at all; ld_Init and ld_Exit write "init" and
// "exit" to the log file the environment names, so a test can tell.

#include "LdInterface.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

short copyText(char* buf, short len, const char* text)
{
    if (len < 1 || std::strlen(text) + 1 > static_cast<std::size_t>(len))
        return 0;
    std::strcpy(buf, text);
    return 1;
}

void logCall(const char* what)
{
    if (const char* file = std::getenv("TD_HOST_DRIVER_LOG"); file && *file)
        if (std::FILE* log = std::fopen(file, "a")) {
            std::fprintf(log, "%s\n", what);
            std::fclose(log);
        }
}

} // namespace

int ld_Init(int, short* out1, short* out2)
{
    *out2 = 256;
    *out1 = 256;
    logCall("init");
    return 1;
}
short ld_Exit(int)
{
    logCall("exit");
    return 1;
}
short ld_GetLastError(int) { return 0; }
short ld_GetLastErrorText(int, char* buf, short len) { return copyText(buf, len, ""); }
short ld_GetVendor(int, char* buf, short len) { return copyText(buf, len, "PARTIAL"); }
short ld_GetBrandName(int, char* buf, short len) { return copyText(buf, len, "PARTIAL"); }
short ld_GetNoOfProtocols(int) { return 1; }
short ld_GetProtocol(int, short, char* ui, short uiLen, char* name, short nameLen)
{
    return copyText(ui, uiLen, "Partial") && copyText(name, nameLen, "PARTIAL");
}
short ld_FindProtocol(int, const char*, short* index) { return *index = 0, 1; }
short ld_FindProtocolUI(int, const char*, short* index) { return *index = 0, 1; }
short ld_GetNoOfPLCModels(int, short) { return 1; }
short ld_GetPLCModel(int, short, short, char* ui, short uiLen, char* name, short nameLen)
{
    return copyText(ui, uiLen, "Partial") && copyText(name, nameLen, "P1");
}
short ld_FindPLCModel(int, short, const char*, short* index) { return *index = 0, 1; }
short ld_FindPLCModelUI(int, short, const char*, short* index) { return *index = 0, 1; }
short ld_SelectPLCModel(int, const char*, const char*) { return 1; }
short ld_GetSelectedPLCModel(int, char* protocol, short protocolLen, char* model, short modelLen)
{
    return copyText(protocol, protocolLen, "PARTIAL") && copyText(model, modelLen, "P1");
}
short ld_GetInterfaceVersions(int, short* v1, short* v2, short* v3, short* v4)
{
    *v1 = *v2 = *v3 = *v4 = 1;
    return 1;
}
short ld_IsFunctionSupported(int, short) { return 0; }
short ld_IsFunctionValidOnPort(int, short, short) { return 1; }
short ld_GetDriverInfo(int, char* name, short len, int* version, int* driverId)
{
    *version = 0;
    *driverId = 0;
    return copyText(name, len, "PARTIAL");
}
int ld_GetDriverBinarySize(int) { return 0; }
short ld_GetDriverBinary(int, void*, int, int) { return 0; }
short ld_GetDriverSupportsTerminal(int, const char*) { return 1; }
int ld_GetDriverBinarySizeForTerminal(int, const char*) { return 0; }
short ld_GetDriverBinaryForTerminal(int, const char*, void*, int, int) { return 0; }
