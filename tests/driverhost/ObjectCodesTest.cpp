// Object codes and IO type codes of every model, against golden tables: which codes each
// decoder lists (and whether in any letter case) and which decoder each model class uses,
// the filled shapes of the first two-letter models, and the three IO type code layouts
// on addresses of a real driver plug-in.

#include "IORefFixture.h"

#include "core/DBase.h"
#include "core/TypeRegistry.h"
#include "core/fields/DIOValue.h"
#include "terminal/ModelFactory.h"
#include "terminal/models/ObjectCodes.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace td::test {
namespace {

// One code that a decoder lists itself. With anyCase set, "cp" and "cP" match "CP"; otherwise the
// text must match exactly. The flag belongs to the row, not the code: SN ignores case in
// ZEVQ700_400 but not in ZEVQ900_100.
struct CodeRow {
    const char* code;
    int32_t typeId;
    bool anyCase;
};

// One link in a chain of decoders. The name in "then" must be a key of decoders(), and the chain
// must end in a null.
struct Decoder {
    std::vector<CodeRow> own;
    const char* then;  // the decoder asked for codes not listed here; null for none
};

// The decoders of the terminal format and the codes each lists before it asks the next.
const std::map<std::string, Decoder>& decoders()
{
    // Each decoder lists just what it adds to the next. "DL" on ZEVQ700_400, for example, is not
    // among its own CP and SN, nor is it the NT of ZEVQ700_200, and is found as 103 in
    // ZEVQ700_120z. Two codes may share a type: SQ and FS are both 55, CI and FC both 45.
    static const std::map<std::string, Decoder> table = {
        {"ZEV50_230",
         {{{"1", 65, false}, {"2", 62, false}, {"3", 67, false}, {"5", 64, false}, {"6", 63, false},
           {"8", 71, false}, {"9", 68, false}},
          nullptr}},
        {"ZEV90_100",
         {{{"TD", 65, false}, {"TA", 62, false}, {"TJ", 67, false}, {"TB", 63, false}, {"TT", 64, false},
           {"TX", 71, false}, {"TM", 68, false}, {"CH", 69, false}, {"VU", 35, false}, {"GX", 57, false},
           {"LI", 50, false}, {"SQ", 55, false}, {"FS", 55, false}, {"CI", 45, false}, {"FC", 45, false},
           {"TR", 60, false}, {"AC", 38, false}, {"SY", 56, false}, {"DS", 42, false}, {"FI", 41, false},
           {"BG", 30, false}, {"SL", 33, false}, {"SM", 34, false}, {"AR", 36, false}, {"MS", 52, false},
           {"DT", 43, false}, {"NU", 32, false}, {"DC", 39, false}, {"JM", 46, false}, {"ML", 51, false},
           {"AS", 37, false}},
          nullptr}},
        {"ZEV90_110", {{{"AB", 29, false}, {"DG", 40, false}}, "ZEV90_100"}},
        {"ZEVQ700_100",
         {{{"AG", 7, false}, {"PW", 10, false}, {"AF", 31, false}, {"TE", 71, false}, {"SB", 56, false},
           {"GM", 51, false}, {"KF", 49, false}},
          "ZEV90_110"}},
        {"ZEVQ700_110", {{{"OP", 54, false}, {"ST", 70, false}}, "ZEVQ700_100"}},
        {"ZEVQ300_100", {{{"DL", 103, false}, {"XT", 104, false}}, "ZEVQ700_110"}},
        {"ZEVQ700_120z", {{{"DL", 103, false}, {"XT", 104, false}}, "ZEVQ700_110"}},
        {"ZEVQ300_400", {{{"CP", 61, true}}, "ZEVQ300_100"}},
        {"ZEVQ600_400", {{{"NT", 53, true}}, "ZEVQ300_400"}},
        {"ZEVQ700_200", {{{"NT", 53, true}}, "ZEVQ700_120z"}},
        {"ZEVQ700_400", {{{"CP", 61, true}, {"SN", 59, true}}, "ZEVQ700_200"}},
        {"ZEVQ710_200", {{{"TK", 58, false}}, "ZEVQ700_200"}},
        {"ZEVQ710_400", {{{"CP", 61, true}, {"SN", 59, true}}, "ZEVQ710_200"}},
        {"ZEVQ900_100", {{{"SN", 59, false}}, "ZEVQ700_200"}},
        {"ZEVQ900_400", {{{"CP", 61, true}}, "ZEVQ900_100"}},
        {"ZEVQ910_400", {{{"TK", 58, false}}, "ZEVQ900_400"}},
    };
    return table;
}

// Kept apart from decoders() because six decoders share these rows. They match in exact case, so
// "ev" on TAVIRO30_400 passes on to ZEVQ300_400 and its successors and ends as 0.
const std::vector<CodeRow> kFunctionCodes = {
    {"EV", 136, false}, {"DP", 137, false}, {"AP", 138, false}, {"SZ", 140, false}, {"MA", 141, false},
};
// The TAVIRO decoders list the function codes, then ask these.
const std::map<std::string, std::string> kTaviroDecoders = {
    {"TAVIRO30_400", "ZEVQ300_400"}, {"TAVIRO60_400", "ZEVQ600_400"}, {"TAVIRO70_400", "ZEVQ700_400"},
    {"TAVIRO71_400", "ZEVQ710_400"}, {"TAVIRO90_400", "ZEVQ900_400"}, {"TAVIRO91_400", "ZEVQ910_400"},
};

// Every model class and the decoder it uses: its own, or its nearest ancestor's.
const std::vector<std::pair<const char*, const char*>> kModelDecoders = {
    {"ZEV50_230", "ZEV50_230"},         {"ZEV50_300", "ZEV50_230"},
    {"ZEV90_100", "ZEV90_100"},         {"ZEV90_110", "ZEV90_110"},
    {"ZEVQ700_100", "ZEVQ700_100"},     {"ZEVQ700_110", "ZEVQ700_110"},
    {"ZEVQ700_120", "ZEVQ700_110"},     {"ZEVQ300_100", "ZEVQ300_100"},
    {"ZEVQ200_100", "ZEVQ300_100"},     {"TAVIRO20_100", "ZEVQ300_100"},
    {"ZEVQ200_400", "ZEVQ300_100"},     {"TAVIRO20_200", "ZEVQ300_100"},
    {"TAVIRO20_400", "ZEVQ300_100"},    {"TAVIRO20_420", "ZEVQ300_100"},
    {"ZEVQ100_400", "ZEVQ300_100"},     {"TAVIRO10_200", "ZEVQ300_100"},
    {"TAVIRO10_400", "ZEVQ300_100"},    {"TAVIRO12_400", "ZEVQ300_100"},
    {"TAVIRO12_420", "ZEVQ300_100"},    {"ZEVQ50_100", "ZEVQ300_100"},
    {"TAVIRO5_100", "ZEVQ300_100"},     {"ZEVQ300_110", "ZEVQ300_100"},
    {"TAVIRO30_100", "ZEVQ300_100"},    {"ZEVQ300_400", "ZEVQ300_400"},
    {"TAVIRO30_200", "ZEVQ300_400"},    {"TAVIRO30_300", "ZEVQ300_400"},
    {"TAVIRO30_400", "TAVIRO30_400"},   {"TAVIRO30_410", "TAVIRO30_400"},
    {"TAVIRO30_420", "TAVIRO30_400"},   {"ZEVQ600_400", "ZEVQ600_400"},
    {"TAVIRO60_200", "ZEVQ600_400"},    {"TAVIRO60_300", "ZEVQ600_400"},
    {"TAVIRO60_400", "TAVIRO60_400"},   {"TAVIRO60_410", "TAVIRO60_400"},
    {"TAVIRO60_420", "TAVIRO60_400"},   {"ZEVQ700_120z", "ZEVQ700_120z"},
    {"ZEVQ700_121p", "ZEVQ700_120z"},   {"ZEVQ700_200", "ZEVQ700_200"},
    {"ZEVQ700_400", "ZEVQ700_400"},     {"TAVIRO70_200", "ZEVQ700_400"},
    {"TAVIRO70_300", "ZEVQ700_400"},    {"TAVIRO70_400", "TAVIRO70_400"},
    {"TAVIRO70_410", "TAVIRO70_400"},   {"TAVIRO70_420", "TAVIRO70_400"},
    {"ZEVQ710_200", "ZEVQ710_200"},     {"ZEVQ710_400", "ZEVQ710_400"},
    {"TAVIRO71_200", "ZEVQ710_400"},    {"TAVIRO71_300", "ZEVQ710_400"},
    {"TAVIRO71_400", "TAVIRO71_400"},   {"TAVIRO71_410", "TAVIRO71_400"},
    {"TAVIRO71_420", "TAVIRO71_400"},   {"TAVIRO67_400", "TAVIRO71_400"},
    {"TAVIRO67PORTRAIT_400", "TAVIRO71_400"}, {"TAVIRO67PORTRAIT_410", "TAVIRO71_400"},
    {"TAVIRO67PORTRAIT_420", "TAVIRO71_400"}, {"TAVIRO67_410", "TAVIRO71_400"},
    {"TAVIRO67_420", "TAVIRO71_400"},   {"TAVIRO41_420", "TAVIRO71_400"},
    {"TAVIRO41PORTRAIT_420", "TAVIRO71_400"}, {"TAVIRO69_400", "TAVIRO71_400"},
    {"TAVIRO69PORTRAIT_400", "TAVIRO71_400"}, {"TAVIRO69PORTRAIT_410", "TAVIRO71_400"},
    {"TAVIRO69PORTRAIT_420", "TAVIRO71_400"}, {"TAVIRO69_410", "TAVIRO71_400"},
    {"TAVIRO69_420", "TAVIRO71_400"},   {"ZEVQ900_100", "ZEVQ900_100"},
    {"ZEVQ900_400", "ZEVQ900_400"},     {"TAVIRO90_200", "ZEVQ900_400"},
    {"TAVIRO90_300", "ZEVQ900_400"},    {"TAVIRO90_400", "TAVIRO90_400"},
    {"TAVIRO90_410", "TAVIRO90_400"},   {"TAVIRO90_420", "TAVIRO90_400"},
    {"ZEVQ910_400", "ZEVQ910_400"},     {"TAVIRO91_200", "ZEVQ910_400"},
    {"TAVIRO91_300", "ZEVQ910_400"},    {"TAVIRO91_400", "TAVIRO91_400"},
    {"TAVIRO91_410", "TAVIRO91_400"},   {"TAVIRO91_420", "TAVIRO91_400"},
};

// Checking the sizes first keeps b[i] in range. The casts to unsigned char are needed because
// std::tolower is undefined for negative char values other than EOF.
bool equalsIgnoringCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Returns 0 when no row matches. That works as "not found" because no row has type 0, and
// expectedType relies on it to go on to the next decoder.
int32_t lookUpRows(const std::vector<CodeRow>& rows, const std::string& code)
{
    for (const CodeRow& row : rows)
        if (code == row.code || (row.anyCase && equalsIgnoringCase(code, row.code)))
            return row.typeId;
    return 0;
}

// The type a decoder gives a code according to the tables.
int32_t expectedType(const std::string& decoder, const std::string& code)
{
    // The function codes are asked before the ZEVQ decoder named in the map. The recursive call
    // gets a name that is not itself a TAVIRO decoder, so this branch is taken at most once per
    // lookup.
    if (const auto taviro = kTaviroDecoders.find(decoder); taviro != kTaviroDecoders.end()) {
        if (const int32_t typeId = lookUpRows(kFunctionCodes, code))
            return typeId;
        return expectedType(taviro->second, code);
    }
    // at() throws for a name missing from the table, so a misspelt decoder stops the test instead
    // of quietly expecting 0.
    const Decoder& entry = decoders().at(decoder);
    if (const int32_t typeId = lookUpRows(entry.own, code))
        return typeId;
    // The null check must come before the call, because a std::string can't be built from a null
    // pointer.
    return entry.then ? expectedType(entry.then, code) : 0;
}

// Every listed code, in upper, lower and mixed case, and texts no model lists.
std::vector<std::string> codesToTry()
{
    // Near misses of listed codes: 4 and 7 are gaps in the digits of ZEV50_230, "1A" and "TDX"
    // have a character too many, and "T" has one too few. The set also merges codes that several
    // decoders list, such as CP.
    std::set<std::string> codes = {"", "0", "4", "7", "1A", "TDX", "T", "XX", "??"};
    auto add = [&codes](const std::vector<CodeRow>& rows) {
        for (const CodeRow& row : rows) {
            std::string code = row.code;
            codes.insert(code);
            std::string lower = code, mixed = code;
            for (char& c : lower)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // Lowers just the first letter, so CP gives "cP" beside "CP" and "cp". For a digit the
            // three forms are the same and the set keeps one.
            mixed[0] = lower[0];
            codes.insert(lower);
            codes.insert(mixed);
        }
    };
    for (const auto& [name, decoder] : decoders())
        add(decoder.own);
    add(kFunctionCodes);
    return {codes.begin(), codes.end()};
}

TEST(ObjectCodes, EveryModelDecodesCodesAsTheGoldenTables)
{
    const std::vector<std::string> codes = codesToTry();
    for (const auto& [model, decoder] : kModelDecoders) {
        std::unique_ptr<Terminal> terminal = CreateModel(model);
        ASSERT_NE(terminal, nullptr) << model;
        // Each model gets the codes of every decoder, not just its own, so a code leaking into the
        // wrong model fails too. "CP" on ZEVQ700_200, for instance, must give 0.
        for (const std::string& code : codes)
            EXPECT_EQ(terminal->GetTypeIdOfObjectCode(code.c_str()), expectedType(decoder, code))
                << model << " code \"" << code << "\"";
        // Null is tested apart from the list, since a std::string can't hold it. Both calls must
        // accept it: one answers 0, the other creates nothing.
        EXPECT_EQ(terminal->GetTypeIdOfObjectCode(nullptr), 0) << model;
        EXPECT_EQ(terminal->CreateObjectOfCode(nullptr), nullptr) << model;
    }
}

TEST(ObjectCodes, EdgeCasesOfTheDecoders)
{
    struct Case {
        const char* model;
        const char* code;
        int32_t typeId;
    };
    // Results written out by hand, so they don't depend on the table walk in expectedType. "12"
    // and "TDX" show that a matching start is not enough, CP shows a code that ZEVQ300_400 adds to
    // ZEVQ300_100, and TX and TE show two codes for one type.
    const Case cases[] = {
        {"ZEV50_230", "1", 65},   {"ZEV50_230", "12", 0},   {"ZEV50_230", "", 0},     {"ZEV50_230", "4", 0},
        {"ZEV50_230", "7", 0},    {"ZEV90_100", "TD", 65},  {"ZEV90_100", "td", 0},   {"ZEV90_100", "TDX", 0},
        {"ZEV90_100", "1", 0},    {"ZEVQ300_400", "CP", 61}, {"ZEVQ300_400", "cp", 61}, {"ZEVQ300_400", "cP", 61},
        {"ZEVQ300_100", "CP", 0}, {"TAVIRO30_400", "EV", 136}, {"TAVIRO30_400", "ev", 0},
        {"ZEVQ700_100", "TX", 71}, {"ZEVQ700_100", "TE", 71}, {"ZEVQ700_100", "SY", 56}, {"ZEVQ700_100", "SB", 56},
        {"ZEVQ700_100", "ML", 51}, {"ZEVQ700_100", "GM", 51}, {"ZEVQ700_100", "KF", 49},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Terminal> terminal = CreateModel(c.model);
        ASSERT_NE(terminal, nullptr);
        EXPECT_EQ(terminal->GetTypeIdOfObjectCode(c.code), c.typeId) << c.model << " " << c.code;
    }
}

// A rectangle or ellipse with its Filled flag, under the shape's real type id.
template <int32_t Type>
class StandInShape : public DBase {
public:
    // Derived from DBoolean just to supply the keyword; the value is stored and read by the base
    // class.
    class FilledField : public DBoolean {
    public:
        const char* GetKeyword() const override { return "Filled"; }
    };

