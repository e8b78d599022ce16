#pragma once
// The program's handle on one loaded PLC driver plug-in: loads the library, binds its ld_*
// exports by name, creates one driver instance with ld_Init and offers one thin wrapper per
// export. Every wrapper passes the instance's handle first and converts between strings
// and the driver's caller-provided buffers.
//
// Texts the driver returns are fetched into 255-byte buffers (capacity 255), so no driver
// text longer than 254 characters reaches the program; a conforming driver fails such a
// call with -3 instead. An output the driver leaves untouched keeps its previous text (cut
// to 254 characters).
//
// Addresses may carry a controller prefix ("2>D100"): the address wrappers strip it before
// the driver sees the text and put it back on every address the driver returns. The driver
// always works on a copy; the caller's texts are never changed.

#include "LdInterface.h"
#include "platform/DynamicLibrary.h"

#include <cstdint>
#include <string>
#include <vector>

namespace td {

class CPLCDriver {
public:
    // Loads and binds the library at path. The object always exists afterwards; callers
    // test IsBound and destroy an unbound object at once.
    explicit CPLCDriver(const std::string& path);
    // Ends the driver instance (ld_Exit) and releases the library.
    ~CPLCDriver();
    CPLCDriver(const CPLCDriver&) = delete;
    CPLCDriver& operator=(const CPLCDriver&) = delete;

    // Called after every driver initialisation (ld_Init): a driver may change the look of
    // the program's dialogs while it starts, and the application sets it back. Null: none.
    static void SetInitHook(void (*hook)());

    // True when every required export was found and ld_Init gave a handle.
    bool IsBound() const { return m_bound; }
    // The library's file name without folder and extension: the name under which projects
    // and the catalogue refer to the driver.
    std::string GetFileTitle() const;
    const std::string& GetPath() const { return m_path; }

    // Controller prefix: the characters up to and including the first '>'.
    // The text after the first '>', or the whole text when it has none.
    static std::string StripControllerPrefix(const std::string& text);
    // The decimal number at the start of a text with a '>', else 0.
    static int32_t GetControllerPrefix(const std::string& text);
    // The source's prefix including its '>' ("2>" for "2>D100"), or empty.
    static std::string AddControllerPrefix(const std::string& source);

    // Last error of the driver library.
    short GetLastError();
    short GetLastErrorText(std::string& text);

    // Identity.
    short GetVendor(std::string& vendor);
    short GetBrandName(std::string& brand);
    short GetNoOfProtocols();
    short GetProtocol(short index, std::string& uiName, std::string& name);
    short FindProtocol(const std::string& name, short& index);
    short FindProtocolUI(const std::string& uiName, short& index);
    short GetNoOfPLCModels(short protocol);
    short GetPLCModel(short protocol, short model, std::string& uiName, std::string& name);
    short FindPLCModel(short protocol, const std::string& name, short& index);
    short FindPLCModelUI(short protocol, const std::string& uiName, short& index);
    short SelectPLCModel(const std::string& protocolName, const std::string& modelName);
    short GetSelectedPLCModel(std::string& protocol, std::string& model);
    short GetInterfaceVersions(short& v1, short& v2, short& v3, short& v4);
    short IsFunctionSupported(short function);
    // Optional: 1 (valid on every port) when the driver does not export it.
    short IsFunctionValidOnPort(short function, short port);
    short SetLanguage(short language);
    short GetLanguage(short& language);

    // Driver information and terminal-side driver images.
    short GetDriverInfo(std::string& name, int32_t& version, int32_t& driverId);
    int32_t GetDriverBinarySize();
    short GetDriverBinary(void* dst, int32_t offset, int32_t len);
    // Optional: -4 when the driver does not export it.
    short GetDriverSupportsTerminal(const std::string& terminal);
    // Optional: 0 when the driver does not export it.
    int32_t GetDriverBinarySizeForTerminal(const std::string& terminal);
    // Optional: 0 when the driver does not export it.
    short GetDriverBinaryForTerminal(const std::string& terminal, void* dst, int32_t offset, int32_t len);
    // Optional: 0 when the driver does not export it.
    short TerminalSupportsLoadableDrivers(const std::string& terminal);

