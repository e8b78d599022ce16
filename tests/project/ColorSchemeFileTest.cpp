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
#include "project/ColorSchemeApply.h"
#include "project/ColorSchemeFile.h"
#include "project/DColorScheme.h"
#include "support/ObjectText.h"
#include "support/ProgramFolder.h"
#include "support/SchemeFile.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"

#include <gtest/gtest.h>

#include <fstream>

namespace td::test {
namespace {

class SchemeFiles : public CurrentProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        for (int32_t id = 80; id < 400; ++id) {
            std::unique_ptr<Terminal> terminal = TerminalCatalogue::CreateTerminal(id);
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
        for (int32_t n = 0; n < DColorScheme::kEntryCount; ++n)
            scheme.SetColor(n, (scheme.GetColor(n) + 1) % colours);
        return scheme;
    }

    ProgramFolder m_root;
};

TEST_F(SchemeFiles, WritesNumberOfColorsThenEveryEntryInOrderAndReadsBackEqual)
{
    DColorScheme scheme = ChangedScheme();
    scheme.SetNumberOfColors(16);
    const std::filesystem::path file = folder() / "Night.clr";
    ASSERT_TRUE(WriteColorSchemeFile(file, scheme));
    std::string expected = "[ColorScheme]\nNumberOfColors=16\n";
    for (int32_t n = 0; n < DColorScheme::kEntryCount; ++n)
        expected += DColorScheme::GetSchemeEntryName(n) + "=" + std::to_string(scheme.GetColor(n)) + "\n";
    EXPECT_EQ(ReadWholeFile(file).value_or(""), expected + "\n");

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
    EXPECT_EQ(read.GetColor(2), 3u);
    EXPECT_EQ(read.GetColor(0), defaults.GetColor(0));
    EXPECT_EQ(read.GetNumberOfColors(), defaults.GetNumberOfColors());

    DColorScheme untouched = ChangedScheme();
    EXPECT_FALSE(ReadColorSchemeFile(folder() / "Missing.clr", untouched));
    EXPECT_EQ(untouched.GetColor(0), ChangedScheme().GetColor(0));
}

TEST_F(SchemeFiles, AWriteThatFailsIsReportedAndLeavesNoFile)
{
    // A file named COLOR stands where the folder should be.
    std::filesystem::create_directories(folder().parent_path());
    std::ofstream(folder()) << "not a folder";
    EXPECT_FALSE(WriteColorSchemeFile(folder() / "Night.clr", DColorScheme()));
    EXPECT_FALSE(std::filesystem::is_directory(folder()));
}

TEST_F(SchemeFiles, ListsSchemeFilesOnlySortedWithoutCase)
{
    std::filesystem::create_directories(folder() / "Folder.clr");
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
    EXPECT_EQ(ListColorSchemes(terminal()), std::vector<std::string>{});
    const std::string padding(250 - m_root.Path().string().size(), 'p');
    ProgramFolder nested;
    SetProgramDirectory(nested.Path() / padding);
    EXPECT_EQ(ListColorSchemes(terminal()), std::nullopt);
}

class SchemeApply : public SchemeFiles {
protected:
    void SetUp() override
    {
        SchemeFiles::SetUp();
        auto* blocks = GetBlockContainer();
        DBlock* block = blocks->CreateBlock(3, true);
        ASSERT_NE(block, nullptr);
        for (DGrObject* shape : std::initializer_list<DGrObject*>{new DGrLine, new DGrArc, new DGrEllipse, new DGrRectangle}) {
            shape->SetCorners(GrPoint{2, 2}, GrPoint{20, 20});
            ASSERT_TRUE(block->AddTail(shape));
            m_shapes.push_back(shape);
        }
        auto group = std::make_unique<DGrGroup>(30, 30, 20, 20);
        auto member = std::make_unique<DGrRectangle>();
        member->SetCorners(GrPoint{30, 30}, GrPoint{50, 50});
        m_member = member.get();
        ASSERT_TRUE(group->AddMember(std::move(member)));
        ASSERT_TRUE(block->AddTail(group.release()));
        m_block = block;
        blocks->CreateMissingSystemBlocks();
        DAlarmGroupContainer& groups = *GetAlarmGroupContainer();
        groups.CreateDefaultGroup();
        DAlarmGroup other;
        other.groupName.SetTextString("OTHER", false);
        m_other = groups.AddGroupCopy(other);
        ASSERT_NE(m_other, nullptr);
        m_default = groups.FindGroup("DEFAULT");
        ASSERT_NE(m_default, nullptr);
    }

    static uint32_t Foreground(const DGrObject* shape)
    {
        DFColor colour;
        EXPECT_TRUE(shape->GetFgColor(colour));
        return colour.GetValue();
    }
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
    EXPECT_NE(exportOf(*m_block).find("BgColor=" + std::to_string(scheme.GetColor(0))), std::string::npos);
    EXPECT_NE(exportOf(*m_default), defaultGroup);
    EXPECT_EQ(exportOf(*m_other), other);
    EXPECT_EQ(SystemBlocks(), systemBlocks);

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
