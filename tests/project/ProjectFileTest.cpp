// Saving and opening project files on disk with real driver plug-ins: what a save writes,
// that opening gives back the same project, what the reader skips or drops, and that no
// failure of a save or damage in a file costs the user a file or the open project.

#include "FailureInjection.h"
#include "ProjectFileFixture.h"

#include "core/TypeRegistry.h"
#include "driverhost/DDriverConfig.h"
#include "driverhost/DIONamingContainer.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/ProgramVersion.h"
#include "platform/ProgressSink.h"
#include "project/ProjectFile.h"
#include "support/GermanLocale.h"
#include "terminal/Terminal.h"

#include <fstream>
#include <random>
#include <sstream>

namespace td::test {
namespace {

// Each test builds a project or takes a file, writes it under m_files with WriteProjectFile and
// reads it with OpenProjectFile. A round trip is judged on the objects, by IsEqualTo or single
// fields, and often on the bytes, by saving the reopened project again and comparing the two
// files. Tests of odd input edit the text of a saved file before opening it. The current project
// and the directory batch switch outlive a single call, so the tests that set them put them back
// at their end.
TEST_F(ProjectFile, SavedProjectOpensEqualAndSavesTheSameBytesAgain)
{
    std::unique_ptr<DProject> project = populatedProject();
    const auto first = m_files / "plant.tdp";
    ASSERT_TRUE(WriteProjectFile(*project, first));
    EXPECT_TRUE(Messages().empty());

    std::unique_ptr<DProject> reopened = OpenProjectFile(first);
    ASSERT_NE(reopened, nullptr);
    {
        CurrentProjectScope current(reopened.get());
        EXPECT_TRUE(reopened->IsEqualTo(*project));
    }
    // Controller 2's label holds quotes, an equals sign and a backslash, so this also shows that
    // characters with a meaning in the file format survive writing and reading.
    EXPECT_EQ(reopened->GetDriverConfig(2)->GetStrings(), project->GetDriverConfig(2)->GetStrings());
    EXPECT_EQ(reopened->ioNaming2.Get(), "second.nam");
    ASSERT_NE(reopened->GetPlcDriver(2), nullptr);
    EXPECT_EQ(reopened->GetPlcDriver(2)->GetFileTitle(), "drv_second_plc");
    // SetTerminalAndDrivers was given drivers for controllers 1 and 2 only; controller 8, the
    // internal variables, must get its driver back as well.
    EXPECT_NE(reopened->GetPlcDriver(8), nullptr);

    const auto second = m_files / "again.tdp";
    ASSERT_TRUE(WriteProjectFile(*reopened, second));
    // The bytes cover every value the file holds, including one that IsEqualTo might not compare.
    EXPECT_EQ(readBytes(second), readBytes(first));
}

// Every committed project file, under no shipped settings and under the shipped ones (a
// default model other than the file's): a file without settings sections kept the default
// model's settings and saved port choices that the next read turned to "None".
TEST_F(ProjectFile, EveryFileOpenedSavesToAFileThatReopensEqualAndSavesTheSameBytes)
{
    const std::filesystem::path data(TD_TEST_DATA_DIR);
    std::vector<std::filesystem::path> files;
    for (const auto& folder : {data / "projectfile", data / ".." / "fuzz" / "corpus" / "project_file"})
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            files.push_back(entry.path());
    // Guards against a wrong or emptied folder, with which the loops below would pass having
    // checked next to nothing. It is a lower bound, so files can be added without touching it.
    ASSERT_GE(files.size(), 4u);
    const auto withoutSettings = m_files / "without-settings.tdp";
    // The smallest project here: a terminal and no other section, so all its settings must come
    // from the defaults in force when it is opened.
    writeBytes(withoutSettings, std::string(kHeaderLine) + "\n[Project]\nTerminal=TAVIRO30_410\n");
    files.push_back(withoutSettings);

    SetDirectoryBatchSave(true);  // no version question
    // The first path names a file that does not exist, as in ProjectTest::SetUp; the second is the
    // settings file in the source tree. The defaults must be set before the files are opened,
    // because opening is where they fill the gaps.
    for (const std::filesystem::path& defaults :
         {m_temp / "no-shipped-settings.ini", data / ".." / ".." / "src" / "project" / "settings-defaults.ini"}) {
        SetProgramDefaultsFile(defaults);
        for (const auto& file : files) {
            const std::string what = file.filename().string() + " with " + defaults.filename().string();
            std::unique_ptr<DProject> opened = OpenProjectFile(file);
            ASSERT_NE(opened, nullptr) << what;
            const auto first = m_files / "first.tdp";
            const auto second = m_files / "second.tdp";
            ASSERT_TRUE(WriteProjectFile(*opened, first)) << what;
            std::unique_ptr<DProject> reopened = OpenProjectFile(first);
            ASSERT_NE(reopened, nullptr) << what;
            {
                CurrentProjectScope current(reopened.get());
                EXPECT_TRUE(reopened->IsEqualTo(*opened)) << what;
            }
            ASSERT_TRUE(WriteProjectFile(*reopened, second)) << what;
            // The first save is compared with the second and not with the input, because an input
            // may lack sections or carry another version that a save fills in or replaces. What
            // must hold is that one save reaches a stable form.
            EXPECT_EQ(readBytes(second), readBytes(first)) << what;
        }
    }
    SetDirectoryBatchSave(false);
}

// The base fixture registers the name list classes, so the three list parts are real objects here.
// One entry goes into each list, and after the round trip it is looked up in the list of the same
// part.
TEST_F(ProjectFileWithNameLists, NameListsOfTheThreeControllersComeBackToTheirControllers)
{
    std::unique_ptr<DProject> project = populatedProject();
    struct Entry {
        DProject::Part part;
        int32_t controller;
        const char* address;
        const char* name;
    };
    // One row for each list, each with its own address, so that an entry landing in another
    // controller's list fails the lookup below. The quotes in the second name test the quoting of
    // names as well.
    const Entry entries[] = {
        {DProject::Part::IONameList1, 1, "D100", "Level tank 1"},
        {DProject::Part::IONameList2, 2, "D200", "Pump \"north\""},
        {DProject::Part::IONameList8, 8, "M8", "Internal run flag"},
    };
    for (const Entry& entry : entries) {
        DIONamingContainer& names = list(*project, entry.part);
        names.SetController(entry.controller);
        DIONaming naming(entry.controller);
        naming.SetIOAddress(entry.address);
        naming.SetIOName(entry.name);
        ASSERT_NE(names.AddNew(naming), nullptr);
    }
    const auto first = m_files / "named.tdp";
    ASSERT_TRUE(WriteProjectFile(*project, first));

    std::unique_ptr<DProject> reopened = OpenProjectFile(first);
    ASSERT_NE(reopened, nullptr);
    CurrentProjectScope current(reopened.get());
    EXPECT_TRUE(reopened->IsEqualTo(*project));
    for (const Entry& entry : entries) {
        DIONamingContainer& names = list(*reopened, entry.part);
        // The three lists are written as sections of the same name, IONamingContainer, so the name
        // alone cannot tell them apart. The controller number and the lookup together show that
        // each section reached its own list.
        EXPECT_EQ(names.GetController(), entry.controller);
        std::string name;
        EXPECT_TRUE(names.IOToName(entry.address, name)) << entry.address;
        EXPECT_EQ(name, entry.name);
    }
    ASSERT_TRUE(WriteProjectFile(*reopened, m_files / "again.tdp"));
    EXPECT_EQ(readBytes(m_files / "again.tdp"), readBytes(first));
}

// A project has lists for controllers 1, 2 and 8. A list section for controller 3 must be left out
// without keeping the rest of the file from opening.
TEST_F(ProjectFileWithNameLists, NameListOfAForeignControllerIsDropped)
{
    std::unique_ptr<DProject> project = populatedProject();
    const auto path = m_files / "foreign.tdp";
    ASSERT_TRUE(WriteProjectFile(*project, path));
    // The text is appended at the depth of the project's other parts, two brackets, with its entry
    // one level deeper, so only the controller number sets it apart from a regular list.
    writeBytes(path, readBytes(path) + "    [[IONamingContainer]]\n    DriverIndex=3\n\n"
                                       "        [[[IONaming]]]\n        IONamingAddress=D1\n"
                                       "        IONamingName=Intruder\n");
    std::unique_ptr<DProject> reopened = OpenProjectFile(path);
    ASSERT_NE(reopened, nullptr);
    for (DProject::Part part : {DProject::Part::IONameList1, DProject::Part::IONameList2, DProject::Part::IONameList8}) {
        std::string address;
        // All three lists are searched, since the entry could also have been put wrongly into a
        // list of another controller.
        EXPECT_FALSE(list(*reopened, part).NameToIO("Intruder", address));
    }
}

TEST_F(ProjectFile, FileStartsWithTheHeaderLineAndWritesThePartsInTheirOrder)
{
    std::unique_ptr<DProject> project = populatedProject();
    const auto path = m_files / "plant.tdp";
    ASSERT_TRUE(WriteProjectFile(*project, path));
    const std::string text = readBytes(path);
    // With a start position of 0, rfind can match only at the very beginning, so the result 0
    // means that the text starts with the header, an empty line and the project section.
    EXPECT_EQ(text.rfind(std::string(kHeaderLine) + "\n\n[Project]\n", 0), 0u) << text.substr(0, 80);

    std::vector<std::string> sections;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // Picks the sections one level below the project. For "    [[Setup]]", 13 characters, the
        // name starts at 6 and is 13 - 8 = 5 long: four blanks and two brackets before it, two
        // brackets after it.
        if (line.rfind("    [[", 0) == 0 && line.find("[[[") == std::string::npos)
            sections.push_back(line.substr(6, line.size() - 8));
    }
    // Driver and IONamingContainer stand three times, once for each of the controllers 1, 2 and 8.
    // A part added to the project or moved within it has to be entered here at its place.
    const std::vector<std::string> expected = {
        "Setup", "Driver", "Driver", "Driver", "Text library", "Password", "BlockContainer",
        "TimeChContainer", "AlarmContainer", "KeyContainer", "LEDContainer", "SymbolContainer",
        "AlarmGroupContainer", "DocHeader", "KDPrinterSetup", "BlockDiagramSettings", "TextStripContainer",
        "IONamingContainer", "IONamingContainer", "IONamingContainer", "MacrosContainer", "SetupRecipeSignals",
        "DriverDataExchangeContainer", "LoggerContainer",
    };
    EXPECT_EQ(sections, expected);
}

// A German locale writes a decimal comma. The same project is saved under both locales, so a
// number formatted through the locale would show as a difference in the bytes.
TEST_F(ProjectFile, NumbersAreWrittenTheSameUnderAGermanLocale)
{
    std::unique_ptr<DProject> project = populatedProject();
    ASSERT_TRUE(WriteProjectFile(*project, m_files / "plain.tdp"));
    {
        GermanLocaleScope german;
        // Without this, a machine that lacks the locale would compare two saves under the same
        // settings and pass.
        ASSERT_TRUE(german.Active());
        ASSERT_TRUE(WriteProjectFile(*project, m_files / "german.tdp"));
    }
    EXPECT_EQ(readBytes(m_files / "german.tdp"), readBytes(m_files / "plain.tdp"));
}

// The refusal must reach the caller as an exception, with no message shown on the way, and must
// leave the project that was open as the current one.
TEST_F(ProjectFile, UnknownTerminalIsRefusedNamingTheTerminalAndTheFile)
{
    std::unique_ptr<DProject> open = populatedProject();
    SetCurrentProject(open.get());
    const auto path = m_files / "unknown.tdp";
    ASSERT_TRUE(WriteProjectFile(*open, path));
    std::string text = readBytes(path);
    const size_t at = text.find("Terminal=TAVIRO60_420");
    ASSERT_NE(at, std::string::npos);
    // 21 is the length of "Terminal=TAVIRO60_420", 9 characters for the key with its equals sign
    // and 12 for the model.
    text.replace(at, 21, "Terminal=NO SUCH PANEL");
    writeBytes(path, text);
    // Starts the record afresh, so that the check for no messages below speaks of the opening
    // alone and not of the save before it.
    m_prompt.ClearAsked();

    // Shown while the reading progress was still open, and said neither which terminal
    // nor which file.
    try {
        OpenProjectFile(path);
        ADD_FAILURE() << "the file opened";
    } catch (const ArchiveException& error) {
        EXPECT_EQ(std::string(error.what()), "Project contains unknown terminal \"NO SUCH PANEL\" (" + path.string() + ")");
    }
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(GetCurrentProject(), open.get());
    // The local project is destroyed at the end of the test, and the current project would
    // otherwise still point to it.
    SetCurrentProject(nullptr);
}

// Two sections of the same name are added, the first with a nested one. Both must come back with
// their text unchanged, in the same order and without a third.
TEST_F(ProjectFile, TagbridgeSectionsAreWrittenBackUnchanged)
{
    std::unique_ptr<DProject> project = populatedProject();
    const auto path = m_files / "tagbridge.tdp";
    ASSERT_TRUE(WriteProjectFile(*project, path));
    // Without this the IO naming state of a file vanished on the next save.
    const std::string first = "    [[Tagbridge]]\n"
                              "    Mode=2\n"
                              "    Source=plant tags\n"
                              "        [[[Tag]]]\n"
                              "        Name=Pump\n";
    const std::string second = "    [[Tagbridge]]\n"
                               "    Mode=0\n";
    writeBytes(path, readBytes(path) + "\n" + first + "\n" + second);

    std::unique_ptr<DProject> reopened = OpenProjectFile(path);
    ASSERT_NE(reopened, nullptr);
    CurrentProjectScope current(reopened.get());
    const auto resaved = m_files / "tagbridge-again.tdp";
    ASSERT_TRUE(WriteProjectFile(*reopened, resaved));
    const std::string text = readBytes(resaved);
    const size_t at = text.find(first);
    ASSERT_NE(at, std::string::npos);
    EXPECT_NE(text.find(second, at + first.size()), std::string::npos);
    // Searches behind the second section, which shows that the save did not write the kept
    // sections twice.
    EXPECT_EQ(text.find("[[Tagbridge]]", text.find(second) + second.size()), std::string::npos);
}

// What the reader does not know must be skipped together with everything nested in it, and must
// not alter the parts it does know.
TEST_F(ProjectFile, ForeignDriverIndexAndUnknownSectionsAreSkipped)
{
    std::unique_ptr<DProject> project = populatedProject();
    const auto path = m_files / "extra.tdp";
    ASSERT_TRUE(WriteProjectFile(*project, path));
    std::string text = readBytes(path);
    // The nested Driver section names controller 1, which the project has. A reader that skipped
    // only the heading of the unknown section would give controller 1 the label from here.
    text += "    [[Driver]]\n"
            "    DriverIndex=3\n"
            "    Label=controller three\n"
            "    [[NoSuchSection]]\n"
            "    Key=1\n"
            "        [[[Driver]]]\n"
            "        DriverIndex=1\n"
            "        Label=nested in an unknown section\n"
            "    [[Tagbridge]]\n    [[Tagbridge]]\n    [[Tagbridge]]\n    [[Tagbridge]]\n"
            "    Stray=after the last section\n";
    writeBytes(path, text);

    std::unique_ptr<DProject> reopened = OpenProjectFile(path);
    ASSERT_NE(reopened, nullptr);
    CurrentProjectScope current(reopened.get());
    EXPECT_TRUE(reopened->IsEqualTo(*project));
    for (int32_t controller : {1, 2, 8})
        EXPECT_EQ(reopened->GetDriverConfig(controller)->GetStrings(),
                  project->GetDriverConfig(controller)->GetStrings())
            << "controller " << controller;
}

// A saved driver configuration with one value the driver could not take whole (no digits,
// a text past its field, an address that does not parse) was refused whole by the driver;
// the next save wrote the driver's defaults over every value the user had stored.
TEST_F(ProjectFile, DriverConfigurationWithOddValuesKeepsEveryValueThroughOpenAndSave)
{
    // The lengths and number rules checked below are those of this driver, so the program's own
    // plug-in is installed and not a test one.
    Install("drv_modbus_responder", true);
    const CDriverSelection modbus{"drv_modbus_responder", "ModBus S RTU", "ModBus"};
    auto project = std::make_unique<DProject>(kTaviro60_420, &modbus);
    {
        CurrentProjectScope current(project.get());
        ASSERT_TRUE(project->CreateParts(0));
        ASSERT_TRUE(project->SetTerminalAndDrivers(kTaviro60_420, &modbus, &kSample));
    }
    const auto path = m_files / "odd-values.tdp";
    ASSERT_TRUE(WriteProjectFile(*project, path));
    std::string text = readBytes(path);
    // An ordinary change from the default. If the driver refused the configuration as a whole
    // because of the odd values below, this 17 would fall back to 2.
    replaceOnce(text, "DefaultStation=2\n", "DefaultStation=17\n");
    replaceOnce(text, "EthTimeout=5\n", "EthTimeout=abc\n");
    replaceOnce(text, "MaxBit=40\n", "MaxBit=\n");
    replaceOnce(text, "MaxWord=40\n", "MaxWord=+12 words\n");
    replaceOnce(text, "ClockIO=\n", "ClockIO=no address\n");
    replaceOnce(text, "2M=\n", "2M=" + std::string(30, 'm') + "\n");
    replaceOnce(text, "Label=none\n", "Label=" + std::string(250, 'L') + "\n");
    writeBytes(path, text);

    std::unique_ptr<DProject> reopened = OpenProjectFile(path);
    ASSERT_NE(reopened, nullptr);
    const auto resaved = m_files / "odd-values-again.tdp";
    ASSERT_TRUE(WriteProjectFile(*reopened, resaved));
    const std::string saved = readBytes(resaved);
    // Each odd value is reduced on its own: text without digits or an empty one gives 0, "+12
    // words" gives 12, an address that does not parse becomes empty, 30 letters are cut to 18 and
    // 250 to 199.
    const std::vector<std::string> lines = {"DefaultStation=17\n", "EthTimeout=0\n", "MaxBit=0\n", "MaxWord=12\n",
                                            "ClockIO=\n", "2M=" + std::string(18, 'm') + "\n",
                                            "Label=" + std::string(199, 'L') + "\n"};
    for (const std::string& line : lines)
        EXPECT_NE(saved.find(line), std::string::npos) << line;
    std::unique_ptr<DProject> again = OpenProjectFile(resaved);
    ASSERT_NE(again, nullptr);
    // The values were fitted to the driver on the first opening, so a second opening must change
    // nothing more.
    EXPECT_EQ(again->GetDriverConfig(1)->GetStrings(), reopened->GetDriverConfig(1)->GetStrings());
}

// The TCP/IP login of the project, the password included, is part of the file: an opened
// file that held one saves it again (the transfer dialog keeps the password in the project
// only when the user chose to save it there).
TEST_F(ProjectFile, TransferLoginIsReadAndWrittenBack)
{
    std::unique_ptr<DProject> project = populatedProject();
    project->userId.SetText("operator");
    project->password.SetText("s3cret");
    const auto first = m_files / "login.tdp";
    ASSERT_TRUE(WriteProjectFile(*project, first));
    // The line breaks on both sides match the whole line, so a longer value or a key merely ending
    // in Pwd does not count.
    EXPECT_NE(readBytes(first).find("\nPwd=s3cret\n"), std::string::npos);

    std::unique_ptr<DProject> reopened = OpenProjectFile(first);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->userId.Get(), "operator");
    EXPECT_EQ(reopened->password.Get(), "s3cret");
    const auto second = m_files / "login-again.tdp";
    ASSERT_TRUE(WriteProjectFile(*reopened, second));
    EXPECT_EQ(readBytes(second), readBytes(first));
}

