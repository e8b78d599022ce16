// The exported ld_* functions: each checks the handle, refuses missing pointer arguments
// with -7 and hands the call to the driver object of the handle (the identity exports read
// the library's tables directly). No exception leaves the library.

#include "CLdDriverInterface.h"
#include "LdErrors.h"
#include "LdHelp.h"
#include "LdInstanceTable.h"
#include "LdInterface.h"
#include "LdMessageBox.h"
#include "LdProtocolTable.h"

#include <new>
#include <type_traits>

namespace {

using Driver = CLdDriverInterface;

// A build whose marker ends in "1" is a beta build. The marker is read from memory on every
// check, so that a patched library answers by its patched byte.
[[gnu::used]] const volatile char kBetaMarker[] = "_BetaFlag_0";
// One flag for the whole library, not one per handle: once the box has been shown, no other handle
// brings it up again.
bool betaWarningShown = false;

// Lets checked run one test over a mixed argument list. Only a pointer can be missing; a number
// counts as given even when it is 0, so index 0 or length 0 gets through to the body.
template <typename T>
bool present(T argument)
{
    if constexpr (std::is_pointer_v<T>)
        return argument != nullptr;
    else
        return true;
}

// Runs body and turns an exception into a recorded error and the result 0. What body returns is
// converted to Result, so the short from LdSetError serves int exports as well.
template <typename Result, typename Body>
Result guarded(Body body)
{
    try {
        return body();
    } catch (const std::bad_alloc&) {
        // Caught apart from the rest so that running out of memory gets its own code; the host
        // sees 0, as for a refused argument.
        return LdSetError(LD_ERR_MEMORY);
    } catch (...) {
        return LdSetError(LD_ERR_UNDEFINED);
    }
}

// Runs body when the handle is valid (-2 otherwise) and every pointer argument is given
// (-7 otherwise).
template <typename Result, typename Body, typename... Args>
Result checked(int handle, Body body, Args... arguments)
{
    // The tests run inside guarded too, so an exception thrown by the handle check is also turned
    // into an error.
    return guarded<Result>([&]() -> Result {
        // The handle comes first: a call with both a bad handle and a null buffer is answered for
        // the handle. No code is set here, so the last error stays as LdCheckHandle leaves it.
        if (!LdCheckHandle(handle))
            return 0;
        // The fold is true for an empty list, so an export without pointers goes straight on to
        // body. An export with an optional pointer leaves it out of the list and deals with null
        // itself.
        if (!(present(arguments) && ...))
            return LdSetError(LD_ERR_INVALID_PARAMETER);
        return body();
    });
}

// Calls a driver method with the export's own arguments once checked has passed them. Each pointer
// among them is required, so an export with an optional pointer must use checked instead. Result
// is taken from the method, and Params and Args are deduced apart so that an argument may convert
// to the parameter's type.
template <typename Result, typename... Params, typename... Args>
Result forward(int handle, Result (Driver::*operation)(Params...), Args... arguments)
{
    // The arguments are used twice: captured for the call and passed again for the null tests. The
    // instance is looked up inside the body, so only after the handle has been accepted.
    return checked<Result>(
        handle, [&]() -> Result { return (LdGetInstance(handle)->*operation)(arguments...); }, arguments...);
}

} // namespace

// Creates a driver object and returns its handle, or 0 when it cannot be created or set up. The
// first argument is ignored. The other exports need this handle, apart from the error queries with
// handle 0 and the help call.
int ld_Init(int, short* out1, short* out2)
{
    // Both outputs are optional and are written before the driver is created, so the host gets
    // them even when the call then fails.
    if (out2)
        *out2 = 256;
    if (out1)
        *out1 = 256;
    return guarded<int>([]() -> int {
        std::unique_ptr<Driver> driver = LdCreateDriver();
        // When Init refuses, the unique_ptr destroys the driver on return, so an object that is
        // not set up never gets a handle. On success the ownership moves to LdAddInstance.
        if (!driver || !driver->Init())
            return 0;
        return LdAddInstance(std::move(driver));
    });
}

short ld_Exit(int handle)
{
    // Uses guarded alone: the handle goes untested to LdRemoveInstance, whose answer is the
    // result.
    return guarded<short>([&]() -> short { return LdRemoveInstance(handle); });
}

short ld_GetLastError(int handle)
{
    // A failed ld_Init leaves the host with handle 0, so 0 reads the library's last error without
    // needing a driver object.
    if (handle == 0)
        return static_cast<short>(LdLastErrorCode());
    return forward(handle, &Driver::GetLastError);
}

