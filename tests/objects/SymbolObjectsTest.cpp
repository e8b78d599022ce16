// The static, digital and multiple symbols and the fill point on real terminal models: their
// sizes from the named symbols, rectangles, the fill point's geometry, the terminal change
// (names, move signals, key boxes, unsupported fields), the project file, symbol drawing
// through a recording drawing context, both print layouts and bad input.

#include "ListFixture.h"

#include "core/DFuncContainer.h"
#include "core/DrawingState.h"
#include "core/TypeRegistry.h"
#include "core/Validation.h"
#include "objects/ScreenFixture.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/graphics/DGrDigFill.h"
#include "objects/graphics/DGrDigSymbol.h"
#include "objects/graphics/DGrGroup.h"
#include "objects/graphics/DGrKeyBox.h"
#include "objects/graphics/DGrMultiSymbol.h"
#include "objects/graphics/DGrOPC.h"
#include "objects/graphics/BuiltInSymbolRef.h"
#include "objects/graphics/DGrStaticSymbol.h"
#include "objects/graphics/DMoveFunc.h"
#include "objects/graphics/SymbolDrawing.h"
#include "objects/graphics/TerminalDC.h"
#include "objects/lists/DSymbol.h"
#include "objects/lists/DSymbolContainer.h"
#include "platform/Files.h"
#include "platform/TextCompare.h"
#include "project/ProjectFile.h"
#include "render/RasterPaintScope.h"
#include "setup/DSetupPrinter.h"
#include "setup/SetupAccessors.h"
#include "support/PrintCanvas.h"
#include "support/TableCanvas.h"
#include "terminal/BuiltInSymbol.h"
#include "terminal/models/Taviro30.h"
#include "terminal/models/Taviro70.h"
#include "terminal/models/ZevModels.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace td::test {
namespace {

// Records every blit request with the first pixel of the bitmap handed over.
class RecordingDC : public TerminalDC {
public:
    // BlitDib fills this by position, so a new member or a changed order here must be matched by
    // the braced list in that method. The sizes asked for and the bitmap's own sizes are kept
    // apart, which lets a test tell whether the bitmap was scaled before it was handed over.
    struct Blit {
        int32_t x, y, w, h, transparent, bitCount, dibWidth, dibHeight;
        uint32_t firstPixel;
    };
    // Plain numbers are taken out of the bitmap and no reference to it is kept, so the record can
    // still be read after the caller has freed or released the picture.
    void BlitDib(int32_t x, int32_t y, int32_t w, int32_t h, const DibBytes& dib, int32_t transparent) override
    {
        blits.push_back({x, y, w, h, transparent, DibBitCount(dib), DibWidth(dib), DibHeight(dib), DibGetPixel(dib, 0, 0)});
    }
    std::vector<Blit> blits;
};

// Makes the recorder current for the life of the object.
class CurrentDC {
public:
    // The destructor clears the current context instead of putting an earlier one back, so two of
    // these must not be nested. Tests declare it after the RecordingDC, which makes it go first
    // and leaves no pointer to a destroyed recorder.
    explicit CurrentDC(TerminalDC* dc) { SetCurrentDrawContext(dc); }
    ~CurrentDC() { SetCurrentDrawContext(nullptr); }
};

// A model with the root symbol converter (names kept as typed, built-in names in small
// letters) and one built-in symbol of its own.
class RootWithBuiltIn : public ZEV90_100 {
public:
    // Index 0 gives the arrow; another index sets the pointer to null and returns false.
    bool GetBuiltInSymbol(int32_t index, const BuiltInSymbol*& symbol) override
    {
        // Static, because callers keep the pointer handed out here after the call has returned.
        static const BuiltInSymbol kArrow {"ARROW", 7, 3};
        symbol = index == 0 ? &kArrow : nullptr;
        return symbol != nullptr;
    }
    // The return value tells whether the name matched, not the pointer: symbol is filled in before
    // the comparison. Letter case is ignored, so "Arrow" finds "ARROW".
    bool FindBuiltInSymbol(const char* name, const BuiltInSymbol*& symbol) override
    {
        return GetBuiltInSymbol(0, symbol) && CompareNoCase(name, symbol->name) == 0;
    }
};

// Adds to the list fixture a filled symbol library, a graphic block made on demand and a model
// change that keeps the old model alive. The tests work on the current project, so the model has
// to be chosen with UseModel before symbols or objects are made, and loops over models empty the
// library and block themselves.
class SymbolObjects : public ListTest {
protected:
    DSymbolContainer& Library() { return *GetSymbolContainer(); }

    // A library symbol of that size whose pixels run through the first colours.
    void AddSymbol(const std::string& name, int32_t width, int32_t height)
    {
        DSymbol symbol;
        symbol.name.SetText(name);
        // An ASSERT inside a helper ends the helper and not the calling test. After a failure here
        // the test goes on without the symbol, and its later size checks fail as well.
        ASSERT_TRUE(symbol.AllocBitmap(width, height));
        // The pixels form a chessboard of the indices 0 and 1, with 0 at the upper left corner.
        // The pixel tests further down work out their expected values from this same (x + y) % 2.
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x)
                symbol.SetPixel(uint32_t(x), uint32_t(y), uint32_t(x + y) % 2);
        ASSERT_TRUE(Library().AddSymbol(symbol));
    }

    // A name that isn't found is recorded as a failure but doesn't stop the test, so callers
    // assert the returned pointer before they dereference it.
    const BuiltInSymbol* BuiltIn(const char* name)
    {
        const BuiltInSymbol* symbol = nullptr;
        EXPECT_TRUE(GetCurrentTerminal()->FindBuiltInSymbol(name, symbol)) << name;
        return symbol;
    }

    // Changes the project's model and adapts the object; apply false only asks.
    bool ChangeTo(std::unique_ptr<Terminal> model, DBase& object, bool apply = true)
    {
        // The new model is current before the object is asked, and the old one moves into
        // m_previous, because the scope below takes a bare pointer that has to stay valid during
        // the change. A model still held from an earlier call is destroyed by this assignment.
        m_previous = m_project->SetTerminal(std::move(model));
        // Makes the old model known as the previous one just for the call below; it ends on
        // return. Tests that call OnTerminalChange directly afterwards therefore run without this
        // scope.
        PreviousDriverAndTerminalScope scope(nullptr, m_previous.get());
        return object.OnTerminalChange(apply);
    }

    // The first call creates block 10 and later calls return the same one. The project file test
    // looks the block up again by this number in the reopened project.
    DGraphicBlock* Block()
    {
        if (!m_block)
            m_block = dynamic_cast<DGraphicBlock*>(GetBlockContainer()->CreateBlock(10, true));
        return m_block;
    }

    // The model last taken off the project by ChangeTo. A test that wants to repeat a change can
    // move it back with SetTerminal.
    std::unique_ptr<Terminal> m_previous;
    // Belongs to the block container of the fixture's project, not to a project that a test opens
    // later. Emptying the block with RemoveAll leaves this pointer usable.
    DGraphicBlock* m_block = nullptr;
};

// Right is the last column inside the rectangle, hence the + 1: columns 5 to 36 make a width of
// 32.
int32_t widthOf(const DGrObject& object)
{
    GrRect rect;
    object.GetRect(rect);
    return rect.Right() - rect.Left() + 1;
}

// Bottom counts as inside too: rows 7 to 22 make a height of 16.
int32_t heightOf(const DGrObject& object)
{
    GrRect rect;
    object.GetRect(rect);
    return rect.Bottom() - rect.Top() + 1;
}

// ---- sizes ---------------------------------------------------------------------------------

TEST_F(SymbolObjects, SymbolSizesComeFromBuiltInThenLibraryThenTenByTen)
{
    UseModel(std::make_unique<TAVIRO70_420>());
    AddSymbol("PUMP", 32, 16);
    const BuiltInSymbol* arrow = BuiltIn("A_DOWN");
    ASSERT_TRUE(arrow);
    int32_t w = 0;
    int32_t h = 0;
    EXPECT_EQ(GetSymbolSize("A_DOWN", w, h), 1);
    // The generated picture's size, made on first use and kept.
    BuiltInSymbolRef picture(*arrow);
    EXPECT_EQ(uint32_t(w), picture.GetWidth());
    EXPECT_EQ(uint32_t(h), picture.GetHeight());
    EXPECT_GT(w, 0);
    EXPECT_EQ(GetSymbolSize("PUMP", w, h), 1);
    EXPECT_EQ(std::pair(w, h), std::pair(32, 16));
    // An unknown name also returns 1, so the result doesn't tell a found symbol from a missing
    // one. The variables still hold 32 and 16 from PUMP, which proves that the 10 x 10 is really
    // written.
    EXPECT_EQ(GetSymbolSize("NOSUCH", w, h), 1);
    EXPECT_EQ(std::pair(w, h), std::pair(10, 10));
    EXPECT_EQ(GetSymbolSize("", w, h), 1);
    EXPECT_EQ(std::pair(w, h), std::pair(10, 10));
}

