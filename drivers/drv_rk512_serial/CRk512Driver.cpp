/*
 * Fits S5 operands to the driver interface, with an empty configuration record and fixed serial
 * defaults. Most address work is left to the base classes; SplitIO adds a step for 32-bit types.
 * The address model is rebuilt from the selected model name on each request.
 */
#include "CRk512Driver.h"

#include "CSerialFormDriver.h"

#include "LdAddressText.h"
#include "LdErrors.h"

namespace td {

namespace {

constexpr char kEnglishModel[] = "S5_3964R/RK512_ENG";

void noDefaults(LdConfigBlock&) {}

int serialDefaults(LdSerialCommPar& par)
{
    par = {9600, 'E', 1, 8};
    return 0;
}

const LdConfigDescription kRk512Config = {{}, 0, noDefaults, serialDefaults};

} // namespace

CRk512Driver::CRk512Driver() : CLdFloatExponentDriver(&kRk512Config) {}

short CRk512Driver::IsFunctionSupported(short function)
{
    return SerialFunctionSupported(function);
}

short CRk512Driver::SplitIO(const char* io, char* base, short len, int* datatype, short* index)
{
    const Rk512AddressModel model = AddressModel();
    Rk512Address address;
    if (!CLdFloatExponentDriver::SplitIO(io, base, len, datatype, index) || !model.Parse(io, address))
        return 0;
    if (!address.IsAnalog() || !Rk512IsLongType(address.typeCode))
        return 1;
    // The base class has already set data type and index, so only the base text is written anew.
    // Code 2 makes Format choose the "D" form, as in "DB1.DD5".
    address.typeCode = 2;
    address.index = 0;
    std::string text;
    model.Format(address, text);
    return LdCopyString(base, len, text);
}

short CRk512Driver::GetConfigurationString(short, char* key, short keyLen, char* value, short valueLen)
{
    return LdCopyString(key, keyLen, "") && LdCopyString(value, valueLen, "");
}

Rk512AddressModel CRk512Driver::AddressModel() const
{
    // The comparison ignores case, and a name other than the English one selects the German
    // letters.
    return {LdUpperCopy(SelectedModelName()) == kEnglishModel};
}

} // namespace td
