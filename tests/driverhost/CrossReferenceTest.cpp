// The IO cross reference on a project whose controllers are the real register plug-ins:
// IO order through the drivers, the range, one entry per address and one record per
// object, the walks, removal, the print-out and the project's own walk of its parts.

#include "IORefFixture.h"

#include "core/PrintLayout.h"
#include "core/TypeRegistry.h"
#include "driverhost/CRefIOTable.h"
#include "driverhost/DIONaming.h"
#include "support/PrintCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace td::test {
namespace {

// A text without a suffix belongs to controller 1 and "@2" names controller 2; GetAddress later
// gives the address without the suffix, so "MW5@2" reads "MW5".
DIOValue io(const std::string& text)
{
    DIOValue field;
    field.SetText(text);
    return field;
}

// The entries' display texts in table order.
std::vector<std::string> addresses(CRefIOTable& table)
{
    std::vector<std::string> texts;
    // FirstEntry and NextEntry share a position kept in the table, so two such walks of one table
    // must not be nested.
    for (DIOValue* entry = table.FirstEntry(); entry; entry = table.NextEntry())
        texts.push_back(entry->FormatDisplayText(false));
    return texts;
}

class CrossReference : public IORefTest {
protected:
    void SetUp() override
    {
        IORefTest::SetUp();
        Bind("drv_ioref_d", 1);
        Bind("drv_ioref_mw", 2);
    }
    // Owners of fields: real project objects with a type display name.
    DIONaming m_first {1};
    DIONaming m_second {1};
};

TEST_F(CrossReference, EntriesFollowTheDriversOrderByControllerWithInvalidAddressesLast)
{
    // Sorting by text would put D100 before D20 and D9; the driver compares the numbers. "Abc" and
    // "junk" are no addresses to it and follow the valid ones of controller 1, in text order,
    // still ahead of controller 2.
    std::vector<DIOValue> fields = {io("D100"), io("MW5@2"), io("D9"), io("junk"), io("D20"), io("MW1@2"),
                                    io("Abc"),  io("D0")};
    CRefIOTable table;
    for (DIOValue& field : fields)
        ASSERT_TRUE(table.AddReference(field, m_first));
    EXPECT_EQ(addresses(table), (std::vector<std::string>{"Controller1: D0", "Controller1: D9", "Controller1: D20",
                                                          "Controller1: D100", "Controller1: Abc",
                                                          "Controller1: junk", "Controller2: MW1",
                                                          "Controller2: MW5"}));
    // Searching by halving finds every entry, also by text of the default controller.
    for (DIOValue& field : fields)
        EXPECT_NE(table.Find(field), nullptr);
    EXPECT_NE(table.FindText("D20"), nullptr);
    EXPECT_NE(table.FindText("MW5@2"), nullptr);
    // Without "@2" the text means controller 1, which has no MW5.
    EXPECT_EQ(table.FindText("MW5"), nullptr);
    EXPECT_EQ(table.FindText("D21"), nullptr);
    DIOValue copy;
    // Positions count from 0: D0, D9, D20, D100. Eight fields gave eight entries, so position 8 is
    // past the end.
    ASSERT_TRUE(table.GetIOAt(3, copy));
    EXPECT_EQ(copy.GetAddress(), "D100");
    EXPECT_FALSE(table.GetIOAt(8, copy));
}

TEST_F(CrossReference, TheRangeIsInclusiveAndARefusedRangeKeepsTheOldOne)
{
    struct Case {
        const char* from;
        const char* to;
        std::vector<std::string> kept;
    };
    // An empty text leaves its end of the range open. The controller is part of the order, so
    // "D10" with no upper bound also keeps MW1 of controller 2, while an upper bound of "D10"
    // shuts it out.
    const Case cases[] = {
        {"", "", {"D5", "D10", "D20", "MW1"}},
        {"D10", "", {"D10", "D20", "MW1"}},
        {"", "D10", {"D5", "D10"}},
        {"D10", "D20", {"D10", "D20"}},
        {"D10", "D10", {"D10"}},
    };
    for (const Case& c : cases) {
        std::vector<DIOValue> fields = {io("D20"), io("D5"), io("MW1@2"), io("D10"), io("")};
        CRefIOTable table;
        ASSERT_TRUE(table.SetRange(io(c.from), io(c.to)));
        // AddReference reports success also for a field it does not keep: one outside the range,
        // or the one with an empty text, which is absent from the result even when both ends are
        // open.
        for (DIOValue& field : fields)
            EXPECT_TRUE(table.AddReference(field, m_first));
        std::vector<std::string> kept;
        for (DIOValue* entry = table.FirstEntry(); entry; entry = table.NextEntry())
            kept.push_back(entry->GetAddress());
        EXPECT_EQ(kept, c.kept) << c.from << ".." << c.to;
    }

    CRefIOTable table;
    ASSERT_TRUE(table.SetRange(io("D10"), io("D20")));
    // D30 lies above D20, so the range is refused and D10 to D20 stays in force: D15 is kept, D25
    // is not.
    EXPECT_FALSE(table.SetRange(io("D30"), io("D20")));
    DIOValue inside = io("D15"), above = io("D25");
    table.AddReference(inside, m_first);
    table.AddReference(above, m_first);
    EXPECT_EQ(table.GetCount(), 1u);
}

TEST_F(CrossReference, AFieldIsRecordedOncePerObjectAndAnAddressOncePerTable)
{
    DIOValue value = io("D7"), alarm = io("D7"), other = io("D7");
    CRefIOTable table;
    // The table knows a field by the object, not by its text. Adding value twice records it once,
    // while alarm with the same text is a second field of m_first. With other under m_second that
    // makes one entry, two objects and three references.
    EXPECT_TRUE(table.AddReference(value, m_first));
    EXPECT_TRUE(table.AddReference(value, m_first));
    EXPECT_TRUE(table.AddReference(alarm, m_first));
    EXPECT_TRUE(table.AddReference(other, m_second));
    ASSERT_EQ(table.GetCount(), 1u);
    EXPECT_EQ(table.GetReferenceCount(), 3u);
    IORefEntry* entry = table.Find(value);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetObjectCount(), 2u);
    EXPECT_EQ(entry->FindObject(m_first)->GetCount(), 2u);
    EXPECT_EQ(entry->FindObject(m_second)->GetCount(), 1u);
    EXPECT_EQ(entry->GetDriverIndex(), 1);

