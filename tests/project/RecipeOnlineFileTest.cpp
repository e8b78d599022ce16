// The recipe, online, transparent-mode and data buffer settings in real project files on
// models of several converter versions: saved, reopened equal and saved again byte for
// byte; the 32 "Directory" lines in order; the read register never written; the data
// buffer section of the older format with and without its header; the online rows of the
// older "Setup" section; a terminal change; and the print-outs on the recording canvas.

#include "ProjectFileFixture.h"

#include "../terminal/ModelFactory.h"
#include "platform/BinaryArchive.h"
#include "core/ImportLineReader.h"
#include "setup/DSetup.h"
#include "setup/DSetupDataBuffert.h"
#include "setup/DSetupOnline.h"
#include "setup/DSetupRecipeSignals.h"
#include "setup/DSetupTranspCfg.h"
#include "setup/SetupAccessors.h"
#include "support/ObjectText.h"
#include "support/PrintCanvas.h"
#include "support/ProjectWithTerminal.h"
#include "terminal/TerminalCatalogue.h"

#include <gtest/gtest.h>

#include <sstream>

namespace td::test {
namespace {

DSetup& setupOf(DProject& project)
{
    return *dynamic_cast<DSetup*>(project.GetPart(DProject::Part::Setup));
}
DSetupOnline& onlineOf(DProject& project)
{
    return *dynamic_cast<DSetupOnline*>(setupOf(project).GetMember(DSetup::Online));
}
DSetupTranspCfg& transpOf(DProject& project)
{
    return *dynamic_cast<DSetupTranspCfg*>(setupOf(project).GetMember(DSetup::TranspCfg));
}
DSetupRecipeSignals& recipesOf(DProject& project)
{
    return *dynamic_cast<DSetupRecipeSignals*>(project.GetPart(DProject::Part::RecipeSignals));
}

// The key lines of a section, indentation and base fields left out, up to the next section.
std::vector<std::string> sectionKeys(const std::string& text, const std::string& keyword)
{
    std::vector<std::string> lines;
    const size_t start = text.find("[" + keyword + "]");
    if (start == std::string::npos)
        return lines;
    std::istringstream in(text.substr(text.find('\n', start) + 1));
    for (std::string line; std::getline(in, line);) {
        const size_t first = line.find_first_not_of(' ');
        if (first == std::string::npos)
            continue;
        if (line[first] == '[')
            break;
        const std::string trimmed = line.substr(first);
        for (const char* base : {"CreateTime=", "ModTime=", "Doc=", "ObjectId="})
            if (trimmed.rfind(base, 0) == 0)
                goto skipped;
        lines.push_back(trimmed);
    skipped:;
    }
    return lines;
}

std::vector<std::string> directoryLines(const std::vector<std::string>& names)
{
    std::vector<std::string> lines;
    for (const std::string& name : names)
        lines.push_back("Directory=" + name);
    return lines;
}

// Changes the project's model the way the project settings dialog does: every part adapts.
void changeTerminal(DProject& project, const char* model)
{
    ASSERT_TRUE(project.ChangeTerminalModel(TerminalCatalogue::GetModelId(model), nullptr, nullptr)) << model;
}

class RecipeOnlineFile : public ProjectFile {
protected:
    std::unique_ptr<DProject> projectOf(const char* model)
    {
        std::unique_ptr<DProject> project = modelProject(model);
        CurrentProjectScope current(project.get());
        recipesOf(*project).Init();
        return project;
    }
};

TEST_F(RecipeOnlineFile, RecordsSurviveASaveByteForByteOnEveryConverterVersion)
{
    struct Row {
        const char* model;
        int32_t directories; // the terminal's directory count
        std::vector<std::string> online; // the online section's lines
        std::vector<std::string> transp; // the transparent-mode section's lines
        std::vector<std::string> buffer; // the data buffer section's lines
    };
    const Row rows[] = {
        {"TAVIRO20_400", 8, {"OnlineTimeCh=FALSE"}, {"Mode=Passthrough", "Controller=Controller2", "TimeOut=30"}, {}},
        {"TAVIRO70_410", 32, {"OnlineTimeCh=FALSE"}, {"Mode=Passthrough", "Controller=Controller2", "TimeOut=30"}, {}},
        // Neither recipes nor transparent mode, and no online converter either.
        {"TAVIRO5_100", 0, {}, {}, {}},
        // All four online switches and the data buffer, whose read register is never written.
        // No driver installed here serves the model: its file is not opened again (the data
        // buffer's section reads back in DataBufferSection).
        {"ZEV90_100",
         0,
         {"OnlineTimeCh=FALSE", "OnlineFKeys=FALSE", "OnlineObjects=FALSE", "OnlineLEDs=TRUE"},
         {},
         {"IOControl=D100", "IOControl_Name=", "Size=300"}},
    };
    std::vector<std::string> names(DSetupRecipeSignals::kDirectoryCount);
    names[0] = "MAIN";
    names[1] = "SPARE_1";
    names[7] = "EIGHTH";
    names[31] = "LAST";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.model);
        std::unique_ptr<DProject> project = projectOf(row.model);
        {
            CurrentProjectScope current(project.get());
            EXPECT_EQ(DSetupRecipeSignals::GetTerminalDirectoryCount(), row.directories);
            DSetupRecipeSignals& recipes = recipesOf(*project);
            EXPECT_EQ(GetSetupRecipeSignals(), &recipes);
            recipes.enableDirectories.SetValue(true);
            for (size_t n = 0; n < names.size(); ++n)
                recipes.directory[n].SetText(names[n]);
            onlineOf(*project).onlineTimeCh.SetValue(false);
            EXPECT_EQ(GetSetupOnline(), &onlineOf(*project));
            transpOf(*project).mode.SetValue(2);
            transpOf(*project).controller.SetValue(2);
            transpOf(*project).timeOut.SetValue(30);
            onlineOf(*project).onlineLEDs.SetValue(true);
            DSetupDataBuffert& buffer = *GetSetupDataBuffert();
            EXPECT_EQ(&buffer, setupOf(*project).GetMember(DSetup::DataBuffert));
            buffer.ioControl.SetRawText("D100");
            buffer.ioRead.SetRawText("D5");
            buffer.size.SetValue(300);
        }
        const auto first = m_files / "recipes.tdp";
        ASSERT_TRUE(WriteProjectFile(*project, first));
        const std::string text = readBytes(first);
        std::vector<std::string> recipeLines;
        if (row.directories > 0) {
            recipeLines = directoryLines(names);
            recipeLines.insert(recipeLines.begin(), "EnableDirectories=TRUE");
        }
        EXPECT_EQ(sectionKeys(text, "SetupRecipeSignals"), recipeLines);
        EXPECT_EQ(sectionKeys(text, "SetupOnline"), row.online);
        EXPECT_EQ(sectionKeys(text, "SetupTransparentCfg"), row.transp);
        EXPECT_EQ(sectionKeys(text, "SetupDataBuffert"), row.buffer);
        if (!row.buffer.empty())
            continue;

