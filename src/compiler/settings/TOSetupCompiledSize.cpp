// The bytes the settings take in the terminal's project memory, from the Q700 generation
// on. The terminal keeps a fixed block per model and an entry for every setting that
// differs from its default, so the project's settings are compared field by field with a
// fresh settings object, which holds every default of the current model.

#include "compiler/settings/TOSetup.h"

#include "compiler/blocks/TOTextLibraryTable.h"
#include "compiler/settings/TOSetupIndex.h"
#include "core/DDataField.h"
#include "core/FindField.h"
#include "core/ProjectAccessors.h"
#include "core/fields/DIOValue.h"
#include "driverhost/CPLCDriver.h"
#include "setup/DSetup.h"
#include "setup/DSetupExpansionPorts.h"
#include "setup/DSetupIndex.h"
#include "setup/DSetupMultiLanguage.h"
#include "terminal/THardware.h"
#include "terminal/Terminal.h"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <initializer_list>

namespace td {

namespace {

// The bytes of an IO entry: one reference and its flag byte.
constexpr int32_t kIO = -1;
// Bytes of the fixed block besides its entries, and of one function key besides its signal.
constexpr int32_t kFixedBlockBase = 26;
// Comes on top of the IO reference size for each key: with 4-byte references a key takes 4 + 8 =
// 12 bytes, an LED only 4.
constexpr int32_t kKeyBytes = 8;
// Entries of the fixed block: the base record, and the long record.
constexpr int32_t kBaseEntries = 23;
constexpr int32_t kLongEntries = 24;

// One row of the tables handed to Group: the keyword looked up in both settings objects, and the
// bytes counted once when the two values differ.
struct Entry {
    const char* keyword;
    int32_t bytes; // kIO for an IO entry
};

// A field differs from its default: an IO by its reference, a real by its integer part,
// every other field by its text (case-sensitive).
bool differs(DDataField& field, DDataField& reference)
{
    // The typed comparisons apply only when both fields have the same type; a mismatched pair
    // falls through to the text comparison below.
    if (auto* io = dynamic_cast<DIOValue*>(&field))
        if (auto* referenceIO = dynamic_cast<DIOValue*>(&reference))
            return *io != *referenceIO;
    // Fractions are ignored: 2.9 against a default of 2.1 truncates to 2 on both sides and costs
    // nothing, while 3.0 against 2.9 counts as a difference.
    if (auto* real = dynamic_cast<DDouble*>(&field))
        if (auto* referenceReal = dynamic_cast<DDouble*>(&reference))
            return std::trunc(real->GetValue()) != std::trunc(referenceReal->GetValue());
    std::string text;
    std::string referenceText;
    field.GetText(text);
    reference.GetText(referenceText);
    return text != referenceText;
}

// Keeps a running total over two parallel settings objects. Field and Group add bytes only for
// differences, while Add adds without a test. Both objects are held by reference, so they have to
// outlive the counter.
class SizeCounter {
public:
    SizeCounter(int32_t ioSize, DSetup& settings, DSetup& defaults)
        : m_ioSize(ioSize), m_settings(settings), m_defaults(defaults)
    {
    }

