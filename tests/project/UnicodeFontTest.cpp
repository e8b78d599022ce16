// The terminal Unicode font: the glyph file read once per run with progress and cancel,
// the characters a project's Unicode texts use, their compiled size, the UC messages to
// the terminal simulator, and the glyph file the build makes from GNU Unifont.

#include "LanguageFixture.h"

#include "platform/LanguageFile.h"
#include "platform/ProgressSink.h"
#include "platform/StringTable.h"
#include "support/TransferGroupMarks.h"
#include "terminal/Terminal.h"
#include "support/SimulatorLine.h"
#include "transfer/TransferMessage.h"

#include <gtest/gtest.h>

namespace td::test {
namespace {

// These tests write small glyph files to disk, point the static DUnicodeCharacters table at them
// and look at what it loaded, what it asked the user and what it moved on a progress window. Other
// tests fill text library tables, collect the characters those texts use, and read the compiled
// size and the UC frames back from a simulated terminal. The glyph table is static and read once,
// so a test that needs other glyphs must reset it before naming a new file. The counters here
// record the progress calls and can ask for a cancel after a given number of steps.
class CountingProgress : public ProgressSink {
public:
    void SetRange(int64_t total) override { range = total; }
    void SetPosition(int64_t) override {}
    void Advance(int64_t step) override
    {
        advanced += step;
        ++advances;
    }
    void SetText(const std::string& text) override { title = text; }
    bool IsCancelled() const override { return cancelAfter >= 0 && advances >= cancelAfter; }
    int64_t range = 0;
    int64_t advanced = 0;
    int advances = 0;
    int cancelAfter = -1;
    std::string title;
};

// A window the loading opens for itself; what it showed stays in the record.
class OwnWindow : public ProgressSink {
public:
    // The window only forwards to the record. The loading owns and destroys the window, so the
    // test reads title, range and steps from the record afterwards.
    explicit OwnWindow(CountingProgress& record) : m_record(record) {}
    void SetRange(int64_t total) override { m_record.SetRange(total); }
    void SetPosition(int64_t position) override { m_record.SetPosition(position); }
    void Advance(int64_t step) override { m_record.Advance(step); }
    void SetText(const std::string& text) override { m_record.SetText(text); }
    bool IsCancelled() const override { return m_record.IsCancelled(); }

private:
    // Held by reference, as is the record captured by the opener's lambda. Both records must
    // therefore outlive the loading, and the opener is put back before they go out of scope.
    CountingProgress& m_record;
};

class UnicodeFont : public LanguageTest {
protected:
    void SetUp() override
    {
        LanguageTest::SetUp();
        line.UseAsCom1();
    }

    // A glyph file of raw bytes.
    std::filesystem::path glyphFile(const std::string& bytes)
    {
        // The reset comes with each new file because a table already read ignores what is on disk.
        // Without it, glyphs loaded by an earlier test or an earlier loop pass would still answer.
        const std::filesystem::path path = m_temp / "glyphs.dat";
        EXPECT_TRUE(WriteFileAtomically(path, bytes));
        DUnicodeCharacters::ResetGlyphTable();
        DUnicodeCharacters::SetGlyphFile(path);
        return path;
    }
    // Builds one record of 34 bytes: the code with its low byte first, then 32 glyph bytes of the
    // same value. Code 0x3A9 gives A9 03 followed by the fill.
    static std::string record(char16_t code, uint8_t fill)
    {
        return std::string{char(code & 0xFF), char(code >> 8)} + std::string(32, char(fill));
    }

    // Adds a language table with a single text, number 1, and sets the Unicode flag on the table
    // and on its entry alike. The text is added to the table the library hands back, not to the
    // local one, which is gone when the function returns.
    DTextLibraryTable& languageTable(uint32_t number, bool unicode, const std::u16string& wide)
    {
        DTextLibraryTable table(true);
        table.no.SetValue(number);
        table.descr.SetText("Language");
        table.uniCode.SetValue(unicode);
        DTextLibraryTable& added = *library().GetOrCreateTable(table);
        DTextLibraryTextLang entry;
        entry.SetNumber(1);
        entry.uniCode.SetValue(unicode);
        entry.textW.SetWideText(wide);
        added.AddText(entry);
        return added;
    }

    std::unique_ptr<TransferMessage> openMessage(DProject& project)
    {
        std::unique_ptr<TransferMessage> message = project.GetTerminal()->CreateTransferMessage();
        EXPECT_TRUE(SimulatorLine::OpenOn(*message));
        return message;
    }
    // Picks the UC frames out of everything the simulator has received so far. The list grows over
    // the whole test, so a later call also returns the frames of earlier messages.
    std::vector<TerminalSimulator::Frame> unicodeFrames() const
    {
        std::vector<TerminalSimulator::Frame> frames;
        for (const auto& frame : terminal.Frames())
            if (frame.type == "UC")
                frames.push_back(frame);
        return frames;
    }

