// Stand-in for the terminal's converters until the terminal and compiler are built (see
// ConverterStandIn.h). The object protocol only passes the TObject pointer back to the
// operations below, so an installed StandInConverter travels as that pointer.

#include "core/ConverterStandIn.h"

#include "core/ConverterSeam.h"

#include <map>

namespace td {

namespace {

std::map<int, StandInConverter*>& installedConverters()
{
    static std::map<int, StandInConverter*> converters;
    return converters;
}

StandInConverter& asStandIn(TObject& converter)
{
    return *reinterpret_cast<StandInConverter*>(&converter);
}

} // namespace

TObject* GetConverterForType(int typeId)
{
    const auto& converters = installedConverters();
    const auto it = converters.find(typeId);
    return it == converters.end() ? nullptr : reinterpret_cast<TObject*>(it->second);
}

bool PutWithConverter(TObject& converter, TransferMessage& message, DBase& object)
{
    return asStandIn(converter).Put(message, object);
}

bool GetWithConverter(TObject& converter, TransferMessage& message, DBase& object)
{
    return asStandIn(converter).Get(message, object);
}

int32_t GetCompiledSizeWithConverter(TObject& converter, DBase& object)
{
    return asStandIn(converter).GetCompiledSize(object);
}

void SetStandInConverter(int typeId, StandInConverter* converter)
{
    if (converter)
        installedConverters()[typeId] = converter;
    else
        installedConverters().erase(typeId);
}

void ResetStandInConverters()
{
    installedConverters().clear();
}

} // namespace td
