/*
 * Checks how a DContainer orders, sizes, imports, copies and checks its children. TestChild is a
 * child whose answers a test can set, and AlarmList is a container that takes only certain types.
 * Text import creates children through TypeRegistry, so the fixture puts factories for both child
 * types there and restores the previous ones afterwards. TestChild counts its live instances in
 * g_liveChildren, and TearDown expects none to be left, which turns a leak or a double delete in
 * any test into a failure. The helpers move objects through an in-memory TextArchive and reduce a
 * container to the list of its tags.
 */
#include "core/DContainer.h"
#include "core/DFuncContainer.h"
#include "core/SizeTracking.h"
#include "core/TextArchive.h"
#include "core/TypeRegistry.h"
#include "core/TypeRegistrySeam.h"
#include "support/VerifyPoints.h"
#include "support/TestPoints.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace td;
using namespace td::test;

namespace {

// Stand-ins for project object types built in other folders: an "Alarm" (type 6) and a
// "Key" (type 8), told apart by a tag kept in the documentation text.
constexpr int32_t kAlarm = 6;
// AlarmList::CanContain refuses this type, which the import test uses to get a section that can be
// created but not added.
constexpr int32_t kKey = 8;

// Raised by the constructor of TestChild and lowered by its destructor. Within a test it tells how
// many children still exist, for example 1 after an import that kept one child and dropped
// another.
int g_liveChildren = 0;

class TestChild : public DBase {
public:
    explicit TestChild(int32_t type = kAlarm, const std::string& tag = std::string()) : m_type(type)
    {
        ++g_liveChildren;
        SetTag(tag);
    }
    ~TestChild() override { --g_liveChildren; }

    int32_t GetTypeId() const override { return m_type; }
    bool IsSupportedByTerminal() const override { return supported; }
    bool OnTerminalChange(bool) override { return changes; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<TestChild>(m_type); }
    // The cast depends on IsSameType being asked first: && stops there for an object of another
    // type.
    bool IsEqualTo(const DBase& other) const override
    {
        return IsSameType(other) && static_cast<const TestChild&>(other).Tag() == Tag();
    }
    // Counting the calls lets a test see whether a sibling behind a failing child was still
    // visited.
    bool Check(DBase*) override
    {
        ++checks;
        return checkResult;
    }
    // The base import must run first, because it reads the Doc line that the tag comes from. A
    // section with Doc=fails then gives a child whose import reports failure although its text is
    // well formed.
    bool ImportText(TextArchive& archive) override
    {
        const bool imported = DBase::ImportText(archive);
        return imported && Tag() != "fails";
    }

    std::string Tag() const
    {
        std::string text;
        GetDoc().GetText(text);
        return text;
    }
    // The documentation text is exported as the Doc line, so the tag passes through text export
    // and import without a field of its own.
    void SetTag(const std::string& tag) { GetDoc().SetText(tag); }

