/*
 * Holds the project's text tables, finds and inserts them by number, and takes in the tables a
 * terminal sends. Lookups walk the container's children, so a position is a plain index into that
 * list. In a transfer, CheckCompile reads each message into a scratch table and then moves its
 * texts into a table of the library. Between messages m_receiving remembers which table is being
 * filled, and removing that table or emptying the library must clear it. Size, comparison and
 * removal each treat the built-in language tables specially, and not all by the same range.
 */
#include "objects/lists/DTextLibrary.h"

#include "compiler/blocks/TOTextLibraryTable.h"
#include "core/ActiveDocumentSeam.h"
#include "core/PrintContext.h"
#include "core/TypeRegistry.h"
#include "platform/StringTable.h"
#include "objects/lists/DTextLibraryTable.h"
#include "objects/lists/DTextLibraryText.h"
#include "transfer/TransferMessage.h"
#include "transfer/TransferStatus.h"

#include <algorithm>
#include <map>

namespace td {

namespace {

// "Message library", the title of the library's section.
constexpr uint32_t kMessageLibraryHeading = 17185;

// The tables compared between two libraries, by number: built-in system languages other
// than 1100 never go to the terminal, so a received library lacks them.
std::map<uint32_t, const DTextLibraryTable*> comparedTables(const DContainer& library)
{
    // Keyed by number, so the comparison does not depend on the order of the children. If two
    // tables share a number, emplace keeps the first.
    std::map<uint32_t, const DTextLibraryTable*> tables;
    std::vector<DBase*> children;
    library.CollectChildren(children);
    for (DBase* child : children) {
        const auto* table = dynamic_cast<const DTextLibraryTable*>(child);
        // The test is "greater than" the base, so 1100 is compared while 1101 to 1199 are skipped.
        if (table && !(table->GetNumber() > DTextLibraryTable::kBuiltInBase && table->IsBuiltInTable()))
            tables.emplace(table->GetNumber(), table);
    }
    return tables;
}

} // namespace

bool DTextLibrary::CanContain(int32_t typeId) const
{
    return typeId == DTextLibraryTable::kTypeId;
}

bool DTextLibrary::RemoveAll()
{
    // Dropped before the tables go, so that a later continuation message cannot reach a table that
    // is no longer in the library.
    m_receiving = nullptr;
    return DContainer::RemoveAll();
}

DTextLibraryTable* DTextLibrary::GetTableAt(int32_t position)
{
    Position where;
    return dynamic_cast<DTextLibraryTable*>(GetAtIndex(position, where));
}

// The index counts every child, also one that is not a table, so it can be passed straight to
// GetTableAt. Answers -1 when no table has the number.
int32_t DTextLibrary::GetTableIndex(uint32_t number)
{
    Position where;
    int32_t index = 0;
    for (DBase* child = GetFirst(where); child; child = GetNext(where), ++index) {
        if (auto* table = dynamic_cast<DTextLibraryTable*>(child); table && table->GetNumber() == number)
            return index;
    }
    return -1;
}

DTextLibraryTable* DTextLibrary::FindTable(uint32_t number)
{
    const int32_t index = GetTableIndex(number);
    return index < 0 ? nullptr : GetTableAt(index);
}

// Stops at the first table whose number is not below the given one. With tables 1, 5 and 9, number
// 7 stops at 9 and goes in before it; number 12 runs off the end, leaves child null and is
// appended. An existing table is returned as it is, without taking over the given fields.
DTextLibraryTable* DTextLibrary::GetOrCreateTable(const DTextLibraryTable& table)
{
    Position where;
    DBase* child = GetFirst(where);
    for (; child; child = GetNext(where)) {
        auto* existing = dynamic_cast<DTextLibraryTable*>(child);
        if (existing && existing->GetNumber() >= table.GetNumber()) {
            if (existing->GetNumber() == table.GetNumber())
                return existing;
            break;
        }
    }
    auto created = std::make_unique<DTextLibraryTable>(table.IsLanguageTable());
    created->CopyFrom(table);
    created->SetModified(true);
    DTextLibraryTable* added = created.get();
    const bool inserted = child ? InsertBefore(where, created.get()) : AddTail(created.get());
    if (!inserted)
        return nullptr;
    // Ownership passes to the container only once the insertion has worked; on failure the
    // unique_ptr still frees the copy.
    created.release();
    SetModified(true);
    SetActiveDocModified(true);
    return added;
}

// The number is copied along with the rest and the table is not moved, so the given number must
// fit this position or the ascending order GetOrCreateTable relies on is lost.
DTextLibraryTable* DTextLibrary::CopyIntoTableAt(int32_t position, const DTextLibraryTable& table)
{
    DTextLibraryTable* target = GetTableAt(position);
    if (target)
        target->CopyFrom(table);
    return target;
}

bool DTextLibrary::RemoveTableAt(int32_t position)
{
    Position where;
    if (!GetAtIndex(position, where))
        return false;
    // Forgets the table being received if it is the one removed, so that no message continues it.
    if (m_receiving == GetAt(where))
        m_receiving = nullptr;
    return RemoveAt(where);
}

void DTextLibrary::RemoveBuiltInTables()
{
    // Runs from the end, because removing a table shifts the positions after it. Here 1100 goes
    // too, unlike in the comparison.
    for (int32_t n = GetCount() - 1; n >= 0; --n) {
        if (DTextLibraryTable* table = GetTableAt(n); table && table->IsBuiltInTable())
            RemoveTableAt(n);
    }
}

void DTextLibrary::CopyFrom(const DBase& other)
{
    // Copying a library onto itself must stop here, since RemoveAll would empty the source.
    if (&other == this)
        return;
    RemoveAll();
    CopyContentsFrom(other);
    ComputeSize();
}

bool DTextLibrary::IsEqualTo(const DBase& other) const
{
    const auto* theirs = dynamic_cast<const DTextLibrary*>(&other);
    if (!theirs)
        return false;
    const auto mine = comparedTables(*this);
    const auto their = comparedTables(*theirs);
    if (mine.size() != their.size())
        return false;
    // The counts are equal at this point, so finding each of our numbers on the other side proves
    // both hold the same set.
    for (const auto& [number, table] : mine) {
        auto match = their.find(number);
        if (match == their.end() || !table->IsEqualTo(*match->second))
            return false;
    }
    return true;
}

void DTextLibrary::ComputeSize()
{
    // Each table is sized on its own, without passing its size on to the library.
    std::vector<DBase*> tables;
    CollectChildren(tables);
    for (DBase* table : tables) {
        DBase* parent = table->GetParent();
        table->SetParent(nullptr);
        table->ComputeSize();
        table->SetParent(parent);
    }
    DContainer::ComputeSize();
}

int32_t DTextLibrary::GetSize() const
{
    // Starts from the library's own size member and adds the tables outside 1100 to 1199. With
    // tables 5, 1100 and 1200, only 5 and 1200 are added.
    int32_t size = GetSizeMember();
    std::vector<DBase*> tables;
    CollectChildren(tables);
    for (DBase* child : tables) {
        const auto* table = dynamic_cast<const DTextLibraryTable*>(child);
        if (!table || !table->IsBuiltInTable())
            size += child->GetSize();
    }
    return size;
}

bool DTextLibrary::Compile(TransferMessage& message)
{
    message.status = kStatusTextLibrary;
    return DContainer::Compile(message);
}

bool DTextLibrary::CheckCompile(TransferMessage& message)
{
    message.status = kStatusTextLibrary;
    auto* converter = GetFamilyConverter<TOTextLibraryTable>(DTextLibraryTable::kTypeId);
    if (!converter)
        return true;
    // Sequence 0 opens a new table whatever was being received before; any other message continues
    // m_receiving.
    const bool first = message.GetReceiveFrame().sequence == 0;
    DTextLibraryTable* target = first ? nullptr : m_receiving;
    // A table is read whole into a copy first, so that a message that cannot be read
    // leaves the library as it was.
    DTextLibraryTable received(target ? target->IsLanguageTable() : false);
    // A continuation is read into a copy that carries the number, kind and encoding of the table
    // it continues.
    if (target) {
        received.no.SetValue(target->GetNumber());
        received.lang.SetValue(target->IsLanguageTable());
        received.uniCode.SetValue(target->IsUnicode());
    }
    // A continuation with no table to continue is not read at all and counts as not ok.
    bool ok = (first || target) && converter->Read(message, received, first);
    if (!ok && message.status < TransferStatus::FirstFinal) {
        // A table whose name cannot be read, or a message of a table left out, is passed
        // over; the upload goes on.
        if (first) {
            // Done for the first message only, so a table spread over several messages is counted
            // once.
            message.LeaveOutOfList(DTextLibraryTable::kTypeId, GetCount());
        }
        // With no table remembered, the further messages of the one left out fail the test above
        // and end up here too.
        m_receiving = nullptr;
        return false;
    }
    if (ok && !target) {
        message.currentItem = received.descr.Get();
        received.SetParent(nullptr);
        // Only the fields go into the new table; its texts follow in the loop below. If the
        // library already has this number, GetOrCreateTable returns that table and the received
        // texts are merged into it.
        DTextLibraryTable empty(received.IsLanguageTable());
        DBase::CopyFieldList(empty, received, &DTextLibraryTable::EnumerateFields);
        target = GetOrCreateTable(empty);
        ok = target != nullptr;
    }
    if (!ok) {
        message.status = kStatusReceiveFailed;
        return false;
    }
    std::vector<DBase*> texts;
    received.CollectChildren(texts);
    // Both calls keep a text already stored under the same number, so the first one received
    // stays.
    for (DBase* text : texts) {
        if (auto* lang = dynamic_cast<DTextLibraryTextLang*>(text))
            target->AddText(*lang);
        else if (auto* plain = dynamic_cast<DTextLibraryText*>(text))
            target->GetOrCreateText(*plain);
    }
    // Remembered only after the texts were handed over, for the next message with a sequence other
    // than 0.
    m_receiving = target;
    return true;
}

bool DTextLibrary::PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range)
{
    // An empty library prints nothing, not even its heading, and counts as success.
    if (GetCount() == 0)
        return true;
    if (!page.PrintDoubleSeparator() || !page.PrintHeading(LoadResString(kMessageLibraryHeading)))
        return false;
    std::vector<DBase*> tables;
    CollectChildren(tables);
    for (DBase* table : tables)
        if (!table->PrintBody(page, layout, range))
            return false;
    return true;
}

// Ties the type ids of the library, its tables and both kinds of text to factories, so that the
// registry can create them from the id alone.
void RegisterTextLibraryTypes()
{
    TypeRegistry::SetFactory(DTextLibrary::kTypeId, [] { return static_cast<DBase*>(new DTextLibrary); });
    TypeRegistry::SetFactory(DTextLibraryTable::kTypeId, [] { return static_cast<DBase*>(new DTextLibraryTable); });
    TypeRegistry::SetFactory(DTextLibraryText::kTypeId, [] { return static_cast<DBase*>(new DTextLibraryText); });
    TypeRegistry::SetFactory(DTextLibraryTextLang::kTypeId,
                             [] { return static_cast<DBase*>(new DTextLibraryTextLang); });
}

} // namespace td