    // Field 0 is the sole field at this level, and false for any other n ends the enumeration. The
    // reference is cleared first, so a caller never sees a pointer left over from an earlier call.
    // The cast requires an object of this same instantiation.
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref)
    {
        *ref = FieldRef();
        if (n != 0)
            return false;
        ref->field = &static_cast<StandInShape&>(object).filled;
        return true;
    }
    int32_t GetTypeId() const override { return Type; }
    // Level 0 is this class's own field. Higher levels go to the base with one taken off, so level
    // 1 here is level 0 of DBase, and a negative level has no enumerator.
    FieldEnumerator GetFieldEnumerator(int32_t level) const override
    {
        if (level == 0)
            return &StandInShape::EnumerateFields;
        return level < 0 ? nullptr : DBase::GetFieldEnumerator(level - 1);
    }

    FilledField filled;
};

using StandInRectangle = StandInShape<55>;
using StandInEllipse = StandInShape<45>;

class FilledShapeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // SetFactory returns the factory it replaces, which TearDown needs. The cast gives the
        // lambda the return type DBase*.
        m_previous[0] = TypeRegistry::SetFactory(55, [] { return static_cast<DBase*>(new StandInRectangle); });
        m_previous[1] = TypeRegistry::SetFactory(45, [] { return static_cast<DBase*>(new StandInEllipse); });
    }
    void TearDown() override
    {
        TypeRegistry::SetFactory(55, m_previous[0]);
        TypeRegistry::SetFactory(45, m_previous[1]);
    }

    // An object without a Filled field counts as not filled. The pointer is dereferenced
    // unchecked, so callers assert that it isn't null first.
    static bool isFilled(DBase* object)
    {
        const DBoolean* filled = FindFilledField(*object);
        return filled && filled->GetValue();
    }

    // Slot 0 belongs to type 55 and slot 1 to type 45, and SetUp and TearDown must agree on this.
    ObjectFactory m_previous[2] = {};
};

