// Jumps and key boxes in a project file: a jump with every field away from its default and
// a text in two languages, and key boxes of each converter's model, reopen equal and the
// reopened project saves to the same bytes.

#include "ProjectFileFixture.h"

#include "core/DFuncContainer.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/graphics/DDigProp.h"
#include "objects/graphics/DGrJump.h"
#include "objects/graphics/DGrKeyBox.h"

#include <gtest/gtest.h>

namespace td::test {
namespace {

using JumpKeyBoxFile = ProjectFile;

// Looks the block up in the project's Blocks part and creates it when the number is not there. The
// same call therefore builds block 10 in a new project and fetches it from a reopened one, where a
// block lost in the file would come back newly made and fail the comparison in roundTrip.
DBlock& graphicBlock(DProject& project, int32_t no)
{
    auto* blocks = dynamic_cast<DBlockContainer*>(project.GetPart(DProject::Part::Blocks));
    EXPECT_NE(blocks, nullptr);
    DBlock* block = blocks->FindBlock(no);
    return block ? *block : *blocks->CreateBlock(no, true);
}

// Saves the project, reopens it and saves the reopened one: the file's text, after
// checking that both saves are equal byte for byte and block 10 comes back equal.
std::string roundTrip(DProject& project, const std::filesystem::path& folder)
{
    const auto first = folder / "first.tdp";
    EXPECT_TRUE(WriteProjectFile(project, first));
    const std::string text = readBytes(first);
    std::unique_ptr<DProject> reopened = OpenProjectFile(first);
    EXPECT_NE(reopened, nullptr);
    // EXPECT_NE does not end the function, so this return keeps the lines below from using a null
    // project.
    if (!reopened)
        return text;
    {
        CurrentProjectScope reading(reopened.get());
        EXPECT_TRUE(graphicBlock(*reopened, 10).IsEqualTo(graphicBlock(project, 10)));
    }
    const auto second = folder / "second.tdp";
    EXPECT_TRUE(WriteProjectFile(*reopened, second));
    // Compared inside EXPECT_TRUE so that a failure does not print both whole files.
    EXPECT_TRUE(readBytes(second) == text);
    return text;
}

TEST_F(JumpKeyBoxFile, AJumpWithEveryFieldSetAndTwoLanguagesReopensEqual)
{
    std::unique_ptr<DProject> project = modelProject("TAVIRO70_420");
    CurrentProjectScope current(project.get());
    ASSERT_EQ(project->AddLanguage(nullptr, "English"), 0);
    ASSERT_EQ(project->AddLanguage(nullptr, "Deutsch"), 1);
    // The test deletes neither the jump nor its property: AddTail hands each raw pointer to its
    // container.
    auto* jump = new DGrJump(3, 4);
    jump->BlockNo().SetValue(17);
    jump->Positions().SetValue(12);
    jump->Adjust().SetValue(1);
    jump->Frame().SetValue(2);
    jump->Text().SetText("Pumps");
    jump->TextColor().SetValue(4);
    jump->BgColor().SetValue(11);
    auto* property = new DDigProp;
    property->propertyName.SetText("TEXT");
    property->offValue.SetText("OFF");
    property->onValue.SetText("ON");
    jump->GetOrCreateFunctions()->AddTail(property);
    ASSERT_TRUE(graphicBlock(*project, 10).AddTail(jump));
    // Only the wording of language 1 is replaced here. Going back to language 0 before saving
    // matters, because the check after reopening reads the text without switching first and
    // expects "Pumps".
    project->SetCurrentLanguage(1, true);
    jump->Text().SetText("Pumpen");
    project->SetCurrentLanguage(0, true);

    const std::string text = roundTrip(*project, m_files);
    const size_t section = text.find("[GrJump]");
    ASSERT_NE(section, std::string::npos);
    // Searching on from the last hit checks the order as well as the presence: " y=4" is looked
    // for only from where " x=3" was found. The leading space and the line end keep a key from
    // matching part of a longer name or number.
    size_t at = section;
    // Base fields first, then the jump's in their order.
    for (const char* key : {" x=3\n", " y=4\n", " BlockNo=17\n", " Positions=12\n", " Adjust=Right\n",
                            " Frame=Inset\n", " Text=", " TextColor=4\n", " BgColor=11\n"}) {
        const size_t next = text.find(key, at);
        ASSERT_NE(next, std::string::npos) << key << text.substr(section, 600);
        at = next;
    }
    std::unique_ptr<DProject> reopened = OpenProjectFile(m_files / "first.tdp");
    ASSERT_NE(reopened, nullptr);
    CurrentProjectScope reading(reopened.get());
    DContainer::Position position;
    auto* read = dynamic_cast<DGrJump*>(graphicBlock(*reopened, 10).GetFirst(position));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Text().GetCurrentText(), "Pumps");
    reopened->SetCurrentLanguage(1, true);
    EXPECT_EQ(read->Text().GetCurrentText(), "Pumpen");
}

TEST_F(JumpKeyBoxFile, KeyBoxesOfEachConverterReopenEqual)
{
    // The rectangles include both corners, so a size is the difference plus one: 280 to 319 gives
    // xSize=40, 60 to 179 gives ySize=120, and 0 to 40 gives xSize=41.
    struct Case {
        const char* model;
        const char* converter;
        GrRect rect;
        const char* lines;
    } cases[] = {
        {"TAVIRO70_420", "TOGrKeyBox", GrRect(280, 60, 319, 179),
         " x=280\n y=60\n xSize=40\n ySize=120\n BgColor=12\n Positions=2\n"},
        {"TAVIRO90_420", "TOGrKeyBox_Q900", GrRect(600, 80, 639, 319),
         " x=600\n y=80\n xSize=40\n ySize=240\n BgColor=12\n Positions=3\n"},
        // A two-colour display: no colour line.
        {"TAVIRO60_420", "TOGrKeyBox_Q600", GrRect(0, 32, 40, 95), " x=0\n y=32\n xSize=41\n ySize=64\n Positions=2\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        std::unique_ptr<DProject> project = modelProject(c.model);
        CurrentProjectScope current(project.get());
        ASSERT_NE(GetCurrentTerminal()->GetTOGrKeyBox(), nullptr);
        EXPECT_EQ(GetCurrentTerminal()->GetTOGrKeyBox()->GetClassName(), c.converter);
        auto* box = new DGrKeyBox;
        box->SetRect(c.rect);
        // The colour is set for each model, yet the two-colour one must not write it. Positions is
        // never set here, so the 2 or 3 in the expected lines has to come from the code under
        // test.
        box->BgColor().SetValue(12);
        ASSERT_TRUE(graphicBlock(*project, 10).AddTail(box));
        const std::string text = roundTrip(*project, m_files);
        const size_t section = text.find("[GrKeyBox]");
        ASSERT_NE(section, std::string::npos);
        std::string lines;
        // Starts on the line after the section's header and stops at the first line that is not
        // indented, which ends the section's own fields.
        for (size_t at = text.find('\n', section) + 1; at < text.size() && text[at] == ' ';) {
            const size_t end = text.find('\n', at);
            const std::string line = text.substr(at, end - at + 1);
            const size_t key = line.find_first_not_of(' ');
            // Time, document and object id lines are left out of the comparison. The others are
            // cut to one leading space, so the expected text does not depend on how deep the
            // section is nested.
            if (line.find("Time=") == std::string::npos && line.find("Doc=") == std::string::npos
                && line.find("ObjectId=") == std::string::npos)
                lines += " " + line.substr(key);
            at = end + 1;
        }
        EXPECT_EQ(lines, c.lines);
    }
}

} // namespace
} // namespace td::test