        std::unique_ptr<DProject> reopened = OpenProjectFile(first);
        ASSERT_NE(reopened, nullptr);
        {
            CurrentProjectScope current(reopened.get());
            if (row.directories > 0) {
                for (size_t n = 0; n < names.size(); ++n)
                    EXPECT_EQ(recipesOf(*reopened).directory[n].GetTextValue(), names[n]) << n;
            }
            CurrentProjectScope original(project.get());
            EXPECT_TRUE(recipesOf(*reopened).IsEqualTo(recipesOf(*project)));
            EXPECT_TRUE(onlineOf(*reopened).IsEqualTo(onlineOf(*project)));
            EXPECT_TRUE(transpOf(*reopened).IsEqualTo(transpOf(*project)));
        }
        const auto second = m_files / "again.tdp";
        ASSERT_TRUE(WriteProjectFile(*reopened, second));
        EXPECT_TRUE(readBytes(second) == text);
    }
}

TEST_F(RecipeOnlineFile, DirectoryLinesNameTheDirectoriesInOrderAndExtraLinesAreSkipped)
{
    std::unique_ptr<DProject> project = projectOf("TAVIRO20_400");
    const auto saved = m_files / "plant.tdp";
    ASSERT_TRUE(WriteProjectFile(*project, saved));
    std::string text = readBytes(saved);
    // A small panel keeps 8 directories, the file all 32: the default object's.
    std::vector<std::string> defaults(DSetupRecipeSignals::kDirectoryCount);
    defaults[0] = "DEFAULT";
    std::vector<std::string> expected = directoryLines(defaults);
    expected.insert(expected.begin(), "EnableDirectories=FALSE");
    EXPECT_EQ(sectionKeys(text, "SetupRecipeSignals"), expected);

    // Without the switch's line the first "Directory" is still directory 1; a 33rd line
    // is skipped instead of naming directory 1 again.
    std::string written = "    EnableDirectories=FALSE\n    Directory=DEFAULT\n";
    for (int n = 2; n <= 32; ++n)
        written += "    Directory=\n";
    std::string edits = "    Directory=FIRST\n    Directory=SECOND\n";
    for (int n = 3; n <= 33; ++n)
        edits += "    Directory=D" + std::to_string(n) + "\n";
    replaceOnce(text, written, edits);
    const auto edited = m_files / "edited.tdp";
    writeBytes(edited, text);
    std::unique_ptr<DProject> reopened = OpenProjectFile(edited);
    ASSERT_NE(reopened, nullptr);
    const DSetupRecipeSignals& read = recipesOf(*reopened);
    EXPECT_EQ(read.directory[0].GetTextValue(), "FIRST");
    EXPECT_EQ(read.directory[1].GetTextValue(), "SECOND");
    EXPECT_EQ(read.directory[31].GetTextValue(), "D32");
    EXPECT_FALSE(read.enableDirectories.GetValue());
}

