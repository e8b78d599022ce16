// The settings record ("SU") of the Q700 line: the base record of TOSetup_Q700, the
// fields each later version appends, the TOSetup_Q900 record with its printer codes and
// IO texts as stored, and the short record of the Q50 terminals. Writers keep one success
// flag: once an append fails nothing more of the record is appended, while the parts that
// other converters append are still handed to them. Readers read in the writers' order
// with the writers' conditions; a field that arrived empty, or that a cut frame lacks,
// leaves its setting unchanged.

#include "compiler/settings/TOSetup.h"

#include "compiler/SharedConversions.h"
#include "compiler/settings/SettingsRecordFields.h"
#include "compiler/settings/PortValueCodes.h"
#include "compiler/settings/SerialLineRecord.h"
#include "compiler/settings/TOPLCPort.h"
#include "compiler/settings/TOPTNPort.h"
#include "compiler/settings/TONetPort.h"
#include "compiler/settings/TOPortCfg.h"
#include "compiler/settings/TOPortSel.h"
#include "compiler/settings/TOSetupAlarm.h"
#include "compiler/settings/TOSetupCardMemory.h"
#include "compiler/settings/TOSetupCountry.h"
#include "compiler/settings/TOSetupIndex.h"
#include "compiler/settings/TOSetupPrinter.h"
#include "compiler/settings/TOSetupSystemSignals.h"
#include "core/fields/DFColor.h"
#include "setup/DNetPort.h"
#include "setup/DPLCPort.h"
#include "setup/DPTNPort.h"
#include "setup/DPortConfig.h"
#include "setup/DPortSel.h"
#include "setup/DSetup.h"
#include "setup/DSetupAlarm.h"
#include "setup/DSetupClock.h"
#include "setup/DSetupCountry.h"
#include "setup/DSetupDisk.h"
#include "setup/DSetupExpansionPorts.h"
#include "setup/DSetupIndex.h"
#include "setup/DSetupOnline.h"
#include "setup/DSetupPrinter.h"
#include "setup/DSetupSystemSignals.h"
#include "setup/DSetupUI.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace td {

