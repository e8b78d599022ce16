/*
 * Carries the behaviour common to blocks of every kind: creating, copying, comparing, storing and
 * checking the header together with the keys and the key field the block owns. EnumerateFields
 * lists the header fields once, and the copy, compare, binary and text routines walk that list
 * instead of naming fields themselves. The field classes put their support and range questions to
 * the current terminal's block converter at the moment of asking; without a converter they answer
 * no. The constructor sets both owned key objects, and the adopt functions replace them, so other
 * methods use them without a null test.
 */
#include "objects/blocks/DBlock.h"

#include "compiler/blocks/TOBlock.h"
#include "platform/BinaryArchive.h"
#include "core/ChildSections.h"
#include "core/ProjectAccessors.h"
#include "core/ProjectTestSeam.h"
#include "core/ReportCheckResult.h"
#include "core/TextArchive.h"
#include "core/TypeRegistry.h"
#include "objects/blocks/DKeyField.h"
#include "objects/lists/DKeyContainer.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"
#include "terminal/Terminal.h"

#include <array>

namespace td {

namespace {

// "Too many objects used in block  (%d objects) Max is %d."
constexpr uint32_t kTooManyObjectsInBlock = 17474;

} // namespace

// The order matters: the key objects must exist before the converter receives the block for its
// defaults, and the number comes last so that no default can replace the one asked for. Without a
// block converter the fields keep the values they were constructed with.
DBlock::DBlock(int32_t blockNo)
{
    adoptKeys(std::make_unique<DKeyContainer>());
    adoptKeyField(std::make_unique<DKeyField>());
    if (TOBlock* converter = GetTOBlockForCurrentTerminal())
        converter->SetDefaults(*this);
    SetNo(blockNo);
}

// Defined here and not in the header because the unique_ptr members need the complete key types to
// delete them, and the header only forward-declares those.
DBlock::~DBlock() = default;

// Takes ownership and destroys the previous container, so a reference obtained earlier from
// GetKeyContainer is dead afterwards. The argument must not be null, as it is dereferenced at once
// to set the parent.
void DBlock::adoptKeys(std::unique_ptr<DKeyContainer> keys)
{
    m_keys = std::move(keys);
    m_keys->SetParent(this);
}

void DBlock::adoptKeyField(std::unique_ptr<DKeyField> keyField)
{
    m_keyField = std::move(keyField);
    m_keyField->SetParent(this);
}

// Hands out the header field at position n, and false past the end, which is how a walk finds its
// end. The object must really be a DBlock, since the cast is unchecked. A header field missing
// from this list would be left out of copying, comparing, and binary and text storage alike.
bool DBlock::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& block = static_cast<DBlock&>(object);
    *ref = FieldRef();
    // The size is written out and has to match the entries: with fewer than 21 the remaining
    // pointers would be null and still be handed out. Valid positions run from 0 to 20; 21 answers
    // false.
    const std::array<DDataField*, 21> fields = {
        &block.no, &block.name, &block.ioDisplay, &block.ioPrinter, &block.ioPrCompl,
        &block.prComplIOReset, &block.statusWord, &block.password, &block.bgColor, &block.fgColor,
        &block.securityLevel, &block.preloadBlock, &block.preloadBlockNo, &block.cursorColor,
        &block.cursorThickness, &block.mailToSignal, &block.ioMailCompl, &block.mailComplIOReset,
        &block.mailTo, &block.mailAttach, &block.recipeDirectory,
    };
    if (n < 0 || static_cast<size_t>(n) >= fields.size())
        return false;
    ref->field = fields[static_cast<size_t>(n)];
    return true;
}

