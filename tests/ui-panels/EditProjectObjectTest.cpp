// Opening the editor of a project object on a real project of the 70-line model: for each
// kind of object the result, the view that opens with its selection, the dialog that runs
// with its argument, the Setup command that reaches the main frame and the hints the
// document's views are told.

#include "PanelFixture.h"

#include "core/DFuncContainer.h"
#include "core/DMapContainer.h"
#include "core/ObjectSheetSeam.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/graphics/DGrMultiSymbol.h"
#include "objects/graphics/DMoveFunc.h"
#include "objects/lists/DAlarmContainer.h"
#include "objects/lists/DAlarmGroupContainer.h"
#include "objects/lists/DKey.h"
#include "objects/lists/DKeyContainer.h"
#include "objects/lists/DLEDContainer.h"
#include "objects/lists/DLogger.h"
#include "objects/lists/DMacrosContainer.h"
#include "objects/lists/DSymbolContainer.h"
#include "objects/lists/DTextLibrary.h"
#include "objects/lists/DTextLibraryTable.h"
#include "objects/lists/DTextLibraryText.h"
#include "objects/lists/DTextStripContainer.h"
#include "objects/lists/DTimeChContainer.h"
#include "setup/DSetup.h"
#include "setup/DSetupExpansionPorts.h"
#include "setup/DSetupMultiLanguage.h"
#include "setup/DSetupNetConn.h"
#include "setup/DSetupNetConnections.h"
#include "setup/DSetupNetService.h"
#include "setup/DSetupNetServices.h"
#include "setup/DSetupRecipeSignals.h"
#include "ui/panels/CDiaFKey.h"
#include "ui/panels/DiaKeyField.h"
#include "ui/panels/EditProjectObject.h"
#include "ui/shell/DialogRegistry.h"
#include "objects/lists/DLED.h"
#include "ui/shell/ViewOpening.h"
#include "ui/shell/ViewRegistry.h"
#include "ui/shell/ViewSelections.h"

#include <QTimer>

namespace td::test {
namespace {

// Checks what one call of EditProjectObject sets in motion, using recorders in place of the real
// views, dialogs and commands. SetUp registers those recorders, which write into the shared
// m_outcome, and opens a test view that keeps the hints it is told. Edit empties both records,
// makes the call, lets posted events run and returns a copy, so a test can compare whole lists and
// catch extra effects as well as missing ones. Key dialogs are not replaced: those tests hook the
// real modal window before calling Edit, because the call does not return until the dialog is
// closed. TearDown takes the view and dialog recorders out again and clears the shared selections.
constexpr int32_t kListKinds[] = {kViewFunctionKeys, kViewLeds,          kViewAlarms,         kViewTimeChannels,
                                  kViewSymbolManager, kViewTextBlockEditor, kViewGraphicBlockEditor, kViewAlarmGroups,
                                  kViewTextLibrary,   kViewLanguageLibrary, kViewLoggers};
// Names that get a plain recording dialog. CDiaFKey and DiaKeyField are absent because their tests
// look at the real dialog.
constexpr const char* kDialogs[] = {"CDiaBlockHeader", "CLogger", "CDiaSetupNetServiceJDTPClient",
                                    "CDiaSetupNetServiceJDTPServer", "CDiaMacro"};
// A command is recorded only if its id stands here. A new row in the settings test therefore needs
// its id added, or its command list stays empty and the comparison fails.
constexpr uint32_t kCommands[] = {30004, 30003, 30011, 30001, 30000, 30005, 30002, 30018, 30008, 30059, 30073, 30006,
                                  30007, 30009, 30087, 30155, 30079, 30126, 30127, 30173, 30161, 30174, 30251, 30211};

// What one call opened and told.
struct Outcome {
    // Starts at 0, which is also the answer for a null object, so tests of other objects expect 1
    // to tell the two apart.
    int32_t result = 0;
    std::vector<int32_t> opened;
    std::vector<std::pair<std::string, std::string>> dialogs;
    std::vector<uint32_t> commands;
    // Hint numbers in the order the test view got them; the objects sent along stay in
    // m_test->hints.
    std::vector<int32_t> hints;
};

// Fixture that holds the recorders. The registered lambdas capture this, so they may not be used
// after the fixture is gone.
class ProjectObjectEditing : public PanelTest {
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        OpenFixture(kKeysProject);
        for (const int32_t kind : kListKinds) {
            RegisterViewFactory(kind, [this, kind](CKDWinDoc&) -> QWidget* {
                // Recorded when the factory builds a view, so the list tells of new views, not of
                // one that is merely found open. Tests that may meet an open view ask
                // FindViewOfKind instead.
                m_outcome.opened.push_back(kind);
                return new HintRecorder;
            });
        }
        for (const char* name : kDialogs) {
            RegisterDialog(name, [this, name](QWidget* parent, const std::string& argument) {
                m_outcome.dialogs.emplace_back(name, argument);
                auto dialog = std::make_unique<QDialog>(parent);
                // The zero timer fires once the dialog's own event loop runs, so a modal run ends
                // by itself with OK. With the dialog as receiver, the timer does nothing if the
                // dialog is destroyed first.
                QTimer::singleShot(0, dialog.get(), &QDialog::accept);
                return dialog;
            });
        }
        for (const uint32_t id : kCommands)
            App().GetMainFrame()->SetCommandHandler(id, [this, id] { m_outcome.commands.push_back(id); });
        // The test view must be open before any Edit, since Edit clears and reads its hints
        // through this pointer.
        m_test = &Recorder(kViewTest);
    }
    void TearDown() override
    {
        // An empty factory replaces each lambda, which would otherwise keep pointing at this
        // fixture.
        for (const int32_t kind : kListKinds)
            RegisterViewFactory(kind, {});
        for (const char* name : kDialogs)
            RegisterDialog(name, {});
        // The selections are shared state holding pointers to objects of this project, so they are
        // reset before the base class tears down.
        GetViewSelections() = {};
        PanelTest::TearDown();
    }

