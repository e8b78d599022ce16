#pragma once
// The fixture of the text-object converter tests: a project whose controllers run the
// converter test plug-in and the internal-variables plug-in, both loaded with dlopen, on a
// terminal model of any class, the older ones built by the test.

#include "SetupRulesFixture.h"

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

    // The project's terminal becomes a new one of the model class, on the drivers of a
    // model with internal variables: the internal driver is controller 8.
    void UseModel(const std::string& className)
    {
        OpenModelObject(className, "TAVIRO60_420");
        ASSERT_NE(GetPlcDriver(8), nullptr);
    }
};

} // namespace td::test
