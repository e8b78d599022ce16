// The texts of the graphic text objects in multi-language mode: a reference to the text
// library counts its wording, travels as "@" and its number and comes back as the
// reference, and the project file keeps it.

#include "LanguageFixture.h"

#include "RecordReadBack.h"
#include "compiler/graphics/TOGrMultipleChoice.h"
#include "compiler/graphics/TOGrStaticText.h"
#include "core/TextArchive.h"
#include "objects/graphics/DGrMultipleChoice.h"
#include "objects/graphics/DGrStaticText.h"
#include "objects/graphics/GraphicTypes.h"
#include "objects/lists/StoredTextsScope.h"
#include "transfer/TransferMessage.h"

namespace td::test {
namespace {

TEST_F(LanguageTest, GraphicTextsSendLibraryReferencesAndKeepThemInFiles)
{
    RegisterGraphicTypes();
    ASSERT_EQ(m_project->AddLanguage(nullptr, "English"), 0);
    const int32_t pump = m_project->AddLibraryText("Pump", false);
    ASSERT_GT(pump, 0);
    const std::string reference = "@" + std::to_string(pump);
    RecordReadBack link;

    DGrStaticText text(10, 20);
    text.text.SetLibraryIndex(uint32_t(pump));
    EXPECT_EQ(text.text.GetCurrentText(), "Pump");
    EXPECT_EQ(text.GetCharCount(), 4);
    auto& statics = *GetFamilyConverter<TOGrStaticText>(DGrStaticText::kTypeId);
    std::unique_ptr<TransferMessage> message = RecordReadBack::Message();
    ASSERT_TRUE(statics.Put(*message, text));
    const std::string record = RecordReadBack::Written(*message);
    EXPECT_NE(record.find("\n" + reference + "\n"), std::string::npos) << record;
    DGrStaticText back;
    ASSERT_TRUE(statics.Get(*link.Received(record), back));
    EXPECT_EQ(back.text.GetValue().GetLibraryIndex(), uint32_t(pump));

    DGrMultipleChoice choice(1, 2);
    choice.texts[4].SetLibraryIndex(uint32_t(pump));
    auto& choices = *GetFamilyConverter<TOGrMultipleChoice>(DGrMultipleChoice::kTypeId);
    message = RecordReadBack::Message();
    ASSERT_TRUE(choices.Put(*message, choice));
    DGrMultipleChoice choiceBack;
    ASSERT_TRUE(choices.Get(*link.Received(RecordReadBack::Written(*message)), choiceBack));
    EXPECT_EQ(choiceBack.texts[4].GetValue().GetLibraryIndex(), uint32_t(pump));
    EXPECT_EQ(choiceBack.texts[3].GetValue().GetLibraryIndex(), 0u);

    // The section keeps the reference, and reading it back gives an equal object.
    TextArchive out;
    out.OpenMemoryWrite();
    ASSERT_TRUE(text.ExportText(out));
    const std::string section = out.GetWrittenText();
    EXPECT_NE(section.find("Text=" + reference + "\n"), std::string::npos) << section;
    TextArchive in;
    in.OpenMemoryRead(section);
    in.NextLine();
    in.NextLine();
    in.EnterLevel();
    DGrStaticText read;
    read.ImportText(in);
    EXPECT_TRUE(read.IsEqualTo(text));
    EXPECT_EQ(read.text.GetValue().GetLibraryIndex(), uint32_t(pump));
}

// A project export asks once how its texts are stored: inside a scope the form found at its
// start holds, and after it (or in the next export) the languages as they are then decide.
TEST_F(LanguageTest, StoredFormIsFixedOnlyWhileAnExportScopeLives)
{
    ASSERT_EQ(m_project->AddLanguage(nullptr, "English"), 0);
    const int32_t pump = m_project->AddLibraryText("Pump", false);
    ASSERT_GT(pump, 0);
    const std::string reference = "@" + std::to_string(pump);
    CMultiLangText text;
    text.SetLibraryIndex(uint32_t(pump));
    ASSERT_EQ(text.GetText(), "Pump");

    {
        StoredTextsScope scope;
        EXPECT_EQ(text.GetStoredText(), reference);
        settings().enable.SetValue(false);
        EXPECT_EQ(text.GetStoredText(), reference);
        {
            StoredTextsScope inner;
            EXPECT_EQ(text.GetStoredText(), "Pump");
        }
        EXPECT_EQ(text.GetStoredText(), reference);
    }
    EXPECT_EQ(text.GetStoredText(), "Pump");
    {
        StoredTextsScope next;
        EXPECT_EQ(text.GetStoredText(), "Pump");
    }
    settings().enable.SetValue(true);
    EXPECT_EQ(text.GetStoredText(), reference);
    CMultiLangText::StoredRoom room;
    EXPECT_EQ(text.GetStoredText(room), reference);
    text.SetLibraryIndex(4294967295u);
    EXPECT_EQ(text.GetStoredText(room), "@4294967295");
}

} // namespace
} // namespace td::test
