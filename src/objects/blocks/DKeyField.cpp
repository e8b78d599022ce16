/*
 * Holds the key labels of a block and adapts them to the current terminal. The converter of that
 * terminal decides which fields exist, which values they accept and what their defaults are, and
 * it draws the labels. EnumerateFields gives the fields a fixed order, and saving, copying,
 * comparing, text import and export and the terminal change all walk the object through it. The
 * number of label keys comes from the terminal instead, and limits what is collected, kept on a
 * terminal change and printed.
 */
#include "objects/blocks/DKeyField.h"

#include "compiler/blocks/TOKeyField.h"
#include "core/ChildSections.h"
#include "core/PrintContext.h"
#include "core/ProjectAccessors.h"
#include "core/ReportCheckResult.h"
#include "core/TabStopsScope.h"
#include "core/TerminalChangeFields.h"
#include "core/TypeRegistry.h"
#include "core/VerifySeam.h"
#include "objects/blocks/KeyLabelPainterSeam.h"
#include "objects/lists/OwnTextsScope.h"
#include "platform/Numbers.h"
#include "terminal/THardware.h"
#include "terminal/Terminal.h"

#include <algorithm>

namespace td {

namespace {

// The number of fields before the labels.
constexpr int kLabelFieldsStart = 2;

// Asks the converter through a pointer to one of its predicates; on a model without a converter
// every field that asks here is unsupported.
bool KeyFieldSupports(bool (TOKeyField::*predicate)())
{
    TOKeyField* converter = GetTOKeyFieldForCurrentTerminal();
    return converter && (converter->*predicate)();
}

template <class Field>
bool KeyFieldAccepts(int32_t (TOKeyField::*check)(Field&), Field& candidate)
{
    return IsValueAcceptedBy<TOKeyField>(DKeyField::kTypeId, check, candidate);
}

size_t LabelLength()
{
    TOKeyField* converter = GetTOKeyFieldForCurrentTerminal();
    // A negative length becomes 0 before the cast, since as size_t it would turn into a huge
    // limit.
    return converter ? static_cast<size_t>(std::max(converter->GetLabelLength(), 0)) : 0;
}

// The current model's label keys; null when it has none.
TFKey* LabelKeys()
{
    Terminal* terminal = GetCurrentTerminal();
    return terminal ? terminal->GetKeyFieldKeys() : nullptr;
}

// How many labels the model's label keys use: never more than the key field holds.
int32_t UsedLabelCount(const TKey& keys)
{
    // Twelve keys give 10 and a negative count gives 0, so loops up to this count stay inside the
    // label arrays.
    return std::clamp(keys.GetKeyCount(), 0, DKeyField::kLabelCount);
}

} // namespace

TOKeyField* GetTOKeyFieldForCurrentTerminal()
{
    return GetFamilyConverter<TOKeyField>(DKeyField::kTypeId);
}

bool DKeyField::SizeField::IsSupported() const { return KeyFieldSupports(&TOKeyField::IsSizeSupported); }
bool DKeyField::SizeField::IsInRange(uint32_t value) const
{
    SizeField candidate;
    candidate.SetValue(value);
    // The general range of the number is tested first, and the converter is asked only when that
    // holds. DUnsigned is named explicitly because the compiler would otherwise deduce two
    // different types, one from the check and one from the candidate.
    return DUnsigned::IsInRange(value) && KeyFieldAccepts<DUnsigned>(&TOKeyField::CheckSize, candidate);
}
bool DKeyField::ShowEmptyField::IsSupported() const { return KeyFieldSupports(&TOKeyField::IsShowEmptySupported); }

bool DKeyField::UpperField::IsSupported() const { return KeyFieldSupports(&TOKeyField::IsUpperSupported); }
bool DKeyField::UpperField::IsValidText(std::string_view text) const
{
    // The candidate holds the text as its own: testing a label makes no library text.
    const OwnTextsScope own;
    UpperField candidate;
    candidate.SetTextString(text, false);
    return DMultiLangString::IsValidText(text) && KeyFieldAccepts<DMultiLangString>(&TOKeyField::CheckUpper, candidate);
}
size_t DKeyField::UpperField::GetMaxLength() const { return LabelLength(); }

bool DKeyField::LowerField::IsSupported() const { return KeyFieldSupports(&TOKeyField::IsLowerSupported); }
bool DKeyField::LowerField::IsValidText(std::string_view text) const
{
    // The candidate holds the text as its own: testing a label makes no library text.
    const OwnTextsScope own;
    LowerField candidate;
    candidate.SetTextString(text, false);
    return DMultiLangString::IsValidText(text) && KeyFieldAccepts<DMultiLangString>(&TOKeyField::CheckLower, candidate);
}
size_t DKeyField::LowerField::GetMaxLength() const { return LabelLength(); }

DKeyField::DKeyField()
{
    // Without a converter the fields keep the values their own constructors gave them.
    if (TOKeyField* converter = GetTOKeyFieldForCurrentTerminal())
        converter->SetDefaults(*this);
}

bool DKeyField::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    *ref = FieldRef();
    auto& keyField = static_cast<DKeyField&>(object);
    if (n == 0) {
        ref->field = &keyField.size;
    } else if (n == 1) {
        ref->field = &keyField.showEmpty;
    } else if (n >= kLabelFieldsStart && n < kLabelFieldsStart + 2 * kLabelCount) {
        // Two fields belong to each key, upper before lower. For n = 7 the offset is 5, so the
        // label is 5 / 2 = 2 and the odd remainder picks lower[2]. The last field is n = 21, which
        // is lower[9].
        const int label = (n - kLabelFieldsStart) / 2;
        if ((n - kLabelFieldsStart) % 2 == 0)
            ref->field = &keyField.upper[static_cast<size_t>(label)];
        else
            ref->field = &keyField.lower[static_cast<size_t>(label)];
        // All upper labels share one keyword, as do all lower labels, so the index carries the
        // key, counted from 0.
        ref->index = label;
    }
    // False marks the end of the list: any n outside 0 to 21 leaves the field null.
    return ref->field != nullptr;
}