// A file of another program version may end before the parts this version writes last
// (an older program knew no data loggers): it opens with what it holds.
TEST_F(ProjectFile, FileOfAnotherVersionWithoutTheLastPartsOpens)
{
    std::unique_ptr<DProject> project = populatedProject();
    const auto path = m_files / "older.tdp";
    ASSERT_TRUE(WriteProjectFile(*project, path));
    std::string text = readBytes(path);
    const size_t version = text.find("\nProductVersion=");
    ASSERT_NE(version, std::string::npos);
    // The match begins with the line break before the key, so the search for the end of the line
    // starts one character later; otherwise it would find that same break and give a length of 0.
    text.replace(version, text.find('\n', version + 1) - version, "\nProductVersion=4.10 Build 100");
    const size_t exchange = text.find("\n    [[DriverDataExchangeContainer]]\n");
    ASSERT_NE(exchange, std::string::npos);
    // The added 1 keeps the line break that ends the previous line. The text stops before
    // DriverDataExchangeContainer, so that part and the LoggerContainer after it are missing.
    writeBytes(path, text.substr(0, exchange + 1));

    std::unique_ptr<DProject> opened = OpenProjectFile(path);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->productVersion.Get(), "4.10 Build 100");
    EXPECT_EQ(opened->GetDriverConfig(2)->GetStrings(), project->GetDriverConfig(2)->GetStrings());
}