TEST_F(FilledShapeTest, FirstTwoLetterModelsTagFilledShapes)
{
    for (const char* model : {"ZEV90_100", "ZEV90_110"}) {
        std::unique_ptr<Terminal> terminal = CreateModel(model);
        StandInRectangle rectangle;
        StandInEllipse ellipse;
        rectangle.filled.SetValue(true);
        ellipse.filled.SetValue(true);
        // GetObjectCode looks at the object and not just its type, so the filled flag selects FS
        // and FC. The creations below go the other way: FS and FC set the flag, while SQ gives the
        // same type with the flag clear.
        EXPECT_STREQ(terminal->GetObjectCode(rectangle), "FS") << model;
        EXPECT_STREQ(terminal->GetObjectCode(ellipse), "FC") << model;

        std::unique_ptr<DBase> filledRectangle = terminal->CreateObjectOfCode("FS");
        ASSERT_NE(filledRectangle, nullptr);
        EXPECT_EQ(filledRectangle->GetTypeId(), 55);
        EXPECT_TRUE(isFilled(filledRectangle.get()));
        std::unique_ptr<DBase> filledEllipse = terminal->CreateObjectOfCode("FC");
        ASSERT_NE(filledEllipse, nullptr);
        EXPECT_EQ(filledEllipse->GetTypeId(), 45);
        EXPECT_TRUE(isFilled(filledEllipse.get()));
        std::unique_ptr<DBase> plain = terminal->CreateObjectOfCode("SQ");
        ASSERT_NE(plain, nullptr);
        EXPECT_FALSE(isFilled(plain.get()));
        EXPECT_EQ(terminal->CreateObjectOfCode("XX"), nullptr);
    }
}

