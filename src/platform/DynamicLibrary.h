#pragma once
// A shared library loaded at run time and its exported symbols, looked up by name. The
// library is resolved whole when it loads, so a library with unresolved references fails
// to load instead of failing later in the middle of a call.

#include <string>

namespace td {

class DynamicLibrary {
public:
    // Loads the library at path; IsLoaded tells whether that worked.
    explicit DynamicLibrary(const std::string& path);
    ~DynamicLibrary();
    DynamicLibrary(const DynamicLibrary&) = delete;
    DynamicLibrary& operator=(const DynamicLibrary&) = delete;

    bool IsLoaded() const { return m_handle != nullptr; }
    // The address of an exported symbol, null when the library does not export it.
    void* Symbol(const char* name) const;
    // Releases the library; its symbols must not be used afterwards.
    void Close();

private:
    void* m_handle = nullptr;
};

} // namespace td
