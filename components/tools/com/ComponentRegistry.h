#pragma once
// The component registry: an INI file in place of the system registry's class entries. One
// section per key path ("CLSID\{...}\InprocServer32", "Satchel.JQSatchel.1", "Component
// Categories\{...}"), the default value under the name "@", library paths relative to the
// file's folder. Names compare without regard to case; every write goes through a
// temporary file. The file is process-wide state: by default registry.ini in the
// components folder beside the program; the environment variable TD_COMPONENT_REGISTRY
// names another one (so every library of the process sees the same file), which
// ComponentRegistry::Scope switches.

#include "ComBase.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace td {

class ComponentRegistry {
public:
    static constexpr const char* kEnvironmentName = "TD_COMPONENT_REGISTRY";
    static constexpr const char* kDefaultName = "@";

    static std::filesystem::path File();

    // Uses another registry file until the scope ends.
    class Scope {
    public:
        explicit Scope(const std::filesystem::path& file);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        std::optional<std::string> m_previous;
    };

    static std::optional<std::string> GetValue(const std::string& key, const std::string& name = kDefaultName);
    static bool SetValue(const std::string& key, const std::string& name, const std::string& value);
    static bool SetDefault(const std::string& key, const std::string& value) { return SetValue(key, kDefaultName, value); }
    // Removes the key and every key below it.
    static bool DeleteKey(const std::string& key);

    // The library that serves a class, empty when none is registered.
    static std::filesystem::path LibraryOf(const CLSID& clsid);

    // What one class registers, as the registration scripts of a component name it.
    struct ServerClass {
        CLSID clsid;
        std::string description;               // "JQSatchel Class"
        std::string progId;                    // "Satchel.JQSatchel.1"
        std::string versionIndependentProgId;  // "Satchel.JQSatchel"
        Guid typeLibrary;
        std::vector<Guid> categories;          // implemented categories
    };
    // Writes the class's keys with library as its in-process server.
    static bool RegisterClass(const ServerClass& server, const std::filesystem::path& library);
    // Removes the class's keys and its ProgIDs.
    static bool UnregisterClass(const ServerClass& server);
    // A component category with its name under the locale id (409: English).
    static bool RegisterCategory(const Guid& category, const std::string& locale, const std::string& name);

    // The file of the library that holds the calling code (the component being registered).
    static std::filesystem::path ThisLibrary();
};

} // namespace td
