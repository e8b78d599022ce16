// The text library over the transfer protocol: the "TL" messages a table travels in, sent
// to the terminal simulator on a real pseudo-terminal pair and received back into a new
// project; the converters' checks.

#include "LanguageFixture.h"

#include "compiler/blocks/TOTextLibraryTable.h"
#include "compiler/blocks/TOTextLibraryText.h"
#include "support/TestPoints.h"
#include "core/Validation.h"
#include "driverhost/DDriverConfig.h"
#include "support/TransferGroupMarks.h"
#include "terminal/Terminal.h"
#include "support/SimulatorLine.h"
#include "transfer/TransferMessage.h"
#include "transfer/TransferPump.h"
#include "transfer/TransferStatus.h"

namespace td::test {
namespace {

using Reply = TerminalSimulator::Reply;

// Stop pressed at the transfer's first look at the window, while the table is being sent.
class StopAtFirstLook : public TransferPump {
public:
    // Hooks itself into the message, and the destructor takes it out again, so the message has to
    // outlive this object.
    explicit StopAtFirstLook(TransferMessage& message) : m_message(message) { message.SetPump(this); }
    ~StopAtFirstLook() override { m_message.SetPump(nullptr); }
    // Cancels from inside the transfer's own wait, the way a button pressed meanwhile would.
    // Repeated looks just cancel again.
    int32_t DispatchEvents(int32_t) override
    {
        m_message.Cancel();
        return 0;
    }
    void UpdateProgress(const TransferMessage&) override {}

private:
    TransferMessage& m_message;
};

// A model whose terminal has no multi-language settings.
constexpr int32_t kWithoutLanguages = kTaviro10_200;

// Puts a terminal simulator at the other end of the line. What Compile sends is read back from the
// simulator's frames, and receive goes the other way, from a frame into a library.
class TextLibraryTransfer : public LanguageTest {
protected:
    void SetUp() override
    {
        LanguageTest::SetUp();
        // Done before a message is opened, since openMessage connects over this line.
        line.UseAsCom1();
    }

    // The message comes from the project's own terminal, so a test for another model has to pass
    // that model's project.
    std::unique_ptr<TransferMessage> openMessage(DProject& project)
    {
        std::unique_ptr<TransferMessage> message = project.GetTerminal()->CreateTransferMessage();
        EXPECT_NE(message, nullptr);
        EXPECT_TRUE(SimulatorLine::OpenOn(*message));
        return message;
    }

    // Leaves out frames of other types and keeps the order of arrival, on which the sequence
    // checks depend.
    std::vector<TerminalSimulator::Frame> textLibraryFrames() const
    {
        std::vector<TerminalSimulator::Frame> frames;
        for (const auto& frame : terminal.Frames()) {
            if (frame.type == "TL")
                frames.push_back(frame);
        }
        return frames;
    }

    // Sends one frame from the terminal and lets library read it; the message's status
    // after the read.
    bool receive(TransferMessage& message, DTextLibrary& target, const std::string& data, int sequence)
    {
        line.Receive(message, "TL", data, sequence);
        // The frame must already be on the line, as this call reads it from the message.
        return target.CheckCompile(message);
    }

    // Returns the library's table and not the local one that served as its pattern. The Unicode
    // flag is set here, before addText copies it into the entries.
    DTextLibraryTable& languageTable(uint32_t number, const char* name, bool unicode)
    {
        DTextLibraryTable table(true);
        table.no.SetValue(number);
        table.descr.SetText(name);
        table.uniCode.SetValue(unicode);
        return *library().GetOrCreateTable(table);
    }

    // Fills both forms of the text. The flag taken from the table decides which one counts, so
    // callers leave the other empty.
    static void addText(DTextLibraryTable& table, uint32_t number, const std::string& text, const std::u16string& wide)
    {
        DTextLibraryTextLang entry;
        entry.SetNumber(number);
        entry.uniCode.SetValue(table.IsUnicode());
        entry.text.SetText(text);
        entry.textW.SetWideText(wide);
        table.AddText(entry);
    }