    // Turns the kIO marker into real bytes, since the reference size depends on the terminal: with
    // a 4-byte reference an IO entry takes 5. Other sizes pass through unchanged.
    int32_t Bytes(int32_t bytes) const { return bytes == kIO ? m_ioSize + 1 : bytes; }
    // Adds bytes when the field differs from its default (and, with supportTest, the
    // current model has it).
    void Field(DDataField& field, DDataField& reference, int32_t bytes, bool supportTest = true)
    {
        // An unsupported field is left out before it is compared. With supportTest false, the
        // difference alone decides.
        if ((!supportTest || field.IsSupported()) && differs(field, reference))
            m_total += Bytes(bytes);
    }
    // Each entry of a member found by its keyword.
    void Group(int32_t member, std::initializer_list<Entry> entries, bool supportTest = true)
    {
        DBase* object = m_settings.GetMember(member);
        DBase* reference = m_defaults.GetMember(member);
        if (!object || !reference)
            return;
        // A keyword that either object does not know is skipped silently, so a misspelt one in a
        // table shows only as a total that is too small.
        for (const Entry& entry : entries) {
            DDataField* field = FindField(*object, entry.keyword);
            DDataField* referenceField = FindField(*reference, entry.keyword);
            if (field && referenceField)
                Field(*field, *referenceField, entry.bytes, supportTest);
        }
    }
    // Whether any of the fields of a member differs.
    bool AnyDiffers(int32_t member, std::initializer_list<const char*> keywords)
    {
        // Support is not tested here, unlike in Field: a caller that depends on it has to ask
        // IsSupported first.
        DBase* object = m_settings.GetMember(member);
        DBase* reference = m_defaults.GetMember(member);
        if (!object || !reference)
            return false;
        for (const char* keyword : keywords) {
            DDataField* field = FindField(*object, keyword);
            DDataField* referenceField = FindField(*reference, keyword);
            if (field && referenceField && differs(*field, *referenceField))
                return true;
        }
        return false;
    }
    bool IsSupported(int32_t member, const char* keyword) const
    {
        DBase* object = m_settings.GetMember(member);
        DDataField* field = object ? FindField(*object, keyword) : nullptr;
        return field && field->IsSupported();
    }
    void Add(int32_t bytes) { m_total += bytes; }
    // A received setting far out of range can make a group's size huge: the total stops
    // at the largest size there is instead of wrapping.
    int32_t Total() const { return int32_t(std::clamp<int64_t>(m_total, 0, INT32_MAX)); }

private:
    int32_t m_ioSize;
    DSetup& m_settings;
    DSetup& m_defaults;
    // 64 bits wide, so that adding several int32_t sizes does not overflow before Total clamps the
    // sum.
    int64_t m_total = 0;
};

// The fixed block of a model that keeps one.
int32_t fixedBlock(Terminal& terminal)
{
    // Without a fixed block the references of the function keys and LEDs below are left out as
    // well.
    if (!terminal.ComputesObjectSizes())
        return 0;
    int32_t entries = terminal.HasLongSetupRecord() ? kLongEntries : kBaseEntries;
    // Each optional converter the terminal has enlarges the block by its own number of entries;
    // these getters serve only as presence tests.
    if (terminal.GetTOSetupNetService())
        entries += 6;
    if (terminal.GetTOSetupExpansionPorts())
        entries += 1;
    if (terminal.GetTOAlarmGroup())
        entries += 1;
    if (terminal.GetTOQkey())
        entries += 1;
    entries += 1;
    if (terminal.SupportsTwoControllers())
        entries += 1;
    auto* table = dynamic_cast<TOTextLibraryTable*>(terminal.GetTOTextLibraryTable());
    if (table && table->SupportsUnicodeTables())
        entries += 1;
    if (terminal.GetTOSetupAlarm())
        entries += 2;
    // Every entry takes the sum of three record parts. With parts adding up to 10 and a
    // base-record model whose only extra is the alarm converter, there are 23 + 1 + 2 = 26 entries
    // and the size is 26 * 10 + 26 = 286.
    int32_t size = (terminal.GetRecordSizePartC() + terminal.GetRecordSizePartB() + terminal.GetRecordSizePartA()) *
                       entries +
                   kFixedBlockBase;
    // Keys and LEDs hold a bare IO reference here, without the flag byte that Bytes adds for a
    // settings entry.
    const int32_t ioSize = terminal.GetIOReferenceSize();
    if (TFKey* keys = terminal.GetFunctionKeys())
        size += keys->GetKeyCount() * ioSize + keys->GetKeyCount() * kKeyBytes;
    if (TLed* leds = terminal.GetLeds())
        size += leds->GetLedCount() * ioSize;
    return size;
}

// The entries of the settings that differ from a fresh settings object.
int32_t settingsEntries(Terminal& terminal, DSetup& settings)
{
    DSetup defaults;
    SizeCounter count(terminal.GetIOReferenceSize(), settings, defaults);
    if (terminal.IsPortrait())
        count.Add(2);
    // A null converter leaves out its whole group, even if the project holds other values than the
    // defaults for it.
    if (terminal.GetTOSetupSystemSignals())
        count.Group(DSetup::SystemSignals,
                    {{"IODisplay", kIO}, {"IONewDisplay", kIO}, {"IOPrinter", kIO}, {"IOBeep", kIO},
                     {"IOVFLum", kIO}, {"IONoProtCtrl", kIO}, {"IOReverse", kIO}, {"IOBacklight", kIO},
                     {"IOCursorCtrl", kIO}, {"IORecipeCtrl", kIO}, {"IOLibraryIndex", kIO},
                     {"IOCurrentRecipe", kIO}, {"IOCursorMove", kIO}, {"IOCurrentRecipeDiretory", kIO},
                     {"IOPrinterStatus", kIO}, {"Commands", 82}});
    // No converter guards this group: only the field's own support and its difference decide.
    count.Group(DSetup::NoProt, {{"NoProtOn", kIO}});
    // The network port choice is carried by no record; the controller's port counts once.
    if (terminal.GetTOPortSel())
        count.Group(DSetup::PortSel, {{"PrinterPort", 2}, {"NoProtPort", 2}, {"HMIToolsPort", 2}, {"PLCPort", 2},
                                      {"TranspModePort", 2}, {"TCPIPConn1Port", 2}, {"TCPIPConn2Port", 2},
                                      {"ModemPort", 2}, {"PadnetPort", 2}});
    // Shared by both serial ports. Each port is compared with its own defaults, so a changed
    // Baudrate on both counts 3 + 3 bytes.
    const std::initializer_list<Entry> portConfig = {
        {"Baudrate", 3}, {"Parity", 2}, {"StopBits", 2}, {"DataBits", 2}, {"Connection", 2}};
    if (terminal.GetTOPortCfgRS232())
        count.Group(DSetup::RS232, portConfig);
    if (terminal.GetTOPortCfgRS422())
        count.Group(DSetup::RS422, portConfig);
    if (auto* index = dynamic_cast<TOSetupIndex*>(terminal.GetTOSetupIndex())) {
        auto* registers = dynamic_cast<DSetupIndex*>(settings.GetMember(DSetup::Index));
        auto* defaultRegisters = dynamic_cast<DSetupIndex*>(defaults.GetMember(DSetup::Index));
        // Taking the smaller of the converter's register count and the array size keeps n inside
        // both register arrays.
        const int32_t k = std::min<int32_t>(index->GetRegisterCount(), DSetupIndex::kRegisters);
        for (int32_t n = 0; registers && defaultRegisters && n < k; ++n)
            count.Field(registers->registers[n], defaultRegisters->registers[n], kIO, false);
    }
    if (terminal.GetTOSetupCountry())
        count.Group(DSetup::Country, {{"Language", 2}, {"CharacterSet", 2}});
    if (terminal.GetTOSetupClock()) {
        count.Group(DSetup::Clock, {{"UseTermClock", 2}, {"DumpToDevice", 2}, {"IODump", kIO}, {"Interval", 3},
                                    {"DateFormat", 22}, {"TimeFormat", 22}});
        // The five start fields share one 11-byte record: changing one or all five adds 11 once.
        // Support is asked of StartWDay alone and stands for the whole group. The end fields below
        // follow the same rule, so changing both ends adds 22.
        if (count.IsSupported(DSetup::Clock, "StartWDay") &&
            count.AnyDiffers(DSetup::Clock, {"StartWDay", "StartOrderWDay", "StartMonth", "StartHour", "StartAdjust"}))
            count.Add(11);
        if (count.IsSupported(DSetup::Clock, "EndWDay") &&
            count.AnyDiffers(DSetup::Clock, {"EndWDay", "EndOrderWDay", "EndMonth", "EndHour", "EndAdjust"}))
            count.Add(11);
    }
    if (terminal.GetTOSetupOnline())
        count.Group(DSetup::Online, {{"OnlineTimeCh", 2}, {"OnlineFKeys", 2}, {"OnlineObjects", 2}, {"OnlineLEDs", 2}});
    // These line settings count as one record per port: any difference adds 9 bytes once, and no
    // field's support is tested. ThisNode lies outside it, so a changed Baudrate and ThisNode give
    // 9 + 2 = 11.
    const std::initializer_list<const char*> line = {"Port", "Baudrate", "Parity", "StopBits", "DataBits", "Station"};
    if (terminal.GetTOPLCPort()) {
        if (count.AnyDiffers(DSetup::PLCPort, line))
            count.Add(9);
        count.Group(DSetup::PLCPort, {{"ThisNode", 2}});
    }
    if (terminal.GetTOPTNPort() && count.AnyDiffers(DSetup::PTNPort, line))
        count.Add(9);
    if (terminal.GetTONetPort() && count.AnyDiffers(DSetup::NetPort, line))
        count.Add(9);
    if (TObject* alarmCodes = terminal.GetTOSetupAlarm()) {
        // AlarmCursorColor has no constant size: its entry takes the terminal's extra record size
        // plus one byte.
        count.Group(DSetup::Alarm,
                    {{"Backlight", 2}, {"IOActive", kIO}, {"IOUnAck", kIO}, {"IOListClear", kIO},
                     {"ListClearReset", 2}, {"Symbol", 2}, {"ListLength", 2},
                     {"AlarmCursorColor", terminal.GetRecordExtraSize() + 1}, {"IOEnableAlarms", kIO},
                     {"DefaultFont", 2}, {"SendEmail", 2}});
        // The converter's own size for the alarm settings is added whether or not any field above
        // differs from its default.
        if (DBase* alarm = settings.GetMember(DSetup::Alarm))
            count.Add(alarmCodes->GetCompiledSize(*alarm));
    }
    if (terminal.GetTOSetupUI())
        count.Group(DSetup::UI, {{"Beep", 2}, {"Repeat", 2}, {"Luminance", 2}, {"Speed", 2}, {"Reverse", 2},
                                 {"ScreenSaveTime", 3}, {"KeyDelayTime", 3}, {"BgColor", 2}, {"FgColor", 2},
                                 {"WindowColor", 2}, {"TrendStorage", 2}, {"Delimiter", 2}});
    if (terminal.GetTOSetupPrinter())
        count.Group(DSetup::Printer, {{"NewLine", 2}, {"PageLength", 3}, {"Handshake", 2}, {"GrSize", 2},
                                      {"GrOrientation", 2}, {"IOPrinterDisable", kIO}});
    if (TObject* dataBufferCodes = terminal.GetTOSetupDataBuffert()) {
        count.Group(DSetup::DataBuffert, {{"IOControl", kIO}, {"IORead", kIO}, {"Size", 3}});
        // The buffer's own memory comes on top of the entries above. Under the TOSetupDataBuffert
        // rule a size of 1000 adds 2 * 1000 + 5 = 2005 here, besides the 3 bytes of the changed
        // Size field.
        if (DBase* dataBuffer = settings.GetMember(DSetup::DataBuffert))
            count.Add(dataBufferCodes->GetCompiledSize(*dataBuffer));
    }
    if (terminal.GetTOSetupDisk())
        count.Group(DSetup::Disk, {{"Size", 3}, {"Extension", 5}, {"Separator", 2}});
    if (terminal.GetTOSetupExpansionPorts()) {
        auto* ports = dynamic_cast<DSetupExpansionPorts*>(settings.GetMember(DSetup::ExpansionPorts));
        auto* defaultPorts = dynamic_cast<DSetupExpansionPorts*>(defaults.GetMember(DSetup::ExpansionPorts));
        if (ports && defaultPorts) {
            // Pairs each card type with its default, so that one slot index serves both the card
            // types and the pbdp array.
            const std::pair<DDataField*, DDataField*> types[] = {{&ports->card1Type, &defaultPorts->card1Type},
                                                                 {&ports->card2Type, &defaultPorts->card2Type}};
            for (size_t slot = 0; slot < 2; ++slot) {
                // A slot counts at most once, whatever of it differs.
                if ((types[slot].first->IsSupported() && differs(*types[slot].first, *types[slot].second)) ||
                    (ports->pbdp[slot].ioAreaSize.IsSupported() &&
                     differs(ports->pbdp[slot].ioAreaSize, defaultPorts->pbdp[slot].ioAreaSize)) ||
                    (ports->pbdp[slot].eightBitDevsPerByte.IsSupported() &&
                     differs(ports->pbdp[slot].eightBitDevsPerByte, defaultPorts->pbdp[slot].eightBitDevsPerByte)))
                    count.Add(7);
            }
            count.Field(ports->xbc128e.startIO, defaultPorts->xbc128e.startIO, kIO);
            count.Field(ports->xbc128e.numberOfKeys, defaultPorts->xbc128e.numberOfKeys, 3);
        }
    }
    // This converter gets the whole settings object instead of one member, and its answer is added
    // without a comparison here.
    if (TObject* modem = terminal.GetTOSetupModem())
        count.Add(modem->GetCompiledSize(settings));
    // SupportsTwoControllers decides for all of these entries, so the support test of the single
    // fields is switched off.
    if (terminal.SupportsTwoControllers()) {
        count.Group(DSetup::PortSel, {{"PLC2Port", 2}}, false);
        count.Group(DSetup::Clock, {{"DumpToDevice2", 2}, {"IODump2", kIO}, {"Interval2", 3}}, false);
    }
    if (terminal.GetTOSetupTranspCfg())
        count.Group(DSetup::TranspCfg, {{"Mode", 2}, {"Controller", 2}, {"TimeOut", 3}}, false);
    if (terminal.GetTOSetupMultiLanguage()) {
        DSetupMultiLanguage* languages = settings.GetMultiLanguage();
        DSetupMultiLanguage* defaultLanguages = defaults.GetMultiLanguage();
        if (languages && defaultLanguages) {
            auto* table = dynamic_cast<TOTextLibraryTable*>(terminal.GetTOTextLibraryTable());
            // Character set and system language count either way; the other multi-language fields
            // count only with Unicode tables. A language with all its fields changed thus adds 8
            // bytes, or 4 without the tables.
            const bool unicode = table && table->SupportsUnicodeTables();
            for (size_t n = 0; n < DSetupMultiLanguage::kLanguages; ++n) {
                count.Field(languages->charSet[n], defaultLanguages->charSet[n], 2, false);
                count.Field(languages->sysLang[n], defaultLanguages->sysLang[n], 2, false);
                if (unicode) {
                    count.Field(languages->unicodeLang[n], defaultLanguages->unicodeLang[n], 2, false);
                    count.Field(languages->font[n], defaultLanguages->font[n], 2, false);
                }
            }
            if (unicode) {
                count.Field(languages->enable, defaultLanguages->enable, 2, false);
                // An empty address adds nothing even when the default has one, so clearing this
                // signal takes no entry.
                if (!languages->io.GetAddress().empty())
                    count.Field(languages->io, defaultLanguages->io, kIO, false);
            }
        }
    }
    return count.Total();
}

} // namespace

// Adds up the fixed block, the extra memory, the drivers' configuration strings, the differing
// settings and two more record parts. Without a terminal the size is 0.
int32_t TOSetup_Q700::GetCompiledSize(DBase& object)
{
    Terminal* terminal = GetTerminal();
    if (!terminal)
        return 0;
    int32_t size = fixedBlock(*terminal) + terminal->GetExtraMemorySize();
    // Each configuration string of a driver takes four bytes. The second controller's driver
    // counts only when HasSecondPlcDriver agrees, even if GetPlcDriver returns one.
    for (int32_t controller : {1, 2}) {
        if (CPLCDriver* driver = GetPlcDriver(controller); driver && (controller == 1 || HasSecondPlcDriver()))
            size += 4 * driver->GetNoOfConfigurationStrings();
    }
    // Held in 64 bits because settingsEntries can return INT32_MAX, and adding to that in 32 bits
    // would overflow.
    int64_t p = size + 1;
    // An object of another type still gets the fixed parts; only the settings entries are left
    // out.
    if (auto* settings = dynamic_cast<DSetup*>(&object))
        p += settingsEntries(*terminal, *settings);
    // Two single bytes are in the sum, one of them already in p. With size 286, settings entries
    // of 5 and record parts of 4 and 2, p is 292 and the total is 4 + 2 + 292 + 1 = 299.
    const int64_t total = int64_t(terminal->GetRecordSizePartE()) + terminal->GetRecordSizePartD() + p + 1;
    return int32_t(std::min<int64_t>(total, INT32_MAX));
}

} // namespace td
