// Fuzz target: the ld_* text exports of every driver plug-in the program carries (the
// address services, data types, compound validation, protocol and model lookup and the
// configuration strings), each called on a fresh driver handle as the host calls it.
// Output buffers are exactly as long as the driver is told, so a write past the length
// shows.
//
// Input: the plug-in (1 byte), the export (1 byte), the output length (1 byte, signed), a
// number (4 bytes), then up to two texts separated by a line feed.

#include "FuzzEnvironment.h"
#include "FuzzTarget.h"

#include "LdInterface.h"
#include "platform/DynamicLibrary.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace td;

namespace {

// One list serves two expansions, the typed pointers in Plugin and the symbol lookups at start-up,
// so the two cannot drift apart. A name added here must be declared in LdInterface.h and exported
// by every plug-in in the folder, or start-up fails; an optional export has to stay out of the
// list.
#define LD_EXPORTS(X)                                                                                     \
    X(ld_Init) X(ld_Exit) X(ld_GetLastErrorText) X(ld_ValidateIO) X(ld_IOToConvNotation)                   \
    X(ld_IOFromConvNotation) X(ld_SubtractIO) X(ld_AddIO) X(ld_CmpIO) X(ld_IsDigital) X(ld_IsAnalog)         \
    X(ld_AddressBase) X(ld_SplitIO) X(ld_BuildIO) X(ld_IOEntry) X(ld_IsDatatypeSupported)                    \
    X(ld_GetDatatypeString) X(ld_GetDefaultDatatype) X(ld_CompoundClear) X(ld_CompoundAddIO)                 \
    X(ld_CompoundValidate) X(ld_GetNCompoundValidateErrors) X(ld_GetCompoundValidationError)                 \
    X(ld_SelectPLCModel) X(ld_FindProtocol) X(ld_FindProtocolUI) X(ld_FindPLCModel) X(ld_FindPLCModelUI)     \
    X(ld_StartConfigurationStrings)                                                                         \
    X(ld_SetConfigurationString) X(ld_EndConfigurationStrings) X(ld_GetNoOfConfigurationStrings)             \
    X(ld_GetConfigurationString) X(ld_SetConfigurationTransactionString)                                     \
    X(ld_GetConfigurationTransactionStringLen) X(ld_GetConfigurationTransactionString)

struct Plugin {
    explicit Plugin(const std::filesystem::path& path) : library(path.string()) {}