    bool supported = true;
    bool changes = false;
    bool checkResult = true;
    int checks = 0;

private:
    int32_t m_type;
};

// A container of alarms only.
class AlarmList : public DContainer {
public:
    // 18 is the type id of the plain container, which AlarmList does not override. Accepting it is
    // what lets one AlarmList be nested in another.
    bool CanContain(int32_t typeId) const override { return typeId == kAlarm || typeId == 18; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<AlarmList>(); }
};

// The size is set before the child is added, so that AddTail can count it into the container. The
// caller holds a bare pointer: adding the child passes ownership to the container, otherwise the
// test must delete it.
TestChild* child(const std::string& tag, int32_t size = 0, int32_t type = kAlarm)
{
    auto* c = new TestChild(type, tag);
    c->SetSizeMember(size);
    return c;
}

// Works only for containers whose children are all of class TestChild, because of the unchecked
// cast. The walk uses a Position of its own and not the container's built-in cursor.
std::vector<std::string> tagsOf(DContainer& container)
{
    std::vector<std::string> tags;
    DContainer::Position position;
    for (DBase* c = container.GetFirst(position); c; c = container.GetNext(position))
        tags.push_back(static_cast<TestChild*>(c)->Tag());
    return tags;
}

class ContainerTest : public ::testing::Test {
protected:
    // The registry and the import cache outlive a single test. The factories are therefore saved
    // for TearDown, and the cache is cleared so that field matching does not depend on what an
    // earlier test read last.
    void SetUp() override
    {
        m_previousAlarm = TypeRegistry::SetFactory(kAlarm, [] { return static_cast<DBase*>(new TestChild(kAlarm)); });
        m_previousKey = TypeRegistry::SetFactory(kKey, [] { return static_cast<DBase*>(new TestChild(kKey)); });
        DBase::ResetImportCache();
    }
    // The test body's local containers are already destroyed here, so the count covers what they
    // owned. EndTestPoints closes the project test run that one of the tests starts, so it does
    // not reach the next test.
    void TearDown() override
    {
        TypeRegistry::SetFactory(kAlarm, m_previousAlarm);
        TypeRegistry::SetFactory(kKey, m_previousKey);
        EndTestPoints();
        EXPECT_EQ(g_liveChildren, 0) << "children leaked or deleted twice";
    }

private:
    ObjectFactory m_previousAlarm = nullptr;
    ObjectFactory m_previousKey = nullptr;
};

std::string exportText(const DBase& object)
{
    TextArchive archive;
    archive.OpenMemoryWrite();
    EXPECT_TRUE(object.ExportText(archive));
    return archive.GetWrittenText();
}

// ImportText starts at the first line after the object's section line, with the level already
// entered. The first NextLine reaches the section line and the second goes past it; without
// EnterLevel the nested sections would be compared with the wrong level.
bool importText(DBase& object, const std::string& text)
{
    TextArchive archive;
    archive.OpenMemoryRead(text);
    archive.NextLine();  // the line after the object's own section line
    archive.NextLine();
    archive.EnterLevel();
    return object.ImportText(archive);
}

TEST_F(ContainerTest, SizeAccountingPropagatesUpTheChain)
{
    DContainer root;
    auto* middle = new AlarmList;
    root.AddTail(middle);
    TestChild* c = child("sized", 10);
    // The 10 is added to the direct parent and passed on to the root, which owns middle and
    // deletes it at the end.
    middle->AddTail(c);
    EXPECT_EQ(middle->GetSize(), 10);
    EXPECT_EQ(root.GetSize(), 10);

    DContainer::Position position = middle->Find(c);
    // RemoveAt deletes the child as well as taking its size off both levels, so the test must not
    // delete c.
    EXPECT_TRUE(middle->RemoveAt(position));
    EXPECT_EQ(middle->GetSize(), 0);
    EXPECT_EQ(root.GetSize(), 0);

    {
        // While the scope lives, adding a child of size 7 leaves both totals at 0. Tracking is on
        // again once the block ends.
        SizeTrackingScope off(false);
        middle->AddTail(child("untracked", 7));
        EXPECT_EQ(middle->GetSize(), 0);
        EXPECT_EQ(root.GetSize(), 0);
    }
    EXPECT_TRUE(IsSizeTracking());
    root.ComputeSize();
    EXPECT_EQ(middle->GetSize(), 0);  // children's sizes are recomputed by their converters
}

TEST_F(ContainerTest, SizeNeverGoesBelowZero)
{
    DContainer root;
    auto* middle = new AlarmList;
    root.AddTail(middle);
    middle->AddTail(child("a", 5));
    // 5 - 50 is held at 0 on both levels. No debt of -45 is remembered, so the 3 added next shows
    // up in full at the root.
    middle->AddSize(-50);
    EXPECT_EQ(middle->GetSize(), 0);
    EXPECT_EQ(root.GetSize(), 0);
    middle->AddSize(3);
    EXPECT_EQ(root.GetSize(), 3);
}

TEST_F(ContainerTest, DetachAndReplaceHandBackChildrenStillParented)
{
    AlarmList list;
    TestChild* a = child("a", 4);
    TestChild* b = child("b", 6);
    list.AddTail(a);
    list.AddTail(b);
    EXPECT_EQ(list.GetSize(), 10);

    TestChild* c = child("c", 1);
    // The total goes from 10 to 10 - 4 + 1 = 7. The replaced child is handed back alive and with
    // its parent pointer still set, so from here on the test owns it and deletes it.
    EXPECT_TRUE(list.Replace(list.Find(a), c));
    EXPECT_EQ(a->GetParent(), &list);
    EXPECT_EQ(c->GetParent(), &list);
    EXPECT_EQ(list.GetSize(), 7);
    EXPECT_EQ(tagsOf(list), (std::vector<std::string>{"c", "b"}));
    delete a;

    DContainer::Position position = list.Find(b);
    // Detach gives up ownership and clears the position, which no longer refers to an entry. The
    // size drops from 7 to 1, the share of c.
    EXPECT_EQ(list.Detach(position), b);
    EXPECT_FALSE(position);
    EXPECT_EQ(b->GetParent(), &list);
    EXPECT_EQ(list.GetSize(), 1);
    delete b;

    DContainer::Position none;
    // This child lives on the stack, which works only because an insert at an empty position fails
    // without taking ownership or setting the parent.
    TestChild refused;
    EXPECT_FALSE(list.InsertBefore(none, &refused));
    EXPECT_EQ(refused.GetParent(), nullptr);
    EXPECT_FALSE(list.RemoveAt(none));
    EXPECT_EQ(list.Detach(none), nullptr);
}

TEST_F(ContainerTest, PositionsWalkBothWays)
{
    AlarmList list;
    for (const char* tag : {"b", "d"})
        list.AddTail(child(tag));
    DContainer::Position position;
    // Starting from b and d, a goes before the first and e after the last, which gives a, b, d, e.
    // Index 2 is then d, and c goes in before it.
    list.GetFirst(position);
    list.InsertBefore(position, child("a"));
    list.GetLast(position);
    list.InsertAfter(position, child("e"));
    list.GetAtIndex(2, position);
    list.InsertBefore(position, child("c"));
    EXPECT_EQ(tagsOf(list), (std::vector<std::string>{"a", "b", "c", "d", "e"}));

    std::vector<std::string> backwards;
    // The overloads without a Position move the container's own cursor, so two walks of this kind
    // cannot be nested.
    for (DBase* c = list.GetLast(); c; c = list.GetPrev())
        backwards.push_back(static_cast<TestChild*>(c)->Tag());
    EXPECT_EQ(backwards, (std::vector<std::string>{"e", "d", "c", "b", "a"}));

    DBase* third = list.GetAtIndex(2, position);
    // After IndexOf the position stands on the child that was found, as the GetAt call shows. A
    // child that is not in the list gives -1, and an index below 0 or past the end gives null.
    EXPECT_EQ(list.IndexOf(third, position), 2);
    EXPECT_EQ(list.GetAt(position), third);
    TestChild stranger;
    EXPECT_EQ(list.IndexOf(&stranger, position), -1);
    EXPECT_EQ(list.GetAtIndex(5, position), nullptr);
    EXPECT_EQ(list.GetAtIndex(-1, position), nullptr);

    // The cursor is on b here. Removing b also clears the cursor, so a walk has to set it again
    // before going on.
    list.GetFirst();
    list.GetNext();
    EXPECT_TRUE(list.RemoveAtCursor());
    EXPECT_EQ(list.GetAtCursor(), nullptr);
    EXPECT_EQ(tagsOf(list), (std::vector<std::string>{"a", "c", "d", "e"}));

    // RemoveHead passes the child to the caller undeleted, unlike RemoveAt, which deletes it.
    DBase* head = list.RemoveHead();
    EXPECT_EQ(static_cast<TestChild*>(head)->Tag(), "a");
    delete head;
    EXPECT_EQ(list.GetCount(), 3);
}

TEST_F(ContainerTest, ExportAndImportRoundTrip)
{
    // The nested list is written under the plain container keyword; reading it back
    // creates an alarm list so that its own alarms are allowed in.
    const ObjectFactory previous =
        TypeRegistry::SetFactory(18, [] { return static_cast<DBase*>(new AlarmList); });
    // The list holds a child, a nested list and another child, so the import must find its way
    // back from the deeper level to read the last one.
    AlarmList list;
    list.AddTail(child("first"));
    auto* nested = new AlarmList;
    nested->AddTail(child("inner"));
    list.AddTail(nested);
    list.AddTail(child("last"));
    const std::string text = exportText(list);

    AlarmList copy;
    ASSERT_TRUE(importText(copy, text));
    EXPECT_TRUE(copy.IsEqualTo(list));
    EXPECT_EQ(exportText(copy), text);
    // TearDown puts back only the two child types, so the factory for type 18 is restored here.
    TypeRegistry::SetFactory(18, previous);
}

TEST_F(ContainerTest, ImportSkipsChildrenThatThePlainContainerRefuses)
{
    AlarmList list;
    auto* nested = new AlarmList;
    nested->AddTail(child("inner"));
    list.AddTail(nested);
    list.AddTail(child("last"));
    const std::string text = exportText(list);

    // Without a factory of its own the nested section becomes a plain container, which
    // takes no children: the inner alarm is skipped and the last one still arrives.
    AlarmList copy;
    ASSERT_TRUE(importText(copy, text));
    // The nested section still counts as a child: it was created as type 18, which the outer list
    // accepts. Only its contents were refused.
    ASSERT_EQ(copy.GetCount(), 2);
    DContainer::Position position;
    auto* plain = dynamic_cast<DContainer*>(copy.GetAtIndex(0, position));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->GetCount(), 0);
    EXPECT_EQ(static_cast<TestChild*>(copy.GetAtIndex(1, position))->Tag(), "last");
}

