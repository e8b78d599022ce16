#include "compiler/settings/TOSetupSystemSignals.h"

#include "setup/DSetupSystemSignals.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"

#include <string>

namespace td {

namespace {

constexpr int32_t kTextTooLong = 1015;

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

int32_t TOSetupSystemSignals::Put(TransferMessage& message, DBase& object)
{
    auto* signals = dynamic_cast<DSetupSystemSignals*>(&object);
    return signals ? WriteFields(message, *signals) : 0;
}

int32_t TOSetupSystemSignals::Get(TransferMessage& message, DBase& object)
{
    auto* signals = dynamic_cast<DSetupSystemSignals*>(&object);
    return signals ? ReadFields(message, *signals) : 0;
}

bool TOSetupSystemSignals::isSupported(int signal)
{
    const char cell = kSupport[signal][GetColumn() - 'A'];
    return cell == 'x' || (cell == 't' && !GetTerminal()->HasTouchScreen());
}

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

int32_t TOSetupSystemSignals::CheckIOLibraryIndex(DIOValue& io)
{
    return IsIOLibraryIndexSupported() ? CheckWordSignal(io) : kNothingToCheck;
}

int32_t TOSetupSystemSignals::CheckCommands(DDataField& commands)
{
    return int32_t(commands.GetTextValue().size()) > GetCommandsMaxLength() ? kTextTooLong : 0;
}

int32_t TOSetupSystemSignals::GetCommandsMaxLength()
{
    const TDisplay* display = GetTerminal()->GetDisplay();
    return display ? display->GetTextColumns() : 0;
}

int32_t TOSetupSystemSignals::CheckAll(DSetupSystemSignals& signals, DDataField** field)
{
    using Predicate = bool (TOSetupSystemSignals::*)();
    using Check = int32_t (TOSetupSystemSignals::*)(DIOValue&);
    const struct {
        Predicate supported;
        Check check;
        DIOValue* io;
    } steps[] = {
        {&TOSetupSystemSignals::IsIODisplaySupported, &TOSetupSystemSignals::CheckIODisplay, &signals.ioDisplay},
        {&TOSetupSystemSignals::IsIONewDisplaySupported, &TOSetupSystemSignals::CheckIONewDisplay, &signals.ioNewDisplay},
        {&TOSetupSystemSignals::IsIOPrinterSupported, &TOSetupSystemSignals::CheckIOPrinter, &signals.ioPrinter},
        {&TOSetupSystemSignals::IsIOBeepSupported, &TOSetupSystemSignals::CheckIOBeep, &signals.ioBeep},
        {&TOSetupSystemSignals::IsIOVFLumSupported, &TOSetupSystemSignals::CheckIOVFLum, &signals.ioVFLum},
        {&TOSetupSystemSignals::IsIONoProtCtrlSupported, &TOSetupSystemSignals::CheckIONoProtCtrl, &signals.ioNoProtCtrl},
        {&TOSetupSystemSignals::IsIOReverseSupported, &TOSetupSystemSignals::CheckIOReverse, &signals.ioReverse},
        {&TOSetupSystemSignals::IsIOBacklightSupported, &TOSetupSystemSignals::CheckIOBacklight, &signals.ioBacklight},
        {&TOSetupSystemSignals::IsIOLibraryIndexSupported, &TOSetupSystemSignals::CheckIOLibraryIndex,
         &signals.ioLibraryIndex},
    };
    for (const auto& step : steps) {
        if (!(this->*step.supported)())
            continue;
        if (const int32_t code = (this->*step.check)(*step.io)) {
            if (field)
                *field = step.io;
            return code;
        }
    }
    if (!IsCommandsSupported())
        return 0;
    const int32_t code = CheckCommands(signals.commands);
    if (code != 0 && field)
        *field = &signals.commands;
    return code;
}

void TOSetupSystemSignals::SetDefaults(DSetupSystemSignals& signals)
{
    for (DDataField* field : std::initializer_list<DDataField*>{
             &signals.ioDisplay, &signals.ioNewDisplay, &signals.ioPrinter, &signals.ioBeep, &signals.ioVFLum,
             &signals.ioNoProtCtrl, &signals.ioReverse, &signals.ioBacklight, &signals.ioCursorCtrl,
             &signals.ioRecipeCtrl, &signals.ioCurrentRecipe, &signals.ioLibraryIndex, &signals.commands,
             &signals.ioCursorMove, &signals.ioCurrentRecipeDirectory})
        field->SetText(std::string());
}

} // namespace td