namespace {

// The settings member of a number, as its class.
template <class Member>
Member& member(DSetup& settings, int32_t number)
{
    // The cast is not checked at run time, so each call must pair the number with the class stored
    // under it, as in DSetup::Clock with DSetupClock. The result refers to the settings' own
    // member, so a reader changes it in place.
    return static_cast<Member&>(*settings.GetMember(number));
}

template <class Converter>
Converter* converterOf(TObject* converter)
{
    // Null comes back both when the terminal has no such converter and when it has one of another
    // class, so callers treat the two cases alike.
    return dynamic_cast<Converter*>(converter);
}

// An IO field in the terminal's notation, or as the project stores it.
void writeIO(SettingsRecordWriter& out, DIOValue& io, bool stored)
{
    if (stored)
        out.IOAsStored(io);
    else
        out.IO(io);
}

void readIO(SettingsRecordReader& in, DIOValue& io, bool stored, bool takeEmpty = false)
{
    // Writer and reader must get the same stored flag, or one side would take the other's
    // notation. Only the clock's dump register asks for takeEmpty; the other IO fields keep their
    // setting when the field is empty.
    if (stored)
        in.IOAsStored(io, takeEmpty);
    else
        in.IO(io, takeEmpty);
}

// The line of a port (baud rate, parity, stop and data bits), then its station and port
// codes (rows 29-34 and 35-40).
void writePort(SettingsRecordWriter& out, Terminal* terminal, DCommPort& port, uint32_t station, int32_t portCode)
{
    // WriteSerialLine appends to the message directly and does not see the writer's flag, so the
    // flag is tested here first. Part then takes the result into the flag, and after a failure the
    // two codes below are not appended.
    if (out.Ok())
        out.Part(WriteSerialLine(out.Message(), terminal, {port.baudrate, port.parity, port.stopBits, port.dataBits},
                                 ParityToCode(port.parity.GetValue())));
    out.Short(int32_t(station));
    out.Short(portCode);
}

void readPort(SettingsRecordReader& in, Terminal* terminal, DCommPort& port, DUnsigned& station)
{
    // ReadSerialLine works on the message itself, so a frame already cut short must be caught
    // before it is called. The whole port then keeps its values.
    if (!in.IsWhole())
        return;
    // The parity arrives as a code; the lambda stores it through ParityFromCode, the counterpart
    // of the ParityToCode call in writePort.
    ReadSerialLine(in.Message(), terminal, {port.baudrate, port.parity, port.stopBits, port.dataBits},
                   [&](int32_t code) { ParityFromCode(code, port.parity); });
    in.Number(station);
    if (auto code = in.Int())
        ThreeValueFromCode(*code, port.port);
}

// The language and character set codes of the country converter (rows 2 and 3).
void writeCountry(SettingsRecordWriter& out, Terminal* terminal, DSetupCountry& country)
{
    auto* rules = converterOf<TOSetupCountry>(terminal->GetTOSetupCountry());
    // Both fields are written even without a country converter, as 0, so that the fields after
    // them keep their positions.
    out.Short(rules ? rules->LanguageToCode(country.language.GetValue()) : 0);
    out.Short(rules ? rules->CharacterSetToCode(country.characterSet.GetValue()) : 0);
}

void readCountry(SettingsRecordReader& in, Terminal* terminal, DSetupCountry& country)
{
    auto* rules = converterOf<TOSetupCountry>(terminal->GetTOSetupCountry());
    // The field is taken from the message before rules is tested. Testing rules first would leave
    // the field unread on a model without the converter, and the character set would then be read
    // from the language's field.
    if (auto code = in.Int(); code && rules)
        rules->LanguageFromCode(*code, country.language);
    if (auto code = in.Int(); code && rules)
        rules->CharacterSetFromCode(*code, country.characterSet);
}

// One change of the daylight-saving rule: week day, order and month, then adjustment and
// hour.
struct DaylightChange {
    // The array order is the record order: week day, order, month. Pointers and references lead to
    // the clock's own fields, so the same structure serves the writer and the reader.
    std::array<DEnumerated*, 3> choices;
    DDouble& adjust;
    DUnsigned& hour;
};

// The settings members the base record carries.
struct BaseRecord {
    // Each reference is bound once to a member of the given settings. A BaseRecord therefore must
    // not outlive them, and what ReadSettings stores through it lands in the settings directly.
    explicit BaseRecord(DSetup& settings)
        : country(member<DSetupCountry>(settings, DSetup::Country)), clock(member<DSetupClock>(settings, DSetup::Clock)),
          signals(member<DSetupSystemSignals>(settings, DSetup::SystemSignals)),
          index(member<DSetupIndex>(settings, DSetup::Index)), ui(member<DSetupUI>(settings, DSetup::UI)),
          alarm(member<DSetupAlarm>(settings, DSetup::Alarm)), ptn(member<DPTNPort>(settings, DSetup::PTNPort)),
          plc(member<DPLCPort>(settings, DSetup::PLCPort)), printer(member<DSetupPrinter>(settings, DSetup::Printer)),
          disk(member<DSetupDisk>(settings, DSetup::Disk))
    {
    }

    // Rows 10 to 16: the display, beep, index, backlight, no-protocol and cursor signals.
    std::vector<DIOValue*> Signals(int32_t registers, bool cursor)
    {
        // The order of this list is the order of the fields in the record. Two registers with the
        // cursor signal give 3 + 2 + 2 + 1 = 8 fields. The register count is used as an index
        // without a test here, so GetIndexRegistersSent has to keep it within the array.
        std::vector<DIOValue*> ios = {&signals.ioDisplay, &signals.ioNewDisplay, &signals.ioBeep};
        for (int32_t n = 0; n < registers; ++n)
            ios.push_back(&index.registers[size_t(n)]);
        ios.push_back(&signals.ioBacklight);
        ios.push_back(&signals.ioNoProtCtrl);
        if (cursor)
            ios.push_back(&signals.ioCursorCtrl);
        return ios;
    }
    // Rows 17 to 19.
    std::array<DFColor*, 3> Colours() { return {&ui.bgColor, &ui.fgColor, &ui.windowColor}; }
    // Rows 56 to 65: the start and the end of daylight saving.
    std::array<DaylightChange, 2> Daylight()
    {
        // The start comes before the end in the record, each with five fields, ten in all.
        return {DaylightChange{{&clock.startWDay, &clock.startOrderWDay, &clock.startMonth}, clock.startAdjust, clock.startHour},
                DaylightChange{{&clock.endWDay, &clock.endOrderWDay, &clock.endMonth}, clock.endAdjust, clock.endHour}};
    }

