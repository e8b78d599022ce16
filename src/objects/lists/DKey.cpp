/*
 * Implements a function key: its choice tables, the fields that ask the terminal's TOKey converter
 * what is valid, and the key object itself. The key function and the I/O event decide through
 * EnumerateFields which further fields belong to the key; copying, archives and text import and
 * export walk that list. The converter supplies defaults, checks and the compiled record. It is
 * looked up again for each use, and the result without one differs by operation. The owner of the
 * parent list decides whether a key is global or local.
 */
#include "objects/lists/DKey.h"

#include "compiler/blocks/TOKey.h"
#include "compiler/blocks/TOQkey.h"
#include "core/BlockReferenceSink.h"
#include "core/ChildSections.h"
#include "core/FunctionNumberScope.h"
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
    {1, {}, "I/O", 11250, 0},
    {16, {}, "RecRead", 11264, 0},
    {17, {}, "RecWrite", 11265, 0},
    {18, {}, "RecDelete", 11266, 0},
    {34, {}, "RecAppend", 11015, 0},
    {13, {}, "Login", 11261, 0},
    {14, {}, "Logout", 11262, 0},
    {15, {}, "LogSet", 11263, 0},
    {3, {}, "PageUp", 11252, 0},
    {4, {}, "PageDown", 11253, 0},
    {19, {}, "ZoomUp", 11005, 0},
    {20, {}, "ZoomDown", 11006, 0},
    {26, {}, "RecToCard", 11305, 0},
    {27, {}, "RecFromCard", 11306, 0},
    {28, {}, "RecDeleteCard", 11313, 0},
    {29, {}, "ProjToCard", 11314, 0},
    {30, {}, "ProjFromCard", 11315, 0},
    {31, {}, "ProjDeleteCard", 11316, 0},
    {5, {}, "AlarmAck", 11254, 0},
    {6, {}, "AlarmList", 11255, 0},
    {25, {}, "AlarmInfo", 11304, 0},
    {23, {}, "List", 11299, 0},
    {2, {}, "Return", 11251, 0},
    {8, {}, "Main", 11257, 0},
    {11, {}, "BlockJump", 11260, 0},
    {9, {}, "Increment", 11258, 0},
    {10, {}, "Decrement", 11259, 0},
    {12, {}, "Momentary", 11852, 0},
    {24, {}, "Set", 11312, 0},
    {7, {}, "Info", 11256, 0},
    {21, {}, "Enter", 11007, 0},
    {22, {}, "Diag", 11008, 0},
    {32, {}, "Connect", 11013, 0},
    {33, {}, "Disconnect", 11014, 0},
    {35, {}, "Macro", 21162, 0},
    {36, {}, "RecCD", 21196, 0},
    {37, {}, "RecMD", 21334, 0},
    {38, {}, "RecDD", 21335, 0},
};
EnumArray g_functionTable(g_functionRows, static_cast<int>(std::size(g_functionRows)));

EnumEntry g_eventRows[] = {
    {1, {}, "Momentary", 10090, 0}, {2, {}, "Toggle", 10091, 0},
    {3, {}, "Set", 10092, 0}, {4, {}, "Reset", 10093, 0},
    {5, {}, "Grouped", 10094, 0}, {6, {}, "SetAnalog", 10095, 0},
    {7, {}, "IncAnalog", 10096, 0}, {8, {}, "DecAnalog", 10097, 0},
};
EnumArray g_eventTable(g_eventRows, static_cast<int>(std::size(g_eventRows)));

const CKeywordRow kLegacyRows[] = {{"Key", 0}, {"KeyName", 1}, {"IO", 2}};
CKeywordTable g_legacyKeys(kLegacyRows);

// Asks the converter a yes or no question through a pointer to its member function. Without a
// converter the answer is no, so the fields relying on it count as unsupported.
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
    // Null both for a key without a parent and for one whose parent is no key list, so callers
    // must test the result.
    return dynamic_cast<DKeyContainer*>(key.GetParent());
}

} // namespace

