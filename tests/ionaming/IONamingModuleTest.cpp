// The IO naming module as the designer meets it: loaded with dlopen, objects made through
// its one export, name files on disk, and the fixture medocnames library beside it.

#include "IIONaming.h"
#include "platform/DynamicLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace td;
namespace fs = std::filesystem;

namespace {

// Drives the naming module through its plugin boundary: a test makes an object with create, gives
// it files written below a directory of its own and reads the answers from out parameters.
// Messages travel back through record into the fixture's Shown, where messages() joins them for an
// exact comparison. The module's code must stay loaded as long as an object made from it lives, so
// the library is declared before the object throughout. The medocnames test also loads the fixture
// library itself, to read the log of calls that the module made.
struct Shown {
    std::vector<std::string> messages;
};

// The context is the address of m_shown that create passes on. The bar separates caption and text,
// so a test compares both at once, as in "I/O Naming|The file ... does not exist".
void record(void* context, const char* caption, const char* text)
{
    static_cast<Shown*>(context)->messages.push_back(std::string(caption) + "|" + text);
}

class IONamingModuleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Process id and test name together keep tests that run at the same time out of each
        // other's files.
        m_dir = fs::temp_directory_path() / ("ionaming-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_dir);
    }
    // Runs after the test body, when the objects held in its local variables are already destroyed
    // and have let go of their files.
    void TearDown() override { fs::remove_all(m_dir); }

    std::unique_ptr<IIONaming> create(const DynamicLibrary& module)
    {
        const auto make = reinterpret_cast<IONamingCreateFunction>(module.Symbol(kIONamingCreateName));
        EXPECT_NE(make, nullptr);
        // EXPECT_NE does not end the function, so a missing export still reaches this line and
        // yields an empty pointer instead of a call through null.
        return std::unique_ptr<IIONaming>(make ? make(&record, &m_shown) : nullptr);
    }

    std::string write(const std::string& name, const std::string& content)
    {
        const fs::path path = m_dir / name;
        // The unnamed stream is closed at the end of this statement, so the content is on disk
        // before the path is returned. Binary mode keeps OEM bytes unchanged, and an existing file
        // of that name is replaced.
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }

    std::string iecFile(const std::string& declarations)
    {
        // Each declaration must bring its own line end, because END_VAR follows directly. Every
        // call writes the same names.txt, so a second call replaces the first file.
        return write("names.txt", "CONFIGURATION C\nRESOURCE R\nVAR_GLOBAL\n" + declarations + "END_VAR\n");
    }

    std::string messages() const
    {
        std::string all;
        for (const std::string& message : m_shown.messages)
            all += message + "\n";
        return all;
    }

    // Loaded when the fixture is constructed, before SetUp, and as the first member unloaded last.
    DynamicLibrary m_module{std::string(TD_COMPONENT_DIR) + "/libtagnames_srv.so"};
    fs::path m_dir;
    Shown m_shown;
};

} // namespace

TEST_F(IONamingModuleTest, BeforeAFileEveryLookupFindsNothing)
{
    ASSERT_TRUE(m_module.IsLoaded());
    auto naming = create(m_module);
    EXPECT_EQ(naming->GetFileName(), "");
    EXPECT_EQ(naming->GetValid(), 0);
    EXPECT_EQ(naming->GetStrProtocol(), "");
    // The old values show that a failed lookup clears its texts and its found flag instead of
    // leaving them alone.
    std::string io = "old", name = "old", comment = "old";
    long found = 7;
    naming->NameToIO("a", io, found);
    EXPECT_EQ(found, 0);
    EXPECT_EQ(io, "");
    naming->IOFindFirst(io, name, found);
    EXPECT_EQ(found, 0);
    EXPECT_EQ(name, "");
    naming->IOToComment("X0", comment, found);
    EXPECT_EQ(found, 0);
    EXPECT_EQ(comment, "");
    // The data type is the exception: without a file the caller's value stays, so 42 comes back.
    long type = 42;
    naming->NameGetDataType("a", type);
    EXPECT_EQ(type, 42);
    naming->PutStrPLCModel("Q02");
    EXPECT_EQ(naming->GetStrPLCModel(), "Q02");
    EXPECT_TRUE(m_shown.messages.empty());
}