TEST_F(ProjectFile, ProjectSectionIsFoundAtAnyDepthAndTheFirstOneIsRead)
{
    std::unique_ptr<DProject> project = OpenProjectFile(fixture("project-at-depth.txt"));
    ASSERT_NE(project, nullptr);
    // The colour scheme serves as a marker: its value tells which of the project sections was
    // read.
    EXPECT_EQ(project->colorScheme.Get(), "First");
    EXPECT_EQ(project->GetTerminal()->GetModelId(), kTaviro30_410);
    // The sub-section one level below the project was read, the deeper one inside it too.
    EXPECT_EQ(project->GetDriverConfig(1)->GetStrings(), (std::vector<CConfigString>{{"Label", "from depth"}}));
}

// Opening keeps the version the file states, and that is what makes a save ask. Answering No must
// leave the file untouched and return false; answering Yes writes it and brings the version in the
// project up to date.
TEST_F(ProjectFile, FileOfAnOlderProgramReadsAsOlderAndAsksBeforeItIsSavedOver)
{
    RecordingProgress progress;
    ProgressScope window(&progress);
    const auto path = m_files / "older.tdp";
    // Works on a copy, because the accepted save at the end overwrites the file.
    std::filesystem::copy_file(fixture("older-program.txt"), path);
    const std::string before = readBytes(path);

    std::unique_ptr<DProject> project = OpenProjectFile(path);
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(progress.title, "Reading... (an older version file)");
    EXPECT_EQ(project->productVersion.Get(), "an older version");
    EXPECT_FALSE(project->supportsLoadable.GetValue());
    EXPECT_EQ(SelectionOf(*project, 1), kSample);

    // No: the edits must not look saved, and the old file stays as it was.
    m_prompt.Script(UserPrompt::Answer::No);
    EXPECT_FALSE(WriteProjectFile(*project, path));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], std::string("File was created with an older version.\nFile will be saved as a ") +
                                 kProgramVersionText + " file.\nDo you still want to save?");
    EXPECT_EQ(readBytes(path), before);

    m_prompt.Script(UserPrompt::Answer::Yes);
    EXPECT_TRUE(WriteProjectFile(*project, path));
    // The accepted save also changes the project in memory, its version and supportsLoadable, so
    // that it agrees with the file just written.
    EXPECT_EQ(project->productVersion.Get(), kProgramVersionText);
    EXPECT_TRUE(project->supportsLoadable.GetValue());
}