short ld_GetLastErrorText(int handle, char* buf, short len)
{
    // No null test is needed in front, as LdCopyString refuses a null buffer itself. "Invalid
    // handle" has 14 characters, so len must be at least 15 for it.
    if (handle == 0)
        return guarded<short>([&]() -> short { return LdCopyString(buf, len, LdLastErrorText()); });
    return forward(handle, &Driver::GetLastErrorText, buf, len);
}

short ld_GetVendor(int handle, char* buf, short len)
{
    // The name does not depend on the driver object; the handle only has to be valid. buf is
    // listed so that null is refused before LdGetVendorName is called.
    return checked<short>(handle, [&] { return LdGetVendorName(buf, len); }, buf);
}

short ld_GetBrandName(int handle, char* buf, short len)
{
    return checked<short>(handle, [&] { return LdGetBrandName(buf, len); }, buf);
}

short ld_GetNoOfProtocols(int handle)
{
    // 0 can mean a failed check as well as a count of 0.
    return checked<short>(handle, [] { return static_cast<short>(LdGetNoOfProtocolEntries()); });
}

short ld_GetProtocol(int handle, short index, char* uiName, short uiLen, char* name, short nameLen)
{
    // Both name buffers are required, even for a host that wants only one of the names. index is
    // passed on untested, so its range is left to LdGetProtocolNames.
    return checked<short>(
        handle, [&] { return LdGetProtocolNames(index, uiName, uiLen, name, nameLen); }, uiName, name);
}

short ld_FindProtocol(int handle, const char* name, short* index)
{
    return checked<short>(handle, [&] { return LdFindProtocolByName(name, index); }, name, index);
}

short ld_FindProtocolUI(int handle, const char* uiName, short* index)
{
    return checked<short>(handle, [&] { return LdFindProtocolByUIName(uiName, index); }, uiName, index);
}

short ld_GetNoOfPLCModels(int handle, short protocol)
{
    // protocol is not compared with the number of protocols here; LdGetNoOfModelEntries receives
    // it as given.
    return checked<short>(handle, [&] { return LdGetNoOfModelEntries(protocol); });
}

short ld_GetPLCModel(int handle, short protocol, short model, char* uiName, short uiLen, char* name,
                     short nameLen)
{
    return checked<short>(
        handle, [&] { return LdGetModelNames(protocol, model, uiName, uiLen, name, nameLen); }, uiName, name);
}

short ld_FindPLCModel(int handle, short protocol, const char* name, short* index)
{
    // The marker takes 12 bytes with its terminator, so position 12 - 2 = 10 is its last
    // character; with '0' there no box appears. This runs before the handle check, so a beta build
    // warns even when the handle is then refused.
    if (kBetaMarker[sizeof kBetaMarker - 2] == '1' && !betaWarningShown) {
        LdMessageBox("Beta version. Test only.", LdMessageIcon::Exclamation);
        betaWarningShown = true;
    }
    return checked<short>(handle, [&] { return LdFindModelByName(protocol, name, index); }, name, index);
}

short ld_FindPLCModelUI(int handle, short protocol, const char* uiName, short* index)
{
    return checked<short>(handle, [&] { return LdFindModelByUIName(protocol, uiName, index); }, uiName, index);
}

short ld_SelectPLCModel(int handle, const char* protocolName, const char* modelName)
{
    return forward(handle, &Driver::SelectPLCModel, protocolName, modelName);
}

short ld_GetSelectedPLCModel(int handle, char* protocol, short protocolLen, char* model, short modelLen)
{
    return forward(handle, &Driver::GetSelectedPLCModel, protocol, protocolLen, model, modelLen);
}

short ld_GetInterfaceVersions(int handle, short* v1, short* v2, short* v3, short* v4)
{
    // All four outputs must be given; a single null refuses the call before the driver is asked.
    return forward(handle, &Driver::GetInterfaceVersions, v1, v2, v3, v4);
}

short ld_IsFunctionSupported(int handle, short function)
{
    return forward(handle, &Driver::IsFunctionSupported, function);
}

short ld_IsFunctionValidOnPort(int handle, short function, short port)
{
    return forward(handle, &Driver::IsFunctionValidOnPort, function, port);
}

short ld_SetLanguage(int handle, short language)
{
    return forward(handle, &Driver::SetLanguage, language);
}

short ld_GetLanguage(int handle, short* language)
{
    return forward(handle, &Driver::GetLanguage, language);
}

short ld_GetDriverInfo(int handle, char* name, short len, int* version, int* driverId)
{
    return forward(handle, &Driver::GetDriverInfo, name, len, version, driverId);
}

