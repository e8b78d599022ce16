/*
 * Keeps class registrations as sections of an INI file and answers lookups from it. Each read or
 * write opens a store on the path that File() gives at that moment, so a change of the environment
 * variable, such as Scope makes, takes effect with the next call. RegisterClass writes a class's
 * sections through SetValue, LibraryOf reads the library path back, and UnregisterClass removes
 * the sections through DeleteKey. Relative library paths are both made and resolved against the
 * registry file's folder.
 */
#include "ComponentRegistry.h"

#include "ComRuntime.h"
#include "platform/SettingsStore.h"
#include "platform/TextCompare.h"

#include <dlfcn.h>

#include <cstdlib>

namespace td {

namespace fs = std::filesystem;

namespace {

// Every call reads the file afresh: each library of the process has its own copy of this
// code, and the file is what they share.
SettingsStore registryStore() { return SettingsStore(ComponentRegistry::File()); }

std::string classKey(const CLSID& clsid) { return "CLSID\\" + StringFromCLSID(clsid); }

} // namespace

fs::path ComponentRegistry::File()
{
    // A variable set to an empty string counts as unset.
    if (const char* file = std::getenv(kEnvironmentName); file && *file)
        return file;
    std::error_code error;
    // The link names the running program. If it can't be read, no exception is thrown: the path
    // stays empty and the result is the relative "components/registry.ini".
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return program.parent_path() / "components" / "registry.ini";
}

ComponentRegistry::Scope::Scope(const fs::path& file)
{
    // An unset variable leaves m_previous empty, which tells the destructor to remove the variable
    // instead of setting it to an empty string. Nested scopes must end in reverse order to restore
    // the right file.
    if (const char* previous = std::getenv(kEnvironmentName))
        m_previous = previous;
    ::setenv(kEnvironmentName, file.c_str(), 1);
}

ComponentRegistry::Scope::~Scope()
{
    if (m_previous)
        ::setenv(kEnvironmentName, m_previous->c_str(), 1);
    else
        ::unsetenv(kEnvironmentName);
}

std::optional<std::string> ComponentRegistry::GetValue(const std::string& key, const std::string& name)
{
    const SettingsStore store = registryStore();
    // Asked first so that an absent value differs from one stored empty, as RegisterClass does for
    // "Programmable".
    if (!store.HasValue(key, name))
        return std::nullopt;
    return store.GetProfileString(key, name);
}

bool ComponentRegistry::SetValue(const std::string& key, const std::string& name, const std::string& value)
{
    return registryStore().WriteProfileString(key, name, value);
}

bool ComponentRegistry::DeleteKey(const std::string& key)
{
    SettingsStore store = registryStore();
    bool saved = true;
    // The backslash added to the prefix spares neighbouring names: deleting "Satchel.JQSatchel"
    // takes "Satchel.JQSatchel\CurVer" with it but leaves "Satchel.JQSatchel.1". A failed deletion
    // doesn't stop the loop; it only makes the answer false.
    for (const std::string& section : store.GetSectionNames())
        if (EqualsNoCase(section, key) || StartsWithNoCase(section, key + "\\"))
            saved = store.DeleteSection(section) && saved;
    return saved;
}

fs::path ComponentRegistry::LibraryOf(const CLSID& clsid)
{
    const auto library = GetValue(classKey(clsid) + "\\InprocServer32");
    if (!library || library->empty())
        return {};
    // Made whole here: a library loaded through "folder/../.." keeps that name, and a
    // folder on the way may be gone when the name is used again.
    const fs::path path(*library);
    return (path.is_absolute() ? path : File().parent_path() / path).lexically_normal();
}

bool ComponentRegistry::RegisterClass(const ServerClass& server, const fs::path& library)
{
    const std::string clsid = StringFromCLSID(server.clsid);
    const std::string key = classKey(server.clsid);
    std::error_code error;
    // A relative path lets the registry and the libraries move together: /b/lib/x.so with the
    // registry in /b/components is stored as ../lib/x.so. If no relative path can be made, the
    // absolute one is stored.
    fs::path stored = fs::relative(fs::absolute(library, error), fs::absolute(File(), error).parent_path(), error);
    if (error || stored.empty())
        stored = fs::absolute(library, error);
    bool saved = true;
    const auto set = [&](const std::string& section, const std::string& name, const std::string& value) {
        // SetValue stands before the && so that the remaining values are still written after one
        // has failed.
        saved = SetValue(section, name, value) && saved;
    };
    set(server.progId, kDefaultName, server.description);
    set(server.progId + "\\CLSID", kDefaultName, clsid);
    set(server.versionIndependentProgId, kDefaultName, server.description);
    set(server.versionIndependentProgId + "\\CLSID", kDefaultName, clsid);
    set(server.versionIndependentProgId + "\\CurVer", kDefaultName, server.progId);
    set(key, kDefaultName, server.description);
    set(key + "\\ProgID", kDefaultName, server.progId);
    set(key + "\\VersionIndependentProgID", kDefaultName, server.versionIndependentProgId);
    set(key + "\\Programmable", kDefaultName, "");
    set(key + "\\InprocServer32", kDefaultName, stored.string());
    set(key + "\\InprocServer32", "ThreadingModel", "Apartment");
    set(key + "\\TypeLib", kDefaultName, StringFromCLSID(server.typeLibrary));
    // The section's name alone records the category; its value stays empty.
    for (const Guid& category : server.categories)
        set(key + "\\Implemented Categories\\" + StringFromCLSID(category), kDefaultName, "");
    return saved;
}

bool ComponentRegistry::UnregisterClass(const ServerClass& server)
{
    // All three deletions run even if one fails. Sections under "Component Categories" stay, since
    // other classes may belong to the same category.
    bool saved = DeleteKey(classKey(server.clsid));
    saved = DeleteKey(server.progId) && saved;
    return DeleteKey(server.versionIndependentProgId) && saved;
}

bool ComponentRegistry::RegisterCategory(const Guid& category, const std::string& locale, const std::string& name)
{
    return SetValue("Component Categories\\" + StringFromCLSID(category), locale, name);
}

fs::path ComponentRegistry::ThisLibrary()
{
    // The address of this very function tells the dynamic linker which loaded file holds it.
    Dl_info info{};
    if (!::dladdr(reinterpret_cast<void*>(&ComponentRegistry::ThisLibrary), &info) || !info.dli_fname)
        return {};
    return fs::path(info.dli_fname).lexically_normal();
}

} // namespace td