    DSetupCountry& country;
    DSetupClock& clock;
    DSetupSystemSignals& signals;
    DSetupIndex& index;
    DSetupUI& ui;
    DSetupAlarm& alarm;
    DPTNPort& ptn;
    DPLCPort& plc;
    DSetupPrinter& printer;
    DSetupDisk& disk;
};

// Whether the model's system signals converter has the cursor control signal (row 16).
bool HasCursorSignal(Terminal* terminal)
{
    // The answer decides whether the field exists in the record at all, not just its value. A
    // model without this converter has no cursor field.
    auto* rules = converterOf<TOSetupSystemSignals>(terminal->GetTOSetupSystemSignals());
    return rules && rules->IsIOCursorCtrlSupported();
}

} // namespace

// The flag governs more than IO texts: when it is true the base record also writes the clock
// source as a plain letter and a filler in place of the graphic size.
bool TOSetup_Q700::SendsStoredIOTexts() const { return false; }

// Writer and reader both ask this method, so the number of register fields agrees on the two
// sides; an override must give the same answer for both directions.
int32_t TOSetup_Q700::GetIndexRegistersSent() { return DSetupIndex::kRegisters; }

// Appends the base record in a fixed order that ReadSettings follows field by field. A field that
// is added, moved or made conditional here needs the same change there, or the fields behind it
// are read into the wrong settings. Later versions call this method first and append their own
// fields behind its last one.
int32_t TOSetup_Q700::WriteSettings(TransferMessage& message, DSetup& settings)
{
    Terminal* terminal = GetTerminal();
    const bool stored = SendsStoredIOTexts();
    SettingsRecordWriter out(message);
    BaseRecord record(settings);
    DSetupClock& clock = record.clock;

    out.CPUFamily(-1);
    writeCountry(out, terminal, record.country);
    // A clock choice of 0 goes out as "M" and any other as "P". ReadSettings has no matching
    // branch, since its ClockSource call serves both forms.
    if (stored)
        out.Text(clock.useTermClock.GetValue() == 0 ? "M" : "P");
    else
        out.ClockSource(terminal, clock.useTermClock.GetValue());
    out.YesNo(clock.dumpToDevice.GetValue());
    writeIO(out, clock.ioDump, stored);
    out.Short(clock.interval.GetValue());
    out.Text(clock.dateFormat.GetTextValue());
    out.Text(clock.timeFormat.GetTextValue());
    // The number of fields varies with the model: without the cursor signal the record is one
    // field shorter here. The reader builds its list from the same two answers.
    for (DIOValue* io : record.Signals(GetIndexRegistersSent(), HasCursorSignal(terminal)))
        writeIO(out, *io, stored);
    // A model without a colour display has no colour fields, not even empty ones, so the reader
    // repeats this condition.
    if (terminal->IsColorDisplay()) {
        for (DFColor* colour : record.Colours())
            out.Word(colour->GetValue());
    }
    out.YesNo(member<DSetupOnline>(settings, DSetup::Online).onlineTimeCh.GetValue());
    out.YesNo(record.ui.beep.GetValue());
    out.YesNo(record.ui.repeat.GetValue());
    DSetupAlarm& alarm = record.alarm;
    writeIO(out, alarm.ioActive, stored);
    writeIO(out, alarm.ioUnAck, stored);
    out.Short(TOSetupAlarm::SymbolToCode(alarm.symbol.GetValue()));
    out.Short(int32_t(alarm.listLength.GetValue()));
    writeIO(out, alarm.ioListClear, stored);
    // On travels as 4 and off as 0; the reader takes any number other than 0 as on.
    out.Short(alarm.listClearReset.GetValue() ? 4 : 0);
    writePort(out, terminal, record.ptn, record.ptn.station.GetValue(), ThreeValueToCode(record.ptn.port.GetValue()));
    auto* plcRules = converterOf<TOPLCPort>(terminal->GetTOPLCPort());
    // The port code comes from the PLC port converter where the model has one. Otherwise the port
    // is translated with the same three-value code as the PTN port above.
    writePort(out, terminal, record.plc, record.plc.station.GetValue(),
              plcRules ? plcRules->PortToCode(record.plc.port) : ThreeValueToCode(record.plc.port.GetValue()));
    // All net port fields depend on this converter: without it none of them is written and the
    // screen saver time follows the PLC port directly.
    if (auto* netRules = converterOf<TONetPort>(terminal->GetTONetPort())) {
        auto& net = member<DNetPort>(settings, DSetup::NetPort);
        // WritePort appends to the message itself, so it is called only while the flag still
        // holds; its zero answer clears the flag for the rest of the record.
        if (out.Ok())
            out.Part(netRules->WritePort(message, net) != 0);
        out.Short(netRules->StationToCode(net.station));
        out.Short(ThreeValueToCode(net.port.GetValue()));
    }
    out.Word(record.ui.screenSaveTime.GetValue());
    DSetupPrinter& printer = record.printer;
    auto* printerRules = converterOf<TOSetupPrinter>(terminal->GetTOSetupPrinter());
    // Without a printer converter the new line and handshake codes go out as 0, so the page length
    // between them stays in place.
    out.Short(printerRules ? printerRules->NewLineToCode(printer.newLine) : 0);
    out.Short(int32_t(printer.pageLength.GetValue()));
    out.Short(printerRules ? printerRules->HandshakeToCode(printer.handshake) : 0);
    // Three cases: with stored texts a filler 0 goes out, even if the printer supports a graphic
    // size; otherwise a supported size goes out as its code; and an unsupported one has no field
    // at all.
    if (stored)
        out.Short(0);
    else if (printerRules && printerRules->IsGrSizeSupported(printer.grSize))
        out.Short(printerRules->GrSizeToCode(printer.grSize));
    // The record counts from 0 where the choice counts from 1, so orientation 1 travels as 0 and 2
    // as 1.
    if (printerRules && printerRules->IsGrOrientationSupported(printer.grOrientation))
        out.Short(printer.grOrientation.GetValue() - 1);
    // Disk fields come in three forms: real values with a disk converter, fillers where the
    // terminal expects the fields without having the settings, and no fields on the remaining
    // models.
    if (terminal->GetTOSetupDisk()) {
        out.Short(int32_t(record.disk.size.GetValue()));
        out.Text(record.disk.extension.GetTextValue());
        out.Word(record.disk.separator.GetValue());
    } else if (terminal->WritesEmptyDiskSettings()) {
        out.Short(0);
        out.Text("");
        out.Word(0);
    }
    // Each change gives three choices, then the adjustment as a real number and the hour.
    for (const DaylightChange& change : record.Daylight()) {
        for (DEnumerated* choice : change.choices)
            out.Short(choice->GetValue());
        out.Real(change.adjust.GetValue());
        out.Word(change.hour.GetValue());
    }
    // The command text closes the base record; the fields of later versions start right behind it.
    out.OemText(record.signals.commands);
    return out.Ok() ? 1 : 0;
}

