/*
 * Decides which system signals a terminal version supports and checks and clears their fields. The
 * support questions all end in one table lookup by signal and version letter, and CheckAll hands
 * the answers to CheckFields together with the check for each field. The recipe signals and the
 * cursor signals are not in that list; the three recipe ones are checked by
 * TOSetupRecipeSignals::CheckAll. The transfer methods put nothing into a message and take nothing
 * out.
 */
#include "compiler/settings/TOSetupSystemSignals.h"

#include "setup/DSetupSystemSignals.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"

#include <string>

namespace td {

namespace {

// The values serve as row numbers of kSupport, so a signal added, removed or moved here needs the
// same change at the same place in the table.
enum Signal {
    IODisplay,
    IONewDisplay,
    IOPrinter,
    IOBeep,
    IOVFLum,
    IONoProtCtrl,
    IOReverse,
    IOBacklight,
    IOCursorCtrl,
    IORecipeCtrl,
    IOCurrentRecipe,
    IOLibraryIndex,
    Commands,
    IOCursorMove,
    IOCurrentRecipeDirectory,
    IOPrinterStatus,
    IODimBackLight,
};

// One row per signal, one column per version 'A' to 'U': x supported, - not, t supported
// on a model without touch screen.
constexpr const char* kSupport[] = {
    //ABCDEFGHIJKLMNOPQRSTU
    "xxxxxxxxxxxxxxxxxxxxx", // IODisplay
    "-xxxxxxxxxxxxxxxxxx--", // IONewDisplay
    "xxxx-----------------", // IOPrinter
    "-xxxxxx-----xxxxxxx--", // IOBeep
    "-x-------------------", // IOVFLum
    "-xxxxxxxxxxxxxxxxxx--", // IONoProtCtrl
    "--xx---------xx------", // IOReverse
    "--xxxxxxxxxxxxxxxxx--", // IOBacklight
    "---xxxx-----xxxxxxx--", // IOCursorCtrl
    "-----xxxxxx-xxxxxxx--", // IORecipeCtrl
    "------xxxxx-xxxxxxx--", // IOCurrentRecipe
    "--------xxx-xxxxxxx--", // IOLibraryIndex
    "xxxxxxxxxxxxxxxxxxxxx", // Commands
    "--------------tt-tt--", // IOCursorMove
    "---------xx---xx-xx--", // IOCurrentRecipeDirectory
    "---------xx---xx-xx--", // IOPrinterStatus
    "----------x-------x--", // IODimBackLight
};

} // namespace

// Only tests the type of the object: 1 for system signals, 0 for anything else. The message stays
// untouched.
int32_t TOSetupSystemSignals::WriteFields(TransferMessage&, DBase& object)
{
    return dynamic_cast<DSetupSystemSignals*>(&object) ? 1 : 0;
}

// Mirrors the writer: the answer depends on the type alone, and the object keeps its values.
int32_t TOSetupSystemSignals::ReadFields(TransferMessage&, DBase& object)
{
    return dynamic_cast<DSetupSystemSignals*>(&object) ? 1 : 0;
}

// Answers for one signal on the current version by reading a single cell of the table.
bool TOSetupSystemSignals::isSupported(int signal)
{
    // The letter becomes an offset, 'A' giving 0 and 'U' 20, so GetColumn has to stay within that
    // range. For version 'C' the offset is 2, where the IOReverse row holds 'x' and the IOBeep row
    // too, while IOPrinterStatus holds '-'.
    const char cell = kSupport[signal][GetColumn() - 'A'];
    // The terminal is consulted only for a 't' cell. IOCursorMove on version 'O' is such a cell:
    // true without a touch screen, false with one.
    return cell == 'x' || (cell == 't' && !GetTerminal()->HasTouchScreen());
}

// These wrappers only bind a signal to its row; a change in what a version supports belongs in the
// table.
bool TOSetupSystemSignals::IsIODimBackLightSupported() { return isSupported(IODimBackLight); }
bool TOSetupSystemSignals::IsIOPrinterStatusSupported() { return isSupported(IOPrinterStatus); }
bool TOSetupSystemSignals::IsIOCurrentRecipeDirectorySupported() { return isSupported(IOCurrentRecipeDirectory); }
bool TOSetupSystemSignals::IsCommandsSupported() { return isSupported(Commands); }
bool TOSetupSystemSignals::IsIOLibraryIndexSupported() { return isSupported(IOLibraryIndex); }
bool TOSetupSystemSignals::IsIOCurrentRecipeSupported() { return isSupported(IOCurrentRecipe); }
bool TOSetupSystemSignals::IsIORecipeCtrlSupported() { return isSupported(IORecipeCtrl); }
bool TOSetupSystemSignals::IsIOCursorMoveSupported() { return isSupported(IOCursorMove); }
bool TOSetupSystemSignals::IsIOCursorCtrlSupported() { return isSupported(IOCursorCtrl); }
bool TOSetupSystemSignals::IsIOBacklightSupported() { return isSupported(IOBacklight); }
bool TOSetupSystemSignals::IsIOReverseSupported() { return isSupported(IOReverse); }
bool TOSetupSystemSignals::IsIONoProtCtrlSupported() { return isSupported(IONoProtCtrl); }
bool TOSetupSystemSignals::IsIOVFLumSupported() { return isSupported(IOVFLum); }
bool TOSetupSystemSignals::IsIOBeepSupported() { return isSupported(IOBeep); }
bool TOSetupSystemSignals::IsIOPrinterSupported() { return isSupported(IOPrinter); }
bool TOSetupSystemSignals::IsIONewDisplaySupported() { return isSupported(IONewDisplay); }
bool TOSetupSystemSignals::IsIODisplaySupported() { return isSupported(IODisplay); }

// Asks for support itself, so a direct call on a version without this signal gets kNothingToCheck
// instead of a verdict on the value.
int32_t TOSetupSystemSignals::CheckIOLibraryIndex(DIOValue& io)
{
    return IsIOLibraryIndexSupported() ? CheckWordSignal(io) : kNothingToCheck;
}

// The text may be as long as the limit but not longer: with a limit of 40, 40 characters pass and
// 41 fail. The size is cast to a signed number to match the type of the limit.
int32_t TOSetupSystemSignals::CheckCommands(DDataField& commands)
{
    return int32_t(commands.GetTextValue().size()) > GetCommandsMaxLength() ? kSetupStringTooLong : 0;
}

// The limit is the number of text columns of the display. Without a display it is 0, so
// CheckCommands then accepts only an empty text.
int32_t TOSetupSystemSignals::GetCommandsMaxLength()
{
    const TDisplay* display = GetTerminal()->GetDisplay();
    return display ? display->GetTextColumns() : 0;
}

// The order of the rows matters when several fields are wrong, because the caller learns of one
// failing field through the field argument. A new signal needs its support question and its check
// in the same row.
int32_t TOSetupSystemSignals::CheckAll(DSetupSystemSignals& signals, DDataField** field)
{
    DSetupSystemSignals& s = signals;
    return CheckFields(
        {
            {&s.ioDisplay, IsIODisplaySupported(), [&] { return CheckIODisplay(s.ioDisplay); }},
            {&s.ioNewDisplay, IsIONewDisplaySupported(), [&] { return CheckIONewDisplay(s.ioNewDisplay); }},
            {&s.ioPrinter, IsIOPrinterSupported(), [&] { return CheckIOPrinter(s.ioPrinter); }},
            {&s.ioBeep, IsIOBeepSupported(), [&] { return CheckIOBeep(s.ioBeep); }},
            {&s.ioVFLum, IsIOVFLumSupported(), [&] { return CheckIOVFLum(s.ioVFLum); }},
            {&s.ioNoProtCtrl, IsIONoProtCtrlSupported(), [&] { return CheckIONoProtCtrl(s.ioNoProtCtrl); }},
            {&s.ioReverse, IsIOReverseSupported(), [&] { return CheckIOReverse(s.ioReverse); }},
            {&s.ioBacklight, IsIOBacklightSupported(), [&] { return CheckIOBacklight(s.ioBacklight); }},
            {&s.ioLibraryIndex, IsIOLibraryIndexSupported(), [&] { return CheckIOLibraryIndex(s.ioLibraryIndex); }},
            {&s.commands, IsCommandsSupported(), [&] { return CheckCommands(s.commands); }},
        },
        field);
}

void TOSetupSystemSignals::SetDefaults(DSetupSystemSignals& signals)
{
    // Going through the common base lets fields of different types share one loop. Support is not
    // asked, so signals the current version lacks are emptied as well, and so are the recipe and
    // cursor signals that CheckAll leaves out.
    for (DDataField* field : std::initializer_list<DDataField*>{
             &signals.ioDisplay, &signals.ioNewDisplay, &signals.ioPrinter, &signals.ioBeep, &signals.ioVFLum,
             &signals.ioNoProtCtrl, &signals.ioReverse, &signals.ioBacklight, &signals.ioCursorCtrl,
             &signals.ioRecipeCtrl, &signals.ioCurrentRecipe, &signals.ioLibraryIndex, &signals.commands,
             &signals.ioCursorMove, &signals.ioCurrentRecipeDirectory})
        field->SetText(std::string());
}

} // namespace td
