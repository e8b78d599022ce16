/*
 * Translates between model names, model ids and terminal objects. One static table serves both
 * look-ups, by name and by id, while a separate switch statement turns an id into a new object.
 * Ten process-wide flags decide whether certain models are available: ReadModelSwitches sets them
 * from the profile and the edition, and the look-ups and CreateTerminal read them on each call, so
 * the switches must be read before the first look-up that depends on them. The id 0, an empty name
 * and a null pointer are the answers for a model that cannot be had.
 */
#include "terminal/TerminalCatalogue.h"

#include "platform/SettingsStore.h"
#include "platform/TextCompare.h"
#include "terminal/EditionPredicates.h"
#include "terminal/models/Taviro10.h"
#include "terminal/models/Taviro12.h"
#include "terminal/models/Taviro20.h"
#include "terminal/models/Taviro30.h"
#include "terminal/models/Taviro41.h"
#include "terminal/models/Taviro5.h"
#include "terminal/models/Taviro60.h"
#include "terminal/models/Taviro67.h"
#include "terminal/models/Taviro69.h"
#include "terminal/models/Taviro70.h"
#include "terminal/models/Taviro71.h"
#include "terminal/models/Taviro90.h"
#include "terminal/models/Taviro91.h"

#include <array>

namespace td {

namespace {

// One accepted spelling of one model id. The names are string literals, so the pointers stay valid
// for the whole run.
struct ModelRow {
    int32_t id;
    const char* name;
};

// Several rows may carry one id: the older names of the early models are accepted when
// a project file is read. Look-ups take the first row that fits.
constexpr ModelRow kModelRows[] = {
    {1, "ZEV10"},
    {2, "ZEV10_21X"},
    {3, "ZEV12"},
    {4, "ZEV40"},
    {5, "ZEV50_230"},
    {6, "ZEV50_300"},
    {7, "ZEV90_100"},
    {8, "ZEV90_110"},
    {9, "ZEVQ50_100"},
    {10, "ZEVQ100_400"},
    {11, "ZEVQ150_400"},
    {12, "ZEVQ150_600"},
    {13, "ZEVQ150ET_410"},
    {14, "ZEVQ200_100"},
    {15, "ZEVQ200_400"},
    {16, "ZEVQ300_100"},
    {17, "ZEVQ300_110"},
    {18, "ZEVQ300_400"},
    {19, "ZEVQ410_620"},
    {20, "ZEVQ410PORTRAIT_620"},
    {21, "ZEVQ600_400"},
    {22, "ZEVQ600T_600"},
    {23, "ZEVQ610_600"},
    {24, "ZEVQ610PORTRAIT_600"},
    {25, "ZEVQ615_600"},
    {26, "ZEVQ615PORTRAIT_600"},
    {27, "ZEVQ700_100"},
    {28, "ZEVQ700_110"},
    {29, "ZEVQ700_120"},
    {30, "ZEVQ700_120z"},
    {31, "ZEVQ700_200"},
    {32, "ZEVQ700_400"},
    {33, "ZEVQ710_100"},
    {33, "ZEVQ710_110"},
    {34, "ZEVQ710_120"},
    {35, "ZEVQ710_200"},
    {36, "ZEVQ710_400"},
    {37, "ZEVQ900_100"},
    {38, "ZEVQ900_400"},
    {39, "ZEVQ900_410"},
    {42, "ZEVQ900_VT"},
    {40, "ZEVQ910_400"},
    {37, "NEV900_100"},
    {43, "ZEVQ300_500"},
    {44, "ZEVQ600_500"},
    {45, "ZEVQ700_500"},
    {46, "ZEVQ710_500"},
    {47, "ZEVQ900_500"},
    {49, "ZEVQ900_VT_500"},
    {48, "ZEVQ910_500"},
    {50, "ZEVQ300_510"},
    {51, "ZEVQ100_600"},
    {52, "ZEVQ150ET_600"},
    {53, "ZEVQ200_600"},
    {54, "ZEVQ300_600"},
    {55, "ZEVQ600_600"},
    {56, "ZEVQ700_600"},
    {57, "ZEVQ710_600"},
    {58, "ZEVQ900_600"},
    {59, "ZEVQ900_VT_600"},
    {60, "ZEVQ910_600"},
    {61, "ZEVQ910WEMO_600"},
    {62, "ZEVQ300_610"},
    {63, "ZEVQ600_610"},
    {64, "ZEVQ600T_610"},
    {65, "ZEVQ610_610"},
    {66, "ZEVQ610PORTRAIT_610"},
    {67, "ZEVQ615_610"},
    {68, "ZEVQ615PORTRAIT_610"},
    {69, "ZEVQ700_610"},
    {70, "ZEVQ710_610"},
    {71, "ZEVQ900_610"},
    {73, "ZEVQ900_VT_610"},
    {72, "ZEVQ910_610"},
    {74, "ZEVQ910WEMO_610"},
    {75, "ZEVQ200_620"},
    {86, "MORVA-2000"},
    {86, "ZEVQ700_121p"},
    {87, "TAVIRO5_100"},
    {88, "TAVIRO10_200"},
    {90, "TAVIRO20_200"},
    {92, "TAVIRO30_200"},
    {93, "TAVIRO60_200"},
    {98, "TAVIRO70_200"},
    {99, "TAVIRO71_200"},
    {100, "TAVIRO90_200"},
    {101, "TAVIRO91_200"},
    {102, "TAVIRO30_300"},
    {103, "TAVIRO60_300"},
    {104, "TAVIRO70_300"},
    {105, "TAVIRO71_300"},
    {106, "TAVIRO90_300"},
    {107, "TAVIRO91_300"},
    {108, "TAVIRO10_400"},
    {109, "TAVIRO12_400"},
    {110, "TAVIRO20_400"},
    {111, "TAVIRO30_400"},
    {112, "TAVIRO60_400"},
    {94, "TAVIRO67_400"},
    {95, "TAVIRO67PORTRAIT_400"},
    {96, "TAVIRO69_400"},
    {97, "TAVIRO69PORTRAIT_400"},
    {113, "TAVIRO70_400"},
    {114, "TAVIRO71_400"},
    {115, "TAVIRO90_400"},
    {116, "TAVIRO91_400"},
    {117, "TAVIRO30_410"},
    {118, "TAVIRO60_410"},
    {119, "TAVIRO67_410"},
    {120, "TAVIRO67PORTRAIT_410"},
    {121, "TAVIRO69_410"},
    {122, "TAVIRO69PORTRAIT_410"},
    {123, "TAVIRO70_410"},
    {124, "TAVIRO71_410"},
    {125, "TAVIRO90_410"},
    {126, "TAVIRO91_410"},
    {127, "TAVIRO12_420"},
    {128, "TAVIRO20_420"},
    {129, "TAVIRO30_420"},
    {130, "TAVIRO60_420"},
    {131, "TAVIRO67_420"},
    {132, "TAVIRO67PORTRAIT_420"},
    {133, "TAVIRO41_420"},
    {134, "TAVIRO41PORTRAIT_420"},
    {135, "TAVIRO69_420"},
    {136, "TAVIRO69PORTRAIT_420"},
    {137, "TAVIRO70_420"},
    {138, "TAVIRO71_420"},
    {139, "TAVIRO90_420"},
    {140, "TAVIRO91_420"},
    {141, "WY5_100"},
    {142, "WY10_100"},
    {143, "WY12_200"},
    {144, "WY20_100"},
    {145, "WY30_100"},
    {146, "WY60_100"},
    {147, "WY70_100"},
    {148, "WY90_100"},
    {149, "WY10_200"},
    {150, "WY20_200"},
    {151, "WY30_200"},
    {152, "WY60_200"},
    {153, "WY70_200"},
    {154, "WY90_200"},
    {155, "WY90_4_200"},
    {158, "WY30_210"},
    {159, "WY60_210"},
    {160, "WY70_210"},
    {161, "WY90_210"},
    {162, "WY90_4_210"},
    {163, "LR114_100"},
    {164, "LR210_100"},
    {165, "LR220_100"},
    {166, "LR235_100"},
    {167, "LR245_100"},
    {168, "LR320_100"},
    {170, "LR320PORTRAIT_100"},
    {169, "LR325_100"},
    {171, "LR325PORTRAIT_100"},
    {172, "LR345_100"},
    {173, "LR210_200"},
    {174, "LR220_200"},
    {175, "LR235_200"},
    {176, "LR245_200"},
    {177, "LR320_200"},
    {179, "LR320PORTRAIT_200"},
    {178, "LR325_200"},
    {180, "LR325PORTRAIT_200"},
    {181, "LR345_200"},
    {182, "VONN10_100"},
    {183, "VONN20_100"},
    {184, "VONN20_110"},
    {185, "VONN30_100"},
    {186, "VONN40T_100"},
    {187, "VONN40TPORTRAIT_100"},
    {188, "VONN50_100"},
    {189, "VONN60T_100"},
    {1, "ZEV 10"},
    {1, "ZEV 10 2.0x"},
    {1, "SOL-10"},
    {1, "SOL-10 2.0x"},
    {2, "ZEV 10 2.1x"},
    {2, "ZEV 10 4k"},
    {2, "SOL-10 2.1x"},
    {2, "SOL-10 4k"},
    {3, "ZEV 12"},
    {3, "SOL-12"},
    {4, "ZEV 40+"},
    {4, "SOL-100"},
    {4, "(SOL-100)"},
    {5, "ZEV 200C 2.4"},
    {5, "SOL-2000C 2.4"},
    {5, "ZEV 50  2.0"},
    {5, "ZEV 50/200 2.x"},
    {5, "ZEV-50  2.0"},
    {5, "SOL-250  2.0"},
    {5, "SOL-250/2000  2.x"},
    {6, "ZEV 50/200 3.x"},
    {6, "SOL-250/2000  3.x"},
    {190, "KRT11A10_100"},
    {191, "KRT11A20_100"},
    {192, "KRT11A30_100"},
    {193, "KRT11A30PORTRAIT_100"},
    {194, "KRT11A40_100"},
    {195, "KRT11A50_100"},
    {196, "HN501_100"},
    {197, "HN502_100"},
    {198, "HN503_100"},
    {199, "HN503_110"},
    {200, "HN511_100"},
    {201, "HN512_100"},
    {202, "HN513_100"},
    {203, "HN551_100"},
    {204, "HN551PORTRAIT_100"},
    {205, "HN552_100"},
    {206, "HN552PORTRAIT_100"},
    {207, "HN554_100"},
    {208, "HN554PORTRAIT_100"},
    {209, "HN555_100"},
};

// The profile switch of each flag, in flag order.
constexpr std::array<const char*, 10> kSwitchNames = {
    "Q700_120z", "Q150_400", "Q150ET_410", "Q600T", "SOL12E",
    "Q910WEMO", "TAVIRO30_420", "TAVIRO71", "WY-90/4", "WY-12",
};

// One flag per entry of kSwitchNames, at the same index. They start as false, so the models that
// depend on a switch stay hidden until ReadModelSwitches has run.
std::array<bool, 10> g_flags{};

// Flags are numbered from 1, the array from 0. TAVIRO71 stands at index 7 of kSwitchNames, so its
// flag has the number 8.
bool flagSet(TerminalCatalogue::Flag flag)
{
    return g_flags[static_cast<size_t>(flag) - 1];
}

// The flag a model id needs to be found by name; 0 for an id that is always visible.
int32_t hidingFlag(int32_t modelId)
{
    // Ids share a flag when one switch covers several versions: 13 and 52 are both Q150ET models
    // and appear or vanish together. A new model behind a switch needs a case here, or its name is
    // found whatever the flag says.
    switch (modelId) {
    case 30: return TerminalCatalogue::FlagQ700_120z;
    case 11: return TerminalCatalogue::FlagQ150_400;
    case 13:
    case 52: return TerminalCatalogue::FlagQ150ET_410;
    case 22:
    case 64: return TerminalCatalogue::FlagQ600T;
    // The rows "ZEV 12" and "SOL-12" carry id 3 as well, so this flag also hides the older
    // spellings.
    case 3: return TerminalCatalogue::FlagSOL12E;
    case 61: return TerminalCatalogue::FlagQ910WEMO;
    case 129: return TerminalCatalogue::FlagTaviro30_420;
    case 99:
    case 105:
    case 114:
    case 124: return TerminalCatalogue::FlagTaviro71;
    case 155:
    case 162: return TerminalCatalogue::FlagWy90_4;
    case 143: return TerminalCatalogue::FlagWy12;
    default: return 0;
    }
}

// An id that is missing from the table does not count as hidden; the look-ups notice it by finding
// no row.
bool isHidden(int32_t modelId)
{
    const int32_t flag = hidingFlag(modelId);
    // The test for 0 has to come first: flagSet subtracts 1, and 0 would become an index far
    // outside the array.
    return flag != 0 && !flagSet(static_cast<TerminalCatalogue::Flag>(flag));
}

// Maps an id to its class without looking at the flags, so it is to be reached through
// CreateTerminal, which does. The cases run from 87 to 140, without 89 and 91; a ZEV, WY or LR id
// gives null although it has a name. The caller owns the new object.
std::unique_ptr<Terminal> createModel(int32_t modelId)
{
    // The ids do not follow the firmware order: 94 to 97 are 4.00 models that stand among the 2.00
    // ones. Take the number from kModelRows, not from the position in a series.
    switch (modelId) {
    case 87: return std::make_unique<TAVIRO5_100>();
    case 88: return std::make_unique<TAVIRO10_200>();
    case 90: return std::make_unique<TAVIRO20_200>();
    case 92: return std::make_unique<TAVIRO30_200>();
    case 93: return std::make_unique<TAVIRO60_200>();
    case 94: return std::make_unique<TAVIRO67_400>();
    case 95: return std::make_unique<TAVIRO67PORTRAIT_400>();
    case 96: return std::make_unique<TAVIRO69_400>();
    case 97: return std::make_unique<TAVIRO69PORTRAIT_400>();
    case 98: return std::make_unique<TAVIRO70_200>();
    case 99: return std::make_unique<TAVIRO71_200>();
    case 100: return std::make_unique<TAVIRO90_200>();
    case 101: return std::make_unique<TAVIRO91_200>();
    case 102: return std::make_unique<TAVIRO30_300>();
    case 103: return std::make_unique<TAVIRO60_300>();
    case 104: return std::make_unique<TAVIRO70_300>();
    case 105: return std::make_unique<TAVIRO71_300>();
    case 106: return std::make_unique<TAVIRO90_300>();
    case 107: return std::make_unique<TAVIRO91_300>();
    case 108: return std::make_unique<TAVIRO10_400>();
    case 109: return std::make_unique<TAVIRO12_400>();
    case 110: return std::make_unique<TAVIRO20_400>();
    case 111: return std::make_unique<TAVIRO30_400>();
    case 112: return std::make_unique<TAVIRO60_400>();
    case 113: return std::make_unique<TAVIRO70_400>();
    case 114: return std::make_unique<TAVIRO71_400>();
    case 115: return std::make_unique<TAVIRO90_400>();
    case 116: return std::make_unique<TAVIRO91_400>();
    case 117: return std::make_unique<TAVIRO30_410>();
    case 118: return std::make_unique<TAVIRO60_410>();
    case 119: return std::make_unique<TAVIRO67_410>();
    case 120: return std::make_unique<TAVIRO67PORTRAIT_410>();
    case 121: return std::make_unique<TAVIRO69_410>();
    case 122: return std::make_unique<TAVIRO69PORTRAIT_410>();
    case 123: return std::make_unique<TAVIRO70_410>();
    case 124: return std::make_unique<TAVIRO71_410>();
    case 125: return std::make_unique<TAVIRO90_410>();
    case 126: return std::make_unique<TAVIRO91_410>();
    case 127: return std::make_unique<TAVIRO12_420>();
    case 128: return std::make_unique<TAVIRO20_420>();
    case 129: return std::make_unique<TAVIRO30_420>();
    case 130: return std::make_unique<TAVIRO60_420>();
    case 131: return std::make_unique<TAVIRO67_420>();
    case 132: return std::make_unique<TAVIRO67PORTRAIT_420>();
    case 133: return std::make_unique<TAVIRO41_420>();
    case 134: return std::make_unique<TAVIRO41PORTRAIT_420>();
    case 135: return std::make_unique<TAVIRO69_420>();
    case 136: return std::make_unique<TAVIRO69PORTRAIT_420>();
    case 137: return std::make_unique<TAVIRO70_420>();
    case 138: return std::make_unique<TAVIRO71_420>();
    case 139: return std::make_unique<TAVIRO90_420>();
    case 140: return std::make_unique<TAVIRO91_420>();
    default: return nullptr;
    }
}

} // namespace

// Case does not matter, so "taviro91_200" gives 101. An older spelling gives the id of the current
// model: "SOL-100" gives 4, the same as "ZEV40".
int32_t TerminalCatalogue::GetModelId(std::string_view name)
{
    for (const ModelRow& row : kModelRows) {
        // A hidden model is passed over like a name that does not exist, so the caller cannot tell
        // the two apart.
        if (EqualsNoCase(name, row.name) && !isHidden(row.id))
            return row.id;
    }
    // No row carries the id 0, so it is free to mean "not found".
    return 0;
}

// Not an exact inverse of GetModelId: "SOL-10" becomes 1, but 1 becomes "ZEV10". Going through the
// id and back therefore turns an older spelling into the first one listed.
std::string TerminalCatalogue::GetModelName(int32_t modelId)
{
    // A hidden id has no name to show; nor has an id without a row.
    if (isHidden(modelId))
        return {};
    // Row order decides the name when an id has several rows: 86 gives "MORVA-2000" and not
    // "ZEVQ700_121p". A new alias belongs below the row whose name is to be shown.
    for (const ModelRow& row : kModelRows) {
        if (row.id == modelId)
            return row.name;
    }
    return {};
}

// A caller may come with an id instead of a name, so the switches are tested here again and not
// only in the look-up by name. Null means that the switch is off or that no class exists for the
// id.
std::unique_ptr<Terminal> TerminalCatalogue::CreateTerminal(int32_t modelId)
{
    // The TAVIRO 71 line, TAVIRO71_420 included, exists only while its switch is on.
    switch (modelId) {
    case 99:
    case 105:
    case 114:
    case 124:
    case 138:
        if (!flagSet(FlagTaviro71))
            return nullptr;
        break;
    case 129:
        if (!flagSet(FlagTaviro30_420))
            return nullptr;
        break;
    default:
        break;
    }
    // Only two of the ten flags need a test before this call. The other eight belong to ids
    // without a case in createModel, such as 30 or 155, which end as null in any event.
    return createModel(modelId);
}

// An unknown or hidden name becomes id 0, which has no case in createModel, so the result is null
// without a separate test.
std::unique_ptr<Terminal> TerminalCatalogue::CreateTerminalByName(std::string_view name)
{
    return CreateTerminal(GetModelId(name));
}

// Only ever turns flags on. To read the settings anew after a switch has gone back to "No", call
// Clear first, or the old flag stays set. The order of the steps inside does not change the
// result, since none of them takes back what another has set.
void TerminalCatalogue::ReadModelSwitches(const SettingsStore& settings)
{
    // The index ties a profile key to its flag, so kSwitchNames, g_flags and the values of Flag
    // must keep the same order and count.
    for (size_t i = 0; i < kSwitchNames.size(); ++i) {
        // A missing key reads as "No". A value other than "Yes" leaves the flag as it was; it does
        // not switch it off.
        if (settings.GetProfileString("General", kSwitchNames[i], "No") == "Yes")
            g_flags[i] = true;
    }
    // This edition gets the full set of models, whatever the profile holds.
    if (EditionPredicates::IsKdEdition())
        g_flags.fill(true);
    // Turns on two flags even if the profile says "No" for them; the other eight still depend on
    // the profile.
    if (EditionPredicates::IsTaviroEdition()) {
        g_flags[FlagTaviro30_420 - 1] = true;
        g_flags[FlagTaviro71 - 1] = true;
    }
    // The same for ids 155 and 162 (WY-90/4) and 143 (WY-12).
    if (EditionPredicates::IsWyEdition()) {
        g_flags[FlagWy90_4 - 1] = true;
        g_flags[FlagWy12 - 1] = true;
    }
}

// Expects one of the ten flags. The 0 that hidingFlag uses for "no flag" is not a valid argument.
bool TerminalCatalogue::IsFlagSet(Flag flag)
{
    return flagSet(flag);
}

// Restores the state at program start. It takes effect with the next look-up, because nothing in
// the catalogue keeps a copy of a flag.
void TerminalCatalogue::Clear()
{
    g_flags.fill(false);
}

} // namespace td