// The answer is always 1, even for a frame that ends early. A caller cannot learn from it whether
// fields were missing; the settings concerned just keep their former values.
int32_t TOSetup_Q700::ReadSettings(TransferMessage& message, DSetup& settings)
{
    Terminal* terminal = GetTerminal();
    const bool stored = SendsStoredIOTexts();
    SettingsRecordReader in(message, true);
    BaseRecord record(settings);
    DSetupClock& clock = record.clock;

    // The family code selects controller 1's driver; an empty field stands for family 2,
    // a missing one selects nothing.
    if (auto code = in.Int())
        SelectDriverOfCPUFamily(*code + 1);
    else if (in.IsWhole())
        SelectDriverOfCPUFamily(2);
    readCountry(in, terminal, record.country);
    // "P" reads back as the terminal's clock, any other text as the controller's.
    in.ClockSource(clock.useTermClock);
    in.YesNo(clock.dumpToDevice);
    // The dump register is taken even from an empty field: an empty one clears it.
    readIO(in, clock.ioDump, stored, true);
    in.Number(clock.interval);
    in.Text(clock.dateFormat);
    in.Text(clock.timeFormat);
    // The list must be built with the same register count and cursor answer as in WriteSettings.
    // One entry too many would swallow the next field, a colour or the online switch.
    for (DIOValue* io : record.Signals(GetIndexRegistersSent(), HasCursorSignal(terminal)))
        readIO(in, *io, stored);
    if (terminal->IsColorDisplay()) {
        for (DFColor* colour : record.Colours())
            in.Number(*colour);
    }
    in.YesNo(member<DSetupOnline>(settings, DSetup::Online).onlineTimeCh);
    in.YesNo(record.ui.beep);
    in.YesNo(record.ui.repeat);
    DSetupAlarm& alarm = record.alarm;
    readIO(in, alarm.ioActive, stored);
    readIO(in, alarm.ioUnAck, stored);
    if (auto code = in.Int())
        TOSetupAlarm::SymbolFromCode(*code, alarm.symbol);
    in.Number(alarm.listLength);
    readIO(in, alarm.ioListClear, stored);
    if (auto code = in.Int())
        alarm.listClearReset.SetValue(*code != 0);
    readPort(in, terminal, record.ptn, record.ptn.station);
    readPort(in, terminal, record.plc, record.plc.station);
    if (auto* netRules = converterOf<TONetPort>(terminal->GetTONetPort())) {
        auto& net = member<DNetPort>(settings, DSetup::NetPort);
        // ReadPort reads from the message directly, so it is called only while the frame is still
        // whole.
        if (in.IsWhole())
            netRules->ReadPort(message, net);
        if (auto code = in.Int())
            netRules->StationFromCode(*code, net.station);
        if (auto code = in.Int())
            ThreeValueFromCode(*code, net.port);
    }
    in.Number(record.ui.screenSaveTime);
    DSetupPrinter& printer = record.printer;
    auto* printerRules = converterOf<TOSetupPrinter>(terminal->GetTOSetupPrinter());
    if (auto code = in.Int(); code && printerRules)
        printerRules->NewLineFromCode(*code, printer.newLine);
    in.Number(printer.pageLength);
    if (auto code = in.Int(); code && printerRules)
        printerRules->HandshakeFromCode(*code, printer.handshake);
    // The filler has to be passed over although nothing is stored, otherwise the orientation would
    // be read from it. The graphic size keeps its setting.
    if (stored) {
        in.Skip();
    } else if (printerRules && printerRules->IsGrSizeSupported(printer.grSize)) {
        if (auto code = in.Int())
            printerRules->GrSizeFromCode(*code, printer.grSize);
    }
    // The 1 handed to Number is the counterpart of the 1 the writer subtracts, so a received 0
    // becomes orientation 1.
    if (printerRules && printerRules->IsGrOrientationSupported(printer.grOrientation))
        in.Number(printer.grOrientation, 1);
    // The fillers of a terminal without disk settings are stored as they come.
    if (terminal->GetTOSetupDisk() || terminal->WritesEmptyDiskSettings()) {
        in.Number(record.disk.size);
        in.Text(record.disk.extension);
        in.Number(record.disk.separator);
    }
    for (const DaylightChange& change : record.Daylight()) {
        for (DEnumerated* choice : change.choices)
            in.Number(*choice);
        in.Number(change.adjust);
        in.Number(change.hour);
    }
    in.OemText(record.signals.commands);
    return 1;
}