TEST_F(FilledShapeTest, LaterModelsSendFilledShapesUnderTheShapesCode)
{
    std::unique_ptr<Terminal> terminal = CreateModel("ZEVQ700_100");
    StandInRectangle rectangle;
    rectangle.filled.SetValue(true);
    const char* code = terminal->GetObjectCode(rectangle);
    const char* typeCode = terminal->GetTypeObjectCode(55);
    // The type may have no code on this model, so the test first requires both pointers to be null
    // or neither. The texts are compared only when both exist.
    EXPECT_EQ(code == nullptr, typeCode == nullptr);
    if (code && typeCode) {
        EXPECT_STREQ(code, typeCode);
    }

    // A received "FS" is a rectangle as a new rectangle is.
    std::unique_ptr<DBase> received = terminal->CreateObjectOfCode("FS");
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(received->GetTypeId(), 55);
    // FS still leads to type 55 through the decoder chain, but here the code doesn't set the flag.
    EXPECT_FALSE(isFilled(received.get()));
}

// ---- IO type codes --------------------------------------------------------------------

class IOTypeCodeTest : public IORefTest {
protected:
    // This override replaces the base version, so it has to call it itself, and does so before
    // binding. The bound driver is what lets the D addresses and their suffixes below be
    // understood.
    void SetUp() override
    {
        IORefTest::SetUp();
        Bind("drv_ioref_d", 1);
    }

