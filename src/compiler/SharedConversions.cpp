#include "compiler/SharedConversions.h"

#include "compiler/ControllerDriverSeam.h"
#include "core/DDataField.h"
#include "core/ProjectAccessors.h"
#include "core/fields/DFTextAdjust.h"
#include "core/fields/DIOValue.h"
#include "driverhost/CDriverSelection.h"
#include "driverhost/CPLCDriver.h"
#include "platform/SettingsStore.h"
#include "platform/TextCompare.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace td {

namespace {

// The address base of devices whose numbers the terminal reads in another base.
constexpr int32_t kHexadecimalBase = 16;

// The length of a controller prefix "n>" in front of an address; 0 without one.
size_t controllerPrefixLength(std::string_view address)
{
    size_t digits = 0;
    while (digits < address.size() && std::isdigit(static_cast<unsigned char>(address[digits])))
        ++digits;
    return digits > 0 && digits < address.size() && address[digits] == '>' ? digits + 1 : 0;
}

// Keeps a controller prefix and the device letter after it, and rewrites the number that
// follows: read in base `from` the way strtol reads it (leading blanks and a sign taken,
// reading stops at the first foreign character, nothing readable is 0) and written with
// the printf conversion `to`.
std::string rebase(const std::string& address, int from, const char* to)
{
    const size_t device = controllerPrefixLength(address);
    if (device >= address.size())
        return address;
    const long number = std::strtol(address.c_str() + device + 1, nullptr, from);
    char digits[16];
    std::snprintf(digits, sizeof digits, to, static_cast<unsigned>(number));
    return address.substr(0, device + 1) + digits;
}

// Whether the numbers of a converted text are rewritten: the octal setting is on and the
// driver numbers the address (after any controller prefix) in hexadecimal.
bool translatesNumbers(CPLCDriver& driver, const std::string& address, const std::string& text)
{
    return !text.empty() && driver.AddressBase(address.substr(controllerPrefixLength(address))) == kHexadecimalBase &&
           IsOctalTranslationOn();
}

struct CPUFamily {
    int32_t code;
    const char* driver;
    const char* otherDriver; // a second title of the family; null for none
    const char* protocol;
    const char* model;
};

// The families in the order their titles are compared.
constexpr CPUFamily kFamilies[] = {
    {1, "drv_mitsubishi_compact", nullptr, "Melsec FX CPU", "MelsecFXn"},
    {2, "drv_mitsubishi_a_direct", "drv_mitsubishi_a_pb", "Melsec A CPU", "MelsecA"},
    {3, "drv_mitsubishi_a_link", nullptr, "Melsec A C24", "MelsecA"},
    {8, "drv_mitsubishi_q_cpu", nullptr, "Melsec Q CPU", "Melsec_QnA"},
    {5, "drv_simatic7_profibus", nullptr, "SIS7DP", "S7_SIMATIC"},
    {4, "drv_simatic5_progport", "drv_simatic5_profibus", "SIS5PG", "S5PG_GER"},
    {6, "drv_ab_serial", nullptr, "Allen Bradley DF1", "MicroLogix"},
};
// What an unknown code stands for.
constexpr const CPUFamily& kFallbackFamily = kFamilies[1];

// A driver for the IO's controller, or failing that for controller 1.
CPLCDriver* driverOf(int32_t controller)
{
    CPLCDriver* driver = GetPlcDriver(controller);
    return driver ? driver : GetPlcDriver(1);
}

} // namespace

bool IsOctalTranslationOn()
{
    return SettingsStore::Instance().GetProfileInt("Settings", "OctalTranslation", 0) != 0;
}