// Two built-in pictures are held at once, each with an Acquire that is matched by a Release at the
// end. Their sizes have to differ, which shows that a picture is made for its own symbol and not
// shared under one size.
TEST_F(SymbolObjects, BuiltInPicturesDifferInSizeAndShowTheTransparentColour)
{
    UseModel(std::make_unique<TAVIRO70_420>());
    const BuiltInSymbol* down = BuiltIn("A_DOWN");
    const BuiltInSymbol* logo = BuiltIn("T70");
    ASSERT_TRUE(down && logo);
    BuiltInSymbolRef downPicture(*down);
    BuiltInSymbolRef logoPicture(*logo);
    ASSERT_TRUE(downPicture.Acquire());
    ASSERT_TRUE(logoPicture.Acquire());
    EXPECT_NE(std::pair(downPicture.GetWidth(), downPicture.GetHeight()),
              std::pair(logoPicture.GetWidth(), logoPicture.GetHeight()));
    ASSERT_NE(downPicture.GetDib(), nullptr);
    EXPECT_EQ(DibBitCount(*downPicture.GetDib()), 8);
    // The corner pixel belongs to the picture's background, so it must hold the very index that
    // the picture reports as transparent.
    EXPECT_EQ(DibGetPixel(*downPicture.GetDib(), 0, 0), uint32_t(downPicture.GetTransparentColor()));
    downPicture.Release();
    logoPicture.Release();
}

// Width and height are each the largest among the object's names, taken separately. OFF at 32 x 16
// with ON at 24 x 24 gives 32 x 24, a size that neither symbol has. Empty and unknown names take
// part with 10 x 10, so UNKNOWN with S8 measures 10 and not 8.
TEST_F(SymbolObjects, ObjectsMeasureTheirNamedSymbols)
{
    UseModel(std::make_unique<ZEVQ700_100>());
    AddSymbol("OFF", 32, 16);
    AddSymbol("ON", 24, 24);
    AddSymbol("S8", 8, 8);
    struct Case {
        std::string off, on;
        int32_t width, height;
    } cases[] = {
        {"OFF", "", 32, 16},  // the empty name measures 10 x 10
        {"OFF", "ON", 32, 24},
        {"", "", 10, 10},
        {"S8", "S8", 8, 8},
        {"UNKNOWN", "S8", 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.off + "/" + c.on);
        DGrDigSymbol symbol(5, 7);
        symbol.SymbolOff().SetText(c.off);
        symbol.SymbolOn().SetText(c.on);
        EXPECT_EQ(widthOf(symbol), c.width);
        EXPECT_EQ(heightOf(symbol), c.height);
        GrRect rect;
        symbol.GetRect(rect);
        // For OFF with an empty on name the corner (5, 7) and the size 32 x 16 give 5 + 32 - 1 =
        // 36 and 7 + 16 - 1 = 22 as the last pixel.
        EXPECT_EQ(rect, GrRect(5, 7, 5 + c.width - 1, 7 + c.height - 1));
    }

    // A new multiple symbol has no names at all, so it measures the 10 x 10 of the empty name.
    DGrMultiSymbol multi;
    EXPECT_EQ(std::pair(widthOf(multi), heightOf(multi)), std::pair(10, 10));
    // Every name has to be set here: a single empty one would count with 10 x 10 and hide the
    // smaller 8 x 8.
    for (int32_t n = 0; n < DGrMultiSymbol::kSymbolCount; ++n)
        multi.Symbol(n).SetText("S8");
    EXPECT_EQ(std::pair(widthOf(multi), heightOf(multi)), std::pair(8, 8));
    multi.Symbol(15).SetText("OFF");  // the last name counts too
    EXPECT_EQ(std::pair(widthOf(multi), heightOf(multi)), std::pair(32, 16));

    DGrStaticSymbol single;
    single.Symbol().SetText("ON");
    EXPECT_EQ(std::pair(widthOf(single), heightOf(single)), std::pair(24, 24));
}

// A stored size replaces the symbol's own size under two conditions: the model scales symbols and
// both directions are non-zero. With 40 x 0 the height is not mixed in from the symbol; the whole
// pair falls back to 24 x 24.
TEST_F(SymbolObjects, StoredSizesCountOnlyWhereTheModelScalesAndBothAreSet)
{
    struct Case {
        bool scaling;
        int32_t storedX, storedY;
        int32_t width, height;
    } cases[] = {
        {true, 40, 30, 40, 30},
        {true, 40, 0, 24, 24},
        {true, 0, 30, 24, 24},
        {false, 40, 30, 24, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scaling << " " << c.storedX << "x" << c.storedY);
        if (c.scaling)
            UseModel(std::make_unique<TAVIRO70_420>());
        else
            UseModel(std::make_unique<ZEVQ700_100>());
        // The library is emptied in each round so that ON can be added afresh under the model just
        // chosen.
        Library().RemoveAll();
        AddSymbol("ON", 24, 24);
        DGrStaticSymbol symbol;
        symbol.Symbol().SetText("ON");
        symbol.SetStoredXSize(c.storedX);
        symbol.SetStoredYSize(c.storedY);
        EXPECT_EQ(std::pair(widthOf(symbol), heightOf(symbol)), std::pair(c.width, c.height));
        // Whether the size is fixed depends on the model alone: the rows with one stored size
        // missing are still not fixed on the scaling model.
        EXPECT_EQ(symbol.HasFixedSize(), !c.scaling);
    }
}

// SetRect decides from the sizes stored beforehand whether it may store new ones. The rectangle
// (10, 20) to (69, 49) is 69 - 10 + 1 = 60 wide and 49 - 20 + 1 = 30 high; these numbers arrive in
// the stored sizes if at least one of them was non-zero before, and are dropped if both were 0.
TEST_F(SymbolObjects, SettingTheRectangleStoresTheSizeOnlyOnScaledObjects)
{
    UseModel(std::make_unique<TAVIRO70_420>());
    AddSymbol("ON", 24, 24);
    struct Case {
        bool isStatic;
        int32_t storedX, storedY;
        GrRect rect;
        int32_t x, y, wantX, wantY;
    } cases[] = {
        // Natural size: only the position follows.
        {false, 0, 0, GrRect(10, 20, 69, 49), 10, 20, 0, 0},
        {true, 0, 0, GrRect(10, 20, 69, 49), 10, 20, 0, 0},
        // One stored size set makes the object resizable: both follow.
        {false, 5, 0, GrRect(10, 20, 69, 49), 10, 20, 60, 30},
        {true, 40, 30, GrRect(0, 0, 19, 9), 0, 0, 20, 10},
        // The digital symbol takes the corner as it is; the static one stays on the display.
        {false, 0, 0, GrRect(900, 900, 923, 923), 900, 900, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.isStatic << " " << c.rect.Left());
        // Both kinds are driven through their common base. The symbol name is set before the move,
        // while the concrete type with its own name field is still at hand.
        std::unique_ptr<DGrDynResize> object;
        if (c.isStatic) {
            auto symbol = std::make_unique<DGrStaticSymbol>();
            symbol->Symbol().SetText("ON");
            object = std::move(symbol);
        } else {
            auto symbol = std::make_unique<DGrDigSymbol>();
            symbol->SymbolOff().SetText("ON");
            object = std::move(symbol);
        }
        // The stored sizes have to be in place before SetRect, since they choose between moving
        // the object and resizing it.
        object->SetStoredXSize(c.storedX);
        object->SetStoredYSize(c.storedY);
        object->SetRect(c.rect);
        EXPECT_EQ(object->GetX(), c.x);
        EXPECT_EQ(object->GetY(), c.y);
        EXPECT_EQ(object->GetStoredXSize(), c.wantX);
        EXPECT_EQ(object->GetStoredYSize(), c.wantY);
    }
    DGrStaticSymbol kept;
    kept.Symbol().SetText("ON");
    kept.SetRect(GrRect(900, 900, 923, 923));
    // Position plus size may equal the display's width, as the last column used is one less. The
    // size is measured again here because the stored sizes are still 0 and the symbol keeps its
    // natural 24 x 24.
    EXPECT_LE(kept.GetX() + widthOf(kept), GetDisplayWidth());
    EXPECT_LE(kept.GetY() + heightOf(kept), GetDisplayHeight());
}

