// A series of graphic objects steps the signals of the third object by the distance
// between the first two, as the controller's driver plug-in counts addresses.

#include "core/fields/DIOValue.h"
#include "objects/graphics/DGrDynFreeSize.h"
#include "platform/UserPrompt.h"
#include "project/ProjectFixture.h"
#include "support/Taviro30Model.h"

#include <gtest/gtest.h>

#include <memory>

namespace td {
namespace {

using test::kTaviro30Model;

const CDriverSelection kDemoDriver{"drv_invbit_plain", "DEMO", "DEMO"};

// A free-size object with two signals.
class Display : public OwnFieldList<Display, DGrDynFreeSize> {
public:
    class ValueField : public DIOValue {
    public:
        const char* GetKeyword() const override { return "Value"; }
    };
    class EnableField : public DIOValue {
    public:
        const char* GetKeyword() const override { return "Enable"; }
    };
    // The tests cast the made object to Display& with dynamic_cast, which throws for any other
    // class, so a copy has to come out as this type.
    int32_t GetTypeId() const override { return 49; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<Display>(); }
    // Hands out one field per index, counting from 0. The reference is cleared first, so an index
    // past the last field returns false and leaves nothing stale behind. A signal added to this
    // class needs its own case here, or a walk over the fields never meets it.
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref)
    {
        auto& self = static_cast<Display&>(object);
        *ref = FieldRef();
        switch (n) {
        case 0: ref->field = &self.value; return true;
        case 1: ref->field = &self.enable; return true;
        default: return false;
        }
    }
    ValueField value;
    EnableField enable;
};

class SeriesSignals : public test::ProjectTest {
protected:
    // The plug-ins are installed before the project that names one of them is built, and the scope
    // then makes that project the current one.
    void SetUp() override
    {
        ProjectTest::SetUp();
        Install("drv_invbit_plain");
        Install("Intern", true);
        m_project = std::make_unique<DProject>(kTaviro30Model, &kDemoDriver);
        m_scope = std::make_unique<CurrentProjectScope>(m_project.get());
        ASSERT_NE(GetPlcDriver(1), nullptr);
        m_previousPrompt = SetUserPrompt(&m_prompt);
    }
    void TearDown() override
    {
        // The fixture's own prompt is put out of use before the members go. The scope holds a raw
        // pointer to the project, so it is released first.
        SetUserPrompt(m_previousPrompt);
        m_scope.reset();
        m_project.reset();
        ProjectTest::TearDown();
    }

    std::unique_ptr<DProject> m_project;
    std::unique_ptr<CurrentProjectScope> m_scope;
    ScriptedUserPrompt m_prompt;
    UserPrompt* m_previousPrompt = nullptr;
};

TEST_F(SeriesSignals, TheThirdObjectsSignalsAreSteppedByTheDriver)
{
    Display first;
    Display second;
    first.SetX(10);
    second.SetX(70);
    first.value.SetText("D100");
    second.value.SetText("D104");
    first.enable.SetText("M7");
    second.enable.SetText("M8");
    // Both start at 5, so the zeros expected below show that the call writes them.
    int32_t emptyIO = 5;
    int32_t clamped = 5;
    std::unique_ptr<DGrObject> made = second.CreateSeriesObject(&first, &second, emptyIO, clamped);
    ASSERT_NE(made, nullptr);
    auto& third = dynamic_cast<Display&>(*made);
    // D100 to D104 is a step of 4, giving D108. M7 to M8 is 1, giving M9, and X goes from 70 by 60
    // to 130.
    EXPECT_EQ(third.value.GetAddress(), "D108");
    EXPECT_EQ(third.enable.GetAddress(), "M9");
    EXPECT_EQ(third.GetX(), 130);
    EXPECT_EQ(emptyIO, 0);
    EXPECT_EQ(clamped, 0);
}

TEST_F(SeriesSignals, AnAddressTheDriverCannotStepKeepsTheSecondObjects)
{
    Display first;
    Display second;
    // Stepped below address 0: the driver refuses, the second's address stays.
    first.value.SetText("D100");
    // The step is 1 - 100 = -99, which would lead to -98.
    second.value.SetText("D1");
    // Stepped downwards.
    first.enable.SetText("M9");
    // The step is 5 - 9 = -4, which still ends at a valid address, M1. One refused signal does not
    // stop the other from being stepped.
    second.enable.SetText("M5");
    int32_t emptyIO = 0;
    int32_t clamped = 0;
    std::unique_ptr<DGrObject> made = second.CreateSeriesObject(&first, &second, emptyIO, clamped);
    ASSERT_NE(made, nullptr);
    auto& third = dynamic_cast<Display&>(*made);
    EXPECT_EQ(third.value.GetAddress(), "D1");
    EXPECT_EQ(third.enable.GetAddress(), "M1");
}

} // namespace
} // namespace td
