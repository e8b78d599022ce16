/*
 * Exercises a container that owns its children and stores them under a key derived from each
 * child. A small numbered text serves as the child and two small tables supply the keys, so
 * adding, iterating, sizing, copying, importing and loading can be checked without the real types.
 * The fixture registers a factory for the text's type, which the readers need to create children.
 * It also compares a global count of living texts with zero after each test, so a leak or a double
 * deletion fails the test that caused it.
 */
#include "platform/BinaryArchive.h"
#include "core/DMapContainer.h"
#include "core/SizeTracking.h"
#include "core/TextArchive.h"
#include "core/TypeRegistry.h"
#include "support/VerifyPoints.h"
#include "platform/Exceptions.h"
#include "platform/UserPrompt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace td;
using namespace td::test;

namespace {

// A stand-in for a numbered text (type 107) whose key is its number.
constexpr int32_t kText = 107;

// Raised by the constructor and lowered by the destructor of NumberedText; the fixture expects 0
// after each test.
int g_liveTexts = 0;

// Child object whose number is its only listed field. Copying, comparing, storing and text
// exchange combine the DBase part with the list from EnumerateFields, so a new field has to be
// added there to take part in them.
class NumberedText : public DBase {
public:
    class NoField : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "No"; }
    };

    // The defaults let the factory and CreateNew build an empty text, whose number is then filled
    // in by a load or a copy.
    explicit NumberedText(uint32_t number = 0, int32_t size = 0)
    {
        ++g_liveTexts;
        no.SetValue(number);
        SetSizeMember(size);
    }
    ~NumberedText() override { --g_liveTexts; }

    // The size a converter would compute.
    void ComputeSize() override { SetSizeMember(no.GetValue() == 1 ? 10 : 0); }
    // Returns a plain public member, so a test can make a single text unsupported.
    bool IsSupportedByTerminal() const override { return supported; }
    bool supported = true;

    // Called with an index n: 0 yields the number, and other values yield false with an empty ref,
    // which ends the list. The ref points into the object itself, so reading through it changes
    // that object.
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref)
    {
        *ref = FieldRef();
        if (n != 0)
            return false;
        ref->field = &static_cast<NumberedText&>(object).no;
        return true;
    }
    int32_t GetTypeId() const override { return kText; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<NumberedText>(); }
    void CopyFrom(const DBase& other) override
    {
        CopyBaseFrom(other);
        CopyFieldList(*this, other, &NumberedText::EnumerateFields);
    }
    // The document text is compared separately because it is not in the field list. The size is
    // left out, so texts that differ only in size are equal.
    bool IsEqualTo(const DBase& other) const override
    {
        return IsSameType(other) && CompareFieldList(*this, other, &NumberedText::EnumerateFields) &&
               GetDoc().Get() == other.GetDoc().Get();
    }
    // Serves both storing and loading, so the base part has to come first in both directions.
    void Serialize(BinaryArchive& archive) override
    {
        DBase::Serialize(archive);
        SerializeFieldList(archive, *this, &NumberedText::EnumerateFields);
    }
    bool ExportFields(TextArchive& archive) const override
    {
        return DBase::ExportFields(archive) && ExportFieldList(archive, *this, &NumberedText::EnumerateFields);
    }
    // Tries the text's own fields first and hands anything else, such as the document text, to the
    // base class.
    bool ImportField(TextArchive& archive) override
    {
        return ImportFieldList(archive, *this, &NumberedText::EnumerateFields) || DBase::ImportField(archive);
    }

    NoField no;
};

// A stand-in text table keyed by text number.
class TextTable : public DMapContainer {
public:
    // The type is checked before the cast; a child of another type gets key -1.
    int32_t GetKeyOf(const DBase& child) const override
    {
        return child.GetTypeId() == kText ? int32_t(static_cast<const NumberedText&>(child).no.GetValue())
                                          : -1;
    }
    bool CanContain(int32_t typeId) const override { return typeId == kText; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<TextTable>(); }
};