    // A deep copy keeps the records; removing an object from the copy leaves the original.
    IORefEntry copy(*entry);
    copy.RemoveObject(m_first);
    EXPECT_EQ(copy.GetReferenceCount(), 1u);
    EXPECT_EQ(entry->GetReferenceCount(), 3u);

    // Recording objects off: the address alone.
    CRefIOTable addressesOnly;
    addressesOnly.SetRecordObjects(false);
    EXPECT_TRUE(addressesOnly.AddReference(value, m_first));
    EXPECT_EQ(addressesOnly.GetCount(), 1u);
    EXPECT_EQ(addressesOnly.GetReferenceCount(), 0u);
}

TEST_F(CrossReference, AddressesAndOwnersMetAgainAfterRemovalsFindTheirPresentEntriesAndRecords)
{
    // Texts the driver calls equal share the entry of the first; the same text of another
    // controller is an entry of its own.
    DIOValue d5 = io("D5"), d05 = io("D05"), d5u = io("D5/U"), second = io("D5@2"), d6 = io("D6");
    CRefIOTable table;
    for (DIOValue* field : {&d5, &d05, &second})
        ASSERT_TRUE(table.AddReference(*field, m_first));
    ASSERT_TRUE(table.AddReference(d5u, m_second));
    ASSERT_TRUE(table.AddReference(d6, m_second));
    EXPECT_EQ(addresses(table),
              (std::vector<std::string>{"Controller1: D5", "Controller1: D6", "Controller2: D5"}));
    // This pointer is used across the removal of m_first below. It remains valid because m_second
    // still has a field in the entry, so the entry is not deleted.
    IORefEntry* d5Entry = table.Find(d5);
    ASSERT_NE(d5Entry, nullptr);
    EXPECT_EQ(table.Find(d05), d5Entry);
    EXPECT_EQ(table.Find(d5u), d5Entry);
    EXPECT_NE(table.Find(second), d5Entry);
    EXPECT_EQ(d5Entry->FindObject(m_first)->GetCount(), 2u);

    // An owner removed and recorded again gets a fresh record after the others.
    ASSERT_TRUE(table.AddReference(d5, m_second));
    // m_second holds d5u and d5 by now, so this entry survives the removal. The entry of "D5@2"
    // goes, because m_first was its sole owner.
    table.RemoveObject(m_first);
    EXPECT_EQ(d5Entry->FindObject(m_first), nullptr);
    ASSERT_TRUE(table.AddReference(d05, m_first));
    ASSERT_EQ(d5Entry->GetObjectCount(), 2u);
    EXPECT_EQ(d5Entry->FirstObject(), &m_second);
    EXPECT_EQ(d5Entry->NextObject(), &m_first);
    EXPECT_EQ(d5Entry->FindObject(m_first)->GetCount(), 1u);
    EXPECT_EQ(d5Entry->FindObject(m_second)->GetCount(), 2u);

    // A deep copy finds its own records, and loses them without touching the original's.
    IORefEntry copy(*d5Entry);
    EXPECT_NE(copy.FindObject(m_first), d5Entry->FindObject(m_first));
    copy.RemoveObject(m_first);
    EXPECT_EQ(copy.FindObject(m_first), nullptr);
    EXPECT_NE(d5Entry->FindObject(m_first), nullptr);

    // Addresses met after their entries went are new entries, named by the text met now.
    table.RemoveObject(m_first);
    // With the last owner the last entries go as well; d5Entry must not be used from here on.
    table.RemoveObject(m_second);
    ASSERT_EQ(table.GetCount(), 0u);
    // This time d05 comes first and names the shared entry, which d5 then joins, so it shows as
    // D05. Two entries hold three references.
    for (DIOValue* field : {&d05, &second, &d5})
        ASSERT_TRUE(table.AddReference(*field, m_second));
    EXPECT_EQ(addresses(table), (std::vector<std::string>{"Controller1: D05", "Controller2: D5"}));
    EXPECT_EQ(table.GetReferenceCount(), 3u);
    table.RemoveAll();
    EXPECT_EQ(table.Find(d5), nullptr);
    ASSERT_TRUE(table.AddReference(d6, m_first));
    EXPECT_EQ(addresses(table), std::vector<std::string>{"Controller1: D6"});
}

