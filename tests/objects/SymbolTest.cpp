// Symbols and the symbol library on real terminal models: the built-in symbols of each
// model, the project file's scan lines and chunks, the clipboard and bitmap files, names
// and their case rule, renaming on a terminal change, and the usage count.

#include "platform/BinaryArchive.h"
#include "core/DFuncContainer.h"
#include "core/Validation.h"
#include "core/fields/DFSymbol.h"
#include "objects/graphics/DAnaProp.h"
#include "objects/graphics/DDigProp.h"
#include "objects/graphics/DGrDigSymbol.h"
#include "objects/graphics/DGrMultiSymbol.h"
#include "objects/graphics/DGrStaticSymbol.h"
#include "objects/blocks/BlockSymbols.h"
#include "compiler/graphics/TOGrMultiSymbol.h"
#include "objects/lists/DSymbol.h"
#include "objects/lists/DSymbolContainer.h"
#include "objects/lists/SymbolBitmapLines.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "project/ProjectFile.h"
#include "support/PrintCanvas.h"
#include "terminal/BuiltInSymbol.h"
#include "terminal/TDisplay.h"
#include "terminal/models/Taviro41.h"
#include "terminal/models/Taviro69.h"
#include "terminal/models/Taviro70.h"
#include "terminal/models/Taviro90.h"
#include "terminal/models/Taviro91.h"
#include "terminal/models/Taviro30.h"

#include "ListFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>