// Replaces header, keys and key field, then passes the change in size to the parent. If the block
// grows from 100 to 130, the parent gets 30; if it shrinks, the difference is negative.
void DBlock::copyHeader(const DBlock& other, bool withNumber)
{
    const int32_t before = GetSize();
    // The number is itself in the field list, so the copy overwrites it. Block 5 copying from
    // block 12 becomes 12 for a moment and is set back to 5 unless withNumber is given.
    const int32_t ownNo = GetNo();
    CopyFieldList(*this, other, &DBlock::EnumerateFields);
    if (!withNumber)
        SetNo(ownNo);
    // The copy is completed in a new container before it takes the place of the old one, whereas
    // the key field below is overwritten in place.
    auto keys = std::make_unique<DKeyContainer>();
    keys->CopyFrom(other.GetKeyContainer());
    adoptKeys(std::move(keys));
    m_keyField->CopyFrom(other.GetKeyField());
    // The size has to be recomputed before the difference is taken, otherwise the parent would be
    // given the old state.
    ComputeSize();
    if (DBase* parent = GetParent())
        parent->AddSize(GetSize() - before);
}

void DBlock::CopyHeaderFrom(const DBlock& other)
{
    if (&other != this)
        copyHeader(other, false);
}

void DBlock::CopyFrom(const DBase& other)
{
    if (&other == this)
        return;
    // The base part is copied for any source; header and keys follow only when the source is a
    // block too. Here the number is taken over, unlike in CopyHeaderFrom.
    DContainer::CopyFrom(other);
    if (const auto* block = dynamic_cast<const DBlock*>(&other))
        copyHeader(*block, true);
}

bool DBlock::IsEqualTo(const DBase& other) const
{
    const auto* block = dynamic_cast<const DBlock*>(&other);
    // The cast succeeds for a block of any kind, so IsSameType is still needed to tell the kinds
    // apart. The null test stands first because the later terms dereference the pointer.
    return block && IsSameType(other) && CompareFieldList(*this, other, &DBlock::EnumerateFields) &&
           m_keys->IsEqualTo(block->GetKeyContainer()) && m_keyField->IsEqualTo(block->GetKeyField());
}

// Storing and loading must keep the same sequence: base part, header fields, marker and keys,
// marker and key field. Loading builds new key objects, so what the block held before does not mix
// with what is read.
void DBlock::Serialize(BinaryArchive& archive)
{
    DContainer::Serialize(archive);
    SerializeFieldList(archive, *this, &DBlock::EnumerateFields);
    if (archive.IsStoring()) {
        archive.WriteObjectMarker(true);
        // The keys and the key field are written as objects of their own, without their
        // owner.
        m_keys->SetParent(nullptr);
        m_keys->Serialize(archive);
        m_keys->SetParent(this);
        archive.WriteObjectMarker(true);
        m_keyField->SetParent(nullptr);
        m_keyField->Serialize(archive);
        m_keyField->SetParent(this);
        return;
    }
    auto keys = std::make_unique<DKeyContainer>();
    // A false marker means that no object follows. The fresh, empty container is adopted all the
    // same, so the member never becomes null.
    if (archive.ReadObjectMarker())
        keys->Serialize(archive);
    adoptKeys(std::move(keys));
    auto keyField = std::make_unique<DKeyField>();
    if (archive.ReadObjectMarker())
        keyField->Serialize(archive);
    adoptKeyField(std::move(keyField));
}

bool DBlock::ExportText(TextArchive& archive) const
{
    // Goes to DBase directly, past DContainer, because the children are written by the last call,
    // after the key sections.
    if (!DBase::ExportText(archive))
        return false;
    if (!ExportChildSection(archive, *m_keys))
        return false;
    // The key field is written only where the model has one; it is read wherever.
    if (m_keyField->IsSupportedByTerminal() && !ExportChildSection(archive, *m_keyField))
        return false;
    return ExportChildren(archive);
}

bool DBlock::ExportFields(TextArchive& archive) const
{
    return DBase::ExportFields(archive) && ExportFieldList(archive, *this, &DBlock::EnumerateFields);
}

