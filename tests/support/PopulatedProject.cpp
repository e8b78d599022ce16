/*
 * Fills a project with sample content for tests, restricted to what the current terminal model can
 * hold. Populate first reads the project's driver and stores matching addresses in the shared
 * g_io, from which the section helpers then take their bit and word references. The helpers work
 * on the current project's containers and are tied together by names and numbers, so their order
 * counts: the blocks exist before the alarms look for banners, and the empty block before a key
 * and a macro point to it. Unsupported content is left out silently, whereas a supported item that
 * cannot be added is reported as a test failure. The PopulatedProject constructor binds the driver
 * and creates the project's parts before any of this runs.
 */
#include "support/PopulatedProject.h"

#include "core/DFuncContainer.h"
#include "core/ProjectAccessors.h"
#include "compiler/blocks/TOTextLibraryTable.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/blocks/DTextBlock.h"
#include "objects/graphics/DDigProp.h"
#include "objects/graphics/DEvent.h"
#include "objects/graphics/DGrAlarmBanner.h"
#include "objects/graphics/DGrAnaBar.h"
#include "objects/graphics/DGrAnaFill.h"
#include "objects/graphics/DGrAnaSMeter.h"
#include "objects/graphics/DGrAnaSlide.h"
#include "objects/graphics/DGrAnaVU.h"
#include "objects/graphics/DGrClockAnalog.h"
#include "objects/graphics/DGrClockDigital.h"
#include "objects/graphics/DGrDigSymbol.h"
#include "objects/graphics/DGrEllipse.h"
#include "objects/graphics/DGrMultiSymbol.h"
#include "objects/graphics/DGrRectangle.h"
#include "objects/graphics/DGrStaticSymbol.h"
#include "objects/graphics/DMoveFunc.h"
#include "objects/graphics/GraphicTypes.h"
#include "objects/lists/DAlarm.h"
#include "objects/lists/DAlarmContainer.h"
#include "objects/lists/DAlarmGroup.h"
#include "objects/lists/DAlarmGroupContainer.h"
#include "objects/lists/CLangTool.h"
#include "objects/lists/DDDXContainer.h"
#include "objects/lists/DDriverDataExchange.h"
#include "objects/lists/DKey.h"
#include "objects/lists/DKeyContainer.h"
#include "objects/lists/DLED.h"
#include "objects/lists/DLEDContainer.h"
#include "objects/lists/DMacroEventContainer.h"
#include "objects/lists/DMacroKey.h"
#include "objects/lists/DMacrosContainer.h"
#include "objects/lists/DPassword.h"
#include "objects/lists/DQkey.h"
#include "objects/lists/DQkeyContainer.h"
#include "objects/lists/DSymbol.h"
#include "objects/lists/DSymbolContainer.h"
#include "objects/lists/DTextLibrary.h"
#include "objects/lists/DTextLibraryTable.h"
#include "objects/lists/DTextLibraryText.h"
#include "objects/lists/DTextStrip.h"
#include "objects/lists/DTextStripContainer.h"
#include "objects/lists/DTimeChContainer.h"
#include "objects/lists/DTimeChannel.h"
#include "objects/text/DTxAnaNumeric.h"
#include "objects/text/DTxDigText.h"
#include "objects/text/DTxStaticString.h"
#include "project/ProjectFixture.h"
#include "setup/DSetup.h"
#include "setup/DSetupAlarm.h"
#include "setup/DSetupNetConn.h"
#include "setup/DSetupNetConnections.h"
#include "terminal/ModelFactory.h"
#include "terminal/THardware.h"
#include "terminal/Terminal.h"

#include <gtest/gtest.h>

#include <map>
#include <string>


