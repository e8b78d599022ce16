#pragma once
// The one way a model creates a descriptor its Terminal owns: on the first call, kept in
// the terminal's field and handed out again on every later call. When memory runs out the
// field stays null and the caller treats the model as lacking the thing.

#include <memory>
#include <new>
#include <utility>

namespace td {

template <typename Created, typename Field, typename... Args>
Field* CreateOnce(Field*& field, Args&&... args)
{
    if (!field) {
        try {
            field = new Created(std::forward<Args>(args)...);
        } catch (const std::bad_alloc&) {
            field = nullptr;
        }
    }
    return field;
}

// A new object for the caller to own; null when memory runs out.
template <typename Created, typename Owner>
std::unique_ptr<Owner> CreateOwnedOrNull()
{
    try {
        return std::make_unique<Created>();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

} // namespace td
