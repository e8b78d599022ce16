// The checks of the symbol objects' and the digital fill's converters on a model of each
// version: the names of static symbols (characters, lengths, picture files on models that
// take dynamic bitmaps), symbol references to the library and the built-in symbols, the
// signals' kinds through the real internal-variables driver, and the whole-object orders
// with their failing fields.

#include "compiler/SymbolObjectModels.h"
#include "compiler/graphics/TOGrDigFill.h"
#include "compiler/graphics/TOGrDigSymbol.h"
#include "compiler/graphics/TOGrMultiSymbol.h"
#include "compiler/graphics/TOGrStaticSymbol.h"
#include "objects/graphics/DGrDigFill.h"
#include "objects/graphics/DGrDigSymbol.h"
#include "objects/graphics/DGrMultiSymbol.h"
#include "objects/graphics/DGrStaticSymbol.h"
#include "objects/graphics/GraphicTypes.h"
#include "objects/lists/DSymbol.h"
#include "objects/lists/DSymbolContainer.h"
#include "project/ProjectFixture.h"
#include "support/InternDriverProject.h"
#include "transfer/TransferMessage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace td {
namespace {

using Model = test::SymbolModel;

// Fixture for converter checks that depend on the open project. Each test calls open() first,
// which replaces m_project with one for the wanted model, and then fetches converters through
// converter(), so one test can walk through several models. The checks use that project's terminal
// and symbol library, so a field is judged by the rules of the model opened last.
class SymbolObjectChecks : public test::ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        RegisterGraphicTypes();
        Install("Intern", true);
    }
    void TearDown() override
    {
        // The project goes first, so that it is destroyed while what the base fixture set up still
        // exists.
        m_project.reset();
        ProjectTest::TearDown();
    }

    // A project on the model whose controller is the internal-variables driver and whose
    // library holds VALVE, PUMP and the eight-character ABCDEFGH.
    void open(Model model)
    {
        // The old project is released before the new one is built. A plain assignment would
        // construct the second while the first was still alive, and tests that loop over models
        // call this many times.
        m_project.reset();
        m_project = std::make_unique<test::InternDriverProject>(test::MakeSymbolModel(model), true);
        // The symbols go into the container of the project just made, so this has to follow its
        // construction. These three are the only library names the tests may expect to be found;
        // NOSUCH must stay out of the list.
        for (const char* name : {"VALVE", "PUMP", "ABCDEFGH"}) {
            DSymbol symbol;
            symbol.name.SetText(name);
            ASSERT_TRUE(symbol.AllocBitmap(8, 8));
            ASSERT_NE(GetSymbolContainer()->AddSymbol(symbol), nullptr);
        }
    }

    // Looks the converter up anew at each call, because the class behind a type id changes with
    // the model: id 52 gives TOGrMultiSymbol on Zev90 and TOGrMultiSymbol_Q700_620 on Taviro70.
    // Fetch it after open() and do not keep the reference across another open().
    template <class Family>
    static Family& converter(int32_t typeId)
    {
        Family* family = GetFamilyConverter<Family>(typeId);
        EXPECT_NE(family, nullptr);
        return *family;
    }

    std::unique_ptr<test::InternDriverProject> m_project;
};

