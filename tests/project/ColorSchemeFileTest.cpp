// Colour scheme files written and listed in the family's colour folder, and a scheme given
// to the objects of a whole project.

#include "CurrentProjectFixture.h"

#include "core/fields/DFColor.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/graphics/DGrArc.h"
#include "objects/graphics/DGrEllipse.h"
#include "objects/graphics/DGrGroup.h"
#include "objects/graphics/DGrLine.h"
#include "objects/graphics/DGrRectangle.h"
#include "objects/lists/DAlarmGroup.h"
#include "objects/lists/DAlarmGroupContainer.h"
#include "platform/Files.h"
#include "platform/SettingsStore.h"
#include "project/ColorSchemeApply.h"
#include "project/ColorSchemeFile.h"
#include "project/DColorScheme.h"
#include "support/ObjectText.h"
#include "support/ProgramFolder.h"
#include "support/SchemeFile.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

namespace td::test {
namespace {

// Puts each test on a project whose display has colours. terminal() and folder() both go through
// m_project, so they can be called only after SetUp has made the project.
class SchemeFiles : public CurrentProjectTest {
protected:
    void SetUp() override
    {
        // The qualified call goes straight to ProjectTest, so a SetUp of CurrentProjectTest itself
        // would not run; the project is made below, once a colour model is found.
        ProjectTest::SetUp();
        for (int32_t id = 80; id < 400; ++id) {
            std::unique_ptr<Terminal> terminal = TerminalCatalogue::CreateTerminal(id);
            // An id without a model gives a null pointer, which has to be tested before the
            // display is asked about. The first match ends the search, and running out of ids
            // fails the test.
            if (terminal && terminal->IsColorDisplay()) {
                MakeCurrentProject(id);
                return;
            }
        }
        FAIL() << "no colour model";
    }
    Terminal& terminal() { return *m_project->GetTerminal(); }
    std::filesystem::path folder() { return BuildColorFolderPath(terminal()); }

    // A scheme every entry of which differs from the default.
    DColorScheme ChangedScheme()
    {
        DColorScheme scheme;
        const uint32_t colours = uint32_t(terminal().GetDisplay()->GetColorCount());
        // The modulo keeps the colour inside the palette: with 16 colours a default of 3 becomes 4
        // and 15 wraps round to 0. The result differs from the default as long as the palette has
        // more than one colour.
        for (int32_t n = 0; n < DColorScheme::kEntryCount; ++n)
            scheme.SetColor(n, (scheme.GetColor(n) + 1) % colours);
        return scheme;
    }