namespace td::test {
namespace {

// The addresses the objects take, of controller 1's driver.
struct Addresses {
    // The bit members go into on/off references and the word members into numeric ones. Several
    // objects share one address on purpose of brevity, so a change here reaches blocks, alarms,
    // keys, macros and settings alike.
    const char* bit;
    const char* bit2;
    const char* word;
    const char* word2;
};
// The internal-variables driver's system bits and words.
constexpr Addresses kInternAddresses {"M8192", "M8193", "D8192", "D8193"};
// The sample driver (`kSample`), which serves the small models, takes "D<n>" for bits and
// words; the internal-variables driver does not serve their series.
constexpr Addresses kSampleAddresses {"D100", "D101", "D8192", "D8193"};
// The Modbus slave driver, the default driver of the larger models: coils and holding
// registers.
constexpr Addresses kModbusAddresses {"00012", "00013", "40001", "40002"};

// Shared by all helpers below and overwritten by each Populate call, so it describes the project
// populated last. The members point to string literals, so copying a set is cheap and its pointers
// stay valid.
Addresses g_io = kInternAddresses;

// True when the current terminal has a converter for the type. The answer depends on which project
// is current, so it must not be kept from one model to the next.
bool supports(int32_t typeId)
{
    return GetCurrentTerminal()->GetTOForType(typeId) != nullptr;
}

// Builds a symbol that stands alone until the caller hands it to the library. A failed bitmap
// allocation is recorded as a test failure without stopping the function.
std::unique_ptr<DSymbol> patternSymbol(const std::string& name, int32_t width, int32_t height)
{
    auto symbol = std::make_unique<DSymbol>();
    symbol->name.SetText(name);
    // As the graphic editor names a new symbol: the typed name is also the long name on
    // models that show long names.
    if (symbol->longName.IsSupported())
        symbol->longName.SetText(name);
    EXPECT_TRUE(symbol->AllocBitmap(width, height));
    // As 2 * y is even, the value depends on the column alone: pixel (3, 1) gives 5 % 2 = 1 and
    // pixel (4, 1) gives 6 % 2 = 0, so the picture is upright stripes one pixel wide.
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            symbol->SetPixel(uint32_t(x), uint32_t(y), uint32_t(x + 2 * y) % 2);
    return symbol;
}

// Adds the object when the block takes its type; deletes it otherwise.
void addTo(DBlock& block, DBase* object)
{
    // Takes ownership before the type check, so that the early return frees a refused object.
    // Callers can therefore pass a new object straight in, but must not use the pointer after the
    // call.
    std::unique_ptr<DBase> owned(object);
    if (!block.CanContain(object->GetTypeId()))
        return;
    EXPECT_TRUE(block.AddTail(owned.get())) << object->GetTypeId();
    // Given up only after the add, since the block holds the object from then on; keeping it here
    // would delete an object that the block still refers to.
    owned.release();
}

// Creates block 3 with one object of each graphic kind the model takes. The symbols are referred
// to by name, and the alarm banner stays without a group until alarms() runs.
void graphicBlock(DBlockContainer& blocks)
{
    if (!DGraphicBlock().IsSupportedByTerminal())
        return;
    DBlock* block = blocks.CreateBlock(PopulatedProject::kGraphicBlockNo, true);
    // A failure here leaves only this helper; Populate goes on with the next section.
    ASSERT_NE(block, nullptr);
    block->name.SetText("Pumps");

    auto* frame = new DGrRectangle;
    frame->SetCorners(GrPoint {4, 4}, GrPoint {60, 40});
    // The three dynamics are added together or not at all: if one type is missing, the frame stays
    // a plain rectangle. The test is needed here because functions go into their container
    // directly, without the type check that addTo makes.
    if (supports(DDigProp::kTypeId) && supports(DEvent::kTypeId) && supports(DMoveFunc::kTypeId)) {
        DFuncContainer* functions = frame->GetOrCreateFunctions();
        auto* shown = new DDigProp;
        shown->propertyName.SetText("SHOW");
        shown->io.SetText(g_io.bit);
        shown->offValue.SetText("0");
        shown->onValue.SetText("1");
        functions->AddTail(shown);
        auto* move = new DMoveFunc;
        move->ioX.SetText(g_io.word);
        move->x2.SetValue(200);
        move->valHighX.SetValue(1000);
        functions->AddTail(move);
        auto* write = new DEvent;
        write->eventName.SetText("INPVAL");
        write->conditionValue.SetText("=1");
        write->action.SetText("DIGIO");
        write->io.SetText(g_io.bit2);
        write->parameter2.SetText("1");
        functions->AddTail(write);
    }
    addTo(*block, frame);
    auto* ellipse = new DGrEllipse;
    ellipse->SetCorners(GrPoint {70, 10}, GrPoint {100, 30});
    addTo(*block, ellipse);

    // VALVE and PUMP are the names symbols() gives its two library entries, so renaming one there
    // means changing these texts too.
    auto* still = new DGrStaticSymbol(10, 50);
    still->Symbol().SetText("VALVE");
    addTo(*block, still);
    auto* digital = new DGrDigSymbol(40, 50);
    digital->IO().SetText(g_io.bit);
    digital->SymbolOff().SetText("PUMP");
    digital->SymbolOn().SetText("VALVE");
    addTo(*block, digital);
    // States 0 and 1 show the two symbols in the reverse order of the digital symbol above, which
    // has PUMP for off and VALVE for on.
    auto* multiple = new DGrMultiSymbol(80, 50);
    multiple->IO().SetText(g_io.word2);
    multiple->Symbol(0).SetText("VALVE");
    multiple->Symbol(1).SetText("PUMP");
    addTo(*block, multiple);

    // The analog objects, each off its defaults, and a banner (its group is chosen once the
    // groups exist).
    if (supports(DGrAnaBar::kTypeId)) {
        auto* bar = new DGrAnaBar;
        // The qualified call runs the base class's SetRect even if the bar has its own, so the
        // rectangle is set without any fitting the derived class might add. The meters further
        // down call their own SetRect instead.
        bar->DGrObject::SetRect(GrRect(120, 4, 219, 39));
        bar->io.SetText(g_io.word);
        bar->direction.SetValue(DGrAnaBar::kLeft);
        bar->indicator.SetValue(DGrAnaBar::kMinMaxIndicator);
        bar->maxValue.SetValue(250);
        bar->offset.SetValue(5);
        addTo(*block, bar);
    }
    if (supports(DGrAnaSlide::kTypeId)) {
        auto* slide = new DGrAnaSlide;
        slide->DGrObject::SetRect(GrRect(120, 42, 219, 61));
        slide->io.SetText(g_io.word2);
        slide->man.SetValue(true);
        slide->gain.SetValue(2);
        addTo(*block, slide);
    }
    if (supports(DGrAnaFill::kTypeId)) {
        auto* fill = new DGrAnaFill(30, 20);
        fill->io.SetText(g_io.word);
        addTo(*block, fill);
    }
    // The meters and clocks, each off its defaults; the meters and the analog clock are
    // refitted to their fields.
    if (supports(DGrAnaSMeter::kTypeId)) {
        auto* meter = new DGrAnaSMeter;
        meter->io.SetText(g_io.word);
        meter->angle.SetValue(270);
        meter->maxValue.SetValue(200);
        // Passing the support flag as the value switches the bar on where the model has the field
        // and leaves it false elsewhere.
        meter->showBar.SetValue(meter->showBar.IsSupported());
        if (meter->indicator.IsSupported())
            meter->indicator.SetValue(DGrAnaSMeter::kBoth);
        // Set after the fields, so that the refit works with the final angle and range rather than
        // the defaults.
        meter->SetRect(GrRect(4, 4, 64, 64));
        addTo(*block, meter);
    }
    if (supports(DGrAnaVU::kTypeId)) {
        auto* vu = new DGrAnaVU;
        vu->io.SetText(g_io.word2);
        vu->offset.SetValue(5);
        vu->SetRect(GrRect(70, 4, 162, 52));
        addTo(*block, vu);
    }
    if (supports(DGrClockAnalog::kTypeId)) {
        auto* clock = new DGrClockAnalog;
        // Inverts whatever the constructor chose, so the value differs from the default even if
        // that default depends on the model.
        clock->seconds.SetValue(!clock->seconds.GetValue());
        clock->SetRect(GrRect(4, 20, 44, 60));
        addTo(*block, clock);
    }
    if (supports(DGrClockDigital::kTypeId)) {
        auto* clock = new DGrClockDigital(4, 30);
        clock->date.SetValue(true);
        clock->man.SetValue(true);
        addTo(*block, clock);
    }
    if (supports(DGrAlarmBanner::kTypeId)) {
        auto* banner = new DGrAlarmBanner(4, 44);
        banner->positions.SetValue(12);
        banner->showTime.SetValue(true);
        addTo(*block, banner);
    }
}

// Where the model has the field.
template <class Field, class Value>
void setIfSupported(Field& field, Value value)
{
    if (field.IsSupported())
        field.SetValue(value);
}
template <class Field>
void setTextIfSupported(Field& field, const std::string& text)
{
    if (field.IsSupported())
        field.SetText(text);
}

// Creates block 7 with static texts, a number and an on/off text. Positions are given as row, then
// column: row 0 holds "Tank level" in columns 0 to 9 and the number from column 12, and row 2
// stays empty.
void textBlock(DBlockContainer& blocks)
{
    if (!DTextBlock().IsSupportedByTerminal())
        return;
    // The cast gives null both when no block was created and when it is of another kind, so the
    // one assertion below covers both cases.
    auto* block = dynamic_cast<DTextBlock*>(blocks.CreateBlock(PopulatedProject::kTextBlockNo, false));
    ASSERT_NE(block, nullptr);
    // Free rows where the model has them: each row ends at a line break.
    if (block->blockWidth.IsSupported())
        block->blockWidth.SetValue(0u);
    addTo(*block, new DTxStaticString(std::string_view("Tank level"), 0, 0));
    addTo(*block, new DTxStaticString(std::string_view("Valve"), 1, 0));
    addTo(*block, new DTxStaticString(std::string_view("End"), 3, 2));
    auto* numeric = new DTxAnaNumeric(0, 12);
    numeric->io.SetText(g_io.word);
    setIfSupported(numeric->positions, 6u);
    setIfSupported(numeric->decimals, 1u);
    // Called once the fields are set and before the object joins the block, so that the block
    // receives it in its final state.
    numeric->Refresh();
    addTo(*block, numeric);
    auto* digital = new DTxDigText(1, 8);
    digital->io.SetText(g_io.bit);
    if (digital->textOn.IsSupported())
        digital->textOn.SetTextString("Open", false);
    if (digital->textOff.IsSupported())
        digital->textOff.SetTextString("Shut", false);
    digital->Refresh();
    addTo(*block, digital);
    // The objects were added out of order: "End" in row 3 came before the number in row 0. Sorting
    // has to precede the line breaks, which are placed according to the rows.
    block->SortByPosition();
    if (block->HasFreeRows())
        block->InsertLineBreaks();
}

// Adds the two symbols that the graphic block names. Without a symbol converter the library stays
// as it was, and the names in the block then have no entry from here.
void symbols()
{
    DSymbolContainer& library = *GetSymbolContainer();
    if (!GetCurrentTerminal()->GetTOSymbol())
        return;
    EXPECT_NE(library.AddSymbol(*patternSymbol("VALVE", 12, 9)), nullptr);
    EXPECT_NE(library.AddSymbol(*patternSymbol("PUMP", 20, 14)), nullptr);
}

void textLibrary(DProject& project)
{
    DTextLibrary& library = *project.GetTextLibrary();
    // Null when the model has no text library converter or one of another class; in both cases
    // neither the table nor the languages are added.
    auto* converter = dynamic_cast<TOTextLibraryTable*>(GetCurrentTerminal()->GetTOTextLibraryTable());
    if (!converter)
        return;
    DTextLibraryTable messages;
    messages.no.SetValue(5u);
    messages.descr.SetText("Messages");
    DTextLibraryTable* table = library.GetOrCreateTable(messages);
    ASSERT_NE(table, nullptr);
    uint32_t number = 1;
    // Numbers follow the order of the list: "Start" is text 1, "Stop" 2 and "Pump running" 3.
    for (const char* wording : {"Start", "Stop", "Pump running"}) {
        DTextLibraryText text;
        text.SetNumber(number++);
        text.text.SetStoredText(wording);
        table->GetOrCreateText(text);
    }
    // Languages where the model takes language tables, the second one in Unicode.
    if (project.AddLanguage(nullptr, "English") != 0 || project.AddLanguage(nullptr, "Russkij") != 1 ||
        !converter->SupportsUnicodeTables())
        return;
    // Switched to Unicode before the Cyrillic text is stored, which is the Russian word for
    // "Start". The condition above tests Unicode support last, so both languages have already been
    // added on a model that stops there.
    project.GetTextTable(1)->SetUnicode(true);
    EXPECT_TRUE(project.SetLibraryTextW(1, u"\u041f\u0443\u0441\u043a", 1));
}

void alarms()
{
    // As many of two groups as the model holds.
    DAlarmGroupContainer& groups = *GetAlarmGroupContainer();
    // Holds only the groups the model accepted, and the lookups below test for a name first. With
    // room for one group, only PUMPS is present: "Pump 1 overload" gets its group, while "Valve
    // stuck" is still added, but without one.
    std::map<std::string, DAlarmGroup*> added;
    if (GetCurrentTerminal()->GetTOAlarmGroup()) {
        for (const char* name : {"PUMPS", "VALVES"}) {
            DAlarmGroup group;
            group.groupName.SetTextString(name, false);
            if (DAlarmGroup* copy = groups.AddGroupCopy(group))
                added[name] = copy;
        }
    }
    // As the banner's sheet stores a chosen group: the banner refers to the group's own name.
    for (DGrAlarmBanner* banner : CollectAlarmBanners(GetBlockContainer()))
        if (added.count("VALVES") && banner->groupName.IsSupported())
            banner->groupName.AssignFrom(added["VALVES"]->groupName, true);
    DAlarmContainer& list = *GetAlarmContainer();
    if (!GetCurrentTerminal()->GetTOAlarm())
        return;
    struct Line {
        const char* text;
        const char* io;
        const char* group;
    };
    for (const Line& line : {Line {"Pump 1 overload", g_io.bit, "PUMPS"}, Line {"Valve stuck", g_io.bit2, "VALVES"}}) {
        DAlarm alarm;
        alarm.ioActive.SetText(line.io);
        EXPECT_TRUE(alarm.AddTail(new DTxStaticString(std::string_view(line.text), 0, 0)));
        // As the alarm view stores a chosen group: the alarm refers to the group's own name
        // (its library text with languages), and the added copy keeps that reference.
        if (added.count(line.group))
            alarm.groupName.AssignFrom(added[line.group]->groupName, true);
        // In force until the end of this loop pass, so it governs the copy made on the next line
        // but not the group assignment above, which is already done.
        AssignModeScope sharing(CLangTool::kShareIndex);
        EXPECT_NE(list.AddAlarmCopy(alarm), nullptr) << line.text;
    }
}

void keysLedsPasswords()
{
    Terminal& terminal = *GetCurrentTerminal();
    DKeyContainer& keys = *GetKeyContainer();
    TFKey* functionKeys = terminal.GetFunctionKeys();
    // Two neighbouring keys are stored, counted from the terminal's first key number, hence the
    // minimum of two. If that number is 1, key 1 handles the bit and key 2 jumps to block 12.
    if (terminal.GetTOKey() && functionKeys && functionKeys->GetKeyCount() >= 2) {
        DKey io;
        io.type.SetValue(KeyFunction::IO);
        io.io.SetText(g_io.bit);
        EXPECT_TRUE(keys.StoreKey(functionKeys->GetFirstKeyNo(), io));
        DKey jump;
        jump.type.SetValue(KeyFunction::BlockJump);
        jump.blockNo.SetValue(uint32_t(PopulatedProject::kEmptyBlockNo));
        EXPECT_TRUE(keys.StoreKey(functionKeys->GetFirstKeyNo() + 1, jump));
    }
    DLEDContainer& leds = *GetLEDContainer();
    TLed* hardware = terminal.GetLeds();
    // LED number 2 is the one stored, so a terminal with a single LED is left out.
    if (terminal.GetTOLED() && hardware && hardware->GetLedCount() >= 2) {
        DLED led;
        led.io.SetText(g_io.word);
        EXPECT_TRUE(leds.StoreLED(2, led));
    }
    DPassword& password = *GetProjectPassword();
    if (terminal.GetTOPassword()) {
        password.ioLogin.SetText(g_io.bit);
        password.timeoutLimit.SetValue(15);
        for (int32_t n = 0; n < 3; ++n) {
            // Gives 1111, 2222 and 3333 for n = 0, 1 and 2, with the names "Level 1" to "Level 3"
            // where the model has names.
            password.passwords[n].SetText(std::to_string(1111 * (n + 1)));
            setTextIfSupported(password.names[n], "Level " + std::to_string(n + 1));
        }
        setTextIfSupported(password.ioCurrentLevel, g_io.word);
    }
}

void settings(DProject& project)
{
    DSetupAlarm& alarm = *GetSetupAlarm();
    setTextIfSupported(alarm.ioActive, g_io.bit2);
    // The project must already have its setup part, because the result is dereferenced at once.
    // The members fetched from it below may be absent and are tested.
    auto& setup = *dynamic_cast<DSetup*>(project.GetPart(DProject::Part::Setup));
    auto* connections = dynamic_cast<DSetupNetConnections*>(setup.GetMember(DSetup::NetConnections));
    if (connections && DSetupNetConn::Converter()) {
        if (DSetupNetConn* first = connections->FindConnection(1)) {
            first->connectionName.SetText("Plant");
            first->userName.SetText("ppp");
        }
    }
    auto* keyboards = dynamic_cast<DQkeyContainer*>(setup.GetMember(DSetup::QkeyContainer));
    if (keyboards && GetCurrentTerminal()->GetTOQkey()) {
        DQkey keyboard;
        keyboard.station.SetValue(3u);
        // The key, its place in the keyboard and the text strip all use number 2. The local
        // keyboard is filled completely before it is appended.
        DKey key(2);
        key.type.SetValue(KeyFunction::Return);
        EXPECT_TRUE(keyboard.GetKeys().StoreKey(2, key));
        DTextStrip strip;
        strip.text.SetText("F1\nF2");
        EXPECT_TRUE(keyboard.GetTextStrips().SetStrip(2, strip));
        EXPECT_NE(keyboards->AppendCopy(keyboard), nullptr);
    }
}

void timeChannels()
{
    DTimeChContainer& channels = *GetTimeChContainer();
    if (!GetCurrentTerminal()->GetTOTimeChannel())
        return;
    DTimeChannel channel;
    // This text contains a comma, the character that also separates the parts of the interval
    // below.
    channel.text.SetText("Pump, hall 2");
    channel.io.SetText(g_io.bit2);
    channel.intervals[0].SetText("Monday,Friday,0800,1700");
    EXPECT_NE(channels.AppendCopy(channel), nullptr);
}

void macros()
{
    DMacrosContainer& list = *GetMacrosContainer();
    if (!GetCurrentTerminal()->GetTOMacroEventContainer())
        return;
    DMacroEventContainer macro;
    macro.no.SetValue(1u);
    macro.name.SetText("Start");
    DMacroKey set;
    set.type.SetValue(KeyFunction::IO);
    set.io.SetText(g_io.bit);
    set.ioEventType.SetValue(1);
    DMacroKey jump;
    jump.type.SetValue(KeyFunction::BlockJump);
    jump.blockNo.SetValue(uint32_t(PopulatedProject::kEmptyBlockNo));
    uint32_t stepNo = 1;
    // The number is set on the step that AddStep returns, as the loop variable is constant. It
    // advances only after a successful add, so the numbers have no gaps: the bit step gets 1 and
    // the jump 2.
    for (const DMacroKey& step : {set, jump}) {
        DMacroKey* added = macro.AddStep(step);
        EXPECT_NE(added, nullptr);
        if (added)
            added->no.SetValue(stepNo++);
    }
    EXPECT_NE(list.AddMacro(macro), nullptr);
}

void dataExchange(DProject& project)
{
    // Like the setup part, the data exchange part must exist before this runs, even on models
    // without a converter, since the reference is formed before the support test.
    auto& list = *dynamic_cast<DDDXContainer*>(project.GetPart(DProject::Part::DataExchange));
    if (!GetCurrentTerminal()->GetTODDX())
        return;
    DDriverDataExchange channel;
    channel.channelNumber.SetValue(1u);
    // Not digital, to match the two areas below, which are word addresses; only the trigger is a
    // bit. The intervals differ, so mixing up the two directions would show when projects are
    // compared.
    channel.digitalChannel.SetValue(false);
    channel.trigg1_2.SetText(g_io.bit);
    channel.interval1_2.SetValue(10u);
    channel.interval2_1.SetValue(20u);
    channel.area1.SetText(g_io.word);
    channel.area2.SetText(g_io.word2);
    channel.size.SetValue(1u);
    EXPECT_NE(list.AddNew(channel), nullptr);
}

} // namespace

const std::vector<std::string>& PopulatedModels()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<std::string> models {"TAVIRO70_420", "TAVIRO30_420", "TAVIRO5_100", "ZEVQ700_200"};
    return models;
}

