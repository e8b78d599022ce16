// The picture of a graphic block of a project opened from its file, as the print-out and
// the fly-leaf get it: the whole display with the background block's objects under the
// block's own. The picture is left in td-rendered-block-picture.png for a person to look
// at.

#include "objects/blocks/BlockObjectsSeam.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/graphics/DGrEllipse.h"
#include "objects/graphics/DGrNumericTable.h"
#include "objects/graphics/DGrRectangle.h"
#include "objects/graphics/DGrTouchKey.h"
#include "objects/lists/Dib.h"
#include "support/BlockObjects.h"
#include "support/FixtureProjectTest.h"
#include "widgets/DibPainting.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace td::test {
namespace {

using BlockPicture = FixtureProjectTest;

TEST_F(BlockPicture, ShowsTheBackgroundBlockUnderTheBlocksObjects)
{
    Open(std::filesystem::path("panels") / "keys.hna");
    auto* start = dynamic_cast<DGraphicBlock*>(GetBlockContainer()->FindBlock(0));
    auto* pumps = dynamic_cast<DGraphicBlock*>(GetBlockContainer()->FindBlock(3));
    ASSERT_TRUE(start && pumps);
    auto& frame = AddObject<DGrRectangle>(*pumps, 2, 2, 317, 237);
    frame.FgColor().SetValue(14);
    auto& tank = AddObject<DGrEllipse>(*start, 20, 30, 120, 130);
    tank.Filled().SetValue(true);
    tank.FgColor().SetValue(9);
    AddObject<DGrNumericTable>(*start, 140, 20, 300, 100);
    AddObject<DGrTouchKey>(*start, 30, 160, 110, 200).Text(0).SetTextString("Start", false);

    const std::vector<uint8_t> alone = RenderBlockPicture(*start);
    start->preloadBlock.SetValue(true);
    start->preloadBlockNo.SetValue(3);
    const std::vector<uint8_t> picture = RenderBlockPicture(*start);
    ASSERT_FALSE(picture.empty());
    EXPECT_EQ(DibWidth(picture), 320);
    EXPECT_EQ(DibHeight(picture), 240);
    EXPECT_FALSE(DibEqual(&picture, &alone));  // the background block shows
    const QImage image = DibToImage(picture);
    const std::filesystem::path path = std::filesystem::current_path() / "td-rendered-block-picture.png";
    EXPECT_TRUE(image.save(QString::fromStdString(path.string()), "PNG"));
}

} // namespace
} // namespace td::test