TEST_F(ProjectFile, FileOfThisBuildsVersionOpensAndSavesWithoutTheVersionQuestion)
{
    Install("drv_modbus_responder", true);
    RecordingProgress progress;
    ProgressScope window(&progress);
    const auto path = m_files / "current.hna";
    std::filesystem::copy_file(fixture("inverted-bits.hna"), path);

    std::unique_ptr<DProject> project = OpenProjectFile(path);
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->productVersion.Get(), "4.13 Build 141.2.20");
    // The program named itself 1.0.0: every file of this build was read as another
    // version's and asked about before it was saved.
    EXPECT_EQ(progress.title, "");
    EXPECT_TRUE(WriteProjectFile(*project, path));
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_NE(readBytes(path).find("\nProductVersion=4.13 Build 141.2.20\n"), std::string::npos);
}

TEST_F(ProjectFile, DirectoryBatchSaveAsksNoVersionQuestion)
{
    std::unique_ptr<DProject> project = populatedProject();
    project->productVersion.SetText("3.02 Build 7");
    SetDirectoryBatchSave(true);
    // The result is kept so that the batch switch is off again before anything is checked.
    const bool saved = WriteProjectFile(*project, m_files / "batch.tdp");
    SetDirectoryBatchSave(false);
    EXPECT_TRUE(saved);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(project->productVersion.Get(), kProgramVersionText);
}

