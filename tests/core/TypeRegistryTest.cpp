/*
 * Checks the table that ties numeric type ids to keywords, display names and object factories. An
 * expected copy of the table is compared with the registry row by row, then the lookups are tried
 * with unknown ids, other letter case and a row that takes no factory. The later tests fill
 * factory slots and create objects through them, directly by id and by importing text sections.
 * The slots are static state shared by the tests in a process, so a test that replaces a factory
 * keeps the previous one and puts it back at its end.
 */
#include "core/DContainer.h"
#include "core/DFuncContainer.h"
#include "core/TextArchive.h"
#include "core/TypeRegistry.h"
#include "core/TypeRegistrySeam.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

using namespace td;

namespace {

// One expected registry row. The keyword is looked up in both directions, while the display name
// is only read by id: names such as "Bargraph" (30 and 63) or "Message" (103 and 104) occur twice
// and could not lead back to one type.
struct TypeRow {
    int32_t typeId;
    const char* keyword;
    const char* displayName;
};

// The order counts as well as the content, because the first test compares position by position. A
// row added to or moved in the registry needs the same change here at the same place.
const TypeRow kRows[] = {
    {18, "Container", "Container"},
    {1, "Main", "Main"},
    {21, "BlockContainer", "Block list"},
    {5, "TextBlock", "Text block"},
    {4, "SystemBlock", "System block"},
    {3, "GraphicBlock", "Graphic block"},
    {22, "KeyContainer", "Function keys"},
    {23, "LEDContainer", "LEDs"},
    {19, "AlarmContainer", "Alarms"},
    {25, "TimeChContainer", "Time channels"},
    {24, "SymbolContainer", "Symbols"},
    {26, "MacrosContainer", "Macros"},
    {27, "MacroEventContainer", "Macro"},
    {7, "AlarmGroup", "Alarm Group"},
    {20, "AlarmGroupContainer", "Alarm Group Container"},
    {10, "Password", "Password"},
    {11, "DriverDataExchange", "Controller data exchange"},
    {12, "DriverDataExchangeContainer", "Controller data exchange container"},
    {13, "Qkey", "Keyboard"},
    {14, "QkeyContainer", "Padnet"},
    {35, "GrAnaVU", "VU-meter"},
    {30, "GrAnaBar", "Bargraph"},
    {31, "GrAnaFill", "Analog Fill"},
    {60, "GrTrend", "Trend"},
    {33, "GrAnaSlide", "Slide"},
    {34, "GrAnaSMeter", "Speedometer"},
    {38, "GrClockAnalog", "Analog clock"},
    {57, "GrStaticText", "Static text"},
    {37, "GrAscii", "Ascii"},
    {43, "GrDigText", "Digital text"},
    {32, "GrAnaNumeric", "Analog numeric"},
    {51, "GrMultipleChoice", "Multiple choice"},
    {39, "GrClockDigital", "Digital clock"},
    {46, "GrJump", "Jump"},
    {49, "GrKeyBox", "KeyField"},
    {54, "GrOPC", "OBC"},
    {58, "GrTouchKey", "TouchKey"},
    {56, "GrStaticSymbol", "Static symbol"},
    {42, "GrDigSymbol", "Digital symbol"},
    {52, "GrMultiSymbol", "Multiple symbol"},
    {41, "GrDigFill", "Digital fill"},
    {55, "GrRectangle", "Rectangle"},
    {45, "GrEllipse", "Ellipse"},
    {36, "GrArc", "Arc"},
    {50, "GrLine", "Line"},
    {29, "GrAlarmBanner", "AlarmBanner"},
    {40, "GrDiagram", "Diagram"},
    {47, "GrGroup", "Group of graphic objects"},
    {48, "GrGroupObject", "Grouped graphics object"},
    {65, "TxDigText", "Digital text"},
    {62, "TxAnaNumeric", "Analog numeric"},
    {63, "TxAnaBar", "Bargraph"},
    {71, "TxText", "Textobject"},
    {67, "TxJump", "Jump"},
    {64, "TxDateTime", "Date/time"},
    {68, "TxMultipleChoice", "Multiple choice"},
    {69, "TxStaticChar", "Static character"},
    {70, "TxStaticString", "Static string"},
    {66, "TxEndOfBlock", "End of block"},
    {17, "TimeChannel", "Time channel"},
    {8, "Key", "Function key"},
    {6, "Alarm", "Alarm"},
    {9, "LED", "LED"},
    {15, "Project", "Project"},
    {16, "Symbol", "Symbol"},
    {72, "Setup", "Setup"},
    {85, "SetupSystemSignals", "System signals"},
    {86, "SetupRecipeSignals", "Recipes"},
    {87, "SetupTransparentCfg", "Transparent mode configuration"},
    {78, "SetupIndex", "Index registers"},
    {74, "SetupClock", "Clock settings"},
    {95, "SetupNoProt", "No protocol mode"},
    {75, "SetupCountry", "Country settings"},
    {82, "SetupOnline", "Online settings"},
    {73, "SetupAlarm", "Setup of alarm"},
    {88, "SetupUI", "Setup of terminal options"},
    {89, "SetupExpansionPorts", "Setup of Expansion Ports"},
    {90, "SetupCardPBDP", "Setup of XBC PBDP:card"},
    {91, "SetupCardXBC128E", "Setup of XBC128E:card"},
    {92, "SetupCardXBC64E", "Setup of XBC64E:card"},
    {93, "SetupCardXBC50E", ""},
    {94, "SetupCardMemory", "Setup of XBC MC:card"},
    {83, "SetupPrinter", "Setup of printer settings"},
    {81, "SetupModem", "Setup of modem"},
    {76, "SetupDataBuffert", "Setup of databuffert"},
    {77, "SetupDisk", "Setup of disk"},
    {100, "PLCPort", "Setup of Controller port"},
    {101, "PTNPort", "Setup of Printer/Transp/No prot port"},
    {99, "NetPort", "Setup of network port"},
    {96, "DocHeader", "Documentation header"},
    {109, "BlockDiagramSettings", "Block Manager settings"},
    {98, "KDPrinterSetup", "KD Printer Setup"},
    {102, "KeyField", "Key field"},
    {104, "TxLibText", "Message"},
    {103, "GrLibText", "Message"},
    {106, "Text library table", "Message library"},
    {107, "Text library text", "Message library text"},
    {108, "Text language library text", "Language library text"},
    {105, "Text library", "Message library"},
    {110, "TextStrip", "Text strip"},
    {111, "TextStripContainer", "Text strip container"},
    {53, "GrNumericTable", "Analog numeric table"},
    {59, "GrSysMonitor", "System monitor"},
    {61, "GrTCPIPCmdPrompt", "TCP/IP Command Prompt"},
    {113, "IONaming", "IO Naming"},
    {114, "IONamingContainer", "IO Naming Container"},
    {112, "Driver", "Driver configuration"},
    {115, "RS232", "RS-232C Port"},
    {116, "RS422", "RS-422 Port"},
    {117, "PortSel", "Port selection"},
    {118, "NetServices", "Network services"},
    {119, "NetServiceAPLTR", "Application transfer server"},
    {120, "NetServiceDHCPSvr", "DHCP Server"},
    {121, "NetServiceJDTPSvr", "JDTP Server"},
    {122, "NetServiceJDTPClnt", "JDTP Client"},
    {123, "NetServiceTerminalCtl", "Terminal Controller"},
    {124, "NetServiceTransparentMode", "Transparent Mode"},
    {125, "NetServiceFTPSvr", "FTP Server"},
    {126, "NetServiceSMTPSvr", "SMTP Server"},
    {127, "NetServiceSMTPClnt", "SMTP Client"},
    {128, "NetServicePOP3Clnt", "POP3 Client"},
    {129, "NetServiceWWWSvr", "WWW Server"},
    {130, "NetConnections", "Network connections"},
    {131, "NetConn", "Network connection"},
    {132, "NetAccounts", "Network accounts"},
    {133, "NetAccount", "Net account"},
    {135, "AlarmImportProjectContainer", "Alarm import project container"},
    {134, "AlarmImportProject", "Alarm import project"},
    {136, "Event", "Event"},
    {137, "DigitalProperty", "Digital Property"},
    {138, "AnalogProperty", "Analog Property"},
    {139, "FuncContainer", "Dynamics"},
    {140, "SizeFunc", "Size"},
    {141, "MoveFunc", "Move"},
    {142, "SetupMultiLanguage", "Multi language"},
    {143, "MacroKey", "Macro event"},
    {144, "LoggerContainer", "Data logging"},
    {145, "Logger", "Data logger"},
};

} // namespace

