#include "platform/DynamicLibrary.h"

#include <dlfcn.h>

#include <utility>

namespace td {

DynamicLibrary::DynamicLibrary(const std::string& path)
    // RTLD_LOCAL: every plug-in exports the same names and must not see another's.
    : m_handle(::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL))
{
}

DynamicLibrary::~DynamicLibrary()
{
    Close();
}

void* DynamicLibrary::Symbol(const char* name) const
{
    return m_handle ? ::dlsym(m_handle, name) : nullptr;
}

void DynamicLibrary::Close()
{
    if (m_handle)
        ::dlclose(std::exchange(m_handle, nullptr));
}

} // namespace td