// Each failure shows its own message, in the MELSEC or the NAiS wording; a missing or
// inaccessible file keeps the file opened before, an invalid one leaves none.
TEST_F(IONamingModuleTest, FailuresShowTheirMessageByProtocol)
{
    struct Case {
        const char* protocol;
        std::string file;
        std::string message;
        bool keepsEarlier;
    };
    const std::string missing = (m_dir / "missing.txt").string();
    // names.txt is a regular file, so a path below it fails for another reason than a missing
    // entry, which separates the access message from "does not exist".
    const std::string inaccessible = iecFile("") + "/below";
    const std::string locked = write("locked.mdb", "LOCKED\n");
    const std::string invalid = write("invalid.txt", "no declarations here\n");
    const Case cases[] = {
        {"Melsec A", missing, "The file " + missing + " does not exist", true},
        {"MEWTOCOL-COM", missing, "The file " + missing + " does not exist", true},
        {"Melsec A", inaccessible, "Can't access file " + inaccessible, true},
        {"Melsec A", locked, "Cannot open MELSEC MEDOC name file " + locked + ".\nIs the project open in MELSEC MEDOC?", false},
        {"mewtocol-com x", locked, "Cannot open NAiS Control name file " + locked + ".", false},
        {"Melsec A", invalid, "The file " + invalid + " is not a valid namefile for MELSEC MEDOC or MM+", false},
        {"MEWTOCOL-COM", invalid, "The file " + invalid + " is not a valid namefile for NAiS Control", false},
    };
    const std::string good = write("good.txt", "CONFIGURATION C RESOURCE R VAR_GLOBAL Start AT %IX0 : BOOL; END_VAR\n");
    for (const Case& c : cases) {
        auto naming = create(m_module);
        // The protocol is set before any file is opened because it selects the wording. The cases
        // show that "mewtocol-com x" counts as NAiS too, so neither case nor trailing text
        // matters.
        naming->PutStrProtocol(c.protocol);
        // A good file comes first, so that the lookup at the end can tell whether the failure kept
        // it or dropped it.
        ASSERT_TRUE(naming->PutFileName(good));
        m_shown.messages.clear();
        EXPECT_FALSE(naming->PutFileName(c.file));
        EXPECT_EQ(messages(), "I/O Naming|" + c.message + "\n") << c.protocol;
        // The name of the refused file is reported even where the earlier file still answers
        // lookups.
        EXPECT_EQ(naming->GetFileName(), c.file);
        std::string io;
        long found = 0;
        naming->NameToIO("start", io, found);
        EXPECT_EQ(found, c.keepsEarlier ? 1 : 0) << c.message;
        EXPECT_EQ(naming->GetValid(), c.keepsEarlier ? 1 : 0);
    }
}

TEST_F(IONamingModuleTest, TextFilesAnswerLookupsAndWalks)
{
    auto naming = create(m_module);
    // Bit numbers are decimal in the file and hexadecimal in the answer: %IX16 becomes X10, and
    // %QX0 becomes Y0.
    ASSERT_TRUE(naming->PutFileName(iecFile("Motor1 AT %IX16 : BOOL; (* runs *)\nPump AT %QX0 : BOOL;\n")));
    EXPECT_TRUE(m_shown.messages.empty());
    std::string io, name, comment;
    long found = 0;
    naming->NameToIO("MOTOR1", io, found);
    EXPECT_EQ(found, 1);
    EXPECT_EQ(io, "X10");
    naming->IOToComment("x10", comment, found);
    EXPECT_EQ(found, 1);
    EXPECT_EQ(comment, " runs ");
    // Y0 is declared but has no comment, and that counts as not found.
    naming->IOToComment("Y0", comment, found);
    EXPECT_EQ(found, 0);
    EXPECT_EQ(comment, "");
    // The lookup puts the walk on X10, so the next step gives Y0 and the one after it runs off the
    // end, clearing both texts.
    naming->IOToName("X10", name, found);
    naming->IOFindNext(io, name, found);
    EXPECT_EQ(io + "=" + name, "Y0=Pump");
    naming->IOFindNext(io, name, found);
    EXPECT_EQ(found, 0);
    EXPECT_EQ(io + name, "");
    // No name starts with n; the first one at or after it is Pump, since Motor1 sorts before.
    naming->NameFindGE("n", io, name, found);
    EXPECT_EQ(name, "Pump");
}