    // Built with the fixture before SetUp runs and destroyed after the test body, so it spans
    // every file access of a test.
    ProgramFolder m_root;
};

TEST_F(SchemeFiles, WritesNumberOfColorsThenEveryEntryInOrderAndReadsBackEqual)
{
    DColorScheme scheme = ChangedScheme();
    scheme.SetNumberOfColors(16);
    const std::filesystem::path file = folder() / "Night.clr";
    ASSERT_TRUE(WriteColorSchemeFile(file, scheme));
    // The expected text is put together from the entry table, so both the order of the keys and
    // their spelling are checked.
    std::string expected = "[ColorScheme]\nNumberOfColors=16\n";
    for (int32_t n = 0; n < DColorScheme::kEntryCount; ++n)
        expected += DColorScheme::GetSchemeEntryName(n) + "=" + std::to_string(scheme.GetColor(n)) + "\n";
    // The section ends in a blank line, hence the extra newline. A file that cannot be read counts
    // as an empty text and fails the comparison.
    EXPECT_EQ(ReadWholeFile(file).value_or(""), expected + "\n");

    // Starts from the defaults, which every entry of the written scheme differs from, so an entry
    // the reader skipped would show up below.
    DColorScheme read;
    ASSERT_TRUE(ReadColorSchemeFile(file, read));
    EXPECT_EQ(read.GetNumberOfColors(), 16);
    for (int32_t n = 0; n < DColorScheme::kEntryCount; ++n)
        EXPECT_EQ(read.GetColor(n), scheme.GetColor(n)) << n;
}

TEST_F(SchemeFiles, MissingKeysKeepDefaultsAndUnreadableFilesChangeNothing)
{
    SchemeFile partial(terminal(), "Partial", "[ColorScheme]\nTextBlockFgColor=3\n");
    DColorScheme read;
    const DColorScheme defaults;
    ASSERT_TRUE(ReadColorSchemeFile(partial.Path(), read));
    // Entry 2 is the one TextBlockFgColor names; entry 0 and the number of colours have no key in
    // the file.
    EXPECT_EQ(read.GetColor(2), 3u);
    EXPECT_EQ(read.GetColor(0), defaults.GetColor(0));
    EXPECT_EQ(read.GetNumberOfColors(), defaults.GetNumberOfColors());

    // Starts from changed colours, not defaults, so that a reader which reset the scheme before
    // failing would be noticed.
    DColorScheme untouched = ChangedScheme();
    EXPECT_FALSE(ReadColorSchemeFile(folder() / "Missing.clr", untouched));
    EXPECT_EQ(untouched.GetColor(0), ChangedScheme().GetColor(0));
}

TEST_F(SchemeFiles, AWriteThatFailsIsReportedAndLeavesNoFile)
{
    // A file named COLOR stands where the folder should be.
    std::filesystem::create_directories(folder().parent_path());
    // The parent folder must exist by now, since an ofstream makes no folders and would fail
    // without a word. The temporary stream closes at the end of the statement, so the file is
    // complete before the save is tried.
    std::ofstream(folder()) << "not a folder";
    EXPECT_FALSE(WriteColorSchemeFile(folder() / "Night.clr", DColorScheme()));
    // The save must not have replaced the blocking file with a folder either.
    EXPECT_FALSE(std::filesystem::is_directory(folder()));
}

TEST_F(SchemeFiles, ListsSchemeFilesOnlySortedWithoutCase)
{
    // Makes the colour folder and, inside it, a folder whose name ends like a scheme file, which
    // must stay out of the list.
    std::filesystem::create_directories(folder() / "Folder.clr");
    // The extension counts in either case, as Alpha.CLR shows. Left out are names that begin with
    // a dot, including the bare extension, and names whose last extension is another one, such as
    // zeta.clr.bak.
    for (const char* name : {"beta.clr", "Alpha.CLR", ".hidden.clr", "notes.txt", "_first.clr", "Gr\xc3\xbcn.clr",
                             "Euro\xe2\x82\xac.clr", ".clr", "zeta.clr.bak"})
        std::ofstream(folder() / name) << "[ColorScheme]\n";
    const std::optional<std::vector<std::string>> names = ListColorSchemes(terminal());
    ASSERT_TRUE(names);
    // "Grün" is listed by its OEM name; the euro sign has no OEM character and would name
    // another file.
    EXPECT_EQ(*names, (std::vector<std::string>{"_first", "Alpha", "beta", "Gr\x81n"}));
}

TEST_F(SchemeFiles, AMissingFolderListsNothingAndATooLongOneFails)
{
    // An optional equals a plain vector only when it holds a value, so this tells an empty list,
    // which is a success, from the nullopt of a failure.
    EXPECT_EQ(ListColorSchemes(terminal()), std::vector<std::string>{});
    // Pads the program directory to roughly 250 characters, before the colour folder's own part is
    // added. A root path of 30 characters gives 220 of padding. The subtraction is unsigned, so
    // the root path must be shorter than 250.
    const std::string padding(250 - m_root.Path().string().size(), 'p');
    ProgramFolder nested;
    SetProgramDirectory(nested.Path() / padding);
    EXPECT_EQ(ListColorSchemes(terminal()), std::nullopt);
}

// Colours are unsigned: one above 2^31 or a negative one of an older file came back as the
// default when they were read as signed numbers.
TEST_F(SchemeFiles, ColoursOfEveryBitPatternRoundTripAndNonNumbersKeepTheDefault)
{
    const DColorScheme defaults;
    // Negative numbers wrap modulo 2^32: -1 becomes 4294967295 and -2147483648 becomes 2147483648.
    // The accepted range runs from -2^31 to 2^32-1, and the values one step beyond either end are
    // refused like text; nullopt stands for the kept default.
    const struct {
        const char* text;
        std::optional<uint32_t> colour;
    } cases[] = {
        {"4294967295", 0xFFFFFFFFu}, {"-1", 0xFFFFFFFFu},      {"2147483648", 0x80000000u},
        {"-2147483648", 0x80000000u}, {"7", 7u},               {"4294967296", std::nullopt},
        {"-2147483649", std::nullopt}, {"blue", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SchemeFile file(terminal(), "Odd", std::string("[ColorScheme]\nTextBlockFgColor=") + c.text + "\n");
        DColorScheme read;
        ASSERT_TRUE(ReadColorSchemeFile(file.Path(), read));
        EXPECT_EQ(read.GetColor(2), c.colour.value_or(defaults.GetColor(2)));
        ASSERT_TRUE(WriteColorSchemeFile(file.Path(), read));
        // Entry 2 starts one step away from its default here, so where the default was kept, a
        // match can come only from the value that was written.
        DColorScheme again = ChangedScheme();
        ASSERT_TRUE(ReadColorSchemeFile(file.Path(), again));
        EXPECT_EQ(again.GetColor(2), read.GetColor(2));
    }
}

// The project's scheme and the dialog's are drawn with the model's palette: a colour it
// lacks keeps the entry's default.
TEST_F(SchemeFiles, AProjectsSchemeKeepsTheDefaultForAColourOutsideThePalette)
{
    const uint32_t colours = uint32_t(terminal().GetDisplay()->GetColorCount());
    const DColorScheme defaults;
    // With 16 colours the file holds 16, -1 and 15: the first is one past the palette, the second
    // reads as 4294967295, and the third is the last valid colour. The file reader accepts such
    // large values by itself, so the palette check belongs to the project's way of taking a
    // scheme.
    SchemeFile file(terminal(), "Wide", "[ColorScheme]\nGraphicBlockBgColor=" + std::to_string(colours) +
                                            "\nGraphicBlockCursorColor=-1\nTextBlockFgColor=" +
                                            std::to_string(colours - 1) + "\n");
    ASSERT_TRUE(m_project->SetColorScheme("Wide"));
    const DColorScheme* scheme = m_project->GetColorScheme();
    ASSERT_NE(scheme, nullptr);
    EXPECT_EQ(scheme->GetColor(0), defaults.GetColor(0));
    EXPECT_EQ(scheme->GetColor(1), defaults.GetColor(1));
    EXPECT_EQ(scheme->GetColor(2), colours - 1);
}

// Counts the files renamed into a folder while it is watched.
class RenameCounter {
public:
    // The watch covers only renames that happen after construction. Non-blocking mode is what lets
    // Count() stop when no events are left instead of waiting for the next one.
    explicit RenameCounter(const std::filesystem::path& folder)
        : m_fd(inotify_init1(IN_NONBLOCK)), m_watch(inotify_add_watch(m_fd, folder.c_str(), IN_MOVED_TO))
    {
    }
    // Closing the descriptor also removes its watch.
    ~RenameCounter() { ::close(m_fd); }
    // Reading takes the events off the queue, so a second call would count only the renames made
    // since the first.
    int Count()
    {
        int count = 0;
        // Events are read in place through a cast pointer, so the buffer needs their alignment. It
        // must also hold at least one event with the longest file name, or the read would fail.
        alignas(inotify_event) char buffer[4096];
        for (ssize_t n; (n = ::read(m_fd, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                // The kernel can also send events nobody asked for, such as a queue overflow, so
                // the mask is checked for each one.
                count += (event->mask & IN_MOVED_TO) != 0;
                // Events vary in size: len counts the bytes of the name that follows the fixed
                // part, padding included.
                at += sizeof(inotify_event) + event->len;
            }
        }
        return count;
    }
    bool Watching() const { return m_fd >= 0 && m_watch >= 0; }

private:
    // Must stay declared before m_watch, because members are initialised in this order and the
    // watch is added to this descriptor.
    int m_fd;
    int m_watch;
};

TEST_F(SchemeFiles, ASaveWritesTheFileOnceAndKeepsItsOtherContents)
{
    SchemeFile file(terminal(), "Night", "[Notes]\nAuthor=Ann\n[ColorScheme]\nTextBlockFgColor=3\n");
    // Set up after the file was created, so only what the save does is counted.
    RenameCounter renames(folder());
    ASSERT_TRUE(renames.Watching());
    const DColorScheme scheme = ChangedScheme();
    ASSERT_TRUE(WriteColorSchemeFile(file.Path(), scheme));
    // A single rename means the new contents were put in place in one step, not once for each key.
    EXPECT_EQ(renames.Count(), 1);
    EXPECT_EQ(SettingsStore(file.Path()).GetProfileString("Notes", "Author"), "Ann");
    DColorScheme read;
    ASSERT_TRUE(ReadColorSchemeFile(file.Path(), read));
    for (int32_t n = 0; n < DColorScheme::kEntryCount; ++n)
        EXPECT_EQ(read.GetColor(n), scheme.GetColor(n)) << n;
}

// A child saves two schemes in turn until it is killed, at moments spread over the first
// save and the later ones: the file is then always one of them whole, or, when the first
// save of a new file was cut short, absent.
TEST_F(SchemeFiles, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewSchemeWhole)
{
    const std::filesystem::path path = folder() / "Killed.clr";
    const DColorScheme schemes[2] = {DColorScheme(), ChangedScheme()};
    std::string texts[2];
    // Records the exact text each scheme gives when saved undisturbed; every file found after a
    // kill is compared with these two.
    for (int k = 0; k < 2; ++k) {
        ASSERT_TRUE(WriteColorSchemeFile(path, schemes[k]));
        texts[k] = ReadWholeFile(path).value_or("");
    }
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        // Rounds 0, 4, 8 and so on start without a file, the others with the first scheme already
        // saved.
        const bool firstSave = round % 4 == 0;
        if (firstSave)
            std::filesystem::remove(path);
        else
            ASSERT_TRUE(WriteColorSchemeFile(path, schemes[0]));
        const pid_t child = fork();
        // Must stop here if fork failed: kill with a pid of -1 would signal every process this one
        // is allowed to signal.
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Alternates between schemes 1 and 0 without end, so the child never returns into the
            // test framework and only the kill stops it.
            for (int k = 1;; k ^= 1)
                WriteColorSchemeFile(path, schemes[k]);
        }
        // Spreads the kills over 0 to 1499 microseconds: round 1 waits 97, round 15 waits 1455 and
        // round 16 wraps round to 52.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 97 % 1500));
        ::kill(child, SIGKILL);
        int status = 0;
        // Once the child is reaped it can no longer write, so the file read below does not change
        // any more.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        const std::optional<std::string> text = ReadWholeFile(path);
        // Only a round that began without a file may end without one; elsewhere a missing file
        // means the old scheme was lost.
        if (firstSave && !text)
            continue;
        ASSERT_TRUE(text);
        EXPECT_TRUE(*text == texts[0] || *text == texts[1]) << *text;
    }
}

// Adds to the colour project one object for each way a scheme is applied: plain shapes, a group
// with a member, system blocks, the default alarm group and a second alarm group.
class SchemeApply : public SchemeFiles {
protected:
    void SetUp() override
    {
        SchemeFiles::SetUp();
        auto* blocks = GetBlockContainer();
        DBlock* block = blocks->CreateBlock(3, true);
        ASSERT_NE(block, nullptr);
        // The order line, arc, ellipse, rectangle is the order of m_shapes, and the entry numbers
        // in the test below rely on it.
        for (DGrObject* shape : std::initializer_list<DGrObject*>{new DGrLine, new DGrArc, new DGrEllipse, new DGrRectangle}) {
            shape->SetCorners(GrPoint{2, 2}, GrPoint{20, 20});
            ASSERT_TRUE(block->AddTail(shape));
            m_shapes.push_back(shape);
        }
        auto group = std::make_unique<DGrGroup>(30, 30, 20, 20);
        auto member = std::make_unique<DGrRectangle>();
        member->SetCorners(GrPoint{30, 30}, GrPoint{50, 50});
        // Taken before the move, which leaves the unique_ptr empty.
        m_member = member.get();
        ASSERT_TRUE(group->AddMember(std::move(member)));
        ASSERT_TRUE(block->AddTail(group.release()));
        m_block = block;
        blocks->CreateMissingSystemBlocks();
        DAlarmGroupContainer& groups = *GetAlarmGroupContainer();
        groups.CreateDefaultGroup();
        DAlarmGroup other;
        other.groupName.SetTextString("OTHER", false);
        // The local group ends with SetUp, so the test keeps the pointer the container returns.
        m_other = groups.AddGroupCopy(other);
        ASSERT_NE(m_other, nullptr);
        m_default = groups.FindGroup("DEFAULT");
        ASSERT_NE(m_default, nullptr);
    }

