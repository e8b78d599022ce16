// Which converter each terminal model gives for each object type, how long a terminal
// keeps it, and the settings of section "General" that switch some of them.

#include "ConverterBindingTable.h"
#include "ModelFactory.h"

#include "compiler/TObject.h"
#include "compiler/settings/TOPortCfg.h"
#include "core/DBase.h"
#include "core/fields/DFName.h"
#include "platform/SettingsStore.h"
#include "support/TempDir.h"
#include "terminal/ConverterSettings.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace td {
namespace {

using test::ConverterBindings;
using test::CreateModel;
using test::GetterBindings;
using Settings = std::map<std::string, std::string>;

// The match is on the whole name and case-sensitive, so a model counts as listed only by its own
// entry. Models further down the tree get the listing through the walk in expectedVersion.
bool listsName(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Looks up one step towards the root. A model that the tree lacks is recorded as a non-fatal
// failure and treated as a child of "Terminal", which ends the walk in expectedVersion instead of
// leaving it looping on an unknown name.
std::string parentOf(const std::string& model)
{
    for (const auto& [name, parent] : test::ModelParents()) {
        if (name == model)
            return parent;
    }
    ADD_FAILURE() << model << " is missing from the model tree";
    return "Terminal";
}

// The version the tables give a model for one getter under the given settings: that of
// the nearest model, itself first, that the getter's row lists; empty for none.
std::string expectedVersion(const GetterBindings& row, const std::string& model,
                            const Settings& settings)
{
    // The walk ends on reaching "Terminal" without looking it up, so a row can bind or withdraw a
    // version only through a named model.
    for (std::string listed = model; listed != "Terminal"; listed = parentOf(listed)) {
        // Withdrawal is tested before the versions of the same level, so it wins if a model stands
        // in both lists. A version bound nearer to the model has already been returned by then,
        // which is how a line can get back what an ancestor gave up.
        if (listsName(row.withdrawnBy, listed))
            return {};
        for (const auto& binding : row.versions) {
            if (!listsName(binding.models, listed))
                continue;
            const auto& condition = binding.condition;
            // The first binding that lists the model settles the answer, even if its condition
            // fails. The walk does not go on to the parent then: the result is `otherwise`, which
            // may be empty for no converter.
            if (condition.setting.empty())
                return binding.version;
            const auto value = settings.find(condition.setting);
            // An absent setting counts as not holding, and the text must match exactly. For a
            // binding that wants "YES", a setting of "Yes" gives `otherwise`.
            const bool holds = value != settings.end() && value->second == condition.text;
            return holds ? binding.version : condition.otherwise;
        }
    }
    return {};
}

std::string classOf(const TObject* converter)
{
    // No converter becomes an empty string, the same value expectedVersion gives for none, so the
    // two can be compared directly without a separate null case.
    return converter ? converter->GetClassName() : std::string();
}

std::vector<std::string> modelNames()
{
    std::vector<std::string> names;
    for (const auto& entry : test::ModelParents())
        names.push_back(entry.first);
    return names;
}

const GetterBindings& rowOf(const std::string& getter)
{
    const auto& rows = ConverterBindings();
    const auto it = std::find_if(rows.begin(), rows.end(),
                                 [&](const GetterBindings& row) { return row.getter == getter; });
    EXPECT_NE(it, rows.end()) << getter;
    return *it;
}

// Every setting the tables name, each holding the text that switches its converter on.
const Settings kAllSwitchedOn = {
    {"Q50 Support ASCII", "YES"},  {"T5 Support ASCII", "YES"},
    {"Q100 Support Alarm", "YES"}, {"T30HistoricalTrend", "Yes"},
    {"T30HistoricalLogger", "Yes"},
};

// Gives each test its own settings file and clears the choices ConverterSettings keeps for a run.
// Those choices outlive the terminal that caused them, so without the clearing a result would
// depend on which test ran earlier in the process.
class ConverterGetters : public ::testing::Test {
protected:
    void SetUp() override
    {
        SettingsStore::UseFile(m_dir / "settings.ini");
        // Comes after the switch of file, so a choice made from here on is read from this test's
        // settings.
        ConverterSettings::Reset();
    }
    // Drops choices read from this test's file, which would otherwise carry over to whatever runs
    // next in the process.
    void TearDown() override { ConverterSettings::Reset(); }

    // Writes the value but does not clear choices already made. A setting that is read once per
    // run therefore needs ConverterSettings::Reset() after this call to take effect, while one
    // read on each request does not.
    static void setGeneral(const std::string& name, const std::string& value)
    {
        SettingsStore::Instance().WriteProfileString("General", name, value);
    }

    // Checks every getter of every model against the tables under the settings given,
    // which are written before the first request of the run.
    static void expectTablesHold(const Settings& settings)
    {
        for (const auto& [name, value] : settings)
            setGeneral(name, value);
        // Stands for the start of a new run. It follows the writes so that the first getter to
        // need a setting finds the values given here.
        ConverterSettings::Reset();
        for (const std::string& model : modelNames()) {
            const auto terminal = CreateModel(model);
            // A fatal assertion leaves only this helper, so the first model that cannot be created
            // ends the check of the remaining ones.
            ASSERT_TRUE(terminal) << model;
            for (const GetterBindings& row : ConverterBindings()) {
                // The row carries a pointer to the member function, so one loop can call each
                // getter of the table without naming it.
                TObject* converter = (terminal.get()->*row.get)();
                EXPECT_EQ(classOf(converter), expectedVersion(row, model, settings))
                    << model << "::" << row.getter;
                // Having no converter is a valid result and was already compared as an empty
                // version above; only a real object has a terminal to check.
                if (converter) {
                    EXPECT_EQ(converter->GetTerminal(), terminal.get())
                        << model << "::" << row.getter;
                }
                // Asking again must give the same address, which shows that the terminal keeps the
                // converter. Where the first answer was null, the second must be null too.
                EXPECT_EQ((terminal.get()->*row.get)(), converter)
                    << model << "::" << row.getter << " made a second converter";
            }
        }
    }

    // Exists before SetUp places the settings file in it and outlasts TearDown, as a member of the
    // fixture.
    test::TempDir m_dir;
};

TEST_F(ConverterGetters, TablesCoverEveryModelAndGetter)
{
    const auto models = modelNames();
    // The other tests loop over these tables, so a row lost from them would quietly reduce what is
    // tested. The fixed counts make such a loss fail here: of the 78 models, 54 start with
    // "TAVIRO" and 24 do not.
    EXPECT_EQ(models.size(), 78u);
    // The 52 TAVIRO models the catalogue offers, and TAVIRO20_100 and TAVIRO30_100, which
    // only later ZEV models continue.
    EXPECT_EQ(std::count_if(models.begin(), models.end(),
                            [](const std::string& name) { return name.starts_with("TAVIRO"); }),
              54);
    // Ties the number of rows to the terminal's converter slots, so a slot added without a row in
    // the table fails.
    EXPECT_EQ(ConverterBindings().size(), static_cast<size_t>(Terminal::ConverterSlot::Count));
}

TEST_F(ConverterGetters, EveryModelGivesTheVersionsOfTheTablesWithSettingsAbsent)
{
    // With an empty map, each conditional binding resolves to its `otherwise` version, because the
    // setting is not found.
    expectTablesHold({});
}

TEST_F(ConverterGetters, EveryModelGivesTheVersionsOfTheTablesWithSettingsSwitchedOn)
{
    // The texts in kAllSwitchedOn differ in case, "YES" for some and "Yes" for others, and must
    // stay that way because the comparison is exact.
    expectTablesHold(kAllSwitchedOn);
}

TEST_F(ConverterGetters, EachTerminalHasItsOwnConverters)
{
    for (const std::string& model : modelNames()) {
        // Both terminals stay alive through the inner loop. If the first were gone before the
        // second was asked, a new converter could reuse the old address and the comparison below
        // would mean nothing.
        const auto first = CreateModel(model);
        const auto second = CreateModel(model);
        for (const GetterBindings& row : ConverterBindings()) {
            TObject* mine = (first.get()->*row.get)();
            TObject* theirs = (second.get()->*row.get)();
            if (!mine)
                continue;
            EXPECT_NE(mine, theirs) << model << "::" << row.getter;
            // Needed besides the comparison above, since a null second converter also differs from
            // the first and would be dereferenced in the next check.
            ASSERT_NE(theirs, nullptr) << model << "::" << row.getter;
            EXPECT_EQ(theirs->GetTerminal(), second.get());
        }
    }
}

TEST_F(ConverterGetters, TheTwoPortConfigurationsAreSeparateObjectsOfOneVersion)
{
    for (const std::string& model : modelNames()) {
        const auto terminal = CreateModel(model);
        // The cast gives null both for a missing converter and for one of another class, so the
        // single assertion below covers the two cases before the pointers are used.
        auto* rs232 = dynamic_cast<TOPortCfg*>(terminal->GetTOPortCfgRS232());
        auto* rs422 = dynamic_cast<TOPortCfg*>(terminal->GetTOPortCfgRS422());
        ASSERT_TRUE(rs232 && rs422) << model;
        EXPECT_NE(rs232, rs422) << model;
        EXPECT_EQ(rs232->GetClassName(), rs422->GetClassName()) << model;
        // The two objects share a class name, so it is the port type id, 115 or 116, that tells
        // them apart.
        EXPECT_EQ(rs232->GetPortTypeId(), 115) << model;
        EXPECT_EQ(rs422->GetPortTypeId(), 116) << model;
    }
}

TEST_F(ConverterGetters, AsciiTextFollowsItsSettingOnEveryRequestAndKeepsItsObject)
{
    for (const auto& [model, setting] :
         std::vector<std::pair<std::string, std::string>>{{"ZEVQ50_100", "Q50 Support ASCII"},
                                                          {"TAVIRO5_100", "T5 Support ASCII"}}) {
        // One terminal serves the whole sequence of changes, and ConverterSettings::Reset() is not
        // called between them. Each change must therefore show on the very next request to the
        // same terminal.
        const auto terminal = CreateModel(model);
        setGeneral(setting, "YES");
        TObject* first = terminal->GetTOTxText();
        EXPECT_EQ(classOf(first), "TOTxText_Q50") << model;
        // "Yes" and "yes" belong to the values that switch the text off, as only "YES" in capitals
        // switches it on.
        for (const char* off : {"No", "Yes", "yes", ""}) {
            setGeneral(setting, off);
            EXPECT_EQ(terminal->GetTOTxText(), nullptr) << model << " with " << off;
            // The lookup by type id 71 must obey the same switch as the getter, or the converter
            // could still be reached while it is off.
            EXPECT_EQ(terminal->GetTOForType(71), nullptr) << model << " with " << off;
        }
        setGeneral(setting, "YES");
        // Switching off hides the converter without destroying it: the object made at the first
        // request comes back.
        EXPECT_EQ(terminal->GetTOTxText(), first) << model;
    }
}

TEST_F(ConverterGetters, SmallModelAlarmsNeedExactlyYES)
{
    const std::vector<std::string> withSwitch = {"ZEVQ100_400", "TAVIRO10_200", "TAVIRO10_400",
                                                 "TAVIRO12_400", "TAVIRO12_420"};
    for (const char* value : {"YES", "Yes", ""}) {
        setGeneral("Q100 Support Alarm", value);
        // There is no Reset between the values, so this setting must not be held for the run as
        // the historical ones are. New terminals are made for each value.
        const bool on = std::string(value) == "YES";
        for (const std::string& model : withSwitch) {
            const auto terminal = CreateModel(model);
            // The empty string stands for no converter, as classOf returns it for null.
            EXPECT_EQ(classOf(terminal->GetTOAlarm()), on ? "TOAlarm_Q200_400" : "") << model;
            EXPECT_EQ(classOf(terminal->GetTOSetupAlarm()), on ? "TOSetupAlarm_Q200" : "") << model;
        }
        // These two models have no such switch and must give no alarm converters even in the pass
        // where the setting is "YES".
        for (const std::string model : {"ZEVQ50_100", "TAVIRO5_100"}) {
            const auto terminal = CreateModel(model);
            EXPECT_EQ(terminal->GetTOAlarm(), nullptr) << model;
            EXPECT_EQ(terminal->GetTOSetupAlarm(), nullptr) << model;
        }
    }
}

TEST_F(ConverterGetters, HistoricalTrendIsChosenOncePerRun)
{
    setGeneral("T30HistoricalTrend", "Yes");
    const auto first = CreateModel("TAVIRO30_420");
    // This request is what fixes the choice for the run, so it has to come before the setting is
    // changed below.
    EXPECT_EQ(classOf(first->GetTOGrTrend()), "TOGrTrend_Q600");

    // The value is not read again in this run, whichever terminal asks.
    setGeneral("T30HistoricalTrend", "No");
    const auto later = CreateModel("TAVIRO30_420");
    EXPECT_EQ(classOf(later->GetTOGrTrend()), "TOGrTrend_Q600");

    // Each value gets its own Reset and thus its own reading. Here "YES" leaves the trend off,
    // since this setting wants "Yes", the reverse of the alarm setting.
    for (const char* value : {"No", "YES", ""}) {
        setGeneral("T30HistoricalTrend", value);
        ConverterSettings::Reset();
        const auto terminal = CreateModel("TAVIRO30_420");
        EXPECT_EQ(classOf(terminal->GetTOGrTrend()), "TOGrTrend_Q300") << value;
    }
}

TEST_F(ConverterGetters, HistoricalLoggerIsChosenOncePerRun)
{
    const auto before = CreateModel("TAVIRO30_420");
    // Asking while the setting is absent fixes the choice at no logger. Without this request the
    // later write would be the first value read, and the following check would fail.
    EXPECT_EQ(before->GetTOLogger(), nullptr);

    // Switching it on later in the run changes nothing until the next run.
    setGeneral("T30HistoricalLogger", "Yes");
    const auto later = CreateModel("TAVIRO30_420");
    EXPECT_EQ(later->GetTOLogger(), nullptr);

    ConverterSettings::Reset();
    const auto nextRun = CreateModel("TAVIRO30_420");
    EXPECT_EQ(classOf(nextRun->GetTOLogger()), "TOLogger");
    // The lookup by type id must hand out the getter's own object, not a second logger.
    EXPECT_EQ(nextRun->GetTOForType(145), nextRun->GetTOLogger());
}

TEST_F(ConverterGetters, CommonBlockConverterDoesNotDependOnTheTextBlockOne)
{
    // The same model is asked twice, once for the common block alone and once after its text
    // block. The version of the common block must be the same in both orders.
    const auto fresh = CreateModel("ZEVQ100_400");
    EXPECT_EQ(classOf(fresh->GetTOBlock()), "TOBlock_Q100");

    const auto textFirst = CreateModel("ZEVQ100_400");
    EXPECT_EQ(classOf(textFirst->GetTOTextBlock()), "TOTextBlock_Q100");
    EXPECT_EQ(classOf(textFirst->GetTOBlock()), "TOBlock_Q100");
    // The two converters must also be distinct objects, so that neither getter hands out what the
    // other one keeps.
    EXPECT_NE(static_cast<void*>(textFirst->GetTOBlock()),
              static_cast<void*>(textFirst->GetTOTextBlock()));
}

TEST_F(ConverterGetters, TypeIdsReachTheModelsOwnGetters)
{
    // Collects the ids of all rows first, so that any id outside this set can be expected to give
    // nothing.
    std::set<int32_t> served;
    for (const GetterBindings& row : ConverterBindings())
        served.insert(row.typeIds.begin(), row.typeIds.end());

    for (const std::string& model : modelNames()) {
        const auto terminal = CreateModel(model);
        for (const GetterBindings& row : ConverterBindings()) {
            for (int32_t typeId : row.typeIds) {
                // The two sides must agree also when the model has no converter: then both are
                // null. Settings are absent throughout this test.
                EXPECT_EQ(terminal->GetTOForType(typeId), (terminal.get()->*row.get)())
                    << model << " type " << typeId;
            }
        }
        // The range reaches from a negative id to one past the logger's 145, and the gaps between
        // served ids are tested as well.
        for (int32_t typeId = -1; typeId <= 146; ++typeId) {
            if (!served.count(typeId)) {
                EXPECT_EQ(terminal->GetTOForType(typeId), nullptr)
                    << model << " type " << typeId;
            }
        }
    }
}

TEST_F(ConverterGetters, SharedTypeIdsGiveOneObject)
{
    const auto terminal = CreateModel("TAVIRO91_420");
    for (const auto& [one, other] :
         std::vector<std::pair<int32_t, int32_t>>{{107, 108}, {130, 131}, {132, 133}}) {
        TObject* converter = terminal->GetTOForType(one);
        // Without this assertion two null answers would compare as equal and the pair would pass
        // without any shared object.
        ASSERT_NE(converter, nullptr) << one;
        EXPECT_EQ(terminal->GetTOForType(other), converter) << other;
    }
}

TEST_F(ConverterGetters, OnlyTheDirectGettersServeNoTypeId)
{
    // Rows without ids are passed over by the loops that look converters up by type. Comparing the
    // whole set catches a change both ways: a direct getter that gains an id, and another row that
    // loses its ids.
    std::set<std::string> direct;
    for (const GetterBindings& row : ConverterBindings()) {
        if (row.typeIds.empty())
            direct.insert(row.getter);
    }
    EXPECT_EQ(direct, (std::set<std::string>{"GetTOGrPrimitive", "GetTOSetupNoProt",
                                             "GetTOSetupDisk", "GetTOSetupNetService",
                                             "GetTOBlock"}));
}

TEST_F(ConverterGetters, WithdrawnTypesStayUnsupportedBelowTheModelThatWithdrewThem)
{
    const auto q50 = CreateModel("TAVIRO5_100");
    EXPECT_EQ(q50->GetTOTxAnaBar(), nullptr);
    const auto q300 = CreateModel("TAVIRO30_420");
    EXPECT_EQ(q300->GetTOGrAnaFill(), nullptr);
    const auto q200 = CreateModel("TAVIRO20_420");
    EXPECT_EQ(q200->GetTOGrTrend(), nullptr);
    // The expansion card TAVIRO30_100 gave up comes back on the ZEVQ600 line only.
    EXPECT_EQ(classOf(CreateModel("TAVIRO60_420")->GetTOSetupCardXBC128E()), "TOSetupCardXBC128E");
    // The temporary terminal lives until the end of the statement, so the result is compared
    // before the terminal is destroyed.
    EXPECT_EQ(CreateModel("TAVIRO30_420")->GetTOSetupCardXBC128E(), nullptr);
    // Asks the table rather than a terminal, so the expected values used elsewhere are shown to
    // agree that this model gives none.
    EXPECT_EQ(expectedVersion(rowOf("GetTOSetupCardXBC128E"), "TAVIRO30_100", {}), "");
}

TEST_F(ConverterGetters, TouchScreenAskingCreatesTheTouchKeyConverterOnce)
{
    const auto touch = CreateModel("TAVIRO71_400");
    EXPECT_TRUE(touch->HasTouchScreen());
    // HasTouchScreen is deliberately called before and after this first direct request: its answer
    // must not change, and the converter must remain the same object.
    TObject* converter = touch->GetTOGrTouchKey();
    EXPECT_TRUE(touch->HasTouchScreen());
    EXPECT_EQ(touch->GetTOGrTouchKey(), converter);
    EXPECT_FALSE(CreateModel("TAVIRO70_400")->HasTouchScreen());
}

// A project object of no particular type, for handing to a converter.
class PlainObject : public DBase {
public:
    int32_t GetTypeId() const override { return 30; }
};

TEST_F(ConverterGetters, ConvertersWithoutTheirRecordFailInsteadOfWritingNothing)
{
    const auto terminal = CreateModel("TAVIRO90_420");
    // One message, which is never opened on a line here, and one object serve all the rows.
    TransferMessage message;
    PlainObject object;
    DFName name("Trend");
    // Families with their record refuse an object of another class, and answer fields.
    const std::set<std::string> built = {"GetTOGrArc",         "GetTOGrEllipse",  "GetTOGrLine",
                                         "GetTOGrRectangle",   "GetTOKey",        "GetTOLED",
                                         "GetTOPassword",      "GetTOSetupAlarm", "GetTOSetupSystemSignals",
                                         "GetTOSetupIndex",    "GetTOSetupCountry", "GetTOSetupClock",
                                         "GetTOSetupUI",       "GetTODigitalProperty", "GetTOAnalogProperty",
                                         "GetTOEvent",         "GetTOSizeFunc",        "GetTOMoveFunc",
                                         "GetTOMacroEventContainer", "GetTOMacroKey", "GetTOPLCPort",
                                         "GetTOPTNPort",       "GetTONetPort",       "GetTOKDPort",
                                         "GetTOPortCfgRS232",  "GetTOPortCfgRS422",  "GetTOPortSel",
                                         "GetTOTxStaticChar",  "GetTOTxStaticString", "GetTOTimeChannel",
                                         "GetTOQkey",          "GetTOSymbol",
                                         "GetTOSetupModem",    "GetTOSetupNoProt",   "GetTOSetupExpansionPorts",
                                         "GetTOSetupCardPBDP", "GetTOSetupCardXBC128E", "GetTOSetupCardXBC64E",
                                         "GetTOSetupCardMemory", "GetTOSetupPrinter", "GetTOSetupDisk",
                                         "GetTOAlarm",         "GetTOAlarmGroup",
                                         "GetTOGrKeyBox", "GetTOGrTouchKey", "GetTOGrOPC", "GetTOGrSysMonitor", "GetTOGrTCPIPCmdPrompt",

                                         "GetTOSetupNetService", "GetTOSetupNetConnection", "GetTOSetupNetAccount",
                                         "GetTOGrStaticSymbol", "GetTOGrDigSymbol", "GetTOGrMultiSymbol", "GetTOGrDigFill",
                                         "GetTOTxAnaNumeric", "GetTOTxDigText", "GetTOTxMultipleChoice", "GetTOTxText",
                                         "GetTOTxAnaBar", "GetTOTxDateTime", "GetTOTxJump", "GetTOTxLibText",
                                         "GetTOSetupOnline", "GetTOSetupTranspCfg", "GetTOSetupRecipeSignals",
                                         "GetTOGrStaticText", "GetTOGrDigText", "GetTOGrMultipleChoice",
                                         "GetTOGrJump", "GetTOGrAscii", "GetTOGrLibText", "GetTOGrAnaNumeric",
                                         "GetTOSetupDataBuffert", "GetTODDX",
                                         "GetTOGrAnaBar", "GetTOGrAnaSlide", "GetTOGrAnaFill", "GetTOGrAlarmBanner",
                                         "GetTOGrNumericTable",
                                         "GetTOGrAnaSMeter", "GetTOGrAnaVU", "GetTOGrClockAnalog", "GetTOGrClockDigital",
                                         "GetTOGrTrend", "GetTOLogger", "GetTOGrDiagram"};
    // The block, key-field and settings root families answer their fields' questions
    // before their records are built.
    const std::set<std::string> fieldsOnly = {"GetTOBlock",     "GetTOGraphicBlock", "GetTOSystemBlock",
                                              "GetTOTextBlock", "GetTOKeyField",     "GetTOSetup",
                                              "GetTOAlarm",     "GetTOAlarmGroup"};
    // The text library and multi-language families answer for themselves.
    const std::set<std::string> languages = {"GetTOTextLibraryTable", "GetTOTextLibraryText",
                                             "GetTOSetupMultiLanguage"};
    // The functions' container reads nothing itself: its functions come with records of their own.
    const std::string functions = "GetTOFuncContainer";
    // The slave family has no object of its own and answers 1 for whatever it is handed.
    const std::string slave = "GetTOSetupSlave";
    for (const GetterBindings& row : ConverterBindings()) {
        // A null result is skipped first, because the model need not have a converter for each
        // row.
        TObject* converter = (terminal.get()->*row.get)();
        // The primitives' field converter and the two text-font families have no record to
        // write: they succeed writing nothing and support their objects' fields.
        if (!converter || std::string(row.getter) == "GetTOGrPrimitive" || std::string(row.getter) == "GetTOGrDynText" ||
            std::string(row.getter) == "GetTOGrDynFontFreeSize" ||
            languages.count(row.getter) ||
            row.getter == functions || row.getter == slave)
            continue;
        // A result of 0 means failure, and it is required of the families in `built` and
        // `fieldsOnly` too: they are exempt only from the field checks further down.
        EXPECT_EQ(converter->Put(message, object), 0) << row.getter;
        EXPECT_EQ(converter->Get(message, object), 0) << row.getter;
        if (built.contains(row.getter) || fieldsOnly.contains(row.getter))
            continue;
        EXPECT_FALSE(converter->IsFieldSupported(name)) << row.getter;
        // The code must report a problem, so 0 is not accepted, and 1001 is ruled out as well.
        const int32_t code = converter->CheckField(name);
        EXPECT_TRUE(code != 0 && code != 1001) << row.getter;
    }
}

} // namespace
} // namespace td
