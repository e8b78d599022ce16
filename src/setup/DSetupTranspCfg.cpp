/*
 * Holds the mode, controller and time-out of the transparent-mode settings, with their tables,
 * limits and printing. The converter decides whether a field is supported, but values are tested
 * here, against the tables or a fixed range, and are refused when the model has no converter.
 */
#include "setup/DSetupTranspCfg.h"

#include "core/PrintContext.h"

#include <iterator>

namespace td {

namespace {

constexpr uint32_t kTranspCfgHeading = 21184;
constexpr uint32_t kModeCaption = 21180;
constexpr uint32_t kControllerCaption = 21181;
constexpr uint32_t kTimeOutCaption = 21182;

EnumEntry g_modes[] = {
    {1, {}, "Transparent", 21178, 0},
    {2, {}, "Passthrough", 21179, 0},
};
// The row count is written out, so it has to change together with the rows above.
EnumArray g_modeTable(g_modes, 2);

EnumEntry g_controllers[] = {
    {1, {}, "Controller1", 21176, 0},
    {2, {}, "Controller2", 21177, 0},
};
EnumArray g_controllerTable(g_controllers, 2);

bool supportedByTranspCfg(bool (TOSetupTranspCfg::*predicate)(DDataField&), const DDataField& field)
{
    return IsFieldSupportedBy<TOSetupTranspCfg>(DSetupTranspCfg::kTypeId, predicate, const_cast<DDataField&>(field));
}

} // namespace

bool DSetupTranspCfg::ModeField::IsSupported() const
{
    return supportedByTranspCfg(&TOSetupTranspCfg::IsModeSupported, *this);
}

EnumArray& DSetupTranspCfg::ModeField::GetEnumArray() const { return g_modeTable.LoadTexts(); }

// The table's own test, on a model that has the converter.
bool DSetupTranspCfg::ModeField::IsValueAllowed(int32_t value) const
{
    // The qualified name calls the base test directly; a plain call would come back to this
    // override and never end.
    return Converter() && DEnumerated::IsValueAllowed(value);
}

bool DSetupTranspCfg::ControllerField::IsSupported() const
{
    return supportedByTranspCfg(&TOSetupTranspCfg::IsControllerSupported, *this);
}

EnumArray& DSetupTranspCfg::ControllerField::GetEnumArray() const { return g_controllerTable.LoadTexts(); }

bool DSetupTranspCfg::ControllerField::IsValueAllowed(int32_t value) const
{
    return Converter() && DEnumerated::IsValueAllowed(value);
}

bool DSetupTranspCfg::TimeOutField::IsSupported() const
{
    return supportedByTranspCfg(&TOSetupTranspCfg::IsTimeOutSupported, *this);
}

bool DSetupTranspCfg::TimeOutField::IsInRange(uint32_t value) const
{
    // Both limits are included: 1 and 65535 pass, 0 and 65536 do not.
    return Converter() && value >= 1 && value <= 65535;
}

DSetupTranspCfg::DSetupTranspCfg()
{
    // These two get their starting value only here; ApplyDefaults itself sets just the time-out
    // before calling the base.
    mode.SetValue(1);
    controller.SetValue(1);
    ApplyDefaults();
}

void DSetupTranspCfg::ApplyDefaults()
{
    // Set before the base call, so defaults applied there have the last word.
    timeOut.SetValue(kDefaultTimeOut);
    SetupRecord::ApplyDefaults();
}

bool DSetupTranspCfg::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DSetupTranspCfg&>(object);
    DDataField* const fields[] = {&self.mode, &self.controller, &self.timeOut};
    *ref = FieldRef();
    if (n < 0 || n >= int(std::size(fields)))
        return false;
    ref->field = fields[n];
    return true;
}

bool DSetupTranspCfg::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    // The chain stops at the first call that fails, and the rest is not printed.
    return PrintHeadingRes(page, kTranspCfgHeading) && page.PrintField(kModeCaption, mode) &&
           page.PrintField(kControllerCaption, controller) && page.PrintField(kTimeOutCaption, timeOut);
}

} // namespace td