// A terminal change brings each symbol object of a block back onto the display at the size
// of its own symbols (the largest of its names, or its stored size where the model scales),
// the far corner on the display's last pixel; an object on the display keeps its place.
TEST_F(SymbolObjects, TerminalChangeBringsEachObjectOntoTheDisplayAtItsOwnSymbolsSize)
{
    struct Case {
        // A maker instead of a model, because each round needs two separate ones: the first for
        // UseModel, the second for the change. Old and new model are of the same type, so the
        // placement on the display is the point under test and not a conversion.
        std::function<std::unique_ptr<Terminal>()> model;
        bool scaling;
    } models[] = {
        {[] { return std::make_unique<TAVIRO70_420>(); }, true},
        {[] { return std::make_unique<ZEVQ700_100>(); }, false},
    };
    for (const Case& m : models) {
        SCOPED_TRACE(m.scaling);
        UseModel(m.model());
        Library().RemoveAll();
        Block()->RemoveAll();
        AddSymbol("PUMP", 12, 12);
        AddSymbol("TANK", 20, 8);
        AddSymbol("VALVE", 6, 30);
        const int32_t width = GetDisplayWidth();
        const int32_t height = GetDisplayHeight();

        struct Object {
            DGrDynResize* object;
            int32_t x, y, w, h;  // the rectangle wanted after the change
        };
        std::vector<Object> objects;
        // At 20 x 8 the symbol starts too far right and too far down. On a display 320 wide it
        // moves from 318 to 300, and its last column is 319.
        auto* single = new DGrStaticSymbol(width - 2, height - 3);
        single->Symbol().SetText("TANK");
        objects.push_back({single, width - 20, height - 8, 20, 8});
        // PUMP at 12 x 12 and TANK at 20 x 8 make 20 x 12. Just the x position overflows, so y
        // stays 5: the two directions are corrected separately.
        auto* digital = new DGrDigSymbol(width - 1, 5);
        digital->SymbolOff().SetText("PUMP");
        digital->SymbolOn().SetText("TANK");
        objects.push_back({digital, width - 20, 5, 20, 12});
        // VALVE gives the height of 30 and PUMP the width of 12. The fourteen empty names between
        // them count as 10 x 10 and change neither.
        auto* multi = new DGrMultiSymbol(7, height - 1);
        multi->Symbol(0).SetText("VALVE");
        multi->Symbol(15).SetText("PUMP");
        objects.push_back({multi, 7, height - 30, 12, 30});
        auto* inPlace = new DGrDigSymbol(30, 40);
        inPlace->SymbolOff().SetText("VALVE");  // the empty on name measures 10 x 10
        objects.push_back({inPlace, 30, 40, 10, 30});
        // Both stored sizes count where the model scales symbols.
        auto* scaled = new DGrStaticSymbol(width - 5, height - 5);
        scaled->Symbol().SetText("PUMP");
        scaled->SetStoredXSize(40);
        scaled->SetStoredYSize(30);
        // Without scaling the stored 40 x 30 is ignored, and the object is placed by PUMP's own 12
        // x 12.
        objects.push_back(m.scaling ? Object {scaled, width - 40, height - 30, 40, 30}
                                    : Object {scaled, width - 12, height - 12, 12, 12});
        for (const Object& o : objects)
            ASSERT_TRUE(Block()->AddTail(o.object));

        // The change is started at the block, which has to pass it on to its objects. The return
        // value isn't checked; the rectangles below are what counts.
        ChangeTo(m.model(), *Block());
        for (size_t n = 0; n < objects.size(); ++n) {
            SCOPED_TRACE(n);
            GrRect rect;
            objects[n].object->GetRect(rect);
            const Object& o = objects[n];
            EXPECT_EQ(rect, GrRect(o.x, o.y, o.x + o.w - 1, o.y + o.h - 1));
        }
    }
}

// ---- checks --------------------------------------------------------------------------------

// The message a validation code shows.
std::string messageOf(int32_t code)
{
    // Code 0 stands for no failure and gives an empty text without touching the shared message.
    if (code == 0)
        return std::string();
    // The text is fetched by raising the code in the shared validation message, reading it and
    // clearing it again. A message that was waiting there is lost, so expected texts must be
    // fetched before the check whose message is to be read.
    CheckValidationCode(code);
    std::string message = GetValidationMessage();
    ClearValidationMessage();
    return message;
}