    static uint32_t Foreground(const DGrObject* shape)
    {
        DFColor colour;
        // An ASSERT cannot be used in a function that returns a value, so a shape without a
        // foreground colour is reported here and the run goes on.
        EXPECT_TRUE(shape->GetFgColor(colour));
        return colour.GetValue();
    }
    // Gives the exported text of each system block, so that comparing two calls shows a change in
    // any exported field.
    std::vector<std::string> SystemBlocks()
    {
        std::vector<std::string> texts;
        DContainer::Position at;
        for (DBase* child = GetBlockContainer()->GetFirst(at); child; child = GetBlockContainer()->GetNext(at)) {
            if (static_cast<DBlock*>(child)->IsSystemBlock())
                texts.push_back(exportOf(*child));
        }
        return texts;
    }

    // These pointers refer to objects placed in the project; the fixture never deletes them.
    DBlock* m_block = nullptr;
    std::vector<DGrObject*> m_shapes;
    DGrObject* m_member = nullptr;
    DAlarmGroup* m_default = nullptr;
    DAlarmGroup* m_other = nullptr;
};

TEST_F(SchemeApply, ShapesKeepTheirLinesUnlessAllObjectsAreAskedFor)
{
    const DColorScheme scheme = ChangedScheme();
    const std::vector<std::string> systemBlocks = SystemBlocks();
    // Without this, two empty lists would compare equal and prove nothing.
    ASSERT_FALSE(systemBlocks.empty());
    const std::string other = exportOf(*m_other);
    const std::string defaultGroup = exportOf(*m_default);
    std::vector<uint32_t> before;
    for (DGrObject* shape : m_shapes)
        before.push_back(Foreground(shape));
    const uint32_t memberBefore = Foreground(m_member);

    ApplySchemeToProject(*m_project, scheme, false);
    for (size_t n = 0; n < m_shapes.size(); ++n)
        EXPECT_EQ(Foreground(m_shapes[n]), before[n]) << n;
    EXPECT_EQ(Foreground(m_member), memberBefore);
    // Even without all objects, the block takes its background from entry 0 and the default alarm
    // group changes, while the other group and the system blocks stay as they were.
    EXPECT_NE(exportOf(*m_block).find("BgColor=" + std::to_string(scheme.GetColor(0))), std::string::npos);
    EXPECT_NE(exportOf(*m_default), defaultGroup);
    EXPECT_EQ(exportOf(*m_other), other);
    EXPECT_EQ(SystemBlocks(), systemBlocks);

    // Runs on the same project, so the shapes still have the colours they were created with.
    ApplySchemeToProject(*m_project, scheme, true);
    const int32_t entries[] = {47, 27, 43, 50};  // line, arc, ellipse, rectangle
    for (size_t n = 0; n < m_shapes.size(); ++n)
        EXPECT_EQ(Foreground(m_shapes[n]), scheme.GetColor(entries[n])) << n;
    // A group's members take the scheme as objects of their own.
    EXPECT_EQ(Foreground(m_member), scheme.GetColor(50));
    EXPECT_EQ(exportOf(*m_other), other);
    EXPECT_EQ(SystemBlocks(), systemBlocks);
}

} // namespace
} // namespace td::test