    static DIOValue field(const char* address)
    {
        DIOValue value;
        value.SetText(address);
        return value;
    }
};

TEST_F(IOTypeCodeTest, DatatypeLayoutOfTheFirstModel)
{
    std::unique_ptr<Terminal> terminal = CreateModel("ZEV50_230");
    struct Case {
        const char* address;
        int32_t code;
    };
    // The code carries the data type alone: D1/UL#3 gives the same 3 as D1/UL. /L and /P share 2,
    // so decoding can't tell them apart, and /X gives 0 just like an address without a type.
    const Case cases[] = {{"D1", 0}, {"D1/U", 1}, {"D1/L", 2}, {"D1/P", 2}, {"D1/UL", 3},
                          {"D1/B", 7}, {"D1/F", 8}, {"D1/X", 0}, {"D1/UL#3", 3}};
    for (const Case& c : cases) {
        DIOValue value = field(c.address);
        EXPECT_EQ(terminal->EncodeIOType(value), c.code) << c.address;
    }
    // Preset 32-bit goes out as 2 and comes back as signed 32-bit.
    DIOValue value = field("D1");
    EXPECT_TRUE(terminal->DecodeIOType(value, 2));
    EXPECT_EQ(value.GetAddress(), "D1/L");
    // Neither 4 nor 0 can be decoded, although 0 is what a plain D1 encodes to. A refused code
    // leaves the value at D1/L.
    EXPECT_FALSE(terminal->DecodeIOType(value, 4));
    EXPECT_FALSE(terminal->DecodeIOType(value, 0));
    EXPECT_EQ(value.GetAddress(), "D1/L");
}

