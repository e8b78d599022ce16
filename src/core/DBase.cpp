/*
 * Gives project objects their common behaviour: copying, comparing, archiving, text import and
 * export, compiling and sizing. Most of it rests on enumerators, functions that hand out an
 * object's fields by number, and on static walkers that run one operation over such a list. An
 * object may own a function container, which is treated as another DBase and is drawn into most
 * operations after the object's own fields. The text import also shares one cache of expected
 * fields among all objects.
 */
#include "core/DBase.h"

#include "platform/BinaryArchive.h"
#include "core/ColorSchemeWalker.h"
#include "core/FuncContainerSeam.h"
#include "core/FunctionNumberScope.h"
#include "core/IOFieldWalkers.h"
#include "core/ObjectConverter.h"
#include "core/PrintWalker.h"
#include "core/Progress.h"
#include "core/ProjectSeam.h"
#include "core/TextArchive.h"
#include "core/TypeRegistrySeam.h"
#include "core/VerifySeam.h"
#include "platform/Exceptions.h"

#include <algorithm>
#include <iterator>

namespace td {

namespace {

// The field-matching cache of ImportFieldList: for the enumerators last used, the object
// each last read and the number of the field it expects next. A file lists an object's
// fields in their order, so the expected field takes most lines at the first try, and a
// new object starts again at its first field. The entries cover deep class chains.
struct ImportCacheEntry {
    FieldEnumerator enumerator = nullptr;
    // Only compared, never followed, so it may outlive its object. Should a new object get the
    // same address, expected may start off wrong, and the full search in ImportFieldList still
    // finds the field.
    const DBase* object = nullptr;
    int expected = 0;
};
ImportCacheEntry g_importCache[8];

ImportCacheEntry* findImportCacheEntry(FieldEnumerator enumerator)
{
    for (ImportCacheEntry& entry : g_importCache)
        if (entry.enumerator == enumerator)
            return &entry;
    return nullptr;
}

// A new entry in front; the one used longest ago makes room.
ImportCacheEntry& addImportCacheEntry(FieldEnumerator enumerator)
{
    // Entries 0 to 6 move to 1 to 7, from the back because the ranges overlap; a forward copy
    // would fill the table with entry 0. A hit does not move its entry, so the one that drops out
    // is the one added first.
    std::copy_backward(std::begin(g_importCache), std::end(g_importCache) - 1, std::end(g_importCache));
    g_importCache[0] = ImportCacheEntry{enumerator, nullptr, 0};
    return g_importCache[0];
}

// Null stays null, so an unset container can be passed.
DBase* asBase(DFuncContainer* functions)
{
    return functions ? &FuncContainerAsBase(*functions) : nullptr;
}

} // namespace

void FuncContainerDeleter::operator()(DFuncContainer* functions) const
{
    delete asBase(functions);
}

DBase::DBase()
{
    DBase::Init();
}

// Takes over nothing from the source: the new object starts as from the default constructor, and
// contents come only through CopyFrom.
DBase::DBase(const DBase&) : DBase() {}

DBase::~DBase()
{
    m_marker = kMarkerDestroyed;
}

// ---- the fixed operations -----------------------------------------------------------

void DBase::Serialize(BinaryArchive& archive)
{
    // The record has no tags, so loading must read in the order of storing: fields, function flag,
    // size, parent marker, then the functions.
    SerializeFieldList(archive, *this, &DBase::EnumerateFields);
    if (archive.IsStoring()) {
        archive.WriteInt32(m_functions ? 1 : 0);
        archive.WriteInt32(GetSize());
        // Only whether there was a parent is kept; a loaded object starts detached.
        archive.WriteObjectMarker(m_parent != nullptr);
        // Storing advances the progress by the object's size, loading sets it to the bytes
        // consumed.
        OffsetCurrentProgressPos(m_size);
        if (m_functions)
            asBase(m_functions.get())->Serialize(archive);
        return;
    }
    m_parent = nullptr;
    const int32_t hasFunctions = archive.ReadInt32();
    const int32_t storedSize = archive.ReadInt32();
    // A compiled size is never negative; a negative one is a damaged record, not a size.
    if (storedSize < 0)
        throw ArchiveException(ArchiveException::BadSchema,
                               "the archive holds a negative object size");
    // AddSize takes a change and not a value: with 40 kept and 100 stored it gets 60.
    AddSize(storedSize - GetSize());
    // Read only to move past the marker.
    archive.ReadObjectMarker();
    SetCurrentProgressPos(int64_t(archive.GetPosition()));
    if (hasFunctions == 1) {
        // A container that could own another would let a record nest functions to any depth.
        if (GetTypeId() == TypeId::FuncContainer)
            throw ArchiveException(ArchiveException::BadSchema,
                                   "the archive gives functions to a function container");
        FuncContainerPtr functions(CreateFuncContainer());
        if (!functions)
            throw ArchiveException(ArchiveException::BadClass,
                                   "the archive holds functions that cannot be created");
        // The local pointer still owns the container here, so it is deleted if reading throws; it
        // is attached only when complete.
        asBase(functions.get())->Serialize(archive);
        SetFunctions(std::move(functions));
    }
}

void DBase::Init()
{
    // The other flag bits keep their values.
    m_flags = (m_flags & ~kFlagModified) | kFlagValid;
    m_marker = kMarkerAlive;
    m_parent = nullptr;
    m_size = 0;
    m_functions.reset();
}

void DBase::CopyFrom(const DBase& other)
{
    CopyBaseFrom(other);
}

void DBase::AddSize(int32_t) {}

bool DBase::IsSupportedByTerminal() const
{
    // These two types count as supported even without a converter.
    const int32_t type = GetTypeId();
    if (type == TypeId::TxStaticString || type == TypeId::TextStrip)
        return true;
    return GetConverterForType(type) != nullptr;
}

bool DBase::Check(DBase*)
{
    return true;
}

bool DBase::CheckSelf()
{
    return Check(this);
}

bool DBase::IsEqualTo(const DBase& other) const
{
    // Looks at the type only; fields are compared by CompareFieldList.
    return IsSameType(other);
}

const char* DBase::GetKeyword() const
{
    return GetTypeKeyword(GetTypeId());
}

bool DBase::ExportText(TextArchive& archive) const
{
    // A cancel in the progress window does not stop an export.
    OffsetCurrentProgressPos(GetTypeId() == TypeId::TxStaticString ? GetSize() : m_size);
    const char* keyword = GetKeyword();
    bool result = archive.WriteSection(keyword ? keyword : "");
    // The call stands before "&& result" so that the fields are written even after a failed
    // section line, while the failure is still reported.
    result = ExportFields(archive) && result;
    if (m_functions) {
        archive.EnterLevel();
        result = asBase(m_functions.get())->ExportText(archive) && result;
        archive.LeaveLevel();
    }
    return result;
}

bool DBase::ExportFields(TextArchive& archive) const
{
    return ExportFieldList(archive, *this, &DBase::EnumerateFields);
}

// Expects the archive just past the object's section line. A line that no field takes is passed
// over, and the answer is true in every case. On return the archive stands at its end or at the
// first section not used here, so child sections are left to the caller.
bool DBase::ImportText(TextArchive& archive)
{
    while (!archive.IsEof() && !archive.IsSectionLine()) {
        if (!archive.IsBlankLine())
            ImportField(archive);
        archive.NextLine();
    }
    // A function container has no functions of its own: a function section after its
    // fields is left to its owner, so such sections cannot nest without end.
    if (archive.IsEof() || GetTypeId() == TypeId::FuncContainer ||
        GetTypeIdOfKeyword(archive.GetSectionKeyword()) != TypeId::FuncContainer)
        return true;
    FuncContainerPtr functions(CreateFuncContainer());
    if (!functions) {
        // Without a function container the section and everything in it are skipped.
        archive.SkipSection();
        return true;
    }
    archive.NextLine();
    archive.EnterLevel();
    // Kept because the next line moves the ownership away.
    DFuncContainer* raw = functions.get();
    // Attached before its text is read, unlike in Serialize, so the container already has its
    // parent during the import.
    SetFunctions(std::move(functions));
    asBase(raw)->ImportText(archive);
    archive.LeaveLevel();
    return true;
}

bool DBase::ImportField(TextArchive& archive)
{
    return ImportFieldList(archive, *this, &DBase::EnumerateFields);
}

bool DBase::Compile(TransferMessage& message)
{
    ObjectConverter* converter = GetConverterForType(GetTypeId());
    const bool hasFunctions = m_functions && GetFuncContainerChildCount(*m_functions) > 0;
    // A number is drawn only when there are functions to put, and the scope covers both Put calls
    // below.
    FunctionNumberScope number(*this, hasFunctions ? NextProjectFunctionNumber() : 0);
    // A type without a converter has nothing to put and counts as success.
    bool result = converter ? converter->Put(message, *this) != 0 : true;
    // An empty function container is not put.
    if (hasFunctions && result) {
        if (ObjectConverter* functionConverter = GetConverterForType(TypeId::FuncContainer))
            result = functionConverter->Put(message, *asBase(m_functions.get())) != 0;
    }
    return result;
}

bool DBase::CheckCompile(TransferMessage& message)
{
    ObjectConverter* converter = GetConverterForType(GetTypeId());
    return !converter || converter->Get(message, *this) != 0;
}

std::unique_ptr<DBase> DBase::CreateNew() const
{
    return std::unique_ptr<DBase>(CreateObjectOfType(GetTypeId()));
}

void DBase::GetTypeDisplayName(std::string& name) const
{
    name = td::GetTypeDisplayName(GetTypeId());
}

bool DBase::OnTerminalChange(bool)
{
    return false;
}

bool DBase::ConvertIOToNewDriver()
{
    return ConvertIOFields(*this);
}

// Own compiled size plus that of the functions: 20 and 12 give 32. The functions compute theirs
// first, so the sum does not use an old value. m_size is set directly, without AddSize.
void DBase::ComputeSize()
{
    ObjectConverter* converter = GetConverterForType(GetTypeId());
    m_size = converter ? converter->GetCompiledSize(*this) : 0;
    if (m_functions) {
        DBase* functions = asBase(m_functions.get());
        functions->ComputeSize();
        m_size += functions->GetSize();
    }
}

FieldEnumerator DBase::GetFieldEnumerator(int32_t level) const
{
    // The null answer is what ends level walks such as ApplyColorSchemeFields.
    return IsOwnFieldLevel(level) ? &DBase::EnumerateFields : nullptr;
}

bool DBase::AddDiagramReferences(BlockReferenceSink& diagram)
{
    // Events among the attached functions jump through the macros they run.
    return m_functions && asBase(m_functions.get())->AddDiagramReferences(diagram);
}

bool DBase::CollectIOReferences(CRefIOTable& table)
{
    return CollectIOFieldReferences(*this, table);
}

bool DBase::ApplyColorScheme()
{
    return ApplyColorSchemeFields(*this);
}

bool DBase::Print(PrintContext& page, CPageData& layout, const PrintRange& range)
{
    return PrintObject(*this, page, layout, range);
}

bool DBase::PrintBody(PrintContext&, CPageData&, const PrintRange&)
{
    return true;
}

bool DBase::PrintStartsNewPage(PrintContext&, const PrintRange&)
{
    return false;
}

bool DBase::PrintKeepsTogether(PrintContext&, const PrintRange&)
{
    return false;
}

bool DBase::IsInPrintRange(PrintContext&, const PrintRange&)
{
    return true;
}

// ---- fields -----------------------------------------------------------------------

bool DBase::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    *ref = FieldRef();
    // The numbers must run without gaps, since the walkers stop at the first false. Their order is
    // also the order of the archive record and of the exported text, so moving a case changes
    // both.
    switch (n) {
    case 0: ref->field = &object.m_createTime; return true;
    case 1: ref->field = &object.m_modTime; return true;
    case 2: ref->field = &object.m_doc; return true;
    case 3: ref->field = &object.m_objectId; return true;
    default: return false;
    }
}