// Existing children are removed first, so the file's objects replace them instead of being added.
// The keys and the key field are replaced only when their section arrives; without one this
// function leaves them as they are.
bool DBlock::ImportText(TextArchive& archive)
{
    RemoveAll();
    if (!DBase::ImportText(archive))
        return false;
    // The first function decides by type number which subsections are read, the second takes over
    // each child built from them. The second owns the pointer it gets: it goes to a unique_ptr, to
    // the child list, or is deleted when AddTail refuses it.
    return ImportChildSections(
        archive,
        [this](int32_t typeId) {
            return typeId == DKeyContainer::kTypeId || typeId == DKeyField::kTypeId || CanContain(typeId);
        },
        [this](DBase* child) {
            // The type number picks the two key sections out before any cast: every other
            // child, the block's objects, would otherwise pay for two failing casts.
            const int32_t typeId = child->GetTypeId();
            if (typeId == DKeyContainer::kTypeId) {
                if (auto* keys = dynamic_cast<DKeyContainer*>(child)) {
                    adoptKeys(std::unique_ptr<DKeyContainer>(keys));
                    return true;
                }
            }
            if (typeId == DKeyField::kTypeId) {
                if (auto* keyField = dynamic_cast<DKeyField*>(child)) {
                    adoptKeyField(std::unique_ptr<DKeyField>(keyField));
                    return true;
                }
            }
            if (AddTail(child))
                return true;
            delete child;
            return false;
        });
}

bool DBlock::ImportField(TextArchive& archive)
{
    // The header list is tried first; only a field it does not take goes on to the base class.
    return ImportFieldList(archive, *this, &DBlock::EnumerateFields) || DContainer::ImportField(archive);
}

// A level that is neither this class's own nor below the field levels is passed to DContainer
// reduced by one, so that the base class counts from itself.
FieldEnumerator DBlock::GetFieldEnumerator(int32_t level) const
{
    if (IsOwnFieldLevel(level))
        return &DBlock::EnumerateFields;
    if (IsBelowFieldLevels(level))
        return nullptr;
    return DContainer::GetFieldEnumerator(level - 1);
}

void DBlock::GetTypeDisplayName(std::string& text) const
{
    DContainer::GetTypeDisplayName(text);
    // The formatted text is complete before it is assigned, so reading from the same string is
    // fine. A base text "Block" and number 12 give "Block 12".
    text = FormatC("%s %u", text.c_str(), static_cast<unsigned>(GetNo()));
}

// ---- checks and converter questions ------------------------------------------------------

TOBlock* GetTOBlockForCurrentTerminal()
{
    // Every field of every block asks it: the cast to the family is kept per converter class.
    Terminal* terminal = GetCurrentTerminal();
    return terminal ? CastToFamily<TOBlock>(terminal->GetTOBlock()) : nullptr;
}

namespace {

// Asks the converter a yes/no question that does not depend on the block. The predicate is a
// member pointer, so one null test serves all the fields using it.
bool Supports(bool (TOBlock::*predicate)())
{
    TOBlock* converter = GetTOBlockForCurrentTerminal();
    return converter && (converter->*predicate)();
}

// As above for questions that depend on the block's kind; a field without a block counts as
// unsupported.
bool SupportsFor(bool (TOBlock::*predicate)(DBlock&), DBlock* block)
{
    TOBlock* converter = GetTOBlockForCurrentTerminal();
    return converter && block && (converter->*predicate)(*block);
}

// The block converter's check of a candidate field holding the value; a model without a
// block converter accepts nothing.
template <class Base, class Field>
bool Accepts(int32_t (TOBlock::*check)(Base&), Field& candidate)
{
    TOBlock* converter = GetTOBlockForCurrentTerminal();
    return converter && CheckValidationCode((converter->*check)(candidate));
}

// The value is tried on a temporary field, so the real one stays untouched whatever the answer.
// The caller names Field, while Base follows from the check's signature and may be a base class of
// Field.
template <class Field, class Base>
bool AcceptsNumber(uint32_t value, int32_t (TOBlock::*check)(Base&))
{
    Field candidate;
    candidate.SetValue(value);
    return Accepts(check, candidate);
}

// The candidate is given the real field's block, because the converter's answer can depend on the
// kind of that block.
template <class Field, class Base>
bool AcceptsKindNumber(uint32_t value, int32_t (TOBlock::*check)(Base&), DBlock* block)
{
    Field candidate(block);
    candidate.SetValue(value);
    return Accepts(check, candidate);
}

} // namespace