// A negative key for texts whose number says so.
class SignedTextTable : public TextTable {
public:
    // Numbers from 1000 up are negated, so text 1000 is stored under -1000, while text 2 keeps key
    // 2.
    int32_t GetKeyOf(const DBase& child) const override
    {
        const int32_t key = TextTable::GetKeyOf(child);
        return key >= 1000 ? -key : key;
    }
};

// Returns a raw pointer for a container to take over through Add or AddNoSize; a text not handed
// over would fail the count in TearDown.
NumberedText* text(uint32_t number, int32_t size = 0, const std::string& doc = std::string())
{
    auto* t = new NumberedText(number, size);
    t->GetDoc().SetText(doc);
    return t;
}

// Walks with the table's own iteration and so moves its current key, which FindUnusedKey and
// RemoveCurrent depend on.
std::vector<uint32_t> keyOrder(DMapContainer& map)
{
    std::vector<uint32_t> numbers;
    for (DBase* child = map.GetFirst(); child; child = map.GetNext())
        numbers.push_back(static_cast<NumberedText*>(child)->no.GetValue());
    return numbers;
}

class MapContainerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The previous factory is kept so that TearDown can restore it. The cast gives the lambda
        // the return type DBase*, which its conversion to the factory's function pointer needs.
        m_previous = TypeRegistry::SetFactory(kText, [] { return static_cast<DBase*>(new NumberedText); });
        DBase::ResetImportCache();
    }
    void TearDown() override
    {
        TypeRegistry::SetFactory(kText, m_previous);
        // Runs after the test body has ended, when its local tables are already destroyed, so a
        // text still counted here has lost its owner.
        EXPECT_EQ(g_liveTexts, 0) << "texts leaked or deleted twice";
    }

private:
    ObjectFactory m_previous = nullptr;
};

// Uses the base class's key and serves as a parent that receives the size changes of a nested
// table.
class Holder : public DMapContainer {};

TEST_F(MapContainerTest, KeyOrderIterationIsAscending)
{
    TextTable table;
    EXPECT_EQ(table.GetFirst(), nullptr);
    for (uint32_t number : {5u, 1u, 3u})
        ASSERT_TRUE(table.Add(text(number)));
    EXPECT_EQ(keyOrder(table), (std::vector<uint32_t>{1, 3, 5}));
    EXPECT_EQ(table.Lookup(3)->GetParent(), &table);
    EXPECT_EQ(table.Lookup(4), nullptr);

    // GetFirst stands at key 1 and GetNext moves to 3, so RemoveCurrent takes out the middle text.
    table.GetFirst();
    table.GetNext();
    EXPECT_EQ(static_cast<NumberedText*>(table.GetCurrent())->no.GetValue(), 3u);
    EXPECT_TRUE(table.RemoveCurrent());
    EXPECT_EQ(keyOrder(table), (std::vector<uint32_t>{1, 5}));
}

TEST_F(MapContainerTest, NegativeKeysNeverStallTheIteration)
{
    // Stepping upward from the last key looking for a counted child under a negative key
    // used to run on without end.
    SignedTextTable table;
    // This text lands under -1000: it is counted in GetCount but does not appear in the key
    // iteration.
    table.Add(text(1000));
    table.Add(text(2));
    EXPECT_EQ(keyOrder(table), (std::vector<uint32_t>{2}));
    EXPECT_EQ(table.GetCount(), 2);
}

TEST_F(MapContainerTest, AddOverAnExistingKeyReplacesAndDeletesTheOldChild)
{
    // The old child used to stay alive without an owner and its size was counted twice.
    Holder holder;
    // The holder takes ownership; were the table not deleted with it, its texts would fail the
    // leak check.
    auto* table = new TextTable;
    holder.Add(table);  // the holder keys every child under -1
    table->Add(text(1, 10, "old"));
    table->Add(text(2, 5));
    ASSERT_EQ(holder.GetSize(), 15);
    ASSERT_TRUE(table->Add(text(1, 4, "new")));
    EXPECT_EQ(table->GetCount(), 2);
    EXPECT_EQ(table->Lookup(1)->GetDoc().Get(), "new");
    // The old size goes out as the new one comes in: 15 - 10 + 4 = 9, and the holder follows.
    EXPECT_EQ(table->GetSize(), 9);
    EXPECT_EQ(holder.GetSize(), 9);
    // Adding the stored child again changes nothing.
    EXPECT_TRUE(table->Add(table->Lookup(2)));
    EXPECT_EQ(holder.GetSize(), 9);
}