TEST_F(ContainerTest, ImportTextEmptiesTheContainerFirst)
{
    AlarmList source;
    source.AddTail(child("new"));
    const std::string text = exportText(source);

    AlarmList list;
    list.AddTail(child("old", 5));
    ASSERT_TRUE(importText(list, text));
    EXPECT_EQ(tagsOf(list), (std::vector<std::string>{"new"}));
    // The old child brought a size of 5. A total of 0 shows that emptying the list took this size
    // out along with the child.
    EXPECT_EQ(list.GetSize(), 0);
}

TEST_F(ContainerTest, RefusedAndUnknownSectionsAreSkippedWithTheirNesting)
{
    // A skipped section takes its deeper sections with it. The alarm inside Key would be welcome
    // by its type, but it belongs to a refused parent and must not move up into the list. Skipping
    // ends at the next section on the list's own level, which is how "two" is still read.
    const std::string text = "[Container]\n"
                             "Doc=\n"
                             "\n"
                             "    [[Alarm]]\n"
                             "    Doc=one\n"
                             "\n"
                             "    [[Key]]\n"  // a type the list refuses
                             "    Doc=refused\n"
                             "        [[[Alarm]]]\n"
                             "        Doc=nested in refused\n"
                             "\n"
                             "    [[NoSuchType]]\n"
                             "    Doc=unknown\n"
                             "        [[[Alarm]]]\n"
                             "        Doc=nested in unknown\n"
                             "            [[[[Alarm]]]]\n"
                             "\n"
                             "    [[SetupCardXBC50E]]\n"  // known, but never created
                             "        [[[Alarm]]]\n"
                             "\n"
                             "    [[Alarm]]\n"
                             "    Doc=two\n"
                             "\n"
                             "[Sibling]\n"
                             "Doc=not ours\n";
    AlarmList list;
    // The steps of importText are repeated here because the test needs the archive afterwards, to
    // see where reading stopped.
    TextArchive archive;
    archive.OpenMemoryRead(text);
    archive.NextLine();
    archive.NextLine();
    archive.EnterLevel();
    ASSERT_TRUE(list.ImportText(archive));
    EXPECT_EQ(tagsOf(list), (std::vector<std::string>{"one", "two"}));
    // The owner's next section is left for the owner.
    EXPECT_EQ(archive.GetSectionKeyword(), "Sibling");
}