bool DBlock::NoField::IsSupported() const
{
    TOBlock* converter = GetTOBlockForCurrentTerminal();
    return converter && converter->IsFieldSupported(const_cast<NoField&>(*this));
}
// The type's own range is tested first, and the converter is asked only about values that pass it.
// The other range checks below follow the same order.
bool DBlock::NoField::IsInRange(uint32_t value) const
{
    return DUnsigned::IsInRange(value) && AcceptsNumber<NoField>(value, &TOBlock::CheckNo);
}

bool DBlock::BlockNameField::IsSupported() const { return Supports(&TOBlock::IsBlockNameSupported); }
bool DBlock::BlockNameField::IsValidText(std::string_view text) const
{
    BlockNameField candidate;
    candidate.SetText(text);
    return DFName::IsValidText(text) && Accepts(&TOBlock::CheckBlockName, candidate);
}
// A negative length from the converter is raised to 0 before the cast; -1 would otherwise turn
// into the largest size_t and lift the limit altogether.
size_t DBlock::BlockNameField::GetMaxLength() const
{
    TOBlock* converter = GetTOBlockForCurrentTerminal();
    return converter ? static_cast<size_t>(std::max(converter->GetMaxBlockNameLength(), 0)) : 0;
}

bool DBlock::IODisplayField::IsSupported() const { return Supports(&TOBlock::IsIODisplaySupported); }
bool DBlock::IOPrinterField::IsSupported() const { return Supports(&TOBlock::IsIOPrinterSupported); }
bool DBlock::IOPrComplField::IsSupported() const { return Supports(&TOBlock::IsIOPrComplSupported); }
bool DBlock::PrComplIOResetField::IsSupported() const { return Supports(&TOBlock::IsPrComplIOResetSupported); }

bool DBlock::StatusWordField::IsSupported() const { return Supports(&TOBlock::IsStatusWordSupported); }
bool DBlock::StatusWordField::IsInRange(uint32_t value) const
{
    return DUnsigned::IsInRange(value) && AcceptsNumber<StatusWordField>(value, &TOBlock::CheckStatusWord);
}

bool DBlock::PasswordField::IsSupported() const { return Supports(&TOBlock::IsPasswordSupported); }
bool DBlock::PasswordField::IsValidText(std::string_view text) const
{
    PasswordField candidate;
    candidate.SetText(text);
    return DFPassword::IsValidText(text) && Accepts(&TOBlock::CheckPassword, candidate);
}

bool DBlock::BgColorField::IsSupported() const { return Supports(&TOBlock::IsBgColorSupported); }
bool DBlock::BgColorField::IsInRange(uint32_t value) const
{
    return DFBgColor::IsInRange(value) && AcceptsNumber<BgColorField>(value, &TOBlock::CheckBgColor);
}
bool DBlock::FgColorField::IsSupported() const { return Supports(&TOBlock::IsFgColorSupported); }
bool DBlock::FgColorField::IsInRange(uint32_t value) const
{
    return DFFgColor::IsInRange(value) && AcceptsNumber<FgColorField>(value, &TOBlock::CheckFgColor);
}