std::string GetTerminalIOText(DIOValue& io)
{
    const std::string& address = io.GetAddress();
    CPLCDriver* driver = driverOf(io.GetDriverIndex(true));
    if (!driver || address.empty())
        return {};
    Terminal* terminal = GetCurrentTerminal();
    // The terminal reads an address without controller as controller 1's: one of the
    // project's default controller names it.
    if (terminal && terminal->UsesDriverAddressText())
        return io.GetExportText();
    const size_t prefix = controllerPrefixLength(address);
    std::string base;
    int32_t datatype = 0;
    short index = 0;
    if (!driver->SplitIO(address.substr(prefix), base, datatype, index))
        return {};
    std::string text = address.substr(0, prefix) + base;
    return translatesNumbers(*driver, address, text) ? rebase(text, 8, "%x") : text;
}

std::string TranslateIOText(const std::string& text)
{
    if (text.empty())
        return text;
    DIOValue received;
    received.SetText(text);
    const int32_t controller = received.GetDriverIndex(true);
    CPLCDriver* driver = driverOf(controller);
    if (!driver)
        return text;
    const std::string result = controller == 1 ? text + "@1" : text;
    return translatesNumbers(*driver, received.GetAddress(), result) ? rebase(result, 16, "%o") : result;
}

bool AddTerminalIO(TransferMessage& message, DIOValue& io)
{
    return message.AddString(GetTerminalIOText(io));
}

bool ReadTerminalIO(TransferMessage& message, DIOValue& io, bool takeEmpty)
{
    std::string text;
    if (!message.ReadString(text))
        return false;
    if (takeEmpty || !message.WasFieldEmpty())
        io.SetText(TranslateIOText(text));
    return true;
}

const char* YesNoOfBoolean(const DBoolean& field)
{
    return YesNoOf(field.GetValue() ? 1 : 0);
}

uint32_t UnsignedOf(DDataField& field)
{
    auto* number = dynamic_cast<DUnsigned*>(&field);
    return number ? number->GetValue() : 0;
}

const char* YesNoOf(int32_t flag)
{
    return flag != 0 ? "Y" : "N";
}

bool IsYesText(std::string_view text)
{
    return !text.empty() && (text[0] == 'Y' || text[0] == 'y');
}

int32_t ChoiceToFlag(int32_t choice)
{
    return choice == 2 ? 1 : 0;
}

int32_t ChoiceFromFlag(int32_t code, DEnumerated& field)
{
    field.SetValue(code == 1 ? 2 : 1);
    return field.GetValue();
}

int32_t TextAdjustToCode(int32_t adjust, bool flag)
{
    if (adjust == 1)
        return flag ? 2 : 0;
    if (adjust == 3)
        return 1;
    return flag ? 0 : 2;
}

int32_t TextAdjustFromCode(int32_t code, DFTextAdjust& field, bool flag)
{
    int32_t adjust = flag ? 2 : 1;
    if (code == 1)
        adjust = 3;
    else if (code == 2)
        adjust = flag ? 1 : 2;
    field.SetValue(adjust);
    return field.GetValue();
}

int32_t GetCPUFamilyOfDriver(const CDriverSelection& selection)
{
    const std::string& title = selection.GetDriver();
    for (const CPUFamily& family : kFamilies) {
        if (EqualsNoCase(title, family.driver) || (family.otherDriver && EqualsNoCase(title, family.otherDriver)))
            return family.code;
    }
    return 0;
}

int32_t GetDriverOfCPUFamily(int32_t code, CDriverSelection& selection)
{
    const CPUFamily* found = &kFallbackFamily;
    for (const CPUFamily& family : kFamilies) {
        if (family.code == code)
            found = &family;
    }
    selection = CDriverSelection(found->driver, found->protocol, found->model);
    return 0;
}

int32_t GetControllerCPUFamily()
{
    CDriverSelection selection;
    GetProjectDriverSelection(1, selection);
    return GetCPUFamilyOfDriver(selection);
}

bool SelectDriverOfCPUFamily(int32_t code)
{
    CDriverSelection wanted;
    GetDriverOfCPUFamily(code, wanted);
    CDriverSelection bound;
    GetProjectDriverSelection(1, bound);
    return wanted != bound && SelectProjectDriver(wanted, 1);
}

} // namespace td
