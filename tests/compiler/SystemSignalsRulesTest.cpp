// The system signals and their converters: which signals each converter version supports,
// the bit and word rules of each version checked against a real plug-in, the word-only
// data types, the command line's length, the order of the check of all signals, and the
// record's file form, comparison, terminal change and print-out.

#include "SetupRulesFixture.h"

#include "terminal/models/ZevModels.h"

#include "compiler/settings/TOSetupSystemSignals.h"
#include "core/Validation.h"
#include "setup/DSetup.h"
#include "setup/DSetupSystemSignals.h"
#include "support/PrintCanvas.h"
#include "terminal/TDisplay.h"

#include <functional>
#include <vector>

namespace td::test {
namespace {

using Versions = std::vector<std::unique_ptr<TOSetupSystemSignals>>;

// Columns A to U of the support table.
Versions allVersions(Terminal* terminal)
{
    // A version's place here is its column: the tests use the index to pick a character from each
    // table row, so A is the first entry and U the twenty-first. A version added in the middle
    // shifts the meaning of every later column, and each row must then gain a character at the
    // same place, or the tests read the string's terminator or run past its end.
    Versions v;
    v.push_back(std::make_unique<TOSetupSystemSignals>(terminal));
    v.push_back(std::make_unique<TOSetupSystemSignals_300>(terminal));
    v.push_back(std::make_unique<TOSetupSystemSignals_90>(terminal));
    v.push_back(std::make_unique<TOSetupSystemSignals_90_11>(terminal));
    v.push_back(std::make_unique<TOSetupSystemSignals_Q700>(terminal));
    v.push_back(std::make_unique<TOSetupSystemSignals_Q700_110>(terminal));
    v.push_back(std::make_unique<TOSetupSystemSignals_Q700_200>(terminal));
    v.push_back(std::make_unique<TOSetupSystemSignals_Q200>(terminal));
    v.push_back(std::make_unique<TOSetupSystemSignals_TAVIRO20>(terminal));
    v.push_back(std::make_unique<TOSetupSystemSignals_Q200_600>(terminal));
    v.push_back(std::make_unique<TOSetupSystemSignals_TAVIRO12>(terminal));
    v.push_back(std::make_unique<TOSetupSystemSignals_Q50>(terminal));
    v.push_back(std::make_unique<TOSetupSystemSignals_TAVIRO30>(terminal));
    v.push_back(std::make_unique<TOSetupSystemSignals_Q600>(terminal));
    v.push_back(std::make_unique<TOSetupSystemSignals_Q600_600>(terminal));
    v.push_back(std::make_unique<TOSetupSystemSignals_Q300_600>(terminal));
    v.push_back(std::make_unique<TOSetupSystemSignals_TAVIRO70>(terminal));
    v.push_back(std::make_unique<TOSetupSystemSignals_Q700_600>(terminal));
    v.push_back(std::make_unique<TOSetupSystemSignals_TAVIRO41>(terminal));
    v.push_back(std::make_unique<TOSetupSystemSignals_10>(terminal));
    v.push_back(std::make_unique<TOSetupSystemSignals_40>(terminal));
    return v;
}

using Predicate = bool (TOSetupSystemSignals::*)();
using Check = int32_t (TOSetupSystemSignals::*)(DIOValue&);

// Every predicate is called on all 21 versions, once for a terminal without a touch screen and
// once for one with it, so an x must hold in both passes and a t in the first only.
TEST_F(SetupRules, SystemSignalSupportFollowsTheVersionTableAndTheTouchScreen)
{
    // x supported, - not, t only without a touch screen; columns A to U.
    const std::vector<std::pair<Predicate, const char*>> rows = {
        {&TOSetupSystemSignals::IsIODisplaySupported, "xxxxxxxxxxxxxxxxxxxxx"},
        {&TOSetupSystemSignals::IsIONewDisplaySupported, "-xxxxxxxxxxxxxxxxxx--"},
        {&TOSetupSystemSignals::IsIOPrinterSupported, "xxxx-----------------"},
        {&TOSetupSystemSignals::IsIOBeepSupported, "-xxxxxx-----xxxxxxx--"},
        {&TOSetupSystemSignals::IsIOVFLumSupported, "-x-------------------"},
        {&TOSetupSystemSignals::IsIONoProtCtrlSupported, "-xxxxxxxxxxxxxxxxxx--"},
        {&TOSetupSystemSignals::IsIOReverseSupported, "--xx---------xx------"},
        {&TOSetupSystemSignals::IsIOBacklightSupported, "--xxxxxxxxxxxxxxxxx--"},
        {&TOSetupSystemSignals::IsIOCursorCtrlSupported, "---xxxx-----xxxxxxx--"},
        {&TOSetupSystemSignals::IsIORecipeCtrlSupported, "-----xxxxxx-xxxxxxx--"},
        {&TOSetupSystemSignals::IsIOCurrentRecipeSupported, "------xxxxx-xxxxxxx--"},
        {&TOSetupSystemSignals::IsIOLibraryIndexSupported, "--------xxx-xxxxxxx--"},
        {&TOSetupSystemSignals::IsCommandsSupported, "xxxxxxxxxxxxxxxxxxxxx"},
        {&TOSetupSystemSignals::IsIOCursorMoveSupported, "--------------tt-tt--"},
        {&TOSetupSystemSignals::IsIOCurrentRecipeDirectorySupported, "---------xx---xx-xx--"},
        {&TOSetupSystemSignals::IsIOPrinterStatusSupported, "---------xx---xx-xx--"},
        {&TOSetupSystemSignals::IsIODimBackLightSupported, "----------x-------x--"},
    };
    for (const bool touch : {false, true}) {
        ChosenTerminal terminal;
        // The flag is set before the converters are built, so it does not matter whether they read
        // it when constructed or when asked. The terminal is declared before the versions and thus
        // outlives them, since they are built on a pointer to it.
        terminal.touch = touch;
        Versions versions = allVersions(&terminal);
        for (size_t row = 0; row < rows.size(); ++row) {
            for (size_t column = 0; column < versions.size(); ++column) {
                const char cell = rows[row].second[column];
                SCOPED_TRACE(testing::Message() << "row " << row << " column " << char('A' + column) << " touch " << touch);
                // In the cursor move row the t stands in columns O, P, R and S: there the expected
                // value is true while touch is false and false once it is true. Column Q holds a
                // dash and is expected false both times.
                EXPECT_EQ(((*versions[column]).*rows[row].first)(), cell == 'x' || (cell == 't' && !touch));
            }
        }
    }
}

// Each cell runs one check on four values: a bit device, a word device, an address the driver
// rejects and an empty signal. The letter of the cell gives the four codes expected.
TEST_F(SetupRules, SystemSignalChecksApplyTheBitAndWordRulesOfEachVersion)
{
    // The model is opened first because the checks resolve addresses through its driver and the
    // versions are built on the terminal that is then current.
    OpenModel("TAVIRO30_410");
    Versions versions = allVersions(GetCurrentTerminal());
    // Per field, per column A to U: b bit rule, w word rule, n nothing to check (1001).
    const std::vector<std::pair<Check, const char*>> rows = {
        {&TOSetupSystemSignals::CheckIODisplay, "wwwwwwwwwwwwwwwwwwwww"},
        {&TOSetupSystemSignals::CheckIONewDisplay, "wwwwwwwwwwwwwwwwwwwww"},
        {&TOSetupSystemSignals::CheckIONoProtCtrl, "wwwwwwwwwwwwwwwwwwwww"},
        {&TOSetupSystemSignals::CheckIOCurrentRecipeDirectory, "wwwwwwwwwwwwwwwwwwwww"},
        {&TOSetupSystemSignals::CheckIOPrinterStatus, "wwwwwwwwwwwwwwwwwwwww"},
        {&TOSetupSystemSignals::CheckIODimBackLight, "wwwwwwwwwwwwwwwwwwwww"},
        {&TOSetupSystemSignals::CheckIOPrinter, "bbbbnnnnnnnnnnnnnnnbb"},
        {&TOSetupSystemSignals::CheckIOBeep, "bbbbwwwwwwwwwwwwwwwbb"},
        {&TOSetupSystemSignals::CheckIOVFLum, "wwnnnnnnnnnnnnnnnnnww"},
        {&TOSetupSystemSignals::CheckIOReverse, "nnbbbbbbbbbbbbbbbbbnn"},
        {&TOSetupSystemSignals::CheckIOBacklight, "nnbbbbbbbbbbbbbbbbbnn"},
        {&TOSetupSystemSignals::CheckIOCursorCtrl, "nnnwwwwwwwwwwwwwwwwnn"},
        {&TOSetupSystemSignals::CheckIORecipeCtrl, "nnnnnwwwwwwwwwwwwwwnn"},
        {&TOSetupSystemSignals::CheckIOCurrentRecipe, "nnnnnnwwwwwwwwwwwwwnn"},
        {&TOSetupSystemSignals::CheckIOCursorMove, "nnnnnnnnnnnnnnwwnwwnn"},
        // The library index is checked where it is supported.
        {&TOSetupSystemSignals::CheckIOLibraryIndex, "nnnnnnnnwwwnwwwwwwwnn"},
    };
    // This table is not derived from the support table. The printer check in columns T and U still
    // applies the bit rule although the predicate denies support there, and the VFLum check in
    // column A applies the word rule in the same way. A change to one table therefore does not
    // settle the other.
    for (size_t row = 0; row < rows.size(); ++row) {
        for (size_t column = 0; column < versions.size(); ++column) {
            SCOPED_TRACE(testing::Message() << "row " << row << " column " << char('A' + column));
            const char rule = rows[row].second[column];
            DIOValue bit, word, refused, empty;
            bit.SetText("M12");
            word.SetText("D12");
            refused.SetText("Q12");
            TOSetupSystemSignals& c = *versions[column];
            const auto check = rows[row].first;
            // Where there is nothing to check, the code is 1001 whatever the value holds, even for
            // the empty signal and the address the driver rejects, so this answer comes before any
            // look at the address.
            if (rule == 'n') {
                for (DIOValue* io : {&bit, &word, &refused, &empty})
                    EXPECT_EQ((c.*check)(*io), 1001);
                // The expectations below know only b and w; without this step an n cell would be
                // held to the codes of a type rule.
                continue;
            }
            // Each rule has its own code for the wrong type: M12 under the word rule gives 1012,
            // and D12 under the bit rule gives 1010. For the buzzer the switch falls between
            // column D, where M12 passes, and column E, where it gives 1012.
            EXPECT_EQ((c.*check)(bit), rule == 'b' ? 0 : 1012);
            EXPECT_EQ((c.*check)(word), rule == 'w' ? 0 : 1010);
            // A rejected address gives 1009 under both rules, so it is never reported as a wrong
            // type.
            EXPECT_EQ((c.*check)(refused), 1009);
            // A signal without an address passes under both rules: leaving it unset is no error.
            EXPECT_EQ((c.*check)(empty), 0);
        }
    }
}

TEST_F(SetupRules, BuzzerOfABitDeviceIsRefusedFromTheQ700OnAndTheRefusalCarriesTheDriverText)
{
    OpenModel("TAVIRO30_410");
    // These are the neighbouring columns E and D, the two sides of the change in the buzzer's
    // rule, so the same M3 is refused by one and accepted by the other.
    TOSetupSystemSignals_Q700 q700(GetCurrentTerminal());
    TOSetupSystemSignals_90_11 older(GetCurrentTerminal());
    DIOValue bit;
    bit.SetText("M3");
    EXPECT_EQ(q700.CheckIOBeep(bit), 1012);
    EXPECT_EQ(older.CheckIOBeep(bit), 0);

    // On the model (TOSetupSystemSignals_Q300_600) the record's field refuses the bit
    // device with the word message and a rejected address with the driver's text.
    DSetupSystemSignals signals;
    EXPECT_TRUE(signals.ioBeep.IsSupported());
    EXPECT_FALSE(signals.ioBeep.IsValidText("M3"));
    // The message belongs to the latest refusal, so it is read before the next text is tried.
    EXPECT_EQ(GetValidationMessage(), "I/O must be of word type");
    EXPECT_TRUE(signals.ioBeep.IsValidText("D3"));
    EXPECT_FALSE(signals.ioBeep.IsValidText("Q3"));
    // Searching backwards from position 0 can only match at the start, so this compares the prefix
    // alone. The rest of the message is the driver's and is shown only if the test fails.
    EXPECT_EQ(GetValidationMessage().rfind("Invalid I/O", 0), 0u) << GetValidationMessage();
}

TEST_F(SetupRules, WordSignalsOfferOnlyTheTwoWordTypesOtherSignalsEveryTypeTheDriverTakes)
{
    OpenModel("TAVIRO30_410");
    DSetupSystemSignals signals;
    // All four fields get the same word address as the plain value below, so a difference in the
    // types they offer comes from the field and not from the address.
    for (DIOValue* io : std::initializer_list<DIOValue*>{&signals.ioBeep, &signals.ioReverse, &signals.ioDisplay,
                                                         &signals.ioPrinter})
        io->SetText("D5");
    // A value outside the record carries no signal's restriction and serves as the measure of what
    // the driver itself offers.
    DIOValue plain;
    plain.SetText("D5");
    int offeredBesidesWords = 0;
    // Type codes are single bits, so doubling visits each one from 1 to 0x100000, 21 codes in all.
    for (uint32_t code = 1; code != 0 && code <= 0x100000; code <<= 1) {
        SCOPED_TRACE(code);
        const bool word = code == 2 || code == 1024;
        offeredBesidesWords += !word && plain.IsDatatypeSupported(code);
        // A word signal needs both conditions: the code is one of the two word types and the
        // driver offers it. The restriction narrows the driver's list and never adds to it.
        EXPECT_EQ(signals.ioBeep.IsDatatypeSupported(code), word && plain.IsDatatypeSupported(code));
        EXPECT_EQ(signals.ioDisplay.IsDatatypeSupported(code), word && plain.IsDatatypeSupported(code));
        EXPECT_EQ(signals.ioReverse.IsDatatypeSupported(code), plain.IsDatatypeSupported(code));
        // The printer signal is not supported on this model, yet its types still follow the driver
        // unfiltered, just like those of the supported reverse signal.
        EXPECT_EQ(signals.ioPrinter.IsDatatypeSupported(code), plain.IsDatatypeSupported(code));
    }
    // If the driver offered nothing but words here, restricted and unrestricted signals would give
    // equal answers and the loop would prove nothing. The next line guards the other side: at
    // least one word type must really be offered.
    EXPECT_GT(offeredBesidesWords, 0);
    EXPECT_TRUE(plain.IsDatatypeSupported(2));
}

TEST_F(SetupRules, CommandsMayBeAsLongAsTheDisplayIsWideAndAnOverLongTextIsKeptButRefused)
{
    OpenModel("TAVIRO30_410");
    const int32_t columns = GetCurrentTerminal()->GetDisplay()->GetTextColumns();
    // The lengths below are cast to an unsigned type, where a negative width would become a huge
    // string, so the test stops here unless the width is positive.
    ASSERT_GT(columns, 0);
    DSetupSystemSignals signals;
    EXPECT_EQ(signals.commands.GetMaxLength(), size_t(columns));
    // The limit is inclusive: a text of exactly the display's width passes and one more character
    // fails.
    EXPECT_TRUE(signals.commands.IsValidText(std::string(size_t(columns), 'C')));
    EXPECT_FALSE(signals.commands.IsValidText(std::string(size_t(columns) + 1, 'C')));
    EXPECT_EQ(GetValidationMessage(), "String is too long");

    // Setting a text does not apply the limit, so a record can hold a command line that is too
    // long; the refusal comes only when the record is checked.
    signals.commands.SetText(std::string(size_t(columns) + 1, 'C'));
    EXPECT_EQ(signals.commands.Get().size(), size_t(columns) + 1);
    EXPECT_FALSE(signals.Check(nullptr));
}

// Most cases break two signals at once, and the one reported shows which is checked first.
// Together they fix the buzzer before the library index and the library index before the command
// line. The display signal is only shown to come before the command line, not where it stands
// relative to the buzzer.
TEST_F(SetupRules, CheckOfAllSignalsReportsTheFirstFailureInItsOrder)
{
    OpenModel("TAVIRO30_410");
    const int32_t columns = GetCurrentTerminal()->GetDisplay()->GetTextColumns();
    // This is the version the opened model uses, so its direct answer can be compared with that of
    // the record's own check at the end of the loop.
    TOSetupSystemSignals_Q300_600 rules(GetCurrentTerminal());
    struct Case {
        std::function<void(DSetupSystemSignals&)> set;
        int32_t code;
        std::function<DDataField*(DSetupSystemSignals&)> field;
    };
    const std::vector<Case> cases = {
        {[](DSetupSystemSignals&) {}, 0, nullptr},
        {[&](DSetupSystemSignals& s) {
             // M1 breaks the word rule with 1012 and the long text would give 1015; the expected
             // 1012 shows that the walk stops at the display signal.
             s.ioDisplay.SetText("M1");
             s.commands.SetText(std::string(size_t(columns) + 1, 'x'));
         },
         1012, [](DSetupSystemSignals& s) { return &s.ioDisplay; }},
        {[&](DSetupSystemSignals& s) {
             s.ioBeep.SetText("M1");
             s.ioLibraryIndex.SetText("M2");
         },
         1012, [](DSetupSystemSignals& s) { return &s.ioBeep; }},
        {[&](DSetupSystemSignals& s) {
             s.ioLibraryIndex.SetText("M2");
             s.commands.SetText(std::string(size_t(columns) + 1, 'x'));
         },
         1012, [](DSetupSystemSignals& s) { return &s.ioLibraryIndex; }},
        {[&](DSetupSystemSignals& s) { s.commands.SetText(std::string(size_t(columns) + 1, 'x')); }, 1015,
         [](DSetupSystemSignals& s) { return &s.commands; }},
        // Signals outside the walk are checked one by one only.
        {[&](DSetupSystemSignals& s) {
             // Checked singly, each of these would give 1012 on this version, since all three
             // follow the word rule; the walk still returns 0.
             s.ioCursorCtrl.SetText("M1");
             s.ioRecipeCtrl.SetText("M1");
             s.ioPrinterStatus.SetText("M1");
         },
         0, nullptr},
        // The IO printer signal is not supported on the model: never checked.
        {[&](DSetupSystemSignals& s) { s.ioPrinter.SetText("Q1"); }, 0, nullptr},
    };
    for (size_t n = 0; n < cases.size(); ++n) {
        SCOPED_TRACE(n);
        DSetupSystemSignals signals;
        cases[n].set(signals);
        // The pointer starts as null, and a successful walk must leave it so.
        DDataField* field = nullptr;
        EXPECT_EQ(rules.CheckAll(signals, &field), cases[n].code);
        // The comparison is by address, so the expected field is taken from the very record that
        // was checked. A case without a field function expects null.
        EXPECT_EQ(field, cases[n].field ? cases[n].field(signals) : nullptr);
        EXPECT_EQ(signals.Check(nullptr), cases[n].code == 0);
    }
}

TEST_F(SetupRules, NoProtocolControlStaysOutOfComparisonAndTerminalChange)
{
    DProject& project = OpenModel("TAVIRO30_410");
    auto* signals = dynamic_cast<DSetupSystemSignals*>(
        dynamic_cast<DSetup*>(project.GetPart(DProject::Part::Setup))->GetMember(DSetup::SystemSignals));
    ASSERT_NE(signals, nullptr);
    DSetupSystemSignals other;
    // The copy starts equal, so each later change is the only new difference. The buzzer then
    // shows that the comparison does notice signals, which gives the ignored one its meaning.
    other.CopyFrom(*signals);
    other.ioNoProtCtrl.SetText("D40");
    EXPECT_TRUE(signals->IsEqualTo(other));
    other.ioBeep.SetText("D41");
    EXPECT_FALSE(signals->IsEqualTo(other));

    // The oldest model supports neither signal: the buzzer is reset, the no-protocol
    // control stays.
    signals->ioNoProtCtrl.SetText("D40");
    // These addresses are entered while the first model is still current, before the terminal is
    // exchanged below.
    signals->ioBeep.SetText("D41");
    signals->ioCursorMove.SetText("D42");
    // The oldest model takes no loadable driver: its terminal is installed as the
    // project's with the model of the test as the previous terminal.
    std::unique_ptr<Terminal> previous = project.SetTerminal(std::make_unique<ZEV50_230>());
    SetPreviousTerminal(previous.get());
    EXPECT_TRUE(signals->OnTerminalChange(true));
    // The previous terminal is owned by the local pointer above, so the global reference is
    // cleared before that pointer goes out of scope.
    SetPreviousTerminal(nullptr);
    EXPECT_FALSE(signals->ioNoProtCtrl.IsSupported());
    // The address outlives the lost support, while the buzzer and the cursor move are emptied.
    EXPECT_EQ(signals->ioNoProtCtrl.GetAddress(), "D40");
    EXPECT_EQ(signals->ioBeep.GetAddress(), "");
    EXPECT_EQ(signals->ioCursorMove.GetAddress(), "");
}

TEST_F(SetupRules, SignalsPagePrintsSupportedSignalsWithAddressesInItsOwnOrder)
{
    OpenModel("TAVIRO30_410");
    DSetupSystemSignals signals;
    // The backlight is set before the buzzer but printed after it, so the order comes from the
    // page and not from the order of entry.
    signals.ioDisplay.SetText("D1");
    signals.ioBacklight.SetText("M2");
    signals.ioBeep.SetText("D3");
    signals.ioPrinter.SetText("M4");      // not supported on the model
    signals.ioNoProtCtrl.SetText("D5");   // never printed
    signals.commands.SetText("NP1");
    // The whole list is compared, so it also proves what is absent: the two signals marked above
    // and every supported signal left without an address.
    EXPECT_EQ(PrintedLines(signals), (std::vector<std::string>{"---", "SYSTEM SIGNALS",
                                                        "\tCurrent display reg.\t: D1",
                                                        "\tBuzzer reg.\t: D3",
                                                        "\tBacklight signal\t: M2",
                                                        "Commands\t: NP1"}));
    // Like the signals, an empty command line prints nothing.
    signals.commands.SetText("");
    EXPECT_EQ(PrintedLines(signals).back(), "\tBacklight signal\t: M2");
}

} // namespace
} // namespace td::test
