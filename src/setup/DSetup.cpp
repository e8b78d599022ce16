/*
 * Holds the 25 terminal settings records as one tree and runs initialising, copying, storing,
 * comparing, checking and printing over them. The constructor fills each slot through
 * createMember, and the operations then run as forMembers walks over an order table, with a lambda
 * that answers whether to go on. Steps that need a concrete class reach it by GetMember and a
 * cast, and are skipped when the slot holds an UnregisteredSetupMember. The member types therefore
 * have to be registered before a DSetup is constructed, as the slots are not refilled later.
 */
#include "setup/DSetup.h"

#include "platform/BinaryArchive.h"
#include "core/ChildSections.h"
#include "core/ImportLineReader.h"
#include "core/PrintContext.h"
#include "core/PrintWalker.h"
#include "core/ProjectAccessors.h"
#include "core/ProjectSetupSeam.h"
#include "core/ProjectTestSeam.h"
#include "core/TabStopsScope.h"
#include "core/TextArchive.h"
#include "core/TypeRegistry.h"
#include "core/TypeRegistrySeam.h"
#include "core/VerifySeam.h"
#include "driverhost/DDriverConfig.h"
#include "platform/StringTable.h"
#include "setup/CKeywordTable.h"
#include "setup/DPortConfig.h"
#include "setup/DPortSel.h"
#include "setup/DSetupAlarm.h"
#include "setup/DSetupModem.h"
#include "setup/DSetupMultiLanguage.h"
#include "setup/DSetupNetServices.h"
#include "setup/SetupLegacyRecords.h"
#include "setup/UnregisteredSetupMember.h"

#include <typeinfo>
#include <vector>