    TerminalSimulator terminal;
    // Built from terminal and therefore declared after it: members are made in this order and
    // destroyed in reverse.
    SimulatorLine line {terminal};
};

// Follows each field of a message. The group marks have none after them.
const std::string kSep = "\n";

TEST_F(TextLibraryTransfer, UnicodeLanguageTableTravelsAsThePartSays)
{
    DTextLibraryTable& greek = languageTable(1005, "Greek", true);
    // Added as 7 and then 2, while the frame lists 2 first: the texts travel in number order.
    addText(greek, 7, "", u"A\u00c4");
    addText(greek, 2, "", u"\u03a9");
    std::unique_ptr<TransferMessage> message = openMessage(*m_project);
    ASSERT_TRUE(library().Compile(*message));
    const auto frames = textLibraryFrames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].sequence, 0);
    // The fields are the table name, the length of the longest text, the description, Y for
    // Unicode and then number and text in pairs. The length is 0 here because it counts the OEM
    // texts, which are empty. Units follow each other without the blanks used in project files.
    EXPECT_EQ(frames[0].data, "LIB1005" + kSep + kGroupStart + "0" + kSep + "Greek" + kSep + "Y" + kSep + "2" + kSep +
                                  "03A9" + kSep + "7" + kSep + "004100C4" + kSep + kGroupEnd);
    // Names the text being sent, and is empty again once the table is through.
    EXPECT_TRUE(message->currentItem.empty());
}

TEST_F(TextLibraryTransfer, ModelWithoutLanguageSettingsNamesTablesTheOldWay)
{
    std::unique_ptr<DProject> old = newProject(kWithoutLanguages);
    CurrentProjectScope current(old.get());
    ASSERT_NE(old->GetTerminal()->GetTOTextLibraryTable(), nullptr);
    ASSERT_EQ(old->GetTerminal()->GetTOSetupMultiLanguage(), nullptr);
    // The project has the settings object on this model as well; what is missing is the terminal's
    // converter. A test for the object would not tell the two kinds of model apart.
    EXPECT_EQ(old->GetSetupMultiLanguage() != nullptr, true);
    DTextLibraryTable table;
    table.no.SetValue(12);
    table.descr.SetText("Faults");
    DTextLibraryTable* added = old->GetTextLibrary()->GetOrCreateTable(table);
    DTextLibraryText text;
    text.SetNumber(3);
    text.text.SetStoredText("Oil low");
    added->GetOrCreateText(text);
    std::unique_ptr<TransferMessage> message = openMessage(*old);
    ASSERT_TRUE(old->GetTextLibrary()->Compile(*message));
    const auto frames = textLibraryFrames();
    ASSERT_EQ(frames.size(), 1u);
    // The name has a point and three digits, and there is no Y or N field. The 7 is the length of
    // \"Oil low\".
    EXPECT_EQ(frames[0].data, "LIB.012" + kSep + kGroupStart + "7" + kSep + "Faults" + kSep + "3" + kSep + "Oil low" +
                                  kSep + kGroupEnd);
}

TEST_F(TextLibraryTransfer, TextThatDoesNotFitMovesWholeIntoTheNextMessage)
{
    DTextLibraryTable& messages = messageTable(5, {});
    for (uint32_t n = 1; n <= 30; ++n) {
        DTextLibraryText text;
        text.SetNumber(n);
        // The letter changes with the number: text 1 is made of b, text 25 of z and text 26 of a.
        // A text lost or out of place therefore shows in the joined data.
        text.text.SetStoredText(std::string(100, char('a' + n % 26)));
        messages.GetOrCreateText(text);
    }
    std::unique_ptr<TransferMessage> message = openMessage(*m_project);
    ASSERT_TRUE(library().Compile(*message));
    const auto frames = textLibraryFrames();
    // At least three, so that there is a message in the middle, with neither the table's header
    // nor its end.
    ASSERT_GE(frames.size(), 3u);
    std::string joined;
    for (size_t n = 0; n < frames.size(); ++n) {
        EXPECT_EQ(frames[n].sequence, int(n));
        if (n > 0) {
            // Every later message starts with a whole text: its number.
            EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(frames[n].data[0]))) << n;
            // The table's name is sent once, in the first message; later ones are tied to it by
            // their sequence number.
            EXPECT_EQ(frames[n].data.find("LIB"), std::string::npos);
        }
        joined += frames[n].data;
    }
    // Joined, the messages read like a single long one: nothing is repeated or marked where they
    // were cut.
    std::string expected = "LIB0005" + kSep + kGroupStart + "100" + kSep + "Messages" + kSep + "N" + kSep;
    for (uint32_t n = 1; n <= 30; ++n)
        expected += std::to_string(n) + kSep + std::string(100, char('a' + n % 26)) + kSep;
    EXPECT_EQ(joined, expected + kGroupEnd);
}

