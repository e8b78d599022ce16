#pragma once
// A driver plug-in loaded with dlopen from the driver folder (or any path), its exports
// called by their plain names as the host binds them, and one driver object of it.

#include "LdInterface.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace td::test {

inline std::string DriverPath(const std::string& title)
{
    return std::string(TD_DRIVER_DIR) + "/" + title + ".so";
}

class PluginLibrary {
public:
    explicit PluginLibrary(const std::string& path) : m_library(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL))
    {
        if (!m_library)
            m_error = dlerror();
    }
    ~PluginLibrary()
    {
        if (m_library)
            dlclose(m_library);
    }
    PluginLibrary(const PluginLibrary&) = delete;
    PluginLibrary& operator=(const PluginLibrary&) = delete;

    bool Loaded() const { return m_library != nullptr; }
    const std::string& Error() const { return m_error; }
    void* Symbol(const char* name) const { return m_library ? dlsym(m_library, name) : nullptr; }

private:
    void* m_library;
    std::string m_error;
};

// The export of the library, typed by the interface header.
#define LD_OF(library, name) (reinterpret_cast<decltype(&::name)>((library).Symbol(#name)))

// Messages the library shows, caught by its message hook instead of a message box.
struct ShownMessage {
    std::string text;
    std::string caption;
    int icon;
};

inline std::vector<ShownMessage>& ShownMessages()
{
    static std::vector<ShownMessage> messages;
    return messages;
}

inline void RecordMessage(const char* text, const char* caption, int icon)
{
    ShownMessages().push_back({text, caption, icon});
}

inline void HookMessages(const PluginLibrary& library)
{
    using Hook = void (*)(const char*, const char*, int);
    auto setHook = reinterpret_cast<void (*)(Hook)>(library.Symbol("LdSetMessageHook"));
    ASSERT_NE(setHook, nullptr);
    setHook(&RecordMessage);
    ShownMessages().clear();
}

// One driver object of a library, with the address exports wrapped for tables of cases.
class DriverSession {
public:
    explicit DriverSession(const PluginLibrary& library) : m_library(library)
    {
        short out1 = 0, out2 = 0;
        m_handle = LD_OF(m_library, ld_Init)(4096, &out1, &out2);
    }
    ~DriverSession()
    {
        if (m_handle)
            LD_OF(m_library, ld_Exit)(m_handle);
    }
    DriverSession(const DriverSession&) = delete;
    DriverSession& operator=(const DriverSession&) = delete;

    int Handle() const { return m_handle; }
    const PluginLibrary& Library() const { return m_library; }

    int LastError() const { return LD_OF(m_library, ld_GetLastError)(0); }
    std::string LastErrorText() const
    {
        char text[256];
        return LD_OF(m_library, ld_GetLastErrorText)(0, text, sizeof text) ? text : "<no text>";
    }

    bool Valid(const char* io) const { return LD_OF(m_library, ld_ValidateIO)(m_handle, io) == 1; }
    // The address offset further, or "<error n>".
    std::string Add(const char* io, int offset) const
    {
        char out[256];
        if (LD_OF(m_library, ld_AddIO)(m_handle, io, offset, out, sizeof out) != 1)
            return "<error " + std::to_string(LastError()) + ">";
        return out;
    }
    // The address as the driver writes it back.
    std::string Formatted(const char* io) const { return Add(io, 0); }
    short IsDigital(const char* io) const { return LD_OF(m_library, ld_IsDigital)(m_handle, io); }
    short IsAnalog(const char* io) const { return LD_OF(m_library, ld_IsAnalog)(m_handle, io); }

    struct Split {
        short result;
        std::string base;
        int datatype;
        short index;
    };
    Split SplitIO(const char* io, short len = 256) const
    {
        char base[256] = "untouched";
        Split split{0, {}, -1, -1};
        split.result = LD_OF(m_library, ld_SplitIO)(m_handle, io, base, len, &split.datatype, &split.index);
        split.base = base;
        return split;
    }
    std::string BuildIO(const char* base, int datatype, short index) const
    {
        char out[256];
        if (LD_OF(m_library, ld_BuildIO)(m_handle, base, datatype, index, out, sizeof out) != 1)
            return "<error " + std::to_string(LastError()) + ">";
        return out;
    }

    short SetConfiguration(const char* key, const char* value) const
    {
        LD_OF(m_library, ld_StartConfigurationStrings)(m_handle);
        LD_OF(m_library, ld_SetConfigurationString)(m_handle, key, value);
        return LD_OF(m_library, ld_EndConfigurationStrings)(m_handle);
    }
    std::string Transaction() const
    {
        char text[1024];
        if (!LD_OF(m_library, ld_GetConfigurationTransactionString)(m_handle, text, sizeof text))
            return "<failed>";
        return text;
    }

private:
    const PluginLibrary& m_library;
    int m_handle = 0;
};

// A test suite on one plug-in of the driver folder, named by Suite::kTitle: the library is
// loaded once for the suite and every test gets a driver object of its own.
template <typename Suite>
class PluginDriverTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_library = std::make_unique<PluginLibrary>(DriverPath(Suite::kTitle)); }
    static void TearDownTestSuite() { s_library.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(s_library->Loaded()) << s_library->Error();
        m_driver = std::make_unique<DriverSession>(*s_library);
        ASSERT_NE(m_driver->Handle(), 0);
    }

    const PluginLibrary& Library() const { return *s_library; }
    DriverSession& Driver() { return *m_driver; }

    static inline std::unique_ptr<PluginLibrary> s_library;
    std::unique_ptr<DriverSession> m_driver;
};

} // namespace td::test
