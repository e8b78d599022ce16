// Language files: their version record as the version library reads it, their texts as
// the string table answers them.

#include "platform/LanguageFile.h"
#include "platform/StringTable.h"
#include "platform/VersionLibrary.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace td {
namespace {

class LanguageFileTest : public ::testing::Test {
protected:
    std::filesystem::path Write(const std::string& name, const std::string& text)
    {
        const auto path = m_temp / name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    void TearDown() override { SetResourceModule(nullptr); }

    test::TempDir m_temp;
};

TEST_F(LanguageFileTest, VersionLibraryReadsTheVersionRecordOfALanguageFile)
{
    const auto path = Write("langdeu.lng", "; German\r\n[Version]\r\nFileVersion=2.5.7.9\r\n"
                                           "CompanyName=Tolvanes\r\n[Strings]\r\n523=Deutsch\r\n");
    uint32_t high = 0, low = 0;
    ASSERT_TRUE(jq_ChkVersion(path.string(), high, low));
    EXPECT_EQ(high, (2u << 16) | 5u);
    EXPECT_EQ(low, (7u << 16) | 9u);
    std::string company;
    EXPECT_TRUE(jq_GetVerStr(path.string(), "CompanyName", company));
    EXPECT_EQ(company, "Tolvanes");
}

TEST_F(LanguageFileTest, FileWithoutAVersionIsNoLanguageFile)
{
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"no-version.lng", "[Strings]\n523=Deutsch\n"},
        {"bad-version.lng", "[Version]\nFileVersion=2.x\n"},
        {"too-long.lng", "[Version]\nFileVersion=1.2.3.4.5\n"},
        {"empty.lng", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = Write(c.name, c.text);
        uint32_t high = 1, low = 1;
        EXPECT_FALSE(jq_ChkVersion(path.string(), high, low));
        EXPECT_EQ(low, 0u);
        EXPECT_EQ(LanguageFile::Load(path), nullptr);
    }
}

// The language_files fuzz target's find: a file that begins with the ELF magic loaded as a
// language file while the version library found no version in it. One rule decides both:
// such a file is a binary, never a language file, whatever text follows the magic.
TEST_F(LanguageFileTest, AFileStartingWithTheElfMagicIsABinaryNeverALanguageFile)
{
    const auto path = Write("langelf.lng", std::string("\x7f" "ELF\n[Version]\nFileVersion=1.2.3.4\n"
                                                       "CompanyName=Tolvanes\n[Strings]\n523=Deutsch\n"));
    EXPECT_TRUE(LanguageFile::IsBinary(path));
    EXPECT_EQ(LanguageFile::Load(path), nullptr);
    uint32_t high = 1, low = 1;
    EXPECT_FALSE(jq_ChkVersion(path.string(), high, low));
    std::string company = "x";
    EXPECT_FALSE(jq_GetVerStr(path.string(), "CompanyName", company));
    EXPECT_TRUE(company.empty());
    // The magic alone decides: the same text without it is a language file of that version.
    const auto text = Write("langtxt.lng", "[Version]\nFileVersion=1.2.3.4\n[Strings]\n523=Deutsch\n");
    EXPECT_FALSE(LanguageFile::IsBinary(text));
    const auto file = LanguageFile::Load(text);
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(jq_ChkVersion(text.string(), high, low));
    EXPECT_EQ(high, file->VersionHigh());
    EXPECT_EQ(low, file->VersionLow());
    EXPECT_EQ(high, (1u << 16) | 2u);
    // Shorter than the magic: no binary, and no language file without a version.
    const auto shortFile = Write("langshort.lng", "\x7f" "EL");
    EXPECT_FALSE(LanguageFile::IsBinary(shortFile));
    EXPECT_EQ(LanguageFile::Load(shortFile), nullptr);
}

TEST_F(LanguageFileTest, ResourceModuleAnswersFirstAndTheProgramsTableFillsIn)
{
    const auto path = Write("langdeu.lng", "[Version]\nFileVersion=1.0.0.0\n[Strings]\n523=Deutsch\n"
                                           "584=Ung\\\\ltiger\\nName\n");
    std::shared_ptr<const LanguageFile> file = LanguageFile::Load(path);
    ASSERT_NE(file, nullptr);
    EXPECT_FALSE(file->HasBadLines());
    SetResourceModule(file);
    EXPECT_EQ(LoadResString(523), "Deutsch");
    EXPECT_EQ(LoadResString(584), "Ung\\ltiger\nName");
    EXPECT_EQ(LoadResString(451), "Version");
    EXPECT_EQ(LoadProgramResString(523), "English");
    char buffer[5];
    EXPECT_EQ(LoadResText(523, buffer, sizeof buffer), 4u);
    EXPECT_STREQ(buffer, "Deut");
}

TEST_F(LanguageFileTest, LinesThatAreNoEntriesAreReported)
{
    const auto path = Write("langbad.lng", "stray line\n[Version]\nFileVersion=1.0\n[Strings]\nfive=5\n523=Norsk\n");
    const auto file = LanguageFile::Load(path);
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->HasBadLines());
    EXPECT_EQ(file->Text(523), "Norsk");
}

