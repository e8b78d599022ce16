// The root of the terminal models: converter look-up by type id, the derived touch-screen
// flag, expansion place names and the life of a terminal.

#include "terminal/Terminal.h"
#include "terminal/TerminalCatalogue.h"
#include "terminal/models/Taviro41.h"
#include "terminal/models/Taviro30.h"
#include "platform/SettingsStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

namespace td {
namespace {

using Slot = Terminal::ConverterSlot;

// The markers and both cache loops are sized by this, which works only while the Slot enumerators
// run from 0 without gaps up to Count.
constexpr size_t kSlotCount = static_cast<size_t>(Slot::Count);

// A terminal whose converter caches hold markers, so that a look-up shows which cache
// (and so which getter) it reached. The markers are taken out again before the terminal
// frees its caches.
class MarkedTerminal : public Terminal {
public:
    MarkedTerminal()
    {
        // Every cache gets a different address, so a look-up that lands in a wrong slot fails the
        // comparison instead of passing by chance.
        for (size_t i = 0; i < kSlotCount; ++i)
            ConverterCache(static_cast<Slot>(i)) = marker(static_cast<Slot>(i));
    }
    // This body runs before the destructor of Terminal, so the base finds only null caches. With
    // the markers left in, it would free addresses inside m_markers that were never allocated.
    ~MarkedTerminal() override
    {
        for (size_t i = 0; i < kSlotCount; ++i)
            ConverterCache(static_cast<Slot>(i)) = nullptr;
    }

    std::string GetFamilyName() override { return "test"; }
    int32_t GetModelId() override { return 0; }