TEST_F(SymbolObjectChecks, StaticSymbolNamesFollowTheModelsRules)
{
    struct Case {
        Model model;
        std::string name;
        int32_t code;
    };
    // The codes are 1040 for no name, 1015 for too long, 1043 for a wrong character and 1018 for a
    // name not in the library. Length is tested before lookup: ABCDEFGHI is unknown too, yet gives
    // 1015. For picture files the extension counts towards the 12 characters: PUMP-STAT.BMP has 13
    // and gives 1015, while PU-MPSTA.BMP has exactly 12, so its hyphen is reported as 1043.
    // PUMP.BMP passes on Taviro90 although open() adds no such symbol.
    const std::vector<Case> cases = {
        {Model::Zev90, "", 1040},
        {Model::Zev90, "VALVE", 0},
        {Model::Zev90, "PU MP", 1043},
        {Model::Zev90, "PUMP-1", 1043},
        {Model::Zev90, "NOSUCH", 1018},
        // The oldest symbol converter takes 7 characters.
        {Model::Zev90, "ABCDEFGH", 1015},
        // No picture files on models without dynamic bitmaps: the point is no name character.
        {Model::Zev90, "PUMP.BMP", 1043},
        {Model::Taviro70, "PUMP.BMP", 1043},
        {Model::Taviro70, "ABCDEFGH", 0},
        {Model::Taviro70, "ABCDEFGHI", 1015},
        // Names are compared without case where the model keeps them in capitals.
        {Model::Taviro70, "valve", 0},
        // The OEM capital A with diaeresis is a name character.
        {Model::Taviro70, "\x8E" "X", 1018},
        {Model::Taviro90, "PUMP.BMP", 0},
        {Model::Taviro90, "pump.bmp", 0},
        {Model::Taviro90, "PUMP12345.BMP", 1015},
        {Model::Taviro90, "PUMPSTATION1.BMP", 1015},
        {Model::Taviro90, "PU-MP.BMP", 1043},
        // A picture file name both longer than 12 characters and with a wrong character is
        // too long (the character was reported).
        {Model::Taviro90, "PUMP-STATION.BMP", 1015},
        {Model::Taviro90, "PUMP-STAT.BMP", 1015},
        {Model::Taviro90, "PU-MPSTA.BMP", 1043},
        // Four characters are no picture file name.
        {Model::Taviro90, ".BMP", 1043},
        {Model::Taviro90, "NOSUCH", 1018},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.model) << " " << c.name);
        open(c.model);
        DGrStaticSymbol symbol;
        symbol.Symbol().SetText(c.name);
        auto& family = converter<TOGrStaticSymbol>(56);
        EXPECT_EQ(family.CheckSymbolName(symbol.Symbol()), c.code);
        DDataField* failing = nullptr;
        EXPECT_EQ(family.CheckAll(symbol, failing), c.code);
        // Compares addresses: the converter must point at the object's own field, and must leave
        // the pointer null when the name passes.
        EXPECT_EQ(failing, c.code ? &symbol.Symbol() : nullptr);
    }
}

TEST_F(SymbolObjectChecks, ReferencesNameBuiltInOrLibrarySymbols)
{
    open(Model::Taviro70);
    const BuiltInSymbol* builtIn = nullptr;
    // Makes sure BULB is built in. open() does not put it in the library, so its code 0 below
    // shows that built-in names are accepted as well.
    ASSERT_TRUE(GetCurrentTerminal()->FindBuiltInSymbol("BULB", builtIn));
    DGrDigSymbol symbol;
    auto& family = converter<TOGrDigSymbol>(42);
    for (const auto& [name, code] : std::vector<std::pair<std::string, int32_t>>{
             {"", 0}, {"BULB", 0}, {"VALVE", 0}, {"pump", 0}, {"NOSUCH", 1018}}) {
        // One field serves all three checks, since each takes just the field and not the object.
        // An empty name passes here; that a symbol needs at least one name is found only by
        // CheckAll.
        symbol.SymbolOn().SetText(name);
        EXPECT_EQ(family.CheckSymbolOn(symbol.SymbolOn()), code) << name;
        EXPECT_EQ(family.CheckSymbolOff(symbol.SymbolOn()), code) << name;
        EXPECT_EQ(converter<TOGrMultiSymbol>(52).CheckSymbolName(symbol.SymbolOn()), code) << name;
    }
}

TEST_F(SymbolObjectChecks, SignalsMustBeOfTheirKind)
{
    open(Model::Taviro70);
    DGrDigSymbol digital;
    DGrMultiSymbol multiple;
    DGrDigFill fill;
    struct Case {
        std::string address;
        int32_t bitCode;
        int32_t wordCode;
    };
    // An M address passes as a bit and fails as a word with 1012; a D address passes as a word and
    // fails as a bit with 1010. Q5 is refused with 1009 in both places, and an empty address is
    // accepted everywhere.
    const std::vector<Case> cases = {
        {"", 0, 0}, {"M8192", 0, 1012}, {"D8192", 1010, 0}, {"Q5", 1009, 1009},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        digital.IO().SetText(c.address);
        multiple.IO().SetText(c.address);
        fill.IO().SetText(c.address);
        EXPECT_EQ(converter<TOGrDigSymbol>(42).CheckDigIO(digital.IO()), c.bitCode);
        EXPECT_EQ(converter<TOGrDigFill>(41).CheckFillIO(fill.IO()), c.bitCode);
        auto& multi = converter<TOGrMultiSymbol>(52);
        EXPECT_EQ(multi.CheckMultiIO(multiple.IO()), c.wordCode);
        EXPECT_EQ(multi.CheckMainIO(multiple.IO()), c.wordCode);
        EXPECT_EQ(multi.CheckIOMove(multiple.IO()), c.wordCode);
        EXPECT_EQ(multi.CheckIOMoveY(multiple.IO()), c.wordCode);
    }
}