// The texts are printf formats: a translation asking for other arguments than the program's
// own text would read what no caller passed.
TEST_F(LanguageFileTest, TranslationWithOtherConversionsLeavesTheProgramsTextAndTheRestStands)
{
    const struct {
        uint32_t id;
        const char* translation;
        bool taken;
    } cases[] = {
        {61713, "%s wurde nicht gefunden.", true},
        {61713, "%s wurde nicht gefunden: %s", false},
        {61713, "Nicht gefunden.", false},
        {61713, "%d nicht gefunden.", false},
        {61713, "%-20s nicht gefunden.", true},
        {17473, "Zu viele E/A (%d), h\\chstens %d.", true},
        {17473, "Zu viele E/A (%d), h\\chstens %i.", true},
        {17473, "Zu viele E/A (%s), h\\chstens %d.", false},
        {17473, "Zu viele E/A (%ld), h\\chstens %d.", false},
        {17473, "Zu viele E/A (%*d), h\\chstens %d.", false},
        {912, "Zeichen %u mit Unicode 0x%04x fehlt.", true},
        {912, "Zeichen %u mit Unicode 0x%04X fehlt zu 100%%.", false},
        {912, "Zeichen %u mit Unicode 0x%04X fehlt %n.", false},
        {523, "Deutsch", true},
        {523, "Deutsch %s", false},
        {523, "Deutsch 100%", false},
        // A width or precision above 256 padded for seconds and asked for up to 2 GB on
        // every showing of the message.
        {61713, "%256s wurde nicht gefunden.", true},
        {61713, "%-.256s wurde nicht gefunden.", true},
        {61713, "%257s wurde nicht gefunden.", false},
        {61713, "%2147483647s wurde nicht gefunden.", false},
        {61713, "%2000000000s wurde nicht gefunden.", false},
        {61713, "%.99999999999999999999s wurde nicht gefunden.", false},
        {912, "Zeichen %u mit Unicode 0x%0400X fehlt.", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.translation);
        const auto path = Write("langdeu.lng", std::string("[Version]\nFileVersion=1.0\n[Strings]\n584=Ung\n") +
                                                   std::to_string(c.id) + "=" + c.translation + "\n");
        std::shared_ptr<const LanguageFile> file = LanguageFile::Load(path);
        ASSERT_NE(file, nullptr);
        SetResourceModule(file);
        const std::string expected = c.taken ? *file->Text(c.id) : LoadProgramResString(c.id);
        EXPECT_EQ(LoadResString(c.id), expected);
        char buffer[100];
        LoadResText(c.id, buffer, sizeof buffer);
        EXPECT_EQ(buffer, expected);
        EXPECT_EQ(LoadResString(584), "Ung");
    }
}

} // namespace
} // namespace td
