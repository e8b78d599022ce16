// Objects through the system clipboard (offscreen) between two open projects of different
// terminal models, under the private format named after the program's version.

#include "support/DriverFolderTest.h"
#include "ShellFixture.h"

#include "core/ProjectAccessors.h"
#include "driverhost/CDriverSelection.h"
#include "objects/blocks/DTextBlock.h"
#include "objects/text/DTxAnaBar.h"
#include "objects/text/DTxAnaNumeric.h"
#include "project/DMain.h"
#include "project/DProject.h"
#include "project/ObjectClipboard.h"
#include "ui/shell/ObjectClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace td::test {
namespace {

constexpr int32_t kTaviro20_420 = 128;  // has bar graphs in text blocks
constexpr int32_t kTaviro5_100 = 87;    // has none
// The first part matches the name of the plugin that SetUp copies into the driver folder.
const CDriverSelection kSample{"drv_sample_plc", "DEMO", "DEMO"};

// Gives each test an empty clipboard, its own DMain and a driver folder holding the sample plugin.
// The clipboard, driver list, terminal catalogue and current DMain are shared by the whole
// process, so TearDown clears the clipboard and catalogue and restores the DMain before the base
// class cleans up.
class SystemClipboard : public DriverFolderTest {
protected:
    void SetUp() override
    {
        DriverFolderTest::SetUp();
        std::filesystem::copy_file(std::filesystem::path(TD_PROJECT_PLUGIN_DIR) / "drv_sample_plc.so",
                                   m_folder / "drv_sample_plc.so");
        // Comes after the copy, so that the next look-up finds the new plugin.
        InvalidateDriverList();
        TerminalCatalogue::Clear();
        // m_main dies with the fixture, so the previous pointer is kept for TearDown to put back.
        m_previousMain = SetMain(&m_main);
        RegisterObjectClipboardFormat("3.1", "3.1.7.2");
        QGuiApplication::clipboard()->clear();
    }
    void TearDown() override
    {
        QGuiApplication::clipboard()->clear();
        SetMain(m_previousMain);
        TerminalCatalogue::Clear();
        DriverFolderTest::TearDown();
    }

    // The new project is the current one only while its parts are created; the scope ends on
    // return, and callers choose the current project themselves.
    static std::unique_ptr<DProject> makeProject(int32_t modelId)
    {
        auto project = std::make_unique<DProject>(modelId, &kSample);
        CurrentProjectScope current(project.get());
        EXPECT_TRUE(project->CreateParts(0));
        return project;
    }

    // The cast is unchecked, so root must really be a DContainer.
    static std::vector<int32_t> typesOf(const DBase& root)
    {
        std::vector<DBase*> children;
        static_cast<const DContainer&>(root).CollectChildren(children);
        std::vector<int32_t> types;
        for (const DBase* child : children)
            types.push_back(child->GetTypeId());
        return types;
    }

    DMain m_main;
    DMain* m_previousMain = nullptr;
};

TEST_F(SystemClipboard, TextBlockTravelsToAProjectOfAnotherModelAndIsConverted)
{
    auto source = makeProject(kTaviro20_420);
    auto target = makeProject(kTaviro5_100);
    DTextBlock block;
    {
        // Building and copying happen with the source project current; the scope closes before the
        // target takes its place.
        CurrentProjectScope current(source.get());
        auto* numeric = new DTxAnaNumeric;
        numeric->positions.SetValue(4);
        auto* bar = new DTxAnaBar;
        bar->positions.SetValue(6);
        int32_t row = 0, col = 0;
        ASSERT_TRUE(block.InsertObjectAt(row, col, numeric));
        // Both variables are set again rather than relied on to keep their values after the first
        // insert.
        row = 1;
        col = 0;
        ASSERT_TRUE(block.InsertObjectAt(row, col, bar));
        // Put there first, to show whether copying with false leaves other content alone.
        QGuiApplication::clipboard()->setText("kept");
        ASSERT_TRUE(CopyObjectsToClipboard(block, false));
    }
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasFormat("3.1Version 3.1.7.2"));
    // Without emptying first the text stays beside the objects.
    EXPECT_EQ(data->text(), "kept");