TEST_F(TextLibraryTransfer, ReceivedIntoANewProjectTheLibraryIsEqual)
{
    messageTable(5, {"Start", "Stop"});
    ASSERT_EQ(m_project->AddLanguage(nullptr, "English"), 0);
    ASSERT_EQ(m_project->AddLanguage(nullptr, "Russkij"), 1);
    m_project->GetTextTable(1)->SetUnicode(true);
    ASSERT_TRUE(m_project->SetLibraryTextW(1, u"\u041f\u0443\u0441\u043a", 1));
    ASSERT_EQ(m_project->AddSystemLanguage(m_project->GetTextTable(0), "English"), 0);
    // A built-in table, which must be found neither in the frames nor in the received library.
    DTextLibraryTable& builtIn = languageTable(1150, "Never sent", false);
    addText(builtIn, 1, "x", u"");
    // The first built-in system language is sent all the same.
    DTextLibraryTable& first = languageTable(1100, "Sent", false);
    addText(first, 1, "y", u"");
    m_project->SetCurrentLanguage(0, false);
    std::unique_ptr<TransferMessage> message = openMessage(*m_project);
    ASSERT_TRUE(library().Compile(*message));
    const auto frames = textLibraryFrames();
    for (const auto& frame : frames)
        EXPECT_EQ(frame.data.find("LIB1150"), std::string::npos);

    std::unique_ptr<DProject> received = newProject(kTaviro30_410);
    {
        CurrentProjectScope current(received.get());
        // Replayed in order and with their own sequence numbers, since a later message goes on
        // with the table an earlier one began.
        for (const auto& frame : frames)
            ASSERT_TRUE(receive(*message, *received->GetTextLibrary(), frame.data, frame.sequence)) << frame.data;
        // Receiving fills the library alone; the project's lists of languages are made from its
        // tables here, before they are counted.
        received->RebuildLanguageTables();
        EXPECT_EQ(received->GetTextTableCount(), 2);
        EXPECT_EQ(received->GetSystemLanguageCount(), 1);
        EXPECT_NE(received->GetTextLibrary()->FindTable(1100), nullptr);
        EXPECT_EQ(received->GetTextLibrary()->FindTable(1150), nullptr);
        // Equal although table 1150 exists on one side only, so a built-in table that is not sent
        // is no difference. Compared both ways round, because a walk over one library could miss
        // what the other has in addition.
        EXPECT_TRUE(received->GetTextLibrary()->IsEqualTo(library()));
        EXPECT_TRUE(library().IsEqualTo(*received->GetTextLibrary()));
    }
    // A changed wording is a difference.
    ASSERT_TRUE(m_project->SetLibraryText(1, "Begin", 0));
    CurrentProjectScope current(received.get());
    EXPECT_FALSE(received->GetTextLibrary()->IsEqualTo(library()));
}

TEST_F(TextLibraryTransfer, RefusedMessageEndsTheTableWithStatus38)
{
    messageTable(5, {"Start"});
    // Set as the default and not for a single message, so a message sent again would be refused as
    // well.
    terminal.SetDefaultReply(Reply::Refuse);
    std::unique_ptr<TransferMessage> message = openMessage(*m_project);
    EXPECT_FALSE(library().Compile(*message));
    EXPECT_EQ(message->status, TOTextLibraryTable::kStatusNotAcknowledged);
}

// A Stop ended the table as a refused message, status 38.
TEST_F(TextLibraryTransfer, StopWhileATableIsSentEndsItAsAborted)
{
    DTextLibraryTable& messages = messageTable(5, {});
    // 3000 characters do not fit one message, so the table is still on its way when the Stop
    // comes.
    for (uint32_t n = 1; n <= 30; ++n) {
        DTextLibraryText text;
        text.SetNumber(n);
        text.text.SetStoredText(std::string(100, 'x'));
        messages.GetOrCreateText(text);
    }
    std::unique_ptr<TransferMessage> message = openMessage(*m_project);
    // Hooked in after the message was opened, so that the Cancel falls into the sending of the
    // table.
    StopAtFirstLook stop(*message);
    EXPECT_FALSE(library().Compile(*message));
    EXPECT_EQ(message->status, TransferStatus::Aborted);
}

