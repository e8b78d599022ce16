// The project's part of the documentation print: the sections the choices pick, the
// contents page that lists them, and the terminal front of the fly-leaf.

#include "CurrentProjectFixture.h"

#include "core/PrintLayout.h"
#include "core/TypeRegistrySeam.h"
#include "platform/CodePage.h"
#include "project/PrintOptions.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace td::test {
namespace {

// A device whose characters are 1 unit wide and lines 1 unit high, recording the texts.
class BlankDevice : public PrintDevice {
public:
    int32_t LineHeight(PrintFont) const override { return 1; }
    int32_t AverageCharWidth() const override { return 1; }
    int32_t TextWidth(PrintFont, std::string_view text) const override { return int32_t(text.size()); }
    bool CanDrawBitmaps() const override { return true; }
    void DrawText(PrintFont, int32_t, int32_t, std::string_view text, const std::vector<int32_t>&) override
    {
        texts.emplace_back(text);
    }
    std::vector<std::string> texts;
    void DrawLine(int32_t, int32_t, int32_t, int32_t, int32_t) override {}
    void FillWhite(int32_t, int32_t, int32_t, int32_t) override {}
    void DrawImage(const std::vector<uint8_t>&, int32_t, int32_t, int32_t, int32_t) override {}
    bool DrawPicture(const std::string&, int32_t, int32_t, int32_t, int32_t) override { return false; }
    int32_t DotsPerInch() const override { return 300; }
};

class ProjectPrint : public ProjectTest {};

TEST_F(ProjectPrint, AModelWithoutFrontPictureCentresItsScreenHalfThePageWide)
{
    Install("drv_sample_plc");
    DProject project(kTaviro30_410, &kSample);
    const TDisplay* display = project.GetTerminal()->GetDisplay();
    ASSERT_NE(display, nullptr);
    ASSERT_GT(display->GetWidth(), 0);
    BlankDevice device;
    PrintLayout page(device, {1, 0, 0, 1000, 1400}, false, display->GetWidth());
    double scale = 0;
    const DRect screen = project.DrawTerminalFront(page, DRect::FromInts(100, 200, 1100, 1000), scale);
    EXPECT_DOUBLE_EQ(scale, 500.0 / display->GetWidth());
    EXPECT_DOUBLE_EQ(screen.right - screen.left, 500);
    EXPECT_DOUBLE_EQ(screen.left, 350);
    EXPECT_DOUBLE_EQ(screen.top + screen.bottom, 1200);
    EXPECT_DOUBLE_EQ(screen.bottom - screen.top, display->GetHeight() * scale);
}

class Documentation : public CurrentProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        MakeCurrentProject(kTaviro30_410);
    }

    // The texts of page `page` after a counting pass over a page of 1000 lines of 200
    // characters; the body's answer on that page in printed.
    std::vector<std::string> print(const PrintOptions& options, int32_t page, bool* printed = nullptr)
    {
        BlankDevice device;
        PrintLayout layout(device, {1, 0, 0, 200, 1000}, false, 320);
        PageData document;
        m_project->PrintDocumentation(layout, document, options, "plant.hna");
        layout.ResetPosition();
        layout.SetCountingPass(false);
        layout.SetOutputPage(page);
        const bool result = m_project->PrintDocumentation(layout, document, options, "plant.hna");
        if (printed)
            *printed = result;
        return device.texts;
    }
    static std::string title(DProject::Part part)
    {
        return OemToAnsi(GetTypeDisplayName(DProject::GetPartTypeId(part)));
    }
};

TEST_F(Documentation, EveryChoiceOffPrintsNothing)
{
    bool printed = false;
    EXPECT_TRUE(print(PrintOptions(), 1, &printed).empty());
    EXPECT_TRUE(printed);
}

TEST_F(Documentation, ContentsListTheChosenSectionsWithTheirFirstPages)
{
    PrintOptions options;
    options.contents = 1;
    options.passwords = 1;
    options.symbols = 1;  // the symbol list is empty: left out of body and contents
    options.loggers = 1;  // printed whenever chosen, in both
    options.dataExchange = 1;
    const std::vector<std::string> page1 = print(options, 1);
    ASSERT_GE(page1.size(), 4u);
    EXPECT_EQ(page1[0], "Contents");
    EXPECT_EQ(page1[1], "\t" + title(DProject::Part::Password) + "\t1");
    EXPECT_EQ(page1[2], "\t" + title(DProject::Part::DataExchange) + "\t1");
    EXPECT_EQ(page1[3], "\t" + title(DProject::Part::DataLoggers) + "\t1");
    EXPECT_EQ(std::count(page1.begin(), page1.end(), "\t" + title(DProject::Part::Symbols) + "\t1"), 0);
}

} // namespace
} // namespace td::test