    // Must be declared before the line, which is built on it: members are constructed in this
    // order and destroyed in reverse.
    TerminalSimulator terminal;
    SimulatorLine line {terminal};
};

TEST_F(UnicodeFont, GlyphFilesLoadWholeRecordsAndReportACutOne)
{
    // A tail of two bytes is a full code without a glyph, and one of 33 bytes lacks just the last
    // glyph byte; both count as cut records. A single odd byte does not even complete a code and
    // passes without a message. The explicit length 2 is needed because the literal contains a
    // zero byte.
    const struct {
        std::string tail;  // after two whole records
        bool error;
    } cases[] = {{"", false}, {std::string("\x41\x00", 2), true}, {"\x41", false}, {record(0x42, 0x01).substr(0, 33), true}};
    for (const auto& c : cases) {
        glyphFile(record(0x41, 0x11) + record(0x3A9, 0x22) + c.tail);
        m_scripted.ClearAsked();
        // This first lookup triggers the reading, so the record of questions is cleared just
        // before it. The cut record is not stored, which is why 0x42 stays without a glyph in all
        // four cases.
        EXPECT_TRUE(DUnicodeCharacters::HasGlyph(0x41));
        EXPECT_TRUE(DUnicodeCharacters::HasGlyph(0x3A9));
        EXPECT_FALSE(DUnicodeCharacters::HasGlyph(0x42));
        EXPECT_EQ(m_scripted.Asked().size(), c.error ? 1u : 0u) << c.tail.size();
    }
    // A later record replaces an earlier one; a code without a glyph gives all FF.
    glyphFile(record(0x41, 0x11) + record(0x41, 0x33));
    // Index 31 is the last of the 32 glyph bytes, so the replacement is seen to reach the end of
    // the glyph.
    EXPECT_EQ(DUnicodeCharacters::GetGlyph(0x41)[31], 0x33);
    UnicodeGlyph none;
    none.fill(0xFF);
    EXPECT_EQ(DUnicodeCharacters::GetGlyph(0x5000), none);
}

TEST_F(UnicodeFont, TheFileIsReadOncePerRunAndAMissingOneReportedOnce)
{
    const std::filesystem::path path = glyphFile(record(0x41, 0x11));
    EXPECT_TRUE(DUnicodeCharacters::HasGlyph(0x41));
    // The file now holds 0x42 instead of 0x41, but the table keeps answering from the first
    // reading.
    ASSERT_TRUE(WriteFileAtomically(path, record(0x42, 0x11)));
    EXPECT_TRUE(DUnicodeCharacters::HasGlyph(0x41));
    EXPECT_FALSE(DUnicodeCharacters::HasGlyph(0x42));

    DUnicodeCharacters::ResetGlyphTable();
    DUnicodeCharacters::SetGlyphFile(m_temp / "absent.dat");
    m_scripted.ClearAsked();
    // Both lookups fail, yet only one message appears: the failed reading counts as the one
    // attempt of the run.
    EXPECT_FALSE(DUnicodeCharacters::HasGlyph(0x41));
    EXPECT_FALSE(DUnicodeCharacters::HasGlyph(0x42));
    ASSERT_EQ(m_scripted.Asked().size(), 1u);
    EXPECT_NE(m_scripted.Asked()[0].text.find("absent.dat"), std::string::npos);
}

// The message of a missing file is a format with the file's name: a translation asking for
// a second text would read past the arguments.
TEST_F(UnicodeFont, AMissingFileIsReportedInTheProgramsWordsWhenTheTranslationAsksForMore)
{
    // The translated text 61713 has two %s while the program passes one file name, so the built-in
    // English text must be used instead. Text 34007 has no such conflict and still comes from the
    // translation, which shows that only the unsuitable entry is set aside.
    const std::filesystem::path language = m_temp / "langdeu.lng";
    ASSERT_TRUE(WriteFileAtomically(language, "[Version]\nFileVersion=1.0\n[Strings]\n"
                                              "61713=%s wurde in %s nicht gefunden.\n34007=Lesen\n"));
    std::shared_ptr<const LanguageFile> module = LanguageFile::Load(language);
    ASSERT_NE(module, nullptr);
    const auto previous = SetResourceModule(module);
    DUnicodeCharacters::ResetGlyphTable();
    DUnicodeCharacters::SetGlyphFile(m_temp / "absent.dat");
    m_scripted.ClearAsked();
    EXPECT_FALSE(DUnicodeCharacters::HasGlyph(0x41));
    EXPECT_EQ(LoadResString(34007), "Lesen");
    // Put back before the ASSERT below, since a failing ASSERT leaves the test at once and the
    // German module would stay active for later tests.
    SetResourceModule(previous);
    ASSERT_EQ(m_scripted.Asked().size(), 1u);
    EXPECT_EQ(m_scripted.Asked()[0].text, (m_temp / "absent.dat").string() + " was not found.");
}

TEST_F(UnicodeFont, ItsOwnWindowMovesEveryThousandRecordsAndCancelKeepsWhatWasRead)
{
    std::string bytes;
    // Codes 0x100 to 0xAC3, 2500 records of 34 bytes, make a file of 85000 bytes.
    for (char16_t code = 0x100; code < 0x100 + 2500; ++code)
        bytes += record(code, 0x55);
    glyphFile(bytes);
    // A window already open (a project being read) keeps its title and its bar: the
    // loading took it over for its own title and bytes.
    CountingProgress around;
    around.SetText("Checking project...");
    CountingProgress progress;
    const ProgressWindowOpener previous =
        SetProgressWindowOpener([&progress] { return std::make_unique<OwnWindow>(progress); });
    {
        ProgressScope scope(&around);
        EXPECT_TRUE(DUnicodeCharacters::LoadGlyphs());
    }
    EXPECT_EQ(around.title, "Checking project...");
    EXPECT_EQ(around.advances, 0);
    EXPECT_EQ(progress.title, "Reading...");
    EXPECT_EQ(progress.range, int64_t(bytes.size()));
    // Steps come after records 1000 and 2000, so 68000 of the 85000 bytes are reported. The last
    // 500 records are loaded without a step of their own, as the lookup of the final code shows.
    EXPECT_EQ(progress.advances, 2);
    EXPECT_EQ(progress.advanced, 2000 * 34);
    EXPECT_TRUE(DUnicodeCharacters::HasGlyph(0x100 + 2499));

    glyphFile(bytes);
    CountingProgress cancelling;
    // The cancel becomes visible with the first step, that is after 1000 records. Codes up to
    // 0x100 + 999 are kept and the next one is missing.
    cancelling.cancelAfter = 1;
    SetProgressWindowOpener([&cancelling] { return std::make_unique<OwnWindow>(cancelling); });
    m_scripted.ClearAsked();
    EXPECT_FALSE(DUnicodeCharacters::LoadGlyphs());
    SetProgressWindowOpener(previous);
    EXPECT_TRUE(DUnicodeCharacters::HasGlyph(0x100 + 999));
    EXPECT_FALSE(DUnicodeCharacters::HasGlyph(0x100 + 1000));
    EXPECT_EQ(m_scripted.Asked().size(), 1u);
    // Loading is not tried again within the run, also after a cancel.
    EXPECT_FALSE(DUnicodeCharacters::HasGlyph(0x100 + 2000));
}

TEST_F(UnicodeFont, CollectedCharactersAddTheLatinRangeAndTheFrameCorner)
{
    DUnicodeCharacters& font = m_project->GetUnicodeCharacters();
    std::set<char16_t> codes;
    font.CollectCharacters(codes);
    // Without a Unicode table the set stays empty; the Latin range and the corner are added only
    // when a Unicode text exists.
    EXPECT_TRUE(codes.empty());
    font.ComputeSize();
    EXPECT_EQ(font.GetSize(), 0);
    EXPECT_FALSE(DUnicodeCharacters::UsesUnicode());

    // Its one character would raise the count below to 225 if the table were collected by mistake.
    languageTable(1003, false, u"\u4e00");  // not a Unicode table: not collected
    languageTable(1005, true, u"AB");
    EXPECT_TRUE(DUnicodeCharacters::UsesUnicode());
    font.CollectCharacters(codes);
    // The frame corner 0x2518 is the highest code and the other 223 begin at 32. A and B lie in
    // the Latin range already, so the texts themselves add nothing to the count.
    EXPECT_EQ(codes.size(), 224u);
    EXPECT_EQ(*codes.begin(), 32);
    EXPECT_EQ(*codes.rbegin(), 0x2518);

    languageTable(1203, true, u"\u03a9\u4e00");  // a user-defined system language
    // The set is emptied so that the new count comes from this one call: 224 plus the two
    // characters of the new table.
    codes.clear();
    font.CollectCharacters(codes);
    EXPECT_EQ(codes.size(), 226u);
    m_project->ComputeSize();
    // The size is 38 bytes for each collected character, here 8588, and it is filled in by the
    // project's own ComputeSize.
    EXPECT_EQ(font.GetSize(), 38 * 226);
}

TEST_F(UnicodeFont, MessageUCCarriesEveryGlyphInCodeOrderOverSeveralMessages)
{
    // Only 0x41 gets a glyph, so the other characters show what is sent when the file has none.
    glyphFile(record(0x41, 0x0F));
    languageTable(1005, true, u"AB");
    std::unique_ptr<TransferMessage> message = openMessage(*m_project);
    ASSERT_TRUE(m_project->GetUnicodeCharacters().SendToTerminal(*message));
    const auto frames = unicodeFrames();
    ASSERT_GT(frames.size(), 1u);
    std::string data;
    // Only the first frame carries sequence 0. The group's marks and fields are checked on the
    // joined data, because the group is spread over several frames.
    for (size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].sequence == 0, i == 0);
        data += frames[i].data;
    }
    ASSERT_EQ(data.substr(0, 1), kGroupStart);
    ASSERT_EQ(data.substr(data.size() - 1), kGroupEnd);
    std::vector<std::string> fields;
    size_t at = 1;
    // Fields end with a line feed, and the search starts after the one-byte group start. The group
    // end has no line feed behind it, so the loop stops there without taking it for a field.
    for (size_t end; (end = data.find('\n', at)) != std::string::npos; at = end + 1)
        fields.push_back(data.substr(at, end - at));
    // A character takes two fields, its code in decimal and its 32 glyph bytes as 64 hex digits.
    // Code 65 is the 34th character counted from 32, hence field 66, and 0x2518 (9496) comes last.
    ASSERT_EQ(fields.size(), 2 * 224u);
    EXPECT_EQ(fields[0], "32");
    EXPECT_EQ(fields[2 * 33], "65");
    std::string glyphA;
    for (int i = 0; i < 32; ++i)
        glyphA += "0F";
    EXPECT_EQ(fields[2 * 33 + 1], glyphA);
    EXPECT_EQ(fields[1], std::string(64, 'F'));
    EXPECT_EQ(fields[2 * 223], "9496");
}

