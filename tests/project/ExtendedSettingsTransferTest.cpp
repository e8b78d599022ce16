// The extended settings record ("SN") of the newer terminals over the transfer protocol:
// the fields each version writes, the settings of a default and of a populated project
// sent to the terminal simulator on a real pseudo-terminal pair and uploaded back into a
// fresh project, the portrait flag, the configuration strings of the internal-variables
// driver, and hostile uploads.

#include "ProjectFileFixture.h"
#include "support/ObjectText.h"

#include "compiler/blocks/TOTextLibraryTable.h"
#include "compiler/settings/TOSetup.h"
#include "core/ProjectAccessors.h"
#include "driverhost/DDriverConfig.h"
#include "driverhost/CPLCDriver.h"
#include "platform/SettingsStore.h"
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
#include "setup/DSetupTranspCfg.h"
#include "setup/DSetupUI.h"
#include "support/SimulatorLine.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace td::test {
namespace {

// The tests drive a settings record through a full circle: a project is built for a model, its
// settings are written or sent as newline-terminated fields, and the same or an altered field list
// is received into a second project whose values are compared. The fixture owns the simulated
// terminal and its line, and its helpers make the project current before they touch the transfer.
// Altered records are made by splitting the data into fields, replacing or cutting some, and
// joining them again. A helper first moves the settings away from their defaults, so that a field
// lost on the way shows as a difference. The layout test skips the line and compares the written
// fields one by one with literal lists.
constexpr int32_t kTaviro20_420 = 128;  // TOSetup_TAVIRO20, two controllers
constexpr int32_t kTaviro30_200 = 92;   // TOSetup_TAVIRO30, one controller
constexpr int32_t kTaviro30_420 = 129;  // TOSetup_TAVIRO30, two controllers, internal variables
constexpr int32_t kTaviro67_400 = 94;   // TOSetup_Q700_400, reports its orientation
// Paired with 94 in the orientation test: the two default records have the same number of fields
// and differ in a single one, the portrait flag.
constexpr int32_t kTaviro67Portrait_400 = 95;
constexpr int32_t kTaviro70_200 = 98;   // the catalogue terminal TOSetup_TAVIRO70 is built on

// Splits on the newline that ends a field, so two newlines in a row give an empty field and empty
// data gives no fields. Text after the last newline is dropped: "a\n\nb" becomes "a" and "". A
// record therefore has to end its last field with a newline for that field to be counted.
std::vector<std::string> fieldsOf(const std::string& data)
{
    std::vector<std::string> fields;
    std::string field;
    for (char c : data) {
        if (c == '\n') {
            fields.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    return fields;
}

// The number and the Record type must belong together, since GetMember knows the member by number
// alone and the cast checks the type at run time. The reference points into the settings, so it is
// valid for as long as the project that holds them.
template <class Record>
Record& memberOf(DSetup& settings, int32_t number)
{
    auto* record = dynamic_cast<Record*>(settings.GetMember(number));
    EXPECT_NE(record, nullptr);
    return *record;
}

// A test builds its projects with projectOf and passes them to written, download or upload
// together with the settings version to use. The version is a separate argument because one
// variant runs with a version that its terminal does not select itself.
class ExtendedSettings : public ProjectFile {
protected:
    void SetUp() override
    {
        ProjectFile::SetUp();
        line.UseAsCom1();
        // The switch has to be in the settings store before ReadModelSwitches reads it on the next
        // line; written afterwards it would have no effect on that read.
        SettingsStore::Instance().WriteProfileString("General", "TAVIRO30_420", "Yes");
        TerminalCatalogue::ReadModelSwitches(SettingsStore::Instance());
    }

    // The project is current only inside this function, so callers that work on its parts
    // afterwards open a scope of their own. The caller owns the result.
    std::unique_ptr<DProject> projectOf(int32_t model)
    {
        auto project = std::make_unique<DProject>(model, &kSample);
        CurrentProjectScope current(project.get());
        EXPECT_TRUE(project->CreateParts(0));
        EXPECT_NE(project->GetTerminal(), nullptr) << model;
        // Parts come first because the terminal is asked here whether it takes two controllers. If
        // it does, terminal and drivers are set again with a second controller, so that the rows
        // and drivers for it take part in the tests.
        if (project->GetTerminal() && project->GetTerminal()->SupportsTwoControllers()) {
            EXPECT_TRUE(project->SetTerminalAndDrivers(model, &kSample, &kSecond));
        }
        return project;
    }

    static DSetup& settingsOf(DProject& project) { return static_cast<DSetup&>(*project.GetPart(DProject::Part::Setup)); }

    // Gives the version the project's own terminal selects. It is reached through the terminal and
    // not owned by the caller, so the reference must not outlive the project.
    static TOSetup& versionOf(DProject& project)
    {
        auto* version = dynamic_cast<TOSetup*>(project.GetTerminal()->GetTOSetup());
        EXPECT_NE(version, nullptr);
        return *version;
    }

    // Joins the project's own kind of message to the simulated line. Both directions need this,
    // while written does without it because nothing leaves the message there.
    std::unique_ptr<TransferMessage> openMessage(DProject& project)
    {
        std::unique_ptr<TransferMessage> message = project.GetTerminal()->CreateTransferMessage();
        EXPECT_TRUE(SimulatorLine::OpenOn(*message));
        return message;
    }

    // The record as the version writes it, without sending it.
    static std::string written(DProject& project, TOSetup& version)
    {
        CurrentProjectScope current(&project);
        auto message = project.GetTerminal()->CreateTransferMessage();
        // The message gets its type before any field is added, and what WriteSettings adds is then
        // read straight from the transmit frame. The string is built from the frame's length, not
        // up to a zero byte, so the data is taken whole whatever bytes it holds.
        message->Reset(MessageType::SetupMore);
        EXPECT_EQ(version.WriteSettings(*message, settingsOf(project)), 1);
        const TransferFrame& frame = message->GetTransmitFrame();
        return std::string(reinterpret_cast<const char*>(frame.data), size_t(frame.dataLength));
    }

    // The settings of the project sent to the terminal simulator; the data of the frame.
    std::string download(DProject& project, TOSetup& version)
    {
        CurrentProjectScope current(&project);
        // The simulator keeps the frames of earlier downloads in the same test, so the count is
        // taken before sending and the wait is for one more. With 3 frames before, the call waits
        // until there are 4 and then looks at the last.
        const size_t before = terminal.Frames().size();
        auto message = openMessage(project);
        EXPECT_EQ(version.Put(*message, settingsOf(project)), 1);
        EXPECT_TRUE(terminal.WaitForFrames(before + 1, kEventually));
        const auto frames = terminal.Frames();
        // A frame that did not arrive has already failed the expectation above. Returning empty
        // data here keeps back() from being used on an empty list or from handing out the frame of
        // an earlier download.
        if (frames.size() <= before)
            return {};
        EXPECT_EQ(frames.back().type, "SN");
        return frames.back().data;
    }

    // Received from the terminal simulator into the project's settings; resolves the
    // port codes as the upload does. Answers the settings the receive left out.
    int32_t upload(DProject& project, TOSetup& version, const std::string& data)
    {
        CurrentProjectScope current(&project);
        auto message = openMessage(project);
        EXPECT_NO_FATAL_FAILURE(line.Receive(*message, "SN", data));
        EXPECT_EQ(version.Get(*message, settingsOf(project)), 1);
        // This comes after Get because it works on the codes that Get has just stored. Without it
        // the port selection would still hold codes, and the exported text could not be compared
        // with that of the source project.
        memberOf<DPortSel>(settingsOf(project), DSetup::PortSel).ConvertCodesToPorts();
        return message->GetLeftOutCount();
    }

    // The order of these two members matters: the line is constructed with the terminal, so the
    // terminal has to be declared first. It is then also destroyed last.
    TerminalSimulator terminal;
    SimulatorLine line {terminal};
};

// Every setting an extended record can carry, away from its default; not those a version
// leaves out although the model has them.
void populate(DProject& project, const std::set<std::string>& notCarried)
{
    // Some settings are supported by the model but absent from the version's record. Setting one
    // of these would make source and upload differ although the transfer worked, so the keyword
    // set takes them out.
    const auto carried = [&](const DDataField& field) {
        return field.IsSupported() && !notCarried.count(field.GetKeyword());
    };
    CurrentProjectScope current(&project);
    DSetup& settings = static_cast<DSetup&>(*project.GetPart(DProject::Part::Setup));
    auto& country = memberOf<DSetupCountry>(settings, DSetup::Country);
    country.language.SetValue(2);
    country.characterSet.SetValue(2);
    auto& clock = memberOf<DSetupClock>(settings, DSetup::Clock);
    clock.useTermClock.SetValue(1);
    clock.dumpToDevice.SetValue(true);
    clock.ioDump.SetText("D10");
    clock.interval.SetValue(30);
    clock.dateFormat.SetText("DD-MM-YY");
    clock.timeFormat.SetText("HH:MM");
    clock.startWDay.SetValue(2);
    clock.startOrderWDay.SetValue(3);
    clock.startMonth.SetValue(4);
    clock.startAdjust.SetValue(1.5);
    clock.startHour.SetValue(2);
    clock.endWDay.SetValue(5);
    clock.endOrderWDay.SetValue(1);
    clock.endMonth.SetValue(10);
    clock.endAdjust.SetValue(2.5);
    clock.endHour.SetValue(3);
    // The second dump, its signal and its interval exist for models with two controllers. The
    // values differ from the first controller's (D11 against D10, 45 against 30), so that swapped
    // fields would be noticed.
    if (project.GetTerminal()->SupportsTwoControllers()) {
        clock.dumpToDevice2.SetValue(true);
        clock.ioDump2.SetText("D11");
        clock.interval2.SetValue(45);
    }
    auto& signals = memberOf<DSetupSystemSignals>(settings, DSetup::SystemSignals);
    // The number goes up for unsupported signals too, so a signal has the same register on every
    // model: ioDisplay is D21, ioNewDisplay D22, and so on up to ioDimBackLight at D33. Another
    // test relies on ioDisplay being D21, so new entries belong at the end of the list.
    int n = 20;
    for (DIOValue* io : {static_cast<DIOValue*>(&signals.ioDisplay), static_cast<DIOValue*>(&signals.ioNewDisplay),
                         static_cast<DIOValue*>(&signals.ioBeep), static_cast<DIOValue*>(&signals.ioReverse),
                         static_cast<DIOValue*>(&signals.ioBacklight), static_cast<DIOValue*>(&signals.ioLibraryIndex),
                         static_cast<DIOValue*>(&signals.ioCursorCtrl), static_cast<DIOValue*>(&signals.ioCursorMove),
                         static_cast<DIOValue*>(&signals.ioRecipeCtrl), static_cast<DIOValue*>(&signals.ioCurrentRecipe),
                         static_cast<DIOValue*>(&signals.ioCurrentRecipeDirectory),
                         static_cast<DIOValue*>(&signals.ioPrinterStatus),
                         static_cast<DIOValue*>(&signals.ioDimBackLight)}) {
        ++n;
        if (io->IsSupported())
            io->SetText("D" + std::to_string(n));
    }
    // An ANSI e-acute, sent as the OEM code 0x82.
    signals.commands.SetText("caf\xe9 start");
    // The registers count up from D40, a separate address for each, so that two index registers
    // exchanged in the record would show in the comparison.
    auto& index = memberOf<DSetupIndex>(settings, DSetup::Index);
    for (size_t i = 0; i < index.registers.size(); ++i)
        index.registers[i].SetText("D" + std::to_string(40 + i));
    auto& noProt = memberOf<DSetupNoProt>(settings, DSetup::NoProt);
    noProt.noProtCtrl.SetText("D50");
    noProt.noProtOn.SetText("D51");
    auto& ui = memberOf<DSetupUI>(settings, DSetup::UI);
    // The background colour stands for all three colours here: a model that supports it gets all
    // of them set, and one that does not keeps all three as they are.
    if (ui.bgColor.IsSupported()) {
        ui.bgColor.SetValue(3);
        ui.fgColor.SetValue(12);
        ui.windowColor.SetValue(5);
    }
    ui.beep.SetValue(false);
    ui.repeat.SetValue(false);
    ui.screenSaveTime.SetValue(15);
    ui.keyDelayTime.SetValue(700);
    if (ui.trendStorage.IsSupported())
        ui.trendStorage.SetValue(1);
    if (ui.delimiter.IsSupported())
        ui.delimiter.SetValue(3);
    auto& alarm = memberOf<DSetupAlarm>(settings, DSetup::Alarm);
    alarm.ioActive.SetText("D60");
    alarm.ioUnAck.SetText("D61");
    alarm.listLength.SetValue(80);
    alarm.ioListClear.SetText("M62");
    // The backlight and cursor colour go through carried because some versions leave them out of
    // the record. The fields below them ask for the model's support alone, since no variant lists
    // them as left out.
    if (carried(alarm.backlight))
        alarm.backlight.SetValue(3);
    if (carried(alarm.alarmCursorColor))
        alarm.alarmCursorColor.SetValue(9);
    if (alarm.ioEnableAlarms.IsSupported())
        alarm.ioEnableAlarms.SetText("D63");
    if (alarm.defaultFont.IsSupported())
        alarm.defaultFont.SetText("16x16");
    if (alarm.sendEmail.IsSupported())
        alarm.sendEmail.SetValue(4);
    auto& printer = memberOf<DSetupPrinter>(settings, DSetup::Printer);
    printer.newLine.SetValue(2);
    printer.pageLength.SetValue(66);
    printer.handshake.SetValue(2);
    // The printer choices share one value, 2, and are set one by one because a version may carry
    // some and not others. TAVIRO70 leaves out four of the six but still carries grSize and
    // grOrientation.
    for (DEnumerated* choice : {static_cast<DEnumerated*>(&printer.grSize), static_cast<DEnumerated*>(&printer.grOrientation),
                                static_cast<DEnumerated*>(&printer.printerType),
                                static_cast<DEnumerated*>(&printer.paperType),
                                static_cast<DEnumerated*>(&printer.textOrientation),
                                static_cast<DEnumerated*>(&printer.screenDump)}) {
        if (carried(*choice))
            choice->SetValue(2);
    }
    printer.ioPrinterDisable.SetText("D64");
    // Differs from the 9600 baud of a default project, as does the online setting below from its
    // default, so the port rows are checked with a changed value as well.
    memberOf<DPortConfig>(settings, DSetup::RS232).baudrate.SetValue(19200);
    memberOf<DSetupOnline>(settings, DSetup::Online).onlineTimeCh.SetValue(false);
    if (project.GetTerminal()->SupportsTwoControllers()) {
        auto& transparent = memberOf<DSetupTranspCfg>(settings, DSetup::TranspCfg);
        transparent.mode.SetValue(2);
        transparent.controller.SetValue(2);
        transparent.timeOut.SetValue(9);
    }
    // The language fields are filled for terminals that have a multi-language setup. Index 1 is
    // used, the second language, so a reader that mixes up the position within the per-language
    // codes puts the value in the wrong place.
    if (project.GetTerminal()->GetTOSetupMultiLanguage()) {
        DSetupMultiLanguage& languages = *settings.GetMultiLanguage();
        languages.enable.SetValue(true);
        languages.io.SetText("D70");
        languages.charSet[1].SetValue(2);
        languages.sysLang[1].SetValue(3);
        // Unicode languages depend on a further condition, the terminal's text library tables, so
        // they are set separately from the character set and the system language.
        auto* tables = dynamic_cast<TOTextLibraryTable*>(project.GetTerminal()->GetTOTextLibraryTable());
        if (tables && tables->SupportsUnicodeTables())
            languages.unicodeLang[1].SetValue(4);
    }
    // Driver 8 holds the internal variables and is missing on the other models, which then skip
    // this block. Three of its four strings are given here; InternalBupMDevices is not among them.
    if (CPLCDriver* internal = project.GetPlcDriver(8)) {
        DDriverConfig strings(8);
        strings.AddString("InternalMDevices", "100");
        strings.AddString("InternalDDevices", "200");
        strings.AddString("InternalBupDDevices", "16");
        EXPECT_TRUE(strings.WriteToDriver(internal));
    }
}

// Puts name and value together in one string, in the driver's order, so that two drivers can be
// compared as lists. Without a driver the list is empty, and two projects that both lack it
// therefore compare equal.
std::vector<std::string> configurationOf(CPLCDriver* driver)
{
    std::vector<std::string> strings;
    if (!driver)
        return strings;
    for (short i = 0; i < driver->GetNoOfConfigurationStrings(); ++i) {
        std::string name, value;
        driver->GetConfigurationString(i, name, value);
        strings.push_back(name + value);
    }
    return strings;
}

// The exported text covers the whole setup part, so one comparison of two such texts takes in its
// settings without naming them. The project has to be current while it is exported.
std::string settingsText(DProject& project)
{
    CurrentProjectScope current(&project);
    return exportOf(*project.GetPart(DProject::Part::Setup));
}

// An entry may omit the last member, which is then false. The keywords in notCarried are matched
// against GetKeyword of the setting's field, so they have to be spelled as the field spells them.
struct Variant {
    const char* name;
    int32_t model;
    // Settings of the model that the version's record leaves out.
    std::set<std::string> notCarried;
    // TOSetup_TAVIRO70 is selected by no model: it is built on a catalogue terminal.
    bool directTaviro70 = false;
};

const Variant kVariants[] = {
    {"TAVIRO20, two controllers", kTaviro20_420, {}},
    {"TAVIRO30, one controller", kTaviro30_200, {"Backlight", "AlarmCursorColor"}},
    {"TAVIRO30, two controllers and internal variables", kTaviro30_420, {"Backlight", "AlarmCursorColor"}},
    {"Q700_400, landscape model reporting its orientation", kTaviro67_400, {}},
    {"Q700_400, portrait model", kTaviro67Portrait_400, {}},
    {"Q700_400", kTaviro70_200, {}},
    {"TAVIRO70",
     kTaviro70_200,
     {"AlarmCursorColor", "PrinterType", "PaperType", "TextOrientation", "ScreenDump"},
     true},
};

TEST_F(ExtendedSettings, EveryVariantBringsDefaultAndPopulatedSettingsBackEqual)
{
    for (const Variant& variant : kVariants) {
        // Both states are needed. The default run shows that empty and default fields read back
        // unchanged, and the populated run shows that set values reach the right setting. With
        // seven variants this makes fourteen transfers.
        for (bool populated : {false, true}) {
            SCOPED_TRACE(std::string(variant.name) + (populated ? ", populated" : ", default"));
            auto source = projectOf(variant.model);
            if (populated)
                populate(*source, variant.notCarried);
            std::unique_ptr<TOSetup> direct;
            // The directly built version is owned here, while the other comes from the terminal.
            // Both sides build their own on their own terminal, so the sending and the receiving
            // project share no version object.
            if (variant.directTaviro70)
                direct = std::make_unique<TOSetup_TAVIRO70>(source->GetTerminal());
            const std::string data = download(*source, direct ? *direct : versionOf(*source));

            auto fresh = projectOf(variant.model);
            std::unique_ptr<TOSetup> freshDirect;
            if (variant.directTaviro70)
                freshDirect = std::make_unique<TOSetup_TAVIRO70>(fresh->GetTerminal());
            upload(*fresh, freshDirect ? *freshDirect : versionOf(*fresh), data);
            // The switch reads back off; the upload's language rebuild turns it on again.
            EXPECT_FALSE(settingsOf(*fresh).GetMultiLanguage()->enable.GetValue());
            // Switched off only after the download, so a populated source has sent the switch as
            // on. It is changed here just to match what the upload leaves in the fresh project
            // before the two texts are compared.
            settingsOf(*source).GetMultiLanguage()->enable.SetValue(false);
            EXPECT_EQ(settingsText(*fresh), settingsText(*source));
            EXPECT_EQ(configurationOf(fresh->GetPlcDriver(8)), configurationOf(source->GetPlcDriver(8)));
            // The flag is 1 for the portrait model alone. The variants whose record has no such
            // field are expected to answer 0, the same as a landscape model that sends it.
            EXPECT_EQ(fresh->GetUploadedOrientation(), source->GetTerminal()->IsPortrait() ? 1 : 0);
        }
    }
}

// The inverse of fieldsOf: the last field gets its newline too, so splitting the result gives the
// same list back. No fields give empty data, which is how the cut at zero fields is sent.
std::string joined(const std::vector<std::string>& fields)
{
    std::string data;
    for (const std::string& field : fields)
        data += field + '\n';
    return data;
}

// Values are matched to the names by position, so a list may be shorter than the four names but
// not longer. What comes back is read from the driver after writing, and serves as the state to
// compare with later.
std::vector<std::string> internalAreas(DProject& project, const std::vector<std::string>& values)
{
    DDriverConfig strings(8);
    const char* names[] = {"InternalMDevices", "InternalDDevices", "InternalBupMDevices", "InternalBupDDevices"};
    for (size_t i = 0; i < values.size(); ++i)
        strings.AddString(names[i], values[i]);
    EXPECT_TRUE(strings.WriteToDriver(project.GetPlcDriver(8)));
    return configurationOf(project.GetPlcDriver(8));
}

TEST_F(ExtendedSettings, TheInternalVariablesDriverSendsItsStringsAndTakesThemBackOnlyWhenItAcceptsAll)
{
    auto source = projectOf(kTaviro30_420);
    internalAreas(*source, {"100", "200", "0", "16"});
    const std::vector<std::string> fields = fieldsOf(download(*source, versionOf(*source)));
    // Stepping 18 back from the end needs at least that many fields. The tail is row 70 with 14
    // fields followed by the four configuration strings of row 71.
    ASSERT_GE(fields.size(), 18u);
    const std::vector<std::string> tail(fields.end() - 18, fields.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"2", "4", "8", "60", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0",
                                              "100", "200", "0", "16"}));

    struct Case {
        const char* name;
        std::vector<std::string> strings;
        std::vector<std::string> expected;  // the driver's values after the upload
    };
    const std::vector<Case> cases = {
        {"every string taken", {"100", "200", "0", "16"}, {"100", "200", "0", "16"}},
        // Empty texts leave the driver's defaults.
        {"empty texts give the defaults", {"", "300", "", ""}, {"0", "300", "0", "0"}},
        // The driver reads a value as atoi does: one without digits is 0, and the others
        // are taken beside it.
        {"a value without digits reads as 0", {"100", "many", "0", "16"}, {"100", "0", "0", "16"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> record = fields;
        // The strings are the last four fields, so overwriting them leaves the rest of the record
        // as the terminal received it. A case has to give exactly four strings for the copy to end
        // with the record.
        std::copy(c.strings.begin(), c.strings.end(), record.end() - 4);
        auto fresh = projectOf(kTaviro30_420);
        // The driver starts with 7 in all four values, which no case sends or expects. A 0 after
        // the upload therefore comes from the upload and not from the value the driver had before.
        internalAreas(*fresh, {"7", "7", "7", "7"});
        upload(*fresh, versionOf(*fresh), joined(record));
        std::vector<std::string> values;
        for (const std::string& string : configurationOf(fresh->GetPlcDriver(8)))
            values.push_back(string.substr(string.find_first_of("0123456789")));
        EXPECT_EQ(values, c.expected);
    }
}

TEST_F(ExtendedSettings, ACutGarbledOrOverlongUploadNeverReadsPastItsFrameAndKeepsWhatItLacks)
{
    auto source = projectOf(kTaviro30_420);
    populate(*source, {"Backlight", "AlarmCursorColor"});
    const std::vector<std::string> fields = fieldsOf(download(*source, versionOf(*source)));
    // The text is searched for as the frame carries it, with e-acute as 0x82. When it is not found
    // the position equals the number of fields, which the next line catches before the position is
    // used.
    const size_t commandsAt = size_t(std::find(fields.begin(), fields.end(), "caf\x82 start") - fields.begin());
    ASSERT_LT(commandsAt, fields.size());

    // Cut after every field.
    for (size_t count = 0; count <= fields.size(); ++count) {
        SCOPED_TRACE("fields kept: " + std::to_string(count));
        const std::string data = joined(std::vector<std::string>(fields.begin(), fields.begin() + long(count)));
        auto fresh = projectOf(kTaviro30_420);
        const std::vector<std::string> before = internalAreas(*fresh, {"7", "7", "7", "7"});
        upload(*fresh, versionOf(*fresh), data);
        CurrentProjectScope current(fresh.get());
        auto& signals = memberOf<DSetupSystemSignals>(settingsOf(*fresh), DSetup::SystemSignals);
        // A field at index n has arrived once n + 1 fields are kept. If the commands were at index
        // 50, 50 kept fields would leave the text empty and 51 would set it; the key delay two
        // fields later would change from 500 to 700 at 53.
        EXPECT_EQ(signals.commands.GetTextValue(), count > commandsAt ? "caf\xe9 start" : "");
        auto& ui = memberOf<DSetupUI>(settingsOf(*fresh), DSetup::UI);
        EXPECT_EQ(ui.keyDelayTime.GetValue(), count > commandsAt + 2 ? 700u : 500u);
        // The strings are taken only from a whole record.
        if (count < fields.size()) {
            EXPECT_EQ(configurationOf(fresh->GetPlcDriver(8)), before);
        }
    }

    // Cut inside the commands text, and garbage in each field in turn: read without harm.
    // (A hostile alarm list length used to overflow the size the upload counts.)
    {
        auto fresh = projectOf(kTaviro30_420);
        // Here the data ends in the middle of a field, without a closing newline, which the cuts
        // after whole fields do not cover.
        upload(*fresh, versionOf(*fresh),
               joined(std::vector<std::string>(fields.begin(), fields.begin() + long(commandsAt))) + "caf");
    }
    // Bytes that are no number, numbers too large for 64 bits in either direction, and a text of
    // 300 characters. They take turns by position, so field 0 gets the first, field 5 the second,
    // and each record has one bad field among good ones.
    const std::vector<std::string> garbage = {"\xff\xfe#", "-99999999999999999999", "99999999999999999999",
                                              std::string(300, 'x')};
    for (size_t at = 0; at < fields.size(); ++at) {
        std::vector<std::string> record = fields;
        record[at] = garbage[at % garbage.size()];
        auto fresh = projectOf(kTaviro30_420);
        upload(*fresh, versionOf(*fresh), joined(record));
    }
    // A record with more fields than it has: the rest is left unread.
    std::vector<std::string> overlong = fields;
    overlong.insert(overlong.end(), {"extra", "D99", "12"});
    auto fresh = projectOf(kTaviro30_420);
    upload(*fresh, versionOf(*fresh), joined(overlong));
    // The overlong record is otherwise complete, so the result must equal the source. The language
    // switch is turned off in the source first, because the receive leaves it off.
    settingsOf(*source).GetMultiLanguage()->enable.SetValue(false);
    EXPECT_EQ(settingsText(*fresh), settingsText(*source));
}

using Fields = std::vector<std::string>;

// Tried as a new user would: the clock's interval received as 65535 or -1 was kept though
// the field holds no more than 32767 and no negative interval, a daylight-saving weekday 9
// or month 13 was kept as a day and month no table has, an hour 65536 was cut. Each keeps
// the project's value, is told as a setting left out, and the fields after it are read.
TEST_F(ExtendedSettings, AReceivedNumberItsSettingCannotHoldKeepsTheProjectsValue)
{
    auto source = projectOf(kTaviro30_420);
    const Fields fields = fieldsOf(download(*source, versionOf(*source)));
    const Fields summerTime = {"0", "4", "3", "1", "2", "0", "4", "10", "-1", "3"};
    // The positions are indexes into the default record. The interval is the sixth field, and the
    // line below checks that 60 stands there; the summer time is found by its ten values, with
    // weekday at start, month at start + 2 and hour at start + 4.
    const size_t interval = 5;
    ASSERT_EQ(fields[interval], "60");
    const size_t start = size_t(std::search(fields.begin(), fields.end(), summerTime.begin(), summerTime.end()) - fields.begin());
    ASSERT_LT(start, fields.size());
    struct Case {
        size_t field;
        const char* sent;
        bool refused;
    };
    // The values lie on both sides of each limit: 32767 is taken and 32768 refused for the
    // interval, 65535 taken and 65536 refused for the hour. Zero is a valid month here, and
    // weekday 6 is taken where 9 is not.
    const Case cases[] = {
        {interval, "65535", true}, {interval, "-1", true},  {interval, "32768", true}, {start, "9", true},
        {start, "-1", true},       {start + 2, "13", true}, {start + 4, "65536", true}, {interval, "32767", false},
        {interval, "0", false},    {start, "6", false},     {start + 2, "0", false},    {start + 4, "65535", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.field) + " " + c.sent);
        Fields record = fields;
        record[c.field] = c.sent;
        auto fresh = projectOf(kTaviro30_420);
        auto& clock = memberOf<DSetupClock>(settingsOf(*fresh), DSetup::Clock);
        // These differ from what the record holds (60, 0, 3 and 2), so a field that was read can
        // be told from one that kept its value. They are set before the upload, which is what
        // could replace them.
        clock.interval.SetValue(30);
        clock.startWDay.SetValue(1);
        clock.startMonth.SetValue(4);
        clock.startHour.SetValue(5);
        EXPECT_EQ(upload(*fresh, versionOf(*fresh), joined(record)), c.refused ? 1 : 0);
        // The field sent keeps the project's value when refused; every other field is read.
        const auto expected = [&](size_t field, int64_t kept) {
            return field != c.field ? std::stoll(fields[field]) : c.refused ? kept : std::stoll(c.sent);
        };
        EXPECT_EQ(clock.interval.GetValue(), expected(interval, 30));
        EXPECT_EQ(clock.startWDay.GetValue(), expected(start, 1));
        EXPECT_EQ(clock.startMonth.GetValue(), expected(start + 2, 4));
        EXPECT_EQ(clock.startHour.GetValue(), expected(start + 4, 5));
        // The row after the summer time is read all the same.
        EXPECT_EQ(clock.endMonth.GetValue(), 10);
    }
}

// Strings the rows together in the order given, so an expected record can be written as a list of
// shared and own pieces. An empty piece adds nothing, unlike a piece holding one empty string,
// which adds an empty field.
Fields concat(std::initializer_list<Fields> parts)
{
    Fields all;
    for (const Fields& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Rows 1-8 of a default project: language and character set codes, clock source "M", no
// dump, its empty IO, interval, date and time formats.
const Fields kHead = {"0", "0", "M", "N", "", "60", "YY-MM-DD", "HH:MM:SS"};
// Rows 9-16: the display, new-display and beep signals, eight index registers, backlight
// and library index signals, the two no-protocol signals; all empty.
const Fields kSignals(15, "");
// Rows 40-43: summer time from the last Sunday of March at 2, one hour, to the last Sunday
// of October at 3.
const Fields kSummerTime = {"0", "4", "3", "1", "2", "0", "4", "10", "-1", "3"};
// Row 59 of a default project: the switch off, no control register, then per language the
// character set and system language codes.
const Fields kLanguagesFirstPart = [] {
    Fields fields = {"0", ""};
    // Fills the list up to 22 fields: the switch and the register, then two codes for each of ten
    // languages.
    fields.resize(22, "0");
    return fields;
}();
// Row 65: the transparent-mode fields of a default project.
const Fields kTransparentMode = {"0", "0", "5"};
// The two serial ports at 9600 baud, no parity, one stop bit, eight data bits.
const Fields kPortLine = {"9600", "0", "1", "8"};

TEST_F(ExtendedSettings, EachVariantWritesItsRowsInItsOrder)
{
    struct Case {
        const char* name;
        int32_t model;
        bool directTaviro70;
        Fields expected;
    };
    // The lists are compared whole, so a missing, extra or moved field fails the case. Row numbers
    // in the remarks are not field indexes, since a row can hold several fields and a model can
    // lack rows.
    const std::vector<Case> cases = {
        {"TAVIRO20: no cursor, colour, graphics or printer choice rows; delimiter with two controllers",
         kTaviro20_420,
         false,
         concat({kHead, kSignals,
                 {"Y", "Y", "Y", "", "", "1", "32", "", "0", "0"},  // rows 21-29
                 {"0", "60", "0", ""},                           // rows 30-32, 39
                 kSummerTime,
                 {"", "", "500", ""},                            // rows 44-46, 48
                 kPortLine, {"0"}, kPortLine, {"1"},             // rows 49-50 with the connection codes
                 {"0", "0", "2", "1", "2", "0"},                 // row 51
                 kLanguagesFirstPart,                            // row 59
                 {""},                                           // row 60
                 {"0", "N", "", "60"},                           // rows 61-64
                 kTransparentMode,                               // row 65
                 {"", ";"}})},                                   // rows 66-67
        // The reverse signal after the index registers is a row no TAVIRO30 model has.
        {"TAVIRO30 with two controllers: printer choices after the ports, internal variables",
         kTaviro30_420,
         false,
         concat({kHead, kSignals,
                 {""},                                           // row 17
                 {"Y", "Y", "Y", "", "", "1", "1", "", "0", "0"},  // rows 21-29
                 {"0", "60", "0", "1", "0", ""},                 // rows 30-34, 39
                 kSummerTime,
                 {"", "", "500", ""},                            // rows 44-46, 48
                 kPortLine, kPortLine,                           // rows 49-50
                 {"0", "0", "2", "1", "2", "0"},                 // row 51
                 {"0", "0"},                                     // rows 35-38 the model has
                 {"0"},                                          // row 53, always
                 {"", "3", "0", ""},                             // rows 55-58
                 kLanguagesFirstPart,                            // row 59
                 {""},                                           // row 60
                 {"0", "N", "", "60"},                           // rows 61-64
                 kTransparentMode,                               // row 65
                 {"", ";", "0"},                                 // rows 66-68
                 Fields(10, "0"), Fields(10, "3"),               // row 69: Unicode languages, 8x16 fonts
                 {"2", "4", "8", "60", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"},  // row 70
                 {"0", "0", "0", "0"}})},                        // row 71
        {"TAVIRO30 with one controller: no second-controller rows, no internal variables",
         kTaviro30_200,
         false,
         concat({kHead, kSignals, {""},
                 {"Y", "Y", "Y", "", "", "1", "1", "", "0", "0"},
                 {"0", "60", "0", "1", "0", ""},
                 kSummerTime,
                 {"", "", "500", ""},
                 kPortLine, kPortLine,
                 {"0", "0", "2", "1", "2", "0"},
                 {"0", "0"},
                 {"0"}})},
        {"Q700_400 on a model that reports its orientation: colours, all printer rows, the portrait flag",
         kTaviro67_400,
         false,
         concat({kHead, kSignals, {""},                          // rows 9-17
                 {"0", "0", "7"},                                // rows 18-20
                 {"Y", "Y", "Y", "", "", "1", "1", "", "0", "0"},  // rows 21-29
                 {"0", "60", "0", "0", "0"},                     // rows 30-34
                 {"1", "0", "0", "0"},                           // rows 35-38
                 {""},                                           // row 39
                 kSummerTime,
                 {"", "", "500", "0", ""},                       // rows 44-48
                 kPortLine, {"0"}, kPortLine, {"1"},             // rows 49-50
                 {"0", "0", "2", "1", "2", "0", "0", "0"},       // row 51
                 {"0", "0"},                                     // rows 52-53
                 {"0"},                                          // row 54: landscape
                 {"", "3", "0"},                                 // rows 55-57
                 kLanguagesFirstPart,                            // row 59
                 {""},                                           // row 60
                 {"0", "N", "", "60"},                           // rows 61-64
                 kTransparentMode,                               // row 65
                 {"", ";"}})},                                   // rows 66-67
        {"TAVIRO70, built on a catalogue terminal: disk fields, nothing after the port selection",
         kTaviro70_200,
         true,
         concat({kHead, kSignals, {""},                          // rows 9-17
                 {"1", "0", "7"},                                // rows 18-20
                 {"Y", "Y", "Y", "", "", "1", "1", "", "0", "10"},  // rows 21-29
                 {"0", "60", "0", "0", "0"},                     // rows 30-34
                 {""},                                           // row 39
                 {"0", "", "0"},                                 // disk size, extension, separator
                 kSummerTime,
                 {"", "", "500", "0", ""},                       // rows 44-48
                 kPortLine, kPortLine,                           // rows 49-50
                 {"0", "0", "2", "1", "2", "0", "0", "0"}})},    // row 51
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto project = projectOf(c.model);
        std::unique_ptr<TOSetup> direct;
        if (c.directTaviro70)
            direct = std::make_unique<TOSetup_TAVIRO70>(project->GetTerminal());
        EXPECT_EQ(fieldsOf(written(*project, direct ? *direct : versionOf(*project))), c.expected);
    }
}

TEST_F(ExtendedSettings, OnlyModelsThatReportTheirOrientationSendThePortraitFlag)
{
    auto landscape = projectOf(kTaviro67_400);
    auto portrait = projectOf(kTaviro67Portrait_400);
    const Fields landscapeFields = fieldsOf(written(*landscape, versionOf(*landscape)));
    Fields portraitFields = fieldsOf(written(*portrait, versionOf(*portrait)));
    // The loop below indexes both lists with one counter, so they must be equally long before it
    // starts.
    ASSERT_EQ(portraitFields.size(), landscapeFields.size());
    size_t differing = 0;
    for (size_t n = 0; n < landscapeFields.size(); ++n) {
        if (landscapeFields[n] != portraitFields[n]) {
            EXPECT_EQ(landscapeFields[n], "0");
            EXPECT_EQ(portraitFields[n], "1");
            ++differing;
        }
    }
    EXPECT_EQ(differing, 1u);

    // Uploaded into a landscape project, the portrait flag is kept for the upload's check.
    upload(*landscape, versionOf(*landscape), joined(portraitFields));
    EXPECT_EQ(landscape->GetUploadedOrientation(), 1);
    EXPECT_FALSE(landscape->GetTerminal()->IsPortrait());
}

TEST_F(ExtendedSettings, EmptyDumpAndStatusSignalFieldsClearTheirSignalsWhereOtherEmptyFieldsKeepTheirs)
{
    auto empty = projectOf(kTaviro30_420);
    // A default project supplies a record whose signal fields are empty. It is uploaded over a
    // populated project, so each signal checked below had a register before and shows whether an
    // empty field clears or keeps it.
    const std::string record = download(*empty, versionOf(*empty));
    auto fresh = projectOf(kTaviro30_420);
    populate(*fresh, {"Backlight", "AlarmCursorColor"});
    upload(*fresh, versionOf(*fresh), record);
    CurrentProjectScope current(fresh.get());
    auto& clock = memberOf<DSetupClock>(settingsOf(*fresh), DSetup::Clock);
    EXPECT_EQ(clock.ioDump.GetTextValue(), "");
    EXPECT_EQ(clock.ioDump2.GetTextValue(), "");
    auto& signals = memberOf<DSetupSystemSignals>(settingsOf(*fresh), DSetup::SystemSignals);
    EXPECT_EQ(signals.ioCurrentRecipeDirectory.GetTextValue(), "");
    EXPECT_EQ(signals.ioPrinterStatus.GetTextValue(), "");
    EXPECT_EQ(signals.ioDisplay.GetTextValue(), "D21");
    EXPECT_EQ(signals.commands.GetTextValue(), "caf\xe9 start");
}

TEST_F(ExtendedSettings, OnlyTheQ700_400ReaderOnTwoControllersTakesTheSecondControllerAsClockSource)
{
    struct Case {
        const char* name;
        int32_t model;
        const char* text;
        uint32_t expected;  // from UseTermClock 1
    };
    const std::vector<Case> cases = {
        {"Q700_400, second controller", kTaviro67_400, "2", 2},
        {"Q700_400, controller", kTaviro67_400, "M", 0},
        {"Q700_400, no source named: unchanged", kTaviro67_400, "X", 1},
        {"TAVIRO30: any text but P is the controller", kTaviro30_420, "2", 0},
        {"TAVIRO30, terminal", kTaviro30_420, "P", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto project = projectOf(c.model);
        ASSERT_TRUE(project->GetTerminal()->SupportsTwoControllers());
        // The record is written while the clock source is still the default, then its third field,
        // the source, is replaced. UseTermClock is set to 1 after that and before the upload, so a
        // text that names no source leaves a 1 that can be told from a 0 for the controller.
        Fields record = fieldsOf(written(*project, versionOf(*project)));
        record[2] = c.text;
        CurrentProjectScope current(project.get());
        auto& clock = memberOf<DSetupClock>(settingsOf(*project), DSetup::Clock);
        clock.useTermClock.SetValue(1);
        upload(*project, versionOf(*project), joined(record));
        EXPECT_EQ(clock.useTermClock.GetValue(), c.expected);
    }
}

TEST_F(ExtendedSettings, ARecordThatDoesNotFitIsReportedAndNotSent)
{
    auto project = projectOf(kTaviro30_420);
    populate(*project, {"Backlight", "AlarmCursorColor"});
    // WriteSettings is called directly below, without the fixture helpers that make the project
    // current, so the test has to do it itself.
    CurrentProjectScope current(project.get());
    auto message = project->GetTerminal()->CreateTransferMessage();
    message->Reset(MessageType::SetupMore);
    // Leave room for about half the record.
    while (message->GetRemainingSpace() > 150)
        ASSERT_TRUE(message->AddSeparator());
    EXPECT_EQ(versionOf(*project).WriteSettings(*message, settingsOf(*project)), 0);
    auto sending = openMessage(*project);
    // Counted after the message is opened, so the comparison at the end concerns just what Put
    // does.
    const size_t before = terminal.Frames().size();
    auto& signals = memberOf<DSetupSystemSignals>(settingsOf(*project), DSetup::SystemSignals);
    // The second way to overflow: the message starts empty this time and a single 5000-character
    // text is too long for it. Put reports this with 0 and status 38, and the frame count shows
    // that no partly filled record went out.
    signals.commands.SetText(std::string(5000, 'c'));
    EXPECT_EQ(versionOf(*project).Put(*sending, settingsOf(*project)), 0);
    EXPECT_EQ(sending->status, 38);
    EXPECT_EQ(terminal.Frames().size(), before);
}

} // namespace
} // namespace td::test
