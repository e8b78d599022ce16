/*
 * Lets a driver serve just part of a large set of operations, because each one has a body here and
 * none is pure virtual. Apart from the two last-error operations, every default goes to
 * NotSupported, which passes LD_ERR_NOT_SUPPORTED to LdSetError; GetLastError and GetLastErrorText
 * then read the error record back. The class holds no data of its own. LdCreateDriver hands over a
 * finished driver whose caller owns it and reaches it through these virtual calls.
 */
#pragma once
// The driver object as the exports see it: one virtual operation per export, each answering
// "Not supported/implemented" (-4) until a class below implements it.

#include "LdErrors.h"
#include "LdInterface.h"

#include <memory>

// An operation nobody overrides still compiles and links, and shows up only at run time as a
// refusal. Mark overrides with override: a parameter that differs just in short against int would
// otherwise declare a new function, and calls through this class would keep reaching the default.
class CLdDriverInterface {
public:
    // Has to be written out, because declaring the copy constructor below suppresses the implicit
    // default constructor.
    CLdDriverInterface() = default;
    // Copying through a reference to this class would slice off the state of the derived driver.
    // Deleting the copy also leaves no move, so a driver is passed on by pointer.
    CLdDriverInterface(const CLdDriverInterface&) = delete;
    CLdDriverInterface& operator=(const CLdDriverInterface&) = delete;
    // LdCreateDriver returns a pointer to this base, so deletion happens through it; without a
    // virtual destructor that would be undefined behaviour and the members of the derived class
    // would not be released.
    virtual ~CLdDriverInterface() = default;