    // The pointers below lead into this library, so it must stay loaded as long as they may be
    // called.
    DynamicLibrary library;
// The type comes from the header's declaration, so a changed signature there changes the pointer
// too. The leading :: is needed because the member has the same name as the function.
#define LD_MEMBER(name) decltype(&::name) name = nullptr;
    LD_EXPORTS(LD_MEMBER)
#undef LD_MEMBER
    // The terminal exports are optional: a driver without them serves one terminal series.
    decltype(&::ld_GetDriverSupportsTerminal) ld_GetDriverSupportsTerminal = nullptr;
    // Stays null where the plug-in lacks the export, so it is tested before the call.
    decltype(&::ld_GetDriverBinarySizeForTerminal) ld_GetDriverBinarySizeForTerminal = nullptr;
};

// Filled once at start-up; after that an input's first byte indexes it.
std::vector<std::unique_ptr<Plugin>>& plugins()
{
    static std::vector<std::unique_ptr<Plugin>> loaded;
    return loaded;
}

// The libraries' message hook: their messages are dropped instead of shown.
using MessageHook = void (*)(const char* text, const char* caption, int icon);
void ignoreMessage(const char*, const char*, int) {}

// An output buffer of exactly the length the driver is told (at least one byte, so that
// a pointer exists for a length of 0 or below).
struct Output {
    // A length of -5 gives one byte of storage while the driver is still told -5. The size is
    // taken from the parameter, since the member of that name is initialised after the buffer.
    explicit Output(short length) : bytes(size_t(std::max<short>(length, 1))), length(length) {}
    char* data() { return bytes.data(); }
    std::vector<char> bytes;
    short length;
};

// Makes one group of calls on a handle the caller opened and will close. The operation byte is
// reduced modulo 20, so 45 picks case 5. Results are mostly ignored: what counts is that the
// driver survives the arguments and stays inside its buffers.
void call(Plugin& p, int handle, uint8_t operation, short length, int32_t number, const char* a, const char* b)
{
    // The second buffer is for exports that fill two texts in one call.
    Output out(length), second(length);
    int intValue = 0;
    short shortValue = 0;
    switch (operation % 20) {
    case 0: p.ld_ValidateIO(handle, a); break;
    case 1: p.ld_IOToConvNotation(handle, a, out.data(), length); break;
    case 2: p.ld_IOFromConvNotation(handle, a, out.data(), length); break;
    case 3: p.ld_SubtractIO(handle, a, b, &intValue); break;
    case 4: p.ld_AddIO(handle, a, number, out.data(), length); break;
    case 5: p.ld_CmpIO(handle, a, b, &shortValue); break;
    case 6:
        p.ld_IsDigital(handle, a);
        p.ld_IsAnalog(handle, a);
        p.ld_AddressBase(handle, a);
        break;
    case 7: p.ld_SplitIO(handle, a, out.data(), length, &intValue, &shortValue); break;
    // The number is used twice, whole and as its upper 16 bits: 0x00050010 passes 327696 and then
    // 5.
    case 8: p.ld_BuildIO(handle, a, number, static_cast<short>(number >> 16), out.data(), length); break;
    case 9: p.ld_IOEntry(handle, a, out.data(), length, static_cast<short>(number & 1)); break;
    case 10:
        p.ld_IsDatatypeSupported(handle, a, number);
        p.ld_GetDefaultDatatype(handle, a, &intValue);
        break;
    case 11: p.ld_GetDatatypeString(handle, number, out.data(), length, second.data(), length, &shortValue); break;
    // The order matters: clear, add both addresses, validate, then ask for the errors that
    // validation found.
    case 12: {
        p.ld_CompoundClear(handle);
        p.ld_CompoundAddIO(handle, a, number, 1);
        p.ld_CompoundAddIO(handle, b, number, 2);
        p.ld_CompoundValidate(handle);
        const int errors = p.ld_GetNCompoundValidateErrors(handle);
        // At most eight errors are read, and a count of zero or below reads none.
        for (int n = 0; n < std::min(errors, 8); ++n)
            p.ld_GetCompoundValidationError(handle, static_cast<short>(n), &shortValue, out.data(), length,
                                            second.data(), length, &intValue, &intValue);
        break;
    }
    case 13: p.ld_SelectPLCModel(handle, a, b); break;
    case 14:
        p.ld_FindProtocol(handle, a, &shortValue);
        p.ld_FindProtocolUI(handle, a, &shortValue);
        p.ld_FindPLCModel(handle, static_cast<short>(number), b, &shortValue);
        p.ld_FindPLCModelUI(handle, static_cast<short>(number), b, &shortValue);
        break;
    case 15:
        if (p.ld_GetDriverSupportsTerminal)
            p.ld_GetDriverSupportsTerminal(handle, a);
        if (p.ld_GetDriverBinarySizeForTerminal)
            p.ld_GetDriverBinarySizeForTerminal(handle, a);
        break;
    // The string is set between start and end, and the count is asked for afterwards. The cap of
    // 64 bounds the work when a driver reports a large count.
    case 16: {
        p.ld_StartConfigurationStrings(handle);
        p.ld_SetConfigurationString(handle, a, b);
        p.ld_EndConfigurationStrings(handle);
        const short count = p.ld_GetNoOfConfigurationStrings(handle);
        for (short n = 0; n < std::min<short>(count, 64); ++n)
            p.ld_GetConfigurationString(handle, n, out.data(), length, second.data(), length);
        break;
    }
    // The reported length is not used to size the buffer, so texts longer than the buffer are
    // tried as well.
    case 17:
        p.ld_SetConfigurationTransactionString(handle, a);
        p.ld_GetConfigurationTransactionStringLen(handle);
        p.ld_GetConfigurationTransactionString(handle, out.data(), length);
        break;
    case 18: p.ld_SubtractIO(handle, b, a, &intValue); break;
    // Reached for remainder 19. An offset of 5 becomes -5, and -2147483648 stays itself, where a
    // signed negation would overflow.
    default:
        // The opposite offset, wrapping as the driver's 32-bit interface would.
        p.ld_AddIO(handle, b, static_cast<int32_t>(0u - static_cast<uint32_t>(number)), out.data(), length);
        break;
    }
    // Runs after every operation, while the handle is still open, and reuses the first buffer.
    p.ld_GetLastErrorText(handle, out.data(), length);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::PrepareEnvironment();
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(TD_DRIVER_DIR))
        if (entry.path().extension() == ".so")
            paths.push_back(entry.path());
    // Directory order is unspecified; sorting lets a saved input reach the same plug-in on each
    // run while the set of plug-ins is unchanged.
    std::sort(paths.begin(), paths.end());
    for (const auto& path : paths) {
        auto plugin = std::make_unique<Plugin>(path);
        fuzz::Require(plugin->library.IsLoaded());
// A missing export stops the run here, which is why the calls need no null test for the listed
// names.
#define LD_BIND(name)                                                                 \
    plugin->name = reinterpret_cast<decltype(&::name)>(plugin->library.Symbol(#name)); \
    fuzz::Require(plugin->name != nullptr);
        LD_EXPORTS(LD_BIND)
#undef LD_BIND
        plugin->ld_GetDriverSupportsTerminal = reinterpret_cast<decltype(&::ld_GetDriverSupportsTerminal)>(
            plugin->library.Symbol("ld_GetDriverSupportsTerminal"));
        plugin->ld_GetDriverBinarySizeForTerminal = reinterpret_cast<decltype(&::ld_GetDriverBinarySizeForTerminal)>(
            plugin->library.Symbol("ld_GetDriverBinarySizeForTerminal"));
        // Optional, and set before any driver handle is opened.
        if (auto setHook = reinterpret_cast<void (*)(MessageHook)>(plugin->library.Symbol("LdSetMessageHook")))
            setHook(&ignoreMessage);
        plugins().push_back(std::move(plugin));
    }
    // An empty list would make the modulo that picks a plug-in divide by zero.
    fuzz::Require(!plugins().empty());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The fixed part is 1 + 1 + 1 + 4 = 7 bytes; exactly 7 leaves both texts empty.
    if (size < 7)
        return 0;
    Plugin& plugin = *plugins()[data[0] % plugins().size()];
    // The byte is read as signed, so 0xFF means -1 and lengths run from -128 to 127.
    const short length = static_cast<int8_t>(data[2]);
    int32_t number = 0;
    // Copied because the four bytes may not be aligned for an int32_t.
    std::memcpy(&number, data + 3, sizeof number);
    const std::string texts(reinterpret_cast<const char*>(data + 7), size - 7);
    // The first line feed splits: "x\ny\nz" gives "x" and "y\nz". Without one, the whole rest is
    // the first text and the second is empty.
    const size_t split = texts.find('\n');
    const std::string a = texts.substr(0, split);
    const std::string b = split == std::string::npos ? std::string() : texts.substr(split + 1);

    short out1 = 0, out2 = 0;
    const int handle = plugin.ld_Init(0, &out1, &out2);
    fuzz::Require(handle != 0);
    // Passed as C strings, so a zero byte inside a text ends it early for the driver.
    call(plugin, handle, data[1], length, number, a.c_str(), b.c_str());
    // Whatever the calls did, the driver must still accept the handle for closing.
    fuzz::Require(plugin.ld_Exit(handle) != 0);
    return 0;
}
