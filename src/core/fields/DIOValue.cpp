/*
 * Keeps a PLC address as text and leaves its meaning to a controller's driver: the controller
 * number is resolved first, then the driver splits, builds, compares or validates the address, and
 * the IO naming turns the base part into a name. Edits mostly pass through SetText, which cuts off
 * a controller suffix and refreshes the cached name unless a project is being received. Address,
 * controller number and name belong together, so code that writes m_address directly must look
 * after the other two itself. The display text is a separate cache that SetText leaves unchanged.
 */
#include "core/fields/DIOValue.h"

#include "platform/BinaryArchive.h"
#include "core/IONamingSeam.h"
#include "core/ProjectAccessors.h"
#include "core/TextArchive.h"
#include "driverhost/CPLCDriver.h"
#include "platform/StringTable.h"
#include "platform/TextCompare.h"
#include "terminal/Terminal.h"

namespace td {

namespace {

constexpr uint32_t kInternalVariablesText = 990;
constexpr uint32_t kControllerText = 652;
constexpr uint32_t kIOText = 11250;

// Terminals without loadable drivers know only the data types of the first nine bits.
constexpr uint32_t kFirstLoadableOnlyType = 257;

// The controller a suffix character selects.
int32_t controllerOfSuffix(char c)
{
    switch (c) {
    case '2': return 2;
    case '8': return 8;
    default: return 1;
    }
}

// Cuts a controller suffix off the text: an '@' at position 1 or later with at least one
// character after it. Returns the controller it selects, or 0 when there is no suffix.
int32_t takeControllerSuffix(std::string& text)
{
    const size_t at = text.find('@');
    if (at == std::string::npos || at == 0 || at + 1 >= text.size())
        return 0;
    // Only the first character after the '@' counts and the erase drops the rest: "D100@25"
    // becomes "D100" on controller 2.
    const int32_t controller = controllerOfSuffix(text[at + 1]);
    text.erase(at);
    return controller;
}

// A single data type bit that is one of the listed ones.
bool isListedType(uint32_t datatype, uint32_t listed)
{
    // Subtracting 1 and masking clears the lowest set bit, so just a single bit leaves 0. 0x20000
    // can be listed; 0x30000 leaves 0x20000 and is not.
    return datatype != 0 && (datatype & (datatype - 1)) == 0 && (datatype & listed) != 0;
}

} // namespace

// ---- controller -----------------------------------------------------------------------

int32_t DIOValue::ResolveController(int32_t controller)
{
    if (controller == 0)
        return GetDefaultDriverIndex();
    // Controller 1 is returned without a look at its driver, so callers must still expect a null
    // driver.
    return controller != 1 && !GetPlcDriver(controller) ? 1 : controller;
}

int32_t DIOValue::GetDriverIndex(bool resolve) const
{
    // A stored 0 is never overwritten here, so the field keeps following the project's default
    // controller. Any other number is corrected in place, even when resolve is false.
    if (m_driverIndex == 0)
        return resolve ? ResolveController(0) : 0;
    m_driverIndex = ResolveController(m_driverIndex);
    return m_driverIndex;
}

void DIOValue::SetDriverIndex(int32_t controller)
{
    // Resolved without correcting the stored number: a field may be given its controller
    // while no project is current.
    const int32_t before = ResolveController(m_driverIndex);
    m_driverIndex = controller;
    // The resolved numbers are compared, not the stored ones: going from 0 to 1 while the default
    // controller is 1 changes no naming, so the name stays.
    if (!m_address.empty() && ResolveController(controller) != before && !IsProjectReceiving())
        RefreshName();
}

CPLCDriver* DIOValue::GetDriver() const
{
    return GetPlcDriver(GetDriverIndex(true));
}

// ---- field protocol -------------------------------------------------------------------

bool DIOValue::IsEqual(const DDataField& other) const
{
    // A field of another type gives null here and counts as unequal.
    const auto* io = dynamic_cast<const DIOValue*>(&other);
    return io && Compare(*io) == 0;
}

void DIOValue::CopyFrom(const DDataField& other)
{
    if (const auto* io = dynamic_cast<const DIOValue*>(&other))
        AssignFrom(*io);
}

void DIOValue::AssignFrom(const DIOValue& other)
{
    if (&other == this)
        return;
    m_address = other.m_address;
    m_name = other.m_name;
    // An unresolved 0 is copied as 0, so the copy follows the default controller too. The display
    // text is not taken over.
    m_driverIndex = other.GetDriverIndex(false);
}

void DIOValue::SetText(std::string_view text)
{
    // The comparison includes a suffix: "D100@2" differs from a stored "D100", so the controller
    // is still changed although the address ends up the same.
    if (text == m_address)
        return;
    m_address = text;
    // A text without a suffix leaves the controller number as it is.
    if (const int32_t controller = takeControllerSuffix(m_address))
        m_driverIndex = controller;
    if (!IsProjectReceiving())
        RefreshName();
}

void DIOValue::SetCandidateText(const DIOValue& field, std::string_view text)
{
    // The controller must be set before SetText, which may replace it with the one from the suffix
    // and then looks up the name with the result.
    m_driverIndex = field.GetDriverIndex(false);
    SetText(text);
}

std::string DIOValue::SetAndGetText(std::string_view text)
{
    SetText(text);
    return m_address;
}

void DIOValue::Serialize(BinaryArchive& archive)
{
    if (archive.IsStoring()) {
        archive.WriteString(m_address);
        archive.WriteString(m_name);
        archive.WriteInt32(m_driverIndex);
        return;
    }
    // The members are assigned after all three reads, so a read that throws leaves the field
    // unchanged. The reads must keep the order of the writes above.
    std::string address = archive.ReadString();
    std::string name = archive.ReadString();
    const int32_t controller = archive.ReadInt32();
    m_address = std::move(address);
    m_name = std::move(name);
    m_driverIndex = controller;
}

bool DIOValue::IsValidText(std::string_view text) const
{
    DIOValue scratch;
    scratch.m_driverIndex = GetDriverIndex(false);
    scratch.m_address = text;
    // The controller the suffix selects is dropped: "D100@2" is weighed as "D100" by the driver of
    // this field's own controller.
    takeControllerSuffix(scratch.m_address);
    if (scratch.IsEmpty())
        return true;
    return IsValidIO(scratch);
}

std::string DIOValue::GetExportText() const
{
    if (m_address.empty())
        return {};
    const int32_t controller = GetDriverIndex(true);
    return controller > 1 ? m_address + "@" + std::to_string(controller) : m_address;
}

bool DIOValue::Export(TextArchive& archive, int32_t index) const
{
    if (!archive.WritePair(GetKeyword(), GetExportText(), index))
        return false;
    return archive.WritePair(std::string(GetKeyword()) + "_Name", m_name, index);
}

bool DIOValue::Import(TextArchive& archive, int32_t index)
{
    if (IsOwnKey(archive, index)) {
        std::string_view value;
        archive.ReadString(value);
        if (!value.empty()) {
            // An exported address without a suffix belongs to controller 1, so that number is set
            // first; SetText replaces it when the value carries a suffix.
            m_driverIndex = 1;
            SetText(value);
        }
        return true;
    }
    // The name line is looked for only where the key can be one, so that the other lines
    // offered to the field cost no new text.
    if (archive.KeyStartsWith(GetKeyword()) &&
        archive.IsKey(std::string(GetKeyword()) + "_Name", index)) {
        // Coming after the address line, as Export writes it, this name replaces the one SetText
        // looked up.
        archive.ReadString(m_name);
        return true;
    }
    return false;
}

bool DIOValue::IsFieldKind(int kind) const
{
    return kind == FieldKind::IOValue || DDataField::IsFieldKind(kind);
}

// ---- texts ----------------------------------------------------------------------------

std::string DIOValue::FormatDisplayText(bool forExport)
{
    if (m_address.empty()) {
        m_displayText.clear();
        return m_displayText;
    }
    const int32_t controller = GetDriverIndex(true);
    if (forExport) {
        m_displayText = GetExportText();
        return m_displayText;
    }
    // Controller 1 gets its number in the display only when there is a second driver to confuse it
    // with; otherwise "D100" stands alone.
    const bool hasSecondDriver = HasSecondPlcDriver();
    if (controller == 8)
        m_displayText = LoadResString(kInternalVariablesText) + ": " + m_address;
    else if (controller != 1 || hasSecondDriver)
        m_displayText = LoadResString(kControllerText) + std::to_string(controller) + ": " + m_address;
    else
        m_displayText = m_address;
    return m_displayText;
}

std::string DIOValue::GetDescription()
{
    if (m_displayText.empty())
        return {};
    std::string text = " (" + LoadResString(kIOText) + ": " + m_displayText;
    // The name is looked up afresh for the current address, whereas the display text dates from
    // the last FormatDisplayText call.
    RefreshName();
    if (!m_name.empty())
        text += ", " + m_name;
    return text + ")";
}

std::string DIOValue::GetDatatypeText() const
{
    std::string base, prefix, name;
    int16_t second = 0, typeId = 0;
    uint32_t datatype = 0;
    CPLCDriver* driver = GetDriver();
    if (!driver || !SplitIO(base, &second, &datatype, nullptr))
        return {};
    if (!GetDatatypeString(datatype, prefix, name, typeId))
        return {};
    return prefix;
}

bool DIOValue::GetDatatypeString(uint32_t datatype, std::string& prefix, std::string& name, int16_t& typeId) const
{
    CPLCDriver* driver = GetDriver();
    short id = 0;
    if (!driver || !driver->GetDatatypeString(static_cast<int32_t>(datatype), prefix, name, id))
        return false;
    typeId = id;
    return true;
}

// ---- validation -----------------------------------------------------------------------

bool DIOValue::IsValidIO(const DIOValue& candidate) const
{
    if (candidate.IsEmpty())
        return true;
    CPLCDriver* driver = GetDriver();
    return driver && driver->ValidateIO(candidate.m_address) != 0;
}

bool DIOValue::IsDatatypeAccepted(uint32_t datatype) const
{
    CPLCDriver* driver = GetDriver();
    Terminal* terminal = GetCurrentTerminal();
    if (!driver || !terminal)
        return false;
    if (!driver->IsDatatypeSupported(m_address, static_cast<int32_t>(datatype)) ||
        !terminal->IsIOKindSupported(datatype))
        return false;
    // On a terminal without loadable drivers 256, the ninth bit, still passes while 512 is
    // refused.
    return terminal->SupportsLoadableDrivers() || datatype < kFirstLoadableOnlyType;
}

bool DIOValue::IsDatatypeSupported(uint32_t datatype) const
{
    return IsDatatypeAccepted(datatype) && !isListedType(datatype, IODatatype::kLateTypes);
}

bool DIOValueSystem::IsDatatypeSupported(uint32_t datatype) const
{
    // Unlike the other families this one lists what it accepts, so a newly introduced type stays
    // refused until it is added here.
    return (datatype == IODatatype::kSigned16 || datatype == IODatatype::kSystemWord) && IsDatatypeAccepted(datatype);
}

bool DIOValueAnaNum::IsDatatypeSupported(uint32_t datatype) const
{
    // 0x80000 and 0x100000 remain possible here, although the base class refuses them.
    return IsDatatypeAccepted(datatype) && !isListedType(datatype, 0x10000 | 0x20000 | 0x40000);
}

bool DIOValueAnaProp::IsDatatypeSupported(uint32_t datatype) const
{
    // 0x10000 and 0x20000 remain possible here, although the base class refuses them.
    return IsDatatypeAccepted(datatype) && !isListedType(datatype, 0x40000 | 0x80000 | 0x100000);
}

bool DIOValueNumTable::IsDatatypeSupported(uint32_t datatype) const
{
    // Types outside this mask, such as 2, 4, 8 or 1024, are left to the driver and the terminal to
    // decide.
    constexpr uint32_t excluded = 16 | 32 | 64 | 128 | 256 | 512 | 2048 | 8192 | 16384 | IODatatype::kLateTypes;
    return IsDatatypeAccepted(datatype) && !isListedType(datatype, excluded);
}

// ---- ordering and arithmetic ----------------------------------------------------------

int DIOValue::Compare(const DIOValue& other) const
{
    const int32_t mine = GetDriverIndex(true);
    const int32_t theirs = other.GetDriverIndex(true);
    if (mine != theirs)
        return mine < theirs ? -1 : 1;
    CPLCDriver* driver = GetDriver();
    short order = 0;
    if (driver && driver->CmpIO(m_address, other.m_address, order))
        return order;
    // Reached when the driver is missing or cannot order the pair. Valid addresses then sort
    // before invalid ones, and two of equal standing sort by text. Without a driver both count as
    // invalid, so "d100" and "D100" compare as equal.
    const bool mineValid = driver && driver->ValidateIO(m_address) != 0;
    CPLCDriver* otherDriver = other.GetDriver();
    const bool theirsValid = otherDriver && otherDriver->ValidateIO(other.m_address) != 0;
    if (mineValid && !theirsValid)
        return -1;
    if (!mineValid && theirsValid)
        return 1;
    return CompareNoCase(m_address, other.m_address);
}

DIOValue DIOValue::Increment()
{
    CPLCDriver* driver = GetDriver();
    std::string next;
    // The driver writes to a separate string, so a failed step leaves the address alone; a
    // successful one goes through SetText and the name follows.
    if (!m_address.empty() && driver && driver->AddIO(m_address, 1, next))
        SetText(next);
    return *this;
}

DIOValue DIOValue::PostIncrement()
{
    DIOValue before(*this);
    Increment();
    return before;
}

DIOValue DIOValue::Add(int32_t n) const
{
    DIOValue result(*this);
    CPLCDriver* driver = GetDriver();
    std::string moved;
    // The copy has this field's controller number, so SetText looks up the moved address in the
    // same controller's naming.
    if (!m_address.empty() && driver && driver->AddIO(m_address, n, moved))
        result.SetText(moved);
    return result;
}

int32_t DIOValue::Distance(const DIOValue& other, bool* known) const
{
    bool told = false;
    int32_t difference = 0;
    if (CPLCDriver* driver = GetDriver(); driver && !m_address.empty()) {
        short order = 0;
        // Order 0 settles the distance as a known 0 without asking the driver to subtract.
        if (driver->CmpIO(m_address, other.m_address, order))
            told = order == 0 || driver->SubtractIO(m_address, other.m_address, difference) > 0 ||
                   driver->SubtractIO(other.m_address, m_address, difference) > 0;
    }
    if (known)
        *known = told;
    return told ? difference : 0;
}

// ---- parts of the address -------------------------------------------------------------

bool DIOValue::SplitIO(std::string& base, int16_t* second, uint32_t* datatype, std::string* name) const
{
    // Handed out before the split is known to work; the failure path below clears it again. The
    // pointers may be null, but base is always filled.
    if (name)
        *name = m_name;
    CPLCDriver* driver = GetDriver();
    std::string driverBase;
    int32_t type = 0;
    short number = 0;
    if (driver && driver->SplitIO(m_address, driverBase, type, number)) {
        base = driverBase;
        if (second)
            *second = number;
        if (datatype)
            *datatype = static_cast<uint32_t>(type);
        return true;
    }
    base = m_address;
    if (second)
        *second = 0;
    if (datatype)
        *datatype = 0;
    if (name)
        name->clear();
    return false;
}

bool DIOValue::SetFromParts(const std::string& base, int16_t second, uint32_t datatype)
{
    CPLCDriver* driver = GetDriver();
    std::string address;
    if (!driver || !driver->BuildIO(base, static_cast<int32_t>(datatype), second, address))
        address.clear();
    SetText(address);
    std::string splitBase;
    IONaming* naming = GetControllerIONaming(GetDriverIndex(true));
    // The lookup is repeated here because SetText leaves the name alone while a project is being
    // received.
    if (naming && SplitIO(splitBase, nullptr, nullptr, nullptr)) {
        std::string name;
        m_name = naming->IOToName(splitBase, name) ? name : std::string();
    }
    return true;
}

bool DIOValue::EnterText(std::string& text, int16_t& second, uint32_t& datatype, std::string& name)
{
    // The suffix has to come off first, since it decides whose naming and driver read the rest of
    // the text.
    if (const int32_t controller = takeControllerSuffix(text))
        m_driverIndex = controller;
    IONaming* naming = GetControllerIONaming(GetDriverIndex(true));
    bool byName = false;
    std::string found;
    // The text is tried as a name before it is read as an address, so a known name wins; from here
    // on text holds the address it stands for.
    if (naming && !text.empty() && naming->NameToIO(text, found)) {
        name = text;
        text = found;
        byName = true;
    }
    CPLCDriver* driver = GetDriver();
    if (!driver)
        return false;
    std::string base = text;
    int32_t splitType = 0;
    short splitSecond = 0;
    const bool split = driver->SplitIO(text, base, splitType, splitSecond) != 0;
    text = base;
    if (!split)
        return false;
    // Nonzero values from the caller win over the split: with datatype 2 passed in, the address is
    // rebuilt as type 2 whatever type the text had.
    if (second == 0)
        second = splitSecond;
    if (datatype == 0)
        datatype = static_cast<uint32_t>(splitType);
    std::string address;
    if (driver->BuildIO(base, static_cast<int32_t>(datatype), second, address))
        m_address = address;
    if (!byName && naming) {
        std::string named;
        // The caller's name is kept if the naming leads it to this same base, ignoring case.
        // Otherwise the name is looked up from the base and becomes empty when there is none.
        const bool namesThisBase = naming->NameToIO(name, named) && EqualsNoCase(named, base);
        if (!namesThisBase) {
            std::string lookedUp;
            m_name = naming->IOToName(base, lookedUp) ? lookedUp : std::string();
            name = m_name;
        }
    }
    return true;
}

uint32_t DIOValue::GetDatatype() const
{
    std::string base;
    uint32_t datatype = 0;
    return SplitIO(base, nullptr, &datatype, nullptr) ? datatype : 0;
}

uint32_t DIOValue::SetDatatype(uint32_t datatype)
{
    std::string base, address;
    int16_t second = 0;
    CPLCDriver* driver = GetDriver();
    // The second number is read from the old address and built into the new one. If either step
    // fails the field is left untouched.
    if (!driver || !SplitIO(base, &second, nullptr, nullptr) ||
        !driver->BuildIO(base, static_cast<int32_t>(datatype), second, address))
        return 0;
    SetText(address);
    return datatype;
}

int16_t DIOValue::GetSecondPart() const
{
    std::string base;
    int16_t second = 0;
    return SplitIO(base, &second, nullptr, nullptr) ? second : 0;
}

// Carries the base and data type over to the rebuilt address. A result of 0 can mean failure or a
// requested 0, so callers cannot tell the two apart by it.
int16_t DIOValue::SetSecondPart(int16_t second)
{
    std::string base, address;
    uint32_t datatype = 0;
    CPLCDriver* driver = GetDriver();
    if (!driver || !SplitIO(base, nullptr, &datatype, nullptr) ||
        !driver->BuildIO(base, static_cast<int32_t>(datatype), second, address))
        return 0;
    SetText(address);
    return second;
}

bool DIOValue::IsWordType() const
{
    std::string base;
    uint32_t datatype = 0;
    // The mask is 2 + 4 + 8 = 14, so type 4 passes and type 16 does not.
    constexpr uint32_t words = IODatatype::kSigned16 | IODatatype::kPreset16 | IODatatype::kUnsigned16;
    return SplitIO(base, nullptr, &datatype, nullptr) && (datatype & words) != 0;
}

bool DIOValue::IsDigital() const
{
    CPLCDriver* driver = GetDriver();
    // Without a driver both this and IsAnalog give false, so one being false does not prove the
    // other.
    return driver && driver->IsDigital(m_address) != 0;
}

bool DIOValue::IsAnalog() const
{
    CPLCDriver* driver = GetDriver();
    return driver && driver->IsAnalog(m_address) != 0;
}

int32_t DIOValue::GetAddressBase() const
{
    CPLCDriver* driver = GetDriver();
    return driver ? driver->AddressBase(m_address) : 0;
}

// ---- names and drivers ----------------------------------------------------------------

void DIOValue::RefreshName()
{
    const int32_t controller = GetDriverIndex(true);
    IONaming* naming = GetControllerIONaming(controller);
    CPLCDriver* driver = GetPlcDriver(controller);
    // With nothing to look the name up in, the present one is kept, for instance one read from a
    // file. The later exits clear it instead, because there the lookup itself has no answer.
    if (!naming || !driver)
        return;
    // Without names to find the address is not parsed: the name is empty either way.
    if (!naming->CanNameAddresses()) {
        m_name.clear();
        return;
    }
    std::string base;
    int32_t datatype = 0;
    short second = 0;
    if (!driver->SplitIO(m_address, base, datatype, second)) {
        m_name.clear();
        return;
    }
    std::string name;
    // Names are found by the base part alone, not by the whole address.
    m_name = naming->IOToName(base, name) ? name : std::string();
}

bool DIOValue::ConvertToNewDriver()
{
    if (m_address.empty())
        return true;
    CPLCDriver* previous = GetPreviousPlcDriver();
    if (!previous)
        return false;
    // Writes the resolved number into the field, so a 0 becomes a fixed controller here.
    m_driverIndex = GetDriverIndex(true);
    CPLCDriver* driver = GetPlcDriver(m_driverIndex);
    std::string neutral, converted;
    // The address travels through a neutral notation: the previous driver writes it and the
    // present one reads it. m_address is replaced only after both steps succeed.
    if (!driver || !previous->IOToConvNotation(m_address, neutral) ||
        !driver->IOFromConvNotation(neutral, converted))
        return false;
    // Assigned directly, without SetText, so the name stays as it was until RefreshName is called.
    m_address = converted;
    return true;
}

} // namespace td