TEST_F(MapContainerTest, RemoveTakesOnlyTheStoredChild)
{
    TextTable table;
    table.Add(text(1, 3));
    // Lives on the stack, so Remove has to compare the pointer and not just the key; deleting this
    // object would be an error.
    NumberedText stranger(1);  // same key, not stored
    EXPECT_FALSE(table.Remove(&stranger));
    EXPECT_FALSE(table.Remove(nullptr));
    EXPECT_EQ(table.GetSize(), 3);
    EXPECT_TRUE(table.Remove(table.Lookup(1)));
    EXPECT_EQ(table.GetSize(), 0);
    EXPECT_EQ(table.GetCount(), 0);
}

TEST_F(MapContainerTest, SizeAccountingFollowsTheSwitchAndStaysAboveZero)
{
    Holder holder;
    auto* table = new TextTable;
    holder.Add(table);
    {
        // With tracking off, the size of 10 reaches neither the table nor the holder.
        SizeTrackingScope off(false);
        table->Add(text(1, 10));
        EXPECT_EQ(holder.GetSize(), 0);
    }
    // Recalculates from the children up: NumberedText::ComputeSize gives 10 for number 1, which
    // makes up for the untracked insertion.
    holder.ComputeSize();
    EXPECT_EQ(holder.GetSize(), 10);
    // 10 - 50 would be -40; both the table and its parent stop at 0.
    table->AddSize(-50);
    EXPECT_EQ(table->GetSize(), 0);
    EXPECT_EQ(holder.GetSize(), 0);
    // Stores the text but leaves its size of 7 out of the total.
    table->AddNoSize(text(2, 7));
    EXPECT_EQ(table->GetSize(), 0);
}

TEST_F(MapContainerTest, FindUnusedKeyPrefersTheIterationKeyThenTheLowest)
{
    TextTable table;
    EXPECT_EQ(table.FindUnusedKey(), 0);  // never the key -1 of an unstarted iteration
    for (uint32_t number : {0u, 1u, 2u, 4u})
        table.Add(text(number));
    // No iteration has started, so the search begins at 0 and passes 0, 1 and 2 to the first gap.
    EXPECT_EQ(table.FindUnusedKey(), 3);
    table.Add(text(3));
    // The iteration stands at key 3 now (used), so the search starts at 0.
    EXPECT_EQ(table.FindUnusedKey(), 5);
    // A free current key is taken as it is, lowered to the count plus one.
    TextTable sparse;
    sparse.Add(text(10));
    sparse.Add(text(20));
    sparse.GetFirst();
    sparse.GetNext();  // current key 20, above the count plus one (3)
    EXPECT_EQ(sparse.FindUnusedKey(), 3);
}

TEST_F(MapContainerTest, WalksFollowTheHashTableOrder)
{
    // Buckets ascending (key / 16 modulo 9941), the entry added last first in a bucket.
    TextTable table;
    // Key 40 falls into bucket 2, 17 into bucket 1 and the others into bucket 0, where 1, 2,
    // 159056 come out in reverse order of insertion.
    for (uint32_t number : {40u, 1u, 2u, 159056u, 17u})
        table.Add(text(number));
    std::vector<DBase*> children;
    table.CollectChildren(children);
    std::vector<uint32_t> numbers;
    for (DBase* child : children)
        numbers.push_back(static_cast<NumberedText*>(child)->no.GetValue());
    // 159056 / 16 = 9941, which falls into bucket 0 with 1 and 2.
    EXPECT_EQ(numbers, (std::vector<uint32_t>{159056, 2, 1, 17, 40}));
}

