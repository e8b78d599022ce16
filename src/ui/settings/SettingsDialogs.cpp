/*
 * Fills the dialog registry with factories for the settings dialogs, keyed by class name. When a
 * dialog is later asked for by name, its factory decides at that moment whether it can be built
 * and answers a null pointer if not. Dialogs whose one condition is that their settings exist
 * share a template over the dialog type and the settings accessor. Those opened for a certain
 * port, mode or slot check their text argument first and hand the parsed value to the constructor.
 * No accessor is called during registration itself, so it does not depend on a project being open.
 */
#include "ui/settings/SettingsDialogs.h"

#include "core/ProjectAccessors.h"
#include "platform/Numbers.h"
#include "setup/SetupAccessors.h"
#include "ui/settings/CDiaDocumentHeader.h"
#include "ui/settings/CDiaGrahpEdit.h"
#include "ui/settings/CDiaPassword.h"
#include "ui/settings/CDiaSetupAlarm.h"
#include "ui/settings/CDiaSetupBuffer.h"
#include "ui/settings/CDiaSetupClock.h"
#include "ui/settings/CDiaSetupCountry.h"
#include "ui/settings/CDiaSetupDisk.h"
#include "ui/settings/CDiaSetupIndex.h"
#include "ui/settings/CDiaSetupOnline.h"
#include "ui/settings/CDiaSetupPeripherals.h"
#include "ui/settings/CDiaSetupPrinter.h"
#include "ui/settings/CDiaSetupTerminal.h"
#include "ui/settings/DiaSetupExpansionPorts.h"
#include "ui/settings/PeripheralsTreeSeam.h"
#include "ui/settings/CDiaSetupSystemSignals.h"
#include "ui/settings/CDiaSetupPort.h"
#include "ui/settings/CDiaSetupNetServiceTranspMode.h"
#include "ui/settings/CDiaSetupNoProt.h"
#include "ui/settings/CDiaSetupPortParam.h"
#include "ui/settings/CDiaSetupPortSelection.h"
#include "ui/settings/CDiaTranspMode.h"
#include "ui/settings/CDlgSetupModem.h"
#include "ui/shell/DialogRegistry.h"