TEST(TypeRegistry, EveryRowAnswersItsKeywordAndDisplayName)
{
    // Must stop the test when the sizes differ, since the loop below indexes the registry's
    // entries by the position in kRows and could otherwise run past their end.
    ASSERT_EQ(TypeRegistry::GetEntries().size(), std::size(kRows));
    size_t index = 0;
    for (const TypeRow& row : kRows) {
        SCOPED_TRACE(row.typeId);
        EXPECT_EQ(TypeRegistry::GetEntries()[index++].typeId, row.typeId);
        ASSERT_NE(KeywordFromTypeId(row.typeId), nullptr);
        EXPECT_STREQ(KeywordFromTypeId(row.typeId), row.keyword);
        // The lookups come in pairs, KeywordFromTypeId with GetTypeKeyword, and so on. Both of a
        // pair have to give the same answer for a known row.
        EXPECT_STREQ(GetTypeKeyword(row.typeId), row.keyword);
        EXPECT_EQ(TypeIdFromKeyword(row.keyword), row.typeId);
        EXPECT_EQ(GetTypeIdOfKeyword(row.keyword), row.typeId);
        // Starts with other text so that a lookup that succeeds without writing the name is
        // noticed. This matters for row 93, whose expected name is empty.
        std::string name = "stale";
        EXPECT_TRUE(TypeDisplayNameFromId(row.typeId, name));
        EXPECT_EQ(name, row.displayName);
        EXPECT_EQ(GetTypeDisplayName(row.typeId), row.displayName);
    }
}