// One save is run to count its file calls, then the save is repeated once for each of them with
// that call failing. Each time the old file must keep its bytes and nothing else may remain in the
// folder.
TEST_F(ProjectFile, FailureAtAnyStepOfASaveKeepsTheOldFileByteIdentical)
{
    std::unique_ptr<DProject> project = populatedProject();
    const auto path = m_files / "plant.tdp";
    ASSERT_TRUE(WriteProjectFile(*project, path));
    const std::string before = readBytes(path);
    // Makes the new content differ from the old; without an edit, a save that had replaced the
    // file despite the failure would go unnoticed.
    project->GetDoc().SetText("edited after the save");

    // With 0 no call fails and the calls in the folder are only counted; DisarmFailure returns the
    // count.
    ArmFailure(0, m_files.string());
    ASSERT_TRUE(WriteProjectFile(*project, m_files / "counted.tdp"));
    const int calls = DisarmFailure();
    // The loop below expects plant.tdp to be the only file in the folder.
    std::filesystem::remove(m_files / "counted.tdp");
    // Create, write, flush, close and rename at the least.
    ASSERT_GE(calls, 5);

    for (int failing = 1; failing <= calls; ++failing) {
        ArmedFailure failure(failing, m_files.string());
        EXPECT_THROW(WriteProjectFile(*project, path), FileException) << "call " << failing;
        EXPECT_EQ(readBytes(path), before) << "call " << failing;
        // A temporary file left behind by a failed save would show up here.
        EXPECT_EQ(filesIn(m_files), std::vector<std::string>{"plant.tdp"}) << "call " << failing;
    }
}