namespace td {

namespace {

// The dialog's factory: the dialog over the parent while the settings it edits exist.
template <class Dialog, auto Settings>
void registerDialog(const char* className)
{
    // Dialog and accessor are template arguments, so the lambda captures nothing and can outlive
    // this call.
    RegisterDialog(className, [](QWidget* parent, const std::string&) -> std::unique_ptr<QDialog> {
        // The accessor runs on each request, so the answer follows the project that is open at
        // that time. A dialog registered this way needs a constructor that takes the parent alone.
        return Settings() ? std::make_unique<Dialog>(parent) : nullptr;
    });
}

} // namespace

void RegisterSettingsDialogs()
{
    registerDialog<CDiaSetupSystemSignals, &GetSetupSystemSignals>("CDiaSetupSystemSignals");
    registerDialog<CDiaSetupIndex, &GetSetupIndex>("CDiaSetupIndex");
    registerDialog<CDiaSetupCountry, &GetSetupCountry>("CDiaSetupCountry");
    registerDialog<CDiaSetupClock, &GetSetupClock>("CDiaSetupClock");
    registerDialog<CDiaSetupOnline, &GetSetupOnline>("CDiaSetupOnline");
    registerDialog<CDiaSetupTerminal, &GetSetupUI>("CDiaSetupTerminal");
    registerDialog<CDiaSetupAlarm, &GetSetupAlarm>("CDiaSetupAlarm");
    registerDialog<CDiaSetupPrinter, &GetSetupPrinter>("CDiaSetupPrinter");
    registerDialog<CDiaSetupBuffer, &GetSetupDataBuffert>("CDiaSetupBuffer");
    registerDialog<CDiaSetupDisk, &GetSetupDisk>("CDiaSetupDisk");
    // The guard here is a static function of the dialog class itself rather than one of the setup
    // accessors.
    registerDialog<CDiaDocumentHeader, &CDiaDocumentHeader::GetHeader>("CDiaDocumentHeader");
    registerDialog<CDiaPassword, &GetProjectPassword>("CDiaPassword");
    // An application setting: the dialog runs with no project open as well.
    RegisterDialog("CDiaGrahpEdit", [](QWidget* parent, const std::string&) -> std::unique_ptr<QDialog> {
        // The argument is ignored and there is no guard, so this factory does not answer null.
        return std::make_unique<CDiaGrahpEdit>(parent);
    });
    // The argument names the port: 0 controller, 1 network, 2 printer/transparent/no protocol.
    RegisterDialog("CDiaSetupPort", [](QWidget* parent, const std::string& argument) -> std::unique_ptr<QDialog> {
        // The port travels as text because the registry hands every factory a string; text that
        // does not parse leaves the optional empty.
        const std::optional<int32_t> mode = ParseInt32Strict(argument);
        // The empty optional must be tested first, as the next test dereferences it. HasPort then
        // decides whether that port can be edited, so a number such as 7 is left to it and not to
        // a range check here.
        if (!mode || !CDiaSetupPort::HasPort(*mode))
            return nullptr;
        return std::make_unique<CDiaSetupPort>(*mode, parent);
    });
    registerDialog<CDiaSetupPortSelection, &GetSetupPortSel>("CDiaSetupPortSelection");
    registerDialog<CDiaSetupNoProt, &GetSetupNoProt>("CDiaSetupNoProt");
    registerDialog<CDlgSetupModem, &GetSetupModem>("CDlgSetupModem");
    registerDialog<CDiaTranspMode, &GetSetupPTNPort>("CDiaTranspMode");
    // The argument is the built-in port: "1" or "2".
    RegisterDialog("CDiaSetupPortParam", [](QWidget* parent, const std::string& argument) -> std::unique_ptr<QDialog> {
        const std::optional<int32_t> port = ParseInt32Strict(argument);
        // No range is tested here: a port counts as valid when a configuration is found for it, so
        // "1" gives a dialog only while port 1 has one.
        if (!port || !GetSetupPortConfig(*port))
            return nullptr;
        return std::make_unique<CDiaSetupPortParam>(*port, parent);
    });
    // The argument says whether transparent mode shares a TCP/IP connection's port: "1" or "0".
    RegisterDialog("CDiaSetupNetServiceTranspMode",
                   [](QWidget* parent, const std::string& argument) -> std::unique_ptr<QDialog> {
                       // The text is compared as it stands and not parsed, so "01" or "true" gives
                       // no dialog.
                       if ((argument != "1" && argument != "0") || !GetSetupTranspCfg())
                           return nullptr;
                       // After the check above the argument can only be "1" or "0", so a false
                       // here means exactly "0".
                       return std::make_unique<CDiaSetupNetServiceTranspMode>(argument == "1", parent);
                   });
    // Offered once a peripherals tree is registered.
    RegisterDialog("CDiaSetupPeripherals", [](QWidget* parent, const std::string&) -> std::unique_ptr<QDialog> {
        // The tree factory is looked up on request, so a tree registered after this function ran
        // still counts.
        if (!GetCurrentProject() || !GetPeripheralsTreeFactory())
            return nullptr;
        return std::make_unique<CDiaSetupPeripherals>(parent);
    });
    // The argument is the slot mode: 0 both slots, 1 or 2 that slot alone.
    RegisterDialog("DiaSetupExpansionPorts", [](QWidget* parent, const std::string& argument) -> std::unique_ptr<QDialog> {
        const std::optional<int32_t> mode = ParseInt32Strict(argument);
        // The range is checked here, before the settings are asked for: "2" passes, while "3" and
        // "-1" parse but give no dialog.
        if (!mode || *mode < 0 || *mode > 2 || !GetSetupExpansionPorts())
            return nullptr;
        return std::make_unique<DiaSetupExpansionPorts>(*mode, parent);
    });
}

} // namespace td
