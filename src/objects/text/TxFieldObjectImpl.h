#pragma once
// The converter questions of TxFieldObject, for the source file of each dynamic text class,
// which instantiates the template with its converter family.

#include "compiler/TObject.h"
#include "objects/text/TxFieldObject.h"

namespace td {

template <class Self, class Family>
Family* TxFieldObject<Self, Family>::Converter()
{
    return GetFamilyConverter<Family>(Self::kTypeId);
}

template <class Self, class Family>
void TxFieldObject<Self, Family>::ApplyDefaults()
{
    if (Family* converter = Converter())
        converter->SetDefaults(static_cast<Self&>(*this));
}

template <class Self, class Family>
int32_t TxFieldObject<Self, Family>::CheckObject(DDataField** failing)
{
    Family* converter = Converter();
    DDataField* field = nullptr;
    return converter ? converter->CheckAll(static_cast<Self&>(*this), failing ? failing : &field) : 0;
}

} // namespace td
