/*
 * Checks the linked list TList, whose elements carry their own links by deriving from TLink, and
 * then the pointer collection ListCursor. The list joins elements without owning them, so the
 * tests keep the rows as local variables and watch what happens when either side goes first. Order
 * is read by numbersOf and numbersBackwards, because a link broken in one direction doesn't show
 * in a walk the other way.
 */
#include "core/ListCursor.h"
#include "core/TList.h"

#include <gtest/gtest.h>

#include <vector>

using namespace td;

namespace {

// The elements put into lists here are Row objects, which makes the casts from TLink back to Row
// valid.
struct Row : TLink {
    explicit Row(int n) : number(n) {}
    int number;
};

std::vector<int> numbersOf(const TList& list)
{
    std::vector<int> numbers;
    TListIterator it(list);
    while (TLink* link = it.Next())
        numbers.push_back(static_cast<Row*>(link)->number);
    return numbers;
}

// Follows the links themselves from the last element and relies on Prev being null at the first
// one.
std::vector<int> numbersBackwards(const TList& list)
{
    std::vector<int> numbers;
    for (TLink* link = list.Last(); link; link = link->Prev())
        numbers.push_back(static_cast<Row*>(link)->number);
    return numbers;
}

} // namespace

TEST(TList, EmptyListHasNoElements)
{
    TList list;
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.First(), nullptr);
    EXPECT_EQ(list.Last(), nullptr);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(numbersOf(list).empty());
}

