// The object sheet registry: an object opens the launcher registered for its type id, with
// its creating flag, and nothing while none is registered.

#include "core/DBase.h"
#include "core/ObjectSheetSeam.h"

#include <gtest/gtest.h>

namespace td {
namespace {

constexpr int32_t kTypeId = 4242;

class Typed : public DBase {
public:
    int32_t GetTypeId() const override { return kTypeId; }
};

TEST(ObjectSheetSeam, RunsTheLauncherOfTheTypeWithTheCreatingFlagAndNothingWithoutOne)
{
    Typed object;
    EXPECT_FALSE(RunRegisteredObjectSheet(object, false));

    DBase* seen = nullptr;
    bool seenCreating = false;
    const ObjectSheetLauncher previous = RegisterObjectSheet(kTypeId, [&](DBase& edited, bool creating) {
        seen = &edited;
        seenCreating = creating;
        return creating;
    });
    EXPECT_FALSE(previous);
    EXPECT_TRUE(RunRegisteredObjectSheet(object, true));
    EXPECT_EQ(seen, &object);
    EXPECT_TRUE(seenCreating);
    EXPECT_FALSE(RunRegisteredObjectSheet(object, false));
    EXPECT_FALSE(seenCreating);

    // Another type's object does not reach it.
    DBase other;
    seen = nullptr;
    EXPECT_FALSE(RunRegisteredObjectSheet(other, true));
    EXPECT_EQ(seen, nullptr);

    // An empty launcher removes the registration and hands the old one back.
    EXPECT_TRUE(RegisterObjectSheet(kTypeId, {}));
    EXPECT_FALSE(RunRegisteredObjectSheet(object, true));
    EXPECT_FALSE(RegisterObjectSheet(kTypeId, {}));
}

} // namespace
} // namespace td