TEST_F(ContainerTest, ChildWhoseImportFailsIsDeletedAndEndsTheImport)
{
    // The failed child used to be dropped without being deleted.
    const std::string text = "[Container]\n"
                             "\n"
                             "    [[Alarm]]\n"
                             "    Doc=good\n"
                             "\n"
                             "    [[Alarm]]\n"
                             "    Doc=fails\n"
                             "\n"
                             "    [[Alarm]]\n"
                             "    Doc=after\n";
    AlarmList list;
    EXPECT_FALSE(importText(list, text));
    EXPECT_EQ(tagsOf(list), (std::vector<std::string>{"good"}));
    // Only "good" is alive: the child that failed is gone, and no object is left from the section
    // after it.
    EXPECT_EQ(g_liveChildren, 1);
}

TEST_F(ContainerTest, CopyMakesNewChildren)
{
    AlarmList source;
    source.AddTail(child("a", 2));
    source.AddTail(child("b", 3));
    source.GetDoc().SetText("the list");
    AlarmList copy;
    copy.AddTail(child("stale"));
    // CopyFrom drops the stale child first and then builds objects of its own, so source and copy
    // can each delete their children.
    copy.CopyFrom(source);
    EXPECT_EQ(tagsOf(copy), (std::vector<std::string>{"a", "b"}));
    DContainer::Position position;
    EXPECT_NE(copy.GetAtIndex(0, position), source.GetFirst());
    EXPECT_TRUE(copy.IsEqualTo(source));
    std::string doc;
    copy.GetDoc().GetText(doc);
    EXPECT_EQ(doc, "the list");
}