// m_block is the block that contains the field, handed over as this in the member initialisers of
// DBlock.
bool DBlock::PreloadBlockField::IsSupported() const { return SupportsFor(&TOBlock::IsPreloadBlockSupported, m_block); }
bool DBlock::PreloadBlockNoField::IsSupported() const
{
    return SupportsFor(&TOBlock::IsPreloadBlockNoSupported, m_block);
}
bool DBlock::PreloadBlockNoField::IsInRange(uint32_t value) const
{
    return DUnsigned::IsInRange(value) &&
           AcceptsKindNumber<PreloadBlockNoField>(value, &TOBlock::CheckPreloadBlockNo, m_block);
}
bool DBlock::CursorColorField::IsSupported() const { return SupportsFor(&TOBlock::IsCursorColorSupported, m_block); }
bool DBlock::CursorColorField::IsInRange(uint32_t value) const
{
    return DFColor::IsInRange(value) && AcceptsKindNumber<CursorColorField>(value, &TOBlock::CheckCursorColor, m_block);
}
bool DBlock::CursorThicknessField::IsSupported() const
{
    return SupportsFor(&TOBlock::IsCursorThicknessSupported, m_block);
}
bool DBlock::CursorThicknessField::IsInRange(uint32_t value) const
{
    return DUnsigned::IsInRange(value) &&
           AcceptsKindNumber<CursorThicknessField>(value, &TOBlock::CheckCursorThickness, m_block);
}

bool DBlock::MailToSignalField::IsSupported() const { return Supports(&TOBlock::IsMailToSignalSupported); }
bool DBlock::IOMailComplField::IsSupported() const { return Supports(&TOBlock::IsIOMailComplSupported); }
bool DBlock::MailComplIOResetField::IsSupported() const { return Supports(&TOBlock::IsMailComplIOResetSupported); }
bool DBlock::MailToField::IsSupported() const { return Supports(&TOBlock::IsMailToSupported); }
bool DBlock::MailAttachField::IsSupported() const { return Supports(&TOBlock::IsMailAttachSupported); }

bool DBlock::RecipeDirectoryField::IsSupported() const { return Supports(&TOBlock::IsRecipeDirectorySupported); }
bool DBlock::RecipeDirectoryField::IsInRange(uint32_t value) const
{
    return DUnsigned::IsInRange(value) &&
           AcceptsNumber<RecipeDirectoryField>(value, &TOBlock::CheckRecipeDirectory);
}

bool DBlock::Check(DBase* context)
{
    // Outside the project test the first failure stops, so that its message stays.
    bool result = m_keys->Check(context);
    if ((result || IsProjectTestActive()) && m_keyField->IsSupportedByTerminal())
        result = m_keyField->Check(context) && result;
    if (result || IsProjectTestActive())
        result = DContainer::Check(context) && result;
    // Last the header as the model's block converter knows it: the kind's converter checks
    // only the header fields it knows itself, which leaves out the mail fields. A block
    // that failed already is not reported again for the same header field.
    if (result) {
        if (TOBlock* converter = GetTOBlockForCurrentTerminal())
            result = ReportCheckResult(*this, CheckValidationCode(converter->CheckAll(*this, nullptr))) && result;
    }
    return result;
}

int32_t DBlock::GetNumberEntryLength() const
{
    TOBlock* converter = GetTOBlockForCurrentTerminal();
    return converter ? converter->GetNumberEntryLength() : 0;
}

// A limit of 0 or less, also used when there is no terminal, means unlimited. The limit itself is
// still allowed: with 50, a count of 50 passes and 51 is reported.
bool DBlock::CheckDynamicObjectLimit(int32_t count)
{
    Terminal* terminal = GetCurrentTerminal();
    const int32_t limit = terminal ? terminal->GetMaxDynamicObjectsPerBlock() : 0;
    if (limit <= 0 || count <= limit)
        return true;
    // The count comes before the limit, as the resource text expects them. The message must be set
    // before the code is evaluated and reported on the next line.
    SetValidationMessage(FormatC(LoadResString(kTooManyObjectsInBlock).c_str(), count, limit));
    return ReportCheckResult(*this, CheckValidationCode(kValidationOwnMessage));
}

} // namespace td
