#include "objects/lists/DKey.h"

#include "compiler/blocks/TOKey.h"
#include "compiler/blocks/TOQkey.h"
#include "core/BlockReferenceSink.h"
#include "core/ChildSections.h"
#include "core/ImportLineReader.h"
#include "core/PrintContext.h"
#include "core/PrintWalker.h"
#include "core/ProjectAccessors.h"
#include "core/ReportCheckResult.h"
#include "objects/lists/DKeyContainer.h"
#include "objects/lists/DQkey.h"
#include "objects/lists/KeyListSeams.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "setup/CKeywordTable.h"
#include "terminal/Terminal.h"

namespace td {

namespace {

// The key functions in the order of their choices.
EnumEntry g_functionRows[] = {
    {1, "I/O", "I/O", 0, 0},
    {16, "Load recipe", "RecRead", 0, 0},
    {17, "Save recipe", "RecWrite", 0, 0},
    {18, "Delete recipe", "RecDelete", 0, 0},
    {34, "Append recipe", "RecAppend", 0, 0},
    {13, "Login to specified security level", "Login", 0, 0},
    {14, "Logout", "Logout", 0, 0},
    {15, "Change login password", "LogSet", 0, 0},
    {3, "Scroll one page up", "PageUp", 0, 0},
    {4, "Scroll one page down", "PageDown", 0, 0},
    {19, "Zoom up text size", "ZoomUp", 0, 0},
    {20, "Zoom down text size", "ZoomDown", 0, 0},
    {26, "Save recipe on memory card", "RecToCard", 0, 0},
    {27, "Load recipe from memory card", "RecFromCard", 0, 0},
    {28, "Erase recipe on memory card", "RecDeleteCard", 0, 0},
    {29, "Save project on memory card", "ProjToCard", 0, 0},
    {30, "Load project from memory card", "ProjFromCard", 0, 0},
    {31, "Erase project on memory card", "ProjDeleteCard", 0, 0},
    {5, "Acknowledge alarm", "AlarmAck", 0, 0},
    {6, "Show alarm list", "AlarmList", 0, 0},
    {25, "Jump to info block connected to the alarm", "AlarmInfo", 0, 0},
    {23, "List alarm groups", "List", 0, 0},
    {2, "Return to previous block", "Return", 0, 0},
    {8, "Jump to main block (block 0)", "Main", 0, 0},
    {11, "Jump to specified block", "BlockJump", 0, 0},
    {9, "Set digital obj/Increment analog obj", "Increment", 0, 0},
    {10, "Reset digital obj/Decrement analog obj", "Decrement", 0, 0},
    {12, "Set digital object momentarily to 1", "Momentary", 0, 0},
    {24, "Set analog object to value", "Set", 0, 0},
    {7, "Show object info", "Info", 0, 0},
    {21, "Enter", "Enter", 0, 0},
    {22, "Show diagnostics page", "Diag", 0, 0},
    {32, "TCP/IP Connect", "Connect", 0, 0},
    {33, "TCP/IP Disconnect", "Disconnect", 0, 0},
    {35, "Run macro", "Macro", 0, 0},
    {36, "Change recipe directory", "RecCD", 0, 0},
    {37, "Make recipe directory", "RecMD", 0, 0},
    {38, "Delete recipe directory", "RecDD", 0, 0},
};
EnumArray g_functionTable(g_functionRows, static_cast<int>(std::size(g_functionRows)));

EnumEntry g_eventRows[] = {
    {1, "Momentary", "Momentary", 0, 0},  {2, "Toggle", "Toggle", 0, 0},
    {3, "Set", "Set", 0, 0},              {4, "Reset", "Reset", 0, 0},
    {5, "Grouped", "Grouped", 0, 0},      {6, "Set Analog", "SetAnalog", 0, 0},
    {7, "Inc Analog", "IncAnalog", 0, 0}, {8, "Dec Analog", "DecAnalog", 0, 0},
};
EnumArray g_eventTable(g_eventRows, static_cast<int>(std::size(g_eventRows)));

const CKeywordRow kLegacyRows[] = {{"Key", 0}, {"KeyName", 1}, {"IO", 2}};
CKeywordTable g_legacyKeys(kLegacyRows);

template <class Predicate>
bool supports(Predicate predicate)
{
    TOKey* converter = GetTOKeyForCurrentTerminal();
    return converter && (converter->*predicate)();
}

// The converter's verdict on a candidate field; no converter accepts nothing.
template <class Field, class Check>
bool accepts(Check check, Field& candidate)
{
    TOKey* converter = GetTOKeyForCurrentTerminal();
    return converter && CheckValidationCode((converter->*check)(candidate));
}

DKeyContainer* listOf(const DKey& key)
{
    return dynamic_cast<DKeyContainer*>(key.GetParent());
}

} // namespace

EnumArray& GetKeyFunctionTable() { return g_functionTable; }
EnumArray& GetKeyIOEventTable() { return g_eventTable; }
CKeywordTable& GetLegacyKeyKeywords() { return g_legacyKeys; }

TOKey* GetTOKeyForCurrentTerminal()
{
    if (TOKey* own = GetFamilyConverter<TOKey>(DKey::kTypeId))
        return own;
    // A model without keys of its own lends its expansion keyboards' key converter.
    TOQkey* keyboards = GetTOQkeyForCurrentTerminal();
    return keyboards ? keyboards->GetTOKeyForCurrentTerminal() : nullptr;
}

// ---- fields --------------------------------------------------------------------------------

bool DKey::NoField::IsInRange(uint32_t number) const
{
    NoField candidate;
    candidate.SetValue(number);
    return DUnsigned::IsInRange(number) && accepts(&TOKey::CheckKeyNo, candidate);
}

EnumArray& DKey::TypeField::GetEnumArray() const { return g_functionTable; }
int DKey::TypeField::GetEnumCount() const { return g_functionTable.GetCount(); }
bool DKey::TypeField::IsValueAllowed(int32_t candidateValue) const
{
    TypeField candidate;
    candidate.SetValue(candidateValue);
    return SharedTypeField::IsValueAllowed(candidateValue) && accepts(&TOKey::CheckType, candidate);
}

bool DKey::IOEventTypeField::IsSupported() const { return supports(&TOKey::IsIOEventTypeSupported); }
EnumArray& DKey::IOEventTypeField::GetEnumArray() const { return g_eventTable; }
int DKey::IOEventTypeField::GetEnumCount() const { return g_eventTable.GetCount(); }
bool DKey::IOEventTypeField::IsValueAllowed(int32_t candidateValue) const
{
    IOEventTypeField candidate;
    candidate.SetValue(candidateValue);
    return DEnumerated::IsValueAllowed(candidateValue) && accepts(&TOKey::CheckIOEventType, candidate);
}

bool DKey::IOField::IsValidText(std::string_view text) const
{
    IOField candidate;
    candidate.SetText(text);
    return accepts(&TOKey::CheckIOField, candidate);
}

bool DKey::ValueField::IsSupported() const { return supports(&TOKey::IsValueSupported); }
bool DKey::ValueField::IsInRange(uint32_t candidateValue) const
{
    ValueField candidate;
    candidate.SetValue(candidateValue);
    return DUnsigned::IsInRange(candidateValue) && accepts(&TOKey::CheckValue, candidate);
}

bool DKey::BlockNoField::IsSupported() const { return supports(&TOKey::IsBlockNoSupported); }
bool DKey::EventValueField::IsSupported() const { return supports(&TOKey::IsEventValueSupported); }

// ---- the key -------------------------------------------------------------------------------

DKey::DKey()
{
    if (TOKey* converter = GetTOKeyForCurrentTerminal())
        converter->InitKey(0, *this);
}

DKey::DKey(int32_t keyNo)
{
    if (TOKey* converter = GetTOKeyForCurrentTerminal())
        converter->InitKey(keyNo, *this);
    no.SetValue(static_cast<uint32_t>(keyNo));
}

DKey::DKey(const DKey& other) : DBase(other)
{
    Assign(other);
}

bool DKey::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    *ref = FieldRef();
    auto& key = static_cast<DKey&>(object);
    DDataField* always[] = {&key.no, &key.type, &key.securityLevel, &key.ioEventType};
    if (n >= 0 && n < 4) {
        ref->field = always[n];
        return true;
    }
    const int32_t action = key.type.GetValue();
    const int32_t event = key.ioEventType.GetValue();
    DDataField* fifth = nullptr;
    if (action == KeyFunction::IO)
        fifth = &key.io;
    else if (action == KeyFunction::Increment || action == KeyFunction::Decrement || action == KeyFunction::Set ||
             action == KeyFunction::Macro)
        fifth = &key.value;
    else if (action == KeyFunction::BlockJump)
        fifth = &key.blockNo;
    const bool withEventValue =
        action == KeyFunction::IO && event >= KeyIOEvent::Grouped && event <= KeyIOEvent::DecAnalog;
    if (n == 4 && fifth)
        ref->field = fifth;
    else if (n == (fifth ? 5 : 4) && withEventValue)
        ref->field = &key.eventValue;
    return ref->field != nullptr;
}

