#include "core/TypeRegistry.h"

#include "core/DContainer.h"
#include "core/DFuncContainer.h"
#include "core/TypeRegistrySeam.h"
#include "platform/CodePage.h"
#include "platform/StringTable.h"
#include "platform/TextCompare.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace td {

namespace {

constexpr TypeRegistryEntry kEntries[] = {
    {18, "Container", 17100},  // DContainer
    {1, "Main", 17101},  // DMain
    {21, "BlockContainer", 17102},  // DBlockContainer
    {5, "TextBlock", 17103},  // DTextBlock
    {4, "SystemBlock", 17104},  // DSystemBlock
    {3, "GraphicBlock", 17105},  // DGraphicBlock
    {22, "KeyContainer", 17106},  // DKeyContainer
    {23, "LEDContainer", 17107},  // DLEDContainer
    {19, "AlarmContainer", 17108},  // DAlarmContainer
    {25, "TimeChContainer", 17109},  // DTimeChContainer
    {24, "SymbolContainer", 17110},  // DSymbolContainer
    {26, "MacrosContainer", 21158},  // DMacrosContainer
    {27, "MacroEventContainer", 21159},  // DMacroEventContainer
    {7, "AlarmGroup", 17171},  // DAlarmGroup
    {20, "AlarmGroupContainer", 17172},  // DAlarmGroupContainer
    {10, "Password", 17173},  // DPassword
    {11, "DriverDataExchange", 21197},  // DDriverDataExchange
    {12, "DriverDataExchangeContainer", 21198},  // DDDXContainer
    {13, "Qkey", 930},  // DQkey
    {14, "QkeyContainer", 931},  // DQkeyContainer
    {35, "GrAnaVU", 17112},  // DGrAnaVU
    {30, "GrAnaBar", 17113},  // DGrAnaBar
    {31, "GrAnaFill", 17174},  // DGrAnaFill
    {60, "GrTrend", 17114},  // DGrTrend
    {33, "GrAnaSlide", 17115},  // DGrAnaSlide
    {34, "GrAnaSMeter", 17116},  // DGrAnaSMeter
    {38, "GrClockAnalog", 17117},  // DGrClockAnalog
    {57, "GrStaticText", 17118},  // DGrStaticText
    {37, "GrAscii", 17119},  // DGrAscii
    {43, "GrDigText", 17120},  // DGrDigText
    {32, "GrAnaNumeric", 17121},  // DGrAnaNumeric
    {51, "GrMultipleChoice", 17122},  // DGrMultipleChoice
    {39, "GrClockDigital", 17123},  // DGrClockDigital
    {46, "GrJump", 17124},  // DGrJump
    {49, "GrKeyBox", 17175},  // DGrKeyBox
    {54, "GrOPC", 17177},  // DGrOPC
    {58, "GrTouchKey", 17176},  // DGrTouchKey
    {56, "GrStaticSymbol", 17125},  // DGrStaticSymbol
    {42, "GrDigSymbol", 17126},  // DGrDigSymbol
    {52, "GrMultiSymbol", 17127},  // DGrMultiSymbol
    {41, "GrDigFill", 17128},  // DGrDigFill
    {55, "GrRectangle", 17129},  // DGrRectangle
    {45, "GrEllipse", 17130},  // DGrEllipse
    {36, "GrArc", 17131},  // DGrArc
    {50, "GrLine", 17132},  // DGrLine
    {29, "GrAlarmBanner", 17168},  // DGrAlarmBanner
    {40, "GrDiagram", 17169},  // DGrDiagram
    {47, "GrGroup", 17180},  // DGrGroup
    {48, "GrGroupObject", 17181},  // DGrGroupObject
    {65, "TxDigText", 17133},  // DTxDigText
    {62, "TxAnaNumeric", 17134},  // DTxAnaNumeric
    {63, "TxAnaBar", 17135},  // DTxAnaBar
    {71, "TxText", 17136},  // DTxText
    {67, "TxJump", 17137},  // DTxJump
    {64, "TxDateTime", 17138},  // DTxDateTime
    {68, "TxMultipleChoice", 17139},  // DTxMultipleChoice
    {69, "TxStaticChar", 17140},  // DTxStaticChar
    {70, "TxStaticString", 17141},  // DTxStaticString
    {66, "TxEndOfBlock", 17142},  // DTxEndOfBlock
    {17, "TimeChannel", 17143},  // DTimeChannel
    {8, "Key", 17144},  // DKey
    {6, "Alarm", 17145},  // DAlarm
    {9, "LED", 17146},  // DLED
    {15, "Project", 17147},  // DProject
    {16, "Symbol", 17148},  // DSymbol
    {72, "Setup", 17149},  // DSetup
    {85, "SetupSystemSignals", 17150},  // DSetupSystemSignals
    {86, "SetupRecipeSignals", 879},  // DSetupRecipeSignals
    {87, "SetupTransparentCfg", 21184},  // DSetupTranspCfg
    {78, "SetupIndex", 17151},  // DSetupIndex
    {74, "SetupClock", 17152},  // DSetupClock
    {95, "SetupNoProt", 17199},  // DSetupNoProt
    {75, "SetupCountry", 17153},  // DSetupCountry
    {82, "SetupOnline", 17154},  // DSetupOnline
    {73, "SetupAlarm", 17155},  // DSetupAlarm
    {88, "SetupUI", 17156},  // DSetupUI
    {89, "SetupExpansionPorts", 17178},  // DSetupExpansionPorts
    {90, "SetupCardPBDP", 17179},  // DSetupCardPBDP
    {91, "SetupCardXBC128E", 11009},  // DSetupCardXBC128E
    {92, "SetupCardXBC64E", 11012},  // DSetupCardXBC64E
    {93, "SetupCardXBC50E", 0},  // never created
    {94, "SetupCardMemory", 11011},  // DSetupCardMemory
    {83, "SetupPrinter", 17157},  // DSetupPrinter
    {81, "SetupModem", 17159},  // DSetupModem
    {76, "SetupDataBuffert", 17160},  // DSetupDataBuffert
    {77, "SetupDisk", 17170},  // DSetupDisk
    {100, "PLCPort", 17163},  // DPLCPort
    {101, "PTNPort", 17164},  // DPTNPort
    {99, "NetPort", 17165},  // DNetPort
    {96, "DocHeader", 17166},  // DDocHeader
    {109, "BlockDiagramSettings", 17188},  // DBlockDiagramSettings
    {98, "KDPrinterSetup", 17167},  // DKDPrinterSetup
    {102, "KeyField", 17182},  // DKeyField
    {104, "TxLibText", 17183},  // DTxLibText
    {103, "GrLibText", 17184},  // DGrLibText
    {106, "Text library table", 17185},  // DTextLibraryTable
    {107, "Text library text", 17187},  // DTextLibraryText
    {108, "Text language library text", 21072},  // DTextLibraryTextLang
    {105, "Text library", 17186},  // DTextLibrary
    {110, "TextStrip", 17189},  // DTextStrip
    {111, "TextStripContainer", 17190},  // DTextStripContainer
    {53, "GrNumericTable", 17191},  // DGrNumericTable
    {59, "GrSysMonitor", 17192},  // DGrSysMonitor
    {61, "GrTCPIPCmdPrompt", 17215},  // DGrTCPIPCmdPrompt
    {113, "IONaming", 17193},  // DIONaming
    {114, "IONamingContainer", 17194},  // DIONamingContainer
    {112, "Driver", 17195},  // DDriverConfig
    {115, "RS232", 17196},  // DPortConfig
    {116, "RS422", 17197},  // DPortConfig
    {117, "PortSel", 17198},  // DPortSel
    {118, "NetServices", 17200},  // DSetupNetServices
    {119, "NetServiceAPLTR", 17201},  // DSetupNetService
    {120, "NetServiceDHCPSvr", 17202},  // DSetupNetService
    {121, "NetServiceJDTPSvr", 17203},  // DSetupNetServiceJDTPServer
    {122, "NetServiceJDTPClnt", 17204},  // DSetupNetServiceJDTPClient
    {123, "NetServiceTerminalCtl", 17209},  // DSetupNetServiceTermCtrl
    {124, "NetServiceTransparentMode", 17216},  // DSetupNetServiceTranspMode
    {125, "NetServiceFTPSvr", 17205},  // DSetupNetServiceFTPServer
    {126, "NetServiceSMTPSvr", 17206},  // DSetupNetService
    {127, "NetServiceSMTPClnt", 17212},  // DSetupNetServiceSMTPClient
    {128, "NetServicePOP3Clnt", 17207},  // DSetupNetService
    {129, "NetServiceWWWSvr", 17208},  // DSetupNetServiceWWWServer
    {130, "NetConnections", 17210},  // DSetupNetConnections
    {131, "NetConn", 17211},  // DSetupNetConn
    {132, "NetAccounts", 17213},  // DSetupNetAccounts
    {133, "NetAccount", 17214},  // DSetupNetAccount
    {135, "AlarmImportProjectContainer", 17217},  // DAlarmImportProjectContainer
    {134, "AlarmImportProject", 17218},  // DAlarmImportProject
    {136, "Event", 534},  // DEvent
    {137, "DigitalProperty", 541},  // DDigProp
    {138, "AnalogProperty", 540},  // DAnaProp
    {139, "FuncContainer", 539},  // DFuncContainer
    {140, "SizeFunc", 21057},  // DSizeFunc
    {141, "MoveFunc", 21056},  // DMoveFunc
    {142, "SetupMultiLanguage", 21085},  // DSetupMultiLanguage
    {143, "MacroKey", 870},  // DMacroKey
    {144, "LoggerContainer", 985},  // DLoggerContainer
    {145, "Logger", 986},  // DLogger
};

constexpr size_t longestKeyword()
{
    size_t longest = 0;
    for (const TypeRegistryEntry& entry : kEntries)
        longest = std::max(longest, std::char_traits<char>::length(entry.keyword));
    return longest;
}
constexpr size_t kLongestKeyword = longestKeyword();

// The one type that has a row but whose objects are never created.
constexpr int32_t kTypeWithoutObjects = 93;
constexpr int32_t kHighestTypeId = 145;

template <class T>
DBase* createObject()
{
    return new T;
}

// Factories of the classes built in this folder; the others are filled by their folders.
std::array<ObjectFactory, kHighestTypeId + 1> initialFactories()
{
    std::array<ObjectFactory, kHighestTypeId + 1> factories{};
    factories[18] = &createObject<DContainer>;
    factories[TypeId::FuncContainer] = &createObject<DFuncContainer>;
    return factories;
}

std::array<ObjectFactory, kHighestTypeId + 1> g_factories = initialFactories();

} // namespace