TEST_F(UnicodeFont, WithoutUnicodeTextsTheGroupIsEmptyAndWithoutSupportNothingIsSent)
{
    std::unique_ptr<TransferMessage> message = openMessage(*m_project);
    ASSERT_TRUE(m_project->GetUnicodeCharacters().SendToTerminal(*message));
    auto frames = unicodeFrames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].data, kGroupStart + kGroupEnd);
    // The first message is released before the second project opens its own on the same simulated
    // line.
    message.reset();

    std::unique_ptr<DProject> old = newProject(kTaviro10_200);
    CurrentProjectScope current(old.get());
    std::unique_ptr<TransferMessage> oldMessage = openMessage(*old);
    ASSERT_TRUE(old->GetUnicodeCharacters().SendToTerminal(*oldMessage));
    // The one frame is still that of the first project. For the older terminal the call succeeds
    // but adds no UC frame, not even an empty group.
    EXPECT_EQ(unicodeFrames().size(), 1u);
}

TEST_F(UnicodeFont, TheBuiltGlyphFileHoldsUnifontsGlyphs)
{
    const std::filesystem::path path = TD_GLYPH_FILE;
    ASSERT_TRUE(std::filesystem::exists(path));
    // A remainder would mean a cut record at the end, since records have 34 bytes.
    EXPECT_EQ(std::filesystem::file_size(path) % 34, 0u);
    DUnicodeCharacters::ResetGlyphTable();
    DUnicodeCharacters::SetGlyphFile(path);
    m_scripted.ClearAsked();
    for (const char16_t code : {u'A', u'\u03a9', u'\u4e00', char16_t(0x2518)})
        EXPECT_TRUE(DUnicodeCharacters::HasGlyph(code)) << int(code);
    EXPECT_TRUE(m_scripted.Asked().empty());
    // An 8-pixel glyph lies in the left byte of each row; a 16-pixel glyph uses both.
    const UnicodeGlyph latin = DUnicodeCharacters::GetGlyph(u'A');
    bool leftSet = false;
    // The 32 bytes are 16 rows of two: byte row * 2 is the left half and the next one the right
    // half. For the letter A the right half must be zero in all rows, while the left half must
    // have a pixel somewhere.
    for (size_t row = 0; row < 16; ++row) {
        EXPECT_EQ(latin[row * 2 + 1], 0) << row;
        leftSet = leftSet || latin[row * 2] != 0;
    }
    EXPECT_TRUE(leftSet);
    const UnicodeGlyph wide = DUnicodeCharacters::GetGlyph(u'\u4e00');
    bool rightSet = false;
    for (size_t row = 0; row < 16; ++row)
        rightSet = rightSet || wide[row * 2 + 1] != 0;
    EXPECT_TRUE(rightSet);
}

} // namespace
} // namespace td::test