TEST_F(TextLibraryTransfer, TextThatFitsNoMessageFailsItsTableAndNamesIt)
{
    DTextLibraryTable& messages = messageTable(5, {});
    DTextLibraryText text;
    text.SetNumber(4);
    // Longer than a message can take. A text is not split between messages, so moving it into the
    // next one would not help.
    text.text.SetStoredText(std::string(1200, 'x'));
    messages.GetOrCreateText(text);
    std::unique_ptr<TransferMessage> message = openMessage(*m_project);
    // Without an end the table's download would go on sending empty messages.
    EXPECT_FALSE(library().Compile(*message));
    EXPECT_EQ(message->status, TOTextLibraryTable::kStatusNotAcknowledged);
    // Unlike after a finished table, the name of the text that stopped it is kept, with its number
    // 4 at the end.
    EXPECT_EQ(message->currentItem, "Message library text4");
}

// A table is read up to the first text it cannot read and has no limit on receive; a table
// without a name it can read is left out with its messages. Before, each of these messages
// ended the whole upload with status 41.
TEST_F(TextLibraryTransfer, BadTablesFromTheTerminalKeepWhatCanBeReadAndTheUploadGoesOn)
{
    // Not mentioned in the messages below, so it has to come through each case unchanged.
    DTextLibraryTable& existing = languageTable(1000, "English", false);
    addText(existing, 1, "One", u"");
    // A message library two texts short of the most the editor lets it hold.
    DTextLibraryTable& full = messageTable(6, {});
    // Texts 0 to 509 make 510. The last case adds 600, 601 and 602, which gives the 513 expected
    // there.
    for (uint32_t n = 0; n < 510; ++n) {
        DTextLibraryText text;
        text.SetNumber(n);
        full.GetOrCreateText(text);
    }
    std::string many = "LIB0006" + kSep + kGroupStart + "1" + kSep + "Many" + kSep + "N" + kSep;
    for (int n = 600; n < 603; ++n)
        many += std::to_string(n) + kSep + "t" + kSep;
    // read is the answer expected from receive; table and texts are looked at when it is true.
    struct Case {
        const char* name;
        std::string data;
        int sequence;
        bool read;
        uint32_t table;
        int32_t texts;
    };
    // In the third case text 4 is read, the number 70000 ends the table and text 5 is not taken,
    // which leaves one text. The second case has sequence 1 and no header, like the rest of a
    // table whose beginning was not received.
    const Case cases[] = {
        {"malformed name", "LIBX12" + kSep + kGroupStart + "0" + kSep + "X" + kSep + "N" + kSep + kGroupEnd, 0, false,
         0, 0},
        {"texts before a header", "2" + kSep + "Two" + kSep + kGroupEnd, 1, false, 0, 0},
        {"number out of range", "LIB0005" + kSep + kGroupStart + "0" + kSep + "X" + kSep + "N" + kSep + "4" + kSep +
                                    "four" + kSep + "70000" + kSep + "t" + kSep + "5" + kSep + "five" + kSep + kGroupEnd,
         0, true, 5, 1},
        {"more texts than the editor allows", many + kGroupEnd, 0, true, 6, 513},
    };
    std::unique_ptr<TransferMessage> message = openMessage(*m_project);
    for (const Case& c : cases) {
        // Each case works on a project with its own copy of the library, so the changes of one do
        // not reach the next.
        std::unique_ptr<DProject> target = newProject(kTaviro30_410);
        CurrentProjectScope current(target.get());
        target->GetTextLibrary()->CopyFrom(library());
        // One message serves the cases in turn, so a status left by the one before is cleared
        // first.
        message->status = 0;
        EXPECT_EQ(receive(*message, *target->GetTextLibrary(), c.data, c.sequence), c.read) << c.name;
        // A status below FirstFinal does not end the upload, so further tables could still follow.
        EXPECT_LT(message->status, TransferStatus::FirstFinal) << c.name;
        EXPECT_TRUE(target->GetTextLibrary()->FindTable(1000)->IsEqualTo(existing)) << c.name;
        if (!c.read) {
            // Still the two tables copied in, 1000 and 6: the refused message added none.
            EXPECT_EQ(target->GetTextLibrary()->GetCount(), 2) << c.name;
            EXPECT_TRUE(target->GetTextLibrary()->FindTable(6)->IsEqualTo(full)) << c.name;
            continue;
        }
        DTextLibraryTable* table = target->GetTextLibrary()->FindTable(c.table);
        ASSERT_NE(table, nullptr) << c.name;
        EXPECT_EQ(table->GetCount(), c.texts) << c.name;
    }
}