TEST(TypeRegistry, IdsWithoutARowAreUndefined)
{
    // The seven gaps inside the range 1 to 145 (2, 28, 44, 79, 80, 84 and 97), followed by values
    // outside it: 146 is just past the last row, 0 just before the first.
    for (const int32_t id : {0, 2, 28, 44, 79, 80, 84, 97, 146, -1, 1000}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(KeywordFromTypeId(id), nullptr);
        std::string name;
        EXPECT_FALSE(TypeDisplayNameFromId(id, name));
        // The name is written even though the lookup returns false, so a caller that ignores the
        // result still has a text to show.
        EXPECT_EQ(name, "Undefined");
        EXPECT_EQ(CreateObjectOfType(id), nullptr);
        // The cast gives the lambda the return type DBase*; a plain nullptr would make it
        // std::nullptr_t, which does not fit the factory's pointer type. A null result could also
        // mean that the slot was empty before, so GetFactory below is what shows that nothing was
        // stored.
        EXPECT_EQ(TypeRegistry::SetFactory(id, [] { return static_cast<DBase*>(nullptr); }), nullptr);
        EXPECT_EQ(TypeRegistry::GetFactory(id), nullptr);
    }
}

// Only letter case is ignored. Blanks and underscores count, and 0 means not found, which is
// unambiguous because no row has id 0.
TEST(TypeRegistry, KeywordsMatchWithoutRegardToCase)
{
    EXPECT_EQ(TypeIdFromKeyword("GraphicBlock"), 3);
    EXPECT_EQ(TypeIdFromKeyword("graphicblock"), 3);
    EXPECT_EQ(TypeIdFromKeyword("GRAPHICblock"), 3);
    EXPECT_EQ(TypeIdFromKeyword("Text library table"), 106);
    EXPECT_EQ(TypeIdFromKeyword("TEXT LIBRARY TABLE"), 106);
    EXPECT_EQ(TypeIdFromKeyword("Text_library_table"), 0);
    // This keyword is also the beginning of "Text library table" and "Text library text", so a
    // match on the prefix alone could return 106 or 107 instead of 105.
    EXPECT_EQ(TypeIdFromKeyword("Text library"), 105);
    EXPECT_EQ(TypeIdFromKeyword("GraphicBlock "), 0);
    EXPECT_EQ(TypeIdFromKeyword(""), 0);
}