int32_t TOSetup_Q700_110::WriteSettings(TransferMessage& message, DSetup& settings)
{
    SettingsRecordWriter out(message);
    // The base record goes through its own writer on the same message. Part carries its result
    // into this writer's flag, so after a failure there none of the fields below is appended.
    out.Part(TOSetup_Q700::WriteSettings(message, settings) != 0);
    // Two slots with four fields each make eight fields, or none when the model has no expansion
    // ports converter.
    if (GetTerminal()->GetTOSetupExpansionPorts()) {
        auto& ports = member<DSetupExpansionPorts>(settings, DSetup::ExpansionPorts);
        for (int32_t slot = 1; slot <= 2; ++slot) {
            const int32_t type = ports.GetCardType(slot).GetValue();
            // Slots count from 1 and the array from 0, so slot 2 uses pbdp[1].
            DSetupCardPBDP& card = ports.pbdp[size_t(slot - 1)];
            // One stored card type is split into two codes, its kind and its variant; the reader
            // needs both to find the type again.
            out.Short(CardTypeToCode(type));
            out.Short(CardVariantToCode(type));
            out.Word(card.ioAreaSize.GetValue());
            out.Short(card.eightBitDevsPerByte.GetValue() ? 1 : 0);
        }
    }
    // These two fields stand outside the expansion ports condition and are written for every model
    // of this version.
    writeIO(out, member<DSetupSystemSignals>(settings, DSetup::SystemSignals).ioRecipeCtrl, SendsStoredIOTexts());
    out.Word(member<DSetupUI>(settings, DSetup::UI).keyDelayTime.GetValue());
    return out.Ok() ? 1 : 0;
}