// A received table's number is read from its name as far as the name is a number, the
// way the terminal's own tools read it. Before, a name with anything after its digits, a
// blank or a number of five digits was refused and the table left out.
TEST_F(TextLibraryTransfer, TableNamesAreReadAsFarAsTheirNumberGoes)
{
    struct Case {
        int32_t model;
        std::string name;
        bool read;
        uint32_t number;
        bool language;
    };
    // \"LIB 12\" skips the blank and \"LIB12x\" stops at the x, so both give 12. The two forms
    // exclude each other: a model with language settings refuses the point, and the one without
    // them requires it.
    const Case cases[] = {
        {kTaviro30_410, "LIB0012", true, 12, false},
        {kTaviro30_410, "LIB12x", true, 12, false},
        {kTaviro30_410, "LIB 12", true, 12, false},
        {kTaviro30_410, "LIB1200", true, 1200, true},
        {kTaviro30_410, "LIB12345", true, 12345, true},
        // No table number holds these; the table is left out.
        {kTaviro30_410, "LIB70000", false, 0, false},
        {kTaviro30_410, "LIB.012", false, 0, false},
        {kTaviro30_410, "LIB", false, 0, false},
        {kWithoutLanguages, "LIB.012", true, 12, false},
        {kWithoutLanguages, "LIB.12x", true, 12, false},
        {kWithoutLanguages, "LIB0012", false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<DProject> target = newProject(c.model);
        CurrentProjectScope current(target.get());
        std::unique_ptr<TransferMessage> message = openMessage(*target);
        // The model without language settings has no Unicode field in its messages; sending one
        // would shift the fields behind it.
        const std::string unicode = c.model == kWithoutLanguages ? "" : "N" + kSep;
        const std::string data =
            c.name + kSep + kGroupStart + "4" + kSep + "Faults" + kSep + unicode + "3" + kSep + "Oil" + kSep + kGroupEnd;
        EXPECT_EQ(receive(*message, *target->GetTextLibrary(), data, 0), c.read);
        EXPECT_LT(message->status, TransferStatus::FirstFinal);
        if (!c.read) {
            EXPECT_EQ(target->GetTextLibrary()->GetCount(), 0);
            // The refused table is not dropped silently but counted as left out.
            EXPECT_EQ(message->GetLeftOutCount(), 1);
            continue;
        }
        EXPECT_EQ(target->GetTextLibrary()->GetCount(), 1);
        DTextLibraryTable* table = target->GetTextLibrary()->FindTable(c.number);
        EXPECT_NE(table, nullptr);
        // The check above does not stop the test, so a missing table skips the lines that read
        // through the pointer and the other cases still run.
        if (!table)
            continue;
        EXPECT_EQ(table->IsLanguageTable(), c.language);
        EXPECT_EQ(table->descr.Get(), "Faults");
        EXPECT_NE(table->FindText(3), nullptr);
    }
}

// A Unicode text travels as four hexadecimal digits a unit; a group is read as far as it
// is a number, and a group with none gives no unit. Before, the first such text ended the
// table's texts and the texts after it were lost.
TEST_F(TextLibraryTransfer, UnicodeTextsAreReadGroupByGroupAsFarAsEachIsANumber)
{
    // The text is cut every four characters before a group is read. \"004100C\" gives 0041 and the
    // short group 00C, which is U+000C. \"4G00\" stops at the G and gives 4, and \"ZZZZ\" gives no
    // unit. In \"004100G10042\" the group 00G1 reads as 0 and so ends the text before 0042.
    const std::pair<std::string, std::u16string> texts[] = {
        {"004100C4", u"A\u00c4"},
        {"004100C", u"A\u000c"},
        {"4G0000C4", u"\u0004\u00c4"},
        {"ZZZZ0041", u"A"},
        // A unit 0 ends the text, as it ends the terminal's string.
        {"0041000000420043", u"A"},
        {"004100G10042", u"A"},
        {"", u""},
    };
    std::string data = "LIB1001" + kSep + kGroupStart + "0" + kSep + "W" + kSep + "Y" + kSep;
    for (size_t n = 0; n < std::size(texts); ++n)
        data += std::to_string(n + 1) + kSep + texts[n].first + kSep;
    std::unique_ptr<DProject> target = newProject(kTaviro30_410);
    CurrentProjectScope current(target.get());
    std::unique_ptr<TransferMessage> message = openMessage(*target);
    ASSERT_TRUE(receive(*message, *target->GetTextLibrary(), data + kGroupEnd, 0));
    DTextLibraryTable* table = target->GetTextLibrary()->FindTable(1001);
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->IsUnicode());
    // As many texts as were sent, the empty one included: a bad group costs its own text some
    // units but not the texts after it.
    ASSERT_EQ(table->GetCount(), int32_t(std::size(texts)));
    for (size_t n = 0; n < std::size(texts); ++n) {
        SCOPED_TRACE(texts[n].first);
        auto* text = dynamic_cast<DTextLibraryTextLang*>(table->FindText(uint32_t(n + 1)));
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->textW.GetWideText() == texts[n].second);
    }
}

