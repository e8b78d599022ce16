#pragma once
// Conversions every converter shares for the fields it writes into the terminal's records
// and reads back: IO address texts between the project's notation and the terminal's,
// yes/no texts, the fixed codes of a few two- and three-valued choices, and the CPU
// family number by which the settings record names the driver of controller 1. Nothing
// is kept between calls: each reads the current project, terminal and settings.

#include <cstdint>
#include <string>
#include <string_view>

namespace td {

class CDriverSelection;
class DBoolean;
class DDataField;
class DEnumerated;
class DFTextAdjust;
class DIOValue;
class TransferMessage;

// Download: the IO's address as the terminal reads it. On a terminal that takes the
// driver's own address texts: the address, with "@" and the controller for controllers
// above 1. Otherwise the address part the IO's driver splits off (a "n>" controller
// prefix kept in front); empty when the driver cannot split it. With the octal setting
// on, the number of a hexadecimal device's address is read as octal and written in
// hexadecimal ("X17" becomes "Xf", "2>X17" "2>Xf"). Empty without any driver.
std::string GetTerminalIOText(DIOValue& io);
// Upload: the project's notation of an address text received from the terminal. An
// empty text stays empty; "@1" is appended when the address belongs to controller 1.
// With the octal setting on, the number of a hexadecimal device's address is read as
// hexadecimal and written in octal ("Xf" becomes "X17", without a suffix). Without any
// driver the text comes back unchanged.
std::string TranslateIOText(const std::string& text);
// The IO's address as the terminal reads it, as one string field of a record.
bool AddTerminalIO(TransferMessage& message, DIOValue& io);
// A received address field into the IO through the project's notation. An empty field
// leaves the IO as it was unless takeEmpty; false when no field is left.
bool ReadTerminalIO(TransferMessage& message, DIOValue& io, bool takeEmpty = false);
// The application setting Settings/OctalTranslation: off when 0 or missing.
bool IsOctalTranslationOn();

// The number a field holds; 0 for a field that holds no unsigned number.
uint32_t UnsignedOf(DDataField& field);

// "Y" for a set field or a non-zero flag, else "N".
const char* YesNoOfBoolean(const DBoolean& field);
const char* YesNoOf(int32_t flag);
// True when the text begins with 'Y' or 'y'.
bool IsYesText(std::string_view text);
// A two-valued choice as a flag: 1 for choice 2, else 0; back: code 1 gives choice 2,
// any other code choice 1. ChoiceFromFlag answers the field's new value.
int32_t ChoiceToFlag(int32_t choice);
int32_t ChoiceFromFlag(int32_t code, DEnumerated& field);
// The wire code of a text adjustment (choices 1, 2, 3) and back; every converter passes
// a set table flag. TextAdjustFromCode answers the field's new value.
int32_t TextAdjustToCode(int32_t adjust, bool flag);
int32_t TextAdjustFromCode(int32_t code, DFTextAdjust& field, bool flag);

// The CPU family code (0 to 8) of a driver file title, compared without case; 0 for a
// driver of no known family.
int32_t GetCPUFamilyOfDriver(const CDriverSelection& selection);
// The driver, protocol and model that stand for a family code; unknown codes give the
// A-series direct driver. Answers 0.
int32_t GetDriverOfCPUFamily(int32_t code, CDriverSelection& selection);
// Download: the CPU family code of the driver of the current project's controller 1; 0
// without a project or driver.
int32_t GetControllerCPUFamily();
// Upload: when the driver a received family code stands for differs from the one bound to
// controller 1 of the current project (driver, protocol or model), binds it there. True
// when a driver was bound.
bool SelectDriverOfCPUFamily(int32_t code);

} // namespace td