TEST_F(CrossReference, TheObjectWalkRunsThroughTheRecordsOfEveryEntryInOrder)
{
    DIOValue a = io("D3"), b = io("D1"), c = io("D3"), d = io("MW2@2");
    CRefIOTable table;
    EXPECT_EQ(table.FirstObject(), nullptr);
    table.AddReference(a, m_first);
    table.AddReference(b, m_second);
    table.AddReference(c, m_second);
    table.AddReference(d, m_first);
    std::vector<std::pair<const DBase*, std::string>> walked;
    for (IOFieldCursor* record = table.FirstObject(); record; record = table.NextObject())
        for (DIOValue* field = record->GetFirst(); field; field = record->GetNext())
            walked.emplace_back(record->GetOwner(), field->GetAddress());
    // Entries come in address order, D1, D3, MW2, although D3 was added before D1. Within D3 the
    // owners follow the order in which they were recorded.
    const std::vector<std::pair<const DBase*, std::string>> expected = {
        {&m_second, "D1"}, {&m_first, "D3"}, {&m_second, "D3"}, {&m_first, "MW2"}};
    EXPECT_EQ(walked, expected);
    EXPECT_EQ(table.NextObject(), nullptr);
}

TEST_F(CrossReference, RemovingAnObjectDeletesTheEntriesOnlyItUsed)
{
    DIOValue shared1 = io("D1"), shared2 = io("D1"), own = io("D2");
    CRefIOTable table;
    table.AddReference(shared1, m_first);
    table.AddReference(shared2, m_second);
    table.AddReference(own, m_first);
    // D1 is shared with m_second and stays with one reference; D2 was used by m_first alone and
    // goes.
    table.RemoveObject(m_first);
    EXPECT_EQ(addresses(table), std::vector<std::string>{"Controller1: D1"});
    EXPECT_EQ(table.GetReferenceCount(), 1u);
    table.RemoveObject(m_second);
    EXPECT_EQ(table.GetCount(), 0u);
    table.AddReference(own, m_first);
    table.RemoveAll();
    EXPECT_EQ(table.FirstEntry(), nullptr);
}