int32_t TOSetup_Q700_110::ReadSettings(TransferMessage& message, DSetup& settings)
{
    TOSetup_Q700::ReadSettings(message, settings);
    // The base reader has moved the message on, so this new reader starts at the first field
    // behind the base record.
    SettingsRecordReader in(message, true);
    if (GetTerminal()->GetTOSetupExpansionPorts()) {
        auto& ports = member<DSetupExpansionPorts>(settings, DSetup::ExpansionPorts);
        for (int32_t slot = 1; slot <= 2; ++slot) {
            DEnumerated& type = ports.GetCardType(slot);
            DSetupCardPBDP& card = ports.pbdp[size_t(slot - 1)];
            // The first code is kept because the meaning of the second depends on it. With 1 the
            // type set from the first code is replaced by the one from the variant; with any other
            // code, or none, the second field is still read but dropped, so the area size is found
            // in its place.
            const std::optional<int32_t> code = in.Int();
            if (code)
                type.SetValue(CardTypeFromCode(*code));
            // A first code of 1 leaves the card type to the second code.
            if (auto variant = in.Int(); variant && code == 1)
                type.SetValue(CardVariantFromCode(*variant));
            in.Number(card.ioAreaSize);
            if (auto eightBit = in.Int())
                card.eightBitDevsPerByte.SetValue(*eightBit != 0);
        }
    }
    readIO(in, member<DSetupSystemSignals>(settings, DSetup::SystemSignals).ioRecipeCtrl, SendsStoredIOTexts());
    in.Number(member<DSetupUI>(settings, DSetup::UI).keyDelayTime);
    return 1;
}

int32_t TOSetup_Q700_120::WriteSettings(TransferMessage& message, DSetup& settings)
{
    SettingsRecordWriter out(message);
    out.Part(TOSetup_Q700_110::WriteSettings(message, settings) != 0);
    // Compile is called whatever the flag says; Part only takes its result into the flag.
    if (GetTerminal()->GetTOSetupExpansionPorts())
        out.Part(member<DSetupExpansionPorts>(settings, DSetup::ExpansionPorts).xbc128e.Compile(message));
    return out.Ok() ? 1 : 0;
}

int32_t TOSetup_Q700_120::ReadSettings(TransferMessage& message, DSetup& settings)
{
    TOSetup_Q700_110::ReadSettings(message, settings);
    // CheckCompile stands where the writer calls Compile, under the same condition. Its answer is
    // not used, so a failure there does not change the 1 below.
    if (GetTerminal()->GetTOSetupExpansionPorts())
        member<DSetupExpansionPorts>(settings, DSetup::ExpansionPorts).xbc128e.CheckCompile(message);
    return 1;
}

int32_t TOSetup_Q300::WriteSettings(TransferMessage& message, DSetup& settings)
{
    SettingsRecordWriter out(message);
    out.Part(TOSetup_Q700_120::WriteSettings(message, settings) != 0);
    // This field has no condition, so the versions that build on this record, Q200 and Q700_200,
    // carry it too.
    out.Short(int32_t(member<DPLCPort>(settings, DSetup::PLCPort).thisNode.GetValue()));
    return out.Ok() ? 1 : 0;
}

int32_t TOSetup_Q300::ReadSettings(TransferMessage& message, DSetup& settings)
{
    TOSetup_Q700_120::ReadSettings(message, settings);
    SettingsRecordReader in(message, true);
    in.Number(member<DPLCPort>(settings, DSetup::PLCPort).thisNode);
    return 1;
}

int32_t TOSetup_Q200::WriteSettings(TransferMessage& message, DSetup& settings)
{
    SettingsRecordWriter out(message);
    out.Part(TOSetup_Q300::WriteSettings(message, settings) != 0);
    // The current recipe register is the only field this version adds, and it uses the notation
    // the inherited record uses.
    writeIO(out, member<DSetupSystemSignals>(settings, DSetup::SystemSignals).ioCurrentRecipe, SendsStoredIOTexts());
    return out.Ok() ? 1 : 0;
}

int32_t TOSetup_Q200::ReadSettings(TransferMessage& message, DSetup& settings)
{
    TOSetup_Q300::ReadSettings(message, settings);
    SettingsRecordReader in(message, true);
    readIO(in, member<DSetupSystemSignals>(settings, DSetup::SystemSignals).ioCurrentRecipe, SendsStoredIOTexts());
    return 1;
}