// Each object is built inside the loop, after the model and the library are ready. In the failing
// rows the remaining fields are filled so that the wanted code is reached: the digital symbol on a
// word has a valid symbol name, otherwise the missing name would be a failure too.
TEST_F(SymbolObjects, ChecksGiveTheConvertersFirstFailure)
{
    UseModel(std::make_unique<ZEVQ700_100>());
    AddSymbol("PUMP", 8, 8);
    struct Case {
        const char* what;
        std::function<std::unique_ptr<DBase>()> make;
        int32_t code;
    } cases[] = {
        {"new static symbol", [] { return std::make_unique<DGrStaticSymbol>(); }, 1040},
        {"static symbol", [] { auto s = std::make_unique<DGrStaticSymbol>(); s->Symbol().SetText("PUMP"); return s; }, 0},
        {"static symbol, blank", [] { auto s = std::make_unique<DGrStaticSymbol>(); s->Symbol().SetText("PU MP"); return s; }, 1043},
        {"new digital symbol", [] { auto s = std::make_unique<DGrDigSymbol>(); s->IO().SetText(kBit); return s; }, 1040},
        {"digital symbol on a word", [] {
             // One named symbol is enough for the check, as the valid row with just the on name
             // shows, so the word address is what remains to be refused.
             auto s = std::make_unique<DGrDigSymbol>();
             s->IO().SetRawText("D8192");
             s->SymbolOn().SetText("PUMP");
             return s;
         }, 1010},
        {"digital symbol", [] { auto s = std::make_unique<DGrDigSymbol>(); s->IO().SetText(kBit); s->SymbolOn().SetText("PUMP"); return s; }, 0},
        {"new multiple symbol", [] { auto s = std::make_unique<DGrMultiSymbol>(); s->IO().SetText(kWord); return s; }, 1040},
        // The selection signal's field takes words only: a bit is no valid address for it.
        {"multiple symbol on a bit", [] {
             // Symbol 7 is named for the same reason: with no name at all the object would have
             // code 1040 as a failure as well.
             auto s = std::make_unique<DGrMultiSymbol>();
             s->IO().SetRawText("M8192");
             s->Symbol(7).SetText("PUMP");
             return s;
         }, 1009},
        {"multiple symbol, unknown name", [] { auto s = std::make_unique<DGrMultiSymbol>(); s->Symbol(3).SetText("NONE"); return s; }, 1018},
        {"fill point", [] { auto s = std::make_unique<DGrDigFill>(); s->IO().SetText(kBit); return s; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<DBase> object = c.make();
        // The invalid-address message goes on with the driver's own reason.
        const std::string expected = messageOf(c.code).substr(0, c.code == 1009 ? 11 : std::string::npos);
        // The message was cleared by messageOf just before, so the text read next comes from
        // CheckSelf itself.
        EXPECT_EQ(object->CheckSelf(), c.code == 0);
        // With no expected text the whole message is compared, so a valid object must leave none
        // behind. Cutting it to the expected length of 0 would make this case pass with whatever
        // message was there.
        EXPECT_EQ(GetValidationMessage().substr(0, expected.empty() ? std::string::npos : expected.size()), expected);
        ClearValidationMessage();
    }
}

TEST_F(SymbolObjects, FieldsRefuseWhatTheirConverterRefuses)
{
    UseModel(std::make_unique<ZEVQ700_100>());
    AddSymbol("PUMP", 8, 8);
    // Both texts are fetched ahead of the field checks, because messageOf clears the shared
    // message that those checks leave behind.
    const std::string bitOnly = messageOf(1010);
    const std::string badCharacter = messageOf(1043);
    DGrDigSymbol digital;
    digital.IO().SetText(kBit);
    EXPECT_TRUE(digital.IO().IsValid());
    digital.IO().SetText(kWord);
    EXPECT_FALSE(digital.IO().IsValid());
    // IsValid leaves the reason for the refusal in the shared message, which is read here before
    // another check replaces it.
    EXPECT_EQ(GetValidationMessage(), bitOnly);
    EXPECT_TRUE(digital.SymbolOff().IsValidText("PUMP"));
    EXPECT_FALSE(digital.SymbolOn().IsValidText("NONE"));
    DGrMultiSymbol multi;
    EXPECT_TRUE(multi.IOMoveY().IsSupported());
    multi.IOMove().SetText(kBit);
    EXPECT_FALSE(multi.IOMove().IsValid());
    multi.IOMoveY().SetText(kWord);
    EXPECT_TRUE(multi.IOMoveY().IsValid());
    DGrStaticSymbol single;
    EXPECT_FALSE(single.Symbol().IsValidText("PU-MP"));
    EXPECT_EQ(GetValidationMessage(), badCharacter);
    ClearValidationMessage();

    // The same object answers differently after the model is swapped: whether a field is supported
    // is asked of the current model and isn't fixed when the object is made.
    UseModel(std::make_unique<ZEV90_100>());
    EXPECT_FALSE(multi.IOMoveY().IsSupported());
}

// Runs under a model that has no converters for these objects. They can still be constructed, but
// they report themselves unsupported and fail their own check.
TEST_F(SymbolObjects, WithoutTheirConverterObjectsAreUnsupportedAndFail)
{
    Screen screen(320, 240);
    std::unique_ptr<DBase> objects[] = {std::make_unique<DGrStaticSymbol>(), std::make_unique<DGrDigSymbol>(),
                                        std::make_unique<DGrMultiSymbol>(), std::make_unique<DGrDigFill>()};
    for (std::unique_ptr<DBase>& object : objects) {
        SCOPED_TRACE(object->GetTypeId());
        EXPECT_FALSE(object->IsSupportedByTerminal());
        EXPECT_FALSE(object->CheckSelf());
    }
    DGrDigFill fill;
    EXPECT_FALSE(fill.Pattern().IsSupported());
    // Even the colour 0 is out of range while the field has no converter, so callers can't treat 0
    // as a value that fits on every model. The Man flag below stays supported.
    EXPECT_FALSE(fill.OnColor().IsInRange(0));
    EXPECT_FALSE(fill.IO().IsSupported());
    EXPECT_TRUE(fill.Man().IsSupported());
    DGrStaticSymbol single;
    EXPECT_FALSE(single.Symbol().IsSupported());
    DGrDigSymbol digital;
    EXPECT_FALSE(digital.IO().IsSupported());
    EXPECT_FALSE(digital.SymbolOn().IsSupported());
    DGrMultiSymbol multi;
    EXPECT_FALSE(multi.Symbol(15).IsSupported());
    EXPECT_FALSE(multi.IOMove().IsSupported());
}

// ---- the fill point ------------------------------------------------------------------------

TEST_F(SymbolObjects, FillPointIsHitAndHandledOnTheSquareAroundIt)
{
    UseModel(std::make_unique<ZEVQ700_100>());
    // The object is one pixel large, but is hit and marked on a square reaching 2 pixels to each
    // side: 50 - 2 = 48 to 50 + 2 = 52 across and 38 to 42 down. Column 48 is still a hit and
    // column 47 is not.
    DGrDigFill fill(50, 40);
    EXPECT_EQ(std::pair(fill.GetXSize(), fill.GetYSize()), std::pair(1, 1));
    GrRect extent;
    fill.GetExtent(extent);
    EXPECT_EQ(extent, GrRect(48, 38, 52, 42));
    struct Hit {
        int32_t x, y;
        bool hit;
    } hits[] = {{48, 40, true}, {47, 40, false}, {52, 42, true}, {53, 40, false}, {50, 37, false}, {50, 40, true}};
    for (const Hit& h : hits)
        EXPECT_EQ(fill.ContainsPoint(GrPoint(h.x, h.y)), h.hit) << h.x << "," << h.y;
    // The first rectangle shares the pixels 51 to 52 by 41 to 42 with the square. The second
    // starts one pixel past the corner (52, 42) and misses it.
    EXPECT_TRUE(fill.IntersectsRect(GrRect(51, 41, 60, 60)));
    EXPECT_FALSE(fill.IntersectsRect(GrRect(53, 43, 60, 60)));

    // The handles run row by row from the upper left corner: three on top, two at the sides, three
    // at the bottom. The middle has none. The kind is a separate number and doesn't follow the
    // index.
    struct Handle {
        int32_t kind, x, y;
    } handles[] = {{7, 48, 38}, {3, 50, 38}, {8, 52, 38}, {6, 48, 40},
                   {5, 52, 40}, {9, 48, 42}, {4, 50, 42}, {10, 52, 42}};
    for (int32_t index = 0; index < 8; ++index) {
        int32_t kind = 0;
        GrPoint position;
        ASSERT_TRUE(fill.GetHandle(index, kind, position));
        EXPECT_EQ(kind, handles[index].kind) << index;
        EXPECT_EQ(position, GrPoint(handles[index].x, handles[index].y)) << index;
    }
    int32_t kind = 0;
    GrPoint position;
    // An index on either side of 0 to 7 returns false, so a caller can walk the handles until the
    // first refusal.
    EXPECT_FALSE(fill.GetHandle(8, kind, position));
    EXPECT_FALSE(fill.GetHandle(-1, kind, position));
}

// The pattern is copied from the current project when the object is constructed, so the project's
// value has to be set first. With no current project the object starts with 1.
TEST_F(SymbolObjects, NewFillPointTakesTheProjectsPatternAndOneWithoutProjectKeepsSolid)
{
    UseModel(std::make_unique<ZEV90_100>());
    m_project->pattern.SetValue(2);
    DGrDigFill fill;
    EXPECT_EQ(fill.Pattern().GetValue(), 2);
    // The object is asked to write its pattern into its own field, so source and target are the
    // same; this has to succeed as well.
    DEnumerated& pattern = fill.Pattern();
    EXPECT_TRUE(fill.GetPattern(pattern));
    DFPattern solid;
    EXPECT_TRUE(fill.SetPattern(solid));
    EXPECT_EQ(fill.Pattern().GetValue(), 1);

    // Takes the current project away until the end of the test, so everything below runs without
    // one.
    CurrentProjectScope none(nullptr);
    // Reading the project's pattern without a project went wrong before.
    DGrDigFill orphan;
    EXPECT_EQ(orphan.Pattern().GetValue(), 1);
    EXPECT_EQ(std::pair(orphan.GetXSize(), orphan.GetYSize()), std::pair(1, 1));
}

// ---- drawing -------------------------------------------------------------------------------

TEST_F(SymbolObjects, DrawingRequestsTheSymbolInItsSizeOrScaled)
{
    UseModel(std::make_unique<TAVIRO70_420>());
    AddSymbol("PUMP", 30, 20);
    RecordingDC dc;
    DrawSymbol("PUMP", 5, 5, 0, 0);  // no context: nothing
    CurrentDC current(&dc);
    DrawSymbol("PUMP", 5, 5, 0, 20);  // x2 of 0: own size
    // The last two arguments are the last column and row, not a size: 60 - 1 + 1 = 60 wide and 11
    // - 2 + 1 = 10 high.
    DrawSymbol("PUMP", 1, 2, 60, 11);
    DrawSymbol("NOSUCH", 1, 2, 0, 0);
    const BuiltInSymbol* arrow = BuiltIn("A_DOWN");
    ASSERT_TRUE(arrow);
    // The use count is taken before and after the drawing, each time through a temporary reference
    // that adds the same amount. Equal counts mean that DrawSymbol gave back the picture it used.
    const int32_t uses = BuiltInSymbolRef(*arrow).GetRefCount();
    DrawSymbol("A_DOWN", 3, 4, 0, 0);
    EXPECT_EQ(BuiltInSymbolRef(*arrow).GetRefCount(), uses);
    // The call without a context and the unknown name leave no request, so three of the five
    // drawings are recorded.
    ASSERT_EQ(dc.blits.size(), 3u);
    const RecordingDC::Blit& own = dc.blits[0];
    EXPECT_EQ(std::vector<int32_t>({own.x, own.y, own.w, own.h, own.dibWidth, own.dibHeight}),
              std::vector<int32_t>({5, 5, 30, 20, 30, 20}));
    // The bitmap handed over already measures 60 x 10, so scaling happens before the request and
    // the context isn't asked to stretch.
    const RecordingDC::Blit& scaled = dc.blits[1];
    EXPECT_EQ(std::vector<int32_t>({scaled.x, scaled.y, scaled.w, scaled.h, scaled.dibWidth, scaled.dibHeight, scaled.bitCount}),
              std::vector<int32_t>({1, 2, 60, 10, 60, 10, 8}));
    EXPECT_EQ(scaled.transparent, Library().FindSymbol("PUMP")->GetTransparentColor());
    const RecordingDC::Blit& builtIn = dc.blits[2];
    BuiltInSymbolRef arrowPicture(*arrow);
    EXPECT_EQ(std::pair(builtIn.w, builtIn.h), std::pair(int32_t(arrowPicture.GetWidth()), int32_t(arrowPicture.GetHeight())));
    EXPECT_EQ(builtIn.transparent, arrowPicture.GetTransparentColor());
}

// The display's rule goes before the symbol's own: both the library symbol and the built-in one,
// which names -1, are requested with index 0 as transparent.
TEST_F(SymbolObjects, OnTwoColourDisplaysIndexZeroIsTransparent)
{
    UseModel(std::make_unique<TAVIRO30_420>());
    AddSymbol("PUMP", 6, 6);
    RecordingDC dc;
    CurrentDC current(&dc);
    DrawSymbol("PUMP", 0, 0, 0, 0);
    DrawSymbol("A_RIGHT", 0, 0, 0, 0);  // its own transparent colour is -1
    ASSERT_EQ(dc.blits.size(), 2u);
    EXPECT_EQ(dc.blits[0].transparent, 0);
    EXPECT_EQ(dc.blits[1].transparent, 0);
}

TEST_F(SymbolObjects, SymbolsLandOnThePaintScreenPixelExactWithTheirTransparency)
{
    UseModel(std::make_unique<TAVIRO70_420>());
    AddSymbol("PUMP", 4, 3);  // pixels (x + y) % 2
    // Index 1 becomes the transparent one. Where the pattern holds 1 the background 3 set below
    // must stay, and where it holds 0 the screen must turn to 0, so both outcomes can be told
    // apart.
    Library().FindSymbol("PUMP")->maskColor.SetValue(1);
    RasterPaintScope scope(3);
    DrawSymbol("PUMP", 10, 20, 0, 0);
    const ColorScreen& screen = scope.Screen();
    for (uint32_t y = 0; y < 3; ++y)
        for (uint32_t x = 0; x < 4; ++x)
            EXPECT_EQ(screen.GetPixel(10 + x, 20 + y), (x + y) % 2 == 0 ? 0u : 3u) << x << "," << y;
    // The changed area includes its last pixel: 10 + 4 - 1 = 13 and 20 + 3 - 1 = 22. Transparent
    // pixels at the edge don't make it smaller.
    uint32_t left = 0, top = 0, right = 0, bottom = 0;
    screen.GetDirtyRect(left, top, right, bottom);
    EXPECT_EQ(std::vector<uint32_t>({left, top, right, bottom}), std::vector<uint32_t>({10, 20, 13, 22}));
    // Scaled to 8 x 6, each pixel a 2 x 2 block.
    DrawSymbol("PUMP", 30, 0, 37, 5);
    // Target pixel (32, 1) is 2 right and 1 down from the corner, so it comes from source pixel
    // (1, 0), which holds 1 and leaves the background 3. One row further down the source is (1,
    // 1), which holds 0 and is painted.
    EXPECT_EQ(screen.GetPixel(31, 1), 0u);
    EXPECT_EQ(screen.GetPixel(32, 1), 3u);
    EXPECT_EQ(screen.GetPixel(32, 2), 0u);
    // A symbol reaching past the display draws nothing.
    scope.Screen().ResetDirtyRect();
    // Four columns from 317 end at 320, one past the last column 319. The symbol isn't clipped:
    // columns that would fit aren't drawn either, and the same goes for a start at -1.
    DrawSymbol("PUMP", 317, 0, 0, 0);
    DrawSymbol("PUMP", -1, 5, 0, 0);
    EXPECT_FALSE(screen.IsDirty());
}

TEST_F(SymbolObjects, TwoColourSymbolsLeaveTheScreenWhereTheyHoldIndexZero)
{
    UseModel(std::make_unique<TAVIRO30_420>());
    AddSymbol("PUMP", 4, 3);
    RasterPaintScope scope(1);  // background index 0
    // The area is set to 1 first, because the background is 0 as well: without it a pixel left
    // alone would look the same as one painted with 0. Now index 0 leaves a 1 and index 1 paints a
    // 1, so all twelve pixels must read 1.
    scope.Screen().FillRectColor(0, 9, 0, 9, 1, 0);
    DrawSymbol("PUMP", 2, 2, 0, 0);
    for (uint32_t y = 0; y < 3; ++y)
        for (uint32_t x = 0; x < 4; ++x)
            EXPECT_EQ(scope.Screen().GetPixel(2 + x, 2 + y), 1u) << x << "," << y;
}

// Uses plain bitmaps without fixture, model or library. The values name their place: row 0 holds
// 10 to 13 and row 1 holds 200 to 203, so a wrong source pixel shows at once.
TEST(SymbolScaling, ScaledCopiesKeepBitCountAndIndices)
{
    HDIB source = DibCreate(4, 2, 8);
    ASSERT_TRUE(source);
    for (uint32_t x = 0; x < 4; ++x) {
        DibSetPixel(*source, x, 0, 10 + x);
        DibSetPixel(*source, x, 1, 200 + x);
    }
    // One palette entry gets a colour of its own, to see that scaling carries the colour table
    // along with the indices.
    DibSetColor(*source, 11, 0x123456);
    HDIB wide = DibScale(*source, 8, 4);
    ASSERT_TRUE(wide);
    EXPECT_EQ(DibBitCount(*wide), 8);
    EXPECT_EQ(DibGetColor(*wide, 11), 0x123456u);
    const uint32_t top[] = {10, 10, 11, 11, 12, 12, 13, 13};
    for (uint32_t x = 0; x < 8; ++x) {
        EXPECT_EQ(DibGetPixel(*wide, x, 0), top[x]) << x;
        // Row 3 of the doubled picture comes from source row 1, whose values lie 190 above those
        // of row 0: 10 + 190 = 200.
        EXPECT_EQ(DibGetPixel(*wide, x, 3), top[x] + 190) << x;
    }
    HDIB narrow = DibScale(*source, 2, 1);
    ASSERT_TRUE(narrow);
    // Shrinking picks one source pixel and doesn't average, since a mean of palette indices would
    // be an unrelated colour. Of each 2 x 2 block the lower right pixel remains: (1, 1) holds 201
    // and (3, 1) holds 203.
    EXPECT_EQ(DibGetPixel(*narrow, 0, 0), 201u);
    EXPECT_EQ(DibGetPixel(*narrow, 1, 0), 203u);
    // A target width of 0 gives no bitmap, so callers have to test the result.
    EXPECT_EQ(DibScale(*source, 0, 3), nullptr);
    // Four bits a pixel pack two pixels into a byte, and the odd width of 3 leaves a half-used
    // one. The last pixel has to arrive at the last pixel of the doubled picture.
    HDIB four = DibCreate(3, 3, 4);
    DibSetPixel(*four, 2, 2, 9);
    HDIB grown = DibScale(*four, 6, 6);
    ASSERT_TRUE(grown);
    EXPECT_EQ(DibBitCount(*grown), 4);
    EXPECT_EQ(DibGetPixel(*grown, 5, 5), 9u);
}

TEST_F(SymbolObjects, ObjectsDrawTheirFirstNameScaledWhereStored)
{
    UseModel(std::make_unique<TAVIRO70_420>());
    AddSymbol("ON", 24, 24);
    RecordingDC dc;
    CurrentDC current(&dc);
    DGrDigSymbol digital(10, 10);
    digital.SymbolOn().SetText("ON");  // drawn when the off name is empty
    digital.Draw(nullptr, 0);
    // Symbol 3 is the first one with a name, so the empty ones before it are passed over. The
    // stored 12 x 6 replaces the symbol's 24 x 24 because this model scales.
    DGrMultiSymbol multi(20, 20);
    multi.Symbol(3).SetText("ON");
    multi.SetStoredXSize(12);
    multi.SetStoredYSize(6);
    multi.Draw(nullptr, 0);
    DGrStaticSymbol file(0, 0);
    file.Symbol().SetText("PUMP.BMP");  // a picture file: its box is the editor's
    file.SetStoredXSize(12);
    file.SetStoredYSize(6);
    file.Draw(nullptr, 0);
    AddSymbol("OFF", 8, 4);
    DGrOPC obc;
    obc.SetX(40);
    obc.SetY(30);
    obc.SymbolOff().SetText("OFF");  // the off symbol before the on symbol
    obc.SymbolOn().SetText("ON");
    obc.Draw(nullptr, 0);
    DGrOPC unnamed;  // no symbol named: nothing to draw
    unnamed.Draw(nullptr, 0);
    // Three requests for five drawn objects: the picture file and the object without names add
    // none. They follow in drawing order, so index 2 is the symbol with the off name.
    ASSERT_EQ(dc.blits.size(), 3u);
    EXPECT_EQ(std::vector<int32_t>({dc.blits[0].x, dc.blits[0].y, dc.blits[0].w}), std::vector<int32_t>({10, 10, 24}));
    EXPECT_EQ(std::vector<int32_t>({dc.blits[1].x, dc.blits[1].w, dc.blits[1].h}), std::vector<int32_t>({20, 12, 6}));
    EXPECT_EQ(std::vector<int32_t>({dc.blits[2].x, dc.blits[2].y, dc.blits[2].w, dc.blits[2].h}),
              std::vector<int32_t>({40, 30, 8, 4}));
}

// ---- terminal change -----------------------------------------------------------------------

TEST_F(SymbolObjects, MoveSignalsBecomeOneMoveFunctionAcrossTheDisplay)
{
    UseModel(std::make_unique<ZEVQ700_100>());
    DGrMultiSymbol multi(4, 4);
    multi.IO().SetText(kWord);
    multi.IOMove().SetText("D8193@8");
    multi.IOMoveY().SetText("D8194@8");
    multi.Symbol(0).SetText("A");
    // The exported text stands for the object's whole stored state and is compared after the test
    // run to catch a field changed by mistake.
    const std::string before = ExportOf(multi);

    // A test run reports the change and changes nothing.
    EXPECT_TRUE(ChangeTo(std::make_unique<TAVIRO70_420>(), multi, false));
    EXPECT_EQ(ExportOf(multi), before);
    EXPECT_EQ(multi.GetFunctions(), nullptr);

    // The test run has left the new model current, so the old one is put back. Otherwise the next
    // change would go from the new model to one of the same type.
    m_project->SetTerminal(std::move(m_previous));
    EXPECT_TRUE(ChangeTo(std::make_unique<TAVIRO70_420>(), multi));
    EXPECT_TRUE(multi.IOMove().GetAddress().empty());
    EXPECT_TRUE(multi.IOMoveY().GetAddress().empty());
    ASSERT_NE(multi.GetFunctions(), nullptr);
    // Both signals end up in one function, x and y together, and not in one function for each
    // direction.
    ASSERT_EQ(multi.GetFunctions()->GetCount(), 1);
    DContainer::Position position;
    auto* move = dynamic_cast<DMoveFunc*>(multi.GetFunctions()->GetFirst(position));
    ASSERT_NE(move, nullptr);
    const auto width = uint32_t(GetDisplayWidth());
    const auto height = uint32_t(GetDisplayHeight());
    EXPECT_EQ(move->ioX.GetAddress(), "D8193");
    EXPECT_EQ(move->ioY.GetAddress(), "D8194");
    // Positions and signal values both run from 0 to the display's width, so a signal value of 100
    // puts the object at 100, as a position in pixels.
    EXPECT_EQ(std::vector<uint32_t>({move->x1.GetValue(), move->x2.GetValue(), move->valLowX.GetValue(), move->valHighX.GetValue()}),
              std::vector<uint32_t>({0, width, 0, width}));
    EXPECT_EQ(std::vector<uint32_t>({move->y1.GetValue(), move->y2.GetValue(), move->valLowY.GetValue(), move->valHighY.GetValue()}),
              std::vector<uint32_t>({0, height, 0, height}));
    // The selection signal is no move signal and has to come through the change untouched.
    EXPECT_EQ(multi.IO().GetAddress(), "D8192");
    EXPECT_TRUE(multi.SupportsMoveFunc());
    EXPECT_TRUE(multi.SupportsSizeFunc());
    DGrDigFill fill;
    EXPECT_FALSE(fill.SupportsMoveFunc());
    EXPECT_FALSE(fill.SupportsSizeFunc());
    EXPECT_TRUE(fill.SupportsDigitalProperty());
}

TEST_F(SymbolObjects, WithoutMoveFunctionsTheYSignalIsResetWhereUnsupported)
{
    UseModel(std::make_unique<ZEVQ700_100>());
    DGrMultiSymbol multi;
    multi.IOMove().SetText("D8193@8");
    multi.IOMoveY().SetText("D8194@8");
    EXPECT_TRUE(ChangeTo(std::make_unique<ZEV90_100>(), multi));
    EXPECT_EQ(multi.IOMove().GetAddress(), "D8193");  // no move functions: the signal stays
    EXPECT_TRUE(multi.IOMoveY().GetAddress().empty());
    EXPECT_EQ(multi.GetFunctions(), nullptr);

    DGrDigFill fill;
    fill.OnColor().SetValue(5);
    fill.OffColor().SetValue(6);
    // The first half of the test left the smaller model current, so the starting model is set
    // again before the fill point is changed.
    m_project->SetTerminal(std::make_unique<ZEVQ700_100>());
    EXPECT_TRUE(ChangeTo(std::make_unique<ZEV90_100>(), fill));
    EXPECT_EQ(fill.OnColor().GetValue(), 0u);
    EXPECT_EQ(fill.OffColor().GetValue(), 0u);
}

TEST_F(SymbolObjects, NamesFollowTheNewModelsCaseRule)
{
    struct Case {
        std::function<std::unique_ptr<Terminal>()> model;
        std::string name, expected;
    } cases[] = {
        // Names kept as typed: only a built-in name takes the model's small letters.
        {[] { return std::make_unique<RootWithBuiltIn>(); }, "Arrow", "arrow"},
        {[] { return std::make_unique<RootWithBuiltIn>(); }, "Pump", "Pump"},
        // Names in capitals: every name.
        {[] { return std::make_unique<ZEVQ700_100>(); }, "Pump", "PUMP"},
        {[] { return std::make_unique<TAVIRO70_420>(); }, "a_down", "A_DOWN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " " + c.expected);
        // Every round starts on a model that keeps names as typed, so the mixed spelling is really
        // stored before the change.
        UseModel(std::make_unique<ZEV90_100>());
        DGrDigSymbol digital;
        digital.SymbolOff().SetText(c.name);
        digital.SymbolOn().SetText(c.name);
        DGrMultiSymbol multi;
        multi.Symbol(9).SetText(c.name);
        DGrStaticSymbol single;
        single.Symbol().SetText(c.name);
        // A changed spelling alone isn't reported: the test run returns false although the real
        // change below alters most of these names.
        EXPECT_FALSE(ChangeTo(c.model(), digital, false));
        EXPECT_EQ(digital.SymbolOff().Get(), c.name);  // a test run changes no name
        // ChangeTo has already made the new model current, so the objects can be adapted directly.
        // The digital symbol was just asked before and is now really changed.
        digital.OnTerminalChange(true);
        multi.OnTerminalChange(true);
        single.OnTerminalChange(true);
        EXPECT_EQ(digital.SymbolOff().Get(), c.expected);
        EXPECT_EQ(digital.SymbolOn().Get(), c.expected);
        EXPECT_EQ(multi.Symbol(9).Get(), c.expected);
        EXPECT_EQ(single.Symbol().Get(), c.expected);
    }
}

TEST_F(SymbolObjects, KeyFieldSymbolsBecomeKeyBoxesWhereTheNewModelHasThem)
{
    struct Case {
        std::string name;
        bool keyBoxes;
        bool replaced;
        uint32_t positions;
    } cases[] = {
        // A key field keeps the new model's default positions, a single key has one.
        {"KEYFLD", true, true, 4},
        {"ONEKEY", true, true, 1},
        {"keyfld", true, true, 4},  // capitals on the new model first
        {"keyfld", false, false, 0},
        {"KEYFLD", false, false, 0},
        {"ONEKEY", false, false, 0},
        {"KEYS", true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + (c.keyBoxes ? " with key boxes" : " without"));
        UseModel(std::make_unique<ZEV90_100>());
        Block()->RemoveAll();
        // Neighbours on both sides show that the key box takes the symbol's exact place in the
        // order and isn't added at the end.
        auto* before = new DGrDigFill(1, 1);
        auto* symbol = new DGrStaticSymbol(30, 40);
        symbol->Symbol().SetText(c.name);
        ASSERT_TRUE(Block()->AddTail(before));
        ASSERT_TRUE(Block()->AddTail(symbol));
        ASSERT_TRUE(Block()->AddTail(new DGrDigFill(2, 2)));
        std::unique_ptr<Terminal> next;
        if (c.keyBoxes)
            next = std::make_unique<ZEVQ700_100>();
        else
            next = std::make_unique<RootWithBuiltIn>();
        // The symbol is told about the change itself and replaces itself in its block. Its pointer
        // isn't used from here on; what stands in its place is read from the block.
        const bool changed = ChangeTo(std::move(next), *symbol);
        if (c.replaced) {
            EXPECT_TRUE(changed);
        }
        std::vector<DBase*> children;
        Block()->CollectChildren(children);
        ASSERT_EQ(children.size(), 3u);
        EXPECT_EQ(children[0], before);
        auto* placed = dynamic_cast<DGrObject*>(children[1]);
        ASSERT_NE(placed, nullptr);
        // Type 49 is the key box and 56 the static symbol, so rows without a replacement also
        // prove that the old object is still there.
        EXPECT_EQ(placed->GetTypeId(), c.replaced ? 49 : 56);
        // A key field of four positions fills the display's height: it moves to the top.
        const int32_t y = c.replaced && c.positions == 4 ? 0 : 40;
        // Four positions of 60 pixels are 240 high and would reach from 40 to 279, so the box goes
        // up to 0. A single position needs rows 40 to 99 and keeps its place.
        EXPECT_EQ(std::pair(placed->GetX(), placed->GetY()), std::pair(30, y));
        if (auto* keyBox = dynamic_cast<DGrKeyBox*>(placed)) {
            EXPECT_EQ(keyBox->Positions().GetValue(), c.positions);
            // 60 pixels a position on the 240-pixel display.
            EXPECT_EQ(heightOf(*keyBox), int32_t(c.positions) * 60);
        }
    }
}

TEST_F(SymbolObjects, AKeyFieldSymbolInAGroupIsReplacedInTheGroup)
{
    UseModel(std::make_unique<ZEV90_100>());
    auto group = std::make_unique<DGrGroup>(0, 0, 100, 100);
    auto symbol = std::make_unique<DGrStaticSymbol>(12, 14);
    symbol->Symbol().SetText("KEYFLD");
    group->AddMember(std::move(symbol));
    group->AddMember(std::make_unique<DGrDigFill>(60, 60));
    // The change goes to the group, whose member then has to be replaced in the group's own list.
    // The members are read again afterwards, since the old symbol may no longer be there.
    ChangeTo(std::make_unique<ZEVQ700_100>(), *group);
    const std::vector<DGrObject*> members = group->GetMembers();
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0]->GetTypeId(), 49);
    // The full-height key field moves to the top of the display.
    EXPECT_EQ(std::pair(members[0]->GetX(), members[0]->GetY()), std::pair(12, 0));
    EXPECT_EQ(members[1]->GetTypeId(), DGrDigFill::kTypeId);
    // The group takes the box in and lays it out where it is; without that it kept the
    // symbol's small corners for the box, and its next layout cut the box to one position.
    GrRect box;
    members[0]->GetRect(box);
    GrRect frame;
    group->GetRect(frame);
    EXPECT_TRUE(frame.Top() <= box.Top() && frame.Bottom() >= box.Bottom());
    group->SetRect(frame);
    GrRect after;
    members[0]->GetRect(after);
    EXPECT_EQ(after, box);
}

TEST_F(SymbolObjects, WithoutAKeyBoxFactoryTheKeyFieldSymbolStays)
{
    // The factory table is shared by the tests of this process. SetFactory hands back the old
    // entry, which has to be registered again at the end or later tests could make no key box.
    const ObjectFactory previous = TypeRegistry::SetFactory(49, nullptr);
    UseModel(std::make_unique<ZEV90_100>());
    auto* symbol = new DGrStaticSymbol(30, 40);
    symbol->Symbol().SetText("KEYFLD");
    ASSERT_TRUE(Block()->AddTail(symbol));
    ChangeTo(std::make_unique<ZEVQ700_100>(), *symbol);
    std::vector<DBase*> children;
    Block()->CollectChildren(children);
    ASSERT_EQ(children.size(), 1u);
    // The comparison is by address: the block holds the very same object, not a copy or a new
    // symbol.
    EXPECT_EQ(children[0], symbol);
    TypeRegistry::SetFactory(49, previous);
}

// ---- project file --------------------------------------------------------------------------

TEST_F(SymbolObjects, ProjectFilesKeepEveryObjectExactly)
{
    struct Case {
        std::function<std::unique_ptr<Terminal>()> model;
        const char* builtIn;
        const char* ownLine;  // a line only this model's fill point writes
    } cases[] = {
        {[] { return std::make_unique<TAVIRO70_420>(); }, "A_DOWN", "OnColor=4\n"},
        {[] { return std::make_unique<TAVIRO30_420>(); }, "A_RIGHT", "Pattern=Dashed\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ownLine);
        UseModel(c.model());
        Library().RemoveAll();
        Block()->RemoveAll();
        AddSymbol("PUMP", 12, 12);
        // The fixture's settings were made under its first model; a project made on this
        // model has its printer defaults.
        GetSetupPrinter()->Init();
        // The project as opening makes it: adapted to its model, without a previous one.
        m_project->OnTerminalChange(true);
        auto* single = new DGrStaticSymbol(3, 4);
        single->Symbol().SetText("PUMP");
        single->SetStoredXSize(40);
        single->SetStoredYSize(30);
        auto* digital = new DGrDigSymbol(20, 10);
        digital->IO().SetText(kBit);
        digital->SymbolOff().SetText("PUMP");
        digital->SymbolOn().SetText(c.builtIn);
        digital->Man().SetValue(true);
        digital->SecurityLevel().SetValue(3);
        auto* multi = new DGrMultiSymbol(40, 20);
        // No move signals: opening adapts the project to its model, which turns them into
        // a move function where the model has move functions.
        multi->IO().SetText(kWord);
        multi->Symbol(0).SetText("PUMP");
        multi->Symbol(15).SetText(c.builtIn);
        auto* fill = new DGrDigFill(60, 30);
        fill->IO().SetText(kBit);
        fill->Pattern().SetValue(2);
        fill->Man().SetValue(true);
        // The colours are set where the model has them, which is what puts the OnColor line into
        // one file; the other model is recognised by its pattern line.
        if (fill->OnColor().IsSupported()) {
            fill->OnColor().SetValue(4);
            fill->OffColor().SetValue(9);
        }
        // The same order as in the block, because the reopened children are compared with this
        // list by index.
        const std::vector<DBase*> objects = {single, digital, multi, fill};
        for (DBase* object : objects)
            ASSERT_TRUE(Block()->AddTail(object));

        const auto first = m_temp.Path() / "symbols.tdp";
        ASSERT_TRUE(WriteProjectFile(*m_project, first));
        const std::string bytes = ReadWholeFile(first).value_or("");
        // The line end is part of the search, so a longer name that merely begins with the wanted
        // one doesn't match. Entry 15 is the last, which shows that the whole row of names is
        // written.
        EXPECT_NE(bytes.find(std::string("Symbol_15=") + c.builtIn + "\n"), std::string::npos);
        EXPECT_NE(bytes.find(std::string("SymbolOn=") + c.builtIn + "\n"), std::string::npos);
        EXPECT_NE(bytes.find(c.ownLine), std::string::npos);

        std::unique_ptr<DProject> reopened = OpenProjectFile(first);
        ASSERT_NE(reopened, nullptr);
        {
            // While the reopened project is current, GetBlockContainer gives its blocks and not
            // those of the fixture. The scope closes before the second file is written.
            CurrentProjectScope current(reopened.get());
            EXPECT_TRUE(reopened->IsEqualTo(*m_project));
            std::vector<DBase*> children;
            ASSERT_NE(GetBlockContainer()->FindBlock(10), nullptr);
            GetBlockContainer()->FindBlock(10)->CollectChildren(children);
            ASSERT_EQ(children.size(), 4u);
            for (size_t i = 0; i < children.size(); ++i)
                EXPECT_TRUE(children[i]->IsEqualTo(*objects[i])) << i;
        }
        const auto second = m_temp.Path() / "again.tdp";
        ASSERT_TRUE(WriteProjectFile(*reopened, second));
        // Writing the reopened project must give the same bytes. The two reads fall back to
        // different texts, so two unreadable files wouldn't count as equal.
        EXPECT_TRUE(ReadWholeFile(second).value_or("<missing>") == bytes);
    }
}

TEST_F(SymbolObjects, ImportUpperCasesNamesWhereTheModelKeepsCapitals)
{
    struct Case {
        std::function<std::unique_ptr<Terminal>()> model;
        std::string expected;
    } cases[] = {
        {[] { return std::make_unique<ZEVQ700_100>(); }, "PUMP"},
        {[] { return std::make_unique<ZEV90_100>(); }, "Pump"},
    };
    for (const Case& c : cases) {
        UseModel(c.model());
        DGrMultiSymbol multi;
        // Entry 4 stands before entry 0, so the keys are read by their index and not by their
        // order in the text.
        ImportInto(multi, "[GrMultiSymbol]\nx=1\ny=2\nSymbol_4=Pump\nSymbol_0=Pump\n");
        EXPECT_EQ(multi.Symbol(4).Get(), c.expected);
        EXPECT_EQ(multi.Symbol(0).Get(), c.expected);
        DGrDigSymbol digital;
        ImportInto(digital, "[GrDigSymbol]\nSymbolOff=Pump\nSymbolOn=Pump\n");
        EXPECT_EQ(digital.SymbolOn().Get(), c.expected);
        EXPECT_EQ(digital.SymbolOff().Get(), c.expected);
    }
}

TEST_F(SymbolObjects, BadImportedValuesAreBoundedAndCrashNothing)
{
    UseModel(std::make_unique<TAVIRO70_420>());
    DGrMultiSymbol multi;
    const std::string longName(5000, 'x');
    // Covers numbers beyond 32 bits, negative sizes, symbol numbers outside 0 to 15, a name of
    // 5000 letters and an unreadable address in one import.
    ImportInto(multi, "[GrMultiSymbol]\nx=99999999999999\ny=-5\nxSize=-7\nySize=2147483648\nSymbol_99=A\nSymbol_-1=B\n"
                      "Symbol_3=" + longName + "\nIO=%%garbage%%\n");
    // The import keeps the long name in full and doesn't cut it; the refusal comes from the
    // field's own check two lines below.
    EXPECT_EQ(multi.Symbol(3).Get().size(), longName.size());
    ClearValidationMessage();
    EXPECT_FALSE(multi.Symbol(3).IsValid());
    RecordingDC dc;
    CurrentDC current(&dc);
    multi.Draw(nullptr, 0);
    EXPECT_TRUE(dc.blits.empty());
    DGrDigFill fill;
    ImportInto(fill, "[GrDigFill]\nPattern=Wavy\nOnColor=99999999999\nx=-2147483649\n");
    // A pattern name that doesn't exist leaves the field at 1.
    EXPECT_EQ(fill.Pattern().GetValue(), 1);
    // The rectangle isn't compared. The call is made to see that a position imported from beyond
    // the 32-bit range can still be worked with.
    GrRect extent;
    fill.GetExtent(extent);
}

// ---- print ---------------------------------------------------------------------------------

TEST_F(SymbolObjects, SectionsListTheFieldsInUse)
{
    UseModel(std::make_unique<ZEVQ700_100>());
    NoLayout layout;
    PrintRange range;
    DGrStaticSymbol single(3, 4);
    single.Symbol().SetText("PUMP");
    PrintCanvas page;
    ASSERT_TRUE(single.PrintBody(page, layout, range));
    ASSERT_GE(page.lines.size(), 2u);
    EXPECT_EQ(page.lines.back(), "Symbol\t: PUMP");

    DGrMultiSymbol multi(7, 8);
    multi.IO().SetText(kWord);
    multi.Symbol(2).SetText("A");
    PrintCanvas multiPage;
    ASSERT_TRUE(multi.PrintBody(multiPage, layout, range));
    // Only the named entry gets a line, under its index as it stands. As it's the last line, the
    // empty entries 3 to 15 print nothing.
    EXPECT_EQ(multiPage.lines.back(), "Symbol 2\t: A");

    DGrDigSymbol digital(1, 2);
    digital.SymbolOff().SetText("OFF");
    digital.Man().SetValue(true);
    PrintCanvas digitalPage;
    ASSERT_TRUE(digital.PrintBody(digitalPage, layout, range));
    // The lines are joined with line ends so that a search can cover the end of a line too. It
    // also makes it possible to state that a text occurs nowhere on the page.
    const std::string all = [&] {
        std::string text;
        for (const std::string& line : digitalPage.lines)
            text += line + "\n";
        return text;
    }();
    EXPECT_NE(all.find("Symbol OFF\t: OFF\n"), std::string::npos);
    EXPECT_EQ(all.find("Symbol ON"), std::string::npos);
    EXPECT_NE(all.find("Maneuverable\t: YES\n"), std::string::npos);

    // The fill point on a model with patterns: pattern, flag and level, no colours.
    UseModel(std::make_unique<TAVIRO30_420>());
    DGrDigFill fill(5, 6);
    fill.Pattern().SetValue(2);
    PrintCanvas fillPage;
    ASSERT_TRUE(fill.PrintBody(fillPage, layout, range));
    const std::vector<std::string> fillTail(fillPage.lines.end() - 3, fillPage.lines.end());
    EXPECT_EQ(fillTail, std::vector<std::string>({"Pattern\t: Dashed", "Maneuverable\t: NO", "Securitylevel\t: 0"}));
    // The same PrintBody serves both layouts; the kind of canvas passed in decides between the
    // section and the compact row.
    TableCanvas fillRow;
    ASSERT_TRUE(fill.PrintBody(fillRow, layout, range));
    EXPECT_EQ(fillRow.lines, std::vector<std::string>({"DIGITAL FILL\t[  5,  6]\t\t\t"}));

    // A refused line ends the print.
    PrintCanvas refusing;
    // This canvas takes one line and refuses the next, and PrintBody has to pass the refusal on as
    // false.
    refusing.accepted = 1;
    EXPECT_FALSE(digital.PrintBody(refusing, layout, range));
}

TEST_F(SymbolObjects, CompactRowsCarryIOStatesAndTheMultipleSymbolsLines)
{
    UseModel(std::make_unique<ZEVQ700_100>());
    NoLayout layout;
    PrintRange range;
    DGrMultiSymbol multi(7, 8);
    multi.IOMove().SetText("D8193@8");
    multi.Symbol(0).SetText("A");
    multi.Symbol(3).SetText("B");
    TableCanvas page;
    ASSERT_TRUE(multi.PrintBody(page, layout, range));
    // One head line, one for the move signal that is set, and one for each of the two named
    // symbols; the unset y signal and the empty names have none.
    ASSERT_EQ(page.lines.size(), 4u);
    // Searching backwards from position 0 matches at the very start or not at all, so this tests
    // the beginning of the line and leaves the rest open.
    EXPECT_EQ(page.lines[0].rfind("MULTISYMBOL\t[  7,  8]\t", 0), 0u);
    EXPECT_EQ(page.lines[1].rfind("   Move signal\t\t", 0), 0u);
    EXPECT_EQ(page.lines[2], "   \t\t\t\t0\tA\t\t\t\t");
    EXPECT_EQ(page.lines[3], "   \t\t\t\t3\tB\t\t\t\t");

    DGrDigSymbol digital(1, 2);
    digital.SymbolOff().SetText("OFF");
    digital.SymbolOn().SetText("ON");
    digital.Man().SetValue(true);
    TableCanvas digitalPage;
    ASSERT_TRUE(digital.PrintBody(digitalPage, layout, range));
    ASSERT_EQ(digitalPage.lines.size(), 1u);
    // Symbol names are set right-aligned in eight places: OFF gets five blanks in front and ON
    // gets six, so the columns line up for short names.
    EXPECT_EQ(digitalPage.lines[0], "DIGITAL SYMBOL\t[  1,  2]\t\t0[     OFF] 1[      ON] MAN\t");

    DGrStaticSymbol single(3, 4);
    single.Symbol().SetText("PUMP");
    TableCanvas singlePage;
    ASSERT_TRUE(single.PrintBody(singlePage, layout, range));
    EXPECT_EQ(singlePage.lines, std::vector<std::string>({"STATIC SYMBOL\t[  3,  4]\t\t\tPUMP"}));
}

} // namespace
} // namespace td::test