    CurrentProjectScope current(target.get());
    EXPECT_TRUE(ClipboardHasObjectsOfType(DTextBlock::kTypeId));
    EXPECT_FALSE(ClipboardHasObjectsOfType(3));
    // Asking for a type the clipboard does not hold gives null and uses nothing up: the paste
    // below still works.
    EXPECT_EQ(PasteObjectsFromClipboard(3), nullptr);
    // Noted before the paste and compared after it, because converting the objects must not
    // replace the target's own terminal or driver.
    Terminal* terminal = target->GetTerminal();
    CPLCDriver* driver = target->GetPlcDriver(1);
    std::unique_ptr<DBase> pasted = PasteObjectsFromClipboard(DTextBlock::kTypeId);
    ASSERT_NE(pasted, nullptr);
    const std::vector<int32_t> types = typesOf(*pasted);
    EXPECT_EQ(std::count(types.begin(), types.end(), DTxAnaNumeric::kTypeId), 1);
    // The target model has no bar graphs in text blocks, so of the two objects copied only the
    // numeric one arrives, and the bar is dropped without a message.
    EXPECT_EQ(std::count(types.begin(), types.end(), DTxAnaBar::kTypeId), 0);
    EXPECT_EQ(target->GetTerminal(), terminal);
    EXPECT_EQ(target->GetPlcDriver(1), driver);
    EXPECT_TRUE(Messages().empty());

    // Emptying first leaves only the objects.
    ASSERT_TRUE(CopyObjectsToClipboard(*pasted, true));
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasText());
    EXPECT_TRUE(ClipboardHasObjectsOfType(DTextBlock::kTypeId));
}

TEST_F(SystemClipboard, OtherVersionsAndDamagedDataAreNotObjects)
{
    auto project = makeProject(kTaviro20_420);
    CurrentProjectScope current(project.get());
    auto* data = new QMimeData;
    // The length is given because the data contains a zero byte, where a plain C string would end.
    data->setData("3.0Version 3.0.0.1", QByteArray("\x05\x00", 2));
    QGuiApplication::clipboard()->setMimeData(data);
    EXPECT_FALSE(ClipboardHasObjectsOfType(DTextBlock::kTypeId));
    EXPECT_EQ(PasteObjectsFromClipboard(DTextBlock::kTypeId), nullptr);
    EXPECT_TRUE(Messages().empty());

    // The clipboard owns the first QMimeData since setMimeData, so a new one is needed.
    data = new QMimeData;
    data->setData(GetObjectClipboardFormat(), QByteArray("\x05\x00\x80", 3));
    QGuiApplication::clipboard()->setMimeData(data);
    // The type check is content with the start of the data and does not test whether the rest
    // loads, so true here does not promise a successful paste.
    EXPECT_TRUE(ClipboardHasObjectsOfType(DTextBlock::kTypeId));
    EXPECT_EQ(PasteObjectsFromClipboard(DTextBlock::kTypeId), nullptr);
    // An assertion, since the next line reads the first message.
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(Messages()[0].starts_with("Failed to open document.")) << Messages()[0];
}

using ClipboardFormatAtStart = ShellTest;

TEST_F(ClipboardFormatAtStart, FormatIsNamedAfterTheProgramsVersionRecord)
{
    // The test registers no format itself, so the name must come from the program's start.
    ASSERT_TRUE(Start());
    EXPECT_EQ(GetObjectClipboardFormat().toStdString(),
              App().GetProductVersion() + "Version " + App().GetFileVersion());
    // The comparison above would also hold if both versions were empty; this one pins the actual
    // number.
    EXPECT_NE(GetObjectClipboardFormat().toStdString().find("3.1.7.2"), std::string::npos);
}

} // namespace
} // namespace td::test