std::span<const TypeRegistryEntry> TypeRegistry::GetEntries()
{
    return kEntries;
}

const TypeRegistryEntry* TypeRegistry::FindEntry(int32_t typeId)
{
    // Objects are created and exported by type id by the hundred thousand: the rows are
    // found through a table by id, built once.
    static const auto rows = [] {
        std::array<const TypeRegistryEntry*, kHighestTypeId + 1> byId{};
        for (const TypeRegistryEntry& entry : kEntries)
            if (entry.typeId >= 0 && entry.typeId <= kHighestTypeId && !byId[size_t(entry.typeId)])
                byId[size_t(entry.typeId)] = &entry;
        return byId;
    }();
    if (typeId >= 0 && typeId <= kHighestTypeId)
        return rows[size_t(typeId)];
    const auto it = std::find_if(std::begin(kEntries), std::end(kEntries),
                                 [typeId](const TypeRegistryEntry& e) { return e.typeId == typeId; });
    return it == std::end(kEntries) ? nullptr : &*it;
}

ObjectFactory TypeRegistry::SetFactory(int32_t typeId, ObjectFactory factory)
{
    if (typeId == kTypeWithoutObjects || !FindEntry(typeId))
        return nullptr;
    return std::exchange(g_factories[static_cast<size_t>(typeId)], factory);
}