int32_t TOSetup_Q700_200::WriteSettings(TransferMessage& message, DSetup& settings)
{
    SettingsRecordWriter out(message);
    // This version continues the Q300 record, not the Q200 one. The current recipe register is
    // therefore written again by this method, and here it can follow a backlight field.
    out.Part(TOSetup_Q300::WriteSettings(message, settings) != 0);
    auto* alarmRules = converterOf<TOSetupAlarm>(GetTerminal()->GetTOSetupAlarm());
    // The field is left out entirely when the alarm converter is missing or has no backlight;
    // ReadSettings tests the same two things.
    if (alarmRules && alarmRules->IsBacklightSupported())
        out.Short(BacklightToCode(member<DSetupAlarm>(settings, DSetup::Alarm).backlight.GetValue()));
    writeIO(out, member<DSetupSystemSignals>(settings, DSetup::SystemSignals).ioCurrentRecipe, SendsStoredIOTexts());
    // The card memory record comes last and only for models with that converter. WriteCardRecord
    // is called even after an earlier failure, and a 0 from it makes the whole method answer 0.
    if (auto* memoryRules = converterOf<TOSetupCardMemory>(GetTerminal()->GetTOSetupCardMemory()))
        out.Part(memoryRules->WriteCardRecord(message, member<DSetupExpansionPorts>(settings, DSetup::ExpansionPorts).memory) != 0);
    return out.Ok() ? 1 : 0;
}

int32_t TOSetup_Q700_200::ReadSettings(TransferMessage& message, DSetup& settings)
{
    TOSetup_Q300::ReadSettings(message, settings);
    SettingsRecordReader in(message, true);
    auto* alarmRules = converterOf<TOSetupAlarm>(GetTerminal()->GetTOSetupAlarm());
    // Reading the code without this condition would take the current recipe register's field for
    // the backlight on models that do not send one.
    if (alarmRules && alarmRules->IsBacklightSupported()) {
        if (auto code = in.Int())
            member<DSetupAlarm>(settings, DSetup::Alarm).backlight.SetValue(BacklightFromCode(*code));
    }
    readIO(in, member<DSetupSystemSignals>(settings, DSetup::SystemSignals).ioCurrentRecipe, SendsStoredIOTexts());
    auto* memoryRules = converterOf<TOSetupCardMemory>(GetTerminal()->GetTOSetupCardMemory());
    // ReadCardRecord reads from the message directly, so a cut frame is caught first and the
    // memory settings stay as they were.
    if (memoryRules && in.IsWhole())
        memoryRules->ReadCardRecord(message, member<DSetupExpansionPorts>(settings, DSetup::ExpansionPorts).memory);
    return 1;
}

// The inherited writers and readers ask this virtual method, so the answer changes the whole
// record and not just the printer fields that Q900 appends.
bool TOSetup_Q900::SendsStoredIOTexts() const { return true; }

int32_t TOSetup_Q900::GetIndexRegistersSent()
{
    auto* rules = converterOf<TOSetupIndex>(GetTerminal()->GetTOSetupIndex());
    // The converter's count is kept within the array that Signals indexes: a negative count gives
    // 0 and one above kRegisters gives kRegisters. Without an index converter no register field is
    // sent.
    return rules ? std::clamp(rules->GetRegisterCount(), 0, DSetupIndex::kRegisters) : 0;
}

int32_t TOSetup_Q900::WriteSettings(TransferMessage& message, DSetup& settings)
{
    SettingsRecordWriter out(message);
    out.Part(TOSetup_Q700_200::WriteSettings(message, settings) != 0);
    auto& printer = member<DSetupPrinter>(settings, DSetup::Printer);
    auto* rules = converterOf<TOSetupPrinter>(GetTerminal()->GetTOSetupPrinter());
    // All five codes are written for every model. They are 0 without a printer converter, and a
    // converter that does not carry a choice answers 0 as well, so the record keeps its length.
    out.Short(rules ? rules->PrinterTypeToCode(printer.printerType) : 0);
    out.Short(rules ? rules->PrinterPortToCode(printer.printerPort) : 0);
    out.Short(rules ? rules->PaperTypeToCode(printer.paperType) : 0);
    out.Short(rules ? rules->TextOrientationToCode(printer.textOrientation) : 0);
    out.Short(rules ? rules->ScreenDumpToCode(printer.screenDump) : 0);
    return out.Ok() ? 1 : 0;
}