    // Runs one call and gathers its effects. The copy returned stays valid when the next Edit
    // resets m_outcome, so one test can make several calls.
    Outcome Edit(DBase* object, int32_t openEditor)
    {
        m_outcome = {};
        // Hints from an earlier call or from opening views would otherwise be counted as this
        // call's.
        m_test->hints.clear();
        m_outcome.result = EditProjectObject(object, openEditor);
        // The Setup command arrives once control is back in the event loop.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        // Read after the events have run, so hints sent during that time count too.
        m_outcome.hints = m_test->Hints();
        return m_outcome;
    }

    DSetup& SetupObject() { return *dynamic_cast<DSetup*>(Project().GetPart(DProject::Part::Setup)); }
    DBlock& Block() { return *GetBlockContainer()->FindBlock(kGraphicBlockNo); }
    // Gives the first collected child of the wanted type, or null when the list is null, empty, of
    // neither container kind or without a match. With DBase as the type it simply gives the first
    // child.
    template <typename Type>
    static Type* FirstOf(DBase* list)
    {
        std::vector<DBase*> children;
        if (auto* container = dynamic_cast<DContainer*>(list))
            container->CollectChildren(children);
        else if (auto* map = dynamic_cast<DMapContainer*>(list))
            map->CollectChildren(children);
        for (DBase* child : children) {
            if (auto* found = dynamic_cast<Type*>(child))
                return found;
        }
        return nullptr;
    }