void DKeyField::CollectLabels(const TKey& keys, std::vector<DMultiLangString*>& labels)
{
    // The pointers are appended to what the list already holds and point into this key field, so
    // they must not outlive it.
    for (int32_t label = 0; label < UsedLabelCount(keys); ++label) {
        labels.push_back(&upper[static_cast<size_t>(label)]);
        labels.push_back(&lower[static_cast<size_t>(label)]);
    }
}

void DKeyField::Serialize(BinaryArchive& archive)
{
    DBase::Serialize(archive);
    SerializeFieldList(archive, *this, &DKeyField::EnumerateFields);
}

void DKeyField::Init()
{
    DBase::Init();
    if (TOKeyField* converter = GetTOKeyFieldForCurrentTerminal())
        converter->SetDefaults(*this);
}

void DKeyField::CopyFrom(const DBase& other)
{
    // Copying onto itself or from another kind of object changes nothing; the type test also
    // protects the cast in EnumerateFields.
    if (&other == this || !dynamic_cast<const DKeyField*>(&other))
        return;
    CopyBaseFrom(other);
    CopyFieldList(*this, other, &DKeyField::EnumerateFields);
    // The size is computed last, so that it sees the copied fields.
    ComputeSize();
}

bool DKeyField::IsSupportedByTerminal() const
{
    return GetTOKeyFieldForCurrentTerminal() != nullptr;
}

bool DKeyField::Check(DBase*)
{
    TOKeyField* converter = GetTOKeyFieldForCurrentTerminal();
    if (!converter)
        return false;
    return ReportCheckResult(*this, CheckValidationCode(converter->CheckAll(*this, nullptr)));
}

