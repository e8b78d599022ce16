// The project IO name list: its indexes through every insertion and removal, its walks
// and sorts, its clean-ups with and without a driver, and its text and archive forms.

#include "IORefFixture.h"

#include "platform/BinaryArchive.h"
#include "core/TextArchive.h"
#include "support/VerifyPoints.h"
#include "driverhost/DIONamingContainer.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace td::test {
namespace {

// The constructor argument 1 ties each entry to controller 1, even when a test puts it in a list
// for another controller. Datatype and index default to 0, so tests that don't sort or serialize
// these fields can leave them out.
DIONaming makeEntry(const std::string& address, const std::string& name, const std::string& comment = "",
                    uint32_t datatype = 0, uint32_t index = 0)
{
    DIONaming entry(1);
    entry.SetIOAddress(address);
    entry.SetIOName(name);
    entry.SetIOComment(comment);
    entry.SetDatatype(datatype);
    entry.SetIndex(index);
    return entry;
}

// Walks by position, so it shows the stored order, which sorting changes. The static_cast holds
// because the tests calling this put nothing but DIONaming entries in the list.
std::vector<std::string> namesInOrder(DIONamingContainer& list)
{
    std::vector<std::string> names;
    DContainer::Position position;
    for (DBase* child = list.GetFirst(position); child; child = list.GetNext(position))
        names.push_back(static_cast<DIONaming*>(child)->GetIOName());
    return names;
}

std::vector<std::string> addressesInOrder(DIONamingContainer& list)
{
    std::vector<std::string> addresses;
    DContainer::Position position;
    for (DBase* child = list.GetFirst(position); child; child = list.GetNext(position))
        addresses.push_back(static_cast<DIONaming*>(child)->GetIOAddress());
    return addresses;
}

TEST(IONameList, LookupsAreExactAndCaseSensitive)
{
    DIONamingContainer list(1);
    list.AddNew(makeEntry("D1", "Pump", "main pump"));
    std::string text;
    EXPECT_TRUE(list.NameToIO("Pump", text));
    EXPECT_EQ(text, "D1");
    EXPECT_TRUE(list.IOToName("D1", text));
    EXPECT_EQ(text, "Pump");
    EXPECT_TRUE(list.IOToComment("D1", text));
    EXPECT_EQ(text, "main pump");
    // A marker value: a failed lookup must leave the caller's text as it was, and any write by the
    // two calls below would replace it.
    text = "untouched";
    EXPECT_FALSE(list.NameToIO("pump", text));
    EXPECT_FALSE(list.IOToName("d1", text));
    EXPECT_EQ(text, "untouched");
}

TEST(IONameList, RemovingOneOfTwoEntriesWithOneAddressKeepsTheOtherFindable)
{
    DIONamingContainer list(1);
    list.AddNew(makeEntry("D1", "First"));
    list.AddNew(makeEntry("D1", "Second"));
    std::string name;
    // Both entries stay in the list, but the address index names one entry per address, and the
    // one added last wins.
    EXPECT_TRUE(list.IOToName("D1", name));
    EXPECT_EQ(name, "Second");

    // Without the successor rule the address left the index although "First" stayed.
    ASSERT_TRUE(list.RemoveAt(1));
    EXPECT_TRUE(list.IOToName("D1", name));
    EXPECT_EQ(name, "First");

    // The list is now "First", "Third", and the index names "Third" for D1. Removing position 0
    // must check that the index really points at the removed entry, or D1 would stop resolving
    // while "Third" is still there.
    list.AddNew(makeEntry("D1", "Third"));
    ASSERT_TRUE(list.RemoveAt(0));  // "First", which the index no longer names
    EXPECT_TRUE(list.IOToName("D1", name));
    EXPECT_EQ(name, "Third");
}

TEST(IONameList, RemovingEverythingEmptiesBothIndexes)
{
    DIONamingContainer list(1);
    list.AddNew(makeEntry("D1", "A"));
    list.AddNew(makeEntry("D2", "B"));
    list.RemoveAll();
    std::string text;
    // One lookup goes by name and the other by address, so an index that kept its keys after the
    // entries were gone would show up here.
    EXPECT_FALSE(list.NameToIO("A", text));
    EXPECT_FALSE(list.IOToName("D2", text));
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(IONameList, EveryInsertionAndRemovalKeepsIndexes)
{
    DIONamingContainer list(1);
    // Allocated with new because AddHead stores the pointer itself. The entry belongs to the list
    // until Replace or RemoveHead hands it back.
    auto* head = new DIONaming(makeEntry("D1", "Head"));
    ASSERT_TRUE(list.AddHead(head));
    // Position 5 lies past the end of a list with one entry, and AddNewAt appends instead of
    // failing. "Between" then goes in at position 1 and pushes "Tail" to position 2.
    DIONaming* middle = list.AddNewAt(5, makeEntry("D2", "Tail"));
    ASSERT_NE(middle, nullptr);
    ASSERT_NE(list.AddNewAt(1, makeEntry("D3", "Between")), nullptr);
    EXPECT_EQ(namesInOrder(list), (std::vector<std::string>{"Head", "Between", "Tail"}));

    auto* replacement = new DIONaming(makeEntry("D9", "New"));
    DContainer::Position position = list.Find(head);
    ASSERT_TRUE(list.Replace(position, replacement));
    // Replace takes the old entry out without destroying it, so the caller has to delete it. The
    // name lookups afterwards must work without touching the deleted entry.
    delete head;
    std::string text;
    EXPECT_FALSE(list.NameToIO("Head", text));
    EXPECT_TRUE(list.NameToIO("New", text));

    // The head is now the replacement, leaving "Between" and "Tail" behind. RemoveHead drops its
    // keys and passes ownership to the caller, hence the delete below.
    DBase* first = list.RemoveHead();
    EXPECT_FALSE(list.NameToIO("New", text));
    delete first;

    // CopyInto overwrites the entry at position 0 in place, so the old keys must leave the indexes
    // and the new ones must enter. With "Between" at position 0, its name goes and D7 comes in.
    ASSERT_NE(list.CopyInto(0, makeEntry("D7", "Copied")), nullptr);
    EXPECT_FALSE(list.NameToIO("Between", text));
    EXPECT_TRUE(list.IOToName("D7", text));
    EXPECT_EQ(text, "Copied");
    // Two entries remain, so position 9 doesn't exist. Unlike AddNewAt, CopyInto and RemoveAt
    // refuse such a position instead of falling back to the end.
    EXPECT_EQ(list.CopyInto(9, makeEntry("D8", "x")), nullptr);
    EXPECT_FALSE(list.RemoveAt(9));
}

TEST(IONameList, MakeNamesUniqueRenamesOnlyExactDuplicates)
{
    DIONamingContainer list(1);
    list.AddNew(makeEntry("D1", "A"));
    list.AddNew(makeEntry("D2", "A"));
    list.AddNew(makeEntry("D3", "a"));
    list.AddNew(makeEntry("D4", "A"));
    // The result is 0 although two entries get new names, so it must not be read as a count of
    // renames.
    EXPECT_EQ(list.MakeNamesUnique(), 0);
    const std::vector<std::string> names = namesInOrder(list);
    // Compared as a multiset because the test leaves open which "A" keeps its name, while a name
    // left twice would still fail. "a" differs in case and so is no duplicate.
    EXPECT_EQ(std::multiset<std::string>(names.begin(), names.end()),
              (std::multiset<std::string>{"A", "A(2)", "A(3)", "a"}));
    std::string address;
    EXPECT_TRUE(list.NameToIO("A(2)", address));
    EXPECT_TRUE(list.NameToIO("A(3)", address));
    EXPECT_TRUE(list.NameToIO("a", address));
}

TEST(IONameList, MakeNamesUniqueNeverTakesAnExistingName)
{
    DIONamingContainer list(1);
    list.AddNew(makeEntry("D1", "Pump"));
    list.AddNew(makeEntry("D2", "Pump"));
    list.AddNew(makeEntry("D3", "Pump(2)"));
    list.AddNew(makeEntry("D4", "Pump(2)"));
    list.MakeNamesUnique();
    const std::vector<std::string> names = namesInOrder(list);
    // Without the check the duplicate "Pump" became a second "Pump(2)".
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    // A rename that changed the entry but not the name index would pass the check above and fail
    // here.
    for (const std::string& name : names) {
        std::string address;
        EXPECT_TRUE(list.NameToIO(name, address)) << name;
    }
}

TEST(IONameList, WalksReportTheirEnds)
{
    DIONamingContainer list(1);
    list.AddNew(makeEntry("D3", "C"));
    list.AddNew(makeEntry("D1", "A"));
    list.AddNew(makeEntry("D2", "B"));
    std::string address, name;
    // The entries were added as C, A, B, so getting A and then B shows that the walk follows name
    // order and not insertion order.
    ASSERT_TRUE(list.NameFindFirst(address, name));
    EXPECT_EQ(name, "A");
    ASSERT_TRUE(list.NameFindNext(address, name));
    EXPECT_EQ(name, "B");
    ASSERT_TRUE(list.NameFindGE("C", address, name));
    EXPECT_EQ(address, "D3");
    // Stepping past the last entry returns false and leaves the name of the last entry in the
    // output.
    EXPECT_FALSE(list.NameFindNext(address, name));
    EXPECT_EQ(name, "C");

    ASSERT_TRUE(list.NameFindGE("B", address, name));
    // "Missing" sorts after "C", so no entry qualifies. The failed search must not move the
    // current position: NameFindCurr still gives "B", and NameFindPrev steps from there to "A".
    EXPECT_FALSE(list.NameFindGE("Missing", address, name));
    ASSERT_TRUE(list.NameFindCurr(address, name));
    EXPECT_EQ(name, "B");
    ASSERT_TRUE(list.NameFindPrev(address, name));
    EXPECT_EQ(name, "A");
    ASSERT_TRUE(list.NameFindLast(address, name));
    EXPECT_EQ(name, "C");
}

TEST(IONameList, SortsByEveryOrder)
{
    DIONamingContainer list(1);
    list.AddNew(makeEntry("D1", "b", "z", 8, 3));
    list.AddNew(makeEntry("D2", "C", "y", 0, 1));
    list.AddNew(makeEntry("D3", "a", "x", 2, 2));
    // Names sort without regard to case: in plain byte order "C" would come before "a" and "b".
    EXPECT_TRUE(list.SortBy(DIONamingContainer::ByName));
    EXPECT_EQ(namesInOrder(list), (std::vector<std::string>{"a", "b", "C"}));
    // The comments x, y, z belong to a, C, b. The datatypes 0, 2, 8 and the indexes 1, 2, 3 both
    // give C, a, b.
    EXPECT_TRUE(list.SortBy(DIONamingContainer::ByComment));
    EXPECT_EQ(namesInOrder(list), (std::vector<std::string>{"a", "C", "b"}));
    EXPECT_TRUE(list.SortBy(DIONamingContainer::ByDatatype));
    EXPECT_EQ(namesInOrder(list), (std::vector<std::string>{"C", "a", "b"}));
    EXPECT_TRUE(list.SortBy(DIONamingContainer::ByIndex));
    EXPECT_EQ(namesInOrder(list), (std::vector<std::string>{"C", "a", "b"}));
    // 0 and 6 stand for no sort order, and SortBy reports this by returning false.
    EXPECT_FALSE(list.SortBy(0));
    EXPECT_FALSE(list.SortBy(6));
}

TEST_F(IORefTest, AddressOrderIsTheDriversOrder)
{
    Bind("drv_ioref_d", 1);
    DIONamingContainer* list = NameList(1);
    ASSERT_NE(list, nullptr);
    list->AddNew(makeEntry("D10", "ten"));
    list->AddNew(makeEntry("D2", "two"));
    list->AddNew(makeEntry("D2", "Also two"));
    std::string address, name;
    // IOFindFirst puts the list itself into address order, as the walk on the next line shows. The
    // driver compares the numbers, so D2 precedes D10, where text order would reverse them. Of the
    // two entries at D2, "Also two" comes first although it was added last.
    ASSERT_TRUE(list->IOFindFirst(address, name));
    EXPECT_EQ(addressesInOrder(*list), (std::vector<std::string>{"D2", "D2", "D10"}));
    EXPECT_EQ(name, "Also two");
    ASSERT_TRUE(list->IOFindLast(address, name));
    EXPECT_EQ(address, "D10");
    EXPECT_FALSE(list->IOFindNext(address, name));
    // Sets the current position on D10 again, so the step back has a known starting point and must
    // land on a D2 entry.
    ASSERT_TRUE(list->IOFindGE("D10", address, name));
    ASSERT_TRUE(list->IOFindPrev(address, name));
    EXPECT_EQ(address, "D2");
}

TEST(IONameList, AddressOrderWithoutDriverIsTextOrder)
{
    DIONamingContainer list(1);
    list.AddNew(makeEntry("d2", "x"));
    list.AddNew(makeEntry("D10", "y"));
    EXPECT_TRUE(list.SortBy(DIONamingContainer::ByAddress));
    // As text, D10 precedes d2 with or without regard to case, since '1' is below '2'. An order by
    // number would put d2 first.
    EXPECT_EQ(addressesInOrder(list), (std::vector<std::string>{"D10", "d2"}));
}

TEST(IONameList, RemoveInvalidAddressesWithoutDriverRemovesNothing)
{
    DIONamingContainer list(1);
    list.AddNew(makeEntry("D1", "A"));
    list.AddNew(makeEntry("garbage", "B"));
    // Without a driver every entry used to be removed.
    EXPECT_FALSE(list.RemoveInvalidAddresses());
    EXPECT_EQ(list.GetCount(), 2);
}

TEST_F(IORefTest, RemoveInvalidAddressesKeepsWhatTheDriverAccepts)
{
    Bind("drv_ioref_d", 1);
    DIONamingContainer* list = NameList(1);
    ASSERT_NE(list, nullptr);
    list->AddNew(makeEntry("D1", "A"));
    list->AddNew(makeEntry("garbage", "B"));
    list->AddNew(makeEntry("", "C"));
    list->AddNew(makeEntry("MW1", "D"));
    // "garbage" and MW1 are the two counted, since this driver doesn't accept MW1. The entry named
    // "C" counts as valid and survives the removal.
    EXPECT_EQ(list->CountInvalidAddresses(), 2);
    EXPECT_TRUE(list->RemoveInvalidAddresses());
    EXPECT_EQ(namesInOrder(*list), (std::vector<std::string>{"A", "C"}));
    std::string address;
    EXPECT_FALSE(list->NameToIO("B", address));
}

TEST_F(IORefTest, NormalizeRewritesAddressesAndIndexesThem)
{
    Bind("drv_ioref_d", 1);
    DIONamingContainer* list = NameList(1);
    ASSERT_NE(list, nullptr);
    // With no entries there is nothing to rewrite, and the result is false. Below, one rewritten
    // address is enough for true, although "bad" can't be normalized.
    EXPECT_FALSE(list->NormalizeAddresses());
    list->AddNew(makeEntry("D007", "Seven"));
    list->AddNew(makeEntry("bad", "Bad"));
    EXPECT_TRUE(list->NormalizeAddresses());
    std::string name;
    EXPECT_TRUE(list->IOToName("D7", name));
    EXPECT_EQ(name, "Seven");
    // The index must drop the old spelling when D007 becomes D7. "bad" keeps its text and its key.
    EXPECT_FALSE(list->IOToName("D007", name));
    EXPECT_TRUE(list->IOToName("bad", name));
}

TEST_F(IORefTest, EntriesConvertToTheNewDriversNotation)
{
    Bind("drv_ioref_d", 1);
    DIONamingContainer* list = NameList(1);
    ASSERT_NE(list, nullptr);
    list->AddNew(makeEntry("D4", "Four"));
    // SetPlcDriver hands the old driver to the caller. It must outlive the scope below, which
    // receives a raw pointer to it; declaring it first makes it the last to be destroyed.
    std::unique_ptr<CPLCDriver> previous = m_project->SetPlcDriver(OpenTestDriver("drv_ioref_mw"), 1);
    PreviousDriverAndTerminalScope scope(previous.get(), m_project->GetTerminal());
    // The old driver reads D4 and the new one writes it as MW4. The name index then has to give
    // the new address, and the address index has to know it as a key.
    EXPECT_TRUE(list->ConvertIOToNewDriver());
    std::string address;
    EXPECT_TRUE(list->NameToIO("Four", address));
    EXPECT_EQ(address, "MW4");
    std::string name;
    EXPECT_TRUE(list->IOToName("MW4", name));
}

TEST_F(IORefTest, ProjectHoldsOneRealListPerController)
{
    for (int32_t controller : {1, 2, 8}) {
        DIONamingContainer* list = NameList(controller);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->GetController(), controller);
    }
}

TEST_F(IORefTest, DatatypeTextComesFromTheDriver)
{
    Bind("drv_ioref_d", 1);
    DIONaming entry(1);
    EXPECT_EQ(entry.GetDatatypeText(), "");
    entry.SetDatatype(0x8);
    EXPECT_FALSE(entry.GetDatatypeText().empty());
    // Controller 2 has no driver bound in this test, so the same datatype that has a text for
    // controller 1 has none here.
    DIONaming withoutDriver(2);
    withoutDriver.SetDatatype(0x8);
    EXPECT_EQ(withoutDriver.GetDatatypeText(), "");
}

TEST_F(IORefTest, ListSectionReadsBackWhole)
{
    // Made for controller 2, while the copy below starts with controller 1. The copy can report 2
    // only if the import takes DriverIndex from the text.
    DIONamingContainer list(2);
    list.AddNew(makeEntry("MW1", "Pump", "main pump", 8, 4));
    list.AddNew(makeEntry("MW2", "Valve"));
    TextArchive out;
    out.OpenMemoryWrite();
    ASSERT_TRUE(list.ExportText(out));
    out.Close();
    const std::string text = out.GetWrittenText();
    EXPECT_NE(text.find("DriverIndex=2"), std::string::npos);
    EXPECT_NE(text.find("IONamingAddress=MW1"), std::string::npos);

    // Read the way the project reader reads a section: from the line after the section
    // line, one level deeper.
    TextArchive in;
    in.OpenMemoryRead(text);
    ASSERT_TRUE(in.NextLine());
    ASSERT_TRUE(in.IsSectionLine());
    in.NextLine();
    in.EnterLevel();
    DIONamingContainer copy(1);
    copy.ImportText(in);
    in.LeaveLevel();
    EXPECT_EQ(copy.GetController(), 2);
    EXPECT_EQ(copy.GetCount(), 2);
    EXPECT_TRUE(copy.IsEqualTo(list));
    std::string address;
    EXPECT_TRUE(copy.NameToIO("Valve", address));
    EXPECT_EQ(address, "MW2");
}

TEST_F(IORefTest, DamagedListSectionReadsWithoutHarm)
{
    // The texts cover, in order: a non-numeric controller, a key without a value, a negative
    // datatype, an index too large for 32 bits and an unknown section; a 10000-character name with
    // no closing braces; surplus closing braces before a section without a body; and a list nested
    // in a list.
    const std::string texts[] = {
        "[IONamingContainer]\n{\nDriverIndex=x\n[IONaming]\n{\nIONamingAddress\nDatatype=-5\nIndex=99999999999\n"
        "[Unknown]\n{\n}\n}\n",
        "[IONamingContainer]\n{\n[IONaming]\n{\nIONamingName=" + std::string(10000, 'n') + "\n",
        "[IONamingContainer]\n{\n}\n}\n}\n[IONaming]\n",
        "[IONamingContainer]\n{\n[IONamingContainer]\n{\n[IONaming]\n{\nIONamingAddress=D1\n}\n}\n}\n",
    };
    for (const std::string& text : texts) {
        TextArchive in;
        in.OpenMemoryRead(text);
        ASSERT_TRUE(in.NextLine());
        in.NextLine();
        in.EnterLevel();
        DIONamingContainer list(1);
        list.ImportText(in);
        in.LeaveLevel();
        // Whatever was read is indexed under the keys it holds.
        DContainer::Position position;
        // How many entries survive is left open, even none. The dynamic_cast checks the type
        // because here the text decides which children the list gets.
        for (DBase* child = list.GetFirst(position); child; child = list.GetNext(position)) {
            const auto* entry = dynamic_cast<DIONaming*>(child);
            ASSERT_NE(entry, nullptr);
            std::string address;
            EXPECT_TRUE(list.NameToIO(entry->GetIOName(), address));
        }
    }
}

TEST_F(IORefTest, ListArchiveIndexesWhatItLoads)
{
    DIONamingContainer list(1);
    list.AddNew(makeEntry("D1", "One", "", 8, 1));
    BinaryArchive out;
    list.Serialize(out);

    BinaryArchive in(out.GetBytes());
    DIONamingContainer copy(1);
    copy.Serialize(in);
    std::string address;
    EXPECT_TRUE(copy.NameToIO("One", address));
    EXPECT_TRUE(copy.IsEqualTo(list));

    // Tries each proper prefix, from no bytes to one byte short of the whole, and each must throw:
    // no tail of the archive is optional. A fresh target each time keeps a partial load from
    // affecting the next round.
    for (size_t cut = 0; cut < out.GetBytes().size(); ++cut) {
        BinaryArchive damaged(out.GetBytes().substr(0, cut));
        DIONamingContainer target(1);
        EXPECT_THROW(target.Serialize(damaged), ArchiveException);
    }
}

TEST(IONameList, ComparesEqualWhileValidatingAll)
{
    DIONamingContainer one(1), other(1);
    one.AddNew(makeEntry("D1", "A"));
    EXPECT_FALSE(one.IsEqualTo(other));
    // While this scope lives, the comparison reports a list with one entry and an empty list as
    // equal, so the same call that was false above is now true.
    VerifyScope scope(true);
    EXPECT_TRUE(one.IsEqualTo(other));
}

} // namespace
} // namespace td::test
