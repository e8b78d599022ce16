/*
 * Implements a macro step whose field list depends on its own content: the key function and the
 * event type decide which fields follow the first four. Copying and terminal changes go through
 * that list. The model's converter initialises and checks a step, shared key step helpers compare
 * and format it, and the parent macro supplies its display name.
 */
#include "objects/lists/DMacroKey.h"

#include "compiler/blocks/TOMacroKey.h"
#include "core/ReportCheckResult.h"
#include "core/TerminalChangeFields.h"
#include "core/ChildSections.h"
#include "objects/lists/DMacroEventContainer.h"

namespace td {

TOMacroKey* GetTOMacroKeyForCurrentTerminal()
{
    return GetFamilyConverter<TOMacroKey>(DMacroKey::kTypeId);
}

DMacroKey::DMacroKey()
{
    if (TOMacroKey* converter = GetTOMacroKeyForCurrentTerminal())
        converter->InitKey(*this);
}

DMacroKey::DMacroKey(int32_t stepNo) : DMacroKey()
{
    no.SetValue(static_cast<uint32_t>(stepNo));
}

// InitKey is not run here, so a field that is not copied keeps its member initialiser, such as 1
// for value.
DMacroKey::DMacroKey(const DMacroKey& other) : OwnFieldList(other)
{
    Assign(other);
}

bool DMacroKey::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    *ref = FieldRef();
    auto& step = static_cast<DMacroKey&>(object);
    DDataField* always[] = {&step.no, &step.type, &step.securityLevel, &step.ioEventType};
    if (n >= 0 && n < 4) {
        ref->field = always[n];
        return true;
    }
    // Type and event type stand at indexes 1 and 3, so a walk in order has set them before index 4
    // depends on them. An I/O step with a grouped event lists io at 4 and eventValue at 5; a block
    // jump ends after blockNo at 4.
    const int32_t action = step.type.GetValue();
    const int32_t event = step.ioEventType.GetValue();
    DDataField* fifth = action == KeyFunction::IO          ? static_cast<DDataField*>(&step.io)
                        : action == KeyFunction::BlockJump ? static_cast<DDataField*>(&step.blockNo)
                        : action == KeyFunction::Macro     ? static_cast<DDataField*>(&step.value)
                                                           : nullptr;
    const bool withEventValue =
        action == KeyFunction::IO && event >= KeyIOEvent::Grouped && event <= KeyIOEvent::DecAnalog;
    if (n == 4 && fifth)
        ref->field = fifth;
    else if (n == (fifth ? 5 : 4) && withEventValue)
        ref->field = &step.eventValue;
    return ref->field != nullptr;
}

bool DMacroKey::IsUnused() const
{
    // Only an I/O step can be unused; a block jump counts as used whatever its signal field holds.
    return type.GetValue() == KeyFunction::IO && io.IsEmpty();
}

void DMacroKey::Assign(const DMacroKey& other)
{
    CopyBaseFrom(other);
    CopyFieldList(*this, other, &DMacroKey::EnumerateFields);
    ComputeSize();
}

bool DMacroKey::ImportLegacySection(ImportLineReader& reader)
{
    return ReadLegacyKeySection(reader, *this);
}

void DMacroKey::CopyFrom(const DBase& other)
{
    if (const auto* step = dynamic_cast<const DMacroKey*>(&other))
        Assign(*step);
}

bool DMacroKey::Check(DBase*)
{
    TOMacroKey* converter = GetTOMacroKeyForCurrentTerminal();
    // Unlike a logger, a step fails its check on a model without a converter.
    if (!converter)
        return false;
    return ReportCheckResult(*this, CheckValidationCode(converter->CheckAll(*this, nullptr)));
}

bool DMacroKey::IsEqualTo(const DBase& other) const
{
    const auto* step = dynamic_cast<const DMacroKey*>(&other);
    // An object of another type gives a null step, which counts as unequal before KeyStepsEqual
    // could dereference it.
    return AddVerifyPointIfFailed(*this, step && KeyStepsEqual(*this, *step), std::string());
}

bool DMacroKey::OnTerminalChange(bool apply)
{
    return TerminalChangeFields(apply, *this, &DMacroKey::EnumerateFields);
}

void DMacroKey::GetTypeDisplayName(std::string& name) const
{
    const auto* macro = dynamic_cast<const DMacroEventContainer*>(GetParent());
    if (!macro) {
        DBase::GetTypeDisplayName(name);
        return;
    }
    macro->GetTypeDisplayName(name);
    name += ": " + macro->name.Get();
}

bool DMacroKey::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    // Returns true so that skipping an unused step does not look like a print failure to the
    // caller.
    if (IsUnused())
        return true;
    return page.PrintLine(FormatKeyStepLine(page, *this, GetParent() == nullptr), PrintContext::kLineMode);
}

} // namespace td