bool DKeyField::IsEqualTo(const DBase& other) const
{
    bool result = IsSameType(other);
    // Validate-all mode compares the fields even after IsSameType has failed, so that further
    // differences are found too. Equal type numbers are still required because EnumerateFields
    // casts without a test.
    if (other.GetTypeId() == GetTypeId() && (result || IsValidateAll()))
        result = CompareFieldList(*this, other, &DKeyField::EnumerateFields) && result;
    return AddVerifyPointIfFailed(*this, result, std::string());
}

bool DKeyField::ExportFields(TextArchive& archive) const
{
    return DBase::ExportFields(archive) && ExportFieldList(archive, *this, &DKeyField::EnumerateFields);
}

bool DKeyField::ImportField(TextArchive& archive)
{
    // The key field's own fields are tried first, and only what they do not take goes to the base.
    return ImportFieldList(archive, *this, &DKeyField::EnumerateFields) || DBase::ImportField(archive);
}

void DKeyField::GetTypeDisplayName(std::string& name) const
{
    DBase::GetTypeDisplayName(name);
    if (const DBase* owner = GetParent()) {
        std::string ownerName;
        owner->GetTypeDisplayName(ownerName);
        name += ", " + ownerName;
    }
}

bool DKeyField::OnTerminalChange(bool apply)
{
    if (apply) {
        if (const TFKey* keys = LabelKeys()) {
            // With six label keys this empties labels 9 down to 6 and keeps 0 to 5. Nothing is
            // emptied when apply is false or when the new model has no label keys at all.
            for (int32_t label = kLabelCount - 1; label >= UsedLabelCount(*keys); --label) {
                upper[static_cast<size_t>(label)].SetTextString("", false);
                lower[static_cast<size_t>(label)].SetTextString("", false);
            }
        }
    }
    return TerminalChangeFields(apply, *this, &DKeyField::EnumerateFields);
}

FieldEnumerator DKeyField::GetFieldEnumerator(int32_t level) const
{
    if (IsOwnFieldLevel(level))
        return &DKeyField::EnumerateFields;
    if (IsBelowFieldLevels(level))
        return nullptr;
    // A level that is neither the own one nor below the field levels belongs to the base, which
    // counts from one level less.
    return DBase::GetFieldEnumerator(level - 1);
}

bool DKeyField::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    const TFKey* keys = LabelKeys();
    // Having nothing to print counts as success; false is returned only when printing a line
    // fails.
    if (!keys || size.GetValue() == 0)
        return true;
    TabStopsScope tabs(page, {9, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10});
    std::string numbers;
    std::string upperLine;
    std::string lowerLine;
    // A model with more label keys than the key field holds shows the first ten.
    for (int32_t label = 0; label < UsedLabelCount(*keys); ++label) {
        // Keys are numbered from the model's first key, so a first number of 5 gives F5, F6 and so
        // on. The three lines grow together, one tab per key, which keeps each label under its
        // number.
        numbers += FormatC("F%d\t", keys->GetFirstKeyNo() + label);
        upperLine += upper[static_cast<size_t>(label)].GetAnsiText() + "\t";
        lowerLine += lower[static_cast<size_t>(label)].GetAnsiText() + "\t";
    }
    if (!page.PrintLine(numbers, PrintContext::kLineMode))
        return false;
    // At Size 1 the upper line is skipped, and the lower labels follow the numbers directly.
    if (size.GetValue() == 2 && !page.PrintLine(upperLine, PrintContext::kLineMode))
        return false;
    return page.PrintLine(lowerLine, PrintContext::kLineMode);
}

void DKeyField::Draw()
{
    if (TOKeyField* converter = GetTOKeyFieldForCurrentTerminal())
        converter->PaintLabels(*this, GetDisplayKeyLabelPainter());
}

void RegisterKeyFieldType()
{
    TypeRegistry::SetFactory(DKeyField::kTypeId, [] { return static_cast<DBase*>(new DKeyField); });
}

} // namespace td
