/*
 * Walks an object's function container and hands each function to the converter of its type, under
 * one number scope for the whole container and a shorter one around each function's put.
 */
#include "compiler/graphics/TOFuncContainer.h"

#include "core/DFuncContainer.h"
#include "core/FunctionNumberScope.h"
#include "core/ProjectSeam.h"

#include <vector>

namespace td {

int32_t TOFuncContainer::Put(TransferMessage& message, DBase& object)
{
    auto* functions = dynamic_cast<DFuncContainer*>(&object);
    if (!functions)
        return 0;
    // Each function's record carries the number of its owner, which the owner's put drew.
    const uint16_t number = CurrentProjectFunctionNumber();
    FunctionNumberScope container(*functions, number);
    std::vector<DBase*> children;
    functions->CollectChildren(children);
    int32_t result = 1;
    for (DBase* function : children) {
        FunctionNumberScope numbered(*function, number);
        ObjectConverter* converter = GetConverterForType(function->GetTypeId());
        // A type without a converter counts as a failure too, and a later success does not reset
        // the 0.
        if (!converter || converter->Put(message, *function) == 0)
            result = 0;
    }
    return result;
}

} // namespace td
