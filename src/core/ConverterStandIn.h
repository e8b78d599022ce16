#pragma once
// Stand-in for the terminal's converters until the terminal and compiler are built. The
// current terminal has a converter only for the type ids a test installs one for; with
// none installed every type is unsupported. Delete this file and ConverterStandIn.cpp
// when GetConverterForType and the converter operations are defined with TObject.

#include <cstdint>

namespace td {

class DBase;
class TransferMessage;

// What one installed converter answers for objects of its type.
class StandInConverter {
public:
    virtual ~StandInConverter() = default;
    virtual bool Put(TransferMessage& message, DBase& object) = 0;
    virtual bool Get(TransferMessage& message, DBase& object) = 0;
    virtual int32_t GetCompiledSize(DBase& object) = 0;
};

// Installs a converter (not owned) for a type id; null removes it.
void SetStandInConverter(int typeId, StandInConverter* converter);
void ResetStandInConverters();

} // namespace td
