#pragma once
// The fixture of the text-object converter tests: a project whose controllers run the
// converter test plug-in and the internal-variables plug-in, both loaded with dlopen, on a
// terminal model of any class, the older ones built by the test.

#include "SetupRulesFixture.h"

#include "../terminal/ModelFactory.h"
#include "platform/SettingsStore.h"

#include <string>

namespace td::test {

class TextObjectTest : public SetupRules {
protected:
    void SetUp() override
    {
        SetupRules::SetUp();
        // The smallest models offer string text objects only when the user enables them.
        SettingsStore::Instance().WriteProfileString("General", "Q50 Support ASCII", "YES");
        SettingsStore::Instance().WriteProfileString("General", "T5 Support ASCII", "YES");
    }

    // The project's terminal becomes a new one of the model class.
    void UseModel(const std::string& className)
    {
        // A model with internal variables: the internal driver becomes controller 8.
        OpenModel("TAVIRO60_420");
        ASSERT_NE(GetPlcDriver(8), nullptr);
        std::unique_ptr<Terminal> terminal = CreateModel(className);
        ASSERT_NE(terminal, nullptr) << className;
        m_project->SetTerminal(std::move(terminal));
    }
};

} // namespace td::test