namespace td::test {
namespace {

// An object that shows symbols by name, standing in for the touch key (not built yet) and
// for an object of a type the library does not walk: symbol-name fields of its own.
class SymbolShower : public DBase {
public:
    // m_names gets its full size in the initializer list and is never resized afterwards, so the
    // field pointers that enumerate hands out stay valid as long as the object lives.
    SymbolShower(int32_t typeId, std::vector<std::string> names) : m_typeId(typeId), m_names(names.size())
    {
        for (size_t i = 0; i < names.size(); ++i)
            m_names[i].SetText(names[i]);
    }
    int32_t GetTypeId() const override { return m_typeId; }
    // Level 0 is the object's own symbol names and level 1 continues with the base class's level
    // 0. From level 2 on the null ends the walk.
    FieldEnumerator GetFieldEnumerator(int32_t level) const override
    {
        if (level == 0)
            return &SymbolShower::enumerate;
        return level == 1 ? DBase::GetFieldEnumerator(0) : nullptr;
    }

private:
    // The reference is cleared before the range check, so a caller that gets false never sees a
    // field left from the previous step. The sign of n is tested before the cast to size_t, which
    // would turn -1 into a huge index.
    static bool enumerate(DBase& object, int n, FieldRef* ref)
    {
        *ref = FieldRef();
        auto& self = static_cast<SymbolShower&>(object);
        if (n < 0 || size_t(n) >= self.m_names.size())
            return false;
        // Hands out the field itself and not a copy, so whoever walks the fields reads the name as
        // it stands at that moment.
        ref->field = &self.m_names[size_t(n)];
        return true;
    }
    int32_t m_typeId;
    std::vector<DFSymbol> m_names;
};

// Returns a bare pointer that the tests pass straight to a block's AddTail; they never delete it
// themselves.
DGrStaticSymbol* staticSymbol(const std::string& name)
{
    auto* symbol = new DGrStaticSymbol;
    symbol->Symbol().SetText(name);
    return symbol;
}

class Symbols : public ListTest {
protected:
    void SetUp() override
    {
        ListTest::SetUp();
        // The chunk reader is reset without naming an object, so its state outlives a single test.
        // Resetting it both before and after keeps a symbol left half read by one test from
        // leaking into the next.
        ResetSymbolChunkReader();
        // The default for every test here: a 256-colour model that compares names without case.
        // Tests that need another colour depth or case rule switch models themselves.
        UseModelNamed("TAVIRO70_420");
        m_dir = m_temp / "symbols";
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override
    {
        ResetSymbolChunkReader();
        ListTest::TearDown();
    }

    // Models by class, hidden ones of this edition included.
    void UseModelNamed(const std::string& name)
    {
        // The map holds factories and not terminals, so a call builds just the model it asks for.
        // A name missing from the table makes at() throw std::out_of_range instead of leaving the
        // previous model in place.
        const std::map<std::string, std::function<std::unique_ptr<Terminal>()>> models = {
            {"ZEV50_230", [] { return std::make_unique<ZEV50_230>(); }},
            {"ZEV90_100", [] { return std::make_unique<ZEV90_100>(); }},
            {"ZEVQ700_100", [] { return std::make_unique<ZEVQ700_100>(); }},
            {"ZEVQ700_121p", [] { return std::make_unique<ZEVQ700_121p>(); }},
            {"ZEVQ910_400", [] { return std::make_unique<ZEVQ910_400>(); }},
            {"TAVIRO30_420", [] { return std::make_unique<TAVIRO30_420>(); }},
            {"TAVIRO41_420", [] { return std::make_unique<TAVIRO41_420>(); }},
            {"TAVIRO67_420", [] { return std::make_unique<TAVIRO67_420>(); }},
            {"TAVIRO70_420", [] { return std::make_unique<TAVIRO70_420>(); }},
            {"TAVIRO71_420", [] { return std::make_unique<TAVIRO71_420>(); }},
            {"TAVIRO91_420", [] { return std::make_unique<TAVIRO91_420>(); }},
        };
        UseModel(models.at(name)());
    }
    DSymbolContainer& Library() { return *GetSymbolContainer(); }
    // Asks the current terminal on each call, so the same Make call can give other pixels after a
    // model change.
    int32_t Colors() { return GetCurrentTerminal()->GetDisplay()->GetColorCount(); }

    // A symbol of that size whose pixels run through the display's colours.
    DSymbol Make(const std::string& name, int32_t width, int32_t height, uint32_t seed = 1)
    {
        DSymbol symbol;
        symbol.name.SetText(name);
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and does not
        // compile in a function that returns a DSymbol. A refused size is therefore reported but
        // Make still goes on.
        EXPECT_TRUE(symbol.AllocBitmap(width, height));
        // Pixels come in runs of three and each row is shifted by seed. With 16 colours and seed
        // 1, x = 7 and y = 15 give 7 / 3 + 15 = 17, and 17 % 16 = colour 1. Another seed gives a
        // different picture of the same size.
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x)
                symbol.SetPixel(uint32_t(x), uint32_t(y), uint32_t(x / 3 + y * seed) % uint32_t(Colors()));
        return symbol;
    }
    std::filesystem::path m_dir;
};

// ---- built-in symbols ----------------------------------------------------------------------

TEST_F(Symbols, EachModelFindsItsBuiltInSymbolsByIndexAndName)
{
    // Some rows pair a model's last index with the first one past it: 31 and 32 on ZEVQ910_400, 12
    // and 13 on TAVIRO30_420. ZEV50_230 fails at index 0 already, so it has no built-in symbols at
    // all. The same index means different symbols by model: 31 is H_UP on TAVIRO67_420 but T70 on
    // TAVIRO70_420.
    struct Case {
        const char* model;
        int32_t index;
        const char* name;  // null: the index is past the end
        int32_t bitmap;
        int32_t transparent;
    } cases[] = {
        {"ZEVQ910_400", 31, "Q910", 416, 9},  {"ZEVQ910_400", 32, nullptr, 0, 0},
        {"TAVIRO67_420", 33, "T67", 631, 15}, {"TAVIRO67_420", 31, "H_UP", 326, 9},
        {"TAVIRO41_420", 0, "A_DOWN", 80, 3}, {"TAVIRO41_420", 33, "T41", 91, 9},
        {"TAVIRO70_420", 31, "T70", 511, 15}, {"TAVIRO70_420", 0, "A_DOWN", 304, 9},
        {"TAVIRO30_420", 12, "A_RIGHT", 195, -1}, {"TAVIRO30_420", 13, nullptr, 0, 0},
        {"ZEVQ700_121p", 31, "T2000", 332, 2}, {"ZEVQ700_100", 31, "Q700", 285, 9},
        {"ZEV90_100", 25, "tolvanes", 166, -1}, {"ZEV50_230", 0, nullptr, 0, 0},
        {"TAVIRO91_420", 31, "T91", 520, 15}, {"TAVIRO71_420", 33, "T71", 519, 15},
    };
    for (const Case& c : cases) {
        UseModelNamed(c.model);
        const BuiltInSymbol* symbol = nullptr;
        const bool found = GetCurrentTerminal()->GetBuiltInSymbol(c.index, symbol);
        // Must be fatal: if the lookup failed where a name is expected, the checks below would
        // read through a null pointer.
        ASSERT_EQ(found, c.name != nullptr) << c.model << " " << c.index;
        if (!found) {
            // The pointer started as null, so the lookup may leave it alone or clear it, but it
            // must not point at anything when it answers false.
            EXPECT_EQ(symbol, nullptr);
            continue;
        }
        EXPECT_STREQ(symbol->name, c.name) << c.model;
        EXPECT_EQ(symbol->bitmapId, c.bitmap) << c.model << " " << c.name;
        EXPECT_EQ(symbol->transparentColor, c.transparent) << c.model << " " << c.name;
    }

    struct Lookup {
        const char* model;
        const char* name;
        bool found;
    } lookups[] = {
        {"ZEVQ700_100", "MAGNIFY", true}, {"ZEVQ700_100", "magnify", true},   // without case
        {"ZEV90_100", "rocker0", true},   {"ZEV90_100", "ROCKER0", false},   // with case
        {"ZEV50_230", "A_UP", false},     {"TAVIRO70_420", "PUMP", false},
    };
    for (const Lookup& l : lookups) {
        UseModelNamed(l.model);
        const BuiltInSymbol* symbol = nullptr;
        EXPECT_EQ(GetCurrentTerminal()->FindBuiltInSymbol(l.name, symbol), l.found) << l.model << " " << l.name;
        // The library is empty in this test, so SymbolExists can answer from the built-in symbols
        // alone and has to agree with the lookup above. The next test shows it finding library
        // symbols too.
        EXPECT_EQ(SymbolExists(l.name), l.found) << l.model << " " << l.name;
    }
}

// ---- library -------------------------------------------------------------------------------

TEST_F(Symbols, NamesFollowTheModelsCaseRule)
{
    // The fixture's model folds case, so PUMP, pump and Pump are one name until the model changes
    // below.
    ASSERT_TRUE(Library().AddSymbol(Make("PUMP", 4, 4)));
    EXPECT_NE(Library().FindSymbol("pump"), nullptr);
    // Adding a name that exists answers null and leaves the library as it was.
    EXPECT_EQ(Library().AddSymbol(Make("Pump", 4, 4)), nullptr);
    EXPECT_EQ(Library().GetSymbolCount(), 1);
    EXPECT_TRUE(SymbolExists("pump"));

    UseModelNamed("ZEV90_100");  // the root converter compares names exactly
    // The stored symbol is still PUMP; the same library now gives another answer, so the case rule
    // is applied when a name is looked up and not when it is added.
    EXPECT_EQ(Library().FindSymbol("pump"), nullptr);
    EXPECT_NE(Library().FindSymbol("PUMP"), nullptr);
}

TEST_F(Symbols, UniqueNamesAreCleanedCutAndNumbered)
{
    ASSERT_TRUE(Library().AddSymbol(Make("PUMP", 2, 2)));
    // This symbol has no name and never joins the library, so earlier answers do not reserve
    // anything: PUMP_1 stays free until a symbol of that name is really added.
    DSymbol symbol;
    EXPECT_EQ(symbol.MakeUniqueName("pump"), "PUMP_1");
    EXPECT_EQ(symbol.MakeUniqueName("valve"), "VALVE");
    // Ten characters become eight: six are kept to make room for the suffix. The number appears
    // although this test adds no symbol with a similar name.
    EXPECT_EQ(symbol.MakeUniqueName("conveyor12"), "CONVEY_1");
    // The dot is replaced by an underscore; a name with a dot is one that Check refuses further
    // down.
    EXPECT_EQ(symbol.MakeUniqueName("a.b"), "A_B");
    // MAGNIFY has seven letters, and with _1 it would have nine, so it is cut to MAGNIF first and
    // the result stays within eight.
    EXPECT_EQ(symbol.MakeUniqueName("magnify"), "MAGNIF_1");  // a built-in symbol
    ASSERT_TRUE(Library().AddSymbol(Make("PUMP_1", 2, 2)));
    // With PUMP and PUMP_1 both taken the number counts on from the plain name, giving PUMP_2 and
    // not PUMP_1_1.
    EXPECT_EQ(symbol.MakeUniqueName("pump"), "PUMP_2");
}

TEST_F(Symbols, TerminalChangeToFoldingModelNumbersEqualNames)
{
    UseModelNamed("ZEV90_100");
    // The names in each row differ on the exact model but partly fall together once folded. The
    // earlier symbol keeps the plain name and a later one gets digits straight after it, without
    // the underscore of MakeUniqueName. The digits are not a plain count: in the second row the
    // third symbol becomes PUMP11, not PUMP2. In the third row PUMP1 was there already and keeps
    // its name.
    const struct {
        std::vector<std::string> before;
        std::vector<std::string> after;
    } cases[] = {
        {{"Pump", "PUMP"}, {"PUMP", "PUMP1"}},
        {{"Pump", "PUMP", "pump"}, {"PUMP", "PUMP1", "PUMP11"}},
        {{"Pump", "PUMP1", "pump"}, {"PUMP", "PUMP1", "PUMP12"}},
    };
    for (const auto& c : cases) {
        // Each case has to start on the exact model again, since on the folding one AddSymbol
        // would refuse PUMP after Pump. The names left by the previous case go as well, or they
        // would collide with the new ones.
        UseModelNamed("ZEV90_100");
        Library().RemoveAll();
        for (const std::string& name : c.before)
            ASSERT_TRUE(Library().AddSymbol(Make(name, 2, 2))) << name;
        UseModelNamed("TAVIRO70_420");
        Library().OnTerminalChange(true);
        // Collected in library order and compared as a list, so a symbol that changes its place
        // fails the test just as a wrong name does.
        std::vector<std::string> names;
        for (int32_t i = 0; i < Library().GetSymbolCount(); ++i)
            names.push_back(Library().GetAt(i)->name.Get());
        EXPECT_EQ(names, c.after);
    }
}

TEST_F(Symbols, UsedSymbolsAreThoseTheBlocksNameOrAllWithASymbolProperty)
{
    // Each letter has its own part: A is named twice, B is an on state, C sits in the last
    // multiple name, D is reached through a property, and E is named just by an object the library
    // does not walk. The expected count goes 0, 3, 4, 5.
    for (const char* name : {"A", "B", "C", "D", "E"})
        ASSERT_TRUE(Library().AddSymbol(Make(name, 2, 2)));
    DBlock* block = GetBlockContainer()->CreateBlock(10, true);
    ASSERT_TRUE(block);
    EXPECT_EQ(Library().CountUsedSymbols(), 0);

    auto* twoNames = new DGrDigSymbol;
    twoNames->SymbolOff().SetText("A");
    twoNames->SymbolOn().SetText("B");
    ASSERT_TRUE(block->AddTail(twoNames));
    auto* multi = new DGrMultiSymbol;
    multi->Symbol(15).SetText("C");  // the last of the sixteen names counts too
    ASSERT_TRUE(block->AddTail(multi));
    ASSERT_TRUE(block->AddTail(staticSymbol("A")));  // a name used twice counts once
    ASSERT_TRUE(block->AddTail(new SymbolShower(17, {"E"})));  // no symbol object
    // A, B and C. E is missing although an object in the block names it, because the library does
    // not read names from type 17.
    EXPECT_EQ(Library().CountUsedSymbols(), 3);
    EXPECT_TRUE(Library().FindSymbol("C")->IsUsed());
    EXPECT_FALSE(Library().FindSymbol("D")->IsUsed());

    // A digital property that selects symbols adds its two values.
    auto* touchKey = new SymbolShower(58, {""});
    ASSERT_TRUE(block->AddTail(touchKey));
    auto digital = std::make_unique<DDigProp>();
    digital->propertyName.SetText("SYMBOL");
    digital->offValue.SetText("D");
    // No library symbol is called X, so the property raises the count by D alone, from 3 to 4.
    digital->onValue.SetText("X");
    ASSERT_TRUE(touchKey->GetOrCreateFunctions()->AddTail(digital.release()));
    // The two lists run in parallel: the owner at an index is the object that holds the name at
    // that index. A caller that pairs them relies on equal lengths, hence the fatal check. The
    // touch key was added to the block last, so it is also the last owner.
    std::vector<DDataField*> names;
    std::vector<DBase*> owners;
    Library().CollectSymbolReferences(names, &owners);
    ASSERT_EQ(names.size(), owners.size());
    EXPECT_EQ(owners.back(), touchKey);
    EXPECT_EQ(Library().CountUsedSymbols(), 4);

    // An analog property that selects symbols marks every symbol used.
    auto analog = std::make_unique<DAnaProp>();
    analog->propertyName.SetText("SYMBOLS");
    // GetFunctions is enough here, because the digital property above already made the object
    // create its list.
    ASSERT_TRUE(touchKey->GetFunctions()->AddTail(analog.release()));
    // All five now count, even E, which no walked object names.
    EXPECT_EQ(Library().CountUsedSymbols(), 5);
}

TEST_F(Symbols, ABlockCopyTakesOnlyTheMultipleSymbolNamesTheModelShows)
{
    UseModelNamed("ZEVQ700_100");
    TOGrMultiSymbol* converter = DGrMultiSymbol::Converter();
    ASSERT_NE(converter, nullptr);
    // Ties the test to the indices used below: with eight symbols shown, index 7 is the last
    // visible name and index 8 the first hidden one. If the model's limit changes, the test stops
    // here and the indices have to move with it.
    ASSERT_EQ(converter->GetMaxSymbolCount(), 8);
    for (const char* name : {"SHOWN", "HIDDEN"})
        ASSERT_TRUE(Library().AddSymbol(Make(name, 2, 2)));
    DBlock* block = GetBlockContainer()->CreateBlock(10, true);
    ASSERT_NE(block, nullptr);
    auto* multi = new DGrMultiSymbol;
    multi->Symbol(7).SetText("SHOWN");
    multi->Symbol(8).SetText("HIDDEN");
    ASSERT_TRUE(block->AddTail(multi));

    // Puts the used symbols into the block as children, next to its graphic objects. The walk
    // below therefore picks them out by type.
    AttachUsedSymbols(*block);
    std::vector<std::string> carried;
    DContainer::Position position;
    for (DBase* child = block->GetFirst(position); child; child = block->GetNext(position)) {
        if (auto* symbol = dynamic_cast<DSymbol*>(child))
            carried.push_back(symbol->name.Get());
    }
    // All sixteen names travelled, and the ninth joined the target's library on a paste.
    EXPECT_EQ(carried, std::vector<std::string>{"SHOWN"});
}

TEST_F(Symbols, LibrariesCompareTheirUsedSymbolsByName)
{
    // A library of its own, outside the project, so the block created below makes use of the
    // project's library but not of this one by itself.
    DSymbolContainer other;
    // Without used symbols two libraries are equal whatever they hold.
    ASSERT_TRUE(Library().AddSymbol(Make("A", 3, 3)));
    EXPECT_TRUE(Library().IsEqualTo(other));

    DBlock* block = GetBlockContainer()->CreateBlock(10, true);
    ASSERT_TRUE(block->AddTail(staticSymbol("A")));
    // The block now uses A and the other library is still empty.
    EXPECT_FALSE(Library().IsEqualTo(other));
    // A used symbol without a namesake in the other library makes them differ, even when
    // the counts agree (the other library uses a symbol this one lacks).
    ASSERT_TRUE(other.AddSymbol(Make("A", 3, 3, 2)));
    // Both libraries hold an A of 3 by 3, but seed 2 gives other pixels: at x = 0, y = 1 the value
    // is 2 where seed 1 gives 1. The same name and size are not enough to be equal.
    EXPECT_FALSE(Library().IsEqualTo(other));
    // Takes over the whole symbol, pixels included, which removes the last difference.
    ASSERT_TRUE(other.ReplaceAt(0, *Library().GetAt(0)));
    EXPECT_TRUE(Library().IsEqualTo(other));
}

// The library's section of a project file.
std::string symbolSection(const std::string& text)
{
    // Relies on the alarm group container being written after the library. If that marker is
    // absent, npos minus start is still at least as long as the rest of the text, so substr runs
    // to the end. Without a library section the result is an empty string.
    const size_t start = text.find("[[SymbolContainer]]");
    return start == std::string::npos ? std::string() : text.substr(start, text.find("[[AlarmGroupContainer]]") - start);
}

// ---- project file --------------------------------------------------------------------------

TEST_F(Symbols, ProjectFilesKeepSymbolsExactlyOnEachColourDepth)
{
    // The key shows which form the writer chose: scan lines for 2 and 16 colours, chunks for 256.
    const struct {
        const char* model;
        int32_t colors;
        const char* firstKey;
    } cases[] = {
        {"TAVIRO30_420", 2, "Scanline0"},
        {"TAVIRO67_420", 16, "Scanline0"},
        {"TAVIRO70_420", 256, "CS,0,"},
    };
    for (const auto& c : cases) {
        UseModelNamed(c.model);
        // The previous model's WIDE and EMPTY are still there, and AddSymbol refuses a name that
        // exists.
        Library().RemoveAll();
        ASSERT_EQ(Colors(), c.colors) << c.model;
        // 101 is not a multiple of 8 and is odd, so a row packed at 1 or 4 bits a pixel ends in
        // the middle of a byte. A width such as 96 would not reach that case.
        ASSERT_TRUE(Library().AddSymbol(Make("WIDE", 101, 60)));
        // A symbol that never had a bitmap must survive the file as a name without one, and not
        // vanish or come back with a blank picture.
        DSymbol empty;
        empty.name.SetText("EMPTY");
        ASSERT_TRUE(Library().AddSymbol(empty));
        // The library adapted to its terminal, as the reader leaves it (long names set).
        Library().OnTerminalChange(true);

        const std::filesystem::path first = m_dir / (std::string(c.model) + ".hna");
        ASSERT_TRUE(WriteProjectFile(*m_project, first));
        const std::string text = *ReadWholeFile(first);
        EXPECT_NE(text.find(c.firstKey), std::string::npos) << c.model;

        std::unique_ptr<DProject> reopened = OpenProjectFile(first);
        ASSERT_TRUE(reopened) << c.model;
        // Declared after reopened, so it ends before the project it makes current is destroyed.
        CurrentProjectScope scope(reopened.get());
        auto* library = GetSymbolContainer();
        ASSERT_EQ(library->GetSymbolCount(), 2);
        const DSymbol* wide = library->FindSymbol("WIDE");
        ASSERT_TRUE(wide);
        EXPECT_TRUE(DibEqual(wide->GetDIB(), Library().FindSymbol("WIDE")->GetDIB())) << c.model;
        EXPECT_TRUE(wide->IsEqualTo(*Library().FindSymbol("WIDE")));
        EXPECT_EQ(library->FindSymbol("EMPTY")->GetDIB(), nullptr);
        EXPECT_TRUE(library->FindSymbol("EMPTY")->IsEqualTo(*Library().FindSymbol("EMPTY")));

        const std::filesystem::path second = m_dir / (std::string(c.model) + "-again.hna");
        ASSERT_TRUE(WriteProjectFile(*reopened, second));
        // Writing what was just read must give the same text, so names, order and pixel lines are
        // all covered. The comparison stops at the library's section and says nothing about the
        // rest of the file.
        EXPECT_EQ(symbolSection(*ReadWholeFile(second)), symbolSection(text)) << c.model;
    }
}

TEST_F(Symbols, BitmapLinesOfAnImpossibleSizeAreRefusedAndTheOtherSymbolsStay)
{
    UseModelNamed("TAVIRO30_420");
    ASSERT_TRUE(Library().AddSymbol(Make("GOOD", 9, 2)));
    const std::filesystem::path path = m_dir / "sizes.hna";
    ASSERT_TRUE(WriteProjectFile(*m_project, path));
    std::string text = *ReadWholeFile(path);
    // A second symbol whose size is 0 by 9, and a third beyond the display.
    const size_t header = text.find("[[[Symbol]]]");
    ASSERT_NE(header, std::string::npos);
    // Start of the header's own line, including any indentation. If no newline came before it,
    // rfind would give npos and adding 1 wraps to 0, the start of the text.
    const size_t section = text.rfind('\n', header) + 1;
    const size_t good = text.find("Scanline0", section);
    ASSERT_NE(good, std::string::npos);
    // The copy runs from the header through the end of the Scanline1 line. That is the whole
    // symbol just because GOOD is two rows high; a taller one would need a later last line here.
    std::string copy = text.substr(section, text.find('\n', text.find("Scanline1", good)) + 1 - section);
    auto variant = [&copy](const std::string& name, const std::string& xSize) {
        std::string v = copy;
        // If the file's spelling of a key changed, find would give npos and replace would throw
        // std::out_of_range, so the test cannot go on with an unchanged copy. The scan lines stay
        // those of the 9-pixel symbol; just the name and the width differ.
        v.replace(v.find("GOOD"), 4, name);
        v.replace(v.find("xSize=9"), 7, "xSize=" + xSize);
        return v;
    };
    // Both are inserted in front of GOOD, so the reader has to get past them before it reaches the
    // symbol that must survive.
    text.insert(section, variant("ZERO", "0") + variant("HUGE", "99999"));
    ASSERT_TRUE(WriteFileAtomically(path, text));
    std::unique_ptr<DProject> reopened = OpenProjectFile(path);
    ASSERT_TRUE(reopened);
    CurrentProjectScope scope(reopened.get());
    const DSymbol* kept = GetSymbolContainer()->FindSymbol("GOOD");
    ASSERT_TRUE(kept);
    EXPECT_TRUE(DibEqual(kept->GetDIB(), Library().FindSymbol("GOOD")->GetDIB()));
    // Symbols whose size no bitmap can have keep their fields and get no bitmap.
    for (const char* name : {"ZERO", "HUGE"}) {
        const DSymbol* bad = GetSymbolContainer()->FindSymbol(name);
        ASSERT_TRUE(bad) << name;
        EXPECT_EQ(bad->GetDIB(), nullptr) << name;
    }
}

// ---- clipboard and bitmap files --------------------------------------------------------------

TEST_F(Symbols, ClipboardCopiesCarryTheBitmapAndRefuseDamagedOnes)
{
    DSymbol symbol = Make("CLIP", 13, 7);
    // An archive made empty is written to and one made from bytes is read from; the same Serialize
    // call serves both directions.
    BinaryArchive out;
    symbol.Serialize(out);
    BinaryArchive in(out.GetBytes());
    DSymbol pasted;
    pasted.Serialize(in);
    EXPECT_TRUE(pasted.IsEqualTo(symbol));
    EXPECT_EQ(pasted.xSize.GetValue(), 13u);

    DSymbol empty;
    BinaryArchive emptyOut;
    empty.Serialize(emptyOut);
    BinaryArchive emptyIn(emptyOut.GetBytes());
    DSymbol emptyPasted;
    emptyPasted.Serialize(emptyIn);
    EXPECT_EQ(emptyPasted.GetDIB(), nullptr);

    // A count beyond the archive or a header that disagrees with its bytes: refused before
    // anything is allocated, and the symbol keeps its bitmap.
    const std::string bytes = out.GetBytes();
    // The bitmap is the last thing written and a 4-byte count stands right before it, so its place
    // is found from the end. A field added after the bitmap in Serialize would shift this offset.
    const size_t countAt = bytes.size() - symbol.GetDIB()->size() - 4;
    std::string longer = bytes;
    // The count is stored low byte first, so this is its top byte: the archive now claims more
    // than two billion bytes.
    longer[countAt + 3] = char(0x7F);
    std::string wrongHeader = bytes;
    // Skips the 4-byte count and the 4-byte header size to reach the low byte of the width, which
    // goes from 13 to 255 while the count stays right.
    wrongHeader[countAt + 4 + 4] = char(0xFF);  // width far beyond the bytes
    for (const std::string& damaged : {longer, wrongHeader}) {
        // Two pixels wide, unlike the 13 of the damaged data, so the width checked below tells the
        // old bitmap from a half-read new one.
        DSymbol target = Make("KEEP", 2, 2);
        BinaryArchive bad(damaged);
        EXPECT_THROW(target.Serialize(bad), ArchiveException);
        ASSERT_NE(target.GetDIB(), nullptr);
        EXPECT_EQ(DibWidth(*target.GetDIB()), 2);
    }
}

TEST_F(Symbols, BitmapFilesRoundTripAndReduceToTheTerminalsColours)
{
    UseModelNamed("TAVIRO67_420");
    DSymbol symbol = Make("FILE", 20, 10);
    const std::string path = (m_dir / "file.bmp").string();
    ASSERT_TRUE(symbol.SaveToFile(path));
    DSymbol loaded;
    ASSERT_EQ(loaded.LoadFromFile(path, false), DSymbol::kLoaded);
    EXPECT_TRUE(DibEqual(loaded.GetDIB(), symbol.GetDIB()));
    EXPECT_EQ(loaded.source.GetValue(), DSymbol::kSourceBitmapFile);
    EXPECT_EQ(loaded.filename.Get(), path);
    EXPECT_EQ(loaded.GetColorCount(), 16);

    // A failed save is reported: without a bitmap, or into a folder that does not exist.
    EXPECT_FALSE(DSymbol().SaveToFile((m_dir / "none.bmp").string()));
    EXPECT_FALSE(symbol.SaveToFile((m_dir / "missing" / "x.bmp").string()));

    // A true-colour picture larger than the display: cropped and reduced to the palette.
    TDisplay* display = GetCurrentTerminal()->GetDisplay();
    // Five columns too wide but just three rows high, so here the width alone has to be cut. The
    // next test exceeds both directions.
    HDIB photo = DibCreate(display->GetWidth() + 5, 3, 24);
    const uint32_t red = display->GetPaletteColor(4);
    for (uint32_t i = 0; i + 2 < DibImageSize(*photo); i += 3) {
        DibBits(*photo)[i] = uint8_t(red);
        DibBits(*photo)[i + 1] = uint8_t(red >> 8);
        DibBits(*photo)[i + 2] = uint8_t(red >> 16);
    }
    const std::string photoPath = (m_dir / "photo.bmp").string();
    ASSERT_EQ(DibSaveFile(photo.get(), photoPath), kDibSaveDone);
    DSymbol reduced;
    ASSERT_EQ(reduced.LoadFromFile(photoPath, true), DSymbol::kLoaded);
    EXPECT_EQ(int32_t(reduced.xSize.GetValue()), display->GetWidth());
    // Pixels take 8 bits each even though this display has 16 colours; the colour count is kept
    // apart from the storage.
    EXPECT_EQ(DibBitCount(*reduced.GetDIB()), 8);
    EXPECT_EQ(reduced.GetPixel(0, 0), 4u);

    EXPECT_EQ(reduced.LoadFromFile((m_dir / "absent.bmp").string(), false), DSymbol::kLoadFailed);
}

// A true-colour picture larger than the display in both directions (a pasted one, or a
// file on a two-colour display) is reduced to the palette, then cut to the display.
TEST_F(Symbols, ATrueColourPictureLargerThanTheDisplayIsReducedThenCut)
{
    for (const char* model : {"TAVIRO67_420", "ZEV50_230", "TAVIRO70_420"}) {
        // The checks below do not name the model in their own messages, so the trace adds it to
        // any failure.
        SCOPED_TRACE(model);
        UseModelNamed(model);
        TDisplay* display = GetCurrentTerminal()->GetDisplay();
        HDIB photo = DibCreate(display->GetWidth() + 7, display->GetHeight() + 3, 24);
        // A two-colour palette has no entry 4, so entry 1 is taken there. The expected index
        // further down makes the same choice and must change together with this one.
        const uint32_t colour = display->GetPaletteColor(Colors() > 2 ? 4 : 1);
        for (uint32_t i = 0; i + 2 < DibImageSize(*photo); i += 3) {
            DibBits(*photo)[i] = uint8_t(colour);
            DibBits(*photo)[i + 1] = uint8_t(colour >> 8);
            DibBits(*photo)[i + 2] = uint8_t(colour >> 16);
        }
        DSymbol symbol;
        // The picture is passed as a bare pointer and remains the test's own; it is saved to a
        // file further down, so the call must leave it usable.
        ASSERT_TRUE(symbol.FitBitmapToTerminal(photo.get()));
        EXPECT_EQ(int32_t(symbol.xSize.GetValue()), display->GetWidth());
        EXPECT_EQ(int32_t(symbol.ySize.GetValue()), display->GetHeight());
        EXPECT_EQ(DibBitCount(*symbol.GetDIB()), 8);
        // The bottom right corner of the display, the last pixel that survives the cut.
        EXPECT_EQ(symbol.GetPixel(uint32_t(display->GetWidth() - 1), uint32_t(display->GetHeight() - 1)),
                  Colors() > 2 ? 4u : 1u);
        // Through a file as well.
        const std::string path = (m_dir / "large.bmp").string();
        ASSERT_EQ(DibSaveFile(photo.get(), path), kDibSaveDone);
        DSymbol loaded;
        ASSERT_EQ(loaded.LoadFromFile(path, false), DSymbol::kLoaded);
        EXPECT_EQ(int32_t(loaded.ySize.GetValue()), display->GetHeight());
    }
}

TEST_F(Symbols, SizesColoursAndTransparencyFollowTheFields)
{
    DSymbol symbol = Make("T", 5, 5);
    EXPECT_EQ(symbol.GetTransparentColor(), -1);
    symbol.maskColor.SetValue(3);
    EXPECT_EQ(symbol.GetTransparentColor(), 3);
    symbol.SetNbrOfColors(16);
    EXPECT_EQ(symbol.GetColorCount(), 16);
    // The pixels keep 8 bits and stay inside the first 16 colours.
    EXPECT_EQ(DibBitCount(*symbol.GetDIB()), 8);
    for (uint32_t x = 0; x < 5; ++x)
        EXPECT_LT(symbol.GetPixel(x, 4), 16u);
    // Every count but 2 and 256 is 16 colours: 7 once gave 2 colours and lost the pixels'
    // colours.
    const std::pair<int32_t, int32_t> codes[] = {{2, DSymbol::kColors2},    {256, DSymbol::kColors256},
                                                 {16, DSymbol::kColors16},  {7, DSymbol::kColors16},
                                                 {0, DSymbol::kColors16},   {-1, DSymbol::kColors16},
                                                 {255, DSymbol::kColors16}, {65536, DSymbol::kColors16}};
    for (const auto& [count, code] : codes) {
        symbol.SetNbrOfColors(count);
        // The field holds a code and not the number of colours, which is why it is compared with
        // the constants and not with count.
        EXPECT_EQ(int32_t(symbol.nbrOfColors.GetValue()), code) << count;
    }
    EXPECT_FALSE(DSymbol().AllocBitmap(0, 5));
    // One pixel wider than the display is refused, while the full display width is accepted, as
    // the loading tests above show.
    EXPECT_FALSE(DSymbol().AllocBitmap(GetDisplayWidth() + 1, 5));

    UseModelNamed("TAVIRO30_420");
    // maskColor is still 3 from above. The answer depends on the current display as well as on the
    // field, so it changes without the symbol being touched.
    EXPECT_EQ(symbol.GetTransparentColor(), -1);  // a 2-colour display has none
}

TEST_F(Symbols, TheCheckRefusesANameTheModelDoesNotTakeAndASizeOfZero)
{
    DSymbol symbol = Make("GOOD", 4, 4);
    EXPECT_TRUE(symbol.Check(nullptr));
    // Just the field changes; the bitmap is still 4 by 4, so the check goes by the field.
    symbol.ySize.SetValue(0);
    EXPECT_FALSE(symbol.Check(nullptr));
    EXPECT_EQ(GetValidationMessage(), "Illegal symbol size");
    // The size is put right again so that the refusal below can come from the name alone. BAD.NAME
    // has eight characters, which leaves the dot as the reason and not the length.
    symbol.ySize.SetValue(4);
    symbol.name.SetText("BAD.NAME");
    EXPECT_FALSE(symbol.Check(nullptr));
}

TEST_F(Symbols, TheLibrarySendsItsUsedSymbolsOverSeveralMessagesAndTakesThemBackFromTheTerminal)
{
    // 150 by 60 gives 9000 pixels, enough to need more than one message, which is asserted below.
    // A much smaller picture would leave the further chunks untested.
    DSymbol pump = Make("PUMP", 150, 60, 7);
    pump.SetNbrOfColors(256);
    ASSERT_TRUE(Library().AddSymbol(pump));
    ASSERT_TRUE(Library().AddSymbol(Make("IDLE", 3, 3)));
    DBlock* block = GetBlockContainer()->CreateBlock(10, true);
    ASSERT_TRUE(block);
    auto* digital = new DGrDigSymbol;
    digital->SymbolOff().SetText("PUMP");
    ASSERT_TRUE(block->AddTail(digital));
    std::unique_ptr<TransferMessage> message = OpenMessage();
    ASSERT_TRUE(Library().Compile(*message));
    ASSERT_TRUE(m_terminal.WaitForFrames(1, kEventually));

    // Only the used symbol travels: its header with the first chunk, then each further chunk
    // in a message of its own.
    std::vector<TerminalSimulator::Frame> frames;
    // The terminal may have received frames of other types too, so the symbol frames are picked
    // out while their order is kept.
    for (const TerminalSimulator::Frame& frame : m_terminal.Frames()) {
        if (frame.type == "SY")
            frames.push_back(frame);
    }
    ASSERT_GT(frames.size(), 1u);
    EXPECT_EQ(frames[0].data.rfind("PUMP", 0), 0u);
    // Sequence numbers start at 1 for the header frame, so the frame at index 1 must carry 2, and
    // so on without a gap.
    for (size_t i = 1; i < frames.size(); ++i)
        EXPECT_EQ(frames[i].sequence, int32_t(i) + 1);

    // The same messages uploaded by the terminal make the symbol again.
    DSymbolContainer received;
    for (const TerminalSimulator::Frame& frame : frames) {
        // A fatal failure inside a helper returns from the helper alone; this wrapper ends the
        // test as well, before CheckCompile works on a message that never arrived.
        ASSERT_NO_FATAL_FAILURE(m_line.Receive(*message, "SY", frame.data, frame.sequence));
        ASSERT_TRUE(received.CheckCompile(*message));
    }
    const DSymbol* sent = Library().FindSymbol("PUMP");
    const DSymbol* back = received.FindSymbol("PUMP");
    ASSERT_TRUE(back);
    EXPECT_EQ(received.FindSymbol("IDLE"), nullptr);
    // Both sizes are settled before the pixel loop, which would otherwise ask the received bitmap
    // for pixels it does not have.
    ASSERT_EQ(back->xSize.GetValue(), sent->xSize.GetValue());
    ASSERT_EQ(back->ySize.GetValue(), sent->ySize.GetValue());
    // Stops at the first wrong pixel and prints its place, instead of reporting up to 9000
    // failures.
    for (uint32_t y = 0; y < sent->ySize.GetValue(); ++y)
        for (uint32_t x = 0; x < sent->xSize.GetValue(); ++x)
            ASSERT_EQ(back->GetPixel(x, y), sent->GetPixel(x, y)) << x << "," << y;
}

TEST_F(Symbols, PrintOutShowsTheBitmapAndTheDescription)
{
    DSymbol symbol = Make("LOGO", 4, 3);
    symbol.comment.SetText("company");
    symbol.filename.SetText("/pictures/logo.bmp");
    PrintCanvas page;
    NoLayout layout;
    ASSERT_TRUE(symbol.PrintBody(page, layout, PrintRange()));
    // Guards the fixed indices below; with fewer lines they would read past the end of the vector.
    ASSERT_GE(page.lines.size(), 4u);
    EXPECT_EQ(page.lines[0].rfind("[bitmap 4x3", 0), 0u);
    EXPECT_EQ(page.lines[1], "# LOGO");
    EXPECT_EQ(page.lines[2], "Size X,Y  (pixels)\t: 4, 3");
    // The folder and the extension are dropped in print. This line and the comment are searched
    // for and not indexed, so other description lines may come between them.
    EXPECT_NE(std::find(page.lines.begin(), page.lines.end(), "Filename\t: logo"), page.lines.end());
    EXPECT_NE(std::find(page.lines.begin(), page.lines.end(), "Comment\t: company"), page.lines.end());
}

} // namespace
} // namespace td::test