TEST_F(ContainerTest, ComparingDifferentCountsReportsTheDifference)
{
    AlarmList two, three;
    for (const char* tag : {"a", "b"})
        two.AddTail(child(tag));
    for (const char* tag : {"a", "b", "c"})
        three.AddTail(child(tag));
    EXPECT_FALSE(two.IsEqualTo(three));

    VerifyScope scope(true);
    // Different counts are enough for a negative answer, and inside the scope the reason is
    // recorded as a message too.
    EXPECT_FALSE(two.CompareContents(three));
    ASSERT_FALSE(VerifyMessages().empty());
    EXPECT_EQ(VerifyMessages()[0], "Different number of objects");

    StartVerifyList();
    AlarmList other;
    for (const char* tag : {"a", "x"})
        other.AddTail(child(tag));
    EXPECT_FALSE(two.CompareContents(other));
    // Two children against none. The plain container shares the list's type id, so the count
    // decides and not the type.
    DContainer plain;
    EXPECT_FALSE(two.CompareContents(plain));
}

TEST_F(ContainerTest, SortOrdersChildrenStably)
{
    // The comparator gets pointers to the child pointers, in the manner of qsort, and hence the
    // extra dereference.
    const auto byTag = [](DBase* const* a, DBase* const* b) {
        return static_cast<TestChild*>(*a)->Tag().compare(static_cast<TestChild*>(*b)->Tag());
    };
    AlarmList list;
    // An empty list counts as sorted and gives true.
    EXPECT_TRUE(list.Sort(byTag));
    TestChild* first = child("a", 1);
    list.AddTail(first);
    list.AddTail(child("b", 1));
    list.AddTail(child("c", 1));
    EXPECT_TRUE(list.Sort(byTag));
    EXPECT_EQ(list.GetFirst(), first);

    AlarmList reversed;
    for (const char* tag : {"c", "b", "a", "b"})
        reversed.AddTail(child(tag, 2));
    // Of the two children tagged b this one was added last. After sorting to a, b, b, c it must be
    // at index 2, since equal children keep their order.
    TestChild* laterB = static_cast<TestChild*>(reversed.GetLast());
    reversed.Sort(byTag);
    EXPECT_EQ(tagsOf(reversed), (std::vector<std::string>{"a", "b", "b", "c"}));
    DContainer::Position position;
    EXPECT_EQ(reversed.GetAtIndex(2, position), laterB);
    // Four children of size 2 still make 8: reordering neither loses a size nor counts one twice.
    EXPECT_EQ(reversed.GetSize(), 8);
}