TEST_F(TextLibraryTransfer, UnicodeCheckListsEveryMissingGlyph)
{
    // Starts with an empty check list, so that the points counted below come from this check. The
    // same call at the end leaves none for the next test.
    RestartTestPoints(IsProjectTestActive());
    // The font holds nothing but the A, so the other two characters of the text have no glyph.
    UseGlyphs(u"A");
    DTextLibraryTable& table = languageTable(1005, "Greek", true);
    addText(table, 7, "", u"A\u03a9\u03a3");
    auto* text = dynamic_cast<DTextLibraryTextLang*>(table.FindText(7));
    auto* converter = dynamic_cast<TOTextLibraryText*>(m_project->GetTerminal()->GetTOTextLibraryText());
    ASSERT_NE(converter, nullptr);
    // One code for the whole text, however many glyphs are missing; the list has a point for each
    // of them.
    EXPECT_EQ(converter->CheckTextW(text->textW, *text), 1043);
    const auto& points = TestPoints();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(TextOf(points[0]), "User language \"Greek\", Index @7");
    // Characters are counted from 1: A is number 1 and has its glyph, the omega is number 2.
    EXPECT_EQ(MessageOf(points[0]), "Character no 2 with Unicode index 0x03A9 doesn't exist in terminal font.");
    EXPECT_EQ(MessageOf(points[1]), "Character no 3 with Unicode index 0x03A3 doesn't exist in terminal font.");
    RestartTestPoints(IsProjectTestActive());
}

// A text of a message library is checked field by field with the generic check only: a
// text longer than the model's limit or with a control character is no failure of the
// text and adds nothing to the check list. A language text keeps its checks. The text
// check refused both and listed them.
TEST_F(TextLibraryTransfer, MessageLibraryTextsHaveNothingTheTerminalRefuses)
{
    RestartTestPoints();
    DTextLibraryTable& messages = messageTable(5, {"Start", "Tab\there", ""});
    // The third text was created empty and gets its 400 characters here. Entries of a message
    // library are DTextLibraryText, which the cast relies on.
    static_cast<DTextLibraryText*>(messages.FindText(3))->text.SetStoredText(std::string(400, 'x'));
    auto* converter = dynamic_cast<TOTextLibraryText*>(m_project->GetTerminal()->GetTOTextLibraryText());
    ASSERT_NE(converter, nullptr);
    for (uint32_t n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        auto* text = dynamic_cast<DTextLibraryText*>(messages.FindText(n));
        ASSERT_NE(text, nullptr);
        DDataField* field = nullptr;
        EXPECT_EQ(converter->CheckAll(*text, &field), 0);
        // The pointer is set when a field fails, as the language text below shows; for these texts
        // it stays null.
        EXPECT_EQ(field, nullptr);
        EXPECT_TRUE(text->Check(nullptr));
    }
    // Looked at after the loop, since a check could answer 0 and still have listed a point.
    EXPECT_TRUE(TestPoints().empty());

    // The control character that passed above is refused here, so it is the kind of table that
    // decides and not the text.
    DTextLibraryTable& greek = languageTable(1005, "Greek", false);
    addText(greek, 7, "Tab\there", u"");
    auto* lang = dynamic_cast<DTextLibraryTextLang*>(greek.FindText(7));
    ASSERT_NE(lang, nullptr);
    DDataField* field = nullptr;
    EXPECT_EQ(converter->CheckAllLang(*lang, &field), 1043);
    EXPECT_EQ(field, &lang->text);
    EXPECT_EQ(TestPoints().size(), 1u);
    RestartTestPoints(IsProjectTestActive());
}