// The size is an int rather than a short, so an image of more than 32767 bytes can be reported.
int ld_GetDriverBinarySize(int handle)
{
    return forward(handle, &Driver::GetDriverBinarySize);
}

short ld_GetDriverBinary(int handle, void* dst, int offset, int len)
{
    // Only a null dst is refused here; offset and len reach the driver untested.
    return forward(handle, &Driver::GetDriverBinary, dst, offset, len);
}

short ld_GetDriverSupportsTerminal(int handle, const char* terminal)
{
    return forward(handle, &Driver::GetDriverSupportsTerminal, terminal);
}

// No terminal name asks for the image of a terminal with one loadable driver.
int ld_GetDriverBinarySizeForTerminal(int handle, const char* terminal)
{
    // Uses checked without listing terminal, because null is a meaningful request here and forward
    // would refuse it with -7.
    return checked<int>(handle, [&] { return LdGetInstance(handle)->GetDriverBinarySizeForTerminal(terminal); });
}

short ld_GetDriverBinaryForTerminal(int handle, const char* terminal, void* dst, int offset, int len)
{
    // Only dst is listed: it has to exist, while a null terminal is passed on to the driver.
    return checked<short>(
        handle, [&] { return LdGetInstance(handle)->GetDriverBinaryForTerminal(terminal, dst, offset, len); }, dst);
}

short ld_ValidateIO(int handle, const char* io)
{
    // An empty text is not a missing one: "" is handed to the driver to judge, and only null gives
    // -7. The same holds for the other address texts passed through forward.
    return forward(handle, &Driver::ValidateIO, io);
}

short ld_IOToConvNotation(int handle, const char* io, char* out, short len)
{
    return forward(handle, &Driver::IOToConvNotation, io, out, len);
}

short ld_IOFromConvNotation(int handle, const char* conv, char* out, short len)
{
    return forward(handle, &Driver::IOFromConvNotation, conv, out, len);
}

short ld_SubtractIO(int handle, const char* a, const char* b, int* diff)
{
    return forward(handle, &Driver::SubtractIO, a, b, diff);
}

short ld_AddIO(int handle, const char* io, int offset, char* out, short len)
{
    // offset is signed and not limited here, so a negative step goes to the driver as it is.
    return forward(handle, &Driver::AddIO, io, offset, out, len);
}

short ld_CmpIO(int handle, const char* a, const char* b, short* cmp)
{
    return forward(handle, &Driver::CmpIO, a, b, cmp);
}

short ld_IsDigital(int handle, const char* io)
{
    return forward(handle, &Driver::IsDigital, io);
}

short ld_IsAnalog(int handle, const char* io)
{
    return forward(handle, &Driver::IsAnalog, io);
}

short ld_AddressBase(int handle, const char* io)
{
    return forward(handle, &Driver::AddressBase, io);
}

short ld_MaxLenAddress(int handle)
{
    return forward(handle, &Driver::MaxLenAddress);
}

short ld_SplitIO(int handle, const char* io, char* base, short len, int* datatype, short* index)
{
    // The three outputs are all required, so a caller interested in one part still has to supply
    // room for the others.
    return forward(handle, &Driver::SplitIO, io, base, len, datatype, index);
}

short ld_BuildIO(int handle, const char* base, int datatype, short index, char* out, short len)
{
    return forward(handle, &Driver::BuildIO, base, datatype, index, out, len);
}

short ld_GetDefaultClockIO(int handle, char* buf, short len)
{
    return forward(handle, &Driver::GetDefaultClockIO, buf, len);
}

short ld_IOEntry(int handle, const char* io, char* out, short len, short isDigital)
{
    return forward(handle, &Driver::IOEntry, io, out, len, isDigital);
}

short ld_IsDatatypeSupported(int handle, const char* io, int datatype)
{
    return forward(handle, &Driver::IsDatatypeSupported, io, datatype);
}

short ld_GetDatatypeString(int handle, int datatype, char* prefix, short prefixLen, char* name, short nameLen,
                           short* typeId)
{
    return forward(handle, &Driver::GetDatatypeString, datatype, prefix, prefixLen, name, nameLen, typeId);
}

short ld_GetDefaultDatatype(int handle, const char* io, int* datatype)
{
    return forward(handle, &Driver::GetDefaultDatatype, io, datatype);
}

short ld_GetDatatypeInfo(int handle, int datatype, short* kind, short* isSigned, double* min, double* max,
                         double* displayMin, double* displayMax, double* factor, double* offset, short* width,
                         short* decimals)
{
    // Ten outputs, all required. Six neighbours are of type double*, so two of them swapped here
    // would still compile and hand the host wrong limits; keep the order of the method.
    return forward(handle, &Driver::GetDatatypeInfo, datatype, kind, isSigned, min, max, displayMin, displayMax,
                   factor, offset, width, decimals);
}

