// The picture of a graphic block of a project opened from its file, as the print-out and
// the fly-leaf get it: the whole display with the background block's objects under the
// block's own. The picture is left in td-rendered-block-picture.png for a person to look
// at.

#include "core/ProjectAccessors.h"
#include "objects/blocks/BlockObjectsSeam.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/graphics/DGrEllipse.h"
#include "objects/graphics/DGrNumericTable.h"
#include "objects/graphics/DGrRectangle.h"
#include "objects/graphics/DGrSysMonitor.h"
#include "objects/graphics/DGrTouchKey.h"
#include "project/DMain.h"
#include "project/DProject.h"
#include "project/ProjectFile.h"
#include "support/BlockObjects.h"
#include "support/DriverFolderTest.h"
#include "terminal/Terminal.h"
#include "ui/controls/DibPainting.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace td::test {
namespace {

class BlockPicture : public DriverFolderTest {};

TEST_F(BlockPicture, ShowsTheBackgroundBlockUnderTheBlocksObjects)
{
    DMain main;
    DMain* previousMain = SetMain(&main);
    std::unique_ptr<DProject> project = OpenProjectFile(std::filesystem::path(TD_TEST_DATA_DIR) / "panels" / "keys.hna");
    ASSERT_NE(project, nullptr);
    {
        CurrentProjectScope current(project.get());
        auto* start = dynamic_cast<DGraphicBlock*>(GetBlockContainer()->FindBlock(0));
        auto* pumps = dynamic_cast<DGraphicBlock*>(GetBlockContainer()->FindBlock(3));
        ASSERT_TRUE(start && pumps);
        start->preloadBlock.SetValue(true);
        start->preloadBlockNo.SetValue(3);
        auto& frame = AddObject<DGrRectangle>(*pumps, 4, 4, 315, 235);
        frame.FgColor().SetValue(14);
        auto& tank = AddObject<DGrEllipse>(*start, 20, 30, 120, 130);
        tank.Filled().SetValue(true);
        tank.FgColor().SetValue(9);
        AddObject<DGrNumericTable>(*start, 140, 20, 300, 100);
        AddObject<DGrTouchKey>(*start, 30, 160, 110, 200).Text(0).SetTextString("Start", false);
        AddObject<DGrSysMonitor>(*start, 140, 120, 300, 220);

        const std::vector<uint8_t> picture = RenderBlockPicture(*start);
        ASSERT_FALSE(picture.empty());
        EXPECT_EQ(DibWidth(picture), 320);
        EXPECT_EQ(DibHeight(picture), 240);
        // The background block's frame, where no object of the block covers it.
        EXPECT_EQ(DibGetPixel(picture, 4, 4), uint32_t(project->GetTerminal()->MapScreenColor(14)));
        EXPECT_EQ(DibGetPixel(picture, 70, 80), uint32_t(project->GetTerminal()->MapScreenColor(9)));
        const QImage image = DibToImage(picture);
        const std::filesystem::path path = std::filesystem::current_path() / "td-rendered-block-picture.png";
        EXPECT_TRUE(image.save(QString::fromStdString(path.string()), "PNG"));
    }
    project.reset();
    SetMain(previousMain);
}

} // namespace
} // namespace td::test