EnumArray& GetKeyFunctionTable() { return g_functionTable.LoadTexts(); }
EnumArray& GetKeyIOEventTable() { return g_eventTable.LoadTexts(); }
CKeywordTable& GetLegacyKeyKeywords() { return g_legacyKeys; }

TOKey* GetTOKeyForCurrentTerminal()
{
    // The model's own converter takes precedence; the result is null only when neither lookup
    // finds one.
    if (TOKey* own = GetFamilyConverter<TOKey>(DKey::kTypeId))
        return own;
    // A model without keys of its own lends its expansion keyboards' key converter.
    TOQkey* keyboards = GetTOQkeyForCurrentTerminal();
    return keyboards ? keyboards->GetTOKeyForCurrentTerminal() : nullptr;
}

// ---- fields --------------------------------------------------------------------------------

bool DKey::NoField::IsInRange(uint32_t number) const
{
    // The converter judges a field, not a bare number, so the number is tried on a temporary field
    // and this one stays unchanged. The base range test comes first and spares the converter
    // numbers it already refuses. The type, event and value fields below work the same way.
    NoField candidate;
    candidate.SetValue(number);
    return DUnsigned::IsInRange(number) && accepts(&TOKey::CheckKeyNo, candidate);
}

EnumArray& DKey::TypeField::GetEnumArray() const { return GetKeyFunctionTable(); }
int DKey::TypeField::GetEnumCount() const { return g_functionTable.GetCount(); }
bool DKey::TypeField::IsValueAllowed(int32_t candidateValue) const
{
    TypeField candidate;
    candidate.SetValue(candidateValue);
    return SharedTypeField::IsValueAllowed(candidateValue) && accepts(&TOKey::CheckType, candidate);
}

bool DKey::IOEventTypeField::IsSupported() const { return supports(&TOKey::IsIOEventTypeSupported); }
EnumArray& DKey::IOEventTypeField::GetEnumArray() const { return GetKeyIOEventTable(); }
int DKey::IOEventTypeField::GetEnumCount() const { return g_eventTable.GetCount(); }
bool DKey::IOEventTypeField::IsValueAllowed(int32_t candidateValue) const
{
    IOEventTypeField candidate;
    candidate.SetValue(candidateValue);
    return DEnumerated::IsValueAllowed(candidateValue) && accepts(&TOKey::CheckIOEventType, candidate);
}

bool DKey::IOField::IsValidText(std::string_view text) const
{
    // The trial field is filled from this field together with the text. There is no base class
    // test here: the converter alone decides, and without one no text is valid.
    IOField candidate;
    candidate.SetCandidateText(*this, text);
    return accepts(&TOKey::CheckIOField, candidate);
}

bool DKey::ValueField::IsSupported() const { return supports(&TOKey::IsValueSupported); }
bool DKey::ValueField::IsInRange(uint32_t candidateValue) const
{
    ValueField candidate;
    candidate.SetValue(candidateValue);
    return DUnsigned::IsInRange(candidateValue) && accepts(&TOKey::CheckValue, candidate);
}

// These two fields ask the converter only whether they are offered; judging their values is left
// to their base classes.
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
    // Set after InitKey, so the requested number stands whatever the converter put there, and also
    // when there is no converter.
    no.SetValue(static_cast<uint32_t>(keyNo));
}

DKey::DKey(const DKey& other) : DBase(other)
{
    // InitKey is not called for a copy: fields that the key function does not list keep their
    // declared defaults.
    Assign(other);
}