ObjectFactory TypeRegistry::GetFactory(int32_t typeId)
{
    if (!FindEntry(typeId))
        return nullptr;
    return g_factories[static_cast<size_t>(typeId)];
}

int32_t TypeIdFromKeyword(std::string_view keyword)
{
    // Every section line of a file is looked up here: the keywords are kept folded to
    // lower case in a hash table, built once, and the looked-up text is folded once.
    struct Index {
        std::vector<std::string> folded;
        std::unordered_map<std::string_view, int32_t> typeIds;
    };
    static const Index index = [] {
        Index built;
        built.folded.reserve(std::size(kEntries));
        for (const TypeRegistryEntry& entry : kEntries) {
            std::string folded(entry.keyword);
            std::transform(folded.begin(), folded.end(), folded.begin(), FoldAsciiCase);
            built.folded.push_back(std::move(folded));
        }
        for (size_t n = 0; n < built.folded.size(); ++n)
            built.typeIds.emplace(built.folded[n], kEntries[n].typeId);  // the first row wins
        return built;
    }();
    if (keyword.size() > kLongestKeyword)
        return 0;
    // A file names the same few types again and again, and the section line that ends an
    // object is looked up by the object and again by its container: the last keywords
    // looked up, exactly as written, answer without folding and hashing.
    struct Recent {
        char text[kLongestKeyword];
        size_t size = 0;
        int32_t typeId = -1;
    };
    thread_local Recent recent[4];
    thread_local unsigned nextRecent = 0;
    for (const Recent& entry : recent)
        if (entry.typeId >= 0 && entry.size == keyword.size() && keyword == std::string_view(entry.text, entry.size))
            return entry.typeId;
    char folded[kLongestKeyword];
    std::transform(keyword.begin(), keyword.end(), folded, FoldAsciiCase);
    const auto found = index.typeIds.find(std::string_view(folded, keyword.size()));
    const int32_t typeId = found == index.typeIds.end() ? 0 : found->second;
    Recent& entry = recent[nextRecent++ % std::size(recent)];
    std::copy(keyword.begin(), keyword.end(), entry.text);
    entry.size = keyword.size();
    entry.typeId = typeId;
    return typeId;
}

const char* KeywordFromTypeId(int32_t typeId)
{
    const TypeRegistryEntry* entry = TypeRegistry::FindEntry(typeId);
    return entry ? entry->keyword : nullptr;
}

bool TypeDisplayNameFromId(int32_t typeId, std::string& name)
{
    const TypeRegistryEntry* entry = TypeRegistry::FindEntry(typeId);
    if (!entry) {
        name = "Undefined";
        return false;
    }
    // Resource texts are ANSI; objects and their callers work in the OEM code page.
    name = entry->displayNameId ? AnsiToOem(LoadResString(entry->displayNameId)) : std::string();
    return true;
}

DBase* CreateObjectOfType(int typeId)
{
    const ObjectFactory factory = TypeRegistry::GetFactory(typeId);
    return factory ? factory() : nullptr;
}

const char* GetTypeKeyword(int typeId)
{
    return KeywordFromTypeId(typeId);
}

std::string GetTypeDisplayName(int typeId)
{
    std::string name;
    TypeDisplayNameFromId(typeId, name);
    return name;
}

int GetTypeIdOfKeyword(std::string_view keyword)
{
    return TypeIdFromKeyword(keyword);
}

} // namespace td