    // IO address services.
    // An empty address is valid without asking the driver.
    short ValidateIO(const std::string& io);
    short IOToConvNotation(const std::string& io, std::string& conv);
    short IOFromConvNotation(const std::string& conv, std::string& io);
    short SubtractIO(const std::string& a, const std::string& b, int32_t& diff);
    short AddIO(const std::string& io, int32_t offset, std::string& result);
    // Addresses of two different controllers are ordered by controller number without
    // asking the driver.
    short CmpIO(const std::string& a, const std::string& b, short& cmp);
    short IsDigital(const std::string& io);
    short IsAnalog(const std::string& io);
    short AddressBase(const std::string& io);
    short MaxLenAddress();
    short SplitIO(const std::string& io, std::string& base, int32_t& datatype, short& index);
    short BuildIO(const std::string& base, int32_t datatype, short index, std::string& result);
    short GetDefaultClockIO(std::string& io);
    short IOEntry(const std::string& io, std::string& result);

    // Data types.
    short IsDatatypeSupported(const std::string& io, int32_t datatype);
    short GetDatatypeString(int32_t datatype, std::string& prefix, std::string& name, short& typeId);
    short GetDefaultDatatype(const std::string& io, int32_t& datatype);
    // Optional: 0 when the driver does not export it.
    short GetDatatypeInfo(int32_t datatype, short& kind, short& isSigned, double& min, double& max,
                          double& displayMin, double& displayMax, double& factor, double& offset, short& width,
                          short& decimals);

    // IO naming inside the driver.
    short ION_IsIONamingEnabled();
    short ION_NameToIO(const std::string& name, std::string& io);
    short ION_IOToName(const std::string& io, std::string& name);
    short ION_IOToComment(const std::string& io, std::string& comment);
    short ION_NameGetDatatype(const std::string& name, int32_t& datatype);
    short ION_IOFindGE(const std::string& key, std::string& io, std::string& name);
    short ION_IOFindFirst(std::string& io, std::string& name);
    short ION_IOFindNext(std::string& io, std::string& name);
    short ION_IOFindPrev(std::string& io, std::string& name);
    short ION_IOFindLast(std::string& io, std::string& name);
    short ION_IOFindCurr(std::string& io, std::string& name);
    short ION_NameFindGE(const std::string& key, std::string& io, std::string& name);
    short ION_NameFindFirst(std::string& io, std::string& name);
    short ION_NameFindNext(std::string& io, std::string& name);
    short ION_NameFindPrev(std::string& io, std::string& name);
    short ION_NameFindLast(std::string& io, std::string& name);
    short ION_NameFindCurr(std::string& io, std::string& name);
    // Optional: 0 when the driver does not export them.
    short SupportsMelsecIONaming();
    short SupportsMewIONaming();
    short SupportsTagbridge();

    // Compound validation.
    short NeedsCompoundValidate();
    short CompoundClear();
    short CompoundAddIO(const std::string& io, int32_t ref1, int32_t ref2);
    short CompoundValidate();
    int32_t GetNCompoundValidateErrors();
    short GetCompoundValidationError(short index, short& code, std::string& text1, std::string& text2,
                                     int32_t& ref1, int32_t& ref2);

    // Configuration.
    struct Port {
        short id;
        std::string name;
    };
    // Shows the driver's configuration pages, offering the given terminal ports.
    short Configure(const std::vector<Port>& ports);
    short IsResourceUsed(int32_t resource);
    short CanRunWithResources(const std::vector<short>& resources);
    short SetDefaultConfiguration();
    short GetNoOfConfigurationStrings();
    short GetConfigurationString(short index, std::string& key, std::string& value);
    short StartConfigurationStrings();
    short SetConfigurationString(const std::string& key, const std::string& value);
    short EndConfigurationStrings();
    short GetConfigurationTransactionStringLen();
    // The whole configuration as one text, in a buffer sized from its length (it may be
    // longer than 254 characters).
    short GetConfigurationTransactionString(std::string& text);
    short SetConfigurationTransactionString(const std::string& text);
    short GetDefaultSerialCommPar(short& portKind, int32_t& baud, short& dataBits, short& stopBits, char& parity);

    // Project files of the older single-driver format.
    short BWC_GetPLCPortParameters(int32_t arg1, int32_t arg2);
    short BWC_SetPLCPortParameters(int32_t arg1, int32_t arg2);
    short BWC_GetMelsecIONaming(std::string& text);
    short BWC_SetMelsecIONaming(const std::string& text);
    short BWC_TerminalSupportsPreset(short flag);

    // User interface. Optional: 0 when the driver does not export them.
    short GetBitmaps(int32_t arg1, int32_t arg2, int32_t arg3);
    short ShowHelp(int32_t context);

private:
    // The questions the driver interface header does not declare: drivers of this system
    // do not export them, and a host must answer them itself.
    using SupportsFunction = short (*)(int);
    using TerminalSupportsLoadableDriversFunction = short (*)(int, const char*);

