#pragma once
// The base of the fixtures that load drivers through the driver host: settings of the
// test's own naming a temporary driver folder, a fresh driver catalogue, and a scripted
// prompt that records every message and question.

#include "driverhost/DriverCatalogue.h"
#include "platform/SettingsStore.h"
#include "platform/UserPrompt.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace td::test {

class DriverFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(m_temp.Path().empty());
        std::filesystem::create_directories(m_folder);
        SettingsStore::UseFile(m_temp / "settings.ini");
        SettingsStore::Instance().WriteProfileString("HMI Drivers", "Dir", m_folder.string());
        ResetDriverCatalogue();
    }
    void TearDown() override
    {
        ResetDriverCatalogue();
    }

    // The texts of the messages and questions shown so far.
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const auto& question : m_prompt.Asked())
            texts.push_back(question.text);
        return texts;
    }

    TempDir m_temp;
    std::filesystem::path m_folder = m_temp / "drivers";
    ScriptedUserPrompt m_prompt;
    UserPromptScope m_promptScope{m_prompt};
};

} // namespace td::test
