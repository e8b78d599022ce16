#pragma once
// A temporary component registry that lists libSatchel.so and the program's fixture
// libraries, each registered through its own DllRegisterServer, and helpers to make bags,
// text streams and fixture objects through it.

#include "ComRuntime.h"
#include "ComponentRegistry.h"
#include "FixtureRecord.h"
#include "ISatchel.h"
#include "platform/DynamicLibrary.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace td::testing {

inline const std::string kSatchelLibrary = std::string(TD_COMPONENT_DIR) + "/libSatchel.so";

class SatchelEnvironment : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = folder(::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::copy_file(registeredOnce(), m_dir / "registry.ini");
        m_registry = std::make_unique<ComponentRegistry::Scope>(m_dir / "registry.ini");
    }
    void TearDown() override
    {
        m_registry.reset();
        std::error_code ignored;
        std::filesystem::permissions(m_dir, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(m_dir, ignored);
    }

    // A fresh folder beside the others of this run (library paths in a registry are relative
    // to its folder, so every copy of the registry sits at the same depth).
    static std::filesystem::path folder(const std::string& name)
    {
        const auto dir = std::filesystem::temp_directory_path() / ("satchel-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        return dir;
    }

    // A registry file in which both libraries registered themselves through their own
    // DllRegisterServer, made once a run; each test works on a copy of it.
    static std::filesystem::path registeredOnce()
    {
        struct Registered {
            std::filesystem::path file = folder("registry") / "registry.ini";
            Registered()
            {
                ComponentRegistry::Scope scope(file);
                for (const std::string& library : libraries()) {
                    DynamicLibrary module(library);
                    const auto registerServer = module.IsLoaded() ? reinterpret_cast<DllRegisterServerFunction>(
                                                                        module.Symbol(kDllRegisterServerName))
                                                                  : nullptr;
                    EXPECT_TRUE(registerServer && registerServer() == S_OK) << library;
                }
            }
            ~Registered()
            {
                std::error_code ignored;
                std::filesystem::remove_all(file.parent_path(), ignored);
            }
        };
        static const Registered registered;
        return registered.file;
    }

    // libSatchel.so and the fixture libraries of the program (TD_COMPONENT_FIXTURES, paths
    // separated by ':').
    static std::vector<std::string> libraries()
    {
        std::vector<std::string> all{kSatchelLibrary};
        std::istringstream fixtures(TD_COMPONENT_FIXTURES);
        for (std::string library; std::getline(fixtures, library, ':');)
            all.push_back(library);
        return all;
    }

    template <class T>
    ComPtr<T> create(const CLSID& clsid, const IID& iid)
    {
        ComPtr<T> object;
        EXPECT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_ALL, iid, object.PutVoid()), S_OK);
        return object;
    }
    ComPtr<IJQSatchel> newBag() { return create<IJQSatchel>(CLSID_JQSatchel, IID_IJQSatchel); }
    ComPtr<fixture::IFixtureRecord> newFixture(const CLSID& clsid)
    {
        return create<fixture::IFixtureRecord>(clsid, fixture::IID_IFixtureRecord);
    }

    // A memory stream (a bag node's own) holding text, positioned at its start.
    ComPtr<IStream> newText(const std::string& text = {})
    {
        ComPtr<IStream> stream;
        newBag()->QueryInterface(IID_IStream, stream.PutVoid());
        stream->Write(text.data(), static_cast<uint32_t>(text.size()), nullptr);
        stream->Seek(0, STREAM_SEEK_SET, nullptr);
        return stream;
    }
    static std::string textOf(IStream* stream)
    {
        stream->Seek(0, STREAM_SEEK_SET, nullptr);
        std::string text;
        char buffer[256];
        uint32_t read = 0;
        while (SUCCEEDED(stream->Read(buffer, sizeof buffer, &read)) && read)
            text.append(buffer, read);
        return text;
    }
    static std::string fileText(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void writeFile(const std::filesystem::path& path, const std::string& text)
    {
        std::ofstream(path, std::ios::binary) << text;
    }
    std::u16string path(const std::string& name) const
    {
        const std::string full = (m_dir / name).string();
        return std::u16string(full.begin(), full.end());
    }

    std::filesystem::path m_dir;
    std::unique_ptr<ComponentRegistry::Scope> m_registry;
};

inline std::string Begin(const CLSID& clsid, const std::string& progId, const std::string& name)
{
    return "Begin " + StringFromCLSID(clsid) + " " + progId + " " + name + "\r\n";
}

} // namespace td::testing