    // CLdDriver declares InitFirstModel as a helper but does not override Init, so a class below
    // it has to do so or starting the driver is refused.
    virtual short Init() { return NotSupported(); }
    // Both last-error operations bypass NotSupported, since recording a new error here would
    // replace the very one being asked for.
    virtual short GetLastError() { return static_cast<short>(LdLastErrorCode()); }
    virtual short GetLastErrorText(char* buf, short len) { return LdCopyString(buf, len, LdLastErrorText()); }
    virtual short SelectPLCModel(const char*, const char*) { return NotSupported(); }
    virtual short GetSelectedPLCModel(char*, short, char*, short) { return NotSupported(); }
    virtual short IsFunctionSupported(short) { return NotSupported(); }
    virtual short IsFunctionValidOnPort(short, short) { return NotSupported(); }
    virtual short GetInterfaceVersions(short*, short*, short*, short*) { return NotSupported(); }
    virtual short GetDriverInfo(char*, short, int*, int*) { return NotSupported(); }
    // Sizes are int because an image may exceed the 32767 a short can hold; the short from
    // NotSupported widens to int with its sign kept.
    virtual int GetDriverBinarySize() { return NotSupported(); }
    virtual short GetDriverBinary(void*, int, int) { return NotSupported(); }
    virtual short GetDriverSupportsTerminal(const char*) { return NotSupported(); }
    virtual int GetDriverBinarySizeForTerminal(const char*) { return NotSupported(); }
    virtual short GetDriverBinaryForTerminal(const char*, void*, int, int) { return NotSupported(); }
    virtual short SetLanguage(short) { return NotSupported(); }
    virtual short GetLanguage(short*) { return NotSupported(); }
    // CLdDriver overrides none of the operations from here to CmpIO, as they depend on the address
    // syntax. For the two notation conversions it offers protected helpers that an override can
    // call.
    virtual short ValidateIO(const char*) { return NotSupported(); }
    virtual short IOToConvNotation(const char*, char*, short) { return NotSupported(); }
    virtual short IOFromConvNotation(const char*, char*, short) { return NotSupported(); }
    virtual short SubtractIO(const char*, const char*, int*) { return NotSupported(); }
    virtual short AddIO(const char*, int, char*, short) { return NotSupported(); }
    virtual short CmpIO(const char*, const char*, short*) { return NotSupported(); }
    virtual short IsDatatypeSupported(const char*, int) { return NotSupported(); }
    virtual short GetDatatypeString(int, char*, short, char*, short, short*) { return NotSupported(); }
    virtual short GetDefaultDatatype(const char*, int*) { return NotSupported(); }
    virtual short IsDigital(const char*) { return NotSupported(); }
    virtual short IsAnalog(const char*) { return NotSupported(); }
    virtual short AddressBase(const char*) { return NotSupported(); }
    virtual short MaxLenAddress() { return NotSupported(); }
    virtual short SplitIO(const char*, char*, short, int*, short*) { return NotSupported(); }
    virtual short BuildIO(const char*, int, short, char*, short) { return NotSupported(); }
    // CLdDriver leaves the whole ION_ group at these defaults, so a driver without names for its
    // addresses needs no code for it.
    virtual short ION_IsIONamingEnabled() { return NotSupported(); }
    virtual short ION_NameToIO(const char*, char*, short) { return NotSupported(); }
    virtual short ION_IOToName(const char*, char*, short) { return NotSupported(); }
    virtual short ION_IOToComment(const char*, char*, short) { return NotSupported(); }
    virtual short ION_NameGetDatatype(const char*, int*) { return NotSupported(); }
    virtual short ION_IOFindGE(const char*, char*, short, char*, short) { return NotSupported(); }
    virtual short ION_IOFindFirst(char*, short, char*, short) { return NotSupported(); }
    virtual short ION_IOFindNext(char*, short, char*, short) { return NotSupported(); }
    virtual short ION_IOFindPrev(char*, short, char*, short) { return NotSupported(); }
    virtual short ION_IOFindLast(char*, short, char*, short) { return NotSupported(); }
    virtual short ION_IOFindCurr(char*, short, char*, short) { return NotSupported(); }
    virtual short ION_NameFindGE(const char*, char*, short, char*, short) { return NotSupported(); }
    virtual short ION_NameFindFirst(char*, short, char*, short) { return NotSupported(); }
    virtual short ION_NameFindNext(char*, short, char*, short) { return NotSupported(); }
    virtual short ION_NameFindPrev(char*, short, char*, short) { return NotSupported(); }
    virtual short ION_NameFindLast(char*, short, char*, short) { return NotSupported(); }
    virtual short ION_NameFindCurr(char*, short, char*, short) { return NotSupported(); }
    virtual short NeedsCompoundValidate() { return NotSupported(); }
    virtual short CompoundClear() { return NotSupported(); }
    virtual short CompoundAddIO(const char*, int, int) { return NotSupported(); }
    // The one compound step CLdDriver does not supply: it keeps the item and error lists, and a
    // class below checks the items and fills the errors that the next two operations report.
    virtual short CompoundValidate() { return NotSupported(); }
    virtual int GetNCompoundValidateErrors() { return NotSupported(); }
    virtual short GetCompoundValidationError(short, short*, char*, short, char*, short, int*, int*)
    {
        return NotSupported();
    }
    virtual short IOEntry(const char*, char*, short, short) { return NotSupported(); }
    virtual short Configure(short, short*, const char**) { return NotSupported(); }
    virtual short IsResourceUsed(int) { return NotSupported(); }
    virtual short CanRunWithResources(short, short*) { return NotSupported(); }
    virtual short SetDefaultConfiguration() { return NotSupported(); }
    virtual short GetNoOfConfigurationStrings() { return NotSupported(); }
    virtual short GetConfigurationString(short, char*, short, char*, short) { return NotSupported(); }
    virtual short StartConfigurationStrings() { return NotSupported(); }
    virtual short SetConfigurationString(const char*, const char*) { return NotSupported(); }
    virtual short EndConfigurationStrings() { return NotSupported(); }
    virtual short GetConfigurationTransactionStringLen() { return NotSupported(); }
    virtual short GetConfigurationTransactionString(char*, short) { return NotSupported(); }
    virtual short SetConfigurationTransactionString(const char*) { return NotSupported(); }
    virtual short GetDefaultSerialCommPar(short*, int*, short*, short*, char*) { return NotSupported(); }
    virtual short BWC_GetPLCPortParameters(int, int) { return NotSupported(); }
    virtual short BWC_SetPLCPortParameters(int, int) { return NotSupported(); }
    virtual short BWC_GetMelsecIONaming(char*, short) { return NotSupported(); }
    virtual short BWC_SetMelsecIONaming(const char*) { return NotSupported(); }
    virtual short BWC_TerminalSupportsPreset(short) { return NotSupported(); }
    virtual short GetDefaultClockIO(char*, short) { return NotSupported(); }
    virtual short GetBitmaps(int, int, int) { return NotSupported(); }
    // Overrides of this operation can be layered: CLdFloatExponentDriver calls its base first and
    // then replaces only the width. A new output parameter must therefore be added in each layer
    // as well.
    virtual short GetDatatypeInfo(int, short*, short*, double*, double*, double*, double*, double*, double*, short*,
                                  short*)
    {
        return NotSupported();
    }

protected:
    // Static because it needs no object state, and protected so that derived classes can refuse a
    // case in the same way as the defaults.
    static short NotSupported() { return LdSetError(LD_ERR_NOT_SUPPORTED); }
};

// Defined once by every driver library: the only place that names its final class.
std::unique_ptr<CLdDriverInterface> LdCreateDriver();
