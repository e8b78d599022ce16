#pragma once
// A driver plug-in loaded from the driver folder with dlopen, and one driver object of it
// opened with ld_Init, with the address and configuration calls the tests make most often.

#include "support/PluginLibrary.h"

#include <map>
#include <optional>
#include <span>
#include <string>

using DriverPlugin = td::test::PluginLibrary;

// The plug-in of the name, loaded once per test program.
inline DriverPlugin& LoadedPlugin(const std::string& name)
{
    static std::map<std::string, DriverPlugin> plugins;
    auto found = plugins.find(name);
    if (found == plugins.end())
        found = plugins.try_emplace(name, td::test::DriverPath(name)).first;
    return found->second;
}

// Calls an export of the session's plug-in by its plain name, typed by the interface header.
#define LDX(name) (reinterpret_cast<decltype(&::name)>(m_plugin->Symbol(#name)))

class DriverSession {
public:
    explicit DriverSession(const std::string& name) : m_plugin(&LoadedPlugin(name))
    {
        if (!m_plugin->Loaded())
            return;
        short out1 = 0, out2 = 0;
        m_handle = LDX(ld_Init)(0, &out1, &out2);
    }
    ~DriverSession()
    {
        if (m_handle)
            LDX(ld_Exit)(m_handle);
    }
    DriverSession(const DriverSession&) = delete;
    DriverSession& operator=(const DriverSession&) = delete;

    bool Open() const { return m_handle != 0; }
    std::string LoadError() const { return m_plugin->Error(); }
    int Handle() const { return m_handle; }
    const DriverPlugin& Plugin() const { return *m_plugin; }

    short LastError() const { return LDX(ld_GetLastError)(m_handle); }
    std::string LastErrorText() const
    {
        char text[256];
        return LDX(ld_GetLastErrorText)(m_handle, text, sizeof text) ? text : "<no text>";
    }

    short Select(const char* protocol, const char* model) { return LDX(ld_SelectPLCModel)(m_handle, protocol, model); }
    short Validate(const std::string& io) const { return LDX(ld_ValidateIO)(m_handle, io.c_str()); }
    short IsDigital(const std::string& io) const { return LDX(ld_IsDigital)(m_handle, io.c_str()); }
    short IsAnalog(const std::string& io) const { return LDX(ld_IsAnalog)(m_handle, io.c_str()); }

    // The result text, or empty when the export failed.
    std::optional<std::string> Add(const std::string& io, int offset) const
    {
        char out[64];
        if (!LDX(ld_AddIO)(m_handle, io.c_str(), offset, out, sizeof out))
            return std::nullopt;
        return out;
    }
    std::optional<int> Subtract(const std::string& a, const std::string& b) const
    {
        int diff = 0;
        if (!LDX(ld_SubtractIO)(m_handle, a.c_str(), b.c_str(), &diff))
            return std::nullopt;
        return diff;
    }
    std::optional<short> Compare(const std::string& a, const std::string& b) const
    {
        short cmp = 0;
        if (!LDX(ld_CmpIO)(m_handle, a.c_str(), b.c_str(), &cmp))
            return std::nullopt;
        return cmp;
    }
    // Base text, mask and index of an address.
    struct Split {
        std::string base;
        int datatype;
        short index;
    };
    std::optional<Split> SplitIO(const std::string& io) const
    {
        char base[64];
        int datatype = 0;
        short index = 0;
        if (!LDX(ld_SplitIO)(m_handle, io.c_str(), base, sizeof base, &datatype, &index))
            return std::nullopt;
        return Split{base, datatype, index};
    }
    std::optional<std::string> BuildIO(const std::string& base, int datatype, short index) const
    {
        char out[64];
        if (!LDX(ld_BuildIO)(m_handle, base.c_str(), datatype, index, out, sizeof out))
            return std::nullopt;
        return out;
    }
    short IsDatatypeSupported(const std::string& io, int datatype) const
    {
        return LDX(ld_IsDatatypeSupported)(m_handle, io.c_str(), datatype);
    }

    // Key and value of the configuration string of the index.
    std::optional<std::pair<std::string, std::string>> ConfigString(short index) const
    {
        char key[64], value[64];
        if (!LDX(ld_GetConfigurationString)(m_handle, index, key, sizeof key, value, sizeof value))
            return std::nullopt;
        return std::make_pair(std::string(key), std::string(value));
    }
    std::string ConfigValue(const std::string& key) const
    {
        const short count = LDX(ld_GetNoOfConfigurationStrings)(m_handle);
        for (short i = 0; i < count; ++i) {
            const auto pair = ConfigString(i);
            if (pair && pair->first == key)
                return pair->second;
        }
        return "<no key " + key + ">";
    }
    // Sets the pairs as one configuration; the result of ld_EndConfigurationStrings.
    short Configure(std::initializer_list<std::pair<const char*, const char*>> pairs)
    {
        return Configure(std::span(pairs.begin(), pairs.size()));
    }
    short Configure(std::span<const std::pair<const char*, const char*>> pairs)
    {
        LDX(ld_StartConfigurationStrings)(m_handle);
        for (const auto& [key, value] : pairs)
            LDX(ld_SetConfigurationString)(m_handle, key, value);
        return LDX(ld_EndConfigurationStrings)(m_handle);
    }

private:
    DriverPlugin* m_plugin;
    int m_handle = 0;
};
