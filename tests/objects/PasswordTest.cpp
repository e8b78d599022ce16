// The passwords object with its converter versions: the field checks per version, the
// comparison, the PW records of every version in an acknowledged exchange with the
// terminal simulator, and reading them back.

#include "ListFixture.h"

#include "objects/lists/DPassword.h"
#include "transfer/TransferStatus.h"

#include <gtest/gtest.h>

#include <functional>

namespace td::test {
namespace {

// Fixture for tests on the project's own password object. UseVersion picks the converter under
// test, Fill gives the fields known values, and Sent compiles them and hands back what the
// terminal simulator received. The settings outlive a change of model, so a test may fill them
// once and send them through several versions.
class Passwords : public ListTest {
protected:
    DPassword& Settings() { return *GetProjectPassword(); }

    // Pairs each password converter with the same key converter, so that nothing but the password
    // version differs between two calls.
    template <class Version>
    void UseVersion()
    {
        UseModel(std::make_unique<ListModel<TOKey_Q900_600, Version>>());
    }

    // Every field set: signals, timeout, texts of every level, the run password, the login
    // level register and automatic login.
    void Fill(DPassword& password)
    {
        password.ioLogin.SetText("M8192@8");
        password.ioLogout.SetText("M8193@8");
        password.timeoutLimit.SetValue(15);
        for (int32_t n = 0; n < DPassword::kLevels; ++n) {
            // Gives "1111" to "8888": digits alone and four characters long, so even the
            // digit-only versions accept them, and different per level, so a text landing at the
            // wrong level shows. Later tests rely on level 2 being "2222".
            password.passwords[n].SetText(std::to_string(1111 * (n + 1)));
            password.names[n].SetText("Level " + std::to_string(n + 1));
            password.confirmTexts[n].SetText("Sure " + std::to_string(n + 1) + "?");
        }
        password.ioCurrentLevel.SetText(kWord);
        password.passwordRunProg.SetText("4711");
        password.ioLoginLevel.SetText("D8193@8");
        password.autoLogin.SetValue(true);
    }