void DBase::SetModified(bool on)
{
    if (!on) {
        m_flags &= ~kFlagModified;
        return;
    }
    // Setting the flag marks and stamps the object and every parent above it; clearing it, above,
    // touches this object alone.
    for (DBase* object = this; object; object = object->m_parent) {
        object->m_flags |= kFlagModified;
        object->m_modTime.Stamp();
    }
}

void DBase::SetValid(bool valid)
{
    m_flags = valid ? (m_flags | kFlagValid) : (m_flags & ~kFlagValid);
}

void DBase::CopyBaseFrom(const DBase& other)
{
    // Copying onto itself would otherwise have the function container copy from itself too.
    if (&other == this)
        return;
    CopyFieldList(*this, other, &DBase::EnumerateFields);
    // A source without functions leaves any functions already here in place.
    if (!other.m_functions)
        return;
    // Null when no container could be created; the fields are then copied without the functions.
    if (DFuncContainer* functions = GetOrCreateFunctions())
        asBase(functions)->CopyFrom(*asBase(other.m_functions.get()));
}

DFuncContainer* DBase::GetOrCreateFunctions()
{
    if (!m_functions)
        SetFunctions(FuncContainerPtr(CreateFuncContainer()));
    return m_functions.get();
}

void DBase::SetFunctions(FuncContainerPtr functions)
{
    // Deletes the container held before; a null argument just removes it.
    m_functions = std::move(functions);
    if (m_functions)
        asBase(m_functions.get())->SetParent(this);
}