bool DKey::IsUnused() const
{
    return type.GetValue() == KeyFunction::IO && io.IsEmpty();
}

void DKey::Assign(const DKey& other)
{
    CopyBaseFrom(other);
    CopyFieldList(*this, other, &DKey::EnumerateFields);
    ComputeSize();
}

bool DKey::IsLocal() const
{
    DKeyContainer* list = listOf(*this);
    return list && list->GetParent() && list->GetParent()->GetTypeId() != 15;
}

int32_t DKey::GetOwnerNo() const
{
    DKeyContainer* list = listOf(*this);
    if (!IsLocal())
        return 65535;
    const DBase& owner = *list->GetParent();
    return list->IsInBlock() ? GetBlockNo(owner) : GetQkeyStation(owner);
}

bool DKey::ImportLegacySection(ImportLineReader& reader)
{
    return ReadLegacyKeySection(reader, *this);
}

// ---- object protocol -----------------------------------------------------------------------

void DKey::Init()
{
    DBase::Init();
    if (TOKey* converter = GetTOKeyForCurrentTerminal())
        converter->SetDefaults(*this);
}

void DKey::CopyFrom(const DBase& other)
{
    if (const auto* key = dynamic_cast<const DKey*>(&other))
        Assign(*key);
}

void DKey::Serialize(BinaryArchive& archive)
{
    DBase::Serialize(archive);
    SerializeFieldList(archive, *this, &DKey::EnumerateFields);
}