// The steps build on one object, and earlier errors are left in place on purpose: each new error
// must be reported ahead of those already there. This fixes the order as signal, then symbol
// names, then security level.
TEST_F(SymbolObjectChecks, DigitalSymbolsReportTheFirstFailingField)
{
    for (const Model model : {Model::Zev90, Model::Taviro70}) {
        SCOPED_TRACE(static_cast<int>(model));
        open(model);
        auto& family = converter<TOGrDigSymbol>(42);
        DGrDigSymbol symbol;
        DDataField* failing = nullptr;
        EXPECT_EQ(family.CheckAll(symbol, failing), 1040);
        // With both names empty the off symbol is the one reported.
        EXPECT_EQ(failing, &symbol.SymbolOff());

        // One name of the two is enough, so the empty off symbol no longer fails.
        symbol.SymbolOn().SetText("PUMP");
        // Cleared so that the null expected below shows that this call reported no field.
        failing = nullptr;
        EXPECT_EQ(family.CheckAll(symbol, failing), 0);
        EXPECT_EQ(failing, nullptr);

        symbol.SymbolOff().SetText("NOSUCH");
        symbol.SymbolOn().SetText("NOSUCH");
        EXPECT_EQ(family.CheckAll(symbol, failing), 1018);
        // Both names are unknown, so this shows that the off symbol is checked before the on
        // symbol.
        EXPECT_EQ(failing, &symbol.SymbolOff());

        // Both names are still wrong, so 1010 shows that the signal is checked before them.
        symbol.IO().SetText("D8192");
        EXPECT_EQ(family.CheckAll(symbol, failing), 1010);
        EXPECT_EQ(failing, &symbol.IO());

        // Only the later version tests the security level, on the models that have one.
        symbol.IO().SetText("M8192");
        symbol.SymbolOff().SetText("VALVE");
        symbol.SymbolOn().SetText("");
        // Signal and names are valid by now, which leaves the level of 9 as the only thing that
        // can fail.
        symbol.SecurityLevel().SetValue(9);
        failing = nullptr;
        const int32_t code = family.CheckAll(symbol, failing);
        if (model == Model::Zev90) {
            EXPECT_EQ(code, 0);
        } else {
            EXPECT_EQ(code, 1035);
            EXPECT_EQ(failing, &symbol.SecurityLevel());
        }
    }
}

// Errors are added from the last checked field to the first and never removed, so each CheckAll
// must report the newest one. Read backwards, the steps give the checking order: main signal, move
// signal, names, vertical move signal.
TEST_F(SymbolObjectChecks, MultipleSymbolsCheckSignalsThenEveryNameThenTheVerticalMove)
{
    struct Version {
        Model model;
        const char* className;
        bool moveY;
        int32_t count, extra, max;
    };
    // The maximum is the count plus the extra symbols, for example 8 + 8 = 16 on Taviro70.
    const std::vector<Version> versions = {
        {Model::Zev90, "TOGrMultiSymbol", false, 8, 0, 8},
        {Model::ZevQ700, "TOGrMultiSymbol_Q700", true, 8, 0, 8},
        {Model::Taviro30, "TOGrMultiSymbol_Q300", true, 8, 0, 8},
        {Model::Taviro70, "TOGrMultiSymbol_Q700_620", true, 8, 8, 16},
    };
    for (const Version& v : versions) {
        SCOPED_TRACE(v.className);
        open(v.model);
        auto& family = converter<TOGrMultiSymbol>(52);
        EXPECT_EQ(family.GetClassName(), v.className);
        EXPECT_EQ(family.IsIOMoveYSupported(), v.moveY);
        EXPECT_EQ(family.GetSymbolCount(), v.count);
        EXPECT_EQ(family.GetExtraSymbolCount(), v.extra);
        EXPECT_EQ(family.GetMaxSymbolCount(), v.max);

        DGrMultiSymbol symbol;
        DDataField* failing = nullptr;
        EXPECT_EQ(family.CheckAll(symbol, failing), 1040);
        EXPECT_EQ(failing, &symbol.Symbol(0));

        // A name beyond the ones the model uses is still checked.
        symbol.Symbol(15).SetText("VALVE");
        // M8193 is a bit where a word is needed. Models with a vertical move report 1012. On Zev90
        // CheckAll passes over the field and returns 0, while the direct check answers 1001 for
        // the unsupported field.
        symbol.IOMoveY().SetText("M8193");
        failing = nullptr;
        EXPECT_EQ(family.CheckAll(symbol, failing), v.moveY ? 1012 : 0);
        EXPECT_EQ(failing, v.moveY ? &symbol.IOMoveY() : nullptr);
        if (!v.moveY) {
            EXPECT_EQ(family.CheckIOMoveY(symbol.IOMoveY()), 1001);
        }

        // The vertical move signal is still wrong, so 1018 shows that the names come before it.
        symbol.Symbol(5).SetText("NOSUCH");
        EXPECT_EQ(family.CheckAll(symbol, failing), 1018);
        EXPECT_EQ(failing, &symbol.Symbol(5));

        symbol.IOMove().SetText("M8195");
        EXPECT_EQ(family.CheckAll(symbol, failing), 1012);
        EXPECT_EQ(failing, &symbol.IOMove());

        symbol.IO().SetText("M8194");
        EXPECT_EQ(family.CheckAll(symbol, failing), 1012);
        EXPECT_EQ(failing, &symbol.IO());
    }
}

