// The terminal settings dialogs offer a field exactly where the model has it: on models of
// every generation, the system signals, alarm settings, terminal options, printer, clock,
// index register, data buffer and port dialogs enable their controls as the models' support tables give them. The expected rows
// are written out from those tables here, so that a dialog and a converter that agree on a
// wrong answer are both caught.

#include "ui/SettingsDialogsFixture.h"

#include "support/InternDriverProject.h"
#include "terminal/ModelFactory.h"
#include "setup/DSetupUI.h"
#include "setup/SetupAccessors.h"
#include "terminal/Terminal.h"
#include "ui/settings/CDiaSetupAlarm.h"
#include "ui/settings/CDiaSetupBuffer.h"
#include "ui/settings/CDiaSetupClock.h"
#include "ui/settings/CDiaSetupIndex.h"
#include "ui/settings/CDiaSetupPort.h"
#include "ui/settings/CDiaSetupPrinter.h"
#include "ui/settings/CDiaSetupSystemSignals.h"
#include "ui/settings/CDiaSetupTerminal.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace td::test {
namespace {

// A row of a support table for one model: one letter per control, x the model has the
// field, - it has not, t only without a touch screen, c only on a colour display, n only
// with network services.
struct SupportRow {
    const char* model;
    const char* fields;
};

class SettingsSupport : public SettingsDialogs {
protected:
    // Opens the dialog that make gives on a project of each row's model and checks its
    // controls.
    void ExpectEnabledOnEachModel(std::initializer_list<SupportRow> rows, const std::vector<int>& controls,
                                  const std::function<std::unique_ptr<QDialog>()>& make)
    {
        for (const SupportRow& row : rows) {
            SCOPED_TRACE(row.model);
            InternDriverProject project(CreateModel(row.model), true);
            std::unique_ptr<QDialog> dialog = make();
            dialog->show();
            ExpectEnabled(*dialog, row, controls);
            dialog->reject();
        }
    }
    template <class Dialog>
    void ExpectEnabledOnEachModel(std::initializer_list<SupportRow> rows, const std::vector<int>& controls)
    {
        ExpectEnabledOnEachModel(rows, controls, [] { return std::make_unique<Dialog>(); });
    }

private:
    // Checks each control of the open dialog against its letter of the model's row.
    void ExpectEnabled(QWidget& dialog, const SupportRow& row, const std::vector<int>& controls)
    {
        ASSERT_EQ(std::string(row.fields).size(), controls.size()) << row.model;
        Terminal& terminal = *GetCurrentTerminal();
        for (size_t n = 0; n < controls.size(); ++n) {
            const char letter = row.fields[n];
            const bool expected = letter == 'x' || (letter == 't' && !terminal.HasTouchScreen()) ||
                                  (letter == 'c' && terminal.IsColorDisplay()) ||
                                  (letter == 'n' && terminal.GetTOSetupNetService() != nullptr);
            EXPECT_EQ(Item(&dialog, controls[n])->isEnabled(), expected) << row.model << " control " << controls[n];
        }
    }
};

TEST_F(SettingsSupport, SystemSignalGroupsAreEnabledWhereTheModelHasTheSignal)
{
    // Current display, new display, buzzer, backlight, reverse, cursor control, cursor move,
    // printer status, library index, dim backlight; the command string follows as the last.
    const std::vector<int> controls = {159, 131, 161, 147, 140, 168, 181, 185, 178, 189, 157};
    ExpectEnabledOnEachModel<CDiaSetupSystemSignals>(
        {
            {"ZEV50_230", "x---------x"},    {"ZEV50_300", "xxx-------x"},    {"ZEV90_110", "xxxxxx----x"},
            {"ZEVQ700_100", "xxxx-x----x"},  {"ZEVQ200_100", "xx-x------x"},  {"TAVIRO5_100", "xx-x------x"},
            {"TAVIRO20_400", "xx-x---xx-x"}, {"TAVIRO12_400", "xx-x---xxxx"}, {"TAVIRO30_100", "xxxx-x--x-x"},
            {"TAVIRO60_400", "xxxxxxtxx-x"}, {"TAVIRO30_400", "xxxx-xtxx-x"}, {"TAVIRO70_200", "xxxx-x--x-x"},
            {"TAVIRO67_410", "xxxx-xtxx-x"}, {"TAVIRO41_420", "xxxx-xtxxxx"},
        },
        controls);
}

TEST_F(SettingsSupport, AlarmSettingsControlsAreEnabledWhereTheModelHasTheField)
{
    // Active, unacknowledged and list erase signals, enable alarms signal, alarm symbol,
    // list size, backlight, cursor colour, default font, e-mail rule.
    const std::vector<int> controls = {179, 175, 186, 191, 184, 182, 189, 1322, 422, 195};
    ExpectEnabledOnEachModel<CDiaSetupAlarm>(
        {
            {"ZEV50_300", "xx--xx----"},    {"ZEV90_110", "xxx-xx----"},    {"ZEVQ700_100", "xxx-xx----"},
            {"TAVIRO30_200", "xxx-xx----"}, {"ZEVQ700_200", "xxx-xxx---"},  {"TAVIRO20_420", "xxx-xx----"},
            {"TAVIRO70_300", "xxx-xxxx--"}, {"TAVIRO70_420", "xxxxxxxxxx"}, {"TAVIRO30_410", "xxxxxxxxxx"},
        },
        controls);
}

TEST_F(SettingsSupport, TerminalOptionsAreEnabledWhereTheModelHasTheOption)
{
    // Screen save time, key beep, key repeat, window, foreground and background colours, key
    // delay time, the two trend storage radios and the three delimiter radios. Touch models
    // have no key delay and no repeat whatever their table says.
    const std::vector<int> controls = {117, 112, 113, 572, 567, 570, 528, 1384, 1387, 1385, 1389, 1388};
    Settings().DeleteValue("General", "Q300HistoricalTrend");
    ExpectEnabledOnEachModel<CDiaSetupTerminal>(
        {
            {"ZEV50_300", "-xx---------"},    {"ZEV90_110", "xxx---------"},    {"ZEVQ700_100", "xxxccc------"},
            {"TAVIRO70_200", "xxxcccx-----"}, {"TAVIRO30_200", "xxxcccx-----"}, {"TAVIRO20_200", "x-xcccx-----"},
            {"TAVIRO70_300", "xxxcccxxx---"}, {"TAVIRO30_410", "xxxcccx--xxx"}, {"TAVIRO60_400", "xxxcccxxxxxx"},
            {"TAVIRO20_420", "x-xcccx--nnn"}, {"TAVIRO67_410", "xxtccctxxxxx"},
        },
        controls);
}

TEST_F(SettingsSupport, PrinterControlsAreEnabledWhereTheModelHasTheField)
{
    // Handshake, newline character, page length, graphic orientation, printer type, paper
    // type, screen dump and the printer disable signal (the graphic size and the text
    // orientation take turns with the printer type and are left out here).
    const std::vector<int> controls = {214, 196, 207, 536, 905, 898, 902, 999};
    ExpectEnabledOnEachModel<CDiaSetupPrinter>(
        {
            {"ZEV50_300", "xxx-----"},    {"TAVIRO20_420", "xxx----x"}, {"ZEV90_110", "xxxx----"},
            {"TAVIRO30_410", "xxxx---x"}, {"ZEVQ900_100", "xxxxxxx-"},  {"TAVIRO70_420", "xxxxxxxx"},
        },
        controls);
}

TEST_F(SettingsSupport, DaylightSavingControlsAreEnabledWhereTheModelHasTheRule)
{
    // The date and time formats, then the start and end day, week and month, the start and
    // end hour and adjustment.
    const std::vector<int> controls = {109, 108, 598, 111, 112, 599, 113, 114, 174, 175, 181, 182};
    ExpectEnabledOnEachModel<CDiaSetupClock>(
        {
            {"ZEV50_300", "xx----------"},
            {"ZEV90_110", "xx----------"},
            {"ZEVQ700_100", "xxxxxxxxxxxx"},
            {"TAVIRO30_410", "xxxxxxxxxxxx"},
        },
        controls);
}

TEST_F(SettingsSupport, IndexRegistersAreEnabledUpToTheModelsRegisterCount)
{
    const std::vector<int> controls = {129, 136, 135, 162, 142, 145, 148, 166};
    ExpectEnabledOnEachModel<CDiaSetupIndex>(
        {
            {"ZEV50_300", "xxx-----"},
            {"ZEV90_110", "xxx-----"},
            {"ZEVQ700_100", "xxxxxxxx"},
            {"TAVIRO30_410", "xxxxxxxx"},
        },
        controls);
}

TEST_F(SettingsSupport, DataBufferOffersItsSizeAndControlRegisterButNeverTheReadRegister)
{
    // The control block register, the read register and the buffer size.
    const std::vector<int> controls = {485, 488, 208};
    ExpectEnabledOnEachModel<CDiaSetupBuffer>({{"ZEV90_110", "x-x"}, {"TAVIRO70_420", "---"}}, controls);
}

TEST_F(SettingsSupport, PortDialogsOfferAStationOnlyWhereThePortHasOne)
{
    // The port list, the baud rate, then the station edit, "Use C24" and this node of the
    // controller port; the station edit of the printer port; the station choice of the
    // network port. No model has the controller port's station, C24 or node.
    const auto port = [](int32_t mode) {
        return [mode] { return std::make_unique<CDiaSetupPort>(mode); };
    };
    ExpectEnabledOnEachModel({{"ZEV90_110", "xx---"}, {"ZEVQ700_121p", "xx---"}, {"TAVIRO70_420", "xx---"}},
                             {188, 189, 191, 206, 209}, port(0));
    ExpectEnabledOnEachModel({{"ZEV90_110", "xxx"}, {"TAVIRO70_420", "xxx"}}, {188, 189, 191}, port(2));
    // The line fields of every port ask the controller port's converter; the station asks
    // the network port's, which the TAVIRO models lack.
    ExpectEnabledOnEachModel({{"ZEV90_110", "xxx"}, {"TAVIRO70_420", "xx-"}}, {188, 189, 190}, port(1));
}

} // namespace
} // namespace td::test