bool DKey::ExportFields(TextArchive& archive) const
{
    return DBase::ExportFields(archive) && ExportFieldList(archive, *this, &DKey::EnumerateFields);
}

bool DKey::ImportField(TextArchive& archive)
{
    return ImportFieldList(archive, *this, &DKey::EnumerateFields) || DBase::ImportField(archive);
}

FieldEnumerator DKey::GetFieldEnumerator(int32_t level) const
{
    if (IsOwnFieldLevel(level))
        return &DKey::EnumerateFields;
    if (IsBelowFieldLevels(level))
        return nullptr;
    return DBase::GetFieldEnumerator(level - 1);
}

bool DKey::IsSupportedByTerminal() const
{
    return GetTOKeyForCurrentTerminal() != nullptr;
}

bool DKey::Check(DBase*)
{
    TOKey* converter = GetTOKeyForCurrentTerminal();
    if (!converter)
        return false;
    return ReportCheckResult(*this, CheckValidationCode(converter->CheckAll(*this, nullptr)));
}

bool DKey::IsEqualTo(const DBase& other) const
{
    const auto* key = dynamic_cast<const DKey*>(&other);
    return AddVerifyPointIfFailed(*this, key && KeyStepsEqual(*this, *key), std::string());
}

bool DKey::Compile(TransferMessage& message)
{
    GetObjectId().SetValue(0);
    TOKey* converter = GetTOKeyForCurrentTerminal();
    return !converter || converter->Put(message, *this) != 0;
}

bool DKey::CheckCompile(TransferMessage& message)
{
    TOKey* converter = GetTOKeyForCurrentTerminal();
    return !converter || converter->Get(message, *this) != 0;
}

void DKey::GetTypeDisplayName(std::string& name) const
{
    DKeyContainer* list = listOf(*this);
    if (!list) {
        name = "Project corrupted!";
        return;
    }
    std::string typeName;
    DBase::GetTypeDisplayName(typeName);
    const std::string keyText = FormatC(" %s F%u", typeName.c_str(), no.GetValue());
    if (!IsLocal()) {
        name = "Global" + keyText;
        return;
    }
    const std::string ownerText = FormatC(" %d: ", GetOwnerNo());
    name = "Block" + ownerText + "Local" + keyText;
}

bool DKey::AddDiagramReferences(BlockReferenceSink& diagram)
{
    const int32_t from = GetOwnerNo();
    std::vector<int32_t> targets;
    int32_t kind = BlockReferenceSink::kKeyJump;
    Terminal* terminal = GetCurrentTerminal();
    switch (type.GetValue()) {
    case KeyFunction::BlockJump: targets.push_back(static_cast<int32_t>(blockNo.GetValue())); break;
    case KeyFunction::AlarmList:
        if (terminal)
            targets.push_back(terminal->GetSystemBlockNo0());
        break;
    case KeyFunction::Main:
        if (terminal)
            targets.push_back(terminal->GetFirstBlockNoRaw());
        break;
    case KeyFunction::Macro: targets = GetMacroBlockJumps(static_cast<int32_t>(value.GetValue())); break;
    case KeyFunction::IO:
        if (!io.IsEmpty())
            targets = GetBlocksWithDisplaySignal(io.GetAddress());
        kind = BlockReferenceSink::kKeyDisplaySignal;
        break;
    default: break;
    }
    for (const int32_t to : targets)
        diagram.AddReference(from, to, kind, this);
    return !targets.empty();
}


// ---- print-out -----------------------------------------------------------------------------

bool DKey::PrintKeepsTogether(PrintContext&, const PrintRange&)
{
    return true;
}

bool DKey::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    if (IsUnused())
        return true;
    return page.PrintLine(FormatKeyStepLine(page, *this, !listOf(*this) || IsLocal()), PrintContext::kLineMode);
}

} // namespace td
