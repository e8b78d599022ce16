// The page header texts and the print settings in the project file: both parts are the
// real classes, their values survive saving and reopening, and a resave is byte-identical.

#include "ProjectFileFixture.h"

#include "objects/lists/DDocHeader.h"
#include "objects/lists/DKDPrinterSetup.h"

#include <gtest/gtest.h>

namespace td::test {
namespace {

// Saves a project with chosen print settings and page header texts, opens it again and compares
// values, whole parts and file bytes. The helpers fetch the two parts from a project and cast them
// to their real classes, giving null if the part has another class. Both tests look at the written
// text as well as the reopened objects, because two settings share one keyword and only their
// order in the file tells them apart.
class PrintSettingsFile : public ProjectFile {};

DKDPrinterSetup* setupOf(DProject& project)
{
    return dynamic_cast<DKDPrinterSetup*>(project.GetPart(DProject::Part::PrintSettings));
}
DDocHeader* headerOf(DProject& project)
{
    return dynamic_cast<DDocHeader*>(project.GetPart(DProject::Part::DocHeader));
}

TEST_F(PrintSettingsFile, HeaderAndSettingsReopenEqualAndSaveTheSameBytes)
{
    std::unique_ptr<DProject> project = populatedProject();
    CurrentProjectScope current(project.get());
    DKDPrinterSetup* setup = setupOf(*project);
    DDocHeader* header = headerOf(*project);
    ASSERT_NE(setup, nullptr);  // a generic part would lose the header's meaning
    ASSERT_NE(header, nullptr);
    // Each setting gets a known value before saving, since the text searched for below is derived
    // from these.
    setup->headerSize.SetValue(DKDPrinterSetup::kSmall);
    setup->headerLocation.SetValue(DKDPrinterSetup::kNone);
    setup->boldPrompt.SetValue(false);
    setup->printGraphics.SetValue(true);
    // The array counts from 0 and the file from 1, so index 11 is written as Text12.
    header->text[11].SetText("Twelfth");
    header->drawNo.SetText("D-17/3");
    header->revDate.SetText("2026-12-01");
    header->logo.SetText("/srv/logos/plant.png");

    const auto first = m_files / "header.tdp";
    ASSERT_TRUE(WriteProjectFile(*project, first));
    const std::string text = readBytes(first);
    // Both choices share their keyword; the bold prompt comes first.
    EXPECT_NE(text.find("HeaderSize=Small\n"), std::string::npos);
    EXPECT_NE(text.find("HeaderLocation=None\n"), std::string::npos);
    // The first line is boldPrompt, set to false, and the second is printGraphics, set to true.
    // The search string spans the line break, so it also proves that the two lines are adjacent.
    EXPECT_NE(text.find("BoldPrompt=FALSE\n    BoldPrompt=TRUE\n"), std::string::npos);
    EXPECT_NE(text.find("Text12=Twelfth\n"), std::string::npos);

    std::unique_ptr<DProject> reopened = OpenProjectFile(first);
    ASSERT_NE(reopened, nullptr);
    CurrentProjectScope reading(reopened.get());
    // This compares the whole project, so a loss in a part other than the two edited here fails as
    // well.
    EXPECT_TRUE(reopened->IsEqualTo(*project));
    DKDPrinterSetup* readSetup = setupOf(*reopened);
    DDocHeader* readHeader = headerOf(*reopened);
    ASSERT_NE(readSetup, nullptr);
    ASSERT_NE(readHeader, nullptr);
    EXPECT_EQ(readSetup->headerSize.GetValue(), DKDPrinterSetup::kSmall);
    EXPECT_EQ(readSetup->headerLocation.GetValue(), DKDPrinterSetup::kNone);
    EXPECT_FALSE(readSetup->boldPrompt.GetValue());
    EXPECT_TRUE(readSetup->printGraphics.GetValue());
    EXPECT_EQ(readHeader->drawNo.Get(), "D-17/3");
    EXPECT_EQ(readHeader->logo.Get(), "/srv/logos/plant.png");
    EXPECT_TRUE(readHeader->IsEqualTo(*header));

    const auto second = m_files / "again.tdp";
    // The second file is written from the reopened project, not the first one, so a value lost or
    // changed in reading would alter the bytes.
    ASSERT_TRUE(WriteProjectFile(*reopened, second));
    EXPECT_EQ(readBytes(second), text);
}

TEST_F(PrintSettingsFile, ReversedChoicesReadBackInFileOrder)
{
    std::unique_ptr<DProject> project = populatedProject();
    CurrentProjectScope current(project.get());
    // This is the opposite pair to the test above. A reader that gave both fields the first line's
    // value would return true for printGraphics, and one that used the last line for both would
    // return false for boldPrompt.
    setupOf(*project)->boldPrompt.SetValue(true);
    setupOf(*project)->printGraphics.SetValue(false);
    const auto path = m_files / "graphics-off.tdp";
    ASSERT_TRUE(WriteProjectFile(*project, path));
    EXPECT_NE(readBytes(path).find("BoldPrompt=TRUE\n    BoldPrompt=FALSE\n"), std::string::npos);
    std::unique_ptr<DProject> reopened = OpenProjectFile(path);
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(setupOf(*reopened)->boldPrompt.GetValue());
    EXPECT_FALSE(setupOf(*reopened)->printGraphics.GetValue());
}

} // namespace
} // namespace td::test
