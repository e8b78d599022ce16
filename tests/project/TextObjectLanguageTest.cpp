// The texts of the digital text and multiple-choice objects in multi-language mode: a
// library reference travels as "@" and its number and comes back as the reference, and the
// length check of a text that refers to the library counts the library text.

#include "LanguageFixture.h"

#include "RecordReadBack.h"
#include "compiler/blocks/TOTxDigText.h"
#include "compiler/blocks/TOTxMultipleChoice.h"
#include "objects/text/DTxDigText.h"
#include "objects/text/DTxMultipleChoice.h"
#include "transfer/TransferMessage.h"

namespace td::test {
namespace {

// Put and Get are run against each other: the record text is checked once for its form, then fed
// back into an object that has no references yet.
TEST_F(LanguageTest, TextObjectsSendLibraryReferencesAsAtNumberAndReadThemBack)
{
    ASSERT_EQ(m_project->AddLanguage(nullptr, "English"), 0);
    RecordReadBack link;
    auto& digital = *GetFamilyConverter<TOTxDigText>(DTxDigText::kTypeId);
    DTxDigText d(1, 2);
    d.textOn.SetLibraryIndex(12);
    d.textOff.SetLibraryIndex(13);
    std::unique_ptr<TransferMessage> message = RecordReadBack::Message();
    ASSERT_TRUE(digital.Put(*message, d));
    const std::string record = RecordReadBack::Written(*message);
    // The off text precedes the on text in the record, so 13, set on textOff, comes before 12.
    EXPECT_NE(record.find("\n@13\n@12\n"), std::string::npos) << record;
    // It starts without references, so the 12 and 13 found below can only come from the record.
    DTxDigText back(0, 0);
    ASSERT_TRUE(digital.Get(*link.Received(record), back));
    EXPECT_EQ(back.textOn.GetValue().GetLibraryIndex(), 12u);
    EXPECT_EQ(back.textOff.GetValue().GetLibraryIndex(), 13u);

    auto& choice = *GetFamilyConverter<TOTxMultipleChoice>(DTxMultipleChoice::kTypeId);
    DTxMultipleChoice m(1, 2);
    m.texts[4].SetLibraryIndex(12);
    message = RecordReadBack::Message();
    ASSERT_TRUE(choice.Put(*message, m));
    DTxMultipleChoice choiceBack(0, 0);
    ASSERT_TRUE(choice.Get(*link.Received(RecordReadBack::Written(*message)), choiceBack));
    EXPECT_EQ(choiceBack.texts[4].GetValue().GetLibraryIndex(), 12u);
    // The neighbour without a reference reads back as 0, which shows that the fifth text's number
    // did not land one place off.
    EXPECT_EQ(choiceBack.texts[3].GetValue().GetLibraryIndex(), 0u);
}

TEST_F(LanguageTest, TextObjectTextsReferringToTheLibraryCountTheLibraryTextsLength)
{
    ASSERT_EQ(m_project->AddLanguage(nullptr, "English"), 0);
    auto& digital = *GetFamilyConverter<TOTxDigText>(DTxDigText::kTypeId);
    const int32_t max = digital.GetMaxTextLength();
    // The two texts straddle the limit: one has exactly max characters, the other max + 1.
    const int32_t fits = m_project->AddLibraryText(std::string(size_t(max), 'f'), false);
    const int32_t tooLong = m_project->AddLibraryText(std::string(size_t(max) + 1, 'l'), false);
    // A library number must be positive before it is cast to uint32_t; a negative result would
    // turn into a huge index.
    ASSERT_GT(fits, 0);
    ASSERT_GT(tooLong, 0);
    DTxDigText d(0, 0);
    d.textOn.SetLibraryIndex(uint32_t(fits));
    EXPECT_EQ(digital.CheckTextOn(d.textOn), 0);
    d.textOn.SetLibraryIndex(uint32_t(tooLong));
    EXPECT_EQ(digital.CheckTextOn(d.textOn), 1015);
    DDataField* failing = nullptr;
    EXPECT_EQ(digital.CheckAll(d, &failing), 1015);
    // CheckAll also hands back the field that failed, here the very textOn member of the checked
    // object and not a copy.
    EXPECT_EQ(failing, &d.textOn);
}

} // namespace
} // namespace td::test