TEST_F(MapContainerTest, TextRoundTripInsertsByKey)
{
    TextTable table;
    for (uint32_t number : {7u, 3u, 300u})
        table.Add(text(number, 0, "text " + std::to_string(number)));
    TextArchive writer;
    writer.OpenMemoryWrite();
    ASSERT_TRUE(table.ExportText(writer));

    TextTable read;
    read.Add(text(99));  // emptied by the import
    TextArchive reader;
    reader.OpenMemoryRead(writer.GetWrittenText());
    // ImportText expects the reader to stand inside the container's level already, which takes the
    // two NextLine calls and EnterLevel.
    reader.NextLine();
    reader.NextLine();
    reader.EnterLevel();
    ASSERT_TRUE(read.ImportText(reader));
    EXPECT_EQ(keyOrder(read), (std::vector<uint32_t>{3, 7, 300}));
    // Equality includes the document texts, so this covers more than the keys checked above.
    EXPECT_TRUE(read.IsEqualTo(table));
}

TEST_F(MapContainerTest, DuplicateNumbersInAFileKeepTheLastText)
{
    TextTable table;
    TextArchive reader;
    // Both sections carry number 4, so the second replaces the first as Add does; the fixture's
    // count shows that the first was deleted.
    reader.OpenMemoryRead("[Container]\n\n    [[Text library text]]\n    No=4\n    Doc=first\n"
                          "\n    [[Text library text]]\n    No=4\n    Doc=second\n");
    reader.NextLine();
    reader.NextLine();
    reader.EnterLevel();
    ASSERT_TRUE(table.ImportText(reader));
    ASSERT_EQ(table.GetCount(), 1);
    EXPECT_EQ(table.Lookup(4)->GetDoc().Get(), "second");
}

TEST_F(MapContainerTest, CopyAndCompare)
{
    TextTable table;
    for (uint32_t number : {1u, 2u, 3u})
        table.Add(text(number, 1, "t"));
    TextTable copy;
    copy.CopyFrom(table);
    EXPECT_EQ(copy.GetCount(), 3);
    // The copy holds children of its own; shared pointers would be deleted by both tables.
    EXPECT_NE(copy.Lookup(2), table.Lookup(2));
    EXPECT_TRUE(copy.IsEqualTo(table));

    copy.Lookup(3)->GetDoc().SetText("changed");
    EXPECT_FALSE(copy.IsEqualTo(table));
    // Removing the changed text leaves equal children but 2 against 3, so the count alone must
    // make the tables differ.
    copy.Remove(copy.Lookup(3));
    EXPECT_FALSE(copy.IsEqualTo(table));
}

TEST_F(MapContainerTest, ComparingDifferentCountsReportsTheDifference)
{
    TextTable two;
    TextTable three;
    for (uint32_t number : {1u, 2u}) {
        two.Add(text(number));
        three.Add(text(number));
    }
    three.Add(text(3));
    VerifyScope scope(true);
    EXPECT_FALSE(two.CompareContents(three));
    ASSERT_FALSE(VerifyMessages().empty());
    // The count has to be reported first, ahead of any message about single children.
    EXPECT_EQ(VerifyMessages().front(), "Different number of objects");
}

TEST_F(MapContainerTest, TerminalChangeRemovesUnsupportedChildrenAndSaysSo)
{
    TextTable table;
    for (uint32_t number : {1u, 2u, 3u})
        table.Add(text(number));
    // The result tells whether something is unsupported, and the argument whether it is really
    // removed. With all texts supported the answer is false.
    EXPECT_FALSE(table.OnTerminalChange(true));
    static_cast<NumberedText*>(table.Lookup(2))->supported = false;
    // A test run removes nothing.
    EXPECT_TRUE(table.OnTerminalChange(false));
    EXPECT_EQ(table.GetCount(), 3);
    EXPECT_TRUE(table.OnTerminalChange(true));
    EXPECT_EQ(keyOrder(table), (std::vector<uint32_t>{1, 3}));
    TextTable empty;
    EXPECT_FALSE(empty.OnTerminalChange(true));
}

