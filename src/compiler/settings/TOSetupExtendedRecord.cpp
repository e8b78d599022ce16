// The extended settings record (message "SN") of the newer terminals: one layout, written
// and read by the same row list, with a table of what each version leaves out, adds or
// moves. The port configurations, the port assignment, the transparent-mode and the
// multi-language settings travel inside the record through their own converters; the
// configuration strings of the internal-variables driver (controller 8) close it.

#include "compiler/blocks/TOTextLibraryTable.h"
#include "compiler/settings/SetupMemberOf.h"
#include "compiler/settings/TOPortCfg.h"
#include "compiler/settings/TOPortSel.h"
#include "compiler/settings/SettingsRecordFields.h"
#include "compiler/settings/TOSetup.h"
#include "compiler/settings/TOSetupCountry.h"
#include "compiler/settings/TOSetupMultiLanguage.h"
#include "compiler/settings/TOSetupPrinter.h"
#include "compiler/settings/TOSetupUI.h"
#include "core/ProjectAccessors.h"
#include "driverhost/CPLCDriver.h"
#include "setup/DPortConfig.h"
#include "setup/DPortSel.h"
#include "setup/DSetup.h"
#include "setup/DSetupAlarm.h"
#include "setup/DSetupClock.h"
#include "setup/DSetupCountry.h"
#include "setup/DSetupDisk.h"
#include "setup/DSetupIndex.h"
#include "setup/DSetupMultiLanguage.h"
#include "setup/DSetupNoProt.h"
#include "setup/DSetupOnline.h"
#include "setup/DSetupPrinter.h"
#include "setup/DSetupSystemSignals.h"
#include "setup/DSetupUI.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace td {

