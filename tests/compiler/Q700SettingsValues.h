/*
 * Puts fixed values into the parts of the current project's settings, one part after another. Most
 * parts are fetched through the global accessors, while the online switches and the two ports are
 * taken from the settings object passed in. Both routes have to lead to the same project, so the
 * argument must be that project's own settings. Nothing is returned: the values stay in the
 * project for the caller to work on.
 */
#pragma once
// Settings of the current project that differ from a new project's in every field the
// settings record of the Q700 line carries, for the record tests: bit addresses "M<n>",
// word addresses "D<n>", the first three index registers set, commands with non-ASCII
// letters (ANSI code page).

#include "core/fields/DIOValue.h"
#include "core/ProjectAccessors.h"
#include "setup/DPLCPort.h"
#include "setup/DPTNPort.h"
#include "setup/DSetup.h"
#include "setup/DSetupAlarm.h"
#include "setup/DSetupClock.h"
#include "setup/DSetupDisk.h"
#include "setup/DSetupExpansionPorts.h"
#include "setup/DSetupIndex.h"
#include "setup/DSetupOnline.h"
#include "setup/DSetupPrinter.h"
#include "setup/DSetupSystemSignals.h"
#include "setup/DSetupUI.h"
#include "setup/SetupAccessors.h"

#include <string>

namespace td::test {

// The commands the populated settings hold: "run " with a-umlaut and o-umlaut.
inline const std::string kCommandsWithUmlauts = "run \xE4\xF6";

// The parts must exist before the call, because each accessor's result is dereferenced at once
// without a null test.
inline void PopulateQ700Settings(DSetup& settings)
{
    DSetupClock& clock = *GetSetupClock();
    clock.useTermClock.SetValue(1);
    clock.dumpToDevice.SetValue(true);
    clock.ioDump.SetText("D1");
    clock.interval.SetValue(30);
    clock.dateFormat.SetText("YY-MM-DD");
    clock.timeFormat.SetText("HH:MM");
    clock.startWDay.SetValue(1);
    clock.startOrderWDay.SetValue(4);
    clock.startMonth.SetValue(3);
    // A fraction here and a negative one in endAdjust, so losing the decimals or the sign changes
    // the value.
    clock.startAdjust.SetValue(1.5);
    clock.startHour.SetValue(2);
    clock.endWDay.SetValue(6);
    clock.endOrderWDay.SetValue(4);
    clock.endMonth.SetValue(10);
    clock.endAdjust.SetValue(-1.5);
    clock.endHour.SetValue(3);
    DSetupSystemSignals& signals = *GetSetupSystemSignals();
    signals.ioDisplay.SetText("D2");
    signals.ioNewDisplay.SetText("D3");
    signals.ioBeep.SetText("M4");
    signals.ioBacklight.SetText("M5");
    signals.ioNoProtCtrl.SetText("D6");
    signals.ioCursorCtrl.SetText("D7");
    signals.ioRecipeCtrl.SetText("D8");
    signals.ioCurrentRecipe.SetText("D9");
    // Taken from the shared constant, so a test can compare against the same bytes.
    signals.commands.SetText(kCommandsWithUmlauts);
    DSetupIndex& index = *GetSetupIndex();
    // Gives "D20", "D21" and "D22" to registers 0 to 2; later registers keep what they held.
    for (size_t n = 0; n < 3; ++n)
        index.registers[n].SetText("D" + std::to_string(20 + n));
    // GetMember hands back a general member, and the static_cast is unchecked, so the constant and
    // the class named here must belong together.
    static_cast<DSetupOnline&>(*settings.GetMember(DSetup::Online)).onlineTimeCh.SetValue(false);
    DSetupUI& ui = *GetSetupUI();
    ui.bgColor.SetValue(3);
    ui.fgColor.SetValue(12);
    ui.windowColor.SetValue(7);
    ui.beep.SetValue(false);
    ui.repeat.SetValue(true);
    ui.screenSaveTime.SetValue(15);
    ui.keyDelayTime.SetValue(250);
    DSetupAlarm& alarm = *GetSetupAlarm();
    alarm.ioActive.SetText("M10");
    alarm.ioUnAck.SetText("M11");
    alarm.symbol.SetValue(DSetupAlarm::kSymbolBoth);
    alarm.listLength.SetValue(40);
    alarm.ioListClear.SetText("M12");
    alarm.listClearReset.SetValue(true);
    alarm.backlight.SetValue(3);
    // The two ports get different values in every field they share, such as 115200 against 19200
    // baud, so mixing them up cannot go unnoticed.
    auto& ptn = static_cast<DPTNPort&>(*settings.GetMember(DSetup::PTNPort));
    ptn.baudrate.SetValue(115200);
    ptn.parity.SetValue(3);
    ptn.stopBits.SetValue(2);
    ptn.dataBits.SetValue(7);
    ptn.station.SetValue(5);
    ptn.port.SetValue(DCommPort::PortRS422);
    auto& plc = static_cast<DPLCPort&>(*settings.GetMember(DSetup::PLCPort));
    plc.baudrate.SetValue(19200);
    plc.parity.SetValue(2);
    plc.stopBits.SetValue(1);
    plc.dataBits.SetValue(8);
    plc.station.SetValue(6);
    plc.port.SetValue(DCommPort::PortRS232);
    plc.thisNode.SetValue(9);
    DSetupPrinter& printer = *GetSetupPrinter();
    printer.newLine.SetValue(2);
    printer.pageLength.SetValue(66);
    printer.handshake.SetValue(1);
    printer.grSize.SetValue(4);
    printer.grOrientation.SetValue(1);
    DSetupDisk& disk = *GetSetupDisk();
    disk.size.SetValue(512);
    disk.extension.SetText("LOG");
    disk.separator.SetValue(59);
    DSetupExpansionPorts& ports = *GetSetupExpansionPorts();
    ports.card1Type.SetValue(2);
    ports.card2Type.SetValue(3);
    // The two entries differ in size, 64 against 32, which tells them apart; the bit-device switch
    // is set on the first alone.
    ports.pbdp[0].ioAreaSize.SetValue(64);
    ports.pbdp[0].eightBitDevsPerByte.SetValue(true);
    ports.pbdp[1].ioAreaSize.SetValue(32);
}

} // namespace td::test