TEST(TypeRegistry, KeywordsAreUniqueAndIdsCoverTheirRange)
{
    std::set<std::string> keywords;
    std::set<int32_t> ids;
    for (const TypeRegistryEntry& entry : TypeRegistry::GetEntries()) {
        // Keywords are compared in lower case because the lookup ignores case: two that differ
        // only in case would pass as unique, yet one of them could not be found.
        std::string folded = entry.keyword;
        // The cast to unsigned char is needed because std::tolower is undefined for negative
        // values other than EOF, which a plain char can hold.
        for (char& c : folded)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_TRUE(keywords.insert(folded).second) << entry.keyword;
        EXPECT_TRUE(ids.insert(entry.typeId).second) << entry.typeId;
    }
    // Together with the two ends below this fixes the number of gaps: 145 possible ids less 138
    // rows leaves 7.
    EXPECT_EQ(ids.size(), 138u);
    EXPECT_EQ(*ids.begin(), 1);
    EXPECT_EQ(*ids.rbegin(), 145);
}

// Row 93 differs from an unknown id: the name lookup succeeds with an empty text and the keyword
// is found, but a factory is refused just as for an id without a row.
TEST(TypeRegistry, TypeWithoutObjectsHasAnEmptyNameAndNoFactory)
{
    std::string name = "stale";
    EXPECT_TRUE(TypeDisplayNameFromId(93, name));
    EXPECT_EQ(name, "");
    EXPECT_STREQ(KeywordFromTypeId(93), "SetupCardXBC50E");
    EXPECT_EQ(TypeRegistry::SetFactory(93, [] { return static_cast<DBase*>(nullptr); }), nullptr);
    EXPECT_EQ(TypeRegistry::GetFactory(93), nullptr);
    EXPECT_EQ(CreateObjectOfType(93), nullptr);
}

namespace {

// An address to compare with, not an object. It must not be dereferenced, deleted or given to a
// smart pointer.
DBase* const kPortConfigMarker = reinterpret_cast<DBase*>(0x1150);
DBase* makePortConfigMarker() { return kPortConfigMarker; }

} // namespace

TEST(TypeRegistry, FactorySlotsCreateThroughTheFilledFactory)
{
    // Both port types create the same class of object.
    const ObjectFactory previous115 = TypeRegistry::SetFactory(115, makePortConfigMarker);
    const ObjectFactory previous116 = TypeRegistry::SetFactory(116, makePortConfigMarker);
    EXPECT_EQ(CreateObjectOfType(115), kPortConfigMarker);
    EXPECT_EQ(CreateObjectOfType(116), kPortConfigMarker);
    // SetFactory returns the factory it replaces, so restoring the old one also shows that the
    // marker factory was in the slot until now.
    EXPECT_EQ(TypeRegistry::SetFactory(115, previous115), &makePortConfigMarker);
    TypeRegistry::SetFactory(116, previous116);
    EXPECT_EQ(TypeRegistry::GetFactory(115), previous115);
}

