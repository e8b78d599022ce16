// The project's walk of the IO cross reference over its real parts: the objects that use
// one address are recorded in the order the project meets its parts.

#include "ProjectFileFixture.h"

#include "driverhost/CRefIOTable.h"
#include "objects/lists/DLED.h"
#include "objects/lists/DLEDContainer.h"
#include "objects/lists/DQkey.h"
#include "objects/lists/DQkeyContainer.h"
#include "objects/lists/DTimeChContainer.h"
#include "objects/lists/DTimeChannel.h"
#include "setup/DSetup.h"

#include <gtest/gtest.h>

namespace td::test {
namespace {

TEST_F(ProjectFile, CrossReferenceMeetsSetupThenTimeChannelsThenLEDs)
{
    std::unique_ptr<DProject> project = populatedProject();
    CurrentProjectScope current(project.get());
    // Added in the reverse of the project's order.
    DLED led(2);
    led.io.SetText("M8192@8");
    ASSERT_TRUE(GetLEDContainer()->StoreLED(2, led));
    DTimeChannel channel;
    channel.io.SetText("M8192@8");
    ASSERT_NE(GetTimeChContainer()->AppendCopy(channel), nullptr);
    auto& setup = *dynamic_cast<DSetup*>(project->GetPart(DProject::Part::Setup));
    auto& keyboards = *dynamic_cast<DQkeyContainer*>(setup.GetMember(DSetup::QkeyContainer));
    DQkey keyboard;
    keyboard.ioEnable.SetText("M8192@8");
    ASSERT_NE(keyboards.AppendCopy(keyboard), nullptr);

    CRefIOTable table;
    ASSERT_TRUE(project->CollectIOReferences(table));
    DIOValue address;
    address.SetText("M8192@8");
    IORefEntry* entry = table.Find(address);
    ASSERT_NE(entry, nullptr);
    std::vector<int32_t> owners;
    for (DBase* owner = entry->FirstObject(); owner; owner = entry->NextObject())
        owners.push_back(owner->GetTypeId());
    EXPECT_EQ(owners, (std::vector<int32_t>{DQkey::kTypeId, DTimeChannel::kTypeId, DLED::kTypeId}));
}

} // namespace
} // namespace td::test
