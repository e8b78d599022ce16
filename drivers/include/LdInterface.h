#pragma once
// The interface every PLC driver plug-in exports: plain C functions named ld_*, bound by
// name with dlsym. A driver handle from ld_Init is passed to every further call. Texts are
// zero-terminated 8-bit strings; output texts go into buffers of the caller together with
// their capacity in bytes (terminator included) and are copied only when they fit whole.
//
// Results: unless noted, a 16-bit value where 1 (or a count or length) means success and 0
// failure; the failure's code and text are then read with ld_GetLastError and
// ld_GetLastErrorText. ld_Init, ld_GetDriverBinarySize, ld_GetDriverBinarySizeForTerminal
// and ld_GetNCompoundValidateErrors return 32-bit values.
//
// Host references (the two int values of ld_CompoundAddIO) are indices into a table of the
// host, never pointers: they must survive the 32-bit interface.

#ifdef __cplusplus
#define LD_EXTERN_C extern "C"
#else
#define LD_EXTERN_C
#endif

#define LD_EXPORT LD_EXTERN_C __attribute__((visibility("default")))

#ifdef __cplusplus
static_assert(sizeof(short) == 2 && sizeof(int) == 4, "the driver interface passes 16- and 32-bit values");
#endif

// Error codes set by the exports.
#define LD_ERR_UNDEFINED (-1)
#define LD_ERR_INVALID_HANDLE (-2)
#define LD_ERR_BUFFER_TOO_SMALL (-3)
#define LD_ERR_NOT_SUPPORTED (-4)
#define LD_ERR_INDEX_OUT_OF_RANGE (-5)
#define LD_ERR_VALIDATION (-6)
#define LD_ERR_INVALID_PARAMETER (-7)
#define LD_ERR_ARITHMETIC (-8)
#define LD_ERR_MEMORY (-9)
#define LD_ERR_IMAGE_MISSING (-12)
#define LD_ERR_NAME_NOT_FOUND (-13)

// Life cycle.
LD_EXPORT int ld_Init(int reserved, short* out1, short* out2);
LD_EXPORT short ld_Exit(int handle);

// Last error; handle 0 stands for the library as a whole.
LD_EXPORT short ld_GetLastError(int handle);
LD_EXPORT short ld_GetLastErrorText(int handle, char* buf, short len);

// Identity.
LD_EXPORT short ld_GetVendor(int handle, char* buf, short len);
LD_EXPORT short ld_GetBrandName(int handle, char* buf, short len);
LD_EXPORT short ld_GetNoOfProtocols(int handle);
LD_EXPORT short ld_GetProtocol(int handle, short index, char* uiName, short uiLen, char* name, short nameLen);
LD_EXPORT short ld_FindProtocol(int handle, const char* name, short* index);
LD_EXPORT short ld_FindProtocolUI(int handle, const char* uiName, short* index);
LD_EXPORT short ld_GetNoOfPLCModels(int handle, short protocol);
LD_EXPORT short ld_GetPLCModel(int handle, short protocol, short model, char* uiName, short uiLen, char* name,
                               short nameLen);
LD_EXPORT short ld_FindPLCModel(int handle, short protocol, const char* name, short* index);
LD_EXPORT short ld_FindPLCModelUI(int handle, short protocol, const char* uiName, short* index);
LD_EXPORT short ld_SelectPLCModel(int handle, const char* protocolName, const char* modelName);
LD_EXPORT short ld_GetSelectedPLCModel(int handle, char* protocol, short protocolLen, char* model, short modelLen);
LD_EXPORT short ld_GetInterfaceVersions(int handle, short* v1, short* v2, short* v3, short* v4);
LD_EXPORT short ld_IsFunctionSupported(int handle, short function);
LD_EXPORT short ld_IsFunctionValidOnPort(int handle, short function, short port);
LD_EXPORT short ld_SetLanguage(int handle, short language);
LD_EXPORT short ld_GetLanguage(int handle, short* language);

// Driver information and terminal-side driver images.
LD_EXPORT short ld_GetDriverInfo(int handle, char* name, short len, int* version, int* driverId);
LD_EXPORT int ld_GetDriverBinarySize(int handle);
LD_EXPORT short ld_GetDriverBinary(int handle, void* dst, int offset, int len);
LD_EXPORT short ld_GetDriverSupportsTerminal(int handle, const char* terminal);
LD_EXPORT int ld_GetDriverBinarySizeForTerminal(int handle, const char* terminal);
LD_EXPORT short ld_GetDriverBinaryForTerminal(int handle, const char* terminal, void* dst, int offset, int len);

// IO address services.
LD_EXPORT short ld_ValidateIO(int handle, const char* io);
LD_EXPORT short ld_IOToConvNotation(int handle, const char* io, char* out, short len);
LD_EXPORT short ld_IOFromConvNotation(int handle, const char* conv, char* out, short len);
LD_EXPORT short ld_SubtractIO(int handle, const char* a, const char* b, int* diff);
LD_EXPORT short ld_AddIO(int handle, const char* io, int offset, char* out, short len);
LD_EXPORT short ld_CmpIO(int handle, const char* a, const char* b, short* cmp);
LD_EXPORT short ld_IsDigital(int handle, const char* io);
LD_EXPORT short ld_IsAnalog(int handle, const char* io);
LD_EXPORT short ld_AddressBase(int handle, const char* io);
LD_EXPORT short ld_MaxLenAddress(int handle);
LD_EXPORT short ld_SplitIO(int handle, const char* io, char* base, short len, int* datatype, short* index);
LD_EXPORT short ld_BuildIO(int handle, const char* base, int datatype, short index, char* out, short len);
LD_EXPORT short ld_GetDefaultClockIO(int handle, char* buf, short len);
LD_EXPORT short ld_IOEntry(int handle, const char* io, char* out, short len, short isDigital);