TEST_F(CrossReference, PrintOutNamesEachAddressAndTheTypesOfItsObjects)
{
    // The name is looked up by controller and address: D5 in the names of controller 1 gives
    // "Pump" after the address, while MW9 has no name and is printed bare.
    DIONamingContainer* names = NameList(1);
    ASSERT_NE(names, nullptr);
    DIONaming named(1);
    named.SetIOAddress("D5");
    named.SetIOName("Pump");
    names->AddNew(named);

    std::string typeName;
    ASSERT_TRUE(TypeDisplayNameFromId(DIONaming::kTypeId, typeName));
    DIOValue a = io("D5"), b = io("D5"), c = io("MW9@2");
    CRefIOTable table;
    PrintCanvas empty;
    NoLayout layout;
    EXPECT_TRUE(table.Print(empty, layout));
    EXPECT_TRUE(empty.lines.empty());

    table.AddReference(a, m_first);
    table.AddReference(b, m_second);
    table.AddReference(c, m_second);
    PrintCanvas canvas;
    EXPECT_TRUE(table.Print(canvas, layout));
    // Both objects of D5 have the same type and still get a line each; equal type names are not
    // merged.
    EXPECT_EQ(canvas.lines, (std::vector<std::string>{"===", "# I/O cross reference", "",
                                                      "Controller1: D5 Pump", "\t" + typeName, "\t" + typeName,
                                                      "Controller2: MW9", "\t" + typeName}));
    EXPECT_EQ(canvas.tabs, PrintContext::TabStops{100});
    // One column of 5 characters.
    EXPECT_NE(std::find(canvas.stopsSeen.begin(), canvas.stopsSeen.end(), PrintContext::TabStops{5}),
              canvas.stopsSeen.end());

    // The full print-out has eight lines. The refusals fall on the very first line, on the first
    // address line and between the two objects of D5. In each case Print stops there, reports
    // false and still puts the tab stops back.
    for (size_t accepted : {0u, 3u, 5u}) {
        PrintCanvas full;
        full.accepted = accepted;
        EXPECT_FALSE(table.Print(full, layout)) << accepted;
        EXPECT_EQ(full.lines.size(), accepted);
        EXPECT_EQ(full.tabs, PrintContext::TabStops{100});
    }
}

// The texts a page of the print-out draws, with their places.
class TextPage : public PrintDevice {
public:
    // Fixed sizes make the layout the same on every run: a line is 10 high and a character 5 wide,
    // so "D10" measures 15.
    int32_t LineHeight(PrintFont) const override { return 10; }
    int32_t AverageCharWidth() const override { return 5; }
    int32_t TextWidth(PrintFont, std::string_view text) const override { return int32_t(text.size()) * 5; }
    bool CanDrawBitmaps() const override { return true; }
    void DrawText(PrintFont, int32_t x, int32_t y, std::string_view text, const std::vector<int32_t>&) override
    {
        // The place is stored with the text, so comparing two pages also finds text drawn at a
        // shifted position.
        texts.push_back(std::to_string(x) + "," + std::to_string(y) + " " + std::string(text));
    }
    void DrawLine(int32_t, int32_t, int32_t, int32_t, int32_t) override {}
    void FillWhite(int32_t, int32_t, int32_t, int32_t) override {}
    void DrawImage(const std::vector<uint8_t>&, int32_t, int32_t, int32_t, int32_t) override {}
    bool DrawPicture(const std::string&, int32_t, int32_t, int32_t, int32_t) override { return false; }
    int32_t DotsPerInch() const override { return 300; }

    std::vector<std::string> texts;
};