namespace {

// What a version does with the rows that differ between the four layouts.
enum class PrinterChoices { Absent, InPlace, AfterPortSelection };
// What decides whether a row exists: the version alone, the field's own support, or a terminal
// with two controllers. Each row that uses this honours only some of the values: trendStorage
// knows Supported and Always, delimiter knows Supported and TwoControllers, and any other value
// leaves the row out.
enum class Condition { Absent, Supported, Always, TwoControllers };
// The two positions lie on either side of the internal-variables rows; in both, the row also needs
// a supported signal.
enum class DimBacklight { Absent, Last, BeforeInternalVariables };

// The defaults describe the Q700_400 record, so the other layouts name only their differences, and
// the default of a new field has to suit that version. Rows carry no names and are told apart by
// position alone, so a flag that adds or drops a row moves every row after it.
struct ExtendedLayout {
    bool reverseAfterIndex = false;          // IOReverse after the index registers
    bool cursorCtrl = true;                  // row 17
    bool colours = true;                     // rows 18-20
    bool symbolNeedsAlarmConverter = false;  // row 26 is 0 without an alarm converter
    bool graphics = true;                    // rows 33-34
    PrinterChoices printerChoices = PrinterChoices::InPlace;  // rows 35-38
    bool diskAfterPrinterDisable = false;    // Size, Extension, Separator after row 39
    bool alarmBacklight = true;              // row 47
    bool endsAfterPortSelection = false;     // nothing after row 51
    bool alarmCursorColour = true;           // row 52
    Condition trendStorage = Condition::Supported;  // row 53
    bool portrait = true;                    // row 54
    bool defaultFont = true;                 // row 56
    bool cursorMove = true;                  // row 58
    Condition delimiter = Condition::Supported;  // row 67
    bool secondLanguagePart = true;          // row 69
    DimBacklight dimBacklight = DimBacklight::Last;  // row 72
    bool readsPadnet = true;                 // row 68 on upload
    bool threeClockSources = true;           // row 3 read back as "M", "P" or "2"
};

constexpr ExtendedLayout kQ700_400Layout{};

// Designated initialisers must keep the order in which ExtendedLayout declares its fields; a field
// left out keeps its default, such as the supported-only rows that have no flag of their own here.
constexpr ExtendedLayout kTaviro20Layout{
    .cursorCtrl = false,
    .colours = false,
    .symbolNeedsAlarmConverter = true,
    .graphics = false,
    .printerChoices = PrinterChoices::Absent,
    .alarmBacklight = false,
    .alarmCursorColour = false,
    .trendStorage = Condition::Absent,
    .portrait = false,
    .defaultFont = false,
    .cursorMove = false,
    .delimiter = Condition::TwoControllers,
    .secondLanguagePart = false,
    .dimBacklight = DimBacklight::BeforeInternalVariables,
    .threeClockSources = false,
};

// Always makes the trend storage row travel even when the field reports no support, unlike the
// default.
constexpr ExtendedLayout kTaviro30Layout{
    .reverseAfterIndex = true,
    .colours = false,
    .printerChoices = PrinterChoices::AfterPortSelection,
    .alarmBacklight = false,
    .alarmCursorColour = false,
    .trendStorage = Condition::Always,
    .portrait = false,
    .dimBacklight = DimBacklight::Absent,
    .threeClockSources = false,
};

// Since the record ends after the port selection, the defaults kept for later rows, such as
// portrait or dimBacklight, have no effect in this layout.
constexpr ExtendedLayout kTaviro70Layout{
    .printerChoices = PrinterChoices::Absent,
    .diskAfterPrinterDisable = true,
    .endsAfterPortSelection = true,
    .threeClockSources = false,
};

// The fixed numbers in front of the internal-variables driver's configuration strings.
constexpr std::array<int32_t, 14> kInternalVariablesNumbers = {2, 4, 8, 60, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr int32_t kConfigurationStrings = 4;
constexpr int32_t kInternalVariablesController = 8;

// The alarm SendEmail choice as the record carries it, and back.
int32_t sendEmailToCode(int32_t choice)
{
    // The codes are not a plain offset: choices 2, 3 and 4 travel as 1, 3 and 2, and anything else
    // as 0.
    return choice == 2 ? 1 : choice == 4 ? 2 : choice == 3 ? 3 : 0;
}

int32_t sendEmailFromCode(int32_t code)
{
    // Code 0 and any unknown code come back as choice 1, so choice 1 makes the round trip as 1, 0,
    // 1.
    return code == 1 ? 2 : code == 2 ? 4 : code == 3 ? 3 : 1;
}

// One pass over the rows: either appending each field through the record writer (with
// its success flag) or reading it back through the record reader (with the empty-field
// rule), so that the writer and the reader of a version can never disagree on the rows.
class RecordPass {
public:
    // Exactly one of the two optionals is filled here and stays filled for the whole pass. The row
    // methods rely on it: once m_writer is found empty they use m_reader without a test.
    RecordPass(TransferMessage& message, bool writing)
    {
        if (writing)
            m_writer.emplace(message);
        else
            m_reader.emplace(message, true);
    }

    bool IsWriting() const { return m_writer.has_value(); }
    // Reading counts as success here; a frame that ended early shows only through IsWhole.
    int32_t Result() const { return !m_writer || m_writer->Ok() ? 1 : 0; }
    // On upload: false once the frame ended before the record did.
    bool IsWhole() const { return !m_reader || m_reader->IsWhole(); }

    // A signed number (S).
    void Short(int32_t value, const std::function<void(int32_t)>& set)
    {
        // On upload the value is not used, and the setter runs only when the reader delivers a
        // number, so a field without one keeps what it had. The caller's expression for the value
        // is evaluated in both directions, though, and must therefore be harmless while reading.
        if (m_writer)
            m_writer->Short(value);
        else if (auto n = m_reader->Int())
            set(*n);
    }
    // An unsigned number (W).
    void Word(uint32_t value, const std::function<void(uint32_t)>& set)
    {
        if (m_writer)
            m_writer->Word(value);
        else if (auto n = m_reader->Unsigned())
            set(*n);
    }
    // The same for a field: the reader takes only a number the field holds.
    void Short(DInteger& field)
    {
        if (m_writer)
            m_writer->Short(field.GetValue());
        else
            m_reader->Number(field);
    }
    void Short(DUnsigned& field)
    {
        // The row is signed although the field is unsigned, hence the cast here and SignedNumber
        // on the way back.
        if (m_writer)
            m_writer->Short(int32_t(field.GetValue()));
        else
            m_reader->SignedNumber(field);
    }
    // A choice sent as its value less codeOffset.
    void Short(DEnumerated& field, int32_t codeOffset = 0)
    {
        // With an offset of 1 a field value of 2 travels as 1; the reader is handed the same
        // offset to undo it.
        if (m_writer)
            m_writer->Short(field.GetValue() - codeOffset);
        else
            m_reader->Number(field, codeOffset);
    }
    void Word(DUnsigned& field)
    {
        if (m_writer)
            m_writer->Word(field.GetValue());
        else
            m_reader->Number(field);
    }
    // A real number (R).
    void Real(DDouble& field)
    {
        if (m_writer)
            m_writer->Real(field.GetValue());
        else
            m_reader->Number(field);
    }
    // A text (T).
    void Text(const std::string& value, const std::function<void(const std::string&)>& set)
    {
        if (m_writer)
            m_writer->Text(value);
        else if (auto text = m_reader->Text())
            set(*text);
    }
    void Text(DString& field)
    {
        if (m_writer)
            m_writer->Text(field.GetTextValue());
        else
            m_reader->Text(field);
    }
    // A text held in the ANSI code page, carried in the OEM code page.
    void OemText(DString& field)
    {
        if (m_writer)
            m_writer->OemText(field);
        else
            m_reader->OemText(field);
    }
    // Row 3, the clock source; threeSources reads "2" back as the second controller.
    void ClockSource(Terminal* terminal, DUnsigned& source, bool threeSources)
    {
        // The writer works from the terminal and ignores threeSources, which matters on upload
        // alone.
        if (m_writer)
            m_writer->ClockSource(terminal, source.GetValue());
        else
            m_reader->ClockSource(source, threeSources ? SettingsRecordReader::ClockTexts::TwoSources
                                                       : SettingsRecordReader::ClockTexts::PlainP);
    }
    // A yes/no field (YN).
    void YesNo(DBoolean& field)
    {
        if (m_writer)
            m_writer->YesNo(field.GetValue());
        else
            m_reader->YesNo(field);
    }
    // An IO field: the terminal's address text; takeEmpty sets the IO from an empty field.
    void IO(DIOValue& io, bool takeEmpty = false)
    {
        // The takeEmpty choice concerns reading only; an empty address is written like any other.
        if (m_writer)
            m_writer->IO(io);
        else
            m_reader->IO(io, takeEmpty);
    }
    // A part a sub-converter writes or reads, only while the success flag is set.
    void Part(const std::function<int32_t()>& write, const std::function<int32_t()>& read)
    {
        // After a failed row the sub-converter is not called at all, so it adds nothing more to
        // the message; a return of 0 from it counts as a failed row. On upload the result of read
        // is dropped.
        if (m_writer) {
            if (m_writer->Ok())
                m_writer->Part(write() != 0);
        } else {
            read();
        }
    }
    // A part written whatever the success flag says; a failure still clears it.
    void AlwaysPart(const std::function<int32_t()>& write, const std::function<int32_t()>& read)
    {
        if (m_writer)
            m_writer->Part(write() != 0);
        else
            read();
    }

private:
    std::optional<SettingsRecordWriter> m_writer;
    std::optional<SettingsRecordReader> m_reader;
};

template <class Converter>
Converter* converterOf(TObject* converter)
{
    // A null converter gives null just as one of another type does, so callers need a single test
    // for both.
    return dynamic_cast<Converter*>(converter);
}

// Rows 70-71: fixed numbers, then the four configuration strings of controller 8's driver.
// On upload the driver takes its defaults and then each non-empty text as the value of
// the string of the same index; when it refuses one, its configuration as it was before
// is put back, so a refused record changes nothing.
void internalVariables(RecordPass& pass)
{
    // On upload the empty setter drops these numbers; they are read only to reach the strings
    // behind them.
    for (int32_t number : kInternalVariablesNumbers)
        pass.Short(number, [](int32_t) {});
    // A missing driver does not shorten the record: four empty texts are written, and on upload
    // the texts are read and dropped, so the rows that follow stay in their places.
    CPLCDriver* driver = GetPlcDriver(kInternalVariablesController);
    std::array<std::string, kConfigurationStrings> texts;
    for (int32_t i = 0; i < kConfigurationStrings; ++i) {
        std::string name;
        // The driver is asked only when writing. On upload the texts start empty, so one that is
        // still empty afterwards means that no value arrived for that string.
        if (pass.IsWriting() && driver)
            driver->GetConfigurationString(short(i), name, texts[size_t(i)]);
        pass.Text(texts[size_t(i)], [&texts, i](const std::string& text) { texts[size_t(i)] = text; });
    }
    // A record cut short before its last string leaves the driver as it was.
    if (pass.IsWriting() || !driver || !pass.IsWhole())
        return;

    std::vector<std::pair<std::string, std::string>> before;
    // The snapshot runs over the driver's own count of strings, not just the four of the record,
    // because apply starts from the driver's defaults and sets only the strings it is given.
    const int32_t count = driver->GetNoOfConfigurationStrings();
    for (int32_t i = 0; i < count; ++i) {
        std::string name, value;
        if (driver->GetConfigurationString(short(i), name, value))
            before.emplace_back(std::move(name), std::move(value));
    }
    const auto apply = [driver](const std::vector<std::pair<std::string, std::string>>& strings) {
        driver->SetDefaultConfiguration();
        bool accepted = true;
        // The call stands in front of the flag on purpose: in the other order the short-circuit
        // would stop offering strings after the first refusal.
        for (const auto& [name, value] : strings)
            accepted = driver->SetConfigurationString(name, value) > 0 && accepted;
        // The driver may judge the strings only once they are all in.
        return driver->EndConfigurationStrings() > 0 && accepted;
    };
    // The whole list is built before apply runs, so leaving early for a string the driver lacks
    // happens before anything has been set.
    std::vector<std::pair<std::string, std::string>> received;
    for (int32_t i = 0; i < kConfigurationStrings; ++i) {
        // An empty text leaves its string at the driver's default rather than at its former value,
        // because apply resets first. Four empty texts thus amount to a reset to the defaults.
        if (texts[size_t(i)].empty())
            continue;
        // A text for a string the driver lacks is refused like any other.
        std::string name, value;
        // The text is paired with the name the driver gives for this index, since strings are set
        // by name while the record knows them by position.
        if (i >= count || !driver->GetConfigurationString(short(i), name, value))
            return;
        received.emplace_back(std::move(name), texts[size_t(i)]);
    }
    // The restore takes the same path as the new values, defaults first and then every string of
    // the snapshot.
    if (!apply(received))
        apply(before);
}

// The record of one version, in its layout; the same rows write and read.
int32_t extendedRecord(TOSetup& version, const ExtendedLayout& layout, TransferMessage& message, DSetup& settings,
                       bool writing)
{
    auto* signals = SetupMemberOf<DSetupSystemSignals>(settings, DSetup::SystemSignals);
    auto* index = SetupMemberOf<DSetupIndex>(settings, DSetup::Index);
    auto* country = SetupMemberOf<DSetupCountry>(settings, DSetup::Country);
    auto* clock = SetupMemberOf<DSetupClock>(settings, DSetup::Clock);
    auto* noProt = SetupMemberOf<DSetupNoProt>(settings, DSetup::NoProt);
    auto* ui = SetupMemberOf<DSetupUI>(settings, DSetup::UI);
    auto* alarm = SetupMemberOf<DSetupAlarm>(settings, DSetup::Alarm);
    auto* printer = SetupMemberOf<DSetupPrinter>(settings, DSetup::Printer);
    auto* disk = SetupMemberOf<DSetupDisk>(settings, DSetup::Disk);
    auto* rs232 = SetupMemberOf<DPortConfig>(settings, DSetup::RS232);
    auto* rs422 = SetupMemberOf<DPortConfig>(settings, DSetup::RS422);
    auto* ports = SetupMemberOf<DPortSel>(settings, DSetup::PortSel);
    auto* online = SetupMemberOf<DSetupOnline>(settings, DSetup::Online);
    DSetupMultiLanguage* languages = settings.GetMultiLanguage();
    Terminal* terminal = version.GetTerminal();
    // This test stands before the pass is created, so a missing member means that no row is
    // written or read. The disk settings are demanded only by the layout that carries them, and
    // languages is left out because its rows are skipped when it is null.
    if (!terminal || !signals || !index || !country || !clock || !noProt || !ui || !alarm || !printer || !rs232 ||
        !rs422 || !ports || !online || (layout.diskAfterPrinterDisable && !disk))
        return 0;
    // These four are required whatever the layout. The converters for the alarm, the port
    // configurations, the multi-language settings and the transparent mode are tested at their own
    // rows, where a missing one costs only that row or part.
    auto* countryCodes = converterOf<TOSetupCountry>(terminal->GetTOSetupCountry());
    auto* printerCodes = converterOf<TOSetupPrinter>(terminal->GetTOSetupPrinter());
    auto* uiCodes = converterOf<TOSetupUI>(terminal->GetTOSetupUI());
    auto* portSel = converterOf<TOPortSel>(terminal->GetTOPortSel());
    if (!countryCodes || !printerCodes || !uiCodes || !portSel)
        return 0;
    const bool twoControllers = terminal->SupportsTwoControllers();

    RecordPass pass(message, writing);
    // An unsupported signal takes no place in the record, so the following rows move up. The
    // reader makes the same test and therefore has to run with the same support as the writer.
    const auto supportedIO = [&pass](DIOValue& io) {
        if (io.IsSupported())
            pass.IO(io);
    };
    // Ties a field to its pair of code conversions. While writing, toCode supplies the number; on
    // upload fromCode stores it, and the result of toCode goes unused.
    const auto printerCode = [&pass](DEnumerated& field, int32_t (TOSetupPrinter::*toCode)(DEnumerated&),
                                     int32_t (TOSetupPrinter::*fromCode)(int32_t, DEnumerated&),
                                     TOSetupPrinter& codes) {
        pass.Short((codes.*toCode)(field), [&](int32_t code) { (codes.*fromCode)(code, field); });
    };
    // One list for both places where these rows can stand, so their order is the same in each
    // layout that has them. A choice the printer settings do not support is left out without a
    // gap.
    const auto printerChoices = [&] {
        const std::array<std::pair<DEnumerated*, std::pair<int32_t (TOSetupPrinter::*)(DEnumerated&),
                                                            int32_t (TOSetupPrinter::*)(int32_t, DEnumerated&)>>,
                         4>
            choices = {{
                {&printer->printerType, {&TOSetupPrinter::PrinterTypeToCode, &TOSetupPrinter::PrinterTypeFromCode}},
                {&printer->paperType, {&TOSetupPrinter::PaperTypeToCode, &TOSetupPrinter::PaperTypeFromCode}},
                {&printer->textOrientation,
                 {&TOSetupPrinter::TextOrientationToCode, &TOSetupPrinter::TextOrientationFromCode}},
                {&printer->screenDump, {&TOSetupPrinter::ScreenDumpToCode, &TOSetupPrinter::ScreenDumpFromCode}},
            }};
        for (const auto& [field, codes] : choices) {
            if (field->IsSupported())
                printerCode(*field, codes.first, codes.second, *printerCodes);
        }
    };
    const auto portConfig = [&](TObject* converter, DPortConfig& config) {
        // A port without a converter adds nothing to the record and counts as success, so it does
        // not spoil the result for the other rows.
        auto* port = converterOf<TOPortCfg>(converter);
        pass.AlwaysPart([&] { return port ? port->WriteConfig(message, config) : 1; },
                        [&] { return port ? port->ReadConfig(message, config) : 1; });
    };

    // Rows 1-16.
    pass.Short(countryCodes->LanguageToCode(country->language.GetValue()),
               [&](int32_t code) { countryCodes->LanguageFromCode(code, country->language); });
    pass.Short(countryCodes->CharacterSetToCode(country->characterSet.GetValue()),
               [&](int32_t code) { countryCodes->CharacterSetFromCode(code, country->characterSet); });
    // Three sources need both the layout's flag and a second controller; on a terminal with one
    // controller even the Q700_400 layout reads with the PlainP texts.
    pass.ClockSource(terminal, clock->useTermClock, layout.threeClockSources && twoControllers);
    pass.YesNo(clock->dumpToDevice);
    // Here an empty field is a value of its own and is stored, while for the signals below it
    // leaves the IO as it was.
    pass.IO(clock->ioDump, true);
    pass.Short(clock->interval);
    pass.Text(clock->dateFormat);
    pass.Text(clock->timeFormat);
    pass.IO(signals->ioDisplay);
    pass.IO(signals->ioNewDisplay);
    pass.IO(signals->ioBeep);
    // No count goes ahead of the registers, so both directions depend on the same length of the
    // list.
    for (auto& io : index->registers)
        pass.IO(io);
    // Only the position depends on the flag; the signal must still be supported to get a row.
    if (layout.reverseAfterIndex)
        supportedIO(signals->ioReverse);
    pass.IO(signals->ioBacklight);
    pass.IO(signals->ioLibraryIndex);
    pass.IO(noProt->noProtCtrl);
    pass.IO(noProt->noProtOn);
    // Rows 17-20.
    if (layout.cursorCtrl)
        pass.IO(signals->ioCursorCtrl);
    if (layout.colours) {
        pass.Word(ui->bgColor);
        pass.Word(ui->fgColor);
        pass.Word(ui->windowColor);
    }
    // Rows 21-32.
    pass.YesNo(online->onlineTimeCh);
    pass.YesNo(ui->beep);
    pass.YesNo(ui->repeat);
    pass.IO(alarm->ioActive);
    pass.IO(alarm->ioUnAck);
    // Without an alarm converter the row keeps its place with a 0 that is ignored on upload, so
    // the list length still lands in the row after it.
    if (layout.symbolNeedsAlarmConverter && !terminal->GetTOSetupAlarm())
        pass.Short(0, [](int32_t) {});
    else
        pass.Short(alarm->symbol.GetTerminalCode(), [&](int32_t code) { alarm->symbol.SetFromTerminalCode(code); });
    pass.Short(alarm->listLength);
    // The address goes together with listClearReset through the version's own PutIO and GetIO,
    // which a plain IO row cannot do.
    pass.Part([&] { return version.PutIO(message, alarm->ioListClear, alarm->listClearReset); },
              [&] { return version.GetIO(message, alarm->ioListClear, alarm->listClearReset); });
    pass.Word(ui->screenSaveTime);
    printerCode(printer->newLine, &TOSetupPrinter::NewLineToCode, &TOSetupPrinter::NewLineFromCode, *printerCodes);
    pass.Short(printer->pageLength);
    printerCode(printer->handshake, &TOSetupPrinter::HandshakeToCode, &TOSetupPrinter::HandshakeFromCode,
                *printerCodes);
    // Rows 33-39.
    if (layout.graphics) {
        printerCode(printer->grSize, &TOSetupPrinter::GrSizeToCode, &TOSetupPrinter::GrSizeFromCode, *printerCodes);
        // Travels as its value less 1.
        pass.Short(printer->grOrientation, 1);
    }
    // The printer choices stand here or after the port selection or nowhere; since the layout
    // holds a single value, they cannot travel twice.
    if (layout.printerChoices == PrinterChoices::InPlace)
        printerChoices();
    pass.IO(printer->ioPrinterDisable);
    if (layout.diskAfterPrinterDisable) {
        // The disk pointer was tested at the top for this layout. These rows carry what
        // TOSetupDisk itself does not send: with its defaults they hold 128, SKV and, as the
        // number of the semicolon, 59.
        pass.Short(disk->size);
        pass.Text(disk->extension);
        pass.Word(disk->separator);
    }
    // Rows 40-48: summer time, commands, recipe signals, key delay, alarm backlight.
    for (auto [wday, order, month] : {std::tuple<DEnumerated*, DEnumerated*, DEnumerated*>{&clock->startWDay,
                                                                                          &clock->startOrderWDay,
                                                                                          &clock->startMonth},
                                      {&clock->endWDay, &clock->endOrderWDay, &clock->endMonth}}) {
        // The start and the end of summer time use the same order of fields: weekday, its order in
        // the month, month, then adjustment and hour.
        for (DEnumerated* choice : {wday, order, month})
            pass.Short(*choice);
        // Comparing the pointer tells the start from the end. Adjustment and hour are handled here
        // because they are not choices and so do not fit into the tuple of DEnumerated pointers.
        if (wday == &clock->startWDay) {
            pass.Real(clock->startAdjust);
            pass.Word(clock->startHour);
        } else {
            pass.Real(clock->endAdjust);
            pass.Word(clock->endHour);
        }
    }
    pass.OemText(signals->commands);
    pass.IO(signals->ioRecipeCtrl);
    pass.Word(ui->keyDelayTime);
    // The code conversion belongs to the version, so the same backlight choice may travel as
    // different numbers in different versions.
    if (layout.alarmBacklight)
        pass.Short(version.BacklightToCode(alarm->backlight.GetValue()),
                   [&](int32_t code) { alarm->backlight.SetValue(version.BacklightFromCode(code)); });
    pass.IO(signals->ioCurrentRecipe);
    // Rows 49-51: written whatever the success flag says.
    portConfig(terminal->GetTOPortCfgRS232(), *rs232);
    portConfig(terminal->GetTOPortCfgRS422(), *rs422);
    // The port assignment of the first controller goes here for every layout; the second
    // controller's follows further down, where the layout goes on and the terminal has two.
    pass.AlwaysPart([&] { return portSel->WritePortSel(message, *ports); },
                    [&] { return portSel->ReadPortSel(message, *ports); });
    // Nothing below applies to this layout, not even the two-controller and internal-variables
    // rows of a terminal that supports them.
    if (layout.endsAfterPortSelection)
        return pass.Result();
    if (layout.printerChoices == PrinterChoices::AfterPortSelection)
        printerChoices();
    // Rows 52-58.
    if (layout.alarmCursorColour)
        pass.Word(alarm->alarmCursorColor);
    if (layout.trendStorage == Condition::Always ||
        (layout.trendStorage == Condition::Supported && ui->trendStorage.IsSupported()))
        pass.Short(uiCodes->TrendStorageToCode(ui->trendStorage),
                   [&](int32_t code) { uiCodes->TrendStorageFromCode(code, ui->trendStorage); });
    // Orientation is taken from the terminal, not from the settings, as 1 for portrait and 0
    // otherwise. On upload the number accordingly goes to SetUploadedOrientation and leaves the
    // settings object alone.
    if (layout.portrait && terminal->SendsOrientation())
        pass.Short(terminal->IsPortrait() ? 1 : 0, [](int32_t portrait) { SetUploadedOrientation(portrait); });
    supportedIO(alarm->ioEnableAlarms);
    // Nothing in the record marks a missing row, so this test must give the same answer for
    // writing and reading or the fields behind it would be read one place off.
    if (layout.defaultFont && alarm->defaultFont.IsSupported())
        pass.Word(uint32_t(alarm->defaultFont.GetFontIndex()),
                  [&](uint32_t n) { alarm->defaultFont.SetFontIndex(int32_t(n)); });
    // The codes run from 0 to 3, so the cast loses nothing when writing; a number outside 1 to 3
    // is read back as choice 1.
    if (alarm->sendEmail.IsSupported())
        pass.Word(uint32_t(sendEmailToCode(alarm->sendEmail.GetValue())),
                  [&](uint32_t n) { alarm->sendEmail.SetValue(sendEmailFromCode(int32_t(n))); });
    if (layout.cursorMove)
        supportedIO(signals->ioCursorMove);
    // Rows 59-69.
    auto* multiLanguage = converterOf<TOSetupMultiLanguage>(terminal->GetTOSetupMultiLanguage());
    // The multi-language settings are split: this part needs the converter and the settings
    // object, the second one near the end also needs a text library that supports Unicode tables.
    if (multiLanguage && languages)
        pass.Part([&] { return multiLanguage->WriteFirstPart(message, *languages); },
                  [&] { return multiLanguage->ReadFirstPart(message, *languages); });
    if (signals->ioCurrentRecipeDirectory.IsSupported())
        pass.IO(signals->ioCurrentRecipeDirectory, true);
    // With a single controller this whole block is absent: the second controller's port
    // assignment, its clock output and the transparent mode.
    if (twoControllers) {
        pass.Part([&] { return portSel->WritePLC2(message, *ports); },
                  [&] { return portSel->ReadPLC2(message, *ports); });
        pass.YesNo(clock->dumpToDevice2);
        pass.IO(clock->ioDump2, true);
        pass.Short(clock->interval2);
        // Only the general WriteFields and ReadFields are needed, so the base type is enough; a
        // missing converter or member drops just this part.
        auto* transparent = converterOf<TOSetupObject>(terminal->GetTOSetupTranspCfg());
        DBase* transpCfg = settings.GetMember(DSetup::TranspCfg);
        if (transparent && transpCfg)
            pass.Part([&] { return transparent->WriteFields(message, *transpCfg); },
                      [&] { return transparent->ReadFields(message, *transpCfg); });
    }
    if (signals->ioPrinterStatus.IsSupported())
        pass.IO(signals->ioPrinterStatus, true);
    // Where the layout says TwoControllers, the terminal decides and the field's own support is
    // not asked.
    if ((layout.delimiter == Condition::Supported && ui->delimiter.IsSupported()) ||
        (layout.delimiter == Condition::TwoControllers && twoControllers))
        pass.Text(uiCodes->DelimiterToText(ui->delimiter),
                  [&](const std::string& text) { uiCodes->DelimiterFromText(text, ui->delimiter); });
    // The flag governs upload alone: a layout that cleared it would still write this part.
    if (layout.readsPadnet || writing)
        pass.Part([&] { return portSel->WritePadnet(message, *ports); },
                  [&] { return portSel->ReadPadnet(message, *ports); });
    auto* textTables = converterOf<TOTextLibraryTable>(terminal->GetTOTextLibraryTable());
    if (layout.secondLanguagePart && multiLanguage && languages && textTables && textTables->SupportsUnicodeTables())
        pass.Part([&] { return multiLanguage->WriteSecondPart(message, *languages); },
                  [&] { return multiLanguage->ReadSecondPart(message, *languages); });
    // The same signal can stand on either side of the internal-variables rows, and the layout
    // picks one side, so it is written at most once.
    if (layout.dimBacklight == DimBacklight::BeforeInternalVariables && signals->ioDimBackLight.IsSupported())
        pass.IO(signals->ioDimBackLight, true);
    // Rows 70-72.
    if (terminal->SupportsInternalVariables())
        internalVariables(pass);
    if (layout.dimBacklight == DimBacklight::Last && signals->ioDimBackLight.IsSupported())
        pass.IO(signals->ioDimBackLight, true);
    // When writing, a single failed row makes this 0; when reading, it is 1 however many fields
    // arrived.
    return pass.Result();
}

} // namespace

int32_t TOSetup_TAVIRO20::WriteSettings(TransferMessage& message, DSetup& settings)
{
    // The caller gets 0 both for a missing member or converter and for a row that could not be
    // written.
    return extendedRecord(*this, kTaviro20Layout, message, settings, true);
}

int32_t TOSetup_TAVIRO20::ReadSettings(TransferMessage& message, DSetup& settings)
{
    // The result is dropped, so the upload reports 1 even when a missing member or converter kept
    // every field unread.
    extendedRecord(*this, kTaviro20Layout, message, settings, false);
    return 1;
}

int32_t TOSetup_TAVIRO30::WriteSettings(TransferMessage& message, DSetup& settings)
{
    return extendedRecord(*this, kTaviro30Layout, message, settings, true);
}

int32_t TOSetup_TAVIRO30::ReadSettings(TransferMessage& message, DSetup& settings)
{
    // Must name the same layout as WriteSettings above, or the rows would be read in other places
    // than they were written.
    extendedRecord(*this, kTaviro30Layout, message, settings, false);
    return 1;
}

int32_t TOSetup_TAVIRO70::WriteSettings(TransferMessage& message, DSetup& settings)
{
    // This version also returns 0 when the settings have no disk member, which the others do not
    // require.
    return extendedRecord(*this, kTaviro70Layout, message, settings, true);
}

int32_t TOSetup_TAVIRO70::ReadSettings(TransferMessage& message, DSetup& settings)
{
    extendedRecord(*this, kTaviro70Layout, message, settings, false);
    return 1;
}

int32_t TOSetup_Q700_400::WriteSettings(TransferMessage& message, DSetup& settings)
{
    // Apart from the rows that depend on the terminal or on a field's support, this version leaves
    // out only the layout's variants meant for others: the early reverse signal and the disk rows.
    return extendedRecord(*this, kQ700_400Layout, message, settings, true);
}

int32_t TOSetup_Q700_400::ReadSettings(TransferMessage& message, DSetup& settings)
{
    extendedRecord(*this, kQ700_400Layout, message, settings, false);
    return 1;
}

} // namespace td