// The name database goes through medocnames in its calling order: keys in OEM, results
// back in ANSI, comments of at most 29 characters, and a database written since it was
// opened is opened again by the next lookup, not by a walk step.
TEST_F(IONamingModuleTest, NameDatabasesGoThroughMedocnames)
{
    // Loading the same file again gives the library already in the process, so this handle reads
    // the log that the module's own calls write.
    DynamicLibrary fixture(std::string(TD_COMPONENT_DIR) + "/libmedocnames.so");
    ASSERT_TRUE(fixture.IsLoaded());
    const auto log = reinterpret_cast<const char* (*)()>(fixture.Symbol("medocFixtureLog"));
    const auto clearLog = reinterpret_cast<void (*)()>(fixture.Symbol("medocFixtureClearLog"));

    // Byte 81 is the u umlaut in the OEM code page and FC the same letter in ANSI. The comment of
    // 40 characters is longer than the 29 that may come back.
    const std::string path = write("plant.mdb", "MEDOCDB\nX0\tM\x81hle\t" + std::string(40, 'c') + "\nY1\tLamp\tlight\n");
    auto naming = create(m_module);
    clearLog();
    ASSERT_TRUE(naming->PutFileName(path));
    EXPECT_EQ(std::string(log()), "Open " + path + "\n");

    std::string io, name, comment;
    long found = 0;
    clearLog();
    naming->NameToIO("M\xfchle", io, found);
    EXPECT_EQ(found, 1);
    EXPECT_EQ(io, "X0");
    naming->IOToName("X0", name, found);
    EXPECT_EQ(name, "M\xfchle");
    naming->IOToComment("X0", comment, found);
    EXPECT_EQ(comment, std::string(29, 'c'));
    naming->IOToName("X0", name, found);
    EXPECT_EQ(found, 5);  // the library's own non-zero result reaches the caller
    naming->IOFindFirst(io, name, found);
    naming->IOFindNext(io, name, found);
    EXPECT_EQ(io + "=" + name, "Y1=Lamp");
    // The key given as FC arrives here as 81. Handle 7 is the fixture's first number, and refused
    // opens in other tests use none up.
    EXPECT_EQ(std::string(log()), "NameToIO 7 M\x81hle\nIOToName 7 X0\nIOToComment 7 X0\nIOToName 7 X0\nIOFindFirst\nIOFindNext\n");

    write("plant.mdb", "MEDOCDB\nX0\tRenamed\t\n");
    // Moving the time five seconds on makes the change visible even when both writes fall within
    // one tick of the file system's clock.
    fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(5));
    clearLog();
    // The step still runs on the old database, so the log shows neither Close nor Open before it.
    naming->IOFindPrev(io, name, found);
    EXPECT_EQ(std::string(log()), "IOFindPrev\n");
    naming->IOToName("X0", name, found);
    EXPECT_EQ(name, "Renamed");
    EXPECT_EQ(std::string(log()), "IOFindPrev\nClose 7\nOpen " + path + "\nIOToName 8 X0\n");

    // Destroying the object closes the reopened database, handle 8. The fixture is still loaded,
    // so its log can be read afterwards.
    naming.reset();
    EXPECT_NE(std::string(log()).find("Close 8"), std::string::npos);
}

// A module without medocnames beside it reads text files only: a name database is then no
// valid name file, and no access message comes from a library that is not there.
TEST_F(IONamingModuleTest, WithoutMedocnamesOnlyTextFilesAreRead)
{
    const fs::path alone = m_dir / "module";
    fs::create_directories(alone);
    // The copy has a path of its own and loads as a second module, with no medocnames in its
    // folder to find.
    fs::copy_file(std::string(TD_COMPONENT_DIR) + "/libtagnames_srv.so", alone / "libtagnames_srv.so");
    DynamicLibrary module((alone / "libtagnames_srv.so").string());
    ASSERT_TRUE(module.IsLoaded());
    auto naming = create(module);
    const std::string locked = write("locked.mdb", "LOCKED\n");
    EXPECT_FALSE(naming->PutFileName(locked));
    // No protocol was set, and the MELSEC wording applies.
    EXPECT_EQ(messages(), "I/O Naming|The file " + locked + " is not a valid namefile for MELSEC MEDOC or MM+\n");
    EXPECT_TRUE(naming->PutFileName(iecFile("a AT %IX0 : BOOL;\n")));
}
