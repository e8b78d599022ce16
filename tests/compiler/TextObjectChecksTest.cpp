// The checks of the analog numeric, digital text, multiple-choice and string text objects
// per converter version: the code and the failing field of each case, the order in which
// the check of all fields meets failures, the IO kinds through the real internal-variables
// plug-in, the fields each version offers, the touch-key rule and the security level's
// own check by the model.

#include "TextObjectFixture.h"

#include "compiler/blocks/TOTxAnaNumeric.h"
#include "compiler/blocks/TOTxDigText.h"
#include "compiler/blocks/TOTxMultipleChoice.h"
#include "compiler/blocks/TOTxText.h"
#include "objects/text/DTxAnaNumeric.h"
#include "objects/text/DTxDigText.h"
#include "objects/text/DTxMultipleChoice.h"
#include "objects/text/DTxText.h"
#include "terminal/TDisplay.h"
#include "terminal/TFSecurityLevel.h"

#include <functional>
#include <string>
#include <vector>

namespace td::test {
namespace {

// Addresses of the internal-variables driver: a bit, a word and one it refuses.
constexpr const char* kBit = "M8192@8";
// The suffix names controller 8, whose driver UseModel asserts is present. The same address passes
// or fails by what the object needs: an analog numeric takes this word, while a digital text
// answers 1010 for it and would take the bit.
constexpr const char* kWord = "D8192@8";
constexpr const char* kRefused = "X99@8";

// The helpers read the current terminal on each call, so they belong after UseModel; a converter
// or a width kept from an earlier model says nothing about the next one.
class TextObjectChecks : public TextObjectTest {
protected:
    // Only for families the model must have. ASSERT_NE cannot be used in a function that returns a
    // reference, so a missing converter is recorded by EXPECT_NE; tests where a family may be
    // absent call GetFamilyConverter themselves.
    template <class Family>
    Family& converter(int32_t typeId)
    {
        Family* family = GetFamilyConverter<Family>(typeId);
        EXPECT_NE(family, nullptr);
        return *family;
    }
    // The text blocks' own grid where the model has one, else the character grid.
    int32_t columns()
    {
        const TDisplay& display = *GetCurrentTerminal()->GetDisplay();
        return display.IsTextDisplay() ? display.GetTextColumns() : display.GetCharacterColumns();
    }
    // Has to choose between the two grids by the same condition as columns(), because the oldest
    // string text limit multiplies the two results.
    int32_t rows()
    {
        const TDisplay& display = *GetCurrentTerminal()->GetDisplay();
        return display.IsTextDisplay() ? display.GetTextRows() : display.GetCharacterRows();
    }
};

// A case of a check of all fields: what to change in a new object and the code and field
// the check answers (no field for a pass).
template <class Object>
struct CheckCase {
    // Shown together with the converter's class name when a case fails, since the same case runs
    // against several versions.
    const char* name;
    // Returns a field of the very object it was given: the result is compared by address, so a
    // field of another object would not match even with equal contents.
    std::function<DDataField*(Object&)> change;
    // 0 is a pass. The code also decides what happens to the field, as runCases expects a null
    // pointer for 0 whatever the change returned.
    int32_t code;
};

// Object is deduced from the vector's element type, so callers pass a named vector of CheckCase
// rather than a bare braced list.
template <class Family, class Object>
void runCases(Family& family, const std::vector<CheckCase<Object>>& cases)
{
    for (const CheckCase<Object>& c : cases) {
        SCOPED_TRACE(family.GetClassName() + ": " + c.name);
        // Each case starts from a new object, so what one case changes cannot cause or hide a
        // failure in the next.
        Object object(1, 2);
        DDataField* expected = c.change(object);
        // A field the check must overwrite.
        DDataField* failing = &object.securityLevel;
        // The pointer starts on securityLevel, which no case expects. A check that leaves it alone
        // is therefore caught both ways: a pass has to clear it and a failure has to move it.
        EXPECT_EQ(family.CheckAll(object, &failing), c.code);
        EXPECT_EQ(failing, c.code ? expected : nullptr);
    }
}

TEST_F(TextObjectChecks, AnalogNumericCasesFailWithTheirCodeOnTheirFieldInCheckOrder)
{
    // The three models stand for different converter versions, and all of them have to give the
    // same codes in the same order; only the display width varies.
    for (const char* model : {"ZEV50_230", "ZEVQ300_100", "TAVIRO20_420"}) {
        UseModel(model);
        // The inclusive upper limit for positions: a value equal to the width passes and one more
        // answers 1004. The lambdas hold it by reference, so the cases have to run within this
        // turn of the loop.
        const uint32_t wide = static_cast<uint32_t>(columns());
        using A = DTxAnaNumeric;
        // Limits on floating values go by magnitude, with zero apart: offset 0 passes, but -1e-38
        // is nonzero and nearer to zero than 1e-37, so it answers 1041. Gain 0 is refused with
        // 1003. Positions must exceed decimals by at least two: for two decimals, 3 positions fail
        // and 4 pass.
        const std::vector<CheckCase<A>> cases = {
            {"defaults", [](A&) { return nullptr; }, 0},
            {"word IO", [](A& a) { a.io.SetText(kWord); return nullptr; }, 0},
            {"bit IO", [](A& a) { a.io.SetText(kBit); return &a.io; }, 1012},
            {"refused IO", [](A& a) { a.io.SetText(kRefused); return &a.io; }, 1009},
            {"positions 0", [](A& a) { a.positions.SetValue(0); return &a.positions; }, 1003},
            {"positions wider than the display", [&](A& a) { a.positions.SetValue(wide + 1); return &a.positions; }, 1004},
            {"positions as wide as the display", [&](A& a) { a.positions.SetValue(wide); return nullptr; }, 0},
            {"decimals wider than the display", [&](A& a) { a.decimals.SetValue(wide + 1); return &a.decimals; }, 1004},
            {"minimum below 1e-37", [](A& a) { a.minValue.SetValue(1e-38); return &a.minValue; }, 1041},
            {"maximum above 3.4e38", [](A& a) { a.maxValue.SetValue(1e39); a.minValue.SetValue(0); return &a.maxValue; }, 1042},
            {"offset 0", [](A& a) { a.offset.SetValue(0.0); return nullptr; }, 0},
            {"offset below 1e-37", [](A& a) { a.offset.SetValue(-1e-38); return &a.offset; }, 1041},
            {"gain 0", [](A& a) { a.gain.SetValue(0.0); return &a.gain; }, 1003},
            {"gain above 3.4e38", [](A& a) { a.gain.SetValue(4e38); return &a.gain; }, 1042},
            {"maximum below minimum", [](A& a) { a.minValue.SetValue(10); a.maxValue.SetValue(5); return &a.minValue; }, 1006},
            {"three positions for two decimals", [](A& a) { a.positions.SetValue(3); a.decimals.SetValue(2); return &a.decimals; }, 1004},
            {"four positions for two decimals", [](A& a) { a.positions.SetValue(4); a.decimals.SetValue(2); return nullptr; }, 0},
            {"too few positions weigh more than the limits' order",
             [](A& a) {
                 // Two rules between fields are broken at once. One decimal needs three positions
                 // and there are two, which gives 1004 on decimals; 10 above 5 would give 1006 on
                 // minValue. The expected answer fixes which rule is tried first.
                 a.minValue.SetValue(10);
                 a.maxValue.SetValue(5);
                 a.positions.SetValue(2);
                 a.decimals.SetValue(1);
                 return &a.decimals;
             },
             1004},
            {"IO before positions", [](A& a) { a.io.SetText(kBit); a.positions.SetValue(0); return &a.io; }, 1012},
            {"positions before decimals",
             [&](A& a) { a.positions.SetValue(0); a.decimals.SetValue(wide + 1); return &a.positions; }, 1003},
            {"minimum before maximum, offset and gain",
             [](A& a) {
                 // Each of the three values fails alone: the minimum with 1041, the maximum with
                 // 1042 and the gain with 1003. Only the first one met is reported, so the answer
                 // shows the order.
                 a.minValue.SetValue(1e-38);
                 a.maxValue.SetValue(1e39);
                 a.gain.SetValue(0.0);
                 return &a.minValue;
             },
             1041},
            {"offset before gain", [](A& a) { a.offset.SetValue(1e39); a.gain.SetValue(0.0); return &a.offset; }, 1042},
        };
        runCases(converter<TOTxAnaNumeric>(A::kTypeId), cases);
    }
}

TEST_F(TextObjectChecks, DigitalTextNeedsOneTextWithinTheVersionsLengthAndABitIO)
{
    // Pairs a model with the converter class it must create, so that a length limit is never
    // tested against the wrong version.
    struct Version {
        const char* model;
        const char* className;
        int32_t maxLength;  // 0: the display's text columns
    };
    const Version versions[] = {
        {"ZEV50_230", "TOTxDigText", 7},          {"ZEVQ700_100", "TOTxDigText_Q700", 7},
        {"ZEVQ700_200", "TOTxDigText_Q700_200", 30}, {"ZEVQ300_100", "TOTxDigText_Q300", 30},
        {"ZEVQ200_100", "TOTxDigText_Q200", 0},   {"ZEVQ50_100", "TOTxDigText_Q50", 8},
    };
    for (const Version& v : versions) {
        UseModel(v.model);
        auto& family = converter<TOTxDigText>(DTxDigText::kTypeId);
        // Stops the test on a mismatch, because the lengths below hold only for the named class.
        ASSERT_EQ(family.GetClassName(), v.className);
        const int32_t max = v.maxLength ? v.maxLength : columns();
        EXPECT_EQ(family.GetMaxTextLength(), max);
        // The longest text that passes. With a limit of 7, seven characters are accepted and the
        // eighth gives 1015 on the text that holds it.
        const std::string longest(size_t(max), 'x');
        using D = DTxDigText;
        // A new object has no text and would fail with 3, reported on textOn although either text
        // satisfies the rule. The IO cases that should pass or fail on the IO alone therefore set
        // a text first.
        const std::vector<CheckCase<D>> cases = {
            {"both texts empty", [](D& d) { return &d.textOn; }, 3},
            {"a text on", [](D& d) { d.textOn.SetTextString("on", false); return nullptr; }, 0},
            {"a text off", [](D& d) { d.textOff.SetTextString("off", false); return nullptr; }, 0},
            {"longest text", [&](D& d) { d.textOn.SetTextString(longest, false); return nullptr; }, 0},
            {"one character too many", [&](D& d) { d.textOn.SetTextString(longest + "x", false); return &d.textOn; }, 1015},
            {"a tab", [](D& d) { d.textOff.SetTextString("a\tb", false); return &d.textOff; }, 1043},
            {"bit IO", [](D& d) { d.io.SetText(kBit); d.textOn.SetTextString("on", false); return nullptr; }, 0},
            {"word IO", [](D& d) { d.io.SetText(kWord); d.textOn.SetTextString("on", false); return &d.io; }, 1010},
            {"refused IO before texts", [](D& d) { d.io.SetText(kRefused); d.textOn.SetTextString("\t", false); return &d.io; }, 1009},
            {"text off before text on",
             [](D& d) {
                 // Both texts fail with the same code, so only the reported field can tell which
                 // one is checked first.
                 d.textOn.SetTextString("\t", false);
                 d.textOff.SetTextString("\t", false);
                 return &d.textOff;
             },
             1043},
        };
        runCases(family, cases);
    }
}

TEST_F(TextObjectChecks, MultipleChoiceChecksThreeBitsOrFromQ300OneWordAndNeedsOneText)
{
    struct Version {
        const char* model;
        const char* className;
        int32_t maxLength;  // 0: the display's text columns
        // Selects the signal rule: true means only ios[0] is checked and must be a word, false
        // means all three signals are checked and must be bits.
        bool oneWord;
    };
    const Version versions[] = {
        {"ZEV50_230", "TOTxMultipleChoice", 7, false},
        {"ZEVQ700_100", "TOTxMultipleChoice_Q700", 7, false},
        {"ZEVQ300_100", "TOTxMultipleChoice_Q300", 30, true},
        {"ZEVQ200_100", "TOTxMultipleChoice_Q200", 0, true},
        {"ZEVQ700_200", "TOTxMultipleChoice_Q700_200", 30, true},
    };
    for (const Version& v : versions) {
        UseModel(v.model);
        auto& family = converter<TOTxMultipleChoice>(DTxMultipleChoice::kTypeId);
        ASSERT_EQ(family.GetClassName(), v.className);
        const int32_t max = v.maxLength ? v.maxLength : columns();
        EXPECT_EQ(family.GetMaxTextLength(), max);
        const std::string longest(size_t(max), 'x');
        using M = DTxMultipleChoice;
        // Meets the rule that at least one text is set, so that signal cases are judged by the
        // signal alone. It uses the sixth text to show that any place counts, not just the first.
        auto withText = [](M& m) { m.texts[5].SetTextString("six", false); };
        // Holds the cases common to both signal rules and is not const, because those of the
        // version's own rule are appended below.
        std::vector<CheckCase<M>> cases = {
            {"all texts empty", [](M& m) { return &m.texts[0]; }, 3},
            {"one text", [&](M& m) { withText(m); return nullptr; }, 0},
            {"longest text", [&](M& m) { m.texts[7].SetTextString(longest, false); return nullptr; }, 0},
            {"third text too long", [&](M& m) { m.texts[2].SetTextString(longest + "x", false); return &m.texts[2]; }, 1015},
            {"tab in the second text before a long fourth",
             [&](M& m) {
                 // The second text fails with 1043 and the fourth with 1015. Texts are taken one
                 // by one in index order, so the earlier text wins; the check does not look for
                 // one kind of error in all texts first.
                 m.texts[1].SetTextString("\t", false);
                 m.texts[3].SetTextString(longest + "x", false);
                 return &m.texts[1];
             },
             1043},
            {"refused first signal", [&](M& m) { withText(m); m.ios[0].SetText(kRefused); return &m.ios[0]; }, 1009},
        };
        if (v.oneWord) {
            cases.push_back({"bit as the signal", [&](M& m) { withText(m); m.ios[0].SetText(kBit); return &m.ios[0]; }, 1012});
            cases.push_back({"word as the signal", [&](M& m) { withText(m); m.ios[0].SetText(kWord); return nullptr; }, 0});
            cases.push_back({"the other signals are not checked",
                             [&](M& m) {
                                 // The refused address would answer 1009 on ios[0]. A pass here
                                 // shows that leftover contents in the unused signals do not block
                                 // the object.
                                 withText(m);
                                 m.ios[1].SetText(kRefused);
                                 m.ios[2].SetText(kWord);
                                 return nullptr;
                             },
                             0});
        } else {
            // The second signal is used because the one-word versions ignore it; here it has to be
            // a bit and a word answers 1010.
            cases.push_back({"word as the second signal", [&](M& m) { withText(m); m.ios[1].SetText(kWord); return &m.ios[1]; }, 1010});
            cases.push_back({"bits as signals",
                             [&](M& m) {
                                 withText(m);
                                 for (auto& io : m.ios)
                                     io.SetText(kBit);
                                 return nullptr;
                             },
                             0});
            cases.push_back({"signals before texts",
                             [&](M& m) {
                                 // No text is set, which alone would answer 3 on texts[0]. Getting
                                 // 1009 from even the last signal shows that all signals come
                                 // before the texts.
                                 m.ios[2].SetText(kRefused);
                                 return &m.ios[2];
                             },
                             1009});
        }
        runCases(family, cases);
    }
}

TEST_F(TextObjectChecks, StringTextPositionsRunFromOneToTheVersionsLimitOverAWordIO)
{
    struct Version {
        const char* model;
        const char* className;
        // A function rather than a number, because some limits depend on the display's grid, which
        // is known only once the model is in use.
        std::function<int32_t(int32_t columns, int32_t rows)> limit;
    };
    const Version versions[] = {
        {"ZEV50_230", "TOTxText", [](int32_t c, int32_t r) { return c * r; }},
        {"ZEV90_100", "TOTxText_90", [](int32_t, int32_t) { return 30; }},
        {"ZEVQ700_100", "TOTxText_Q700", [](int32_t, int32_t) { return 30; }},
        {"ZEVQ300_100", "TOTxText_Q300", [](int32_t, int32_t) { return 30; }},
        {"ZEVQ200_100", "TOTxText_Q200", [](int32_t c, int32_t) { return c; }},
        {"TAVIRO5_100", "TOTxText_Q50", [](int32_t c, int32_t) { return c; }},
    };
    for (const Version& v : versions) {
        UseModel(v.model);
        auto& family = converter<TOTxText>(DTxText::kTypeId);
        ASSERT_EQ(family.GetClassName(), v.className);
        // On a grid of 20 columns and 4 rows, for example, TOTxText would allow 80 positions, the
        // versions limited by columns 20 and the others 30 regardless of the grid.
        const uint32_t limit = static_cast<uint32_t>(v.limit(columns(), rows()));
        using T = DTxText;
        // The last case breaks two rules, a bit where a word is needed and positions 0; 1012 on
        // the IO shows that it is checked before the positions.
        const std::vector<CheckCase<T>> cases = {
            {"defaults", [](T&) { return nullptr; }, 0},
            {"positions 0", [](T& t) { t.positions.SetValue(0); return &t.positions; }, 1003},
            {"positions at the limit", [&](T& t) { t.positions.SetValue(limit); return nullptr; }, 0},
            {"positions above the limit", [&](T& t) { t.positions.SetValue(limit + 1); return &t.positions; }, 1004},
            {"word IO", [](T& t) { t.io.SetText(kWord); return nullptr; }, 0},
            {"bit IO before positions", [](T& t) { t.io.SetText(kBit); t.positions.SetValue(0); return &t.io; }, 1012},
        };
        runCases(family, cases);
    }
}

TEST_F(TextObjectChecks, EachVersionOffersItsFieldsAndNoEntryWhereTheModelHasTouchKeys)
{
    // Z zero fill, S security level, G gain/offset/decimals, M man.
    struct Version {
        const char* model;
        const char* numeric;
        // A letter means the field is offered and its absence means it must be refused, so both
        // answers are tested.
        const char* numericFields;
        const char* digitalFields;   // S M
        const char* choiceFields;    // S M
        const char* textFields;      // S M
    };
    const Version versions[] = {
        {"ZEV50_230", "TOTxAnaNumeric", "GM", "M", "M", "M"},
        {"ZEVQ700_100", "TOTxAnaNumeric_Q700", "GM", "M", "M", "M"},
        {"ZEVQ300_100", "TOTxAnaNumeric_Q300", "SGM", "SM", "SM", "SM"},
        {"ZEVQ200_100", "TOTxAnaNumeric_Q300", "SGM", "SM", "SM", "SM"},
        {"ZEVQ50_100", "TOTxAnaNumeric_Q50", "M", "M", "", ""},
        {"TAVIRO70_400", "TOTxAnaNumeric_Q700_600", "ZGM", "M", "M", "M"},
        {"TAVIRO20_420", "TOTxAnaNumeric_Q300_600", "ZSGM", "SM", "SM", "SM"},
        // Touch keys: no text object offers entry.
        {"ZEVQ710_200", "TOTxAnaNumeric_Q700", "G", "", "", ""},
    };
    // An empty string contains no letter, so it expects every optional field to be refused.
    auto has = [](const char* fields, char c) { return std::string(fields).find(c) != std::string::npos; };
    for (const Version& v : versions) {
        SCOPED_TRACE(v.model);
        UseModel(v.model);
        DTxAnaNumeric a(0, 0);
        auto& numeric = converter<TOTxAnaNumeric>(DTxAnaNumeric::kTypeId);
        EXPECT_EQ(numeric.GetClassName(), v.numeric);
        EXPECT_EQ(numeric.IsZeroFillSupported(a.zeroFill), has(v.numericFields, 'Z'));
        EXPECT_EQ(numeric.IsSecurityLevelSupported(a.securityLevel), has(v.numericFields, 'S'));
        // Gain, offset and decimals share one letter because a version offers all three or none.
        EXPECT_EQ(numeric.IsGainSupported(a.gain), has(v.numericFields, 'G'));
        EXPECT_EQ(numeric.IsOffsetSupported(a.offset), has(v.numericFields, 'G'));
        EXPECT_EQ(numeric.IsDecimalsSupported(a.decimals), has(v.numericFields, 'G'));
        // Entry depends on the terminal as well as the class: TOTxAnaNumeric_Q700 offers it on
        // ZEVQ700_100 but not on ZEVQ710_200, which has touch keys.
        EXPECT_EQ(numeric.IsManSupported(a.man), has(v.numericFields, 'M'));
        EXPECT_TRUE(numeric.IsMinValueSupported(a.minValue) && numeric.IsMaxValueSupported(a.maxValue) &&
                    numeric.IsPositionsSupported(a.positions) && numeric.IsIOSupported(a.io));
        // A model may lack this family, as well as the two below. Its expected letters are then
        // not compared, which is why the lookup does not go through converter().
        if (auto* digital = GetFamilyConverter<TOTxDigText>(DTxDigText::kTypeId)) {
            DTxDigText d(0, 0);
            EXPECT_EQ(digital->IsSecurityLevelSupported(d.securityLevel), has(v.digitalFields, 'S'));
            EXPECT_EQ(digital->IsManSupported(d.man), has(v.digitalFields, 'M'));
            EXPECT_TRUE(digital->IsTextOnSupported(d.textOn) && digital->IsTextOffSupported(d.textOff) &&
                        digital->IsIOSupported(d.io));
        }
        if (auto* choice = GetFamilyConverter<TOTxMultipleChoice>(DTxMultipleChoice::kTypeId)) {
            DTxMultipleChoice m(0, 0);
            EXPECT_EQ(choice->IsSecurityLevelSupported(m.securityLevel), has(v.choiceFields, 'S'));
            // Each choice has its own man flag; one of them is asked here for all.
            EXPECT_EQ(choice->IsManSupported(m.mans[3]), has(v.choiceFields, 'M'));
            EXPECT_TRUE(choice->IsTextSupported(m.texts[0]) && choice->IsIOSupported(m.ios[0]));
        }
        if (auto* text = GetFamilyConverter<TOTxText>(DTxText::kTypeId)) {
            DTxText t(0, 0);
            EXPECT_EQ(text->IsSecurityLevelSupported(t.securityLevel), has(v.textFields, 'S'));
            EXPECT_EQ(text->IsManSupported(t.man), has(v.textFields, 'M'));
            EXPECT_TRUE(text->IsPositionsSupported(t.positions) && text->IsIOSupported(t.io));
        }
    }
}

TEST_F(TextObjectChecks, SecurityLevelsAreTheModelsCheckAndPassTheConverters)
{
    UseModel("ZEVQ300_100");
    TFSecurityLevel* levels = GetCurrentTerminal()->GetSecurityLevelField();
    ASSERT_NE(levels, nullptr);
    DTxText text(0, 0);
    auto& family = converter<TOTxText>(DTxText::kTypeId);
    // 8 is the highest level accepted and 9 the first refused. The first element spells out the
    // pair type, which the other two take over.
    for (const auto& [level, code] : {std::pair<uint32_t, int32_t>{0, 0}, {8, 0}, {9, 1035}}) {
        text.securityLevel.SetValue(level);
        EXPECT_EQ(levels->Check(text.securityLevel), code) << level;
        DDataField* failing = nullptr;
        // At level 9 the two checks disagree: the model's answers 1035 while the converter passes.
        // A caller that relies on CheckAll alone does not learn of a level out of range.
        EXPECT_EQ(family.CheckAll(text, &failing), 0) << level;
    }
}

} // namespace
} // namespace td::test
