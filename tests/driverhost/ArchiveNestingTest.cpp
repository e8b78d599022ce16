// Hostile nesting in the binary archive: records whose children are of a type their
// container cannot hold, and records nested deeper than any real project, refused with
// ArchiveException in a name list and in a container that holds its own type, without
// running the stack out.

#include "IORefFixture.h"

#include "platform/BinaryArchive.h"
#include "core/DContainer.h"
#include "driverhost/DIONamingContainer.h"
#include "platform/Exceptions.h"
#include "support/NestedRecords.h"

#include <gtest/gtest.h>

#include <string>

namespace td::test {
namespace {

constexpr int32_t kHostileDepth = 30000;

// A container that holds its own type, as a group holds groups.
constexpr int32_t kGroupType = 47;

class NestingGroup : public DContainer {
public:
    int32_t GetTypeId() const override { return kGroupType; }
    bool CanContain(int32_t typeId) const override { return typeId == kGroupType; }
};

class ArchiveNesting : public IORefTest {
protected:
    void SetUp() override
    {
        IORefTest::SetUp();
        m_previousGroup = TypeRegistry::SetFactory(kGroupType, [] { return static_cast<DBase*>(new NestingGroup); });
    }
    void TearDown() override
    {
        TypeRegistry::SetFactory(kGroupType, m_previousGroup);
        IORefTest::TearDown();
    }

    ObjectFactory m_previousGroup = nullptr;
};

TEST_F(ArchiveNesting, NameListsNestedThirtyThousandDeepAreRefused)
{
    // The load used to create every nested list and recurse until the stack overflowed.
    DIONamingContainer empty(1);
    const std::string bytes = NestedRecords(StoredRecord(empty), DIONamingContainer::kTypeId, kHostileDepth);
    DIONamingContainer target(1);
    BinaryArchive archive(bytes);
    EXPECT_THROW(target.Serialize(archive), ArchiveException);
}

TEST_F(ArchiveNesting, NameListRefusesEveryChildButAnEntry)
{
    DIONamingContainer empty(1);
    const std::string emptyRecord = StoredRecord(empty);
    DContainer container;
    DIONaming entry(1);
    const struct {
        int32_t typeId;
        std::string record;
    } children[] = {
        {18, StoredRecord(container)},
        {DIONamingContainer::kTypeId, emptyRecord},
        {kGroupType, StoredRecord(container)},
        {9999, StoredRecord(container)},
        {DIONaming::kTypeId, StoredRecord(entry)},
    };
    for (const auto& child : children) {
        SCOPED_TRACE(child.typeId);
        DIONamingContainer target(1);
        BinaryArchive archive(WithOnlyChild(emptyRecord, child.typeId, child.record));
        if (child.typeId == DIONaming::kTypeId) {
            target.Serialize(archive);
            EXPECT_EQ(target.GetCount(), 1);
        } else {
            EXPECT_THROW(target.Serialize(archive), ArchiveException);
        }
    }
}

TEST_F(ArchiveNesting, ContainersOfTheirOwnTypeLoadUpToTheBoundAndNoDeeper)
{
    NestingGroup empty;
    const std::string emptyRecord = StoredRecord(empty);
    const auto bound = int32_t(BinaryArchive::kMaxNesting);
    // The outermost record is the target itself; the bound counts the levels below it.
    for (const int32_t depth : {bound + 1, bound + 2, kHostileDepth}) {
        SCOPED_TRACE(depth);
        NestingGroup target;
        BinaryArchive archive(NestedRecords(emptyRecord, kGroupType, depth));
        if (depth == bound + 1) {
            target.Serialize(archive);
            EXPECT_EQ(archive.GetPosition(), archive.GetBytes().size());
            EXPECT_EQ(target.GetCount(), 1);
        } else {
            EXPECT_THROW(target.Serialize(archive), ArchiveException);
        }
    }
}

} // namespace
} // namespace td::test