// ---- field-list walkers -------------------------------------------------------------

void DBase::CopyFieldList(DBase& dst, const DBase& src, FieldEnumerator enumerator)
{
    // Enumerators take a mutable object; the source is only read from.
    DBase& source = const_cast<DBase&>(src);
    FieldRef to;
    FieldRef from;
    // Fields are paired by number, so both objects must suit the same enumerator.
    for (int n = 0; enumerator(dst, n, &to) && enumerator(source, n, &from); ++n)
        to.field->CopyFrom(*from.field);
}

bool DBase::CompareFieldList(const DBase& a, const DBase& b, FieldEnumerator enumerator)
{
    DBase& first = const_cast<DBase&>(a);
    DBase& second = const_cast<DBase&>(b);
    bool result = true;
    FieldRef left;
    FieldRef right;
    for (int n = 0; enumerator(first, n, &left) && enumerator(second, n, &right); ++n) {
        // Whether a field takes part is decided by the left object alone.
        if (!left.inCompare || !left.field->IsSupported() || left.field->IsEqual(*right.field))
            continue;
        // One difference is enough unless every difference is to be recorded.
        if (!IsValidateAll())
            return false;
        std::string typeName;
        a.GetTypeDisplayName(typeName);
        AddVerifyPoint(std::string(left.field->GetKeyword()) + ":[" + left.field->GetTextValue() +
                           "] != [" + right.field->GetTextValue() + "]",
                       typeName, &a);
        result = false;
    }
    return result;
}

