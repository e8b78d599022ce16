#include "LdInstanceTable.h"

#include "CLdDriverInterface.h"
#include "LdErrors.h"
#include "LdInterface.h"

#include <new>
#include <vector>

namespace {

constexpr int kGrowthStep = 10;

// The vector's size is the table's capacity; a null slot is free.
std::vector<std::unique_ptr<CLdDriverInterface>> slots;
int occupied = 0;

} // namespace

int LdAddInstance(std::unique_ptr<CLdDriverInterface> object)
{
    if (!object)
        return LdSetError(LD_ERR_INVALID_PARAMETER);
    const int capacity = static_cast<int>(slots.size());
    if (occupied < capacity) {
        for (int i = 0; i < capacity; ++i) {
            if (!slots[i]) {
                slots[i] = std::move(object);
                ++occupied;
                return i + 1;
            }
        }
    }
    if (capacity >= kLdInstanceTableGrowthLimit)
        return LdSetError(LD_ERR_MEMORY);
    try {
        slots.resize(capacity + kGrowthStep);
    } catch (const std::bad_alloc&) {
        return LdSetError(LD_ERR_MEMORY);
    }
    slots[capacity] = std::move(object);
    ++occupied;
    return capacity + 1;
}

short LdRemoveInstance(int handle)
{
    if (!LdCheckHandle(handle))
        return 0;
    slots[handle - 1].reset();
    if (--occupied == 0) {
        slots.clear();
        slots.shrink_to_fit();
    }
    return 1;
}

short LdCheckHandle(int handle)
{
    if (handle < 1 || handle > static_cast<int>(slots.size()) || !slots[handle - 1])
        return LdSetError(LD_ERR_INVALID_HANDLE);
    return 1;
}

CLdDriverInterface* LdGetInstance(int handle)
{
    return LdCheckHandle(handle) ? slots[handle - 1].get() : nullptr;
}
