// Keys, LEDs and passwords in the project file: written, read back equal and written again
// byte for byte, with only the fields each key lists.

#include "ListFixture.h"

#include "core/TextArchive.h"
#include "objects/lists/DKey.h"
#include "objects/lists/DKeyContainer.h"
#include "objects/lists/DLED.h"
#include "objects/lists/DLEDContainer.h"
#include "objects/lists/DPassword.h"
#include "platform/Files.h"
#include "project/ProjectFile.h"

#include <gtest/gtest.h>

namespace td::test {
namespace {

// Adds the sample content to the list fixture. SetUp has already made m_project the current
// project, so the container accessors used here fill that project.
class ListFile : public ListTest {
protected:
    // Gives each key a different function, so the file holds several field sets at once. It
    // returns void because the ASSERT_ macros can only be used in a function without a return
    // value.
    void Populate()
    {
        DKeyContainer& keys = *GetKeyContainer();
        DKey io(1);
        io.io.SetText(kBit);
        io.ioEventType.SetValue(KeyIOEvent::Grouped);
        io.eventValue.SetText("G1");
        io.securityLevel.SetValue(3);
        ASSERT_TRUE(keys.StoreKey(1, io));
        DKey analog(2);
        analog.io.SetText(kWord);
        analog.ioEventType.SetValue(7);
        analog.eventValue.SetText("5");
        ASSERT_TRUE(keys.StoreKey(2, analog));
        DKey macro(3);
        macro.type.SetValue(KeyFunction::Macro);
        macro.value.SetValue(12);
        ASSERT_TRUE(keys.StoreKey(3, macro));
        // Key 104 lies in the model's second range, 101 to 120, so both ranges pass through the
        // file. It is also stored before key 5, out of number order.
        DKey jump(104);
        jump.type.SetValue(KeyFunction::BlockJump);
        jump.blockNo.SetValue(995);
        ASSERT_TRUE(keys.StoreKey(104, jump));
        // Only the type is set, so any further field in this key's text would be one its function
        // does not list.
        DKey ret(5);
        ret.type.SetValue(KeyFunction::Return);
        ASSERT_TRUE(keys.StoreKey(5, ret));

        DLED led(4);
        led.io.SetText(kWord);
        ASSERT_TRUE(GetLEDContainer()->StoreLED(4, led));

        DPassword& password = *GetProjectPassword();
        password.ioLogin.SetText(kBit);
        password.timeoutLimit.SetValue(30);
        // Each level gets its own texts, so a level read back under the wrong index breaks the
        // comparison.
        for (int32_t n = 0; n < DPassword::kLevels; ++n) {
            password.passwords[n].SetText(std::to_string(n) + "pw");
            password.names[n].SetText("Operator " + std::to_string(n));
            password.confirmTexts[n].SetText("Confirm " + std::to_string(n));
        }
        password.ioCurrentLevel.SetText(kWord);
        password.passwordRunProg.SetText("prog");
        // Differs from the address of ioCurrentLevel, so the two signals cannot be swapped
        // unnoticed.
        password.ioLoginLevel.SetText("D8193@8");
        password.autoLogin.SetValue(true);
    }
};

TEST_F(ListFile, ListsOpenEqualAndSaveTheSameBytesAgain)
{
    Populate();
    const auto first = m_temp.Path() / "lists.tdp";
    ASSERT_TRUE(WriteProjectFile(*m_project, first));
    // A failed read gives an empty text here but "<missing>" in the last check, so two failed
    // reads can never pass as equal files.
    const std::string bytes = ReadWholeFile(first).value_or("");
    // Keys write the fields of their function only.
    EXPECT_NE(bytes.find("Type=Return\n"), std::string::npos);
    // The jump key's block number 995 cannot match this text; a hit would come from a number left
    // at zero.
    EXPECT_EQ(bytes.find(" BlockNo=0"), std::string::npos);
    EXPECT_NE(bytes.find("EventValue=G1"), std::string::npos);
    EXPECT_NE(bytes.find("ConfirmText_7=Confirm 7"), std::string::npos);

    std::unique_ptr<DProject> reopened = OpenProjectFile(first);
    ASSERT_NE(reopened, nullptr);
    {
        // The accessors work on the current project. Without this scope they would return the
        // lists of the source project, and the checks below would prove nothing about the file.
        CurrentProjectScope current(reopened.get());
        EXPECT_TRUE(reopened->IsEqualTo(*m_project));
        DKeyContainer& keys = *GetKeyContainer();
        ASSERT_EQ(keys.GetCount(), 5);
        EXPECT_EQ(keys.FindKey(1)->eventValue.Get(), "G1");
        EXPECT_EQ(keys.FindKey(2)->ioEventType.GetValue(), 7);
        EXPECT_EQ(keys.FindKey(3)->value.GetValue(), 12u);
        EXPECT_EQ(keys.FindKey(104)->blockNo.GetValue(), 995u);
        // The stored text is "D8192@8"; the address comes back without its controller part.
        EXPECT_EQ(GetLEDContainer()->FindLED(4)->io.GetAddress(), "D8192");
        DPassword& password = *GetProjectPassword();
        EXPECT_EQ(password.names[6].Get(), "Operator 6");
        EXPECT_EQ(password.confirmTexts[7].Get(), "Confirm 7");
        EXPECT_TRUE(password.autoLogin.GetValue());
    }
    const auto second = m_temp.Path() / "again.tdp";
    ASSERT_TRUE(WriteProjectFile(*reopened, second));
    EXPECT_EQ(ReadWholeFile(second).value_or("<missing>"), bytes);
}

TEST_F(ListFile, LoneConfirmTextLandsInTheFirstLevel)
{
    DPassword password;
    TextArchive archive;
    archive.OpenMemoryRead("TimeoutLimit=5\nConfirmText=Really?\nConfirmText_3=Sure?\n");
    // The cache is shared by all objects, so it is reset before fields are imported by hand,
    // outside a whole project file.
    DBase::ResetImportCache();
    while (archive.NextLine())
        EXPECT_TRUE(password.ImportField(archive)) << archive.GetLine();
    EXPECT_EQ(password.timeoutLimit.GetValue(), 5u);
    EXPECT_EQ(password.confirmTexts[0].Get(), "Really?");
    EXPECT_EQ(password.confirmTexts[3].Get(), "Sure?");
}

} // namespace
} // namespace td::test
