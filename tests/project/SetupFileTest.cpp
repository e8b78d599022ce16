// The terminal settings of a project: the settings root with its 25 members, their walks
// in the root's member orders, and the "Setup" section of project files, whose member
// sections are written in their order and come back unchanged, also for members whose
// class is not registered (held as an UnregisteredSetupMember).

#include "ProjectFileFixture.h"

#include "platform/BinaryArchive.h"
#include "core/TextArchive.h"
#include "core/TypeRegistry.h"
#include "core/VerifySeam.h"
#include "setup/DSetup.h"
#include "setup/DSetupMultiLanguage.h"
#include "setup/UnregisteredSetupMember.h"
#include "support/ProjectSetup.h"

#include <map>
#include <random>
#include <sstream>

namespace td::test {
namespace {

constexpr int32_t kMultiLanguage = DSetup::MultiLanguage;

// Line ends are dropped and a final newline adds no empty line, so "a\n\nb\n" gives "a", "" and
// "b". For text that ends in a newline, joined() restores it exactly.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// The keywords of the subsections of the "Setup" section, in file order.
std::vector<std::string> setupSubsections(const std::string& text)
{
    std::vector<std::string> keywords;
    bool inSetup = false;
    for (const std::string& line : linesOf(text)) {
        // rfind at position 0 is a prefix test. Four spaces with exactly two brackets switch the
        // Setup section on or off; eight spaces with exactly three are a member heading, and
        // deeper nesting matches neither. The keyword loses 11 characters in front (8 spaces, 3
        // brackets) and 3 behind: the 21 characters of the PortSel heading leave substr(11, 7).
        if (line.rfind("    [[", 0) == 0 && line.rfind("    [[[", 0) != 0)
            inSetup = line == "    [[Setup]]";
        else if (inSetup && line.rfind("        [[[", 0) == 0 && line.rfind("        [[[[", 0) != 0)
            keywords.push_back(line.substr(11, line.size() - 14));
    }
    return keywords;
}

// Removes the member subsection of keyword and the blank line before it.
std::string withoutSubsection(const std::string& text, const std::string& keyword)
{
    std::vector<std::string> lines = linesOf(text);
    std::vector<std::string> kept;
    bool skipping = false;
    for (const std::string& line : lines) {
        if (line == "        [[[" + keyword + "]]]") {
            skipping = true;
            // The blank line before the heading has already been kept, so it is taken out again.
            // This needs a line before the heading.
            kept.pop_back();
            continue;
        }
        // The first blank line ends the skipping and is itself kept, as the separator before the
        // next heading. A keyword that is not found leaves all lines in place.
        if (skipping && line.empty())
            skipping = false;
        if (!skipping)
            kept.push_back(line);
    }
    return joined(kept);
}

const std::vector<std::string> kExportOrder = {
    "SetupIndex",       "SetupSystemSignals", "SetupClock",     "SetupCountry",        "SetupOnline",
    "SetupAlarm",       "SetupUI",            "SetupPrinter",   "PLCPort",             "NetPort",
    "PTNPort",          "SetupDataBuffert",   "SetupDisk",      "SetupExpansionPorts", "SetupModem",
    "PortSel",          "RS232",              "RS422",          "SetupNoProt",         "NetServices",
    "NetConnections",   "NetAccounts",        "SetupMultiLanguage", "SetupTransparentCfg", "QkeyContainer"};

TEST_F(ProjectFile, SetupHoldsTheTwentyFiveMembersInMemberOrder)
{
    std::unique_ptr<DProject> project = populatedProject();
    CurrentProjectScope current(project.get());
    DSetup& setup = SetupOf(*project);
    EXPECT_EQ(GetProjectSetup(), &setup);
    // Indexed by member number minus one: member 1 has type 85, member 25 has type 14. The loop
    // runs to kMemberCount, so the table must have an entry for each member.
    const int32_t types[] = {85, 87, 78, 75, 74, 82, 100, 101, 99, 73, 88, 83, 76,
                             77, 89, 81, 117, 115, 116, 95, 118, 130, 132, 142, 14};
    for (int32_t number = 1; number <= DSetup::kMemberCount; ++number) {
        ASSERT_NE(setup.GetMember(number), nullptr) << number;
        EXPECT_EQ(setup.GetMember(number)->GetTypeId(), types[number - 1]) << number;
        EXPECT_EQ(setup.GetMember(number)->GetParent(), &setup) << number;
        // Every member has its class in the program.
        EXPECT_EQ(dynamic_cast<UnregisteredSetupMember*>(setup.GetMember(number)), nullptr) << number;
    }
    // Member numbers start at 1, so 0 and 26 are the neighbours just outside the range.
    EXPECT_EQ(setup.GetMember(0), nullptr);
    EXPECT_EQ(setup.GetMember(26), nullptr);
    EXPECT_EQ(setup.GetMultiLanguage(), setup.GetMember(kMultiLanguage));
}

// Checks the order of the headings in the raw bytes, then the equality of the reopened settings,
// then the bytes of a second save, which also show a difference in something IsEqualTo might not
// compare.
TEST_F(ProjectFile, SetupMembersAreWrittenInExportOrderAndSaveTheSameBytesAgain)
{
    std::unique_ptr<DProject> project = populatedProject();
    SetupOf(*project).GetMultiLanguage()->charSet[2].SetValue(3);
    const auto first = m_files / "plant.tdp";
    ASSERT_TRUE(WriteProjectFile(*project, first));
    EXPECT_EQ(setupSubsections(readBytes(first)), kExportOrder);

    std::unique_ptr<DProject> reopened = OpenProjectFile(first);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(SetupOf(*reopened).GetMultiLanguage()->charSet[2].GetValue(), 3);
    {
        CurrentProjectScope current(reopened.get());
        EXPECT_TRUE(SetupOf(*reopened).IsEqualTo(SetupOf(*project)));
    }
    const auto second = m_files / "again.tdp";
    ASSERT_TRUE(WriteProjectFile(*reopened, second));
    EXPECT_EQ(readBytes(second), readBytes(first));
}

// Builds two texts from one saved file: expected repeats its lines, withUnknown also has the extra
// ones. Opening the second and saving it must give the first, so the extras vanish without taking
// a known line along.
TEST_F(ProjectFile, UnknownLinesAndSubsectionsOfMemberSectionsAreSkippedWithTheirNesting)
{
    std::unique_ptr<DProject> project = populatedProject();
    const auto saved = m_files / "plant.tdp";
    ASSERT_TRUE(WriteProjectFile(*project, saved));

    // The online settings get an unknown key and a nested section with a blank line in it,
    // and an unknown section with a nested one stands before the country.
    std::vector<std::string> expected;
    std::vector<std::string> withUnknown;
    bool inOnline = false;
    for (const std::string& line : linesOf(readBytes(saved))) {
        if (line == "        [[[SetupCountry]]]") {
            // The blank line before the country heading is already copied. It is removed because
            // the extras bring their own leading blank, and the blank pushed after them separates
            // the country again.
            withUnknown.pop_back();
            for (const char* extra : {"", "        [[[Mystery]]]", "        Deep=1", "", "            [[[[Inner]]]]",
                                      "            Deeper=2"})
                withUnknown.push_back(extra);
            withUnknown.push_back("");
        }
        expected.push_back(line);
        withUnknown.push_back(line);
        if (line.rfind("        [[[", 0) == 0)
            inOnline = line == "        [[[SetupOnline]]]";
        // The extras follow the ObjectId line of the online settings: a value with an equals sign
        // and a semicolon, then a nested section with a line that has no key. Clearing the flag
        // inserts them once.
        if (inOnline && line.rfind("        ObjectId=", 0) == 0) {
            for (const char* extra : {"        Kept_SetupOnline=a = b; c", "", "            [[[[DaylightRule]]]]",
                                      "            Start=3", "", "            Any text at all"})
                withUnknown.push_back(extra);
            inOnline = false;
        }
    }
    const auto edited = m_files / "edited.tdp";
    writeBytes(edited, joined(withUnknown));
    std::unique_ptr<DProject> reopened = OpenProjectFile(edited);
    ASSERT_NE(reopened, nullptr);

    const auto resaved = m_files / "resaved.tdp";
    ASSERT_TRUE(WriteProjectFile(*reopened, resaved));
    EXPECT_EQ(readBytes(resaved), joined(expected));
    {
        CurrentProjectScope current(reopened.get());
        EXPECT_TRUE(SetupOf(*reopened).IsEqualTo(SetupOf(*project)));
    }
}

TEST_F(ProjectFile, MissingMemberSubsectionLeavesItsDefaults)
{
    std::unique_ptr<DProject> project = populatedProject();
    SetupOf(*project).GetMultiLanguage()->charSet[0].SetValue(3);
    const auto saved = m_files / "plant.tdp";
    ASSERT_TRUE(WriteProjectFile(*project, saved));
    std::string text = readBytes(saved);
    text = withoutSubsection(text, "SetupMultiLanguage");
    text = withoutSubsection(text, "PortSel");
    // withoutSubsection changes nothing for a keyword it does not find, so this makes sure that
    // the name is one of the export order.
    EXPECT_EQ(std::count(kExportOrder.begin(), kExportOrder.end(), "PortSel"), 1);
    const auto edited = m_files / "edited.tdp";
    writeBytes(edited, text);

    std::unique_ptr<DProject> reopened = OpenProjectFile(edited);
    ASSERT_NE(reopened, nullptr);
    DSetup& setup = SetupOf(*reopened);
    // A freshly constructed object supplies the default. The 3 set above must not come through, as
    // its section was cut out of the file.
    EXPECT_EQ(setup.GetMultiLanguage()->charSet[0].GetValue(), DSetupMultiLanguage().charSet[0].GetValue());
    EXPECT_NE(setup.GetMember(DSetup::PortSel), nullptr);
    const auto resaved = m_files / "resaved.tdp";
    ASSERT_TRUE(WriteProjectFile(*reopened, resaved));
    EXPECT_EQ(setupSubsections(readBytes(resaved)), kExportOrder);
}

TEST_F(ProjectFile, TruncatedAndRandomSetupSectionsNeverCrashAndTheRestOfTheProjectLoads)
{
    std::unique_ptr<DProject> project = populatedProject();
    const auto saved = m_files / "plant.tdp";
    ASSERT_TRUE(WriteProjectFile(*project, saved));
    const std::string text = readBytes(saved);
    const size_t begin = text.find("    [[Setup]]\n");
    ASSERT_NE(begin, std::string::npos);
    const size_t body = begin + std::string("    [[Setup]]\n").size();
    // Finds the newline before the next heading with exactly two brackets. A match with a third
    // bracket is passed by moving end on by one, since the search would otherwise find the same
    // place again. Setup must not be the last section, or end becomes npos.
    size_t end = body;
    while ((end = text.find("\n    [[", end)) != std::string::npos && text.compare(end + 1, 7, "    [[[") == 0)
        ++end;
    ASSERT_NE(end, std::string::npos);
    const std::string section = text.substr(body, end + 1 - body);

    std::vector<std::string> bodies;
    // Cuts the section after 0, 97, 194 and so on characters. The added newline closes a line cut
    // in the middle, so the next section's heading still starts its own line.
    for (size_t cut = 0; cut < section.size(); cut += 97)
        bodies.push_back(section.substr(0, cut) + "\n");
    // The fixed seed gives the same bodies in each run. The standard prescribes the output of
    // mt19937, and the plain modulo keeps that, which a standard distribution class does not
    // promise.
    std::mt19937 random(20261212);
    const std::string alphabet = "[]=\n _SetupClockPortSelRS232Multi0123456789\xff";
    for (int n = 0; n < 30; ++n) {
        std::string bytes = "        [[[SetupClock]]]\n";
        for (int k = 0; k < 400; ++k)
            bytes.push_back(alphabet[random() % alphabet.size()]);
        bodies.push_back(bytes + "\n");
    }
    const auto path = m_files / "damaged.tdp";
    for (size_t n = 0; n < bodies.size(); ++n) {
        writeBytes(path, text.substr(0, body) + bodies[n] + text.substr(end + 1));
        std::unique_ptr<DProject> reopened = OpenProjectFile(path);
        // Truncated bodies come first and have n * 97 below the section size. With 1000 characters
        // they are n = 0 to 10 (970), and n = 11 (1067) is the first random one. A truncated body
        // has to load; a random one may make the open fail.
        if (n * 97 >= section.size() && reopened == nullptr)
            continue;  // random bytes may damage more than the settings
        ASSERT_NE(reopened, nullptr) << "body " << n;
        EXPECT_EQ(reopened->GetDoc().Get(), "Filling line 2") << "body " << n;
        EXPECT_EQ(reopened->ioNaming2.Get(), "second.nam") << "body " << n;
        EXPECT_NE(dynamic_cast<DSetup*>(reopened->GetPart(DProject::Part::Setup)), nullptr) << "body " << n;
    }
}

} // namespace
} // namespace td::test
