// Stand-in for the terminal's converters until the terminal and compiler are built: the
// current terminal has no converter for any type. Delete this file when
// GetConverterForType and the converter operations are defined with TObject.

#include "core/ConverterSeam.h"

#include <stdexcept>

namespace td {

TObject* GetConverterForType(int)
{
    return nullptr;
}

// No converter exists while this stand-in is in place, so these are never reached.
bool PutWithConverter(TObject&, TransferMessage&, DBase&)
{
    throw std::logic_error("no converters before the compiler is built");
}

bool GetWithConverter(TObject&, TransferMessage&, DBase&)
{
    throw std::logic_error("no converters before the compiler is built");
}

int32_t GetCompiledSizeWithConverter(TObject&, DBase&)
{
    throw std::logic_error("no converters before the compiler is built");
}

} // namespace td