TEST_F(MapContainerTest, EqualMapsCompareEqualWhateverTheirInsertionOrder)
{
    // Keys 1 and 2 share a hash bucket, so the two maps walk in different orders; pairing
    // by walk order used to call them different.
    TextTable forward;
    TextTable backward;
    forward.Add(text(1));
    forward.Add(text(2));
    backward.Add(text(2));
    backward.Add(text(1));
    // Compared both ways, since each table in turn leads the comparison.
    EXPECT_TRUE(forward.IsEqualTo(backward));
    EXPECT_TRUE(backward.IsEqualTo(forward));
}

TEST_F(MapContainerTest, CapacityMessageOnceTheMapIsFull)
{
    ScriptedUserPrompt prompt;
    UserPromptScope scope(prompt);
    TextTable table;
    {
        SizeTrackingScope off(false);
        // Fills keys 0 to 65535 with AddNoSize.
        for (uint32_t number = 0; number < 65536; ++number)
            table.AddNoSize(text(number));
    }
    // The 65536th insertion finds 65535 children: no message yet.
    EXPECT_TRUE(prompt.Asked().empty());
    // This insertion finds 65536 children and the next 65537, so each one asks. The message does
    // not stop them: 65536 + 2 = 65538.
    table.Add(text(70000));
    table.Add(text(70001));
    ASSERT_EQ(prompt.Asked().size(), 2u);
    EXPECT_EQ(prompt.Asked()[0].text, "FATAL! You have reached 100% of the max amount of multilanguage texts!");
    EXPECT_EQ(prompt.Asked()[0].icon, UserPrompt::Icon::Information);
    EXPECT_EQ(table.GetCount(), 65538);
}

TEST_F(MapContainerTest, BinaryArchiveRoundTripAndTruncation)
{
    TextTable table;
    for (uint32_t number : {9u, 4u, 16u})
        table.Add(text(number, 0, "doc " + std::to_string(number)));
    // An archive made without bytes stores; one made from bytes, as below, loads.
    BinaryArchive store;
    table.Serialize(store);

    TextTable loaded;
    loaded.Add(text(1));  // emptied by the load
    BinaryArchive load(store.GetBytes());
    loaded.Serialize(load);
    EXPECT_EQ(keyOrder(loaded), (std::vector<uint32_t>{4, 9, 16}));
    EXPECT_TRUE(loaded.IsEqualTo(table));
    // The parent is not taken from the bytes as a pointer; loading has to attach each child to the
    // new table.
    EXPECT_EQ(loaded.Lookup(9)->GetParent(), &loaded);

    // A cut archive throws and leaves no text without an owner.
    for (size_t cut = 0; cut < store.GetBytes().size(); cut += 5) {
        // A fresh table for each cut, starting with an empty archive. Texts created before the
        // throw must be freed with it, which the fixture's count checks.
        TextTable partial;
        BinaryArchive truncated(store.GetBytes().substr(0, cut));
        EXPECT_THROW(partial.Serialize(truncated), ArchiveException) << cut;
    }
}

TEST_F(MapContainerTest, BinaryArchiveRefusesAChildOfATypeTheMapCannotHold)
{
    // The load used to create any child the registry knew, whatever the map could hold.
    TextTable table;
    table.Add(text(9));
    BinaryArchive store;
    table.Serialize(store);
    std::string bytes = store.GetBytes();
    // The explicit length is needed because the literal contains zero bytes, at the first of which
    // a plain string constructor would stop.
    const std::string keyAndType("\x09\0\0\0\x6b\0\0\0", 8);  // key 9, type 107
    const size_t at = bytes.find(keyAndType);
    ASSERT_NE(at, std::string::npos);
    // Offset 4 is the low byte of the little-endian type, so 107 becomes 18 while the key stays 9.
    // CanContain accepts only 107, so the load has to throw.
    bytes[at + 4] = 18;  // a plain container, which the registry creates

    TextTable loaded;
    BinaryArchive load(bytes);
    EXPECT_THROW(loaded.Serialize(load), ArchiveException);
}

} // namespace