TEST_F(IOTypeCodeTest, SecondNumbersOneToThreeInTheSecondLayout)
{
    for (const char* model : {"ZEV50_300", "ZEV90_100", "ZEV90_110"}) {
        std::unique_ptr<Terminal> terminal = CreateModel(model);
        DIOValue second2 = field("D1/UL#2");
        // The low bits hold 3 for /UL, and the second number 2 adds 0x40, which gives 0x43. The 4
        // below doesn't fit in this layout and is left out, so only 0x03 remains.
        EXPECT_EQ(terminal->EncodeIOType(second2), 0x43) << model;
        DIOValue second4 = field("D1/UL#4");
        EXPECT_EQ(terminal->EncodeIOType(second4), 0x03) << model;

        DIOValue target = field("D1");
        EXPECT_TRUE(terminal->DecodeIOType(target, 0x43));
        EXPECT_EQ(target.GetAddress(), "D1/UL#2");
        // 0x03 carries no second number, so decoding sets the type and keeps the #4 that the value
        // already had.
        DIOValue keeps = field("D1#4");
        EXPECT_TRUE(terminal->DecodeIOType(keeps, 0x03));
        EXPECT_EQ(keeps.GetAddress(), "D1/UL#4") << model;
    }
}

TEST_F(IOTypeCodeTest, WholeSecondNumberFromQ700On)
{
    std::unique_ptr<Terminal> terminal = CreateModel("ZEVQ700_100");
    DIOValue value = field("D1/UL#3");
    // The second number sits above the four bits of the type: (3 << 4) | 3 is 51. Being unlimited
    // to 3 here, 1000 with type 8 becomes 16008.
    EXPECT_EQ(terminal->EncodeIOType(value), 51);
    DIOValue large = field("D1/F#1000");
    EXPECT_EQ(terminal->EncodeIOType(large), (1000 << 4) | 8);

    DIOValue target = field("D1");
    EXPECT_TRUE(terminal->DecodeIOType(target, 51));
    EXPECT_EQ(target.GetAddress(), "D1/UL#3");
    // The second number is set before an unknown data type code fails.
    DIOValue partly = field("D1/U");
    // The code 84 splits into second number 5 and type 4, which is unknown. The result is false
    // and /U stays, but #5 has already been set, so a false result does not mean an unchanged
    // value.
    EXPECT_FALSE(terminal->DecodeIOType(partly, (5 << 4) | 4));
    EXPECT_EQ(partly.GetAddress(), "D1/U#5");
}

