// Object codes and IO type codes of the terminal format as the root Terminal answers
// them; the models that differ override them (models/ZevCodes.cpp, models/TaviroCodes.cpp).

#include "terminal/models/ObjectCodes.h"

#include "compiler/TObject.h"
#include "core/DBase.h"
#include "core/FindField.h"
#include "core/TypeRegistrySeam.h"
#include "core/fields/DIOValue.h"
#include "terminal/Terminal.h"

namespace td {

namespace {

struct DatatypeCode {
    uint32_t mask;
    uint32_t code;
};

// Masks and their codes; reading a code gives the first mask listed for it.
constexpr DatatypeCode kDatatypeCodes[] = {
    {0x8, 1}, {0x10, 2}, {0x20, 2}, {0x40, 3}, {0x80, 7}, {0x100, 8},
};

} // namespace

DBoolean* FindFilledField(DBase& object)
{
    return FindBooleanField(object, "Filled");
}

uint32_t EncodeIODatatype(const DIOValue& value)
{
    const uint32_t mask = value.GetDatatype() & ~uint32_t{1};
    for (const DatatypeCode& entry : kDatatypeCodes)
        if (entry.mask == mask)
            return entry.code;
    return 0;
}

bool DecodeIODatatype(DIOValue& value, uint32_t code)
{
    for (const DatatypeCode& entry : kDatatypeCodes) {
        if (entry.code == (code & 0xF)) {
            value.SetDatatype(entry.mask);
            return true;
        }
    }
    return false;
}

const char* Terminal::GetObjectCode(DBase& object)
{
    TObject* converter = GetTOForType(object.GetTypeId());
    return converter ? converter->GetObjectCode(object) : nullptr;
}

const char* Terminal::GetTypeObjectCode(int32_t typeId)
{
    TObject* converter = GetTOForType(typeId);
    return converter ? converter->GetTypeCode() : nullptr;
}

// Each model family lists its own codes.
int32_t Terminal::GetTypeIdOfObjectCode(const char*)
{
    return 0;
}

std::unique_ptr<DBase> Terminal::CreateObjectOfCode(const char* code)
{
    if (!code)
        return nullptr;
    const int32_t typeId = GetTypeIdOfObjectCode(code);
    if (typeId == 0)
        return nullptr;
    return std::unique_ptr<DBase>(CreateObjectOfType(typeId));
}

// The layouts of the IO type codes belong to the model families.
bool Terminal::DecodeIOType(DIOValue&, int32_t)
{
    return false;
}

int32_t Terminal::EncodeIOType(DIOValue&)
{
    return 0;
}

} // namespace td