short ld_ION_IsIONamingEnabled(int handle)
{
    return forward(handle, &Driver::ION_IsIONamingEnabled);
}

short ld_ION_NameToIO(int handle, const char* name, char* io, short len)
{
    return forward(handle, &Driver::ION_NameToIO, name, io, len);
}

short ld_ION_IOToName(int handle, const char* io, char* name, short len)
{
    return forward(handle, &Driver::ION_IOToName, io, name, len);
}

short ld_ION_IOToComment(int handle, const char* io, char* comment, short len)
{
    return forward(handle, &Driver::ION_IOToComment, io, comment, len);
}

short ld_ION_NameGetDatatype(int handle, const char* name, int* datatype)
{
    return forward(handle, &Driver::ION_NameGetDatatype, name, datatype);
}

short ld_ION_IOFindGE(int handle, const char* key, char* io, short ioLen, char* name, short nameLen)
{
    // Each output buffer has its own capacity behind it. The pairs for io and name have the same
    // types, so exchanging them would compile unnoticed.
    return forward(handle, &Driver::ION_IOFindGE, key, io, ioLen, name, nameLen);
}

short ld_ION_IOFindFirst(int handle, char* io, short ioLen, char* name, short nameLen)
{
    // This layer keeps no search position between calls; each find call goes to the driver object
    // of its handle.
    return forward(handle, &Driver::ION_IOFindFirst, io, ioLen, name, nameLen);
}

short ld_ION_IOFindNext(int handle, char* io, short ioLen, char* name, short nameLen)
{
    return forward(handle, &Driver::ION_IOFindNext, io, ioLen, name, nameLen);
}

short ld_ION_IOFindPrev(int handle, char* io, short ioLen, char* name, short nameLen)
{
    return forward(handle, &Driver::ION_IOFindPrev, io, ioLen, name, nameLen);
}

short ld_ION_IOFindLast(int handle, char* io, short ioLen, char* name, short nameLen)
{
    return forward(handle, &Driver::ION_IOFindLast, io, ioLen, name, nameLen);
}

short ld_ION_IOFindCurr(int handle, char* io, short ioLen, char* name, short nameLen)
{
    return forward(handle, &Driver::ION_IOFindCurr, io, ioLen, name, nameLen);
}

short ld_ION_NameFindGE(int handle, const char* key, char* io, short ioLen, char* name, short nameLen)
{
    return forward(handle, &Driver::ION_NameFindGE, key, io, ioLen, name, nameLen);
}

short ld_ION_NameFindFirst(int handle, char* io, short ioLen, char* name, short nameLen)
{
    // The address buffer still comes before the name buffer here, as in the ION_IOFind calls.
    return forward(handle, &Driver::ION_NameFindFirst, io, ioLen, name, nameLen);
}

short ld_ION_NameFindNext(int handle, char* io, short ioLen, char* name, short nameLen)
{
    return forward(handle, &Driver::ION_NameFindNext, io, ioLen, name, nameLen);
}

short ld_ION_NameFindPrev(int handle, char* io, short ioLen, char* name, short nameLen)
{
    return forward(handle, &Driver::ION_NameFindPrev, io, ioLen, name, nameLen);
}

short ld_ION_NameFindLast(int handle, char* io, short ioLen, char* name, short nameLen)
{
    return forward(handle, &Driver::ION_NameFindLast, io, ioLen, name, nameLen);
}

short ld_ION_NameFindCurr(int handle, char* io, short ioLen, char* name, short nameLen)
{
    return forward(handle, &Driver::ION_NameFindCurr, io, ioLen, name, nameLen);
}

short ld_NeedsCompoundValidate(int handle)
{
    return forward(handle, &Driver::NeedsCompoundValidate);
}

short ld_CompoundClear(int handle)
{
    return forward(handle, &Driver::CompoundClear);
}

short ld_CompoundAddIO(int handle, const char* io, int ref1, int ref2)
{
    // ref1 and ref2 are numbers, not pointers, so 0 is accepted for either of them.
    return forward(handle, &Driver::CompoundAddIO, io, ref1, ref2);
}

short ld_CompoundValidate(int handle)
{
    return forward(handle, &Driver::CompoundValidate);
}

int ld_GetNCompoundValidateErrors(int handle)
{
    // A failed check also gives 0, so 0 alone does not prove that the validation found nothing.
    return forward(handle, &Driver::GetNCompoundValidateErrors);
}