// Each page's pass starts at the addresses of its page; without their records it would
// draw what a pass laid out from the start draws, so the pages must hold the same texts.
TEST_F(CrossReference, EachPageOfThePrintOutHoldsWhatALayoutFromTheStartDraws)
{
    std::vector<DIOValue> fields;
    // Numbers 0, 3, 6 up to 57 get a second field, which makes 80 fields for 60 addresses. The
    // vector is complete before the table sees the first field, since the table hands out pointers
    // to fields and growing the vector would move them.
    for (int n = 0; n < 60; ++n) {
        fields.push_back(io("D" + std::to_string(n)));
        if (n % 3 == 0)
            fields.push_back(io("D" + std::to_string(n)));
    }
    CRefIOTable table;
    // The two fields of a repeated address are neighbours in the vector, so one has an even and
    // the other an odd index: they go to different owners and yield two object lines.
    for (size_t n = 0; n < fields.size(); ++n)
        ASSERT_TRUE(table.AddReference(fields[n], n % 2 ? m_second : m_first));
    TextPage device;
    PrintLayout layout(device, {1, 0, 0, 1000, 600}, false, 100);
    PageData record;
    // The counting pass fills record with where the pages begin and tells how many there are, so
    // it has to run before the passes that draw.
    layout.SetCountingPass(true);
    EXPECT_TRUE(table.Print(layout, record));
    const int32_t pages = layout.GetPageRange(record).to;
    ASSERT_GE(pages, 3);
    size_t drawn = 0;
    for (int32_t page = 1; page <= pages; ++page) {
        std::vector<std::string> texts[2];
        // Index 0 holds the pass that uses record, index 1 the one with NoLayout, which has to lay
        // out from the start.
        for (const bool fromStart : {false, true}) {
            // The device adds to its texts and the layout keeps its position, so both are reset
            // before each pass.
            device.texts.clear();
            layout.ResetPosition();
            layout.SetCountingPass(false);
            layout.SetOutputPage(page);
            NoLayout none;
            table.Print(layout, fromStart ? static_cast<CPageData&>(none) : record);
            texts[fromStart] = device.texts;
        }
        EXPECT_EQ(texts[0], texts[1]) << "page " << page;
        // Two empty pages would compare equal, so emptiness is checked apart.
        EXPECT_FALSE(texts[0].empty()) << "page " << page;
        drawn += texts[0].size();
    }
    // The heading and rule, an address line a line for each address, a line per object.
    EXPECT_GE(drawn, 2 + 60 + fields.size());
}

TEST_F(CrossReference, ADriversComparisonOutOfRangeOrInconsistentLosesNoReference)
{
    std::vector<DIOValue> fields = {io("D100"), io("D9"), io("D100"), io("D20"), io("D9"), io("D0")};
    {
        // Only the sign of the driver's answer counts.
        setenv("TD_IOREF_CMP", "wide", 1);
        CRefIOTable table;
        for (DIOValue& field : fields)
            ASSERT_TRUE(table.AddReference(field, m_first));
        EXPECT_EQ(addresses(table), (std::vector<std::string>{"Controller1: D0", "Controller1: D9", "Controller1: D20",
                                                              "Controller1: D100"}));
        EXPECT_EQ(table.GetReferenceCount(), fields.size());
    }
    {
        // A driver that calls every address greater than every other: the order is lost,
        // but every reference is kept and every search ends.
        setenv("TD_IOREF_CMP", "greater", 1);
        CRefIOTable table;
        for (DIOValue& field : fields)
            ASSERT_TRUE(table.AddReference(field, m_first));
        // With such a driver a repeated address may miss its entry and get another, so the
        // references are counted here and not the entries.
        EXPECT_EQ(table.GetReferenceCount(), fields.size());
        // The results do not matter; the loop shows that each search returns.
        for (DIOValue& field : fields)
            table.Find(field);
        table.RemoveObject(m_first);
        EXPECT_EQ(table.GetCount(), 0u);
    }
    // The variable belongs to the process and would change the comparisons of later tests.
    unsetenv("TD_IOREF_CMP");
}

} // namespace
} // namespace td::test