PopulatedProject::PopulatedProject(const std::string& model, bool populate)
    : m_model(model),
      m_project(CreateModel(model))
{
    // Bound as the program binds a model and its driver, so that the project holds what
    // the model can have (no internal variables on the small models).
    if (Project().GetTerminal()->IsSmallModel()) {
        // Must come before the parts are created and filled: the parts depend on the bound model,
        // and Populate picks its addresses by the driver it finds.
        EXPECT_TRUE(Project().SetTerminalAndDrivers(Project().GetTerminal()->GetModelId(), &kSample, nullptr));
    }
    // An upload's new project starts without the main block.
    EXPECT_TRUE(Project().CreateParts(populate ? 0 : 1));
    if (populate)
        Populate(Project());
}

void Populate(DProject& project)
{
    // The driver is read back from the project instead of being derived from the model, so the
    // addresses suit whatever is bound. With kSample, for example, g_io.bit becomes D100; a driver
    // that matches neither test gets M8192.
    CDriverSelection driver;
    project.GetDriverSelection(nullptr, &driver, 1);
    g_io = driver == kSample                                 ? kSampleAddresses
           : driver.GetDriver() == "drv_modbus_responder" ? kModbusAddresses
                                                             : kInternAddresses;
    RegisterGraphicTypes();
    DBlockContainer& blocks = *GetBlockContainer();
    symbols();
    graphicBlock(blocks);
    textBlock(blocks);
    // A block that only a key and a macro name, of the kind the model draws.
    const bool graphic = DGraphicBlock().IsSupportedByTerminal();
    // Created ahead of the key and the macro step that jump to it, so that their target already
    // exists.
    EXPECT_NE(blocks.CreateBlock(PopulatedProject::kEmptyBlockNo, graphic), nullptr);
    textLibrary(project);
    alarms();
    keysLedsPasswords();
    settings(project);
    timeChannels();
    macros();
    dataExchange(project);
    // Handed over as the transfer commands hand a project to a send or a verify: without the
    // library texts that the objects built on the way left unused.
    project.RemoveUnusedLibraryTexts();
    // Comes after the removal, so it deals only with the texts that are still in use.
    project.AdjustMultiLanguageTexts();
}

} // namespace td::test
