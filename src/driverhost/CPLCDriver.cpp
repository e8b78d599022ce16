/*
 * Turns calls with C++ strings into calls to the C functions of one PLC driver library. The
 * constructor loads the library, fills a table of function pointers and obtains the handle that
 * every later call passes; the destructor gives the handle back while the library is still loaded.
 * Only the optional exports are tested for null before a call, so the other wrappers may be used
 * on a bound object only. Texts come back through the fetch helpers, and the wrappers for single
 * addresses take the controller prefix off first and restore it afterwards. The driver's result
 * codes are handed to the caller unchanged.
 */
#include "driverhost/CPLCDriver.h"

#include "platform/Numbers.h"

#include <array>
#include <climits>
#include <cstring>
#include <filesystem>

namespace td {

namespace {

// Every text the driver returns goes through a buffer of this capacity.
constexpr short kTextCapacity = 255;
using TextBuffer = std::array<char, kTextCapacity>;

// The buffer starts with the output's previous text, so a driver that fails without
// writing leaves the output as it was.
TextBuffer bufferFrom(const std::string& text)
{
    // Zero-filling matters: at most 254 characters are copied over it, so the last byte stays zero
    // and the driver always receives a terminated text. A text of 300 characters arrives as its
    // first 254.
    TextBuffer buffer{};
    std::memcpy(buffer.data(), text.data(), std::min<std::size_t>(text.size(), kTextCapacity - 1));
    return buffer;
}

// The text up to the terminating zero; a driver that fills the buffer without one is cut
// at its end.
std::string textOf(const TextBuffer& buffer)
{
    // The length search is bounded by the array, so it cannot run past the end when no zero is
    // found.
    return std::string(buffer.data(), ::strnlen(buffer.data(), buffer.size()));
}

// Fetches one text output: fill(buffer, capacity) makes the driver call.
template <typename Fill>
short fetchText(std::string& out, Fill&& fill)
{
    // The old text goes in before the call and the buffer replaces it afterwards whatever the
    // result is. After a failed call the output therefore holds what the driver left in the
    // buffer, and callers must look at the result before they use it.
    TextBuffer buffer = bufferFrom(out);
    const short result = fill(buffer.data(), kTextCapacity);
    out = textOf(buffer);
    return result;
}

// Fetches two text outputs, in the export's buffer order.
template <typename Fill>
short fetchTexts(std::string& first, std::string& second, Fill&& fill)
{
    // Both buffers are filled before the call and both outputs are replaced after it. The order of
    // first and second must match the order of the export's two buffers, since both are plain
    // character pointers and the compiler cannot notice a swap.
    TextBuffer firstBuffer = bufferFrom(first);
    TextBuffer secondBuffer = bufferFrom(second);
    const short result = fill(firstBuffer.data(), secondBuffer.data(), kTextCapacity);
    first = textOf(firstBuffer);
    second = textOf(secondBuffer);
    return result;
}

// One hook serves all driver objects. It is read during each construction, so a hook set later has
// no effect on drivers that already exist.
void (*g_initHook)() = nullptr;

} // namespace

// There are three ways to end up unbound: the library does not load, a required export is missing,
// or ld_Init returns 0. None of them throws from here; m_bound simply stays false.
CPLCDriver::CPLCDriver(const std::string& path) : m_path(path), m_library(path)
{
    // The return leaves m_handle at 0, which tells the destructor that there is no instance to
    // end. The pointer table may be only partly filled at this point.
    if (!m_library.IsLoaded() || !bindExports())
        return;
    // ld_Init demands two output variables, but their values are not used.
    short ignored1 = 0, ignored2 = 0;
    // The call is possible only because bindExports returned true, which proves that ld_Init and
    // ld_Exit were both found.
    m_handle = m_exports.ld_Init(4096, &ignored1, &ignored2);
    // The hook runs even when ld_Init returned 0, because the driver's start-up code has run by
    // then and may already have changed the dialogs.
    if (g_initHook)
        g_initHook();
    // Set last, so the object still reports itself as unbound while the hook runs.
    m_bound = m_handle != 0;
}

// Replaces the previous hook; there is no list of hooks. It has to be set before the first driver
// is constructed if that driver is to be covered.
void CPLCDriver::SetInitHook(void (*hook)())
{
    g_initHook = hook;
}

CPLCDriver::~CPLCDriver()
{
    // The order is fixed: ld_Exit is code inside the library, so it has to run before the library
    // is closed. A non-zero handle also guarantees that the ld_Exit pointer was bound.
    if (m_handle != 0)
        m_exports.ld_Exit(m_handle);
    m_library.Close();
}

// Fills m_exports in two stages and returns true only when no required export is missing. The
// optional pointers that were not found stay null, and their wrappers supply an answer of their
// own.
bool CPLCDriver::bindExports()
{
    // A required export is looked up only while every earlier one was found; an optional
    // export is looked up whenever its place comes, found or not.
    bool complete = true;
    // The slot's own type drives the cast, so the field in Exports is the one place where an
    // export's signature is given. The symbol lookup knows only the name and cannot detect a
    // signature that differs from the library's.
    auto lookup = [this](auto& slot, const char* name) {
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(m_library.Symbol(name));
    };
    // After the first missing export, complete stays false and the later required slots keep their
    // null value.
    auto required = [&](auto& slot, const char* name) {
        if (complete) {
            lookup(slot, name);
            complete = slot != nullptr;
        }
    };
// The macro argument serves both as the field name in Exports and, turned into a string, as the
// name to look up. A field must therefore be spelled exactly like its export.
#define TD_REQUIRED(name) required(m_exports.name, #name)
#define TD_OPTIONAL(name) lookup(m_exports.name, #name)

    // The first stage holds what is needed to start and end an instance, read errors and list
    // protocols and models.
    TD_REQUIRED(ld_Init);
    TD_REQUIRED(ld_Exit);
    TD_REQUIRED(ld_GetLastError);
    TD_REQUIRED(ld_GetLastErrorText);
    TD_REQUIRED(ld_GetVendor);
    TD_REQUIRED(ld_GetBrandName);
    TD_REQUIRED(ld_GetNoOfProtocols);
    TD_REQUIRED(ld_GetProtocol);
    TD_REQUIRED(ld_FindProtocol);
    TD_REQUIRED(ld_FindProtocolUI);
    TD_REQUIRED(ld_GetNoOfPLCModels);
    TD_REQUIRED(ld_GetPLCModel);
    TD_REQUIRED(ld_FindPLCModel);
    TD_REQUIRED(ld_FindPLCModelUI);
    // Leaving here spares a library that lacks the basic exports the second stage, where the
    // optional exports would be looked up even though the result is already settled.
    if (!complete)
        return false;

    TD_REQUIRED(ld_SelectPLCModel);
    TD_REQUIRED(ld_GetSelectedPLCModel);
    TD_REQUIRED(ld_IsFunctionSupported);
    // An export marked optional needs a null test in its wrapper. Changing a required export to
    // optional without adding that test would make the wrapper call through a null pointer.
    TD_OPTIONAL(ld_IsFunctionValidOnPort);
    TD_REQUIRED(ld_GetInterfaceVersions);
    TD_REQUIRED(ld_GetDriverInfo);
    TD_REQUIRED(ld_GetDriverBinarySize);
    TD_REQUIRED(ld_GetDriverBinary);
    TD_OPTIONAL(ld_GetDriverSupportsTerminal);
    TD_OPTIONAL(ld_GetDriverBinarySizeForTerminal);
    TD_OPTIONAL(ld_GetDriverBinaryForTerminal);
    TD_REQUIRED(ld_SetLanguage);
    TD_REQUIRED(ld_GetLanguage);
    TD_REQUIRED(ld_ValidateIO);
    TD_REQUIRED(ld_IOToConvNotation);
    TD_REQUIRED(ld_IOFromConvNotation);
    TD_REQUIRED(ld_SubtractIO);
    TD_REQUIRED(ld_AddIO);
    TD_REQUIRED(ld_CmpIO);
    TD_REQUIRED(ld_IsDatatypeSupported);
    TD_REQUIRED(ld_GetDatatypeString);
    TD_REQUIRED(ld_GetDefaultDatatype);
    TD_REQUIRED(ld_IsDigital);
    TD_REQUIRED(ld_IsAnalog);
    TD_REQUIRED(ld_AddressBase);
    TD_REQUIRED(ld_MaxLenAddress);
    TD_REQUIRED(ld_SplitIO);
    TD_REQUIRED(ld_BuildIO);
    TD_REQUIRED(ld_ION_IsIONamingEnabled);
    TD_REQUIRED(ld_ION_NameToIO);
    TD_REQUIRED(ld_ION_IOToName);
    TD_REQUIRED(ld_ION_IOToComment);
    TD_REQUIRED(ld_ION_NameGetDatatype);
    TD_REQUIRED(ld_ION_IOFindGE);
    TD_REQUIRED(ld_ION_IOFindFirst);
    TD_REQUIRED(ld_ION_IOFindNext);
    TD_REQUIRED(ld_ION_IOFindPrev);
    TD_REQUIRED(ld_ION_IOFindLast);
    TD_REQUIRED(ld_ION_IOFindCurr);
    TD_REQUIRED(ld_ION_NameFindGE);
    TD_REQUIRED(ld_ION_NameFindFirst);
    TD_REQUIRED(ld_ION_NameFindNext);
    TD_REQUIRED(ld_ION_NameFindPrev);
    TD_REQUIRED(ld_ION_NameFindLast);
    TD_REQUIRED(ld_ION_NameFindCurr);
    TD_REQUIRED(ld_NeedsCompoundValidate);
    TD_REQUIRED(ld_CompoundClear);
    TD_REQUIRED(ld_CompoundAddIO);
    TD_REQUIRED(ld_CompoundValidate);
    TD_REQUIRED(ld_GetNCompoundValidateErrors);
    TD_REQUIRED(ld_GetCompoundValidationError);
    TD_REQUIRED(ld_IOEntry);
    TD_REQUIRED(ld_Configure);
    TD_REQUIRED(ld_IsResourceUsed);
    TD_REQUIRED(ld_CanRunWithResources);
    TD_REQUIRED(ld_SetDefaultConfiguration);
    TD_REQUIRED(ld_GetNoOfConfigurationStrings);
    TD_REQUIRED(ld_GetConfigurationString);
    TD_REQUIRED(ld_StartConfigurationStrings);
    TD_REQUIRED(ld_SetConfigurationString);
    TD_REQUIRED(ld_EndConfigurationStrings);
    TD_REQUIRED(ld_GetConfigurationTransactionStringLen);
    TD_REQUIRED(ld_GetConfigurationTransactionString);
    TD_REQUIRED(ld_SetConfigurationTransactionString);
    TD_REQUIRED(ld_GetDefaultSerialCommPar);
    TD_REQUIRED(ld_BWC_GetPLCPortParameters);
    TD_REQUIRED(ld_BWC_SetPLCPortParameters);
    TD_REQUIRED(ld_BWC_GetMelsecIONaming);
    TD_REQUIRED(ld_BWC_SetMelsecIONaming);
    TD_REQUIRED(ld_BWC_TerminalSupportsPreset);
    TD_REQUIRED(ld_GetDefaultClockIO);
    TD_OPTIONAL(ld_GetBitmaps);
    TD_OPTIONAL(ld_SupportsMelsecIONaming);
    TD_OPTIONAL(ld_SupportsMewIONaming);
    TD_OPTIONAL(ld_SupportsTagbridge);
    TD_OPTIONAL(ld_TerminalSupportsLoadableDrivers);
    TD_OPTIONAL(ld_GetDatatypeInfo);
    TD_OPTIONAL(ld_ShowHelp);

#undef TD_REQUIRED
#undef TD_OPTIONAL
    // Covers the required exports of both stages; a missing optional export does not change it.
    return complete;
}

std::string CPLCDriver::GetFileTitle() const
{
    // Only the last extension is removed: "/drivers/abc.so" gives "abc", while "/drivers/abc.1.so"
    // gives "abc.1".
    return std::filesystem::path(m_path).stem().string();
}

std::string CPLCDriver::StripControllerPrefix(const std::string& text)
{
    // Only the first '>' counts: "2>D100" gives "D100", and "2>3>D1" gives "3>D1". A text that
    // ends with its '>' gives an empty address.
    const auto end = text.find('>');
    return end == std::string::npos ? text : text.substr(end + 1);
}

int32_t CPLCDriver::GetControllerPrefix(const std::string& text)
{
    // The test for '>' comes first because a plain address may itself begin with digits: "100"
    // belongs to controller 0, not to controller 100.
    return text.find('>') == std::string::npos ? 0 : ParseLong32(text);
}

// Despite the name nothing is added here. The function returns the prefix alone, and the callers
// put it in front of the driver's answer; for a source without '>' that leaves the answer as it
// is.
std::string CPLCDriver::AddControllerPrefix(const std::string& source)
{
    const auto end = source.find('>');
    return end == std::string::npos ? std::string() : source.substr(0, end + 1);
}

// Last error.

short CPLCDriver::GetLastError()
{
    return m_exports.ld_GetLastError(m_handle);
}

// A driver that writes nothing leaves the old text in place, so a caller that wants to recognise
// this should pass in an empty string.
short CPLCDriver::GetLastErrorText(std::string& text)
{
    return fetchText(text, [&](char* buf, short len) { return m_exports.ld_GetLastErrorText(m_handle, buf, len); });
}

// Identity.

short CPLCDriver::GetVendor(std::string& vendor)
{
    return fetchText(vendor, [&](char* buf, short len) { return m_exports.ld_GetVendor(m_handle, buf, len); });
}

short CPLCDriver::GetBrandName(std::string& brand)
{
    return fetchText(brand, [&](char* buf, short len) { return m_exports.ld_GetBrandName(m_handle, buf, len); });
}

short CPLCDriver::GetNoOfProtocols()
{
    return m_exports.ld_GetNoOfProtocols(m_handle);
}

// The display name comes first and the plain name second, both in the parameters and in the driver
// call. The plain name is the one that project selections store.
short CPLCDriver::GetProtocol(short index, std::string& uiName, std::string& name)
{
    return fetchTexts(uiName, name, [&](char* ui, char* plain, short len) {
        return m_exports.ld_GetProtocol(m_handle, index, ui, len, plain, len);
    });
}

// Looks up the plain name; FindProtocolUI does the same for the display name. The driver writes
// index directly, so it keeps the caller's value if the driver does not set it.
short CPLCDriver::FindProtocol(const std::string& name, short& index)
{
    std::string copy = name;
    return m_exports.ld_FindProtocol(m_handle, copy.c_str(), &index);
}

short CPLCDriver::FindProtocolUI(const std::string& uiName, short& index)
{
    std::string copy = uiName;
    return m_exports.ld_FindProtocolUI(m_handle, copy.c_str(), &index);
}

short CPLCDriver::GetNoOfPLCModels(short protocol)
{
    return m_exports.ld_GetNoOfPLCModels(m_handle, protocol);
}

// The model index counts within the given protocol, so both numbers are needed to name a model.
short CPLCDriver::GetPLCModel(short protocol, short model, std::string& uiName, std::string& name)
{
    return fetchTexts(uiName, name, [&](char* ui, char* plain, short len) {
        return m_exports.ld_GetPLCModel(m_handle, protocol, model, ui, len, plain, len);
    });
}

short CPLCDriver::FindPLCModel(short protocol, const std::string& name, short& index)
{
    std::string copy = name;
    return m_exports.ld_FindPLCModel(m_handle, protocol, copy.c_str(), &index);
}

short CPLCDriver::FindPLCModelUI(short protocol, const std::string& uiName, short& index)
{
    std::string copy = uiName;
    return m_exports.ld_FindPLCModelUI(m_handle, protocol, copy.c_str(), &index);
}

// Takes the plain names, not the indexes used for listing. The two local copies live only until
// the call returns.
short CPLCDriver::SelectPLCModel(const std::string& protocolName, const std::string& modelName)
{
    std::string protocol = protocolName, model = modelName;
    return m_exports.ld_SelectPLCModel(m_handle, protocol.c_str(), model.c_str());
}

short CPLCDriver::GetSelectedPLCModel(std::string& protocol, std::string& model)
{
    return fetchTexts(protocol, model, [&](char* first, char* second, short len) {
        return m_exports.ld_GetSelectedPLCModel(m_handle, first, len, second, len);
    });
}

short CPLCDriver::GetInterfaceVersions(short& v1, short& v2, short& v3, short& v4)
{
    return m_exports.ld_GetInterfaceVersions(m_handle, &v1, &v2, &v3, &v4);
}

short CPLCDriver::IsFunctionSupported(short function)
{
    return m_exports.ld_IsFunctionSupported(m_handle, function);
}

short CPLCDriver::IsFunctionValidOnPort(short function, short port)
{
    // A driver without this export cannot restrict a function to certain ports, so the answer is
    // yes for every port. This differs from most other optional exports, whose absence is answered
    // with 0.
    if (!m_exports.ld_IsFunctionValidOnPort)
        return 1;
    return m_exports.ld_IsFunctionValidOnPort(m_handle, function, port);
}

short CPLCDriver::SetLanguage(short language)
{
    return m_exports.ld_SetLanguage(m_handle, language);
}

short CPLCDriver::GetLanguage(short& language)
{
    return m_exports.ld_GetLanguage(m_handle, &language);
}

// Driver information and images.

short CPLCDriver::GetDriverInfo(std::string& name, int32_t& version, int32_t& driverId)
{
    // Only the name goes through a buffer; version and driverId are written by the driver straight
    // into the caller's variables.
    return fetchText(name, [&](char* buf, short len) {
        return m_exports.ld_GetDriverInfo(m_handle, buf, len, &version, &driverId);
    });
}

int32_t CPLCDriver::GetDriverBinarySize()
{
    return m_exports.ld_GetDriverBinarySize(m_handle);
}

short CPLCDriver::GetDriverBinary(void* dst, int32_t offset, int32_t len)
{
    return m_exports.ld_GetDriverBinary(m_handle, dst, offset, len);
}

short CPLCDriver::GetDriverSupportsTerminal(const std::string& terminal)
{
    // The missing export gives a negative error code instead of 0, so a caller can tell "the
    // driver cannot say" from "no". The result must not be tested as a plain true or false,
    // because the code is non-zero too.
    if (!m_exports.ld_GetDriverSupportsTerminal)
        return LD_ERR_NOT_SUPPORTED;
    std::string copy = terminal;
    return m_exports.ld_GetDriverSupportsTerminal(m_handle, copy.c_str());
}

int32_t CPLCDriver::GetDriverBinarySizeForTerminal(const std::string& terminal)
{
    // A size of 0 tells the caller that there is no image to fetch for this terminal.
    if (!m_exports.ld_GetDriverBinarySizeForTerminal)
        return 0;
    std::string copy = terminal;
    return m_exports.ld_GetDriverBinarySizeForTerminal(m_handle, copy.c_str());
}

short CPLCDriver::GetDriverBinaryForTerminal(const std::string& terminal, void* dst, int32_t offset, int32_t len)
{
    // dst is left untouched in this case, so its content means nothing when the result is 0.
    if (!m_exports.ld_GetDriverBinaryForTerminal)
        return 0;
    std::string copy = terminal;
    return m_exports.ld_GetDriverBinaryForTerminal(m_handle, copy.c_str(), dst, offset, len);
}

short CPLCDriver::TerminalSupportsLoadableDrivers(const std::string& terminal)
{
    if (!m_exports.ld_TerminalSupportsLoadableDrivers)
        return 0;
    std::string copy = terminal;
    return m_exports.ld_TerminalSupportsLoadableDrivers(m_handle, copy.c_str());
}

// IO address services.

short CPLCDriver::ValidateIO(const std::string& io)
{
    std::string address = StripControllerPrefix(io);
    // The test is made on the stripped text, so "2>" counts as empty and valid just like "".
    if (address.empty())
        return 1;
    return m_exports.ld_ValidateIO(m_handle, address.c_str());
}

// The caller's prefix travels around the driver: for "2>D100" the driver sees "D100", and "2>" is
// put in front of what it returns.
short CPLCDriver::IOToConvNotation(const std::string& io, std::string& conv)
{
    std::string address = StripControllerPrefix(io);
    const short result = fetchText(conv, [&](char* buf, short len) {
        return m_exports.ld_IOToConvNotation(m_handle, address.c_str(), buf, len);
    });
    // On 0 the output may still be the caller's earlier text, which can carry a prefix of its own,
    // so nothing is put in front of it.
    if (result)
        conv = AddControllerPrefix(io) + conv;
    return result;
}

// The reverse of IOToConvNotation, with the prefix taken from the text in the other notation.
short CPLCDriver::IOFromConvNotation(const std::string& conv, std::string& io)
{
    std::string input = StripControllerPrefix(conv);
    const short result = fetchText(io, [&](char* buf, short len) {
        return m_exports.ld_IOFromConvNotation(m_handle, input.c_str(), buf, len);
    });
    if (result)
        io = AddControllerPrefix(conv) + io;
    return result;
}

// The controller numbers take no part in the difference; the driver receives the two plain
// addresses. diff is written by the driver alone.
short CPLCDriver::SubtractIO(const std::string& a, const std::string& b, int32_t& diff)
{
    std::string first = StripControllerPrefix(a), second = StripControllerPrefix(b);
    return m_exports.ld_SubtractIO(m_handle, first.c_str(), second.c_str(), &diff);
}

// The offset is applied by the driver, which knows how its addresses count. io and result must be
// two different strings, because the prefix is read from io after result has been written.
short CPLCDriver::AddIO(const std::string& io, int32_t offset, std::string& result)
{
    std::string address = StripControllerPrefix(io);
    const short ok = fetchText(result, [&](char* buf, short len) {
        return m_exports.ld_AddIO(m_handle, address.c_str(), offset, buf, len);
    });
    if (ok)
        result = AddControllerPrefix(io) + result;
    return ok;
}

// cmp is positive when a comes after b and negative when it comes before, as the controller branch
// shows. The return value only tells whether a comparison was made.
short CPLCDriver::CmpIO(const std::string& a, const std::string& b, short& cmp)
{
    const int32_t controllerA = GetControllerPrefix(a);
    const int32_t controllerB = GetControllerPrefix(b);
    // The comparison is numeric: "2>D1" comes before "10>D1" because 2 is less than 10. An address
    // without a prefix counts as controller 0, so "D500" comes before "1>D1" and is on the same
    // controller as "0>D1".
    if (controllerA != controllerB) {
        // Addresses of different controllers are ordered by the controller alone.
        cmp = controllerA > controllerB ? 1 : -1;
        return 1;
    }
    std::string first = StripControllerPrefix(a), second = StripControllerPrefix(b);
    return m_exports.ld_CmpIO(m_handle, first.c_str(), second.c_str(), &cmp);
}

short CPLCDriver::IsDigital(const std::string& io)
{
    std::string address = StripControllerPrefix(io);
    return m_exports.ld_IsDigital(m_handle, address.c_str());
}

short CPLCDriver::IsAnalog(const std::string& io)
{
    std::string address = StripControllerPrefix(io);
    return m_exports.ld_IsAnalog(m_handle, address.c_str());
}

short CPLCDriver::AddressBase(const std::string& io)
{
    std::string address = StripControllerPrefix(io);
    return m_exports.ld_AddressBase(m_handle, address.c_str());
}

short CPLCDriver::MaxLenAddress()
{
    return m_exports.ld_MaxLenAddress(m_handle);
}

short CPLCDriver::SplitIO(const std::string& io, std::string& base, int32_t& datatype, short& index)
{
    std::string address = StripControllerPrefix(io);
    // Emptied first so that the usual rule of keeping the old text does not apply: if the driver
    // writes no base, the caller gets an empty one and not a leftover from an earlier address.
    base.clear();
    const short result = fetchText(base, [&](char* buf, short len) {
        return m_exports.ld_SplitIO(m_handle, address.c_str(), buf, len, &datatype, &index);
    });
    // With an empty address such as "2>" the prefix is left off, so base does not become a bare
    // "2>".
    if (result && !address.empty())
        base = AddControllerPrefix(io) + base;
    return result;
}

// The counterpart of SplitIO: it joins base, data type and index into one address and takes the
// controller prefix from base.
short CPLCDriver::BuildIO(const std::string& base, int32_t datatype, short index, std::string& result)
{
    std::string address = StripControllerPrefix(base);
    const short ok = fetchText(result, [&](char* buf, short len) {
        return m_exports.ld_BuildIO(m_handle, address.c_str(), datatype, index, buf, len);
    });
    // An empty answer stays empty. With a prefix in front it would look like an address to callers
    // that test for an empty text.
    if (ok && !result.empty())
        result = AddControllerPrefix(base) + result;
    return ok;
}

// There is no input address to take a prefix from, so the address comes back without one.
short CPLCDriver::GetDefaultClockIO(std::string& io)
{
    return fetchText(io, [&](char* buf, short len) { return m_exports.ld_GetDefaultClockIO(m_handle, buf, len); });
}

short CPLCDriver::IOEntry(const std::string& io, std::string& result)
{
    // The export wants to know whether the starting address is digital, so the driver is asked
    // first. IsDigital strips the prefix itself and can take io as it is.
    const short isDigital = IsDigital(io);
    std::string address = StripControllerPrefix(io);
    const short ok = fetchText(result, [&](char* buf, short len) {
        return m_exports.ld_IOEntry(m_handle, address.c_str(), buf, len, isDigital);
    });
    if (ok)
        result = AddControllerPrefix(io) + result;
    return ok;
}

// Data types.

short CPLCDriver::IsDatatypeSupported(const std::string& io, int32_t datatype)
{
    std::string address = StripControllerPrefix(io);
    return m_exports.ld_IsDatatypeSupported(m_handle, address.c_str(), datatype);
}

// prefix is a text belonging to the data type here and has nothing to do with the controller
// prefix.
short CPLCDriver::GetDatatypeString(int32_t datatype, std::string& prefix, std::string& name, short& typeId)
{
    return fetchTexts(prefix, name, [&](char* first, char* second, short len) {
        return m_exports.ld_GetDatatypeString(m_handle, datatype, first, len, second, len, &typeId);
    });
}

short CPLCDriver::GetDefaultDatatype(const std::string& io, int32_t& datatype)
{
    std::string address = StripControllerPrefix(io);
    return m_exports.ld_GetDefaultDatatype(m_handle, address.c_str(), &datatype);
}

short CPLCDriver::GetDatatypeInfo(int32_t datatype, short& kind, short& isSigned, double& min, double& max,
                                  double& displayMin, double& displayMax, double& factor, double& offset,
                                  short& width, short& decimals)
{
    // None of the ten outputs is set in this case, so callers must check the result before reading
    // them.
    if (!m_exports.ld_GetDatatypeInfo)
        return 0;
    return m_exports.ld_GetDatatypeInfo(m_handle, datatype, &kind, &isSigned, &min, &max, &displayMin, &displayMax,
                                        &factor, &offset, &width, &decimals);
}

// IO naming inside the driver.

short CPLCDriver::ION_IsIONamingEnabled()
{
    return m_exports.ld_ION_IsIONamingEnabled(m_handle);
}

// Names carry the controller prefix just as addresses do: for "2>Motor" the driver looks up
// "Motor", and the address it finds gets "2>" in front.
short CPLCDriver::ION_NameToIO(const std::string& name, std::string& io)
{
    std::string plainName = StripControllerPrefix(name);
    const short result = fetchText(io, [&](char* buf, short len) {
        return m_exports.ld_ION_NameToIO(m_handle, plainName.c_str(), buf, len);
    });
    if (result)
        io = AddControllerPrefix(name) + io;
    return result;
}

short CPLCDriver::ION_IOToName(const std::string& io, std::string& name)
{
    std::string address = StripControllerPrefix(io);
    const short result = fetchText(name, [&](char* buf, short len) {
        return m_exports.ld_ION_IOToName(m_handle, address.c_str(), buf, len);
    });
    if (result)
        name = AddControllerPrefix(io) + name;
    return result;
}

// The comment is returned as the driver wrote it, because it is free text and not an address or a
// name.
short CPLCDriver::ION_IOToComment(const std::string& io, std::string& comment)
{
    std::string address = StripControllerPrefix(io);
    return fetchText(comment, [&](char* buf, short len) {
        return m_exports.ld_ION_IOToComment(m_handle, address.c_str(), buf, len);
    });
}

short CPLCDriver::ION_NameGetDatatype(const std::string& name, int32_t& datatype)
{
    std::string plainName = StripControllerPrefix(name);
    return m_exports.ld_ION_NameGetDatatype(m_handle, plainName.c_str(), &datatype);
}

short CPLCDriver::ION_IOFindGE(const std::string& key, std::string& io, std::string& name)
{
    std::string address = StripControllerPrefix(key);
    const short result = fetchTexts(io, name, [&](char* first, char* second, short len) {
        return m_exports.ld_ION_IOFindGE(m_handle, address.c_str(), first, len, second, len);
    });
    // Both outputs belong to the controller of the key, so both receive its prefix.
    if (result) {
        const std::string prefix = AddControllerPrefix(key);
        io = prefix + io;
        name = prefix + name;
    }
    return result;
}

// Generates the find wrappers that take no key. The wrapper's name is appended to ld_ to select
// the export, so the two names have to agree. Without a key there is no prefix to restore, and io
// and name come back as the driver gives them.
#define TD_ION_FIND(wrapper)                                                                                     \
    short CPLCDriver::wrapper(std::string& io, std::string& name)                                                \
    {                                                                                                            \
        return fetchTexts(io, name, [&](char* first, char* second, short len) {                                  \
            return m_exports.ld_##wrapper(m_handle, first, len, second, len);                                    \
        });                                                                                                      \
    }
// The calls carry no position argument, but the two buffers start with the caller's present io and
// name. Pass the same strings on from step to step unless the driver is known to ignore them.
TD_ION_FIND(ION_IOFindFirst)
TD_ION_FIND(ION_IOFindNext)
TD_ION_FIND(ION_IOFindPrev)
TD_ION_FIND(ION_IOFindLast)
TD_ION_FIND(ION_IOFindCurr)
TD_ION_FIND(ION_NameFindFirst)
TD_ION_FIND(ION_NameFindNext)
TD_ION_FIND(ION_NameFindPrev)
TD_ION_FIND(ION_NameFindLast)
TD_ION_FIND(ION_NameFindCurr)
#undef TD_ION_FIND

short CPLCDriver::ION_NameFindGE(const std::string& key, std::string& io, std::string& name)
{
    // The key is passed whole and the results are returned without a prefix, unlike in
    // ION_IOFindGE.
    std::string copy = key;
    return fetchTexts(io, name, [&](char* first, char* second, short len) {
        return m_exports.ld_ION_NameFindGE(m_handle, copy.c_str(), first, len, second, len);
    });
}

short CPLCDriver::SupportsMelsecIONaming()
{
    // A driver without the export does not offer the feature, hence 0. The next two questions are
    // answered in the same way.
    return m_exports.ld_SupportsMelsecIONaming ? m_exports.ld_SupportsMelsecIONaming(m_handle) : 0;
}

short CPLCDriver::SupportsMewIONaming()
{
    return m_exports.ld_SupportsMewIONaming ? m_exports.ld_SupportsMewIONaming(m_handle) : 0;
}

short CPLCDriver::SupportsTagbridge()
{
    return m_exports.ld_SupportsTagbridge ? m_exports.ld_SupportsTagbridge(m_handle) : 0;
}

// Compound validation.

short CPLCDriver::NeedsCompoundValidate()
{
    return m_exports.ld_NeedsCompoundValidate(m_handle);
}

short CPLCDriver::CompoundClear()
{
    return m_exports.ld_CompoundClear(m_handle);
}

short CPLCDriver::CompoundAddIO(const std::string& io, int32_t ref1, int32_t ref2)
{
    std::string address = StripControllerPrefix(io);
    return m_exports.ld_CompoundAddIO(m_handle, address.c_str(), ref1, ref2);
}

short CPLCDriver::CompoundValidate()
{
    return m_exports.ld_CompoundValidate(m_handle);
}

int32_t CPLCDriver::GetNCompoundValidateErrors()
{
    return m_exports.ld_GetNCompoundValidateErrors(m_handle);
}

// The driver fills code, ref1 and ref2 directly, while the two texts pass through the 255-byte
// buffers.
short CPLCDriver::GetCompoundValidationError(short index, short& code, std::string& text1, std::string& text2,
                                             int32_t& ref1, int32_t& ref2)
{
    return fetchTexts(text1, text2, [&](char* first, char* second, short len) {
        return m_exports.ld_GetCompoundValidationError(m_handle, index, &code, first, len, second, len, &ref1,
                                                       &ref2);
    });
}

// Configuration.

short CPLCDriver::Configure(const std::vector<Port>& ports)
{
    // Two parallel arrays: entry i of ids and entry i of names describe the same port, so both
    // must be filled in the same loop.
    std::vector<short> ids;
    std::vector<const char*> names;
    for (const Port& port : ports) {
        ids.push_back(port.id);
        // These pointers refer to the strings inside ports, which must stay unchanged until the
        // driver returns. The loop takes each port by reference; a copy would leave the pointers
        // dangling.
        names.push_back(port.name.c_str());
    }
    return m_exports.ld_Configure(m_handle, static_cast<short>(ports.size()), ids.data(), names.data());
}

short CPLCDriver::IsResourceUsed(int32_t resource)
{
    return m_exports.ld_IsResourceUsed(m_handle, resource);
}

short CPLCDriver::CanRunWithResources(const std::vector<short>& resources)
{
    // The driver gets an array of its own, so the caller's list cannot be altered by the call.
    std::vector<short> copy = resources;
    return m_exports.ld_CanRunWithResources(m_handle, static_cast<short>(copy.size()), copy.data());
}

short CPLCDriver::SetDefaultConfiguration()
{
    return m_exports.ld_SetDefaultConfiguration(m_handle);
}

short CPLCDriver::GetNoOfConfigurationStrings()
{
    return m_exports.ld_GetNoOfConfigurationStrings(m_handle);
}

short CPLCDriver::GetConfigurationString(short index, std::string& key, std::string& value)
{
    return fetchTexts(key, value, [&](char* first, char* second, short len) {
        return m_exports.ld_GetConfigurationString(m_handle, index, first, len, second, len);
    });
}

short CPLCDriver::StartConfigurationStrings()
{
    return m_exports.ld_StartConfigurationStrings(m_handle);
}

short CPLCDriver::SetConfigurationString(const std::string& key, const std::string& value)
{
    std::string keyCopy = key, valueCopy = value;
    return m_exports.ld_SetConfigurationString(m_handle, keyCopy.c_str(), valueCopy.c_str());
}

short CPLCDriver::EndConfigurationStrings()
{
    return m_exports.ld_EndConfigurationStrings(m_handle);
}

short CPLCDriver::GetConfigurationTransactionStringLen()
{
    return m_exports.ld_GetConfigurationTransactionStringLen(m_handle);
}

short CPLCDriver::GetConfigurationTransactionString(std::string& text)
{
    // The length is asked for first because this text may not fit the fixed buffer that the fetch
    // helpers use.
    const short length = GetConfigurationTransactionStringLen();
    // The capacity travels as a 16-bit value: a length it cannot carry is no answer.
    if (length < 0 || length == SHRT_MAX)
        return 0;
    std::string buffer(static_cast<std::size_t>(length) + 1, '\0');
    const short result =
        m_exports.ld_GetConfigurationTransactionString(m_handle, buffer.data(), static_cast<short>(length + 1));
    // Unlike with the fetch helpers, text is changed only when the result is non-zero; otherwise
    // the caller's text stays whole, even beyond 254 characters.
    if (result)
        text.assign(buffer.data(), ::strnlen(buffer.data(), buffer.size()));
    return result;
}

short CPLCDriver::SetConfigurationTransactionString(const std::string& text)
{
    std::string copy = text;
    return m_exports.ld_SetConfigurationTransactionString(m_handle, copy.c_str());
}

short CPLCDriver::GetDefaultSerialCommPar(short& portKind, int32_t& baud, short& dataBits, short& stopBits,
                                          char& parity)
{
    // All five settings are written by the driver directly and keep the caller's values where the
    // driver sets nothing.
    return m_exports.ld_GetDefaultSerialCommPar(m_handle, &portKind, &baud, &dataBits, &stopBits, &parity);
}

// Older project files.

short CPLCDriver::BWC_GetPLCPortParameters(int32_t arg1, int32_t arg2)
{
    return m_exports.ld_BWC_GetPLCPortParameters(m_handle, arg1, arg2);
}

short CPLCDriver::BWC_SetPLCPortParameters(int32_t arg1, int32_t arg2)
{
    return m_exports.ld_BWC_SetPLCPortParameters(m_handle, arg1, arg2);
}

short CPLCDriver::BWC_GetMelsecIONaming(std::string& text)
{
    // The text goes through the fixed buffer, so it is limited to 254 characters, unlike the
    // configuration transaction text.
    return fetchText(text,
                     [&](char* buf, short len) { return m_exports.ld_BWC_GetMelsecIONaming(m_handle, buf, len); });
}

short CPLCDriver::BWC_SetMelsecIONaming(const std::string& text)
{
    std::string copy = text;
    return m_exports.ld_BWC_SetMelsecIONaming(m_handle, copy.c_str());
}

short CPLCDriver::BWC_TerminalSupportsPreset(short flag)
{
    return m_exports.ld_BWC_TerminalSupportsPreset(m_handle, flag);
}

// User interface.

short CPLCDriver::GetBitmaps(int32_t arg1, int32_t arg2, int32_t arg3)
{
    return m_exports.ld_GetBitmaps ? m_exports.ld_GetBitmaps(m_handle, arg1, arg2, arg3) : 0;
}

short CPLCDriver::ShowHelp(int32_t context)
{
    // Without the export nothing is shown, and the 0 lets the caller react to that.
    return m_exports.ld_ShowHelp ? m_exports.ld_ShowHelp(m_handle, context) : 0;
}

} // namespace td