namespace td {

namespace {

// The type ids of members 1-25.
constexpr std::array<int32_t, DSetup::kMemberCount> kMemberTypes = {
    85, 87, 78, 75, 74, 82, 100, 101, 99, 73, 88, 83, 76, 77, 89, 81, 117, 115, 116, 95, 118, 130, 132, 142, 14};

// The member orders of the walks.
constexpr std::array<int32_t, 25> kCopyOrder = {3,  1,  2,  5,  4,  6,  10, 11, 12, 7,  9,  8, 13,
                                                14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
constexpr std::array<int32_t, 22> kCompareOrder = {3,  1,  2,  5,  4,  6,  10, 11, 12, 14, 13,
                                                   15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
// The same members as the copy order, but 2 goes out next to last. Import finds a member by its
// type id, so reading does not depend on this order.
constexpr std::array<int32_t, 25> kExportOrder = {3,  1,  5,  4,  6,  10, 11, 12, 7,  9,  8,  13, 14,
                                                  15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 2,  25};
constexpr std::array<int32_t, 22> kCheckOrder = {3,  1,  2,  5,  4,  6,  10, 11, 12, 13, 14,
                                                 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
constexpr std::array<int32_t, 23> kTerminalChangeOrder = {3,  1,  2,  5,  4,  6,  10, 11, 12, 8,  13, 14,
                                                          15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
// Both walks that use this order stop at the first failure, so it decides which members have been
// handled by then.
constexpr std::array<int32_t, 23> kIOOrder = {1,  2,  3,  4,  5,  6,  8,  10, 11, 12, 13, 14,
                                              15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
// Init leaves out the clock (5), the two port configurations (18, 19) and the expansion
// keyboards (25).
constexpr std::array<int32_t, 21> kInitOrder = {3, 1, 2, 4, 6, 10, 11, 12, 7, 9, 8, 13, 14, 15, 16, 17, 20, 21, 22, 23, 24};

// The print-out: members before the driver configurations, then the rest.
constexpr std::array<int32_t, 18> kPrintOrderFirst = {1, 2, 3, 4, 5, 18, 19, 9, 20, 6, 11, 10, 12, 13, 14, 15, 16, 17};
// The print-out has 18 members, 3 driver configurations and these 5, which makes 26 parts numbered
// 0 to 25. Members 7 and 8 are in neither print order.
constexpr std::array<int32_t, 5> kPrintOrderLast = {21, 22, 23, 24, 25};
constexpr int32_t kDriverControllers[] = {1, 2, 8};
constexpr uint32_t kTerminalSetupHeading = 14921;

// The keys of the older format's "Setup" section, by the id the reader acts on.
enum LegacyKey : int32_t {
    kLegacyActiveIO = 23,
    kLegacyUnackIO = 24,
    kLegacySymbol = 25,
    kLegacyLength = 26,
};

// Id 0 is the section's own name and 1 to 53 are its keys. The ids are handed on to the functions
// that apply the keys, so existing rows must keep theirs.
const CKeywordRow kLegacyRows[] = {
    {"Setup", 0},          {"DisplayIO", 1},      {"PrinterIO", 2},      {"Language", 3},
    {"CharacterSet", 4},   {"DateFormat", 5},     {"TimeFormat", 6},     {"BaudRate", 7},
    {"Parity", 8},         {"StopBits", 9},       {"DataBits", 10},      {"OnlineTimeCh", 11},
    {"OnlineFKeys", 12},   {"OnlineObjects", 13}, {"CurItem", 14},       {"ClockType", 15},
    {"ClockDump", 16},     {"ClockIO", 17},       {"ClockInt", 18},      {"Beep", 19},
    {"Repeat", 20},        {"Luminance", 21},     {"Speed", 22},         {"ActiveIO", 23},
    {"UnackIO", 24},       {"Symbol", 25},        {"Length", 26},        {"AJ71BaudRate", 27},
    {"AJ71Parity", 28},    {"AJ71StopBits", 29},  {"AJ71DataBits", 30},  {"AJ71StationNo", 31},
    {"UseAJ71", 32},       {"TargetSystem", 33},  {"NewLineChar", 34},   {"PageLength", 35},
    {"ZEVSpecial", 36},    {"NetBaudRate", 37},   {"NetParity", 38},     {"NetStopBits", 39},
    {"NetDataBits", 40},   {"NetStation", 41},    {"NetPort", 42},       {"AJ71Port", 43},
    {"PrtPort", 44},       {"HandShake", 45},     {"NewDispIO", 46},     {"BeepIO", 47},
    {"Index1IO", 48},      {"Index2IO", 49},      {"Index3IO", 50},      {"VFLumIO", 51},
    {"NoProtCtrlIO", 52},  {"PrtStationNo", 53},
};
CKeywordTable g_legacyKeys(kLegacyRows);

// The alarm rows of the older format; numbers go in unchanged, without range tests.
void applyLegacyAlarmKey(DSetupAlarm& alarm, int32_t id, const std::string& value)
{
    const int32_t number = ImportLineReader::NumberFromText(value);
    // An old symbol 0 becomes 1 (none) and 3 becomes 4 (both). That sum is done in 64 bits because
    // adding 1 to the largest int32_t would overflow. The two signal keys take the text itself and
    // ignore the number.
    switch (id) {
    case kLegacyActiveIO: alarm.ioActive.SetText(value); break;
    case kLegacyUnackIO: alarm.ioUnAck.SetText(value); break;
    // The old numbers count from 0.
    case kLegacySymbol: alarm.symbol.SetValue(int32_t(int64_t(number) + 1)); break;
    case kLegacyLength: alarm.listLength.SetValue(uint32_t(number)); break;
    default: break;
    }
}

std::unique_ptr<DBase> createMember(int32_t typeId)
{
    std::unique_ptr<DBase> member;
    if (TypeRegistry::GetFactory(typeId))
        member.reset(CreateObjectOfType(typeId));
    // A factory may give nothing or an object of another type id; the assignment then deletes that
    // object. The result is never null, which lets the walks dereference each slot without a test.
    if (!member || member->GetTypeId() != typeId)
        member = std::make_unique<UnregisteredSetupMember>(typeId);
    return member;
}

} // namespace

// Numbers count from 1 and the table from 0: number 10 reads entry 9, which is 73, the type id of
// DSetupAlarm.
int32_t DSetup::GetMemberTypeId(int32_t number)
{
    return number >= 1 && number <= kMemberCount ? kMemberTypes[size_t(number - 1)] : 0;
}

// Slot n holds member n + 1. The members only get their parent and, for port configurations,
// controller 0 here; the walk over their Init is a separate call.
DSetup::DSetup()
{
    for (size_t n = 0; n < m_members.size(); ++n) {
        m_members[n] = createMember(kMemberTypes[n]);
        // The port configurations start without a controller.
        if (auto* config = dynamic_cast<DPortConfig*>(m_members[n].get()))
            config->InitForController(0);
        m_members[n]->SetParent(this);
    }
}

// Left to itself the array would destroy its elements from last to first. The loop turns that
// round and leaves each slot null once its member is gone.
DSetup::~DSetup()
{
    // Deleted in member order.
    for (std::unique_ptr<DBase>& member : m_members)
        member.reset();
}

DBase* DSetup::GetMember(int32_t number) const
{
    return number >= 1 && number <= kMemberCount ? m_members[size_t(number - 1)].get() : nullptr;
}

DSetupMultiLanguage* DSetup::GetMultiLanguage() const
{
    // Asked before every text look-up: known by its exact class (it has no subclasses)
    // rather than by a cast that walks the class chain.
    DBase* member = GetMember(MultiLanguage);
    return member && typeid(*member) == typeid(DSetupMultiLanguage) ? static_cast<DSetupMultiLanguage*>(member)
                                                                    : nullptr;
}

// The numbers are used as indexes without a range test, so an order table may hold only 1 to 25.
// The walk is const but hands out modifiable members, because a const unique_ptr still points to a
// non-const object; this lets const and changing methods share it.
template <size_t N, typename Walk>
void DSetup::forMembers(const std::array<int32_t, N>& order, Walk walk) const
{
    for (const int32_t number : order) {
        if (!walk(*m_members[size_t(number - 1)], number))
            return;
    }
}

// The order matters in two places. Member 16 has had its own Init before 24 is reached, so that
// Init cannot overwrite the modem command set there. The port configurations 18 and 19 are not in
// the walk and are set up only through SyncControllerPort after member 17.
void DSetup::Init()
{
    DSetupObject::Init();
    forMembers(kInitOrder, [this](DBase& member, int32_t number) {
        // The modem's initialisation command is set just before the languages.
        if (auto* modem = number == MultiLanguage ? dynamic_cast<DSetupModem*>(GetMember(Modem)) : nullptr)
            modem->init.SetText(DSetupModem::kInitCommand);
        member.Init();
        // The controllers take their drivers' ports once the port assignment is set.
        if (number == PortSel) {
            SyncControllerPort(1);
            SyncControllerPort(2);
        }
        return true;
    });
}

// Nothing happens when the port assignment is not a DPortSel or TakeDriverPort answers false.
// Otherwise the port is read back from the selection afterwards, so the configuration follows the
// port now stored there. A port other than RS232 or RS422 has no configuration to set up.
void DSetup::SyncControllerPort(int32_t controller)
{
    auto* selection = dynamic_cast<DPortSel*>(GetMember(PortSel));
    if (!selection || !selection->TakeDriverPort(controller))
        return;
    const int32_t port = controller == 1 ? selection->plcPort.GetPort() : selection->plc2Port.GetPort();
    auto* config = port == DPortSel::PortRS232   ? dynamic_cast<DPortConfig*>(GetMember(RS232))
                   : port == DPortSel::PortRS422 ? dynamic_cast<DPortConfig*>(GetMember(RS422))
                                                 : nullptr;
    if (config)
        config->InitForController(controller);
}

void ResolvePortConflicts(DBase& setup)
{
    auto* root = dynamic_cast<DSetup*>(&setup);
    if (auto* selection = root ? dynamic_cast<DPortSel*>(root->GetMember(DSetup::PortSel)) : nullptr)
        selection->ResolvePortConflicts(nullptr, 0);
}

// Members are paired by number and copied in place, so pointers got from GetMember stay valid.
// When other is not a DSetup, only the base part is copied; the size is computed in both cases.
void DSetup::CopyFrom(const DBase& other)
{
    CopyBaseFrom(other);
    if (const auto* setup = dynamic_cast<const DSetup*>(&other)) {
        forMembers(kCopyOrder, [setup](DBase& member, int32_t number) {
            member.CopyFrom(*setup->GetMember(number));
            return true;
        });
    }
    ComputeSize();
}

// No member number is written here, so the base part and the copy order together fix the binary
// layout. Reordering that table would make stored data reach the wrong members.
void DSetup::Serialize(BinaryArchive& archive)
{
    DSetupObject::Serialize(archive);
    forMembers(kCopyOrder, [&archive](DBase& member, int32_t) {
        member.Serialize(archive);
        return true;
    });
}

// Each comparison stands to the left of "&& result", so it runs even after an earlier difference.
// With validate-all, a difference in member 3 makes result false, member 1 is still compared, and
// an equal member 1 cannot turn it back to true. Members the terminal does not support leave
// result as it was.
bool DSetup::IsEqualTo(const DBase& other) const
{
    bool result = IsSameType(other);
    const auto* setup = dynamic_cast<const DSetup*>(&other);
    if (setup && (result || IsValidateAll())) {
        forMembers(kCompareOrder, [&](DBase& member, int32_t number) {
            auto* services = dynamic_cast<DSetupNetServices*>(&member);
            auto* otherServices = dynamic_cast<DSetupNetServices*>(setup->GetMember(number));
            if (!member.IsSupportedByTerminal())
                return result || IsValidateAll();
            // The services compare in type order, whatever order the lists hold them in.
            if (services && otherServices)
                result = services->CompareServices(*otherServices) && result;
            else
                result = member.IsEqualTo(*setup->GetMember(number)) && result;
            return result || IsValidateAll();
        });
    }
    return AddVerifyPointIfFailed(*this, result, std::string());
}

bool DSetup::ExportText(TextArchive& archive) const
{
    if (!DSetupObject::ExportText(archive))
        return false;
    std::vector<DBase*> members;
    forMembers(kExportOrder, [&members](DBase& member, int32_t) {
        members.push_back(&member);
        return true;
    });
    return ExportChildSections(archive, members);
}

// The lookup stops at the first member with the section's type id; the ids in kMemberTypes are all
// different, so there is one match at most. A null answer marks a section that belongs to no
// member.
bool DSetup::ImportText(TextArchive& archive)
{
    const bool imported = DSetupObject::ImportText(archive);
    ImportMemberSections(archive, [this](int32_t typeId) {
        DBase* found = nullptr;
        forMembers(kCopyOrder, [&](DBase& member, int32_t) {
            if (member.GetTypeId() == typeId)
                found = &member;
            return !found;
        });
        return found;
    });
    return imported;
}

// Each key is offered to all four receivers, and each acts on the ids it knows. The controller
// port is handled apart: it sees every key through Apply and is written back once after the
// section, also when the input ended there. A section that never started writes nothing back.
bool DSetup::ImportLegacy(ImportLineReader& reader)
{
    // Only the members whose class is built take their keys; the others keep their
    // sections as the project file gave them.
    auto* alarm = dynamic_cast<DSetupAlarm*>(GetMember(Alarm));
    LegacyControllerPort controllerPort(*this);
    bool started = false;
    const bool ended = ReadKeywordSection(
        reader, g_legacyKeys,
        [&](int32_t id, const std::string& value) {
            if (alarm)
                applyLegacyAlarmKey(*alarm, id, value);
            ApplyLegacyRecordKey(*this, id, value);
            ApplyLegacyPortKey(*this, id, value);
            controllerPort.Apply(id, value);
        },
        [&] {
            // The older format keeps no controller register for the clock.
            ClearLegacyClockRegister(*this);
            started = true;
        });
    if (started)
        controllerPort.WriteBack();
    return ended;
}

// A member the terminal does not support counts as passed, so result stays true if none is
// supported. During a project test the walk goes on after a failure, so the later members are
// checked too.
bool DSetup::Check(DBase* context)
{
    bool result = true;
    forMembers(kCheckOrder, [&](DBase& member, int32_t) {
        if (member.IsSupportedByTerminal())
            result = member.Check(context) && result;
        return result || IsProjectTestActive();
    });
    return result;
}

// The call comes before "|| changed" on purpose: the other way round, the first change would keep
// the later members from being told of the new terminal.
bool DSetup::OnTerminalChange(bool apply)
{
    bool changed = false;
    forMembers(kTerminalChangeOrder, [&](DBase& member, int32_t) {
        changed = member.OnTerminalChange(apply) || changed;
        return true;
    });
    return changed;
}

// Stops at the first member that fails; the members before it have already been converted and are
// not turned back.
bool DSetup::ConvertIOToNewDriver()
{
    bool result = true;
    forMembers(kIOOrder, [&](DBase& member, int32_t) { return result = member.ConvertIOToNewDriver(); });
    return result;
}

bool DSetup::CollectIOReferences(CRefIOTable& table)
{
    bool result = true;
    forMembers(kIOOrder, [&](DBase& member, int32_t) { return result = member.CollectIOReferences(table); });
    return result;
}

bool DSetup::PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range)
{
    // One column as wide as a tab character's code.
    TabStopsScope tabs(page, {'\t'});
    if (!page.PrintDoubleSeparator() || !page.PrintHeading(LoadResString(kTerminalSetupHeading)))
        return false;
    int32_t part = 0;
    // Every object has its part, also one the project does not have.
    auto print = [&](DBase* object) {
        // The part number moves on before the object is tested, so a missing configuration for
        // controller 2 still uses up part 19 and member 21 always lands in part 21. A missing
        // object or part counts as printed and does not stop the rest.
        CPageData* record = layout.GetPart(part++);
        return !object || !record || PrintObject(*object, page, *record, range);
    };
    bool printing = true;
    forMembers(kPrintOrderFirst, [&](DBase& member, int32_t) { return printing = print(&member); });
    for (const int32_t controller : kDriverControllers)
        printing = printing && print(GetDriverConfig(controller));
    if (printing)
        forMembers(kPrintOrderLast, [&](DBase& member, int32_t) { return printing = print(&member); });
    return printing;
}

bool DSetup::PrintStartsNewPage(PrintContext& page, const PrintRange&)
{
    return !page.IsTableMode();
}

// The factory returns a plain new object, and the caller takes over its ownership, as createMember
// does for the members.
void RegisterSetupType()
{
    TypeRegistry::SetFactory(DSetup::kTypeId, [] { return static_cast<DBase*>(new DSetup); });
}

} // namespace td