    // One pointer per export, in binding order; null when not looked up or not found.
    struct Exports {
        decltype(&::ld_Init) ld_Init = nullptr;
        decltype(&::ld_Exit) ld_Exit = nullptr;
        decltype(&::ld_GetLastError) ld_GetLastError = nullptr;
        decltype(&::ld_GetLastErrorText) ld_GetLastErrorText = nullptr;
        decltype(&::ld_GetVendor) ld_GetVendor = nullptr;
        decltype(&::ld_GetBrandName) ld_GetBrandName = nullptr;
        decltype(&::ld_GetNoOfProtocols) ld_GetNoOfProtocols = nullptr;
        decltype(&::ld_GetProtocol) ld_GetProtocol = nullptr;
        decltype(&::ld_FindProtocol) ld_FindProtocol = nullptr;
        decltype(&::ld_FindProtocolUI) ld_FindProtocolUI = nullptr;
        decltype(&::ld_GetNoOfPLCModels) ld_GetNoOfPLCModels = nullptr;
        decltype(&::ld_GetPLCModel) ld_GetPLCModel = nullptr;
        decltype(&::ld_FindPLCModel) ld_FindPLCModel = nullptr;
        decltype(&::ld_FindPLCModelUI) ld_FindPLCModelUI = nullptr;
        decltype(&::ld_SelectPLCModel) ld_SelectPLCModel = nullptr;
        decltype(&::ld_GetSelectedPLCModel) ld_GetSelectedPLCModel = nullptr;
        decltype(&::ld_IsFunctionSupported) ld_IsFunctionSupported = nullptr;
        decltype(&::ld_IsFunctionValidOnPort) ld_IsFunctionValidOnPort = nullptr;
        decltype(&::ld_GetInterfaceVersions) ld_GetInterfaceVersions = nullptr;
        decltype(&::ld_GetDriverInfo) ld_GetDriverInfo = nullptr;
        decltype(&::ld_GetDriverBinarySize) ld_GetDriverBinarySize = nullptr;
        decltype(&::ld_GetDriverBinary) ld_GetDriverBinary = nullptr;
        decltype(&::ld_GetDriverSupportsTerminal) ld_GetDriverSupportsTerminal = nullptr;
        decltype(&::ld_GetDriverBinarySizeForTerminal) ld_GetDriverBinarySizeForTerminal = nullptr;
        decltype(&::ld_GetDriverBinaryForTerminal) ld_GetDriverBinaryForTerminal = nullptr;
        decltype(&::ld_SetLanguage) ld_SetLanguage = nullptr;
        decltype(&::ld_GetLanguage) ld_GetLanguage = nullptr;
        decltype(&::ld_ValidateIO) ld_ValidateIO = nullptr;
        decltype(&::ld_IOToConvNotation) ld_IOToConvNotation = nullptr;
        decltype(&::ld_IOFromConvNotation) ld_IOFromConvNotation = nullptr;
        decltype(&::ld_SubtractIO) ld_SubtractIO = nullptr;
        decltype(&::ld_AddIO) ld_AddIO = nullptr;
        decltype(&::ld_CmpIO) ld_CmpIO = nullptr;
        decltype(&::ld_IsDatatypeSupported) ld_IsDatatypeSupported = nullptr;
        decltype(&::ld_GetDatatypeString) ld_GetDatatypeString = nullptr;
        decltype(&::ld_GetDefaultDatatype) ld_GetDefaultDatatype = nullptr;
        decltype(&::ld_IsDigital) ld_IsDigital = nullptr;
        decltype(&::ld_IsAnalog) ld_IsAnalog = nullptr;
        decltype(&::ld_AddressBase) ld_AddressBase = nullptr;
        decltype(&::ld_MaxLenAddress) ld_MaxLenAddress = nullptr;
        decltype(&::ld_SplitIO) ld_SplitIO = nullptr;
        decltype(&::ld_BuildIO) ld_BuildIO = nullptr;
        decltype(&::ld_ION_IsIONamingEnabled) ld_ION_IsIONamingEnabled = nullptr;
        decltype(&::ld_ION_NameToIO) ld_ION_NameToIO = nullptr;
        decltype(&::ld_ION_IOToName) ld_ION_IOToName = nullptr;
        decltype(&::ld_ION_IOToComment) ld_ION_IOToComment = nullptr;
        decltype(&::ld_ION_NameGetDatatype) ld_ION_NameGetDatatype = nullptr;
        decltype(&::ld_ION_IOFindGE) ld_ION_IOFindGE = nullptr;
        decltype(&::ld_ION_IOFindFirst) ld_ION_IOFindFirst = nullptr;
        decltype(&::ld_ION_IOFindNext) ld_ION_IOFindNext = nullptr;
        decltype(&::ld_ION_IOFindPrev) ld_ION_IOFindPrev = nullptr;
        decltype(&::ld_ION_IOFindLast) ld_ION_IOFindLast = nullptr;
        decltype(&::ld_ION_IOFindCurr) ld_ION_IOFindCurr = nullptr;
        decltype(&::ld_ION_NameFindGE) ld_ION_NameFindGE = nullptr;
        decltype(&::ld_ION_NameFindFirst) ld_ION_NameFindFirst = nullptr;
        decltype(&::ld_ION_NameFindNext) ld_ION_NameFindNext = nullptr;
        decltype(&::ld_ION_NameFindPrev) ld_ION_NameFindPrev = nullptr;
        decltype(&::ld_ION_NameFindLast) ld_ION_NameFindLast = nullptr;
        decltype(&::ld_ION_NameFindCurr) ld_ION_NameFindCurr = nullptr;
        decltype(&::ld_NeedsCompoundValidate) ld_NeedsCompoundValidate = nullptr;
        decltype(&::ld_CompoundClear) ld_CompoundClear = nullptr;
        decltype(&::ld_CompoundAddIO) ld_CompoundAddIO = nullptr;
        decltype(&::ld_CompoundValidate) ld_CompoundValidate = nullptr;
        decltype(&::ld_GetNCompoundValidateErrors) ld_GetNCompoundValidateErrors = nullptr;
        decltype(&::ld_GetCompoundValidationError) ld_GetCompoundValidationError = nullptr;
        decltype(&::ld_IOEntry) ld_IOEntry = nullptr;
        decltype(&::ld_Configure) ld_Configure = nullptr;
        decltype(&::ld_IsResourceUsed) ld_IsResourceUsed = nullptr;
        decltype(&::ld_CanRunWithResources) ld_CanRunWithResources = nullptr;
        decltype(&::ld_SetDefaultConfiguration) ld_SetDefaultConfiguration = nullptr;
        decltype(&::ld_GetNoOfConfigurationStrings) ld_GetNoOfConfigurationStrings = nullptr;
        decltype(&::ld_GetConfigurationString) ld_GetConfigurationString = nullptr;
        decltype(&::ld_StartConfigurationStrings) ld_StartConfigurationStrings = nullptr;
        decltype(&::ld_SetConfigurationString) ld_SetConfigurationString = nullptr;
        decltype(&::ld_EndConfigurationStrings) ld_EndConfigurationStrings = nullptr;
        decltype(&::ld_GetConfigurationTransactionStringLen) ld_GetConfigurationTransactionStringLen = nullptr;
        decltype(&::ld_GetConfigurationTransactionString) ld_GetConfigurationTransactionString = nullptr;
        decltype(&::ld_SetConfigurationTransactionString) ld_SetConfigurationTransactionString = nullptr;
        decltype(&::ld_GetDefaultSerialCommPar) ld_GetDefaultSerialCommPar = nullptr;
        decltype(&::ld_BWC_GetPLCPortParameters) ld_BWC_GetPLCPortParameters = nullptr;
        decltype(&::ld_BWC_SetPLCPortParameters) ld_BWC_SetPLCPortParameters = nullptr;
        decltype(&::ld_BWC_GetMelsecIONaming) ld_BWC_GetMelsecIONaming = nullptr;
        decltype(&::ld_BWC_SetMelsecIONaming) ld_BWC_SetMelsecIONaming = nullptr;
        decltype(&::ld_BWC_TerminalSupportsPreset) ld_BWC_TerminalSupportsPreset = nullptr;
        decltype(&::ld_GetDefaultClockIO) ld_GetDefaultClockIO = nullptr;
        decltype(&::ld_GetBitmaps) ld_GetBitmaps = nullptr;
        SupportsFunction ld_SupportsMelsecIONaming = nullptr;
        SupportsFunction ld_SupportsMewIONaming = nullptr;
        SupportsFunction ld_SupportsTagbridge = nullptr;
        TerminalSupportsLoadableDriversFunction ld_TerminalSupportsLoadableDrivers = nullptr;
        decltype(&::ld_GetDatatypeInfo) ld_GetDatatypeInfo = nullptr;
        decltype(&::ld_ShowHelp) ld_ShowHelp = nullptr;
    };

    bool bindExports();

    std::string m_path;
    DynamicLibrary m_library;
    Exports m_exports;
    int32_t m_handle = 0;
    bool m_bound = false;
};

} // namespace td