// 1 and 2 are appended and 0 is put in front. At both ends the neighbour is null, so a caller
// never meets the list itself as an element.
TEST(TList, InsertBeforeHeadAppendsAndAfterHeadPrepends)
{
    TList list;
    Row a(1), b(2), c(0);
    list.InsertBefore(&a);
    list.InsertBefore(&b);
    list.InsertAfter(&c);
    EXPECT_EQ(numbersOf(list), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(numbersBackwards(list), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(a.Next(), &b);
    EXPECT_EQ(b.Next(), nullptr);
    EXPECT_EQ(c.Prev(), nullptr);
}

TEST(TList, InsertingALinkedElementMovesIt)
{
    TList first, second;
    Row a(1), b(2), c(3);
    first.InsertBefore(&a);
    first.InsertBefore(&b);
    second.InsertBefore(&c);
    // The argument is what moves, and the receiver stays in its place. After this line the second
    // list holds 3 and 1; the next line takes 3 out and puts it before 2 in the first list.
    c.InsertAfter(&a);
    b.InsertBefore(&c);
    EXPECT_EQ(numbersOf(first), (std::vector<int>{3, 2}));
    EXPECT_EQ(numbersOf(second), (std::vector<int>{1}));
    EXPECT_EQ(numbersBackwards(first), (std::vector<int>{2, 3}));
}

TEST(TList, UnlinkJoinsTheNeighbours)
{
    TList list;
    Row a(1), b(2), c(3);
    list.InsertBefore(&a);
    list.InsertBefore(&b);
    list.InsertBefore(&c);
    // Unlink returns the element, so the call can be passed straight to an insertion.
    EXPECT_EQ(b.Unlink(), &b);
    EXPECT_FALSE(b.IsLinked());
    EXPECT_EQ(b.Next(), nullptr);
    EXPECT_EQ(numbersOf(list), (std::vector<int>{1, 3}));
    EXPECT_EQ(numbersBackwards(list), (std::vector<int>{3, 1}));
    b.Unlink();  // a second unlink does nothing
    {
        Row d(4);
        list.InsertBefore(&d);
    }  // a destroyed element leaves its list
    EXPECT_EQ(numbersOf(list), (std::vector<int>{1, 3}));
}

// An unlinked element has no next one, so the walk can't depend on the link of the element just
// given. 2 is removed and 3 is still reached.
TEST(TList, IteratorSurvivesUnlinkingTheElementItGave)
{
    TList list;
    Row rows[4] = {Row(1), Row(2), Row(3), Row(4)};
    for (Row& row : rows)
        list.InsertBefore(&row);
    TListIterator it(list);
    std::vector<int> seen;
    while (TLink* link = it.Next()) {
        seen.push_back(static_cast<Row*>(link)->number);
        if (static_cast<Row*>(link)->number % 2 == 0)
            link->Unlink();
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(numbersOf(list), (std::vector<int>{1, 3}));
}

TEST(TList, TakeAllMovesAnotherListInOrder)
{
    TList target, source;
    Row a(1), b(2), x(10), y(11);
    target.InsertBefore(&a);
    target.InsertBefore(&b);
    source.InsertBefore(&x);
    source.InsertBefore(&y);
    // The elements land before b in their own order, which gives 1, 10, 11, 2, and the source is
    // left empty.
    b.TakeAllBefore(source);
    EXPECT_TRUE(source.IsEmpty());
    EXPECT_EQ(numbersOf(target), (std::vector<int>{1, 10, 11, 2}));

    // Unlinking takes x and y out of the target first, so the source is filled again for the call
    // in the other direction.
    source.InsertBefore(x.Unlink());
    source.InsertBefore(y.Unlink());
    b.TakeAllAfter(source);
    EXPECT_EQ(numbersOf(target), (std::vector<int>{1, 2, 10, 11}));
    EXPECT_EQ(numbersBackwards(target), (std::vector<int>{11, 10, 2, 1}));

    Row loose(5);
    TList more;
    Row m(6);
    more.InsertBefore(&m);
    loose.TakeAllAfter(more);  // a link outside any list takes nothing
    EXPECT_EQ(numbersOf(more), (std::vector<int>{6}));
}

TEST(TList, UnlinkAllAndDestructorLeaveElementsAlive)
{
    // Declared outside the list's scope so that both rows outlive it and can be asked afterwards.
    Row a(1), b(2);
    std::vector<int> unlinked;
    {
        TList list;
        list.InsertBefore(&a);
        list.InsertBefore(&b);
        list.UnlinkAll([&](TLink* link) { unlinked.push_back(static_cast<Row*>(link)->number); });
        EXPECT_TRUE(list.IsEmpty());
        // Linked again so that the list's destructor has an element to release.
        list.InsertBefore(&a);
    }
    EXPECT_EQ(unlinked, (std::vector<int>{1, 2}));
    EXPECT_FALSE(a.IsLinked());
    EXPECT_FALSE(b.IsLinked());
}

TEST(ListCursor, KeepsEachPointerOnceAndWalksInOrder)
{
    // Nothing in the test dereferences these addresses; they are just compared.
    auto* owner = reinterpret_cast<DBase*>(0x10);
    auto* p1 = reinterpret_cast<DBase*>(0x20);
    auto* p2 = reinterpret_cast<DBase*>(0x30);
    ListCursor cursor(owner);
    EXPECT_EQ(cursor.GetFirst(), nullptr);
    EXPECT_TRUE(cursor.AddUnique(p1));
    EXPECT_TRUE(cursor.AddUnique(p2));
    // Adding a pointer that is already there still reports success, and the count stays at 2.
    EXPECT_TRUE(cursor.AddUnique(p1));
    EXPECT_EQ(cursor.GetCount(), 2u);
    EXPECT_EQ(cursor.GetFirst(), p1);
    EXPECT_EQ(cursor.GetNext(), p2);
    EXPECT_EQ(cursor.GetNext(), nullptr);

    ListCursor copy(cursor);
    EXPECT_EQ(copy.GetOwner(), owner);
    EXPECT_EQ(copy.GetFirst(), p1);

    // Clearing drops the owner too. The copy made before keeps both of its pointers, so the two
    // share no storage.
    cursor.Clear();
    EXPECT_EQ(cursor.GetOwner(), nullptr);
    EXPECT_EQ(cursor.GetFirst(), nullptr);
    EXPECT_EQ(copy.GetCount(), 2u);
}
