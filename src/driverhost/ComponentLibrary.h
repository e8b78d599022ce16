#pragma once
// The components the designer loads at run time (the IO naming module, a tag server):
// each a shared library named by a value of the settings section "Components", a relative
// path lying beside the program, with one export that makes an object.

#include <memory>
#include <string>

namespace td {

class DynamicLibrary;

inline constexpr const char* kComponentSection = "Components";

// The export named symbol of the library the settings value key names (defaultPath when
// unset); null when the value is empty or the library or export cannot be found. library
// then keeps the library loaded.
void* FindComponentExport(const char* key, const char* defaultPath, const char* symbol,
                          std::shared_ptr<DynamicLibrary>& library);

// Owns object (made by a component) and keeps its library loaded while it lives; null for
// no object.
template <class Object>
std::shared_ptr<Object> OwnComponentObject(Object* object, std::shared_ptr<DynamicLibrary> library)
{
    if (!object)
        return nullptr;
    return std::shared_ptr<Object>(object, [library](Object* owned) { delete owned; });
}

} // namespace td