    // Gives the address of the slot's byte as a TObject pointer. It may be compared but never
    // dereferenced, as there is a char behind it and no TObject.
    TObject* marker(Slot slot)
    {
        return reinterpret_cast<TObject*>(&m_markers[static_cast<size_t>(slot)]);
    }

private:
    // One byte for each slot is enough, because only the addresses count and array elements have
    // distinct ones.
    std::array<char, kSlotCount> m_markers{};
};

// Type ids and the converter each one reaches.
const std::vector<std::pair<int32_t, Slot>> kTypeConverters = {
    {2, Slot::Type2}, {3, Slot::GraphicBlock}, {4, Slot::SystemBlock}, {5, Slot::TextBlock},
    {6, Slot::Alarm}, {7, Slot::AlarmGroup}, {8, Slot::Key}, {9, Slot::LED}, {10, Slot::Password},
    {11, Slot::DDX}, {13, Slot::Qkey}, {16, Slot::Symbol}, {17, Slot::TimeChannel},
    {27, Slot::MacroEventContainer}, {28, Slot::GrDynFontFreeSize}, {29, Slot::GrAlarmBanner},
    {30, Slot::GrAnaBar}, {31, Slot::GrAnaFill}, {32, Slot::GrAnaNumeric}, {33, Slot::GrAnaSlide},
    {34, Slot::GrAnaSMeter}, {35, Slot::GrAnaVU}, {36, Slot::GrArc}, {37, Slot::GrAscii},
    {38, Slot::GrClockAnalog}, {39, Slot::GrClockDigital}, {40, Slot::GrDiagram},
    {41, Slot::GrDigFill}, {42, Slot::GrDigSymbol}, {43, Slot::GrDigText}, {44, Slot::GrDynText},
    {45, Slot::GrEllipse}, {46, Slot::GrJump}, {49, Slot::GrKeyBox}, {50, Slot::GrLine},
    {51, Slot::GrMultipleChoice}, {52, Slot::GrMultiSymbol}, {53, Slot::GrNumericTable},
    {54, Slot::GrOPC}, {55, Slot::GrRectangle}, {56, Slot::GrStaticSymbol},
    {57, Slot::GrStaticText}, {58, Slot::GrTouchKey}, {59, Slot::GrSysMonitor},
    {60, Slot::GrTrend}, {61, Slot::GrTCPIPCmdPrompt}, {62, Slot::TxAnaNumeric},
    {63, Slot::TxAnaBar}, {64, Slot::TxDateTime}, {65, Slot::TxDigText}, {67, Slot::TxJump},
    {68, Slot::TxMultipleChoice}, {69, Slot::TxStaticChar}, {70, Slot::TxStaticString},
    {71, Slot::TxText}, {72, Slot::Setup}, {73, Slot::SetupAlarm}, {74, Slot::SetupClock},
    {75, Slot::SetupCountry}, {76, Slot::SetupDataBuffert}, {78, Slot::SetupIndex},
    {79, Slot::Type79}, {80, Slot::Type80}, {81, Slot::SetupModem}, {82, Slot::SetupOnline},
    {83, Slot::SetupPrinter}, {84, Slot::SetupSlave}, {85, Slot::SetupSystemSignals},
    {86, Slot::SetupRecipeSignals}, {87, Slot::SetupTranspCfg}, {88, Slot::SetupUI},
    {89, Slot::SetupExpansionPorts}, {90, Slot::SetupCardPBDP}, {91, Slot::SetupCardXBC128E},
    {92, Slot::SetupCardXBC64E}, {94, Slot::SetupCardMemory}, {97, Slot::KDPort},
    {99, Slot::NetPort}, {100, Slot::PLCPort}, {101, Slot::PTNPort}, {102, Slot::KeyField},
    {103, Slot::GrLibText}, {104, Slot::TxLibText}, {106, Slot::TextLibraryTable},
    {107, Slot::TextLibraryText}, {108, Slot::TextLibraryText}, {115, Slot::PortCfgRS232},
    {116, Slot::PortCfgRS422}, {117, Slot::PortSel}, {130, Slot::SetupNetConnection},
    {131, Slot::SetupNetConnection}, {132, Slot::SetupNetAccount}, {133, Slot::SetupNetAccount},
    {136, Slot::Event}, {137, Slot::DigitalProperty}, {138, Slot::AnalogProperty},
    {139, Slot::FuncContainer}, {140, Slot::SizeFunc}, {141, Slot::MoveFunc},
    {142, Slot::SetupMultiLanguage}, {143, Slot::MacroKey}, {145, Slot::Logger},
};

TEST(Terminal, TypeIdReachesTheConverterOfItsType)
{
    MarkedTerminal terminal;
    // Ids may share a converter: 107 and 108 both expect TextLibraryText, 130 and 131 both
    // SetupNetConnection. The table is therefore walked by id, and the id is printed when a row
    // fails.
    for (const auto& [typeId, slot] : kTypeConverters)
        EXPECT_EQ(terminal.GetTOForType(typeId), terminal.marker(slot)) << typeId;
}

TEST(Terminal, TypeIdsWithoutConverterGiveNone)
{
    MarkedTerminal terminal;
    // Indexed by type id, so it must cover the largest id in the table, now 145. An id of 200 or
    // more would write past the end; this size and the loop bound below have to grow together.
    std::vector<bool> mapped(200, false);
    for (const auto& entry : kTypeConverters)
        mapped[static_cast<size_t>(entry.first)] = true;
    for (int32_t typeId = -3; typeId < 200; ++typeId) {
        // The sign is tested first because a negative id cast to size_t would become a huge index.
        // Id 13 is in the table and skipped, while 12 and -3 go on to the null check.
        if (typeId >= 0 && mapped[static_cast<size_t>(typeId)])
            continue;
        EXPECT_EQ(terminal.GetTOForType(typeId), nullptr) << typeId;
    }
}

TEST(Terminal, ConvertersServedOnlyByDirectCallsHaveNoTypeId)
{
    MarkedTerminal terminal;
    // None of these five slots occurs in kTypeConverters. Their caches do hold markers, so a type
    // id that reached one of them would show up here as an equal pointer.
    for (Slot slot : {Slot::GrPrimitive, Slot::SetupNoProt, Slot::SetupDisk,
                      Slot::SetupNetService, Slot::Block}) {
        for (int32_t typeId = -3; typeId < 200; ++typeId)
            EXPECT_NE(terminal.GetTOForType(typeId), terminal.marker(slot)) << typeId;
    }
    // The direct getters do return the markers, which shows that these caches are filled and that
    // only the way through a type id is closed.
    EXPECT_EQ(terminal.GetTOGrPrimitive(), terminal.marker(Slot::GrPrimitive));
    EXPECT_EQ(terminal.GetTOSetupNetService(), terminal.marker(Slot::SetupNetService));
}

TEST(Terminal, TouchScreenFollowsTheTouchKeyConverter)
{
    // All caches are filled here, the one of GrTouchKey included, so the flag is true although
    // this class states nothing about a touch screen.
    MarkedTerminal marked;
    EXPECT_TRUE(marked.HasTouchScreen());

    std::unique_ptr<Terminal> model = std::make_unique<TAVIRO30_420>();
    EXPECT_FALSE(model->HasTouchScreen());
}

TEST(Terminal, FreshModelsHoldNothing)
{
    test::TempDir dir;
    // The switches are read before the first model is created, from a path in a temporary
    // directory where this test writes no settings.
    TerminalCatalogue::ReadModelSwitches(SettingsStore(dir / "settings.ini"));
    // Not every id in the range has to give a terminal; those that yield null are passed over.
    for (int32_t id = 87; id <= 140; ++id) {
        std::unique_ptr<Terminal> terminal = TerminalCatalogue::CreateTerminal(id);
        if (!terminal)
            continue;
        // Destroying a terminal that never created anything frees nothing and releases
        // no painter.
        terminal->Destroy();
        // The second call checks that destroying twice is harmless. The painter is asked for only
        // after both, so a destroyed terminal must still be able to acquire one.
        terminal->Destroy();
        // Its front panel is acquired on demand and released with it.
        EXPECT_NE(terminal->GetTerminalPainter(), nullptr);
    }
    // There is no catalogue object here whose destructor could tidy up, so the test does it by
    // hand.
    TerminalCatalogue::Clear();
}

TEST(Terminal, ExpansionPlacesAreSlotsExceptOnTheTaviro41)
{
    TAVIRO30_420 slots;
    // Places run from 1 to 4, and 3 and 4 share one text. The numbers just outside, 0 and 5, give
    // an empty text and no error.
    EXPECT_EQ(slots.GetExpansionSlotText(1), "Expansion slots");
    EXPECT_EQ(slots.GetExpansionSlotText(2), "Slot 1");
    EXPECT_EQ(slots.GetExpansionSlotText(3), "XBC ETTP");
    EXPECT_EQ(slots.GetExpansionSlotText(4), "XBC ETTP");
    EXPECT_EQ(slots.GetExpansionSlotText(0), "");
    EXPECT_EQ(slots.GetExpansionSlotText(5), "");

    TAVIRO41PORTRAIT_420 portrait;
    TAVIRO41_420 landscape;
    // Both orientations must give the same texts. The casts bring the two pointers to one type,
    // without which the braced list could not be deduced.
    for (Terminal* terminal :
         {static_cast<Terminal*>(&landscape), static_cast<Terminal*>(&portrait)}) {
        EXPECT_EQ(terminal->GetExpansionSlotText(1), "Port 3");
        EXPECT_EQ(terminal->GetExpansionSlotText(2), "Built in");
        EXPECT_EQ(terminal->GetExpansionSlotText(3), "Ethernet");
        EXPECT_EQ(terminal->GetExpansionSlotText(4), "Ethernet");
        EXPECT_EQ(terminal->GetExpansionSlotText(-1), "");
    }
}

TEST(Terminal, BrandZevMeansNoOtherBrand)
{
    // The ZEV models between the TAVIRO ones answer no brand of their own.
    ZEVQ300_400 zev;
    // Each model is asked for both brands, so a model that answered yes to both, or to neither,
    // would fail.
    EXPECT_FALSE(zev.IsBrandTaviro());
    EXPECT_TRUE(zev.IsBrandZev());
    TAVIRO30_200 taviro;
    EXPECT_TRUE(taviro.IsBrandTaviro());
    EXPECT_FALSE(taviro.IsBrandZev());
}

} // namespace
} // namespace td