    // The PW frame the settings send on the current model.
    std::string Sent()
    {
        auto message = OpenMessage();
        EXPECT_TRUE(Settings().Compile(*message));
        const auto frames = m_terminal.Frames();
        return frames.empty() ? std::string("<none>") : frames.back().data;
    }
};

// Runs one text check of a converter, given as a member pointer, on a model and converter built
// just for the call. The result therefore does not depend on the model the fixture has in use.
template <class Version>
int32_t CheckOf(int32_t (TOPassword::*check)(DString&), const std::string& text)
{
    ListModel<TOKey, Version> model;
    Version converter(&model);
    // One field type carries the text for all the checks, confirm texts included, because they
    // take a plain DString. The checks see over-long text whole: nine characters come back as 1015
    // below.
    DPassword::PasswordRunProgField field;
    field.SetText(text);
    return (converter.*check)(field);
}

TEST_F(Passwords, PasswordChecksFollowLengthAndTheDigitOnlyVersions)
{
    // Eight characters is the limit: nine give 1015, eight pass. A letter in a short password
    // gives 1043, and that only in the digit-only versions; an empty password passes there too.
    EXPECT_EQ(CheckOf<TOPassword>(&TOPassword::CheckPassword, "123456789"), 1015);
    EXPECT_EQ(CheckOf<TOPassword>(&TOPassword::CheckPassword, "12345678"), 0);
    EXPECT_EQ(CheckOf<TOPassword>(&TOPassword::CheckPassword, "12a"), 0);
    EXPECT_EQ(CheckOf<TOPassword_Q200>(&TOPassword::CheckPassword, "12a"), 0);
    EXPECT_EQ(CheckOf<TOPassword_Q100>(&TOPassword::CheckPassword, "12a"), 1043);
    EXPECT_EQ(CheckOf<TOPassword_Q100_600>(&TOPassword::CheckPassword, "12a"), 1043);
    EXPECT_EQ(CheckOf<TOPassword_Q100>(&TOPassword::CheckPassword, "123456789"), 1015);
    EXPECT_EQ(CheckOf<TOPassword_Q100>(&TOPassword::CheckPassword, ""), 0);
    EXPECT_EQ(CheckOf<TOPassword_Q100>(&TOPassword::CheckPasswordRunProg, "1b"), 1043);
    // 1001 is the answer for a field the version's record does not carry, here the run password,
    // whatever its length. The next check gets the same code for confirm texts on TOPassword.
    EXPECT_EQ(CheckOf<TOPassword_Q300>(&TOPassword::CheckPasswordRunProg, "123456789"), 1001);
    // One character over the limit of 20. Where confirm texts exist this gives the length code
    // 1015, and substr(1) below cuts it to the 20 that pass.
    const std::string question(21, 'q');
    EXPECT_EQ(CheckOf<TOPassword>(&TOPassword::CheckConfirmText, question), 1001);
    EXPECT_EQ(CheckOf<TOPassword_Q300>(&TOPassword::CheckConfirmText, question), 1015);
    EXPECT_EQ(CheckOf<TOPassword_Q700_200>(&TOPassword::CheckConfirmText, question.substr(1)), 0);
}

// Hands each check the wrong kind of signal on purpose, a word for the login and a bit for the
// current level, so neither code of the pair may be 0.
template <class Version>
std::pair<int32_t, int32_t> SignalChecks()
{
    ListModel<TOKey, Version> model;
    Version converter(&model);
    DIOValue word;
    word.SetText(kWord);
    DIOValue bit;
    bit.SetText(kBit);
    return {converter.CheckIOLogin(word), converter.CheckIOCurrentLevel(bit)};
}

TEST_F(Passwords, SignalChecksWantBitsForLoginAndAWordForTheCurrentLevel)
{
    // 1010 refuses the word as login signal in every version listed. The second code tells the
    // versions apart: 1001 where the record has no current level, 1012 where it has one and wants
    // a word.
    EXPECT_EQ(SignalChecks<TOPassword>(), std::make_pair(1010, 1001));
    EXPECT_EQ(SignalChecks<TOPassword_Q300>(), std::make_pair(1010, 1001));
    EXPECT_EQ(SignalChecks<TOPassword_Q300_110>(), std::make_pair(1010, 1012));
    EXPECT_EQ(SignalChecks<TOPassword_Q700_200>(), std::make_pair(1010, 1012));
    EXPECT_EQ(SignalChecks<TOPassword_Q200_600>(), std::make_pair(1010, 1012));
    EXPECT_EQ(SignalChecks<TOPassword_Q100_600>(), std::make_pair(1010, 1012));
}

TEST_F(Passwords, ObjectCheckStopsAtTheFirstFailingField)
{
    Fill(Settings());
    EXPECT_TRUE(Settings().Check(nullptr));
    // A timeout of 0 is a valid setting, so the check still passes.
    Settings().timeoutLimit.SetValue(0);
    EXPECT_TRUE(Settings().Check(nullptr));
    // Two fields are made bad at once. The code and the field reported must be those of the
    // password, which shows that the levels are checked before the current level signal and that
    // the walk ends there.
    Settings().passwords[3].SetText("123456789");
    Settings().ioCurrentLevel.SetText(kBit);
    DDataField* failing = nullptr;
    EXPECT_EQ(GetFamilyConverter<TOPassword>(DPassword::kTypeId)->CheckAll(Settings(), &failing), 1015);
    EXPECT_EQ(failing, &Settings().passwords[3]);
    EXPECT_FALSE(Settings().Check(nullptr));
    EXPECT_EQ(Settings().GetLevelCount(), 8);
}

// The same field objects answer differently after each UseVersion, since support and text validity
// are asked of the current model's converter and not stored in the field.
TEST_F(Passwords, FieldSupportFollowsTheVersion)
{
    UseVersion<TOPassword>();
    EXPECT_TRUE(Settings().passwords[0].IsSupported());
    EXPECT_FALSE(Settings().confirmTexts[0].IsSupported());
    EXPECT_FALSE(Settings().autoLogin.IsSupported());
    UseVersion<TOPassword_Q300_110>();
    EXPECT_TRUE(Settings().ioCurrentLevel.IsSupported());
    EXPECT_FALSE(Settings().ioLoginLevel.IsSupported());
    UseVersion<TOPassword_Q100_600>();
    EXPECT_TRUE(Settings().ioLoginLevel.IsSupported());
    EXPECT_FALSE(Settings().passwords[0].IsValidText("12a"));
}

TEST_F(Passwords, LevelCommentsNeverMakeSettingsDiffer)
{
    DPassword a;
    DPassword b;
    Fill(a);
    Fill(b);
    b.names[2].SetText("another comment");
    EXPECT_TRUE(a.IsEqualTo(b));
    b.passwords[2].SetText("9");
    EXPECT_FALSE(a.IsEqualTo(b));
}

TEST_F(Passwords, EveryRecordLayoutIsSentAsItsVersionGivesIt)
{
    Fill(Settings());
    // Login, logout and timeout open every layout, each ended by a newline.
    const std::string head = "M8192@8\nM8193@8\n15\n";
    std::string p1 = head;
    std::string p2 = head;
    // The layouts of the Q700 versions send all the passwords as one block and all the questions
    // as another, each text behind its level number. The other layouts keep a level's texts
    // together, so p2 cannot serve here.
    std::string p4Levels;
    std::string p4Questions;
    for (int n = 1; n <= 8; ++n) {
        const std::string number = std::to_string(n) + "\n";
        const std::string password = std::to_string(1111 * n) + "\n";
        const std::string question = "Sure " + std::to_string(n) + "?\n";
        p1 += number + password;
        p2 += number + password + question;
        p4Levels += number + password;
        p4Questions += number + question;
    }
    const std::string runProg = "D8192@8\n4711\n";
    // The literal is split because a hex escape takes every hex digit that follows: "\x01D8193"
    // would be read as one oversized character. The closing 1 is the automatic login.
    const std::string loginLevel = "\x01" "D8193@8\n1\n";
    UseVersion<TOPassword>();
    EXPECT_EQ(Sent(), p1);
    UseVersion<TOPassword_Q300>();
    EXPECT_EQ(Sent(), p2);
    UseVersion<TOPassword_Q300_110>();
    EXPECT_EQ(Sent(), p2 + "\x01" + runProg);
    UseVersion<TOPassword_Q300_600>();
    EXPECT_EQ(Sent(), p2 + "\x01" + runProg + loginLevel);
    UseVersion<TOPassword_Q700_200>();
    EXPECT_EQ(Sent(), head + p4Levels + "\x01" + p4Questions + "\x01" + runProg);
    UseVersion<TOPassword_Q700_600>();
    EXPECT_EQ(Sent(), head + p4Levels + "\x01" + p4Questions + "\x01" + runProg + loginLevel);
    UseVersion<TOPassword_Q200>();
    // Here the run password group comes straight after the head, with no \x01 before or after it.
    // Cutting the head off p2 leaves just the levels with their questions.
    EXPECT_EQ(Sent(), head + runProg + p2.substr(head.size()));
    UseVersion<TOPassword_Q100_600>();
    EXPECT_EQ(Sent(), head + runProg + p2.substr(head.size()) + loginLevel);
    // The simulator keeps the frames of all the sends above, so this covers every version at once.
    for (const auto& frame : m_terminal.Frames())
        EXPECT_EQ(frame.type, "PW");
}

TEST_F(Passwords, UnacknowledgedRecordFailsWithStatus38)
{
    m_terminal.SetDefaultReply(TerminalSimulator::Reply::Refuse);
    auto message = OpenMessage();
    EXPECT_FALSE(Settings().Compile(*message));
    EXPECT_EQ(message->status, TransferStatus::Error);
}

TEST_F(Passwords, RecordThatDoesNotFitIsNotSent)
{
    // The questions alone come to 8 * 70 = 560 characters, more than the message has room for.
    for (auto& question : Settings().confirmTexts)
        question.SetText(std::string(70, 'q'));
    auto message = OpenMessage();
    // The cut record used to go out and the step reported success.
    EXPECT_FALSE(Settings().Compile(*message));
    EXPECT_EQ(message->status, TransferStatus::Error);
    EXPECT_EQ(message->currentItem, "Password");
    // Nothing may go out, not even the part of the record that did fit.
    EXPECT_TRUE(m_terminal.Frames().empty());
}

TEST_F(Passwords, ReceivedLevelsLandAtTheirNumbers)
{
    UseVersion<TOPassword_Q700_200>();
    std::string levels;
    // The levels come in falling order and each password repeats its own digit as often as its
    // number: 8 gives "88888888", 1 gives "1". A reader going by position instead of by the number
    // sent would put "88888888" at index 0.
    for (int n = 8; n >= 1; --n)
        levels += std::to_string(n) + "\n" + std::string(static_cast<size_t>(n), char('0' + n)) + "\n";
    std::string questions;
    for (int n = 1; n <= 8; ++n)
        questions += std::to_string(n) + "\nQ" + std::to_string(n) + "\n";
    auto message = OpenMessage();
    Receive(*message, "PW", "M8192@8\n\n7\n" + levels + "\x01" + questions + "\x01" "D8192@8\nrun\n");
    EXPECT_TRUE(Settings().CheckCompile(*message));
    EXPECT_EQ(Settings().passwords[0].Get(), "1");
    EXPECT_EQ(Settings().passwords[7].Get(), "88888888");
    EXPECT_EQ(Settings().confirmTexts[4].Get(), "Q5");
    EXPECT_EQ(Settings().timeoutLimit.GetValue(), 7u);
    EXPECT_EQ(Settings().passwordRunProg.Get(), "run");
    EXPECT_EQ(Settings().ioLogin.GetAddress(), "M8192");
}

// A cut record keeps what it carried and the rest as it was; the texts of a level outside
// the eight are left out, counted as skipped. Before, both ended the whole upload.
TEST_F(Passwords, ReceivedLevelOutsideTheEightIsLeftOutAndACutRecordKeepsWhatItCarried)
{
    UseVersion<TOPassword_Q300>();
    Fill(Settings());
    auto message = OpenMessage();
    message->leftOut.clear();
    // After the empty signals and timeout 5 come two levels of three lines each: number, password,
    // question. Level 9 must be skipped with both its texts, or "nine" would be taken for the next
    // level number and level 2 would be lost.
    Receive(*message, "PW", "\n\n5\n9\nnine\nq\n2\ntwo\nsure\n");
    EXPECT_TRUE(Settings().CheckCompile(*message));
    EXPECT_LT(message->status, TransferStatus::FirstFinal);
    // The level counts once, not once for each of its texts.
    EXPECT_EQ(message->GetLeftOutCount(), 1);
    EXPECT_EQ(Settings().timeoutLimit.GetValue(), 5u);
    EXPECT_EQ(Settings().passwords[0].Get(), "1111");
    EXPECT_EQ(Settings().passwords[1].Get(), "two");

    Fill(Settings());
    // The record ends after the password of level 1, before its question. That still counts as
    // read.
    Receive(*message, "PW", "\n\n5\n1\nnew\n");
    EXPECT_TRUE(Settings().CheckCompile(*message));
    EXPECT_EQ(Settings().timeoutLimit.GetValue(), 5u);
    EXPECT_EQ(Settings().passwords[0].Get(), "new");
}

// A timeout no word holds, or an automatic login sent as a number beyond 32 bits, would be
// kept cut: the setting keeps its value, the receive counts a setting left out, and the rest
// of the record is read. Before, -1 came back as 4294967295 and 4294967296 logged in.
TEST_F(Passwords, ReceivedNumberItsFieldCannotHoldKeepsTheSettingAndIsLeftOut)
{
    UseVersion<TOPassword_Q300_600>();
    Fill(Settings());
    // A record really sent serves as the template, so each case below differs from a good record
    // in just the two numbers replaced.
    const std::string sent = Sent();
    // The logout signal is part of the search text so that the 15 found is surely the timeout.
    const std::string timeout = "M8193@8\n15\n";
    ASSERT_NE(sent.find(timeout), std::string::npos) << sent;
    // Makes sure the record ends in the automatic login as a single digit, since the replacement
    // below addresses it as the last character but one.
    ASSERT_EQ(sent.substr(sent.size() - 3), "\n1\n") << sent;
    struct Case {
        const char* timeout;
        const char* automatic;
        uint32_t minutes;
        bool loginAutomatically;
        bool leftOut;
    };
    // The values sit at the edges of the fields. 65535 is the largest timeout taken. 4294967311 is
    // 2^32 + 15 and would be cut to 15, the very value kept, so only the left-out count tells the
    // two apart. 70000 is beyond a word but within 32 bits, and as a login flag it simply means
    // true.
    const Case cases[] = {
        {"-1", "1", 15, true, true},          {"65536", "0", 15, false, true},
        {"4294967311", "1", 15, true, true},  {"65535", "0", 65535, false, false},
        {"7", "4294967296", 7, false, true},  {"7", "-4294967296", 7, false, true},
        {"0", "70000", 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.timeout) + " " + c.automatic);
        Fill(Settings());
        // Starting from false shows that a true was read from the record, and that a refused
        // number left the flag alone.
        Settings().autoLogin.SetValue(false);
        // Must be overwritten by "2222" from the record, which proves that the levels behind a
        // refused timeout are still read.
        Settings().passwords[1].SetText("old");
        std::string record = sent;
        record.replace(record.find(timeout), timeout.size(), std::string("M8193@8\n") + c.timeout + "\n");
        record.replace(record.size() - 2, 1, c.automatic);
        auto message = OpenMessage();
        message->leftOut.clear();
        Receive(*message, "PW", record);
        EXPECT_TRUE(Settings().CheckCompile(*message));
        EXPECT_LT(message->status, TransferStatus::FirstFinal);
        EXPECT_EQ(Settings().timeoutLimit.GetValue(), c.minutes);
        EXPECT_EQ(Settings().autoLogin.GetValue(), c.loginAutomatically);
        EXPECT_EQ(Settings().passwords[1].Get(), "2222");
        EXPECT_EQ(Settings().ioLoginLevel.GetAddress(), "D8193");
        // ASSERT rather than EXPECT, because leftOut[0] is read next.
        ASSERT_EQ(message->GetLeftOutCount(), c.leftOut ? 1 : 0);
        if (c.leftOut) {
            EXPECT_EQ(message->leftOut[0].kind, "Setting");
            EXPECT_EQ(message->leftOut[0].number, 0);
        }
    }
}

// The records that start from the defaults emptied the timeout too: an empty timeout, or
// one no word holds, came back as 0 minutes rather than the project's value.
TEST_F(Passwords, AReceivedTimeoutThatIsEmptyOrRefusedKeepsTheProjectsValueInEveryLayout)
{
    // UseVersion takes its version as a template argument, so each call is wrapped in a function
    // to let a loop run over the versions. The names only label the trace.
    const struct {
        std::function<void()> use;
        const char* name;
    } versions[] = {
        {[this] { UseVersion<TOPassword>(); }, "P1"},
        {[this] { UseVersion<TOPassword_Q300>(); }, "P2"},
        {[this] { UseVersion<TOPassword_Q700_200>(); }, "P4"},
        {[this] { UseVersion<TOPassword_Q200>(); }, "P5"},
    };
    const struct {
        const char* timeout;
        uint32_t minutes;
        int32_t leftOut;
    } timeouts[] = {{"", 15, 0}, {"65536", 15, 1}, {"-1", 15, 1}, {"7", 7, 0}};
    for (const auto& version : versions) {
        version.use();
        // The round before ended with a timeout of 7. Without filling again, the record sent would
        // carry that 7 and the search for 15 would fail.
        Fill(Settings());
        const std::string sent = Sent();
        const std::string timeout = "M8193@8\n15\n";
        ASSERT_NE(sent.find(timeout), std::string::npos) << sent;
        for (const auto& c : timeouts) {
            SCOPED_TRACE(std::string(version.name) + " timeout \"" + c.timeout + "\"");
            Fill(Settings());
            std::string record = sent;
            record.replace(record.find(timeout), timeout.size(), std::string("M8193@8\n") + c.timeout + "\n");
            auto message = OpenMessage();
            message->leftOut.clear();
            Receive(*message, "PW", record);
            EXPECT_TRUE(Settings().CheckCompile(*message));
            EXPECT_EQ(Settings().timeoutLimit.GetValue(), c.minutes);
            EXPECT_EQ(message->GetLeftOutCount(), c.leftOut);
            EXPECT_EQ(Settings().passwords[1].Get(), "2222");
        }
    }
}

} // namespace
} // namespace td::test

