// The message of validation code 1009 takes the last error text of the current project's
// driver of controller 1, a real plug-in that has just refused an address.

#include "ProjectFixture.h"

#include "core/Validation.h"

namespace td::test {
namespace {

class ValidationDriverText : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        ClearValidationMessage();
    }
    void TearDown() override
    {
        ClearValidationMessage();
        ProjectTest::TearDown();
    }
};

TEST_F(ValidationDriverText, InvalidIOTakesTheTextOfControllerOnesDriver)
{
    Install("drv_sample_plc");
    Install("drv_second_plc");
    DProject project(kTaviro30_410, &kSample);
    project.BindDriver(&kSecond, 2);
    CurrentProjectScope scope(&project);
    CPLCDriver* driver1 = GetPlcDriver(1);
    CPLCDriver* driver2 = GetPlcDriver(2);
    ASSERT_NE(driver1, nullptr);
    ASSERT_NE(driver2, nullptr);

    // Controller 2's driver fails last, with a text of its own.
    EXPECT_NE(driver1->ValidateIO("X7"), 1);
    std::string uiName, name;
    EXPECT_NE(driver2->GetPLCModel(0, 99, uiName, name), 1);
    std::string otherText;
    driver2->GetLastErrorText(otherText);
    ASSERT_EQ(otherText, "Index value out of range");

    EXPECT_FALSE(CheckValidationCode(1009));
    EXPECT_EQ(GetLastValidationCode(), 1009);
    EXPECT_EQ(GetValidationMessage(), "Invalid I/O - Validation error");
}

TEST_F(ValidationDriverText, InvalidIOWithoutADriverForControllerOneGivesThePlainText)
{
    // A project whose controller 1 has no driver, and no project at all.
    DProject project(0, nullptr);
    {
        CurrentProjectScope scope(&project);
        ASSERT_EQ(GetPlcDriver(1), nullptr);
        EXPECT_FALSE(CheckValidationCode(1009));
        EXPECT_EQ(GetValidationMessage(), "Invalid I/O");
    }
    ClearValidationMessage();
    ASSERT_EQ(GetCurrentProject(), nullptr);
    EXPECT_FALSE(CheckValidationCode(1009));
    EXPECT_EQ(GetValidationMessage(), "Invalid I/O");
}

} // namespace
} // namespace td::test