TEST_F(ContainerTest, TerminalChangeTestRunRemovesNothing)
{
    AlarmList list;
    list.AddTail(child("a"));
    list.AddTail(child("b"));
    TestChild* unsupported = child("c");
    unsupported->supported = false;
    list.AddTail(unsupported);
    // With false the call only answers whether a change would happen. The unsupported child makes
    // the answer true but stays in the list.
    EXPECT_TRUE(list.OnTerminalChange(false));
    EXPECT_EQ(list.GetCount(), 3);

    AlarmList empty;
    EXPECT_FALSE(empty.OnTerminalChange(true));
}

TEST_F(ContainerTest, TerminalChangeRemovesUnsupportedChildren)
{
    AlarmList list;
    for (const char* tag : {"a", "b", "c", "d"})
        list.AddTail(child(tag, 1));
    DContainer::Position position;
    // The two unsupported children are neighbours, so the walk must not skip a child after it has
    // removed the one before. Of four children of size 1, two remain.
    static_cast<TestChild*>(list.GetAtIndex(1, position))->supported = false;
    static_cast<TestChild*>(list.GetAtIndex(2, position))->supported = false;
    EXPECT_TRUE(list.OnTerminalChange(true));
    EXPECT_EQ(tagsOf(list), (std::vector<std::string>{"a", "d"}));
    EXPECT_EQ(list.GetSize(), 2);
}

TEST_F(ContainerTest, TerminalChangeAnswersWhetherAnyChildChanged)
{
    // Only the last child visited used to decide the answer, so an early change was lost.
    AlarmList list;
    TestChild* first = child("a");
    first->changes = true;
    list.AddTail(first);
    list.AddTail(child("b"));
    EXPECT_TRUE(list.OnTerminalChange(true));

    AlarmList unchanged;
    unchanged.AddTail(child("x"));
    EXPECT_FALSE(unchanged.OnTerminalChange(true));
}

TEST_F(ContainerTest, CheckStopsAtTheFirstFailureUnlessTheProjectTestRuns)
{
    AlarmList list;
    TestChild* a = child("a");
    TestChild* b = child("b");
    TestChild* c = child("c");
    b->checkResult = false;
    list.AddTail(a);
    list.AddTail(b);
    list.AddTail(c);
    // b fails, so c is not asked.
    EXPECT_FALSE(list.CheckSelf());
    EXPECT_EQ(c->checks, 0);

    // During a project test run the check goes on past the failure to reach the later children.
    // The overall result remains false.
    RestartTestPoints();
    EXPECT_FALSE(list.CheckSelf());
    EXPECT_EQ(c->checks, 1);
}

TEST_F(ContainerTest, FunctionContainerTakesOnlyFunctionTypes)
{
    DFuncContainer functions;
    for (const int32_t type : {136, 137, 138, 140, 141})
        EXPECT_TRUE(functions.CanContain(type)) << type;
    // 139 is the function container's own type, so function containers do not accept each other as
    // children.
    for (const int32_t type : {0, 18, 139, 142, kAlarm})
        EXPECT_FALSE(functions.CanContain(type)) << type;
    EXPECT_EQ(functions.GetTypeId(), 139);
    EXPECT_STREQ(functions.GetKeyword(), "FuncContainer");

    // The created object belongs to the caller, so the unique_ptr takes it over at once.
    std::unique_ptr<DBase> made(CreateObjectOfType(139));
    EXPECT_NE(dynamic_cast<DFuncContainer*>(made.get()), nullptr);
    std::unique_ptr<DBase> container(CreateObjectOfType(18));
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->GetTypeId(), 18);

    TestChild owner;
    ASSERT_NE(owner.GetOrCreateFunctions(), nullptr);
    EXPECT_EQ(owner.GetFunctions()->GetParent(), &owner);
}

} // namespace