    Outcome m_outcome;
    HintRecorder* m_test = nullptr;
};

using Dialogs = std::vector<std::pair<std::string, std::string>>;
using Kinds = std::vector<int32_t>;
using Hints = std::vector<int32_t>;

// Null is told apart from an object of unknown kind: it answers 0 and sends no hint 19.
TEST_F(ProjectObjectEditing, NullAnswersZeroAndOpensNothing)
{
    const Outcome outcome = Edit(nullptr, 1);
    EXPECT_EQ(outcome.result, 0);
    EXPECT_TRUE(outcome.opened.empty());
    EXPECT_TRUE(outcome.dialogs.empty());
    EXPECT_TRUE(outcome.hints.empty());
}

TEST_F(ProjectObjectEditing, ABlockOpensOnlyItsHeaderDialog)
{
    // The flag makes no difference for a block: 0 and 1 both run the header dialog with argument
    // 3, and no editor opens even when one is asked for.
    for (const int32_t openEditor : {0, 1}) {
        const Outcome outcome = Edit(&Block(), openEditor);
        EXPECT_EQ(outcome.result, 1);
        EXPECT_EQ(outcome.dialogs, (Dialogs{{"CDiaBlockHeader", "3"}}));
        EXPECT_TRUE(outcome.opened.empty()) << openEditor;
        EXPECT_EQ(outcome.hints, (Hints{19}));
    }
}

TEST_F(ProjectObjectEditing, ALocalKeyOpensTheBlocksKeyDialogAtItsRow)
{
    DKey* key = Block().GetKeyContainer().FindKey(3);
    ASSERT_NE(key, nullptr);
    // Stays -1 if the dialog never runs, so the row check below cannot pass by accident.
    int selected = -1;
    // Must be set up before Edit, which blocks inside the modal dialog until this closes it.
    WhenModal([&selected](QWidget* modal) {
        auto* dialog = qobject_cast<CDiaFKey*>(modal);
        ASSERT_NE(dialog, nullptr);
        selected = dialog->GetSelectedRow();
        dialog->reject();
    });
    const Outcome outcome = Edit(key, 0);
    EXPECT_EQ(outcome.result, 1);
    // Rows count from zero, so key 3 stands in row 2.
    EXPECT_EQ(selected, 2);
    // The start row must read 0 once the call is over, although the dialog opened at row 2; a
    // later opening would otherwise begin at the old row.
    EXPECT_EQ(FKeyDialogStartRow, 0);
    EXPECT_TRUE(outcome.opened.empty());
    EXPECT_EQ(outcome.hints, (Hints{2})) << "the dialog tells the block's views; no hint 19 after a dialog";
}

TEST_F(ProjectObjectEditing, TheKeyFieldOpensItsDialog)
{
    bool shown = false;
    WhenModal([&shown](QWidget* modal) {
        shown = qobject_cast<DiaKeyField*>(modal) != nullptr;
        // Rejects whatever modal window came up, so a wrong dialog fails the check on shown
        // instead of blocking the call.
        static_cast<QDialog*>(modal)->reject();
    });
    const Outcome outcome = Edit(&Block().GetKeyField(), 0);
    EXPECT_EQ(outcome.result, 1);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(outcome.hints.empty());
}

TEST_F(ProjectObjectEditing, AGraphicObjectRunsItsSheetInPlaceOrOpensTheEditorSelectingIt)
{
    auto* symbol = FirstOf<DGrMultiSymbol>(&Block());
    ASSERT_NE(symbol, nullptr);
    std::vector<DBase*> sheets;
    // Replaces the sheet for this type with one that only notes the object. The earlier launcher
    // is kept and put back at the end, because the registration is not tied to this fixture.
    const ObjectSheetLauncher previous = RegisterObjectSheet(symbol->GetTypeId(), [&sheets](DBase& object, bool) {
        sheets.push_back(&object);
        // The sheet reports false, yet hint 19 is still expected after it.
        return false;
    });
    // With flag 0 the sheet runs and no view opens; with flag 1 it is the other way round, and
    // hint 12 comes before hint 19.
    Outcome outcome = Edit(symbol, 0);
    EXPECT_EQ(sheets, (std::vector<DBase*>{symbol}));
    EXPECT_TRUE(outcome.opened.empty());
    EXPECT_EQ(outcome.hints, (Hints{19}));

    sheets.clear();
    outcome = Edit(symbol, 1);
    EXPECT_TRUE(sheets.empty());
    EXPECT_EQ(outcome.opened, (Kinds{kViewGraphicBlockEditor}));
    EXPECT_EQ(outcome.hints, (Hints{12, 19}));
    // The first hint is number 12, and the object it carries is what the editor has to select.
    EXPECT_EQ(m_test->hints.at(0).second, symbol);

    // An attached move function stands for the object that owns it.
    auto* move = new DMoveFunc;
    // The function has to be attached first, since its owner is found through the place it hangs
    // in.
    ASSERT_TRUE(symbol->GetOrCreateFunctions()->AddTail(move));
    outcome = Edit(move, 1);
    EXPECT_EQ(outcome.hints, (Hints{12, 19}));
    EXPECT_EQ(m_test->hints.at(0).second, symbol);
    RegisterObjectSheet(symbol->GetTypeId(), previous);
}

TEST_F(ProjectObjectEditing, ATextBlockObjectOpensTheTextEditorAndASystemBlockObjectNone)
{
    // Any child will do here: the view depends on the kind of block that holds the object, not on
    // the object's type.
    DBase* text = FirstOf<DBase>(GetBlockContainer()->FindBlock(kTextBlockNo));
    ASSERT_NE(text, nullptr);
    Outcome outcome = Edit(text, 1);
    EXPECT_EQ(outcome.opened, (Kinds{kViewTextBlockEditor}));
    EXPECT_EQ(outcome.hints, (Hints{12, 19}));

    DBlock* system = GetBlockContainer()->FindBlock(991);
    ASSERT_NE(system, nullptr);
    // Guards the premise of this half: the block is neither graphic nor text, so neither block
    // editor applies.
    ASSERT_FALSE(system->IsGraphicBlock() || system->IsTextBlock());
    DKey* key = new DKey(2);
    ASSERT_TRUE(system->GetKeyContainer().AddTail(key));
    // The key dialog still runs although the flag asks for an editor, so it has to be closed here
    // too.
    WhenModal([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    outcome = Edit(key, 1);
    EXPECT_TRUE(outcome.opened.empty()) << "a system block has no editor";
    EXPECT_EQ(outcome.hints, (Hints{2})) << "only the key dialog's own hint";
}

TEST_F(ProjectObjectEditing, ListObjectsOpenTheirViewWithTheirSelection)
{
    DBase* alarm = FirstOf<DBase>(GetAlarmContainer());
    ASSERT_NE(alarm, nullptr);
    // The alarm is itself a container, and its first child serves as the alarm text.
    DBase* alarmText = FirstOf<DBase>(alarm);
    DBase* group = FirstOf<DBase>(GetAlarmGroupContainer());
    DBase* channel = FirstOf<DBase>(GetTimeChContainer());
    DBase* symbol = FirstOf<DBase>(GetSymbolContainer());
    ASSERT_TRUE(alarmText && group && channel && symbol);
    ViewSelections& selections = GetViewSelections();
    // Each row names the object, the view expected and, as a pointer to member, the selection slot
    // that must hold the object. The alarm text and its alarm share a view and a slot, and the
    // text must be selected as itself, not through its alarm.
    const std::tuple<DBase*, int32_t, DBase* ViewSelections::*> cases[] = {
        {alarmText, kViewAlarms, &ViewSelections::AlarmViewSelection},
        {alarm, kViewAlarms, &ViewSelections::AlarmViewSelection},
        {group, kViewAlarmGroups, &ViewSelections::AlarmGroupViewSelection},
        {channel, kViewTimeChannels, &ViewSelections::TimeChannelViewSelection},
        {symbol, kViewSymbolManager, &ViewSelections::SymbolManagerSelection},
    };
    for (const auto& [object, kind, selection] : cases) {
        SCOPED_TRACE(kind);
        const Outcome outcome = Edit(object, 0);
        EXPECT_EQ(outcome.result, 1);
        EXPECT_EQ(selections.*selection, object);
        // Asks whether the view is open rather than newly built, because the second alarm row
        // meets the view opened by the first.
        EXPECT_TRUE(FindViewOfKind(kind));
        EXPECT_EQ(outcome.hints, (Hints{12, 19}));
        EXPECT_EQ(m_test->hints.at(0).second, object);
    }

    // Keys and LEDs are handed over as a zero-based start row instead of an object: key 3 gives
    // row 2 and LED 2 gives row 1. No hint 12 is sent for them.
    Outcome outcome = Edit(GetKeyContainer()->FindKey(3), 0);
    EXPECT_EQ(outcome.opened, (Kinds{kViewFunctionKeys}));
    EXPECT_EQ(selections.FunctionKeyViewStartRow, 2);
    EXPECT_EQ(outcome.hints, (Hints{19}));
    outcome = Edit(GetLEDContainer()->FindLED(2), 0);
    EXPECT_EQ(outcome.opened, (Kinds{kViewLeds}));
    EXPECT_EQ(selections.LedViewStartRow, 1);
    EXPECT_EQ(outcome.hints, (Hints{19}));

    auto* table = FirstOf<DTextLibraryTable>(GetTextLibrary());
    ASSERT_NE(table, nullptr);
    DTextLibraryText* text = nullptr;
    DTextLibraryTextLang* language = nullptr;
    // Walks the tables until it has one text of each type, which need not come from the same
    // table. What is found is kept, so a later table fills only the gap. The walk ends at the last
    // table or at a child that is no table.
    for (DTextLibraryTable* each = table; each && (!text || !language);) {
        text = text ? text : FirstOf<DTextLibraryText>(each);
        language = language ? language : FirstOf<DTextLibraryTextLang>(each);
        std::vector<DBase*> tables;
        GetTextLibrary()->CollectChildren(tables);
        // The current table came from this same list, so the search finds it and the next position
        // can be tested against the end.
        const auto at = std::find(tables.begin(), tables.end(), each);
        each = at + 1 < tables.end() ? dynamic_cast<DTextLibraryTable*>(*(at + 1)) : nullptr;
    }
    ASSERT_TRUE(text && language);
    // Two children of the same kind of table lead to two different views, chosen by their type.
    EXPECT_EQ(Edit(text, 1).opened, (Kinds{kViewTextLibrary}));
    EXPECT_EQ(Edit(language, 1).opened, (Kinds{kViewLanguageLibrary}));
}

TEST_F(ProjectObjectEditing, SettingsObjectsReachTheirSetupCommand)
{
    auto& ports = *dynamic_cast<DSetupExpansionPorts*>(SetupObject().GetMember(DSetup::ExpansionPorts));
    auto& connections = *dynamic_cast<DSetupNetConnections*>(SetupObject().GetMember(DSetup::NetConnections));
    auto* exchange = FirstOf<DBase>(Project().GetPart(DProject::Part::DataExchange));
    ASSERT_NE(exchange, nullptr);
    // Pairs each settings object with the one command it must send. Several objects may share a
    // command, as a port and the memory entry do with 30087, while connections 1 and 2 have one
    // each. A text library table sends a command, unlike the texts inside it, which open views.
    const std::pair<DBase*, uint32_t> cases[] = {
        {SetupObject().GetMember(DSetup::SystemSignals), 30004},
        {SetupObject().GetMember(DSetup::Index), 30003},
        {SetupObject().GetMember(DSetup::Clock), 30011},
        {SetupObject().GetMember(DSetup::Country), 30001},
        {SetupObject().GetMember(DSetup::Online), 30000},
        {SetupObject().GetMember(DSetup::Alarm), 30005},
        {SetupObject().GetMember(DSetup::UI), 30002},
        {SetupObject().GetMember(DSetup::NoProt), 30018},
        {SetupObject().GetMember(DSetup::Printer), 30008},
        {SetupObject().GetMember(DSetup::DataBuffert), 30059},
        {SetupObject().GetMember(DSetup::Disk), 30073},
        {SetupObject().GetMember(DSetup::PLCPort), 30006},
        {SetupObject().GetMember(DSetup::PTNPort), 30007},
        {SetupObject().GetMember(DSetup::NetPort), 30009},
        {&ports.pbdp[1], 30087},
        {&ports.memory, 30087},
        {SetupObject().GetMember(DSetup::Modem), 30155},
        // The port selection that the peripherals dialog arranges opened nothing.
        {SetupObject().GetMember(DSetup::PortSel), 30161},
        {Project().GetPart(DProject::Part::Password), 30079},
        {connections.FindConnection(1), 30126},
        {connections.FindConnection(2), 30127},
        {GetSetupRecipeSignals(), 30173},
        {exchange, 30174},
        {SetupObject().GetMultiLanguage(), 30251},
        {FirstOf<DTextLibraryTable>(GetTextLibrary()), 30211},
    };
    for (const auto& [object, command] : cases) {
        SCOPED_TRACE(command);
        // A null would answer 0 and send nothing, so a missing member is reported here rather than
        // as a wrong command.
        ASSERT_NE(object, nullptr);
        const Outcome outcome = Edit(object, 0);
        EXPECT_EQ(outcome.result, 1);
        // Comparing the whole list also fails if the command arrives twice or another one comes
        // with it.
        EXPECT_EQ(outcome.commands, (std::vector<uint32_t>{command}));
        EXPECT_TRUE(outcome.opened.empty());
        EXPECT_EQ(outcome.hints, (Hints{19}));
    }
}

TEST_F(ProjectObjectEditing, NetworkServicesRunTheirDialogsByServiceType)
{
    auto& services = *dynamic_cast<DSetupNetServices*>(SetupObject().GetMember(DSetup::NetServices));
    ASSERT_NE(services.FindService(122), nullptr);
    ASSERT_NE(services.FindService(121), nullptr);
    // The service number picks the dialog and is also passed on as its text argument: 122 runs the
    // client dialog, 121 the server one.
    EXPECT_EQ(Edit(services.FindService(122), 0).dialogs, (Dialogs{{"CDiaSetupNetServiceJDTPClient", "122"}}));
    EXPECT_EQ(Edit(services.FindService(121), 0).dialogs, (Dialogs{{"CDiaSetupNetServiceJDTPServer", "121"}}));
}

TEST_F(ProjectObjectEditing, LoggersOpenTheLoggersViewAndTheLoggerDialogAnswersItsResult)
{
    auto* logger = new DLogger;
    // The test adds its own logger, so it does not depend on the project holding one.
    ASSERT_TRUE(dynamic_cast<DContainer*>(GetLoggerContainer())->AddTail(logger));
    Outcome outcome = Edit(logger, 1);
    EXPECT_EQ(outcome.result, 1) << "the dialog ended with OK";
    EXPECT_EQ(outcome.opened, (Kinds{kViewLoggers}));
    EXPECT_EQ(outcome.dialogs, (Dialogs{{"CLogger", "0"}}));
    // Unlike most other objects here, a logger sends no hint 19 even after OK.
    EXPECT_TRUE(outcome.hints.empty());

    // Without its dialog nothing runs and the answer is 0.
    RegisterDialog("CLogger", {});
    // Nothing new is recorded as opened; the loggers view from the first call is still there.
    outcome = Edit(logger, 0);
    EXPECT_EQ(outcome.result, 0);
    EXPECT_TRUE(outcome.opened.empty());

    // The container itself needs no dialog: it answers 1 although CLogger is no longer registered.
    outcome = Edit(GetLoggerContainer(), 0);
    EXPECT_EQ(outcome.result, 1);
    EXPECT_TRUE(FindViewOfKind(kViewLoggers));
}

TEST_F(ProjectObjectEditing, MacrosAndTheirStepsRunTheMacroDialog)
{
    DMacroEventContainer* macro = GetMacrosContainer()->GetMacroAt(0);
    ASSERT_NE(macro, nullptr);
    // The macro and one of its steps are expected to give the same result, so the dialog is not
    // told which step was meant: the argument is empty both times.
    for (DBase* object : std::initializer_list<DBase*>{macro, macro->GetStepAt(1)}) {
        const Outcome outcome = Edit(object, 0);
        EXPECT_EQ(outcome.result, 1);
        EXPECT_EQ(outcome.dialogs, (Dialogs{{"CDiaMacro", ""}})) << object->GetTypeId();
        EXPECT_TRUE(outcome.opened.empty());
        EXPECT_TRUE(outcome.hints.empty());
    }
}

TEST_F(ProjectObjectEditing, AnUnknownObjectOpensNothingAndAnswersOne)
{
    DBase* strip = FirstOf<DBase>(GetTextStripContainer());
    ASSERT_NE(strip, nullptr);
    const Outcome outcome = Edit(strip, 1);
    // Only null answers 0 for lack of an object; a kind without an editor still answers 1 and
    // sends hint 19.
    EXPECT_EQ(outcome.result, 1);
    EXPECT_TRUE(outcome.opened.empty());
    EXPECT_TRUE(outcome.dialogs.empty());
    EXPECT_TRUE(outcome.commands.empty());
    EXPECT_EQ(outcome.hints, (Hints{19}));
}

TEST_F(ProjectObjectEditing, NoHint19WithoutTheCrossReferenceOrTestView)
{
    // Opens the function key view first, so that a recorder remains to listen once the test view
    // is gone.
    Edit(GetKeyContainer()->FindKey(3), 0);
    auto* keys = dynamic_cast<HintRecorder*>(FindViewOfKind(kViewFunctionKeys));
    ASSERT_NE(keys, nullptr);
    QWidget* window = m_test;
    // Climbs from the recorder to the MDI window around it, since the whole window has to go, not
    // just its contents.
    while (window && !qobject_cast<QMdiSubWindow*>(window))
        window = window->parentWidget();
    ASSERT_NE(window, nullptr);
    window->close();
    // Deleted at once rather than left to the event loop, so the test view can no longer be found
    // by the check below.
    delete window;
    // Edit uses m_test on every call, and the old recorder went with its window. The key view's
    // recorder takes its place and would show any hint still sent.
    m_test = keys;
    ASSERT_FALSE(FindViewOfKind(kViewTest));
    // The three calls cover three paths: an object with a view, one with a dialog and one with a
    // Setup command.
    EXPECT_TRUE(Edit(GetKeyContainer()->FindKey(3), 0).hints.empty());
    EXPECT_TRUE(Edit(&Block(), 0).hints.empty());
    EXPECT_TRUE(Edit(SetupObject().GetMember(DSetup::Clock), 0).hints.empty());
}

} // namespace
} // namespace td::test