TEST(DataBufferSection, TheReadRegisterIsNeverWrittenAndTheRecordReadsBackEqual)
{
    ProjectWithTerminal project(CreateModel("ZEV90_100"));
    DSetupDataBuffert buffer;
    buffer.ioControl.SetRawText("D100");
    buffer.ioRead.SetRawText("D200");
    buffer.size.SetValue(1000);
    const std::string text = exportOf(buffer);
    EXPECT_NE(text.find("IOControl=D100\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Size=1000\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("IORead"), std::string::npos) << text;
    // The control register comes before the size.
    EXPECT_LT(text.find("IOControl="), text.find("Size="));

    DSetupDataBuffert read;
    importInto(read, text);
    EXPECT_EQ(read.ioControl.GetAddress(), "D100");
    EXPECT_EQ(read.size.GetValue(), 1000u);
    EXPECT_EQ(read.ioRead.GetAddress(), "");
    EXPECT_EQ(exportOf(read), text);

    // The archive keeps every field, the read register too.
    BinaryArchive stored;
    buffer.Serialize(stored);
    BinaryArchive loading(stored.GetBytes());
    DSetupDataBuffert loaded;
    loaded.Serialize(loading);
    EXPECT_TRUE(loaded.IsEqualTo(buffer));
    EXPECT_EQ(loaded.ioRead.GetAddress(), "D200");

    // A model without the converter writes none of the fields.
    ProjectWithTerminal other(CreateModel("ZEVQ700_100"));
    EXPECT_FALSE(buffer.IsSupportedByTerminal());
    const std::string none = exportOf(buffer);
    EXPECT_EQ(none.find("IOControl"), std::string::npos) << none;
    EXPECT_EQ(none.find("Size"), std::string::npos) << none;
}

TEST(DataBufferSection, OlderSectionReadsWithAndWithoutItsHeader)
{
    ProjectWithTerminal project(CreateModel("ZEV90_100"));
    struct Case {
        const char* text;
        bool ended; // stopped at a section header rather than the end of the input
        const char* control;
        uint32_t size;
        const char* read;
        const char* next; // the section the reader stands on afterwards
    };
    const Case cases[] = {
        {"\n\n[Datalog]\nlogCtrlIO=D10\nLogSize=300\nlogRdMapIO=D11\n[Next]\n", true, "D10", 300, "D11", "Next"},
        // Keys in any case and order; unknown keys and lines without a key are skipped.
        {"[DATALOG]\nlogsize=12\nMystery=4\njust text\nLOGCTRLIO=D7\n[Alarm]\n", true, "D7", 12, "", "Alarm"},
        // No header: read from the current line on.
        {"logCtrlIO=D20\nLogSize=40\n[Key]\n", true, "D20", 40, "", "Key"},
        // Another header ends the section at once: nothing read, no error.
        {"[Other]\nlogCtrlIO=D30\n", true, "", 0, "", "Other"},
        // The end of the input ends the section and says so.
        {"[Datalog]\nLogSize=7\n", false, "", 7, "", ""},
        {"", false, "", 0, "", ""},
        {"[Datalog]", false, "", 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DSetupDataBuffert buffer;
        std::istringstream in(c.text);
        ImportLineReader reader(in);
        reader.ParseLine();
        EXPECT_EQ(buffer.ImportLegacy(reader), c.ended);
        EXPECT_EQ(buffer.ioControl.GetAddress(), c.control);
        EXPECT_EQ(buffer.size.GetValue(), c.size);
        EXPECT_EQ(buffer.ioRead.GetAddress(), c.read);
        if (c.ended) {
            EXPECT_EQ(reader.GetSection(), c.next);
        }
    }
    // A size that is no number reads as 0, as every number field of the format does, and
    // loses nothing else.
    DSetupDataBuffert buffer;
    buffer.size.SetValue(5);
    std::istringstream in("[Datalog]\nLogSize=lots\nlogCtrlIO=D1\n");
    ImportLineReader reader(in);
    reader.ParseLine();
    EXPECT_FALSE(buffer.ImportLegacy(reader));
    EXPECT_EQ(buffer.size.GetValue(), 0u);
    EXPECT_EQ(buffer.ioControl.GetAddress(), "D1");
}

TEST_F(RecipeOnlineFile, OnlineRowsOfTheOlderSetupSectionSetTheSwitches)
{
    std::unique_ptr<DProject> project = projectOf("TAVIRO70_410");
    CurrentProjectScope current(project.get());
    DSetupOnline& online = onlineOf(*project);
    online.onlineFKeys.SetValue(false);
    std::istringstream in("[Setup]\nOnlineTimeCh=0\nONLINEFKEYS=7\nOnlineObjects=1\n[End]\n");
    ImportLineReader reader(in);
    reader.ParseLine();
    EXPECT_TRUE(setupOf(*project).ImportLegacy(reader));
    EXPECT_FALSE(online.onlineTimeCh.GetValue());
    EXPECT_TRUE(online.onlineFKeys.GetValue());
    EXPECT_TRUE(online.onlineObjects.GetValue());
    EXPECT_FALSE(online.onlineLEDs.GetValue());
}

TEST_F(RecipeOnlineFile, ATerminalChangeResetsWhatTheNewModelLacks)
{
    std::unique_ptr<DProject> project = projectOf("TAVIRO70_410");
    CurrentProjectScope current(project.get());
    DSetupRecipeSignals& recipes = recipesOf(*project);
    recipes.enableDirectories.SetValue(true);
    recipes.directory[0].SetText("MAIN");
    recipes.directory[20].SetText("DEEP");
    DSetupTranspCfg& transp = transpOf(*project);
    transp.timeOut.SetValue(60);
    // Both models keep the directories: the names stay, beyond the small panel's 8 too.
    changeTerminal(*project, "TAVIRO20_420");
    EXPECT_EQ(DSetupRecipeSignals::GetTerminalDirectoryCount(), 8);
    EXPECT_TRUE(recipes.enableDirectories.GetValue());
    EXPECT_EQ(recipes.directory[20].GetTextValue(), "DEEP");
    EXPECT_EQ(transp.timeOut.GetValue(), 60u);
    // A model without recipes or transparent mode: a fresh object's values.
    changeTerminal(*project, "TAVIRO5_100");
    EXPECT_EQ(DSetupRecipeSignals::GetTerminalDirectoryCount(), 0);
    EXPECT_FALSE(recipes.IsSupportedByTerminal());
    EXPECT_FALSE(recipes.enableDirectories.GetValue());
    EXPECT_EQ(recipes.directory[0].GetTextValue(), "");
    EXPECT_EQ(recipes.directory[20].GetTextValue(), "");
    EXPECT_EQ(transp.timeOut.GetValue(), DSetupTranspCfg::kDefaultTimeOut);
    EXPECT_FALSE(recipes.Check(nullptr));
}

TEST(SettingsPrint, PrintOutsListTheSupportedFields)
{
    {
        ProjectWithTerminal project(CreateModel("ZEV90_100"));
        DSetupOnline online;
        online.onlineLEDs.SetValue(true);
        EXPECT_EQ(PrintedLines(online),
                  (std::vector<std::string>{"---", "ONLINE SETTINGS", "\tTime channels\t: YES", "\tFunction keys\t: NO",
                                            "\tObjects\t: NO", "\tLEDs\t: YES"}));
        EXPECT_TRUE(StopsWhenThePageIsFull(online, 3));
        DSetupDataBuffert buffer;
        buffer.ioRead.SetRawText("D9");
        buffer.size.SetValue(64);
        // No control register set: no line of it; the read register never prints.
        EXPECT_EQ(PrintedLines(buffer), (std::vector<std::string>{"---", "DATABUFFER SETTING", "Buffer size\t: 64"}));
        buffer.ioControl.SetRawText("D8");
        const std::vector<std::string> lines = PrintedLines(buffer);
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[2].rfind("\tControl block reg.\t: D8", 0), 0u) << lines[2];
        EXPECT_TRUE(StopsWhenThePageIsFull(buffer, 2));
    }
    {
        // No field of the online settings on this model: the heading alone.
        ProjectWithTerminal project(CreateModel("ZEVQ710_200"));
        DSetupOnline online;
        EXPECT_EQ(PrintedLines(online), (std::vector<std::string>{"---", "ONLINE SETTINGS"}));
    }
    {
        ProjectWithTerminal project(CreateModel("TAVIRO70_410"));
        DSetupOnline online;
        EXPECT_EQ(PrintedLines(online),
                  (std::vector<std::string>{"---", "ONLINE SETTINGS", "\tTime channels\t: YES"}));
        DSetupTranspCfg transp;
        transp.mode.SetValue(2);
        EXPECT_EQ(PrintedLines(transp),
                  (std::vector<std::string>{"---", "Transparent mode configuration", "Mode\t: Passtrough",
                                            "Controller\t: Controller 1", "Timeout (s)\t: 5"}));
        EXPECT_TRUE(StopsWhenThePageIsFull(transp, 3));
        // The recipe settings printed nothing, so their directories were printed nowhere.
        DSetupRecipeSignals recipes;
        recipes.directory[2].SetText("BATCH1");
        EXPECT_EQ(PrintedLines(recipes),
                  (std::vector<std::string>{"===", "# Recipes", "---", "\tEnable directories\t: NO",
                                            "Directory 1\t: DEFAULT", "Directory 3\t: BATCH1"}));
        EXPECT_TRUE(StopsWhenThePageIsFull(recipes, 4));
    }
}

} // namespace
} // namespace td::test