int32_t TOSetup_Q900::ReadSettings(TransferMessage& message, DSetup& settings)
{
    TOSetup_Q700_200::ReadSettings(message, settings);
    SettingsRecordReader in(message, true);
    auto& printer = member<DSetupPrinter>(settings, DSetup::Printer);
    auto* rules = converterOf<TOSetupPrinter>(GetTerminal()->GetTOSetupPrinter());
    // Each of the five fields is read before the converter is tested, in the writer's order. A
    // code for paper 13, for instance, ends up as choice 14, while a converter that does not carry
    // the choice leaves the setting alone.
    if (auto code = in.Int(); code && rules)
        rules->PrinterTypeFromCode(*code, printer.printerType);
    if (auto code = in.Int(); code && rules)
        rules->PrinterPortFromCode(*code, printer.printerPort);
    if (auto code = in.Int(); code && rules)
        rules->PaperTypeFromCode(*code, printer.paperType);
    if (auto code = in.Int(); code && rules)
        rules->TextOrientationFromCode(*code, printer.textOrientation);
    if (auto code = in.Int(); code && rules)
        rules->ScreenDumpFromCode(*code, printer.screenDump);
    return 1;
}

int32_t TOSetup_Q50_100::WriteSettings(TransferMessage& message, DSetup& settings)
{
    Terminal* terminal = GetTerminal();
    // This record does not start with the Q700 base record: it has no CPU family field and begins
    // with the country codes.
    SettingsRecordWriter out(message);
    auto& signals = member<DSetupSystemSignals>(settings, DSetup::SystemSignals);
    writeCountry(out, terminal, member<DSetupCountry>(settings, DSetup::Country));
    // The IOs go out in the terminal's notation without asking SendsStoredIOTexts, and the reader
    // likewise calls IO directly.
    out.IO(signals.ioDisplay);
    out.IO(signals.ioNewDisplay);
    out.IO(signals.ioBacklight);
    // The port parts are handed to their converters whatever the flag says.
    if (auto* rs232 = converterOf<TOPortCfg>(terminal->GetTOPortCfgRS232()))
        out.Part(rs232->WriteConfig(message, member<DPortConfig>(settings, DSetup::RS232)) != 0);
    if (auto* rs422 = converterOf<TOPortCfg>(terminal->GetTOPortCfgRS422()))
        out.Part(rs422->WriteConfig(message, member<DPortConfig>(settings, DSetup::RS422)) != 0);
    // The order RS232, RS422, port selection is fixed, and a part whose converter the model lacks
    // takes no room in the record.
    if (auto* selection = converterOf<TOPortSel>(terminal->GetTOPortSel()))
        out.Part(selection->WritePortSel(message, member<DPortSel>(settings, DSetup::PortSel)) != 0);
    // Unlike the port parts, the command text obeys the flag: if one of them failed, it is not
    // appended.
    out.OemText(signals.commands);
    return out.Ok() ? 1 : 0;
}

int32_t TOSetup_Q50_100::ReadSettings(TransferMessage& message, DSetup& settings)
{
    Terminal* terminal = GetTerminal();
    SettingsRecordReader in(message, true);
    auto& signals = member<DSetupSystemSignals>(settings, DSetup::SystemSignals);
    readCountry(in, terminal, member<DSetupCountry>(settings, DSetup::Country));
    in.IO(signals.ioDisplay);
    in.IO(signals.ioNewDisplay);
    in.IO(signals.ioBacklight);
    // The port converters read from the message themselves, so a cut frame ends the reading here.
    // Ports, port selection and commands then keep their values, and the answer is still 1.
    if (!in.IsWhole())
        return 1;
    if (auto* rs232 = converterOf<TOPortCfg>(terminal->GetTOPortCfgRS232()))
        rs232->ReadConfig(message, member<DPortConfig>(settings, DSetup::RS232));
    if (auto* rs422 = converterOf<TOPortCfg>(terminal->GetTOPortCfgRS422()))
        rs422->ReadConfig(message, member<DPortConfig>(settings, DSetup::RS422));
    if (auto* selection = converterOf<TOPortSel>(terminal->GetTOPortSel()))
        selection->ReadPortSel(message, member<DPortSel>(settings, DSetup::PortSel));
    // The text can only be found if the port parts before it were read under the same converter
    // conditions as they were written.
    in.OemText(signals.commands);
    return 1;
}

} // namespace td
