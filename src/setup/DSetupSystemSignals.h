#pragma once
// The system signals: the PLC signals through which controller and terminal exchange the
// current and the requested display, printer busy and status, buzzer, luminance, reverse
// screen, backlight and dimmed backlight, cursor control and movement, recipe control,
// current recipe and its directory and the text-library index, and a line of terminal
// commands. Which signals a model has, and whether each must be a bit or a word signal,
// the model's system-signals converter decides.

#include "core/fields/DFIODisplay.h"
#include "core/fields/DFIOPrinter.h"
#include "core/fields/DIOValue.h"
#include "compiler/settings/TOSetupSystemSignals.h"
#include "setup/SetupRecord.h"

namespace td {

class DSetupSystemSignals : public SetupRecord<DSetupSystemSignals, TOSetupSystemSignals> {
public:
    static constexpr int32_t kTypeId = 85;

    // The signal fields: each asks the converter whether the model has it and checks a
    // candidate address with the converter's check of the field.
#define TD_SIGNAL_FIELD(Name, Base, Keyword)                                                      \
    class Name : public Base {                                                                     \
    public:                                                                                        \
        const char* GetKeyword() const override { return Keyword; }                                \
        bool IsSupported() const override;                                                         \
        bool IsValidIO(const DIOValue& candidate) const override;                                  \
        bool PrintsDatatype() const override { return true; }                                      \
    };
    // The display register takes word data types only, as the system words do.
    class WordDisplayField : public DFIODisplay {
    public:
        bool IsDatatypeSupported(uint32_t datatype) const override;
    };
    TD_SIGNAL_FIELD(IODisplayField, WordDisplayField, "IODisplay")
    TD_SIGNAL_FIELD(IONewDisplayField, DIOValueSystem, "IONewDisplay")
    TD_SIGNAL_FIELD(IOPrinterField, DFIOPrinter, "IOPrinter")
    TD_SIGNAL_FIELD(IOBeepField, DIOValueSystem, "IOBeep")
    TD_SIGNAL_FIELD(IOVFLumField, DIOValue, "IOVFLum")
    TD_SIGNAL_FIELD(IONoProtCtrlField, DIOValueSystem, "IONoProtCtrl")
    TD_SIGNAL_FIELD(IOReverseField, DIOValue, "IOReverse")
    TD_SIGNAL_FIELD(IOBacklightField, DIOValue, "IOBacklight")
    TD_SIGNAL_FIELD(IOCursorCtrlField, DIOValueSystem, "IOCursorCtrl")
    TD_SIGNAL_FIELD(IOCursorMoveField, DIOValueSystem, "IOCursorMove")
    TD_SIGNAL_FIELD(IORecipeCtrlField, DIOValueSystem, "IORecipeCtrl")
    TD_SIGNAL_FIELD(IOCurrentRecipeField, DIOValueSystem, "IOCurrentRecipe")
    TD_SIGNAL_FIELD(IOLibraryIndexField, DIOValueSystem, "IOLibraryIndex")
    // The keyword is spelled so in every project file.
    TD_SIGNAL_FIELD(IOCurrentRecipeDirectoryField, DIOValue, "IOCurrentRecipeDiretory")
    TD_SIGNAL_FIELD(IOPrinterStatusField, DIOValueSystem, "IOPrinterStatus")
    TD_SIGNAL_FIELD(IODimBackLightField, DIOValueSystem, "IODimBackLight")
#undef TD_SIGNAL_FIELD

    // Terminal commands, at most as long as the display is wide.
    class CommandField : public DString {
    public:
        const char* GetKeyword() const override { return "Commands"; }
        bool IsSupported() const override;
        bool IsValidText(std::string_view text) const override;
        size_t GetMaxLength() const override;
    };

    DSetupSystemSignals();
    // Enumerator order, which is the file order: the commands stand between the library
    // index and the cursor movement. The no-protocol control signal takes no part in
    // comparisons and terminal-change resets.
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    IODisplayField ioDisplay;
    IONewDisplayField ioNewDisplay;
    IOPrinterField ioPrinter;
    IOBeepField ioBeep;
    IOVFLumField ioVFLum;
    IONoProtCtrlField ioNoProtCtrl;
    IOReverseField ioReverse;
    IOBacklightField ioBacklight;
    IOCursorCtrlField ioCursorCtrl;
    IOCursorMoveField ioCursorMove;
    IORecipeCtrlField ioRecipeCtrl;
    IOCurrentRecipeField ioCurrentRecipe;
    IOLibraryIndexField ioLibraryIndex;
    CommandField commands;
    IOCurrentRecipeDirectoryField ioCurrentRecipeDirectory;
    IOPrinterStatusField ioPrinterStatus;
    IODimBackLightField ioDimBackLight;
};

} // namespace td