TEST_F(ProjectFile, SaveIntoAMissingFolderFailsWithoutWriting)
{
    std::unique_ptr<DProject> project = populatedProject();
    EXPECT_THROW(WriteProjectFile(*project, m_files / "no-such-folder" / "plant.tdp"), FileException);
    // The listing includes folders too, so this also shows that the save did not create the
    // missing one.
    EXPECT_TRUE(filesIn(m_files).empty());
}

// A missing file gives a null result, unlike an unknown terminal, which throws. Callers have to
// handle both.
TEST_F(ProjectFile, MissingFileOpensNothingWithoutAMessage)
{
    EXPECT_EQ(OpenProjectFile(m_files / "absent.tdp"), nullptr);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ProjectFile, DamagedAndRandomFilesNeverDisturbTheOpenProject)
{
    std::unique_ptr<DProject> open = populatedProject();
    SetCurrentProject(open.get());
    const auto good = m_files / "good.tdp";
    ASSERT_TRUE(WriteProjectFile(*open, good));
    const std::string text = readBytes(good);

    std::vector<std::string> damaged;
    // Cuts the file at 0, 61, 122 and so on, starting with an empty file, so that the ends fall
    // inside headings, keys and values alike.
    for (size_t cut = 0; cut < text.size(); cut += 61)
        damaged.push_back(text.substr(0, cut));
    // The seed is fixed and the sequence of mt19937 is set by the standard, so each run tries the
    // same files and a reported number can be reproduced.
    std::mt19937 random(20261212);
    std::string alphabet = "[]=\n _ProjectDriverIndex0123456789\"\\\xff";
    // Added separately, because a zero character inside the literal would end the string there.
    alphabet.push_back('\0');
    for (int n = 0; n < 40; ++n) {
        // A valid beginning takes the reader past the choice of the terminal, so that the random
        // part is met as project content.
        std::string bytes = "[Project]\nTerminal=TAVIRO30_410\n";
        for (int k = 0; k < 600; ++k)
            bytes.push_back(alphabet[random() % alphabet.size()]);
        damaged.push_back(bytes);
    }
    // Nesting far deeper than any real file; a reader that called itself once for each bracket
    // could run out of stack. The next two files have brackets that are never closed and project
    // sections inside a project.
    damaged.push_back(std::string(200000, '[') + "Project" + std::string(200000, ']') + "\n");
    damaged.push_back("[Project]\nTerminal=TAVIRO30_410\n" + std::string(5000, '[') + "Driver\nDriverIndex=8\n");
    damaged.push_back("[Project]\nTerminal=TAVIRO30_410\n    [[Project]]\n        [[[Project]]]\n");

    const auto path = m_files / "damaged.tdp";
    for (size_t n = 0; n < damaged.size(); ++n) {
        writeBytes(path, damaged[n]);
        // Either outcome is accepted, a project or an ArchiveException. An exception of another
        // type is not caught and fails the test.
        try {
            OpenProjectFile(path);
        } catch (const ArchiveException&) {
            // refused with its reason
        }
        ASSERT_EQ(GetCurrentProject(), open.get()) << "file " << n;
    }
    // Saving the open project once more must give the bytes from before the loop, which shows that
    // no damaged file changed its content either.
    ASSERT_TRUE(WriteProjectFile(*open, m_files / "after.tdp"));
    EXPECT_EQ(readBytes(m_files / "after.tdp"), text);
    SetCurrentProject(nullptr);
}

} // namespace
} // namespace td::test
