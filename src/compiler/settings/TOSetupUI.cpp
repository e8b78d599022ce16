/*
 * Decides which options a terminal version offers, checks their values, sets defaults and
 * translates the delimiter and trend storage codes. Each support query goes through isSupported,
 * which looks up the option's row and the column named by the virtual GetColumn, so a version
 * changes its answers by naming another column. The checks and defaults are virtual as well, and
 * CheckAll therefore runs the version's own rules.
 */
#include "compiler/settings/TOSetupUI.h"

#include "core/ProjectAccessors.h"
#include "platform/SettingsStore.h"
#include "setup/DSetupUI.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"

namespace td {

namespace {

constexpr int32_t kIllegalColor = 1034;

// The values index the rows of kOptionSupport, so both must keep the same order. Colors is one row
// shared by the three colour queries.
enum Option {
    Beep,
    Repeat,
    Luminance,
    Speed,
    Reverse,
    ScreenSaveTime,
    Colors,
    KeyDelayTime,
    TrendStorage,
    Delimiter,
};

// One row per option, one column per version 'A' to 'R': x supported, - not, c on a
// colour display, r with the historical trend setting, n with a network-service converter.
constexpr const char* kOptionSupport[] = {
    //ABCDEFGHIJKLMNOPQR
    "xxxxxx-xxxxxx-xx--", // Beep
    "xxxxxxxxxxxxxxxxxx", // Repeat
    "x-----------------", // Luminance
    "x-----------------", // Speed
    "-x---x--x--x------", // Reverse
    "-xxxxxxxxxxxxxxx--", // ScreenSaveTime
    "--cccccccccccccc--", // BgColor, FgColor, WindowColor
    "---xxxxxxxxxxxxx--", // KeyDelayTime
    "-------xxrrxx-xx--", // TrendStorage
    "----------xxxnxx--", // Delimiter
};

// The trend storage of the Q300 generation counts only when the setting is exactly "Yes".
bool historicalTrendOn()
{
    // The comparison is exact: "yes" or "YES" leaves the trend off. The store is asked on each
    // call, and no answer is kept here.
    return SettingsStore::Instance().GetProfileString("General", "Q300HistoricalTrend", std::string()) == "Yes";
}

} // namespace

int32_t TOSetupUI::WriteFields(TransferMessage&, DBase& object)
{
    return dynamic_cast<DSetupUI*>(&object) ? 1 : 0;
}

int32_t TOSetupUI::ReadFields(TransferMessage&, DBase& object)
{
    return dynamic_cast<DSetupUI*>(&object) ? 1 : 0;
}

bool TOSetupUI::isSupported(int option)
{
    // Column 'A' is index 0. For example, a version with column 'N' reads index 13 of the
    // Delimiter row, finds n, and the answer then depends on the current terminal's
    // network-service converter. A new version needs a character in every row before its letter is
    // used.
    switch (kOptionSupport[option][GetColumn() - 'A']) {
    case 'x': return true;
    case 'c': return GetTerminal()->IsColorDisplay();
    case 'r': return historicalTrendOn();
    case 'n': {
        Terminal* current = GetCurrentTerminal();
        return current && current->GetTOSetupNetService() != nullptr;
    }
    default: return false;
    }
}

bool TOSetupUI::IsDelimiterSupported() { return isSupported(Delimiter); }
bool TOSetupUI::IsTrendStorageSupported() { return isSupported(TrendStorage); }
bool TOSetupUI::IsKeyDelayTimeSupported() { return isSupported(KeyDelayTime); }
bool TOSetupUI::IsWindowColorSupported() { return isSupported(Colors); }
bool TOSetupUI::IsFgColorSupported() { return isSupported(Colors); }
bool TOSetupUI::IsBgColorSupported() { return isSupported(Colors); }
bool TOSetupUI::IsLuminanceSupported() { return isSupported(Luminance); }
bool TOSetupUI::IsSpeedSupported() { return isSupported(Speed); }
bool TOSetupUI::IsReverseSupported() { return isSupported(Reverse); }
bool TOSetupUI::IsScreenSaveTimeSupported() { return isSupported(ScreenSaveTime); }
bool TOSetupUI::IsRepeatSupported() { return isSupported(Repeat); }
bool TOSetupUI::IsBeepSupported() { return isSupported(Beep); }

int32_t TOSetupUI::CheckAll(DSetupUI& ui, DDataField** field)
{
    // CheckFields yields 0 when no check fails, so the last code run is kept to tell a plain 0
    // from 1001. With the root's defaults, luminance 75 and speed 20 give 0, then the screen saver
    // check gives 1001; the colours are unsupported and do not run, so the result is 1001.
    int32_t last = 0;
    // Remembers the code of every check that runs; 1001 passes.
    auto run = [&last](int32_t code) { return last = code; };
    const int32_t code = CheckFields(
        {
            {&ui.luminance, IsLuminanceSupported(), [&] { return run(CheckLuminance(ui.luminance)); }},
            {&ui.speed, true, [&] { return run(CheckSpeed(ui.speed)); }},
            {&ui.screenSaveTime, true, [&] { return run(CheckScreenSaveTime(ui.screenSaveTime)); }},
            {&ui.bgColor, IsBgColorSupported(), [&] { return run(CheckBgColor(ui.bgColor)); }},
            {&ui.fgColor, IsFgColorSupported(), [&] { return run(CheckFgColor(ui.fgColor)); }},
            {&ui.windowColor, IsWindowColorSupported(), [&] { return run(CheckWindowColor(ui.windowColor)); }},
        },
        field, true);
    return code != 0 ? code : last;
}

int32_t TOSetupUI::CheckLuminance(DUnsigned& luminance)
{
    const uint32_t value = luminance.GetValue();
    return value == 25 || value == 50 || value == 75 || value == 100 ? 0 : kSetupEntryNotValid;
}

int32_t TOSetupUI::CheckSpeed(DUnsigned& speed)
{
    return speed.GetValue() > 255 ? kSetupOutOfRange : 0;
}

int32_t TOSetupUI_90::CheckScreenSaveTime(DUnsigned& time)
{
    // 99 passes and 100 fails; 0, the default of several versions, passes too.
    return time.GetValue() >= 100 ? kSetupEntryNotValid : 0;
}

int32_t TOSetupUI::CheckDisplayColor(const DUnsigned& color)
{
    // This test comes first so that a colour index left in a monochrome terminal's settings is not
    // rejected. On a colour terminal the index counts from 0: with 16 colours 15 passes and 16
    // fails, and a missing display makes any index illegal.
    if (!GetTerminal()->IsColorDisplay())
        return kValidationOk;
    const TDisplay* display = GetTerminal()->GetDisplay();
    return display && color.GetValue() < uint32_t(display->GetColorCount()) ? 0 : kIllegalColor;
}

void TOSetupUI::SetDefaults(DSetupUI& ui)
{
    // Writes the values without asking whether the version supports them. Key delay, trend storage
    // and delimiter are left as they are; the overrides that need the first two set them after
    // calling a base version.
    ui.beep.SetValue(true);
    ui.repeat.SetValue(true);
    ui.luminance.SetValue(75);
    ui.speed.SetValue(20);
    ui.reverse.SetValue(false);
    ui.screenSaveTime.SetValue(10);
    ui.bgColor.SetValue(15);
    ui.fgColor.SetValue(0);
    ui.windowColor.SetValue(3);
}

void TOSetupUI_40::SetDefaults(DSetupUI& ui)
{
    TOSetupUI::SetDefaults(ui);
    ui.beep.SetValue(false);
}

void TOSetupUI_Q700_110::SetDefaults(DSetupUI& ui)
{
    TOSetupUI::SetDefaults(ui);
    ui.bgColor.SetValue(1);
    ui.fgColor.SetValue(0);
    ui.windowColor.SetValue(7);
    ui.keyDelayTime.SetValue(500);
    ui.trendStorage.SetValue(1);
}

void TOSetupUI_Q300::SetDefaults(DSetupUI& ui)
{
    // Calls the root and not the direct base, so the colours stay 15, 0 and 3 instead of the 1, 0
    // and 7 of TOSetupUI_Q700_110.
    TOSetupUI::SetDefaults(ui);
    ui.keyDelayTime.SetValue(500);
    ui.screenSaveTime.SetValue(0);
    ui.trendStorage.SetValue(1);
}

void TOSetupUI_Q700_500::SetDefaults(DSetupUI& ui)
{
    TOSetupUI_Q700_110::SetDefaults(ui);
    ui.screenSaveTime.SetValue(0);
}

void TOSetupUI_Q600_500::SetDefaults(DSetupUI& ui)
{
    // Skips the defaults of TOSetupUI_Q300, which this class also inherits, and so gets the
    // colours 1, 0 and 7.
    TOSetupUI_Q700_110::SetDefaults(ui);
    ui.screenSaveTime.SetValue(0);
}

void TOSetupUI_Q610_600::SetDefaults(DSetupUI& ui)
{
    TOSetupUI_Q700_500::SetDefaults(ui);
    ui.bgColor.SetValue(0);
    ui.fgColor.SetValue(0);
    ui.windowColor.SetValue(7);
}

void TOSetupUI_TAVIRO41_420::SetDefaults(DSetupUI& ui)
{
    // The chain of base calls leaves key delay 500, trend storage 1 and screen saver time 0; only
    // the colours differ here.
    TOSetupUI_Q610_600::SetDefaults(ui);
    ui.bgColor.SetValue(15);
    ui.fgColor.SetValue(0);
    ui.windowColor.SetValue(15);
}

std::string TOSetupUI::DelimiterToText(const DDataField& delimiter)
{
    const auto* choice = dynamic_cast<const DEnumerated*>(&delimiter);
    // A field that is not a DEnumerated counts as 0 and so gives a tab.
    const int32_t value = choice ? choice->GetValue() : 0;
    return value == 2 ? ";" : value == 3 ? "," : "\t";
}

int32_t TOSetupUI::TrendStorageToCode(const DDataField& trendStorage)
{
    const auto* choice = dynamic_cast<const DEnumerated*>(&trendStorage);
    return choice && choice->GetValue() == 1 ? 0 : 1;
}

int32_t TOSetupUI::DelimiterFromText(std::string_view text, DDataField& delimiter)
{
    auto* choice = dynamic_cast<DEnumerated*>(&delimiter);
    // 0 marks a text that is no delimiter. The match covers the whole text, so ";;" is refused and
    // the field keeps its value.
    const int32_t value = text == "\t" ? 1 : text == ";" ? 2 : text == "," ? 3 : 0;
    if (!choice || value == 0)
        return 0;
    choice->SetValue(value);
    return 1;
}

int32_t TOSetupUI::TrendStorageFromCode(int32_t code, DDataField& trendStorage)
{
    // Inverse of TrendStorageToCode: value 1 travels as 0 and value 2 as 1. A field of another
    // type stays unchanged, yet the answer is still 1.
    if (auto* choice = dynamic_cast<DEnumerated*>(&trendStorage))
        choice->SetValue(code != 0 ? 2 : 1);
    return 1;
}

} // namespace td