bool DKey::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    *ref = FieldRef();
    auto& key = static_cast<DKey&>(object);
    DDataField* always[] = {&key.no, &key.type, &key.securityLevel, &key.ioEventType};
    // These four do not depend on other fields. Type and event sit at indexes 1 and 3, ahead of
    // the fields they select, so a reader filling the key in index order knows both before it asks
    // for index 4.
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
    // The event table numbers Grouped to DecAnalog 5 to 8 without a gap, which is what lets one
    // range test cover them.
    const bool withEventValue =
        action == KeyFunction::IO && event >= KeyIOEvent::Grouped && event <= KeyIOEvent::DecAnalog;
    // An I/O key with event Toggle (2) gives io at index 4 and ends at 5; with Grouped (5) index 5
    // gives eventValue. A PageUp key selects no further field and already ends at index 4.
    if (n == 4 && fifth)
        ref->field = fifth;
    else if (n == (fifth ? 5 : 4) && withEventValue)
        ref->field = &key.eventValue;
    return ref->field != nullptr;
}

bool DKey::IsUnused() const
{
    // The signal alone decides for an I/O key: one with a security level or another event but no
    // signal still counts as unused, and PrintBody leaves it out.
    return type.GetValue() == KeyFunction::IO && io.IsEmpty();
}

void DKey::Assign(const DKey& other)
{
    CopyBaseFrom(other);
    CopyFieldList(*this, other, &DKey::EnumerateFields);
    // The size comes last because it has to reflect the fields just copied.
    ComputeSize();
}

bool DKey::IsLocal() const
{
    DKeyContainer* list = listOf(*this);
    // A key without a list, or in a list without a parent, counts as global, as does one whose
    // list owner has type id 15.
    return list && list->GetParent() && list->GetParent()->GetTypeId() != 15;
}

int32_t DKey::GetOwnerNo() const
{
    DKeyContainer* list = listOf(*this);
    // This return also guards the dereference below: IsLocal is true only when both the list and
    // its parent exist.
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
    // Unlike the constructors, a reset goes through SetDefaults, which is given no key number.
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
    // A missing converter fails the check at once, without a report from here. Compile and
    // CheckCompile below treat the same case as nothing to do and succeed.
    if (!converter)
        return false;
    return ReportCheckResult(*this, CheckValidationCode(converter->CheckAll(*this, nullptr)));
}

bool DKey::IsEqualTo(const DBase& other) const
{
    const auto* key = dynamic_cast<const DKey*>(&other);
    // An object of another type is unequal without reaching KeyStepsEqual, and that failure is
    // still passed on as a verify point.
    return AddVerifyPointIfFailed(*this, key && KeyStepsEqual(*this, *key), std::string());
}

bool DKey::Compile(TransferMessage& message)
{
    // A key carries no functions: its record names none, and the key keeps its own number.
    FunctionNumberScope number(*this, 0);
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
    // The leading space joins the parts: with type name "Key" and number 5 a global key reads
    // "Global Key F5", and a local one of owner 12 reads "Block 12: Local Key F5".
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
    // For a global key this is 65535, so its references start from that number instead of a
    // block's.
    const int32_t from = GetOwnerNo();
    std::vector<int32_t> targets;
    int32_t kind = BlockReferenceSink::kKeyJump;
    Terminal* terminal = GetCurrentTerminal();
    switch (type.GetValue()) {
    case KeyFunction::BlockJump: targets.push_back(static_cast<int32_t>(blockNo.GetValue())); break;
    case KeyFunction::AlarmList:
        // Without a current terminal the block number cannot be asked for, so the key adds no
        // reference. The Main case does the same.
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
    // True means that at least one target was found; a macro or a signal can yield several, each
    // added as its own reference.
    return !targets.empty();
}


// ---- print-out -----------------------------------------------------------------------------

bool DKey::PrintKeepsTogether(PrintContext&, const PrintRange&)
{
    return true;
}

bool DKey::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    // An unused key prints nothing but still returns true, as a printed one does when its line
    // succeeds.
    if (IsUnused())
        return true;
    // The last argument of FormatKeyStepLine is false only for a key in a list that is not local;
    // a key outside any list is formatted like a local one.
    return page.PrintLine(FormatKeyStepLine(page, *this, !listOf(*this) || IsLocal()), PrintContext::kLineMode);
}

} // namespace td