void DBase::SerializeFieldList(BinaryArchive& archive, DBase& object, FieldEnumerator enumerator)
{
    FieldRef ref;
    // Storing and loading skip the same fields, which keeps the two in step.
    for (int n = 0; enumerator(object, n, &ref); ++n)
        if (ref.inArchive)
            ref.field->Serialize(archive);
}

bool DBase::ExportFieldList(TextArchive& archive, const DBase& object, FieldEnumerator enumerator)
{
    DBase& source = const_cast<DBase&>(object);
    const int32_t type = object.GetTypeId();
    // Block names are written even where the terminal does not use them.
    const bool isBlock =
        type == TypeId::GraphicBlock || type == TypeId::SystemBlock || type == TypeId::TextBlock;
    FieldRef ref;
    for (int n = 0; enumerator(source, n, &ref); ++n) {
        if (!ref.inText)
            continue;
        if (!ref.field->IsSupported() && !(isBlock && ref.field->IsFieldKind(FieldKind::Name)))
            continue;
        if (!ref.field->Export(archive, ref.index))
            return false;
    }
    return true;
}

// Offers the current line to the expected field first, then to all others from the start. If a
// file holds fields 0, 1 and 3, the first two are taken at once; for the third line field 2
// refuses, the search finds 3, and 4 is expected next. False when no field takes the line, and the
// cache then keeps its expectation.
bool DBase::ImportFieldList(TextArchive& archive, DBase& object, FieldEnumerator enumerator)
{
    FieldRef ref;
    ImportCacheEntry* entry = findImportCacheEntry(enumerator);
    // Equals no field number, so without a cache entry the search below leaves out nothing.
    int tried = -1;
    if (entry) {
        if (entry->object != &object) {
            entry->object = &object;
            entry->expected = 0;
        }
        // The expected field must exist and take part in text import before it is
        // offered the line; otherwise the search below decides.
        tried = entry->expected;
        if (enumerator(object, tried, &ref) && ref.inText && ref.field->Import(archive, ref.index)) {
            ++entry->expected;
            return true;
        }
    }
    for (int n = 0; enumerator(object, n, &ref); ++n) {
        // The field tried above has already refused this line.
        if (n == tried || !ref.inText)
            continue;
        if (ref.field->Import(archive, ref.index)) {
            // An entry is made only on a match, so an enumerator whose fields never take a line
            // pushes no other out.
            if (!entry)
                entry = &addImportCacheEntry(enumerator);
            entry->object = &object;
            entry->expected = n + 1;
            return true;
        }
    }
    return false;
}

// Costs only time: the next line of each object is searched from field 0 again.
void DBase::ResetImportCache()
{
    for (ImportCacheEntry& entry : g_importCache)
        entry = ImportCacheEntry();
}

// The result of the export is not looked at, so after a failure the text holds whatever was
// written.
std::string ExportedObjectText(const DBase& object)
{
    TextArchive archive;
    archive.OpenMemoryWrite();
    object.ExportText(archive);
    archive.Close();
    return archive.GetWrittenText();
}

} // namespace td
