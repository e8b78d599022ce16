// The project's text strips and time channels in the project file: written, read back
// equal, and written again byte for byte; the interval key lines as the file carries them.

#include "ProjectFileFixture.h"

#include "compiler/blocks/TOKey.h"
#include "objects/lists/DKey.h"
#include "objects/lists/DKeyContainer.h"
#include "objects/lists/DLED.h"
#include "objects/lists/DLEDContainer.h"
#include "objects/lists/DQkey.h"
#include "objects/lists/DQkeyContainer.h"
#include "objects/lists/DTextStrip.h"
#include "objects/lists/DTextStripContainer.h"
#include "objects/lists/DTimeChContainer.h"
#include "objects/lists/DTimeChannel.h"
#include "setup/DSetup.h"
#include "terminal/Terminal.h"
#include "terminal/TerminalCatalogue.h"

namespace td::test {
namespace {

// These helpers take the list from the project they are given, not from the current one, so a test
// can hold two projects and compare their lists.
DTimeChContainer& timeChannels(DProject& project)
{
    return *dynamic_cast<DTimeChContainer*>(project.GetPart(DProject::Part::TimeChannels));
}
DTextStripContainer& strips(DProject& project)
{
    return *dynamic_cast<DTextStripContainer*>(project.GetPart(DProject::Part::TextStrips));
}

TEST_F(ProjectFile, TextStripsAndTimeChannelsSaveReopenEqualAndSaveTheSameBytesAgain)
{
    std::unique_ptr<DProject> project = populatedProject();
    {
        CurrentProjectScope current(project.get());
        // The free functions look the containers up through the current project, so they must lead
        // to the same objects as the helpers.
        ASSERT_EQ(GetTimeChContainer(), &timeChannels(*project));
        ASSERT_EQ(GetTextStripContainer(), &strips(*project));
        DTextStrip strip;
        // The line break and the single backslash are the characters that a file of one-line
        // values has to escape and restore.
        strip.text.SetText("Start\nStop \\ 2");
        strip.colorBg.SetText("192,192,192");
        strip.vertAdjust.SetValue(2);
        // The strips are stored as number 3 and then number 1, so the numbers are neither in order
        // nor without gaps. Strip 3 is looked up by its number after reopening.
        ASSERT_TRUE(strips(*project).SetStrip(3, strip));
        ASSERT_TRUE(strips(*project).SetStrip(1, strip));
        DTimeChannel channel;
        channel.text.SetText("Pump, hall 2");
        channel.io.SetText("M8192@8");
        // An interval's text is start day, end day, start time and end time. The four cover a
        // plain range, a time of one digit, a missing end day, and a start time later than the end
        // time.
        channel.intervals[0].SetText("Monday,Friday,0800,1700");
        channel.intervals[1].SetText("Saturday,Saturday,9,1230");
        channel.intervals[2].SetText("Sunday,,0000,2400");
        channel.intervals[3].SetText("Tuesday,Wednesday,2200,0600");
        ASSERT_NE(timeChannels(*project).AppendCopy(channel), nullptr);
        // A channel with nothing but a text must survive as well, which is why two channels are
        // expected after reopening.
        DTimeChannel unused;
        unused.text.SetText("Spare");
        ASSERT_NE(timeChannels(*project).AppendCopy(unused), nullptr);
    }
    const auto first = m_files / "plant.tdp";
    ASSERT_TRUE(WriteProjectFile(*project, first));
    const std::string bytes = readBytes(first);
    // The file holds a day as two capital letters and a time as four digits: Monday becomes MO,
    // and the 9 of interval 1 becomes 0900. The newline in each key line pins the whole value, so
    // EndDay_2 is shown to be empty.
    for (const char* line : {"StartDay_0=MO\n", "EndDay_0=FR\n", "StartTime_0=0800\n", "EndTime_0=1700\n",
                             "StartTime_1=0900\n", "EndDay_2=\n", "[[[TimeChannel]]]", "[[[TextStrip]]]"})
        EXPECT_NE(bytes.find(line), std::string::npos) << line;

    std::unique_ptr<DProject> reopened = OpenProjectFile(first);
    ASSERT_NE(reopened, nullptr);
    {
        CurrentProjectScope current(reopened.get());
        EXPECT_EQ(timeChannels(*reopened).GetCount(), 2);
        EXPECT_EQ(strips(*reopened).GetCount(), 2);
        EXPECT_TRUE(timeChannels(*reopened).IsEqualTo(timeChannels(*project)));
        EXPECT_TRUE(strips(*reopened).IsEqualTo(strips(*project)));
        EXPECT_EQ(strips(*reopened).FindStrip(3)->text.Get(), "Start\nStop \\ 2");
    }
    const auto second = m_files / "again.tdp";
    ASSERT_TRUE(WriteProjectFile(*reopened, second));
    // Equal bytes also catch differences that IsEqualTo might not look at, such as the order or
    // the form of the written values.
    EXPECT_EQ(readBytes(second), bytes);

    // A day keyword must match exactly: a lower-case one is not read.
    std::string edited = bytes;
    // 13 is the length of StartDay_0=MO, so just the day's two letters change. The first match
    // belongs to the first channel, the one read back below.
    edited.replace(edited.find("StartDay_0=MO"), 13, "StartDay_0=mo");
    const auto lower = m_files / "lower.tdp";
    writeBytes(lower, edited);
    std::unique_ptr<DProject> lowered = OpenProjectFile(lower);
    ASSERT_NE(lowered, nullptr);
    CurrentProjectScope current(lowered.get());
    DTimeChannel* channel = timeChannels(*lowered).GetAt(0);
    ASSERT_NE(channel, nullptr);
    // Only the unreadable start day is lost and left empty. The other three parts of the interval
    // are still read, and the channel stays in the list.
    EXPECT_EQ(channel->intervals[0].GetTextValue(), ",Friday,0800,1700");
}

// Unlike the two lists above, the keyboards are a member of the setup and not a project part of
// their own, so the lookup takes two steps.
DQkeyContainer& keyboards(DProject& project)
{
    auto& setup = *dynamic_cast<DSetup*>(project.GetPart(DProject::Part::Setup));
    return *dynamic_cast<DQkeyContainer*>(setup.GetMember(DSetup::QkeyContainer));
}

// Two keyboards with one station twice: keys, LEDs and strips in the first.
void addKeyboards(DProject& project)
{
    CurrentProjectScope current(&project);
    DQkey keyboard;
    // Both keyboards get station 3. The lists are filled in the first one only, so their counts
    // later show which of the two a search by station returned.
    keyboard.station.SetValue(3);
    keyboard.ledAck.SetValue(true);
    keyboard.ioEnable.SetText("M8192@8");
    DKey key(2);
    key.type.SetValue(KeyFunction::Return);
    ASSERT_TRUE(keyboard.GetKeys().StoreKey(2, key));
    DLED led(5);
    led.io.SetText("D8192@8");
    ASSERT_TRUE(keyboard.GetLEDs().StoreLED(5, led));
    DTextStrip strip;
    strip.text.SetText("F1\nF2");
    ASSERT_TRUE(keyboard.GetTextStrips().SetStrip(2, strip));
    // The container stores a copy, so the local keyboard and its lists may go when this function
    // ends.
    ASSERT_NE(keyboards(project).AppendCopy(keyboard), nullptr);
    DQkey second;
    second.station.SetValue(3);
    second.numLEDs.SetValue(4);
    ASSERT_NE(keyboards(project).AppendCopy(second), nullptr);
}

TEST_F(ProjectFile, ExpansionKeyboardsWithTheirListsSaveReopenEqualAndSaveTheSameBytesAgain)
{
    std::unique_ptr<DProject> project = populatedProject();
    addKeyboards(*project);
    const auto first = m_files / "plant.tdp";
    ASSERT_TRUE(WriteProjectFile(*project, first));
    const std::string bytes = readBytes(first);
    // The number of brackets is the nesting depth: the keyboard is at level 4, its lists at level
    // 5 and a single strip at level 6.
    for (const char* section : {"[[[[Qkey]]]]", "[[[[[KeyContainer]]]]]", "[[[[[LEDContainer]]]]]",
                                "[[[[[TextStripContainer]]]]]", "[[[[[[TextStrip]]]]]]"})
        EXPECT_NE(bytes.find(section), std::string::npos) << section;
    std::unique_ptr<DProject> reopened = OpenProjectFile(first);
    ASSERT_NE(reopened, nullptr);
    {
        CurrentProjectScope current(reopened.get());
        ASSERT_EQ(keyboards(*reopened).GetCount(), 2);
        EXPECT_TRUE(keyboards(*reopened).IsEqualTo(keyboards(*project)));
        // Two keyboards share the station, and the first one must be found: the second was added
        // without keys, LEDs or strips, so the counts of 1 below would fail for it.
        DQkey* keyboard = keyboards(*reopened).FindByStation(3);
        EXPECT_EQ(keyboard->GetKeys().GetCount(), 1);
        EXPECT_EQ(keyboard->GetLEDs().GetCount(), 1);
        EXPECT_EQ(keyboard->GetTextStrips().GetCount(), 1);
        // The key list must point back to the keyboard now in the container, not to another object
        // used while reading.
        EXPECT_EQ(keyboard->GetKeys().GetParent(), keyboard);
    }
    const auto second = m_files / "again.tdp";
    ASSERT_TRUE(WriteProjectFile(*reopened, second));
    EXPECT_EQ(readBytes(second), bytes);
}

TEST_F(ProjectFile, KeyboardLEDsSurviveReopenAndTerminalChangeOnAModelWithoutLEDsOfItsOwn)
{
    constexpr int32_t kTaviro67_420 = 131;
    auto project = std::make_unique<DProject>(kTaviro67_420, &kSample);
    {
        CurrentProjectScope current(project.get());
        ASSERT_TRUE(project->CreateParts(0));
        // The test makes sense only for a model that supports the expansion keyboard, so this is
        // checked before any keyboard is added.
        ASSERT_NE(project->GetTerminal()->GetTOQkey(), nullptr);
    }
    addKeyboards(*project);
    const auto path = m_files / "panel.tdp";
    ASSERT_TRUE(WriteProjectFile(*project, path));
    std::unique_ptr<DProject> reopened = OpenProjectFile(path);
    ASSERT_NE(reopened, nullptr);
    CurrentProjectScope current(reopened.get());
    DQkey* keyboard = keyboards(*reopened).FindByStation(3);
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(keyboard->GetLEDs().GetCount(), 1);
    // The target is the model the project already has, so nothing in the lists has a reason to go.
    ASSERT_TRUE(reopened->ChangeTerminalModel(kTaviro67_420, nullptr, nullptr));
    // The keyboard is looked up again, because a pointer taken before the change is not relied on
    // after it.
    keyboard = keyboards(*reopened).FindByStation(3);
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(keyboard->GetLEDs().GetCount(), 1);
    EXPECT_EQ(keyboard->GetKeys().GetCount(), 1);
}

// A change to a model with the same expansion keyboard leaves the keyboard's lists alone.
// Without it every key whose function the new model's own keys lack was dropped.
TEST_F(ProjectFile, ChangeToAModelWithTheSameKeyboardKeepsTheKeyboardsKeys)
{
    const int32_t from = TerminalCatalogue::GetModelId("TAVIRO70_420");
    const int32_t to = TerminalCatalogue::GetModelId("TAVIRO71_420");
    ASSERT_GT(from, 0);
    ASSERT_GT(to, 0);
    auto project = std::make_unique<DProject>(from, &kSample);
    CurrentProjectScope current(project.get());
    ASSERT_TRUE(project->CreateParts(0));
    DQkey keyboard;
    keyboard.station.SetValue(2);
    // A key of every function the first model's keys offer.
    for (int32_t function = 1; function <= 40; ++function) {
        // The function number also serves as the key number, so each offered function gets a slot
        // of its own and none replaces another.
        DKey key(function);
        key.type.SetValue(function);
        key.blockNo.SetValue(0);
        // A result of 0 means that the current terminal accepts the function. This is why the
        // first model's project has to be current here.
        if (GetTOKeyForCurrentTerminal()->CheckType(key.type) == 0) {
            ASSERT_TRUE(keyboard.GetKeys().StoreKey(function, key));
        }
    }
    const int32_t offered = keyboard.GetKeys().GetCount();
    DLED led(3);
    led.io.SetText("D5");
    ASSERT_TRUE(keyboard.GetLEDs().StoreLED(3, led));
    ASSERT_NE(keyboards(*project).AppendCopy(keyboard), nullptr);
    // A separate copy is kept, because the change works on the keyboard in the container and would
    // alter anything that merely refers to it.
    const DQkey before(*keyboards(*project).FindByStation(2));
    // A keyboard with few keys could pass without showing any loss, so the test insists on more
    // than 11.
    ASSERT_GT(offered, 11);

    ASSERT_TRUE(project->ChangeTerminalModel(to, nullptr, nullptr));
    const DQkey* after = keyboards(*project).FindByStation(2);
    ASSERT_NE(after, nullptr);
    // The count shows dropped keys at once, and the comparison after it also covers the LED and
    // the contents of the keys.
    EXPECT_EQ(after->GetKeys().GetCount(), offered);
    EXPECT_TRUE(after->IsEqualTo(before));
}

} // namespace
} // namespace td::test