// Data types (one bit of a 32-bit mask per type).
LD_EXPORT short ld_IsDatatypeSupported(int handle, const char* io, int datatype);
LD_EXPORT short ld_GetDatatypeString(int handle, int datatype, char* prefix, short prefixLen, char* name,
                                     short nameLen, short* typeId);
LD_EXPORT short ld_GetDefaultDatatype(int handle, const char* io, int* datatype);
LD_EXPORT short ld_GetDatatypeInfo(int handle, int datatype, short* kind, short* isSigned, double* min, double* max,
                                   double* displayMin, double* displayMax, double* factor, double* offset,
                                   short* width, short* decimals);

// IO naming inside the driver.
LD_EXPORT short ld_ION_IsIONamingEnabled(int handle);
LD_EXPORT short ld_ION_NameToIO(int handle, const char* name, char* io, short len);
LD_EXPORT short ld_ION_IOToName(int handle, const char* io, char* name, short len);
LD_EXPORT short ld_ION_IOToComment(int handle, const char* io, char* comment, short len);
LD_EXPORT short ld_ION_NameGetDatatype(int handle, const char* name, int* datatype);
LD_EXPORT short ld_ION_IOFindGE(int handle, const char* key, char* io, short ioLen, char* name, short nameLen);
LD_EXPORT short ld_ION_IOFindFirst(int handle, char* io, short ioLen, char* name, short nameLen);
LD_EXPORT short ld_ION_IOFindNext(int handle, char* io, short ioLen, char* name, short nameLen);
LD_EXPORT short ld_ION_IOFindPrev(int handle, char* io, short ioLen, char* name, short nameLen);
LD_EXPORT short ld_ION_IOFindLast(int handle, char* io, short ioLen, char* name, short nameLen);
LD_EXPORT short ld_ION_IOFindCurr(int handle, char* io, short ioLen, char* name, short nameLen);
LD_EXPORT short ld_ION_NameFindGE(int handle, const char* key, char* io, short ioLen, char* name, short nameLen);
LD_EXPORT short ld_ION_NameFindFirst(int handle, char* io, short ioLen, char* name, short nameLen);
LD_EXPORT short ld_ION_NameFindNext(int handle, char* io, short ioLen, char* name, short nameLen);
LD_EXPORT short ld_ION_NameFindPrev(int handle, char* io, short ioLen, char* name, short nameLen);
LD_EXPORT short ld_ION_NameFindLast(int handle, char* io, short ioLen, char* name, short nameLen);
LD_EXPORT short ld_ION_NameFindCurr(int handle, char* io, short ioLen, char* name, short nameLen);

// Compound validation.
LD_EXPORT short ld_NeedsCompoundValidate(int handle);
LD_EXPORT short ld_CompoundClear(int handle);
LD_EXPORT short ld_CompoundAddIO(int handle, const char* io, int ref1, int ref2);
LD_EXPORT short ld_CompoundValidate(int handle);
LD_EXPORT int ld_GetNCompoundValidateErrors(int handle);
LD_EXPORT short ld_GetCompoundValidationError(int handle, short index, short* code, char* text1, short len1,
                                              char* text2, short len2, int* ref1, int* ref2);

// Configuration.
LD_EXPORT short ld_Configure(int handle, short portCount, short* portIds, const char** portNames);
LD_EXPORT short ld_IsResourceUsed(int handle, int resource);
LD_EXPORT short ld_CanRunWithResources(int handle, short count, short* resources);
LD_EXPORT short ld_SetDefaultConfiguration(int handle);
LD_EXPORT short ld_GetNoOfConfigurationStrings(int handle);
LD_EXPORT short ld_GetConfigurationString(int handle, short index, char* key, short keyLen, char* value,
                                          short valueLen);
LD_EXPORT short ld_StartConfigurationStrings(int handle);
LD_EXPORT short ld_SetConfigurationString(int handle, const char* key, const char* value);
LD_EXPORT short ld_EndConfigurationStrings(int handle);
LD_EXPORT short ld_GetConfigurationTransactionStringLen(int handle);
LD_EXPORT short ld_GetConfigurationTransactionString(int handle, char* buf, short len);
LD_EXPORT short ld_SetConfigurationTransactionString(int handle, const char* text);
LD_EXPORT short ld_GetDefaultSerialCommPar(int handle, short* portKind, int* baud, short* dataBits, short* stopBits,
                                           char* parity);

// Project files of the older single-driver format.
LD_EXPORT short ld_BWC_GetPLCPortParameters(int handle, int arg1, int arg2);
LD_EXPORT short ld_BWC_SetPLCPortParameters(int handle, int arg1, int arg2);
LD_EXPORT short ld_BWC_GetMelsecIONaming(int handle, char* buf, short len);
LD_EXPORT short ld_BWC_SetMelsecIONaming(int handle, const char* text);
LD_EXPORT short ld_BWC_TerminalSupportsPreset(int handle, short flag);

// User interface.
LD_EXPORT short ld_GetBitmaps(int handle, int arg1, int arg2, int arg3);
LD_EXPORT short ld_ShowHelp(int handle, int context);

// The questions whether a driver serves Tagbridge, the two IO naming sources and loadable
// drivers on a terminal are not exported: a host finds no such symbol and uses its own
// defaults.