namespace {

// A stand-in for the port configuration class, which serves both serial port types.
class StandInPortConfig : public DBase {
public:
    // The id is passed in because one class serves both types; the object then reports the id it
    // was created for, 115 or 116.
    explicit StandInPortConfig(int32_t typeId) : m_typeId(typeId) {}
    int32_t GetTypeId() const override { return m_typeId; }

private:
    int32_t m_typeId;
};

class PortList : public DContainer {
public:
    bool CanContain(int32_t typeId) const override { return typeId == 115 || typeId == 116; }
};

} // namespace

TEST(TypeRegistry, BothSerialPortTypesCreatePortConfigurationObjects)
{
    // A factory takes no arguments, so each slot gets its own lambda with the id fixed in it. The
    // cast makes the return type DBase*, as the factory type requires.
    const ObjectFactory previous115 =
        TypeRegistry::SetFactory(115, [] { return static_cast<DBase*>(new StandInPortConfig(115)); });
    const ObjectFactory previous116 =
        TypeRegistry::SetFactory(116, [] { return static_cast<DBase*>(new StandInPortConfig(116)); });
    for (const int32_t id : {115, 116}) {
        // The caller owns the created object, hence the unique_ptr. The check after it ends the
        // test on null, before port is dereferenced.
        std::unique_ptr<DBase> port(CreateObjectOfType(id));
        ASSERT_NE(dynamic_cast<StandInPortConfig*>(port.get()), nullptr) << id;
        EXPECT_EQ(port->GetTypeId(), id);
        // The class does not override GetKeyword, so the inherited one has to give the keyword
        // that belongs to the object's type id.
        EXPECT_STREQ(port->GetKeyword(), id == 115 ? "RS232" : "RS422");
    }
    // Their sections in a file make the same objects.
    PortList ports;
    TextArchive archive;
    // The lower-case heading shows that sections match without regard to case too. RS485 is no
    // keyword in the table, so the three sections yield two objects.
    archive.OpenMemoryRead("[Container]\n\n    [[rs422]]\n\n    [[RS232]]\n\n    [[RS485]]\n");
    archive.NextLine();
    archive.NextLine();
    // The port sections are nested in [Container], as their double brackets show, so the archive
    // goes down a level before the list imports them.
    archive.EnterLevel();
    ASSERT_TRUE(ports.ImportText(archive));
    ASSERT_EQ(ports.GetCount(), 2);
    // The objects keep the order of the text, 116 before 115, not the order of their ids. GetNext
    // continues from where GetFirst started.
    EXPECT_EQ(ports.GetFirst()->GetTypeId(), 116);
    EXPECT_EQ(ports.GetNext()->GetTypeId(), 115);
    TypeRegistry::SetFactory(115, previous115);
    TypeRegistry::SetFactory(116, previous116);
}

TEST(TypeRegistry, RowsCreateNothingUntilTheirClassRegistersAFactory)
{
    // The core's own container classes are there from the start.
    std::unique_ptr<DBase> container(CreateObjectOfType(18));
    ASSERT_NE(dynamic_cast<DContainer*>(container.get()), nullptr);
    EXPECT_EQ(container->GetTypeId(), 18);
    std::unique_ptr<DBase> functions(CreateObjectOfType(139));
    ASSERT_NE(dynamic_cast<DFuncContainer*>(functions.get()), nullptr);
    EXPECT_EQ(functions->GetTypeId(), 139);
    // A row whose class lives elsewhere answers its keyword but makes no object yet.
    const ObjectFactory previous = TypeRegistry::SetFactory(145, nullptr);
    EXPECT_STREQ(KeywordFromTypeId(145), "Logger");
    EXPECT_EQ(CreateObjectOfType(145), nullptr);
    TypeRegistry::SetFactory(145, previous);
}
