#pragma once
// The terminal options: keyboard beep and repeat, screen luminance, cursor blink rate,
// reverse display, screen saver time, the default colours of the display, key delay, how
// trend values are stored and the delimiter between values. The model's user-interface
// converter decides which options exist and what they may hold. A change from a
// two-colour to a colour display also renews the project's default colours for new
// objects.

#include "compiler/settings/TOSetupUI.h"
#include "core/fields/DFBgColor.h"
#include "core/fields/DFFgColor.h"
#include "core/fields/SharedFields.h"
#include "setup/SetupRecord.h"

namespace td {

class DSetupUI : public SetupRecord<DSetupUI, TOSetupUI> {
public:
    static constexpr int32_t kTypeId = 88;
    // The temporary object whose colours become the project's defaults for new objects.
    static constexpr int32_t kVUMeterType = 35;

    // Each option asks the converter whether the model offers it; the value checks are
    // the converter's checks of a field of the same class holding the value.
#define TD_UI_FIELD(Name, Base, Keyword, Extra)                                                   \
    class Name : public Base {                                                                     \
    public:                                                                                        \
        const char* GetKeyword() const override { return Keyword; }                                \
        bool IsSupported() const override;                                                         \
        Extra                                                                                      \
    };
#define TD_UI_RANGE bool IsInRange(uint32_t value) const override;
#define TD_UI_ALLOWED                                                                              \
    int32_t& GetValueStorage() override { return m_value; }                                        \
    EnumArray& GetEnumArray() const override;                                                      \
    int GetEnumCount() const override;                                                             \
    bool IsValueAllowed(int32_t value) const override;                                             \
                                                                                                   \
private:                                                                                           \
    int32_t m_value = 0;
    TD_UI_FIELD(BeepField, DBoolean, "Beep", )
    TD_UI_FIELD(RepeatField, DBoolean, "Repeat", )
    // Five choices: "0", "25", "50", "75" and "100" per cent.
    TD_UI_FIELD(LuminanceField, DUnsigned, "Luminance", TD_UI_RANGE const char* GetChoiceText(int n) const override;
                int GetChoiceCount() const override { return 5; })
    TD_UI_FIELD(SpeedField, DUnsigned, "Speed", TD_UI_RANGE)
    TD_UI_FIELD(ReverseField, SharedReverseField, "Reverse", )
    TD_UI_FIELD(ScreenSaveTimeField, DUnsigned, "ScreenSaveTime", TD_UI_RANGE)
    TD_UI_FIELD(BgColorField, DFBgColor, "BgColor", TD_UI_RANGE)
    TD_UI_FIELD(FgColorField, DFFgColor, "FgColor", TD_UI_RANGE)
    TD_UI_FIELD(WindowColorField, DFColor, "WindowColor", TD_UI_RANGE)
    TD_UI_FIELD(KeyDelayTimeField, DUnsigned, "KeyDelayTime", TD_UI_RANGE)
    // 2 "StoreAll", 1 "StoreChanged".
    TD_UI_FIELD(TrendStorageField, DEnumerated, "TrendStorage", TD_UI_ALLOWED)
    // 1 "Tab", 2 "Semicolon", 3 "Comma".
    TD_UI_FIELD(DelimiterField, DEnumerated, "Delimiter", TD_UI_ALLOWED)
#undef TD_UI_ALLOWED
#undef TD_UI_RANGE
#undef TD_UI_FIELD

    DSetupUI();
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    // A change from a two-colour display to a colour display (applied, not only tested)
    // first renews the project's default object colours from a new VU meter the new model
    // supports; then the options the new model lacks take its defaults.
    bool OnTerminalChange(bool apply) override;
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    BeepField beep;
    RepeatField repeat;
    LuminanceField luminance;
    SpeedField speed;
    ReverseField reverse;
    ScreenSaveTimeField screenSaveTime;
    BgColorField bgColor;
    FgColorField fgColor;
    WindowColorField windowColor;
    KeyDelayTimeField keyDelayTime;
    TrendStorageField trendStorage;
    DelimiterField delimiter;
};

} // namespace td
