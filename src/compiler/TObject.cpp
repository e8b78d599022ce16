#include "compiler/TObject.h"

#include "compiler/SharedConversions.h"
#include "compiler/ValidationCodes.h"
#include "core/DDataField.h"
#include "core/ProjectAccessors.h"
#include "core/fields/DIOValue.h"
#include "driverhost/CPLCDriver.h"
#include "terminal/OwnedObjectsSeam.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace td {

namespace {

// The number after the address in the terminal's notation for a set reset flag.
constexpr int32_t kResetFlagCode = 4;

} // namespace

TObject::TObject(Terminal* terminal)
    : m_terminal(terminal)
{
}

TObject::~TObject() = default;

std::string TObject::GetClassName() const
{
    const char* mangled = typeid(*this).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    constexpr std::string_view scope = "td::";
    if (name.starts_with(scope))
        name.erase(0, scope.size());
    return name;
}

int32_t TObject::Put(TransferMessage&, DBase&) { return 0; }
int32_t TObject::Get(TransferMessage&, DBase&) { return 0; }

int32_t TObject::CheckField(DDataField&)
{
    // "Entry is not valid": what a family answers while it cannot check anything yet.
    return IsRecordBuilt() ? 0 : kValidationEntryNotValid;
}

int32_t TObject::CheckIO(DIOValue& io)
{
    if (io.IsEmpty())
        return 0;
    CPLCDriver* driver = GetPlcDriver(io.GetDriverIndex(true));
    if (!driver)
        return kValidationInvalidIO;
    // The driver answers in 16 bits; only they count.
    return static_cast<uint16_t>(driver->ValidateIO(io.GetAddress())) != 0 ? 0 : kValidationInvalidIO;
}

bool TObject::IsFieldSupported(DDataField&)
{
    return IsRecordBuilt();
}

int32_t TObject::GetCompiledSize(DBase&) { return 0; }

const char* TObject::GetObjectCode(DBase&)
{
    return GetTypeCode();
}

const char* TObject::GetTypeCode()
{
    return "??";
}

bool TObject::IsAnalogIO(const DIOValue& io) const
{
    return io.IsAnalog();
}

bool TObject::IsDigitalIO(const DIOValue& io) const
{
    return io.IsDigital();
}

bool TObject::IsIOSet(const DIOValue& io) const
{
    return !io.IsEmpty();
}

// ---- IO references --------------------------------------------------------------------

std::string TObject::invertedBitPrefix(const DIOValue& io)
{
    std::string prefix;
    std::string name;
    int16_t typeId = 0;
    if (!io.GetDatatypeString(kInvertedBitDatatype, prefix, name, typeId))
        return {};
    return prefix;
}

std::string TObject::driverAddressText(DIOValue& io, DBoolean& flag)
{
    if (invertedBitPrefix(io).empty())
        return GetTerminalIOText(io) + (flag.GetValue() ? "R" : "");
    if (!flag.GetValue())
        return GetTerminalIOText(io);
    // The driver names the inverted bit in the address itself: a copy of the address takes
    // that type for the terminal, the project keeps the address the user gave.
    DIOValue inverted(io);
    inverted.SetDatatype(kInvertedBitDatatype);
    return GetTerminalIOText(inverted);
}

void TObject::setFromDriverAddressText(const std::string& text, DIOValue& io, DBoolean& flag,
                                       bool translate)
{
    // The driver that marks the flag is the one of the controller the text names ("@8"),
    // not the one the IO belonged to before: a fresh IO belongs to the default controller,
    // whose driver may mark the inverted bit in the other way.
    DIOValue named;
    named.SetDriverIndex(io.GetDriverIndex(false));
    named.SetText(text);
    if (!invertedBitPrefix(named).empty()) {
        io.SetText(translate ? TranslateIOText(text) : text);
        flag.SetValue(io.GetDatatype() == kInvertedBitDatatype);
        return;
    }
    std::string address = text;
    // A received text of one character is taken whole when the reference is read as a
    // record; the text form reads the mark from any length.
    if (translate || address.size() > 1) {
        const bool marked = !address.empty() && address.back() == 'R';
        flag.SetValue(marked);
        if (marked)
            address.pop_back();
    }
    io.SetText(translate ? TranslateIOText(address) : address);
}

int32_t TObject::PutIO(TransferMessage& message, DIOValue& io, DBoolean& flag)
{
    if (!m_terminal->UsesDriverAddressText()) {
        if (!message.AddString(GetTerminalIOText(io)))
            return 0;
        return message.AddShort(flag.GetValue() ? kResetFlagCode : 0) ? 1 : 0;
    }
    if (!message.AddString(driverAddressText(io, flag)))
        return 0;
    return message.AddShort(0) ? 1 : 0;
}

int32_t TObject::GetIO(TransferMessage& message, DIOValue& io, DBoolean& flag)
{
    // Both fields are read before anything is set, so that a cut record leaves the IO
    // and its flag as they were.
    std::string text;
    if (!message.ReadString(text))
        return 0;
    const bool textEmpty = message.WasFieldEmpty();
    uint32_t number = 0;
    if (!message.ReadUnsignedLong(number))
        return 0;
    const bool numberEmpty = message.WasFieldEmpty();

    if (!m_terminal->UsesDriverAddressText()) {
        if (!textEmpty)
            io.SetText(text);
        if (!numberEmpty)
            flag.SetValue(number != 0);
        return 1;
    }
    // The trailing number of the driver's notation carries nothing.
    if (!textEmpty)
        setFromDriverAddressText(text, io, flag, false);
    return 1;
}

int32_t TObject::PutIOText(TransferMessage& message, DIOValue& io, DBoolean& flag)
{
    return message.AddString(driverAddressText(io, flag)) ? 1 : 0;
}

int32_t TObject::GetIOText(TransferMessage& message, DIOValue& io, DBoolean& flag)
{
    std::string text;
    if (!message.ReadString(text))
        return 0;
    if (!message.WasFieldEmpty())
        setFromDriverAddressText(text, io, flag, true);
    return 1;
}

// ---- the current terminal's converters ---------------------------------------------------

ObjectConverter* GetConverterForType(int32_t typeId)
{
    Terminal* terminal = GetCurrentTerminal();
    return terminal ? terminal->GetTOForType(typeId) : nullptr;
}

void FreeOwnedConverter(TObject* converter)
{
    delete converter;
}

} // namespace td
