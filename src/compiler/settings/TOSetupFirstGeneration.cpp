// The settings record ("SU") of the oldest terminal generations. The record is positional:
// every version writes the same list of fields in one order, leaves out the fields its
// terminals never had and writes a fixed filler for a few settings it lacks. The columns
// below say which of the list each version writes.

#include "compiler/settings/TOSetup.h"

#include "compiler/settings/PortValueCodes.h"
#include "compiler/settings/SettingsRecordFields.h"
#include "compiler/settings/SetupMemberOf.h"
#include "compiler/settings/TOPortObject.h"
#include "compiler/settings/TOSetupAlarm.h"
#include "compiler/settings/TOSetupCountry.h"
#include "compiler/settings/TOSetupPrinter.h"
#include "setup/DNetPort.h"
#include "setup/DPLCPort.h"
#include "setup/DPTNPort.h"
#include "setup/DSetup.h"
#include "setup/DSetupAlarm.h"
#include "setup/DSetupClock.h"
#include "setup/DSetupCountry.h"
#include "setup/DSetupDisk.h"
#include "setup/DSetupIndex.h"
#include "setup/DSetupOnline.h"
#include "setup/DSetupPrinter.h"
#include "setup/DSetupSystemSignals.h"
#include "setup/DSetupUI.h"
#include "terminal/Terminal.h"

namespace td {

namespace {

// What one version's column of the record holds.
struct Column {
    // A false flag works in one of two ways. For the printer signal, the programming line, the
    // time-channel and key flags, the clock source, the alarm group and the printer group, fillers
    // keep every later field in its place. For the LED flag, luminance, ports, vfLum, ninety and
    // ninety110 the fields are left out, so whatever follows moves forward.
    bool ioPrinter;       // the printer signal, else an empty filler
    bool ptnLine;         // the programming port's line, else four 0 fillers
    // Only the writer looks at this; the reader takes both port rates the same way in every
    // column.
    bool unsignedRates;   // port baud rates as unsigned numbers, else as short numbers
    bool onlineTimeCh;    // the time-channel flag, else an "N" filler
    bool onlineKeys;      // the function-key and object flags, else "N" fillers
    bool onlineLEDs;      // the LED flag where the terminal supports it
    // Kept apart from onlineLEDs because the two directions differ: the first two rows read the
    // flag but do not write it.
    bool readsOnlineLEDs; // the reader takes an LED flag where the terminal supports it
    bool clockSource;     // the clock source, else a "P" filler
    bool luminance;       // luminance and speed
    bool alarm;           // the alarm signals, symbol and list length, else fillers
    // Writer and reader are both handed this same value, so a change to a row affects both
    // directions.
    int32_t familyOffset; // added to the CPU family code
    bool printer;         // new line and page length, else 0 fillers
    bool ports;           // the network port, the port choices, handshake and signals
    // Tested inside the ports block, so it has no effect in a row where ports is false.
    bool vfLum;           // the display luminance signal
    bool ninety;          // the reverse and backlight signals, reverse and screen saver
    bool ninety110;       // the alarm list clearing, the cursor signal, disk and graphics
    // The Forty row is the one with false here: it writes the key and object flags, but its reader
    // drops them.
    bool storesOnline;    // the reader stores the online flags and the clock source
};

// The rows are picked by the numeric value of FirstGenerationColumn, so their order must follow
// that enumeration. The values are positional too: a new field in Column needs a value at the same
// place in all six rows, and two neighbouring flags that are swapped still compile.
constexpr Column kColumns[] = {
    // Base
    {true, true, false, true, true, false, true, true, true, true, 0, true, false, false, false, false, true},
    // Fifty3
    {true, true, true, true, true, false, true, true, true, true, 0, true, true, true, false, false, true},
    // Ninety
    {true, true, true, true, true, true, true, true, false, true, -1, true, true, false, true, false, true},
    // Ninety110
    {true, true, true, true, true, true, true, true, false, true, -1, true, true, false, true, true, true},
    // Ten
    {false, false, false, true, false, false, false, true, true, false, 0, false, false, false, false, false, true},
    // Forty
    {true, true, false, false, true, false, false, false, true, false, 0, false, false, false, false, false, false},
};

// Every member the record reads or writes, with the converters that give its codes.
struct Parts {
    // These pointers are only borrowed for one read or write; nothing here frees them.
    DSetupSystemSignals* signals;
    DSetupCountry* country;
    DSetupClock* clock;
    DSetupOnline* online;
    DPLCPort* plcPort;
    DPTNPort* ptnPort;
    DNetPort* netPort;
    DSetupAlarm* alarm;
    DSetupUI* ui;
    DSetupPrinter* printer;
    DSetupIndex* index;
    DSetupDisk* disk;
    TOSetupCountry* countryCodes;
    TOSetupPrinter* printerCodes;
    TOPortObject* plcPortCodes;

