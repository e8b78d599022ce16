#include "objects/blocks/DBlock.h"

#include "core/BinaryArchive.h"
#include "core/ChildSections.h"
#include "core/TextArchive.h"
#include "core/TypeRegistry.h"
#include "objects/lists/DKeyContainer.h"
#include "platform/Numbers.h"

#include <array>

namespace td {

DBlock::DBlock(int32_t blockNo)
{
    SetNo(blockNo);
    adoptKeys(std::make_unique<DKeyContainer>());
}

DBlock::~DBlock() = default;

void DBlock::adoptKeys(std::unique_ptr<DKeyContainer> keys)
{
    m_keys = std::move(keys);
    m_keys->SetParent(this);
}

bool DBlock::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& block = static_cast<DBlock&>(object);
    *ref = FieldRef();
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

void DBlock::copyHeader(const DBlock& other, bool withNumber)
{
    const int32_t before = GetSize();
    const int32_t ownNo = GetNo();
    CopyFieldList(*this, other, &DBlock::EnumerateFields);
    if (!withNumber)
        SetNo(ownNo);
    auto keys = std::make_unique<DKeyContainer>();
    keys->CopyFrom(other.GetKeyContainer());
    adoptKeys(std::move(keys));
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
    DContainer::CopyFrom(other);
    if (const auto* block = dynamic_cast<const DBlock*>(&other))
        copyHeader(*block, true);
}

bool DBlock::IsEqualTo(const DBase& other) const
{
    const auto* block = dynamic_cast<const DBlock*>(&other);
    return block && IsSameType(other) && CompareFieldList(*this, other, &DBlock::EnumerateFields) &&
           m_keys->IsEqualTo(block->GetKeyContainer());
}

void DBlock::Serialize(BinaryArchive& archive)
{
    DContainer::Serialize(archive);
    SerializeFieldList(archive, *this, &DBlock::EnumerateFields);
    if (archive.IsStoring()) {
        archive.WriteObjectMarker(true);
        // The keys are written as an object of their own, without their owner.
        m_keys->SetParent(nullptr);
        m_keys->Serialize(archive);
        m_keys->SetParent(this);
        return;
    }
    auto keys = std::make_unique<DKeyContainer>();
    if (archive.ReadObjectMarker())
        keys->Serialize(archive);
    adoptKeys(std::move(keys));
}

bool DBlock::ExportText(TextArchive& archive) const
{
    if (!DBase::ExportText(archive))
        return false;
    DBase* const keys[] = {m_keys.get()};
    return ExportChildSections(archive, keys) && ExportChildren(archive);
}

bool DBlock::ExportFields(TextArchive& archive) const
{
    return DBase::ExportFields(archive) && ExportFieldList(archive, *this, &DBlock::EnumerateFields);
}

bool DBlock::ImportText(TextArchive& archive)
{
    RemoveAll();
    if (!DBase::ImportText(archive))
        return false;
    return ImportChildSections(
        archive, [this](int32_t typeId) { return typeId == DKeyContainer::kTypeId || CanContain(typeId); },
        [this](DBase* child) {
            if (auto* keys = dynamic_cast<DKeyContainer*>(child)) {
                adoptKeys(std::unique_ptr<DKeyContainer>(keys));
                return true;
            }
            if (AddTail(child))
                return true;
            delete child;
            return false;
        });
}

bool DBlock::ImportField(TextArchive& archive)
{
    return ImportFieldList(archive, *this, &DBlock::EnumerateFields) || DContainer::ImportField(archive);
}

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
    text = FormatC("%s %u", text.c_str(), static_cast<unsigned>(GetNo()));
}

} // namespace td