TEST_F(TextLibraryTransfer, ChecksFollowTheConverterVersion)
{
    struct Case {
        int32_t modelId;
        int32_t descrLimit;
        int32_t tableSize;
        bool unicode;
    };
    // The limits belong to the converter of each model: the length of a description, the size of a
    // language table and whether a table may be Unicode.
    const Case cases[] = {
        {kTaviro30_410, 150, 65536, true},
        // The small model's family takes the display's text columns.
        {kWithoutLanguages, 20, 16384, false},
    };
    for (const Case& c : cases) {
        std::unique_ptr<DProject> project = newProject(c.modelId);
        CurrentProjectScope current(project.get());
        auto* converter = dynamic_cast<TOTextLibraryTable*>(project->GetTerminal()->GetTOTextLibraryTable());
        ASSERT_NE(converter, nullptr) << c.modelId;
        EXPECT_EQ(converter->GetMaxDescrLength(), c.descrLimit) << c.modelId;
        EXPECT_EQ(converter->GetMaxLanguageTableSize(), c.tableSize) << c.modelId;
        EXPECT_EQ(converter->SupportsUnicodeTables(), c.unicode) << c.modelId;

        DTextLibraryTable table(true);
        table.no.SetValue(1000);
        table.descr.SetText("Big");
        // 200 texts of 120 characters make 24000 characters, which alone is more than the small
        // model's 16384.
        for (uint32_t n = 0; n < 200; ++n) {
            DTextLibraryTextLang text;
            text.SetNumber(n);
            text.text.SetText(std::string(120, 'x'));
            table.AddText(text);
        }
        // GetSize gives the size worked out here, so this has to follow the last added text.
        table.ComputeSize();
        DDataField* field = nullptr;
        const int32_t code = converter->CheckAll(table, &field);
        // The expectation goes by the computed size, so it holds whatever a text adds beyond its
        // characters.
        EXPECT_EQ(code, table.GetSize() > c.tableSize ? 1081 : 0) << c.modelId << " " << table.GetSize();
        DTextLibraryTable message;
        message.no.SetValue(1000);
        message.descr.SetText("Bad\x01");
        // Both number and description are bad here, and the number is reported first: 1000 is no
        // number for a message library.
        EXPECT_EQ(converter->CheckAll(message, &field), 1002);
        message.no.SetValue(5);
        // With the number 5 the first check passes and the control character in the description is
        // found.
        EXPECT_EQ(converter->CheckAll(message, &field), 1043);
        EXPECT_EQ(field, &message.descr);
    }
}

TEST_F(TextLibraryTransfer, LanguageRegisterMustBeAWordSignal)
{
    // A model with the internal variables of controller 8.
    constexpr int32_t kTaviro60_420 = 130;
    // The new project has another model, so the pointer held as current is given up before its
    // project is replaced.
    m_current.reset();
    m_project = newProject(kTaviro60_420);
    m_current.emplace(m_project.get());
    CPLCDriver* internal = m_project->GetPlcDriver(8);
    ASSERT_NE(internal, nullptr);
    // Sets up 16 M and 16 D devices, so that M3 and D3 both exist on controller 8 and their kind
    // alone makes the difference.
    DDriverConfig areas(8);
    areas.AddString("InternalMDevices", "16");
    areas.AddString("InternalDDevices", "16");
    ASSERT_TRUE(areas.WriteToDriver(internal));
    settings().io.SetText("D3@8");
    EXPECT_TRUE(settings().io.IsValid());
    EXPECT_TRUE(settings().Check(nullptr));
    // Within the devices set up above, so it is refused for being a bit and not a word.
    settings().io.SetText("M3@8");
    EXPECT_FALSE(settings().io.IsValid());
    EXPECT_EQ(GetLastValidationCode(), 1012);
    EXPECT_FALSE(settings().Check(nullptr));
    // The check of the whole settings passes on the code of the field that failed.
    EXPECT_EQ(GetLastValidationCode(), 1012);
    // Takes the refused register out, so that the failure below is due to the font.
    settings().io.SetText("");
    settings().font[4].SetText("10x10");
    EXPECT_FALSE(settings().Check(nullptr));
    EXPECT_EQ(GetValidationMessage(), "Entry is not valid");
}

} // namespace
} // namespace td::test