    // Asks for every part, even those the chosen column never touches: the Ten column, for
    // example, has no disk fields but still needs the disk member. Once this holds, the callers
    // dereference the pointers without further checks.
    bool IsComplete() const
    {
        return signals && country && clock && online && plcPort && ptnPort && netPort && alarm && ui && printer &&
               index && disk && countryCodes && printerCodes && plcPortCodes;
    }
};

// The initializers follow the declaration order of Parts. Without a terminal, or when its
// converter is of another type and the dynamic_cast gives null, the matching pointer is null and
// IsComplete turns the record down.
Parts partsOf(DSetup& settings, Terminal* terminal)
{
    return {SetupMemberOf<DSetupSystemSignals>(settings, DSetup::SystemSignals),
            SetupMemberOf<DSetupCountry>(settings, DSetup::Country),
            SetupMemberOf<DSetupClock>(settings, DSetup::Clock),
            SetupMemberOf<DSetupOnline>(settings, DSetup::Online),
            SetupMemberOf<DPLCPort>(settings, DSetup::PLCPort),
            SetupMemberOf<DPTNPort>(settings, DSetup::PTNPort),
            SetupMemberOf<DNetPort>(settings, DSetup::NetPort),
            SetupMemberOf<DSetupAlarm>(settings, DSetup::Alarm),
            SetupMemberOf<DSetupUI>(settings, DSetup::UI),
            SetupMemberOf<DSetupPrinter>(settings, DSetup::Printer),
            SetupMemberOf<DSetupIndex>(settings, DSetup::Index),
            SetupMemberOf<DSetupDisk>(settings, DSetup::Disk),
            terminal ? dynamic_cast<TOSetupCountry*>(terminal->GetTOSetupCountry()) : nullptr,
            terminal ? dynamic_cast<TOSetupPrinter*>(terminal->GetTOSetupPrinter()) : nullptr,
            terminal ? dynamic_cast<TOPortObject*>(terminal->GetTOPLCPort()) : nullptr};
}

// An online flag the version stores, else a field read and dropped.
void readOnlineFlag(SettingsRecordReader& reader, DBoolean& flag, bool store)
{
    // The field has to be consumed in either case, otherwise every later field would be read one
    // place too early.
    if (store)
        reader.YesNo(flag);
    else
        reader.Skip();
}

// A port baud rate: unsigned in the columns that say so, else a short number.
void writeRate(SettingsRecordWriter& writer, const Column& column, uint32_t baudrate)
{
    // The cast only changes the type to the one Short takes. The network port does not come
    // through here, since its rate is written as unsigned wherever it is present.
    if (column.unsignedRates)
        writer.Unsigned(baudrate);
    else
        writer.Short(static_cast<int32_t>(baudrate));
}

// The 16-bit number a terminal sends as a negative short number.
constexpr int32_t kShortRange = 65536;

} // namespace

// Walks the list of fields once, with the column deciding at each group whether to write values,
// fillers or nothing. The order of the calls is the record format, so each step here needs its
// counterpart at the same place in ReadFirstGeneration.
int32_t TOSetup::WriteFirstGeneration(TransferMessage& message, DSetup& settings, FirstGenerationColumn which)
{
    // The enumerator is used directly as the row index with no range check, so a new one needs its
    // row in kColumns first.
    const Column& column = kColumns[static_cast<size_t>(which)];
    Parts parts = partsOf(settings, GetTerminal());
    // Leaves before the writer is created, so a missing part gives 0 with no field written.
    if (!parts.IsComplete())
        return 0;
    DSetupSystemSignals& signals = *parts.signals;
    DSetupClock& clock = *parts.clock;
    DSetupAlarm& alarm = *parts.alarm;
    DSetupPrinter& printer = *parts.printer;
    DPTNPort& ptn = *parts.ptnPort;
    DPLCPort& plc = *parts.plcPort;
    DNetPort& net = *parts.netPort;
    SettingsRecordWriter writer(message);

    writer.IO(signals.ioDisplay);
    column.ioPrinter ? writer.IO(signals.ioPrinter) : writer.Text("");
    // The codes come from the terminal's own converter, so the same language may have a different
    // number on another terminal.
    writer.Short(parts.countryCodes->LanguageToCode(parts.country->language.GetValue()));
    writer.Short(parts.countryCodes->CharacterSetToCode(parts.country->characterSet.GetValue()));
    writer.Text(clock.dateFormat.Get());
    writer.Text(clock.timeFormat.Get());
    if (column.ptnLine) {
        writeRate(writer, column, ptn.baudrate.GetValue());
        writer.Short(ParityToCode(ptn.parity.GetValue()));
        writer.Short(static_cast<int32_t>(ptn.stopBits.GetValue()));
        writer.Short(static_cast<int32_t>(ptn.dataBits.GetValue()));
    } else {
        // Stands in for rate, parity, stop bits and data bits; the count must stay equal to the
        // four fields above and to the four skips in the reader.
        for (int n = 0; n < 4; ++n)
            writer.Short(0);
    }
    DSetupOnline& online = *parts.online;
    // The column flag is tested first, so a version without the setting still writes a field, with
    // the value false, whatever the setting holds.
    writer.YesNo(column.onlineTimeCh && online.onlineTimeCh.GetValue());
    writer.YesNo(column.onlineKeys && online.onlineFKeys.GetValue());
    writer.YesNo(column.onlineKeys && online.onlineObjects.GetValue());
    // Unlike the flags before it, this one has no filler. Whether the field exists depends on the
    // terminal as well as the column.
    if (column.onlineLEDs && online.onlineLEDs.IsSupported())
        writer.YesNo(online.onlineLEDs.GetValue());
    column.clockSource ? writer.ClockSource(GetTerminal(), clock.useTermClock.GetValue()) : writer.Text("P");
    writer.YesNo(clock.dumpToDevice.GetValue());
    writer.IO(clock.ioDump);
    writer.Short(clock.interval.GetValue());
    writer.YesNo(parts.ui->beep.GetValue());
    writer.YesNo(parts.ui->repeat.GetValue());
    // No filler here either: in the two Ninety rows the alarm group directly follows the repeat
    // flag.
    if (column.luminance) {
        writer.Short(static_cast<int32_t>(parts.ui->luminance.GetValue()));
        writer.Short(static_cast<int32_t>(parts.ui->speed.GetValue()));
    }
    if (column.alarm) {
        writer.IO(alarm.ioActive);
        writer.IO(alarm.ioUnAck);
        writer.Short(TOSetupAlarm::SymbolToCode(alarm.symbol.GetValue()));
        writer.Short(static_cast<int32_t>(alarm.listLength.GetValue()));
    } else {
        // Three empty texts and a 0 take the places of the two signals, the symbol code and the
        // list length.
        writer.Text("");
        writer.Text("");
        writer.Text("");
        writer.Short(0);
    }
    // The PLC port's line settings belong to every version, so no column flag guards them; only
    // the form of the rate varies.
    writeRate(writer, column, plc.baudrate.GetValue());
    writer.Short(ParityToCode(plc.parity.GetValue()));
    writer.Short(static_cast<int32_t>(plc.stopBits.GetValue()));
    writer.Short(static_cast<int32_t>(plc.dataBits.GetValue()));
    writer.Short(static_cast<int32_t>(plc.station.GetValue()));
    writer.CPUFamily(column.familyOffset);
    if (column.printer) {
        writer.Short(parts.printerCodes->NewLineToCode(printer.newLine));
        writer.Short(static_cast<int32_t>(printer.pageLength.GetValue()));
    } else {
        writer.Short(0);
        writer.Short(0);
    }
    writer.OemText(signals.commands);
    // The record ends before this block for Base, Ten and Forty. The PLC and programming port
    // choices come here, apart from the line settings of the same ports, which were written
    // earlier.
    if (column.ports) {
        writer.Unsigned(net.baudrate.GetValue());
        writer.Short(ParityToCode(net.parity.GetValue()));
        writer.Short(static_cast<int32_t>(net.stopBits.GetValue()));
        writer.Short(static_cast<int32_t>(net.dataBits.GetValue()));
        writer.Short(NineValueToCode(net.station.GetValue()));
        writer.Short(ThreeValueToCode(net.port.GetValue()));
        writer.Short(parts.plcPortCodes->PortToCode(plc.port));
        writer.Short(ThreeValueToCode(ptn.port.GetValue()));
        writer.Short(parts.printerCodes->HandshakeToCode(printer.handshake));
        writer.IO(signals.ioNewDisplay);
        writer.IO(signals.ioBeep);
        // Exactly three index registers have a place in the record, and the reader uses the same
        // count.
        for (int n = 0; n < 3; ++n)
            writer.IO(parts.index->registers[n]);
        // Sits in the middle of the block, so in the Ninety rows the next signal comes straight
        // after the index registers.
        if (column.vfLum)
            writer.IO(signals.ioVFLum);
        writer.IO(signals.ioNoProtCtrl);
        writer.Short(static_cast<int32_t>(ptn.station.GetValue()));
    }
    if (column.ninety) {
        writer.IO(signals.ioReverse);
        writer.IO(signals.ioBacklight);
        // Written as the number 1 or 0, not as a yes/no flag like beep and repeat.
        writer.Short(parts.ui->reverse.GetValue() ? 1 : 0);
        writer.Word(parts.ui->screenSaveTime.GetValue());
    }
    // These fields close the record, and the one row that has them also has the ninety block, so
    // they always follow it.
    if (column.ninety110) {
        writer.IO(alarm.ioListClear);
        writer.YesNo(alarm.listClearReset.GetValue());
        writer.IO(signals.ioCursorCtrl);
        writer.Short(static_cast<int32_t>(parts.disk->size.GetValue()));
        writer.Text(parts.disk->extension.Get());
        writer.Word(parts.disk->separator.GetValue());
        writer.Short(parts.printerCodes->GrSizeToCode(printer.grSize));
        // The record counts orientations from 0 and the setting from 1: a stored 2 goes out as 1.
        // The reader passes 1 as the offset for the way back.
        writer.Short(printer.grOrientation.GetValue() - 1);
    }
    // Errors are not checked field by field but once here, so a result of 0 can come after part of
    // the record was already written.
    return writer.Ok() ? 1 : 0;
}

// Mirrors WriteFirstGeneration group by group and stores each value in the settings as it arrives.
// Nothing is collected first or rolled back, so values read before a bad field stay stored.
int32_t TOSetup::ReadFirstGeneration(TransferMessage& message, DSetup& settings, FirstGenerationColumn which)
{
    const Column& column = kColumns[static_cast<size_t>(which)];
    Parts parts = partsOf(settings, GetTerminal());
    if (!parts.IsComplete())
        return 0;
    DSetupSystemSignals& signals = *parts.signals;
    DSetupClock& clock = *parts.clock;
    DSetupAlarm& alarm = *parts.alarm;
    DSetupPrinter& printer = *parts.printer;
    DPTNPort& ptn = *parts.ptnPort;
    DPLCPort& plc = *parts.plcPort;
    DNetPort& net = *parts.netPort;
    SettingsRecordReader reader(message, false);

    reader.IO(signals.ioDisplay, true);
    column.ioPrinter ? reader.IO(signals.ioPrinter, true) : reader.Skip();
    // The test is whether a number was read, not its value, so code 0 is still converted. When
    // none was read, the setting keeps what it had; the other coded fields below work the same
    // way.
    if (auto code = reader.Int())
        parts.countryCodes->LanguageFromCode(*code, parts.country->language);
    if (auto code = reader.Int())
        parts.countryCodes->CharacterSetFromCode(*code, parts.country->characterSet);
    reader.Text(clock.dateFormat);
    reader.Text(clock.timeFormat);
    if (column.ptnLine) {
        reader.Number(ptn.baudrate);
        if (auto code = reader.Int())
            ParityFromCode(*code, ptn.parity);
        reader.Number(ptn.stopBits);
        reader.Number(ptn.dataBits);
    } else {
        // Passes over the four fillers so that the online flags are read from their own places.
        for (int n = 0; n < 4; ++n)
            reader.Skip();
    }
    DSetupOnline& online = *parts.online;
    // Tests storesOnline alone, which gives the right answer because the rows that set it are the
    // same rows that set onlineTimeCh.
    readOnlineFlag(reader, online.onlineTimeCh, column.storesOnline);
    // Both conditions matter: Ten stores online settings but has only fillers for the keys, while
    // Forty has the keys but stores no online settings.
    readOnlineFlag(reader, online.onlineFKeys, column.storesOnline && column.onlineKeys);
    readOnlineFlag(reader, online.onlineObjects, column.storesOnline && column.onlineKeys);
    // There is no skip in the other case, because the field is then taken to be absent from the
    // record.
    if (column.readsOnlineLEDs && online.onlineLEDs.IsSupported())
        reader.YesNo(online.onlineLEDs);
    // The rows with storesOnline are also the rows with a real clock source, so the "P" filler of
    // Forty is never taken as a setting.
    if (column.storesOnline)
        reader.ClockSource(clock.useTermClock);
    else
        reader.Skip();
    reader.YesNo(clock.dumpToDevice);
    reader.IO(clock.ioDump, true);
    reader.Number(clock.interval);
    reader.YesNo(parts.ui->beep);
    reader.YesNo(parts.ui->repeat);
    if (column.luminance) {
        reader.Number(parts.ui->luminance);
        reader.Number(parts.ui->speed);
    }
    if (column.alarm) {
        reader.IO(alarm.ioActive, true);
        reader.IO(alarm.ioUnAck, true);
        if (auto code = reader.Int())
            TOSetupAlarm::SymbolFromCode(*code, alarm.symbol);
        reader.Number(alarm.listLength);
    } else {
        // One skip for each filler: the two signals, the symbol and the list length.
        for (int n = 0; n < 4; ++n)
            reader.Skip();
    }
    reader.Number(plc.baudrate);
    if (auto code = reader.Int())
        ParityFromCode(*code, plc.parity);
    reader.Number(plc.stopBits);
    reader.Number(plc.dataBits);
    reader.Number(plc.station);
    reader.CPUFamily(column.familyOffset);
    if (column.printer) {
        if (auto code = reader.Int())
            parts.printerCodes->NewLineFromCode(*code, printer.newLine);
        reader.Number(printer.pageLength);
    } else {
        reader.Skip();
        reader.Skip();
    }
    reader.OemText(signals.commands);
    // For the network rate below, 38400 sent as a signed 16-bit number arrives as -27136, and
    // adding 65536 gives 38400 again. A rate such as 19200 arrives positive and is stored
    // unchanged.
    if (column.ports) {
        // A terminal that sends a rate above 32767 as a short number sends it negative.
        if (auto rate = reader.Int())
            net.baudrate.SetValue(static_cast<uint32_t>(*rate < 0 ? *rate + kShortRange : *rate));
        if (auto code = reader.Int())
            ParityFromCode(*code, net.parity);
        reader.Number(net.stopBits);
        reader.Number(net.dataBits);
        if (auto code = reader.Int())
            NineValueFromCode(*code, net.station);
        if (auto code = reader.Int())
            ThreeValueFromCode(*code, net.port);
        if (auto code = reader.Int())
            parts.plcPortCodes->PortFromCode(*code, plc.port);
        if (auto code = reader.Int())
            ThreeValueFromCode(*code, ptn.port);
        if (auto code = reader.Int())
            parts.printerCodes->HandshakeFromCode(*code, printer.handshake);
        reader.IO(signals.ioNewDisplay, true);
        reader.IO(signals.ioBeep, true);
        for (int n = 0; n < 3; ++n)
            reader.IO(parts.index->registers[n], true);
        // Must stay between the index registers and the next signal, as in the writer, or the two
        // last fields of the block would be read from the wrong places.
        if (column.vfLum)
            reader.IO(signals.ioVFLum, true);
        reader.IO(signals.ioNoProtCtrl, true);
        reader.Number(ptn.station);
    }
    if (column.ninety) {
        reader.IO(signals.ioReverse, true);
        reader.IO(signals.ioBacklight, true);
        // Any number other than 0 counts as reversed, although the writer only produces 0 and 1.
        if (auto n = reader.Unsigned())
            parts.ui->reverse.SetValue(*n != 0);
        reader.Number(parts.ui->screenSaveTime);
    }
    if (column.ninety110) {
        reader.IO(alarm.ioListClear, true);
        reader.YesNo(alarm.listClearReset);
        reader.IO(signals.ioCursorCtrl, true);
        reader.Number(parts.disk->size);
        reader.Text(parts.disk->extension);
        reader.Number(parts.disk->separator);
        // The number is read in the first part of the condition, before the support test, so the
        // field is consumed even when the terminal has no graphics size and the orientation after
        // it stays aligned.
        if (auto code = reader.Int(); code && parts.printerCodes->IsGrSizeSupported(printer.grSize))
            parts.printerCodes->GrSizeFromCode(*code, printer.grSize);
        reader.Number(printer.grOrientation, 1);
    }
    // Reports only that all parts were present; a field that could not be read does not change the
    // result.
    return 1;
}

int32_t TOSetup::WriteSettings(TransferMessage& message, DSetup& settings)
{
    return WriteFirstGeneration(message, settings, FirstGenerationColumn::Base);
}

int32_t TOSetup::ReadSettings(TransferMessage& message, DSetup& settings)
{
    return ReadFirstGeneration(message, settings, FirstGenerationColumn::Base);
}

// Compared with Base, this column adds the ports block with the luminance signal and writes the
// rates as unsigned numbers.
int32_t TOSetup_50_3::WriteSettings(TransferMessage& message, DSetup& settings)
{
    return WriteFirstGeneration(message, settings, FirstGenerationColumn::Fifty3);
}

int32_t TOSetup_50_3::ReadSettings(TransferMessage& message, DSetup& settings)
{
    return ReadFirstGeneration(message, settings, FirstGenerationColumn::Fifty3);
}

// This column has the ports block without the luminance signal, leaves out luminance and speed,
// and uses a CPU family offset of -1.
int32_t TOSetup_90::WriteSettings(TransferMessage& message, DSetup& settings)
{
    return WriteFirstGeneration(message, settings, FirstGenerationColumn::Ninety);
}

int32_t TOSetup_90::ReadSettings(TransferMessage& message, DSetup& settings)
{
    return ReadFirstGeneration(message, settings, FirstGenerationColumn::Ninety);
}

// Same column as TOSetup_90 with the alarm list, cursor, disk and graphics fields added at the
// end.
int32_t TOSetup_90_110::WriteSettings(TransferMessage& message, DSetup& settings)
{
    return WriteFirstGeneration(message, settings, FirstGenerationColumn::Ninety110);
}

int32_t TOSetup_90_110::ReadSettings(TransferMessage& message, DSetup& settings)
{
    return ReadFirstGeneration(message, settings, FirstGenerationColumn::Ninety110);
}

// Much of this column is fillers: printer signal, programming line, key flags, alarm and printer
// groups. The record ends with the commands text.
int32_t TOSetup_10::WriteSettings(TransferMessage& message, DSetup& settings)
{
    return WriteFirstGeneration(message, settings, FirstGenerationColumn::Ten);
}

int32_t TOSetup_10::ReadSettings(TransferMessage& message, DSetup& settings)
{
    return ReadFirstGeneration(message, settings, FirstGenerationColumn::Ten);
}

int32_t TOSetup_40::WriteSettings(TransferMessage& message, DSetup& settings)
{
    return WriteFirstGeneration(message, settings, FirstGenerationColumn::Forty);
}

// Online flags and clock source in the message are passed over here, so those settings keep the
// values they had before the read.
int32_t TOSetup_40::ReadSettings(TransferMessage& message, DSetup& settings)
{
    return ReadFirstGeneration(message, settings, FirstGenerationColumn::Forty);
}

} // namespace td
