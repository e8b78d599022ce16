// The whole-project check: the parts against the current terminal, then the rules that
// span parts (size, trends, jump targets, port assignments, dual drivers, Unicode).

#include "project/DProject.h"

#include "compiler/ValidationCodes.h"
#include "compiler/graphics/TOGrTrend.h"
#include "core/ProjectTestSeam.h"
#include "core/ReportCheckResult.h"
#include "core/TestPointSeam.h"
#include "core/Validation.h"
#include "core/fields/RefinementKinds.h"
#include "driverhost/CPLCDriver.h"
#include "driverhost/CRefIOTable.h"
#include "driverhost/DDriverConfig.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/blocks/DTextBlock.h"
#include "objects/lists/DUnicodeCharacters.h"
#include "platform/StringTable.h"
#include "platform/TextCompare.h"
#include "project/JDTPStation.h"
#include "project/LegacyControllerUnit.h"
#include "setup/DPortConfig.h"
#include "setup/DPortSel.h"
#include "setup/DSetup.h"
#include "setup/DSetupNetService.h"
#include "setup/DSetupNetServices.h"
#include "terminal/Terminal.h"

#include <charconv>
#include <climits>
#include <optional>

namespace td {

namespace {

constexpr int32_t kProjectTooLarge = 1026;
constexpr int32_t kUndefinedBlock = 1057;
constexpr int32_t kGrJumpType = 46;
constexpr int32_t kTxJumpType = 67;
// Block numbers a jump may name without a block: the terminal's own targets.
constexpr int32_t kPreviousBlock = 994;
constexpr int32_t kFirstBlock = 995;
// The TCP/IP ports a controller can use.
constexpr int32_t kFirstTCPIPPort = 12;
constexpr int32_t kLastTCPIPPort = 14;

constexpr uint32_t kInvalidStation = 14235;
constexpr uint32_t kPortMustBeConnected = 785;
constexpr uint32_t kDriver1MustBeDual = 872;
constexpr uint32_t kDriver2MustBeDual = 873;
constexpr uint32_t kUnicodeWithoutTextBlocks = 913;
constexpr uint32_t kDriverConfiguration = 12010;
constexpr uint32_t kTCPIPConnectionNeeded = 21066;
constexpr uint32_t kSamePhysicalConnection = 21070;

constexpr const char* kSampleDriver = "drv_sample_plc";

std::string describe(const DBase& object)
{
    std::string name;
    object.GetTypeDisplayName(name);
    return name;
}

// The block number a jump names: its block number field read as a signed number.
std::optional<int32_t> jumpTarget(DBase& jump)
{
    for (int32_t level = 0; FieldEnumerator enumerate = jump.GetFieldEnumerator(level); ++level) {
        FieldRef ref;
        for (int n = 0; enumerate(jump, n, &ref); ++n) {
            if (!ref.field->IsFieldKind(FieldKind::BlockNo))
                continue;
            const std::string text = ref.field->GetTextValue();
            int32_t number = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
            if (error != std::errc() || end != text.data() + text.size())
                return std::nullopt;
            return number;
        }
    }
    return std::nullopt;
}

// The IO fields of a project's cross reference with their owners, in the table's order.
struct IOFieldRefs {
    std::vector<DBase*> owners;
    // Each field with the index of its owner.
    std::vector<std::pair<DIOValue*, size_t>> fields;
};

IOFieldRefs collectIOFields(DProject& project, CRefIOTable& table)
{
    IOFieldRefs refs;
    project.CollectIOReferences(table);
    for (IOFieldCursor* record = table.FirstObject(); record; record = table.NextObject()) {
        refs.owners.push_back(record->GetOwner());
        for (DIOValue* field = record->GetFirst(); field; field = record->GetNext())
            refs.fields.emplace_back(field, refs.owners.size() - 1);
    }
    return refs;
}

// The decimal value of a station text as far as it reads as a number; 0 when it does not.
long long stationNumber(const std::string& text)
{
    long long value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

bool isServiceEnabled(DSetupNetServices* services, int32_t typeId)
{
    DSetupNetService* service = services ? services->FindService(typeId) : nullptr;
    return service && service->enabled.GetValue();
}

bool isOtherThanSampleDriver(const CPLCDriver* driver)
{
    return driver && CompareNoCase(driver->GetFileTitle(), kSampleDriver) != 0;
}

} // namespace

int32_t DProject::CountTrends() const
{
    auto* blocks = dynamic_cast<DContainer*>(GetPart(Part::Blocks));
    if (!blocks)
        return 0;
    int32_t count = 0;
    DContainer::Position at;
    for (DBase* child = blocks->GetFirst(at); child; child = blocks->GetNext(at))
        if (auto* graphic = dynamic_cast<DGraphicBlock*>(child))
            count += graphic->CountTrends();
    return count;
}

bool DProject::HasRoomForTrends(int32_t added) const
{
    Terminal* terminal = GetTerminal();
    auto* trends = terminal ? dynamic_cast<TOGrTrend*>(terminal->GetTOGrTrend()) : nullptr;
    const int32_t limit = trends ? trends->GetMaxTrendsPerProject() : 0;
    return limit == 0 || CountTrends() + added <= limit;
}

bool DProject::Check(DBase* context)
{
    Terminal* terminal = GetTerminal();
    const bool all = IsProjectTestActive();
    bool result = true;
    auto goOn = [&] { return result || all; };
    auto fail = [&](uint32_t messageId, const std::string& text, const DBase* object) {
        LoadValidationMessage(messageId);
        result = false;
        if (all)
            AddTestPoint(text, object);
    };

    // 1-2: these change the project whatever the outcome.
    RemoveUnusedLibraryTexts();
    AdjustMultiLanguageTexts();
    if (terminal && !terminal->SupportsLoadableDrivers())
        SyncLegacyControllerUnit(*this, false);

    // 3: the parts.
    DBase* const parts[] = {
        GetPart(Part::Setup),       GetPart(Part::Password),     GetPart(Part::Blocks),
        GetPart(Part::Alarms),      GetPart(Part::TimeChannels), GetPart(Part::FunctionKeys),
        GetPart(Part::Leds),        GetPart(Part::Symbols),      GetPart(Part::AlarmGroups),
        GetPart(Part::TextLibrary), GetDriverConfig(1),          GetDriverConfig(2),
        GetDriverConfig(8),         GetPart(Part::IONameList1),  GetPart(Part::IONameList2),
        GetPart(Part::IONameList8), GetPart(Part::Macros),       GetPart(Part::RecipeSignals),
        GetPart(Part::DataExchange), GetPart(Part::DataLoggers),
    };
    // A model without recipe settings neither checks nor receives the record: its check
    // would fail for want of a converter on every project of that model.
    DBase* recipes = GetPart(Part::RecipeSignals);
    for (DBase* part : parts)
        if (part && goOn() && (part != recipes || part->IsSupportedByTerminal()))
            result = part->Check(context) && result;

    // 4-5: size and trends, always.
    auto failWithCode = [&](int32_t code) {
        ReportCheckResult(*this, CheckValidationCode(code));
        result = false;
    };
    if (terminal && GetSize() > terminal->GetProjectMemorySize())
        failWithCode(kProjectTooLarge);
    if (!HasRoomForTrends(0))
        failWithCode(kValidationTooManyTrends);

    // 6: jump targets.
    auto* blocks = dynamic_cast<DBlockContainer*>(GetPart(Part::Blocks));
    if (blocks && goOn()) {
        DContainer::Position at;
        for (DBase* block = blocks->GetFirst(at); block && goOn(); block = blocks->GetNext(at)) {
            auto* container = dynamic_cast<DContainer*>(block);
            if (!container)
                continue;
            std::vector<DBase*> children;
            container->CollectChildren(children);
            for (DBase* child : children) {
                if (!goOn())
                    break;
                if (child->GetTypeId() != kGrJumpType && child->GetTypeId() != kTxJumpType)
                    continue;
                const std::optional<int32_t> target = jumpTarget(*child);
                if (!target || *target < 0 || *target == kPreviousBlock || *target == kFirstBlock ||
                    blocks->FindBlock(*target))
                    continue;
                result = false;
                if (all) {
                    CheckValidationCode(kUndefinedBlock);
                    AddTestPoint(describe(*block), child);
                }
            }
        }
    }

    // 7: the controllers' own rules over all their addresses. The driver is given the
    // owner's and the field's index in the check's table, and names them back.
    for (int32_t controller : {1, 2}) {
        CPLCDriver* driver = GetPlcDriver(controller);
        if (!driver || !driver->NeedsCompoundValidate())
            continue;
        driver->CompoundClear();
        CRefIOTable table;
        const IOFieldRefs refs = collectIOFields(*this, table);
        for (size_t n = 0; n < refs.fields.size(); ++n)
            driver->CompoundAddIO(refs.fields[n].first->GetTextValue(), static_cast<int32_t>(refs.fields[n].second),
                                  static_cast<int32_t>(n));
        if (driver->CompoundValidate() == 0) {
            const int32_t errors = driver->GetNCompoundValidateErrors();
            for (int32_t n = 0; n < errors && n <= SHRT_MAX && goOn(); ++n) {
                short code = 0;
                std::string text, detail;
                int32_t owner = -1, field = -1;
                if (!driver->GetCompoundValidationError(static_cast<short>(n), code, text, detail, owner, field))
                    continue;
                result = false;
                SetValidationMessage(text);
                // An index outside the table names no object.
                DBase* object = owner >= 0 && static_cast<size_t>(owner) < refs.owners.size()
                                    ? refs.owners[static_cast<size_t>(owner)]
                                    : nullptr;
                if (all)
                    AddTestPoint(object ? describe(*object) : std::string(), object);
            }
        }
        driver->CompoundClear();
    }

    // 8: JDTP station prefixes.
    auto* setup = dynamic_cast<DSetup*>(GetPart(Part::Setup));
    auto* portSel = setup ? dynamic_cast<DPortSel*>(setup->GetMember(DSetup::PortSel)) : nullptr;
    auto* services = setup ? dynamic_cast<DSetupNetServices*>(setup->GetMember(DSetup::NetServices)) : nullptr;
    const bool jdtpClient = isServiceEnabled(services, DSetupNetService::kJDTPClient);
    auto stationRefused = [jdtpClient](const DIOValue& field) {
        const std::string text = field.GetTextValue();
        if (text.empty())
            return false;
        std::string station;
        if (!SplitAtGreaterThan(text, nullptr, &station))
            station = "0";
        return (jdtpClient || stationNumber(station) != 0) && !CheckStationText(station, field.GetDriverIndex(true));
    };
    // A walk that records nothing finds whether any station is refused; only then is the
    // cross reference built, to name the owners in its order. A large project that passes
    // then costs one allocation-free walk over its fields.
    bool anyStationRefused = false;
    if (goOn()) {
        CRefIOTable walk;
        walk.VisitInstead(
            [&](DIOValue& field, DBase&) { anyStationRefused = anyStationRefused || stationRefused(field); });
        CollectIOReferences(walk);
    }
    if (anyStationRefused) {
        CRefIOTable table;
        const IOFieldRefs refs = collectIOFields(*this, table);
        for (const auto& [field, owner] : refs.fields) {
            if (stationRefused(*field))
                fail(kInvalidStation, describe(*refs.owners[owner]), refs.owners[owner]);
            if (!goOn())
                break;
        }
    }

    // 9-11: port assignments.
    if (portSel && goOn() && portSel->plcPort.GetPort() == DPortSel::PortNone &&
        portSel->plc2Port.GetPort() == DPortSel::PortNone &&
        (!jdtpClient || isServiceEnabled(services, DSetupNetService::kJDTPServer)) &&
        (isOtherThanSampleDriver(GetPlcDriver(1)) || isOtherThanSampleDriver(GetPlcDriver(2))))
        fail(kPortMustBeConnected, describe(*portSel), portSel);
    if (portSel && goOn()) {
        const int32_t port = portSel->plcPort.GetPort();
        if (port >= kFirstTCPIPPort && port <= kLastTCPIPPort && port != portSel->tcpipConn1Port.GetPort() &&
            port != portSel->tcpipConn2Port.GetPort())
            fail(kTCPIPConnectionNeeded, describe(*portSel), portSel);
    }
    auto* rs232 = setup ? dynamic_cast<DPortConfig*>(setup->GetMember(DSetup::RS232)) : nullptr;
    auto* rs422 = setup ? dynamic_cast<DPortConfig*>(setup->GetMember(DSetup::RS422)) : nullptr;
    if (portSel && rs232 && rs422 && goOn() && rs232->connection.IsSupported() &&
        rs232->connection.GetValue() == rs422->connection.GetValue())
        fail(kSamePhysicalConnection, describe(*portSel), rs232);

    // 12: dual drivers, always.
    if (CPLCDriver* driver2 = GetPlcDriver(2)) {
        CPLCDriver* driver1 = GetPlcDriver(1);
        if (!driver1 || driver1->GetDriverSupportsTerminal("DRIVER 1") != 1)
            fail(kDriver1MustBeDual, LoadResString(kDriverConfiguration), this);
        if (driver2->GetDriverSupportsTerminal("DRIVER 2") != 1)
            fail(kDriver2MustBeDual, LoadResString(kDriverConfiguration), this);
    }

    // 13: no text blocks with Unicode, always. Its message is the question the new-block
    // command asks ("...\nContinue?"); a list of faults cannot take an answer, so the test
    // list's entries keep the statements and leave the closing question out.
    if (DUnicodeCharacters::UsesUnicode())
        forEachTextBlock([&](DTextBlock& block) {
            LoadValidationMessage(kUnicodeWithoutTextBlocks);
            result = false;
            if (all) {
                const std::string question = GetValidationMessage();
                SetValidationMessage(question.substr(0, question.find_last_not_of(" \n", question.rfind('\n')) + 1));
                AddTestPoint(describe(block), &block);
            }
        });
    return result;
}

} // namespace td