namespace td::test {
namespace {

// Adds nothing to Passwords; it is a template only so that the typed suite can run its test once
// for each converter version.
template <class Version>
class PasswordVersions : public Passwords {};

using AllVersions = ::testing::Types<TOPassword, TOPassword_Q300, TOPassword_Q300_110, TOPassword_Q300_600,
                                     TOPassword_Q700_200, TOPassword_Q700_600, TOPassword_Q200, TOPassword_Q200_600,
                                     TOPassword_Q100, TOPassword_Q100_600>;
TYPED_TEST_SUITE(PasswordVersions, AllVersions);

TYPED_TEST(PasswordVersions, SettingsSentAndReceivedIntoNewSettingsAreEqual)
{
    // The fixture is a dependent base here, so its members need this->, and template is needed for
    // the < to open an argument list.
    this->template UseVersion<TypeParam>();
    this->Fill(this->Settings());
    const std::string sent = this->Sent();
    // A separate object, not the project's, so a value the record did not bring stays at its
    // default instead of matching by chance.
    DPassword received;
    auto message = this->OpenMessage();
    this->Receive(*message, "PW", sent);
    ASSERT_TRUE(received.CheckCompile(*message));
    // Comments never travel; the rest comes back as far as the version carries it.
    DPassword expected;
    // Starts from everything that was filled in, then empties what this version's record leaves
    // out. TOPassword loses the questions and both later groups, TOPassword_Q300 the two groups,
    // and the _600 versions nothing.
    expected.Assign(this->Settings());
    for (auto& name : expected.names)
        name.SetText("");
    if (!this->Settings().confirmTexts[0].IsSupported())
        for (auto& question : expected.confirmTexts)
            question.SetText("");
    // The run password has no support query of its own here: it travels in the same group as the
    // current level, so both go together. The login level and automatic login below are tied in
    // the same way.
    if (!this->Settings().ioCurrentLevel.IsSupported()) {
        expected.ioCurrentLevel.SetRawText("");
        expected.passwordRunProg.SetText("");
    }
    if (!this->Settings().ioLoginLevel.IsSupported()) {
        expected.ioLoginLevel.SetRawText("");
        expected.autoLogin.SetValue(false);
    }
    // Compares field by field instead of with IsEqualTo, which passes over the level comments.
    EXPECT_TRUE(DBase::CompareFieldList(received, expected, &DPassword::EnumerateFields));
}

} // namespace
} // namespace td::test
