#pragma once
// The configuration sheets of the serial drivers, as their toolkit-free part calls them. The
// sheets themselves live in the Qt part of the library (SerialFormPages.cpp).

#include "LdConfigure.h"

#include <span>

namespace td {

// The settings page of the serial form: "Settings" with the default station (16 bits at the
// start of the record) in an edit box, spin arrows from spinLow to spinHigh, the stations
// allowed takes and the message that refuses any other.
constexpr LdSpinStation SerialSettings(int spinLow, int spinHigh, bool (*allowed)(int station), const char* message)
{
    return {"Settings", spinLow, spinHigh, allowed, message, 2};
}

// The serial form's sheet "Driver Configuration": the settings page and the short about
// page. The page is filled from the record before the sheet opens and the station written
// back on OK only. 1 after OK and Cancel; 0 with -4 without a Qt application.
short SerialFormConfigure(LdConfigBlock& config, const std::vector<LdPort>& ports, const LdSpinStation& settings);

// The same sheet with a settings page of whole-number fields in place of the station page.
short SerialFormConfigure(LdConfigBlock& config, const std::vector<LdPort>& ports,
                          std::span<const LdNumberField> settings);

// The telegram sheet "Driver configuration": the telegram page with its four fields in use
// and the about page, filled from the record and written back on OK only. 1 after OK and
// Cancel; 0 with -4 without a Qt application.
short SerialTelegramConfigure(LdConfigBlock& config, const std::vector<LdPort>& ports,
                              const LdTelegramFields& fields);

} // namespace td
