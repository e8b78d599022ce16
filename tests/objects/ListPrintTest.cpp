// The documentation print-outs of the key list, the LED list and the passwords, and the
// printed form of an IO address.

#include "ListFixture.h"
#include "support/PrintCanvas.h"

#include "core/PrintWalker.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DBlock.h"
#include "objects/lists/DKey.h"
#include "objects/lists/DKeyContainer.h"
#include "objects/lists/DLED.h"
#include "objects/lists/DLEDContainer.h"
#include "objects/lists/DMacroEventContainer.h"
#include "objects/lists/DMacrosContainer.h"
#include "objects/lists/DPassword.h"

#include <gtest/gtest.h>

namespace td::test {
namespace {

class ListPrint : public ListTest {
protected:
    static std::vector<std::string> Print(DBase& object) { return PrintedLines(object); }
};

TEST_F(ListPrint, KeyListPrintsItsHeadingAndOneLinePerKeyInUse)
{
    DKeyContainer& keys = *GetKeyContainer();
    EXPECT_TRUE(Print(keys).empty());
    DKey io(2);
    io.io.SetText(kBit);
    keys.StoreKey(2, io);
    DKey step(3);
    step.type.SetValue(KeyFunction::Increment);
    step.value.SetValue(5);
    keys.StoreKey(3, step);
    DKey jump(4);
    jump.type.SetValue(KeyFunction::BlockJump);
    jump.blockNo.SetValue(7);
    keys.StoreKey(4, jump);
    keys.GetKey(6);
    GetBlockContainer()->CreateBlock(7, true)->name.SetText("Pumps");
    EXPECT_EQ(Print(keys), (std::vector<std::string>{
                               "===", "# FUNCTION KEYS", "---", "\tKEY\tTYPE\t  USE", "---",
                               "\tF2\tI/O  Internal variables: M8192",
                               "\tF3\tSet digital obj/Increment analog obj: 5  ",
                               "\tF4\tJump to specified block  7 - Pumps"}));
    GetBlockContainer()->DeleteBlock(7);
    EXPECT_EQ(Print(keys).back(), "\tF4\tJump to specified block  7 - *** MISSING BLOCK ***");
}

// A key that runs a macro printed the macro's name (or number) after its type; the line
// ends with the type, whether or not a macro has the number.
TEST_F(ListPrint, AKeyRunningAMacroPrintsItsTypeAlone)
{
    DMacroEventContainer macro;
    macro.no.SetValue(4);
    macro.name.SetText("Start");
    ASSERT_NE(GetMacrosContainer()->AddMacro(macro), nullptr);
    DKeyContainer& keys = *GetKeyContainer();
    DKey run(5);
    run.type.SetValue(KeyFunction::Macro);
    run.value.SetValue(4);
    keys.StoreKey(5, run);
    EXPECT_EQ(Print(keys).back(), "\tF5\tRun macro  ");
    keys.FindKey(5)->value.SetValue(9);
    EXPECT_EQ(Print(keys).back(), "\tF5\tRun macro  ");
}

TEST_F(ListPrint, LEDListPrintsItsHeadingAndTheLEDsWithASignal)
{
    DLEDContainer& leds = *GetLEDContainer();
    EXPECT_TRUE(Print(leds).empty());
    DLED led(2);
    led.io.SetText(kWord);
    leds.StoreLED(2, led);
    leds.AddTail(new DLED(5));
    EXPECT_EQ(Print(leds), (std::vector<std::string>{"===", "# LED'S", "---", "\t\tLED\tSIGNAL\t\tNAME", "---",
                                                     "\t\tL2\tInternal variables: D8192"}));
}

TEST_F(ListPrint, PasswordsPrintMaskedWithSignalsAndTimeout)
{
    DPassword& password = *GetProjectPassword();
    password.passwords[0].SetText("1234");
    password.ioLogin.SetText(kBit);
    password.passwordRunProg.SetText("77");
    const std::vector<std::string> lines = Print(password);
    // A level without a password prints no line.
    ASSERT_EQ(lines.size(), 3u + 1u + 1u + 2u);
    EXPECT_EQ(lines[1], "# Passwords");
    // The print-out used to show every password in the clear.
    EXPECT_EQ(lines[3], "Password sec. level   1\t: ********");
    EXPECT_EQ(lines[4], "\tLogin signal\t: Internal variables: M8192");
    EXPECT_EQ(lines[5], "Timout limit\t: 0 minutes");
    EXPECT_EQ(lines[6], "Password RUN->PROG\t: ********");
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("1234"), std::string::npos);
}

TEST_F(ListPrint, PrintedAddressIsShortenedToTheWidth)
{
    PrintCanvas canvas;
    DIOValue io;
    io.SetText(kWord);
    EXPECT_EQ(FormatIOForPrint(canvas, io, " R", 200), "Internal variables: D8192 R");
    // Ten pixels of the width stay free.
    EXPECT_EQ(FormatIOForPrint(canvas, io, " R", 20), "Internal R");
    EXPECT_EQ(FormatIOForPrint(canvas, io, " R", 0), " R");
}

} // namespace
} // namespace td::test