short ld_GetCompoundValidationError(int handle, short index, short* code, char* text1, short len1, char* text2,
                                    short len2, int* ref1, int* ref2)
{
    // Five pointers are required: code, both text buffers and both references. index is left to
    // the driver to judge.
    return forward(handle, &Driver::GetCompoundValidationError, index, code, text1, len1, text2, len2, ref1, ref2);
}

// Goes through checked with no pointer listed, since forward would refuse a call with portCount 0
// and two null lists.
short ld_Configure(int handle, short portCount, short* portIds, const char** portNames)
{
    // The port lists may be absent when the host offers no ports.
    return checked<short>(handle, [&] { return LdGetInstance(handle)->Configure(portCount, portIds, portNames); });
}

short ld_IsResourceUsed(int handle, int resource)
{
    return forward(handle, &Driver::IsResourceUsed, resource);
}

short ld_CanRunWithResources(int handle, short count, short* resources)
{
    return checked<short>(handle, [&]() -> short {
        // The list of checked cannot tie a pointer to a count, so the test stands here. Count 3
        // with a null list gives -7, while count 0 with a null list goes on to the driver.
        if (count > 0 && resources == nullptr)
            return LdSetError(LD_ERR_INVALID_PARAMETER);
        return LdGetInstance(handle)->CanRunWithResources(count, resources);
    });
}

short ld_SetDefaultConfiguration(int handle)
{
    return forward(handle, &Driver::SetDefaultConfiguration);
}

short ld_GetNoOfConfigurationStrings(int handle)
{
    return forward(handle, &Driver::GetNoOfConfigurationStrings);
}

short ld_GetConfigurationString(int handle, short index, char* key, short keyLen, char* value, short valueLen)
{
    return forward(handle, &Driver::GetConfigurationString, index, key, keyLen, value, valueLen);
}

short ld_StartConfigurationStrings(int handle)
{
    return forward(handle, &Driver::StartConfigurationStrings);
}

short ld_SetConfigurationString(int handle, const char* key, const char* value)
{
    // An empty value is allowed through, so a host can pass "" for a key; a null value is refused.
    return forward(handle, &Driver::SetConfigurationString, key, value);
}

short ld_EndConfigurationStrings(int handle)
{
    return forward(handle, &Driver::EndConfigurationStrings);
}

short ld_GetConfigurationTransactionStringLen(int handle)
{
    return forward(handle, &Driver::GetConfigurationTransactionStringLen);
}

short ld_GetConfigurationTransactionString(int handle, char* buf, short len)
{
    return forward(handle, &Driver::GetConfigurationTransactionString, buf, len);
}

short ld_SetConfigurationTransactionString(int handle, const char* text)
{
    return forward(handle, &Driver::SetConfigurationTransactionString, text);
}

short ld_GetDefaultSerialCommPar(int handle, short* portKind, int* baud, short* dataBits, short* stopBits,
                                 char* parity)
{
    // All five outputs are required, and portKind comes first although it is no line setting like
    // the others.
    return forward(handle, &Driver::GetDefaultSerialCommPar, portKind, baud, dataBits, stopBits, parity);
}

short ld_BWC_GetPLCPortParameters(int handle, int arg1, int arg2)
{
    // arg1 and arg2 are declared as int, so the null test does not cover them and 0 is passed on.
    return forward(handle, &Driver::BWC_GetPLCPortParameters, arg1, arg2);
}

short ld_BWC_SetPLCPortParameters(int handle, int arg1, int arg2)
{
    return forward(handle, &Driver::BWC_SetPLCPortParameters, arg1, arg2);
}

short ld_BWC_GetMelsecIONaming(int handle, char* buf, short len)
{
    return forward(handle, &Driver::BWC_GetMelsecIONaming, buf, len);
}

short ld_BWC_SetMelsecIONaming(int handle, const char* text)
{
    return forward(handle, &Driver::BWC_SetMelsecIONaming, text);
}

short ld_BWC_TerminalSupportsPreset(int handle, short flag)
{
    return forward(handle, &Driver::BWC_TerminalSupportsPreset, flag);
}

short ld_GetBitmaps(int handle, int arg1, int arg2, int arg3)
{
    return forward(handle, &Driver::GetBitmaps, arg1, arg2, arg3);
}

short ld_ShowHelp(int, int context)
{
    // The handle is not needed: the help file belongs to the library. The host takes 1 as
    // the only answer; a help file that cannot be opened is reported to the user.
    guarded<short>([&]() -> short {
        // The inner 1 only gives guarded a result, which is dropped. An exception is still
        // recorded as the last error, although the host gets 1.
        LdShowHelp(context);
        return 1;
    });
    return 1;
}
