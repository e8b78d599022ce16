/*
 * Answers every question about what a terminal option may be through the model's converter.
 * IsSupported asks it a yes-or-no question, while the range and value checks wrap the value in a
 * temporary field and hand that over, so the limits live in the converter and not here. Printing
 * leaves out the options the model lacks, and an applied change of terminal may renew the
 * project's object colours before the base class deals with the fields.
 */
#include "setup/DSetupUI.h"

#include "core/NewObjectSettingsSeam.h"
#include "core/PrintContext.h"
#include "core/ProjectAccessors.h"
#include "core/TypeRegistrySeam.h"
#include "objects/graphics/DGrObject.h"
#include "platform/StringTable.h"
#include "setup/SetupPage.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"

#include <memory>

namespace td {

namespace {

// StoreAll comes first although its value is 2, so a position in this list is not the stored
// value.
EnumEntry g_trendStorage[] = {
    {2, {}, "StoreAll", 15149, 0},
    {1, {}, "StoreChanged", 15150, 0},
};
EnumArray g_trendStorageTable(g_trendStorage, 2);
EnumEntry g_delimiters[] = {
    {1, {}, "Tab", 21311, 0},
    {2, {}, "Semicolon", 21310, 0},
    {3, {}, "Comma", 21309, 0},
};
EnumArray g_delimiterTable(g_delimiters, 3);

constexpr const char* kLuminanceChoices[] = {"0", "25", "50", "75", "100"};
constexpr uint32_t kUICaption = 15140;

// Without a converter no option counts as supported, so the print-out then shows the caption
// alone.
bool supportedByUI(bool (TOSetupUI::*predicate)())
{
    TOSetupUI* rules = DSetupUI::Converter();
    return rules && (rules->*predicate)();
}

// The converter's check of a field of class Field that holds the value.
template <class Field, class Value, class Check>
bool acceptedUIValue(Value value, Check check)
{
    // The converter's checks take a field, not a bare value, so a throwaway field carries it. The
    // record's own field is not touched, whatever the answer.
    Field probe;
    probe.SetValue(value);
    return IsValueAcceptedBy<TOSetupUI>(DSetupUI::kTypeId, check, probe);
}

// Gives 0 without a terminal or a display, which fails both halves of the two-colour test in
// OnTerminalChange.
int displayColors(Terminal* terminal)
{
    const TDisplay* display = terminal ? terminal->GetDisplay() : nullptr;
    return display ? display->GetColorCount() : 0;
}

} // namespace

// Name is pasted twice: Beep defines BeepField::IsSupported, which calls
// TOSetupUI::IsBeepSupported, so a new option needs both names.
#define TD_UI_SUPPORT(Name)                                                                        \
    bool DSetupUI::Name##Field::IsSupported() const { return supportedByUI(&TOSetupUI::Is##Name##Supported); }
TD_UI_SUPPORT(Beep)
TD_UI_SUPPORT(Repeat)
TD_UI_SUPPORT(Luminance)
TD_UI_SUPPORT(Speed)
TD_UI_SUPPORT(Reverse)
TD_UI_SUPPORT(ScreenSaveTime)
TD_UI_SUPPORT(BgColor)
TD_UI_SUPPORT(FgColor)
TD_UI_SUPPORT(WindowColor)
TD_UI_SUPPORT(KeyDelayTime)
TD_UI_SUPPORT(TrendStorage)
TD_UI_SUPPORT(Delimiter)
#undef TD_UI_SUPPORT

#define TD_UI_CHECK(Name, Check)                                                                   \
    bool DSetupUI::Name##Field::IsInRange(uint32_t value) const                                    \
    {                                                                                              \
        return acceptedUIValue<Name##Field>(value, Check);                                         \
    }
TD_UI_CHECK(Luminance, &TOSetupUI::CheckLuminance)
TD_UI_CHECK(Speed, &TOSetupUI::CheckSpeed)
TD_UI_CHECK(ScreenSaveTime, &TOSetupUI::CheckScreenSaveTime)
TD_UI_CHECK(BgColor, &TOSetupUI::CheckBgColor)
TD_UI_CHECK(FgColor, &TOSetupUI::CheckFgColor)
TD_UI_CHECK(WindowColor, &TOSetupUI::CheckWindowColor)
TD_UI_CHECK(KeyDelayTime, &TObject::CheckField)
#undef TD_UI_CHECK

const char* DSetupUI::LuminanceField::GetChoiceText(int n) const
{
    return n >= 0 && n < int(std::size(kLuminanceChoices)) ? kLuminanceChoices[n] : "??";
}

EnumArray& DSetupUI::TrendStorageField::GetEnumArray() const
{
    return g_trendStorageTable.LoadTexts();
}

int DSetupUI::TrendStorageField::GetEnumCount() const
{
    // Must match the number of entries in g_trendStorage.
    return 2;
}

bool DSetupUI::TrendStorageField::IsValueAllowed(int32_t value) const
{
    return acceptedUIValue<TrendStorageField>(value, &TObject::CheckField);
}

EnumArray& DSetupUI::DelimiterField::GetEnumArray() const
{
    return g_delimiterTable.LoadTexts();
}

int DSetupUI::DelimiterField::GetEnumCount() const
{
    return 3;
}

bool DSetupUI::DelimiterField::IsValueAllowed(int32_t value) const
{
    return acceptedUIValue<DelimiterField>(value, &TObject::CheckField);
}

DSetupUI::DSetupUI()
{
    // StoreChanged and Semicolon go in before ApplyDefaults, so a model default for either field
    // would replace them.
    trendStorage.SetValue(1);
    delimiter.SetValue(2);
    ApplyDefaults();
}

bool DSetupUI::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    // The cast is unchecked: the object must be a DSetupUI.
    auto& self = static_cast<DSetupUI&>(object);
    DDataField* const fields[] = {&self.beep,          &self.repeat,  &self.luminance,   &self.speed,
                                  &self.reverse,       &self.screenSaveTime, &self.bgColor, &self.fgColor,
                                  &self.windowColor,   &self.keyDelayTime, &self.trendStorage, &self.delimiter};
    *ref = FieldRef();
    // Valid numbers are 0 to 11. The reference is already cleared here, so a number outside them
    // leaves it empty.
    if (n < 0 || n >= int(std::size(fields)))
        return false;
    ref->field = fields[n];
    return true;
}