TEST_F(IOTypeCodeTest, ModelsWithDriverAddressTextsSendNoCode)
{
    std::unique_ptr<Terminal> terminal = CreateModel("ZEVQ700_400");
    // The rest of the test depends on this: a model that sends addresses as driver text needs no
    // type code.
    ASSERT_TRUE(terminal->UsesDriverAddressText());
    DIOValue value = field("D1/UL#3");
    EXPECT_EQ(terminal->EncodeIOType(value), 0);
    // Decoding reports success without reading the code. In the ZEVQ700_100 layout 0x12 would mean
    // second number 1 and type 2, yet the address stays D1/UL#3.
    EXPECT_TRUE(terminal->DecodeIOType(value, 0x12));
    EXPECT_EQ(value.GetAddress(), "D1/UL#3");
}

TEST(IOTypeCodes, WithoutDriverNothingIsSetAndNothingCrashes)
{
    std::unique_ptr<Terminal> terminal = CreateModel("ZEVQ700_100");
    DIOValue value;
    value.SetText("D1");
    EXPECT_EQ(terminal->EncodeIOType(value), 0);
    // Type code 1 is known, so the call succeeds even though there is no driver to apply it and
    // the address stays D1.
    EXPECT_TRUE(terminal->DecodeIOType(value, 1));
    // As an int32_t this is -1, whose low four bits are 15, a type code that is refused even
    // without a driver.
    EXPECT_FALSE(terminal->DecodeIOType(value, static_cast<int32_t>(0xFFFFFFFF)));
    EXPECT_EQ(value.GetAddress(), "D1");
}

} // namespace
} // namespace td::test
