#pragma once
// The fixture of the project file tests: a driver folder with the two test plug-ins and the
// internal driver, a folder for the files written, a populated project of a terminal with
// two controllers and internal variables, and the name lists registered where a test needs
// them.

#include "ProjectFixture.h"

#include "../terminal/ModelFactory.h"
#include "core/TypeRegistry.h"
#include "driverhost/DDriverConfig.h"
#include "driverhost/DIONamingContainer.h"
#include "platform/Files.h"
#include "platform/ProgressSink.h"
#include "project/ProjectFile.h"
#include "project/ProjectFileSeam.h"
#include "terminal/TerminalCatalogue.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace td::test {

inline constexpr const char* kHeaderLine = "; TAVIRO PROG import/export file";
// Two controllers and the internal variables of controller 8.
inline constexpr int32_t kTaviro60_420 = 130;

inline std::string readBytes(const std::filesystem::path& path)
{
    return ReadWholeFile(path).value_or(std::string("<missing>"));
}

inline void writeBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// Replaces the first occurrence of from, which must be there.
inline void replaceOnce(std::string& text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

inline std::string fixture(const std::string& name)
{
    return std::string(TD_TEST_DATA_DIR) + "/projectfile/" + name;
}

inline std::vector<std::string> filesIn(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class RecordingProgress : public ProgressSink {
public:
    void SetRange(int64_t) override {}
    void SetPosition(int64_t) override {}
    void Advance(int64_t) override {}
    void SetText(const std::string& text) override { title = text; }
    bool IsCancelled() const override { return false; }
    std::string title;
};

class ProjectFile : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        Install("drv_sample_plc");
        Install("drv_second_plc");
        Install("Intern", true);
        std::filesystem::create_directories(m_files);
    }

    // Two controllers with configuration strings, the internal variables and project
    // fields set away from their defaults.
    std::unique_ptr<DProject> populatedProject()
    {
        auto project = std::make_unique<DProject>(kTaviro60_420, &kSample);
        CurrentProjectScope current(project.get());
        EXPECT_TRUE(project->CreateParts(0));
        EXPECT_TRUE(project->SetTerminalAndDrivers(kTaviro60_420, &kSample, &kSecond));
        EXPECT_NE(project->GetPlcDriver(2), nullptr);
        EXPECT_NE(project->GetPlcDriver(8), nullptr);
        DDriverConfig strings1(1);
        strings1.AddString("Label", "line 7");
        EXPECT_TRUE(strings1.WriteToDriver(project->GetPlcDriver(1)));
        DDriverConfig strings2(2);
        strings2.AddString("Label", "tank \"B\" = 3\\4");
        EXPECT_TRUE(strings2.WriteToDriver(project->GetPlcDriver(2)));
        AttachIONamingNameFile(*project, 1, "plant.nam");
        AttachIONamingNameFile(*project, 2, "second.nam");
        project->colorScheme.SetText("Harbour");
        project->tcpipAddress.SetText("192.168.10.7");
        project->defaultJdtpStation.SetValue(12);
        project->GetDoc().SetText("Filling line 2");
        return project;
    }

    // A new project of the named model without drivers, the model object built by its
    // class name, its settings at the model's defaults.
    std::unique_ptr<DProject> modelProject(const char* model)
    {
        const int32_t id = TerminalCatalogue::GetModelId(model);
        EXPECT_GT(id, 0) << model;
        auto project = std::make_unique<DProject>(id, nullptr);
        CurrentProjectScope current(project.get());
        EXPECT_TRUE(project->CreateParts(0));
        project->SetTerminal(CreateModel(model));
        project->GetPart(DProject::Part::Setup)->Init();
        return project;
    }

    std::filesystem::path m_files = m_temp / "files";
};

// The name lists of the three controllers as the project holds them once their class is
// registered.
class ProjectFileWithNameLists : public ProjectFile {
protected:
    void SetUp() override
    {
        ProjectFile::SetUp();
        m_previousList = TypeRegistry::GetFactory(DIONamingContainer::kTypeId);
        m_previousEntry = TypeRegistry::GetFactory(DIONaming::kTypeId);
        RegisterIONamingTypes();
    }
    void TearDown() override
    {
        TypeRegistry::SetFactory(DIONamingContainer::kTypeId, m_previousList);
        TypeRegistry::SetFactory(DIONaming::kTypeId, m_previousEntry);
        ProjectFile::TearDown();
    }

    static DIONamingContainer& list(DProject& project, DProject::Part part)
    {
        return *dynamic_cast<DIONamingContainer*>(project.GetPart(part));
    }

    ObjectFactory m_previousList = nullptr;
    ObjectFactory m_previousEntry = nullptr;
};

} // namespace td::test