bool DSetupUI::OnTerminalChange(bool apply)
{
    // Going from 2 to 256 colours renews the defaults; going from 2 to 2 or from 16 to 256 does
    // not.
    Terminal* previous = GetPreviousTerminal();
    // Only an applied change renews the colours: a test run, which may yet be cancelled,
    // leaves the project as it is.
    if (apply && previous && displayColors(previous) == 2 && displayColors(GetCurrentTerminal()) > 2) {
        // The meter only lends its colours and is deleted at the end of this block. If it cannot
        // be made or is no graphic object, the cast gives null and the defaults stay.
        std::unique_ptr<DBase> meter(CreateObjectOfType(kVUMeterType));
        auto* object = dynamic_cast<DGrObject*>(meter.get());
        if (object && object->IsSupportedByTerminal()) {
            DFColor bg, fg;
            const bool hasBg = object->GetBgColor(bg);
            const bool hasFg = object->GetFgColor(fg);
            // A colour the meter does not have goes in as null, not as an unset field.
            SetNewObjectColors(hasBg ? &bg : nullptr, hasFg ? &fg : nullptr);
        }
    }
    // Runs for a test run too, and its result alone is what the caller gets.
    return SetupRecord::OnTerminalChange(apply);
}

bool DSetupUI::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    // An unsupported option counts as printed, so the chain below moves on; only a failed print
    // ends it.
    auto field = [&](uint32_t caption, const DDataField& value) {
        return !value.IsSupported() || PrintSetupLine(page, caption, value.GetTextValue());
    };
    auto yesNo = [&](uint32_t caption, const DBoolean& value) {
        return !value.IsSupported() || PrintLineRes(page, caption, value.GetValue());
    };
    // The colours, key delay, trend storage and delimiter are not printed.
    return PrintSetupCaption(page, kUICaption) && field(15143, luminance) && field(15144, speed) &&
           field(15148, screenSaveTime) && yesNo(15141, beep) && yesNo(15142, repeat) &&
           (!reverse.IsSupported() ||
            PrintSetupLine(page, 15145, LoadResString(reverse.GetValue() ? 15146 : 15147)));
}

} // namespace td