TEST_F(SymbolObjectChecks, FillsAnswerPatternAndColoursByVersion)
{
    struct Version {
        Model model;
        const char* className;
        bool pattern, colors;
        int32_t patternCode;
    };
    // TAVIRO70_420 has a colour display, TAVIRO30_420 none.
    const std::vector<Version> versions = {
        {Model::Zev90, "TOGrDigFill", true, false, 0},
        {Model::Taviro70, "TOGrDigFill_Q700", false, true, 1001},
        {Model::Taviro30, "TOGrDigFill_Q300", true, false, 0},
    };
    for (const Version& v : versions) {
        SCOPED_TRACE(v.className);
        open(v.model);
        auto& family = converter<TOGrDigFill>(41);
        EXPECT_EQ(family.GetClassName(), v.className);
        DGrDigFill fill;
        EXPECT_EQ(family.IsPatternSupported(fill.Pattern()), v.pattern);
        EXPECT_EQ(family.IsOnColorSupported(fill.OnColor()), v.colors);
        EXPECT_EQ(family.IsOffColorSupported(fill.OffColor()), v.colors);
        EXPECT_EQ(family.CheckPattern(fill.Pattern()), v.patternCode);

        DDataField* failing = nullptr;
        // On Taviro70 CheckPattern has just answered 1001 for this same fill, yet the whole object
        // passes.
        EXPECT_EQ(family.CheckAll(fill, failing), 0);
        // Colours beyond the palette fail only where the model has colours; the pattern is
        // never checked.
        fill.OffColor().SetValue(300);
        // Both colours are out of range, so the field reported shows that the off colour is
        // checked first.
        fill.OnColor().SetValue(300);
        fill.Pattern().SetValue(7);
        EXPECT_EQ(family.CheckAll(fill, failing), v.colors ? 1034 : 0);
        EXPECT_EQ(failing, v.colors ? &fill.OffColor() : nullptr);

        // The colours stay wrong, so 1010 shows that the signal is checked before them.
        fill.IO().SetText("D8195");
        EXPECT_EQ(family.CheckAll(fill, failing), 1010);
        EXPECT_EQ(failing, &fill.IO());

        GrRect rect;
        fill.SetX(30);
        fill.SetY(40);
        family.GetPaintRect(fill, rect);
        // The rectangle reaches 2 to each side of the fill's point: x 30 gives 28 to 32 and y 40
        // gives 38 to 42.
        EXPECT_EQ(rect, GrRect(28, 38, 32, 42));
    }
}

// Each converter is handed an object of another type and must answer 0, both when writing with Put
// and when reading with Get.
TEST_F(SymbolObjectChecks, ConvertersWriteOnlyTheirOwnObjects)
{
    open(Model::Taviro70);
    DGrStaticSymbol staticSymbol;
    DGrDigFill fill;
    std::unique_ptr<TransferMessage> message = GetCurrentTerminal()->CreateTransferMessage();
    message->Reset(MessageType::Block);
    EXPECT_EQ(converter<TOGrStaticSymbol>(56).Put(*message, fill), 0);
    EXPECT_EQ(converter<TOGrDigFill>(41).Put(*message, staticSymbol), 0);
    EXPECT_EQ(converter<TOGrDigSymbol>(42).Get(*message, fill), 0);
    EXPECT_EQ(converter<TOGrMultiSymbol>(52).Get(*message, staticSymbol), 0);
}

} // namespace
} // namespace td
