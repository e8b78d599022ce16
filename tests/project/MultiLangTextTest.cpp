// Multi-language texts: their stored form, reading and setting in each mode, deleted
// numbers, assignment and copy modes, and the clipboard form within and across projects.

#include "LanguageFixture.h"

#include "platform/BinaryArchive.h"
#include "core/TextArchive.h"
#include "objects/lists/DAlarm.h"
#include "objects/lists/DAlarmGroup.h"
#include "objects/lists/DMultiLangString.h"
#include "objects/lists/FieldTextCompare.h"
#include "platform/Exceptions.h"

namespace td::test {
namespace {

class MultiLangText : public LanguageTest {
protected:
    // Two languages; text "Pump" under pumpNo with "Pumpe" in the second language, which
    // stays current.
    void withLanguages()
    {
        ASSERT_EQ(m_project->AddLanguage(nullptr, "English"), 0);
        ASSERT_EQ(m_project->AddLanguage(nullptr, "Deutsch"), 1);
        pumpNo = m_project->AddLibraryText("Pump", false);
        ASSERT_TRUE(m_project->SetLibraryText(pumpNo, "Pumpe", 1));
    }

    static std::string exported(const DMultiLangString& field)
    {
        TextArchive archive;
        archive.OpenMemoryWrite();
        field.Export(archive, -1);
        return archive.GetWrittenText();
    }

    static bool imported(DMultiLangString& field, const std::string& line)
    {
        TextArchive archive;
        archive.OpenMemoryRead(line + "\n");
        archive.NextLine();
        return field.Import(archive, -1);
    }

    static std::string clipboard(DMultiLangString& field)
    {
        BinaryArchive archive;
        field.Serialize(archive);
        return archive.GetBytes();
    }

    static void paste(DMultiLangString& field, const std::string& bytes)
    {
        BinaryArchive archive(bytes);
        field.Serialize(archive);
    }

    int32_t pumpNo = 0;
};

TEST_F(MultiLangText, StoredFormInFilesFollowsTheMode)
{
    struct Case {
        bool languages;
        const char* line;
        uint32_t index;        // after the import
        const char* ownText;   // after the import
        const char* written;   // exported again
    };
    const Case cases[] = {
        {false, "Text=Hello", 0, "Hello", "Text=Hello\n"},
        {false, "Text=@12", 12, "@12", "Text=@12\n"},
        {true, "Text=@12", 12, "@12", "Text=@12\n"},
        {true, "Text=@0", 0, "", "Text=\n"},
        {true, "Text=", 0, "", "Text=\n"},
        {true, "Text=@7", 7, "@7", "Text=@7\n"},
        // A plain word keeps the reference the field had.
        {true, "Text=Hello", 7, "Hello", "Text=@7\n"},
    };
    DFMultiLangText field;
    bool languagesAdded = false;
    for (const Case& c : cases) {
        if (c.languages && !languagesAdded) {
            ASSERT_EQ(m_project->AddLanguage(nullptr, "English"), 0);
            languagesAdded = true;
        }
        ASSERT_TRUE(imported(field, c.line)) << c.line;
        EXPECT_EQ(field.GetValue().GetLibraryIndex(), c.index) << c.line;
        EXPECT_EQ(field.GetValue().GetOwnText(), c.ownText) << c.line;
        EXPECT_EQ(exported(field), c.written) << c.line;
    }
    EXPECT_FALSE(imported(field, "Other=@3"));
}

// The alarm synchronisation's compares: alarm texts as stored, group names as read in the
// current language, and a new group taking an alarm's group name.
TEST_F(MultiLangText, AlarmTextsAndGroupNamesCompareCaseSensitively)
{
    struct Case {
        const char* a;
        const char* b;
        bool differ;
    };
    const Case cases[] = {{"Pump", "pump", true}, {"", "", false}, {"Pump", "Pump", false}, {"Pump", "Pump ", true}};
    for (const Case& c : cases) {
        DAlarm first;
        DAlarm second;
        first.text.SetText(c.a);
        second.text.SetText(c.b);
        EXPECT_EQ(first.text != second.text, c.differ) << c.a << "/" << c.b;
        first.groupName.SetText(c.a);
        second.groupName.SetText(c.b);
        EXPECT_EQ(first.groupName != second.groupName, c.differ) << c.a << "/" << c.b;
    }

    // A group name whose library text is gone reads "Text deleted" like the written one.
    withLanguages();
    DAlarm referring;
    referring.groupName.SetLibraryIndex(uint32_t(pumpNo));
    DAlarm written;
    written.groupName.SetText("Text deleted");
    EXPECT_TRUE(referring.groupName != written.groupName);
    m_project->RemoveLibraryText(pumpNo);
    EXPECT_FALSE(referring.groupName != written.groupName);
    EXPECT_FALSE(written.groupName != referring.groupName);

    // A new group takes the alarm's current group name as its own.
    DAlarm alarm;
    alarm.groupName.SetText("MOTORS");
    DAlarmGroup group;
    SetTextFrom(group.groupName, alarm.groupName);
    EXPECT_EQ(group.groupName.GetCurrentText(), "MOTORS");
    EXPECT_FALSE(group.groupName != alarm.groupName);
}

TEST_F(MultiLangText, ReadsTheCurrentLanguageAndDeletedNumbers)
{
    withLanguages();
    DFMultiLangText field;
    field.SetLibraryIndex(uint32_t(pumpNo));
    EXPECT_EQ(field.GetCurrentText(), "Pumpe");
    m_project->SetCurrentLanguage(0, false);
    EXPECT_EQ(field.GetCurrentText(), "Pump");
    EXPECT_EQ(field.GetValue().GetLength(), 5);

    m_project->RemoveLibraryText(pumpNo);
    EXPECT_EQ(field.GetCurrentText(), "Text deleted");
    EXPECT_EQ(field.GetWideText(), u"Text deleted");
    EXPECT_EQ(field.GetValue().GetLibraryIndex(), uint32_t(pumpNo));
    // Setting the text of a deleted number does not make the number again.
    field.SetText("Fan");
    EXPECT_EQ(library().FindTable(1000)->FindText(uint32_t(pumpNo)), nullptr);
}

TEST_F(MultiLangText, SettingTextsKeepsOrDropsTheReference)
{
    withLanguages();
    DFMultiLangText field;
    field.SetLibraryIndex(uint32_t(pumpNo));
    field.SetTextString("Kreiselpumpe", true);
    EXPECT_EQ(field.GetValue().GetLibraryIndex(), uint32_t(pumpNo));
    EXPECT_EQ(wording(pumpNo, 1), "Kreiselpumpe");
    EXPECT_EQ(wording(pumpNo, 0), "Pump");

    field.SetTextString("Ventil", false);
    const auto valve = int32_t(field.GetValue().GetLibraryIndex());
    EXPECT_NE(valve, pumpNo);
    EXPECT_EQ(wording(valve, 0), "Ventil");
    EXPECT_EQ(wording(valve, 1), "Ventil");
    EXPECT_EQ(wording(pumpNo, 1), "Kreiselpumpe");

    // Outside multi-language mode only the own text changes.
    settings().enable.SetValue(false);
    field.SetTextString("Plain", false);
    EXPECT_EQ(field.GetValue().GetLibraryIndex(), uint32_t(valve));
    EXPECT_EQ(field.GetCurrentText(), "Plain");
}

TEST_F(MultiLangText, IndexDisplayShowsAndTakesTheStoredForm)
{
    withLanguages();
    m_display.indexShown = true;
    DFMultiLangText field;
    const int32_t texts = library().FindTable(1000)->GetCount();
    field.SetTextString("@" + std::to_string(pumpNo), true);
    EXPECT_EQ(field.GetValue().GetLibraryIndex(), uint32_t(pumpNo));
    EXPECT_EQ(library().FindTable(1000)->GetCount(), texts);
    EXPECT_EQ(field.GetCurrentText(), "@" + std::to_string(pumpNo));
    field.SetTextString("Fresh", true);
    EXPECT_NE(field.GetValue().GetLibraryIndex(), uint32_t(pumpNo));
    EXPECT_EQ(library().FindTable(1000)->GetCount(), texts + 1);
}

TEST_F(MultiLangText, UnicodeLanguageTakesWideTexts)
{
    withLanguages();
    m_project->GetTextTable(1)->SetUnicode(true);
    EXPECT_TRUE(m_project->IsUnicodeTextMode());
    DFMultiLangText field;
    field.SetLibraryIndex(uint32_t(pumpNo));
    // In Unicode text mode the 8-bit text is the stored form.
    EXPECT_EQ(field.GetCurrentText(), "@" + std::to_string(pumpNo));
    field.SetWideText(u"\u0424\u0430\u043d", true);
    EXPECT_EQ(field.GetWideText(), u"\u0424\u0430\u043d");
    auto* entry = dynamic_cast<DTextLibraryTextLang*>(library().FindTable(1001)->FindText(uint32_t(pumpNo)));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->textW.GetWideText(), u"\u0424\u0430\u043d");
    m_display.oemDisplay = true;
    EXPECT_FALSE(m_project->IsUnicodeTextMode());
    m_display.oemDisplay = false;
}

TEST_F(MultiLangText, CopiesFollowTheAssignmentMode)
{
    withLanguages();
    DFMultiLangText source;
    source.SetLibraryIndex(uint32_t(pumpNo));
    struct Case {
        int32_t mode;
        bool reuse;
        bool shares;
    };
    const Case cases[] = {
        {CLangTool::kStandingMode, false, false},
        {CLangTool::kStandingMode, true, true},
        {CLangTool::kShareIndex, false, true},
        {CLangTool::kNewText, true, false},
    };
    for (const Case& c : cases) {
        m_project->reUseIndex.SetValue(c.reuse);
        m_project->GetLangTool().SetAssignMode(c.mode);
        DFMultiLangText copy;
        copy.CopyFrom(source);
        const auto index = int32_t(copy.GetValue().GetLibraryIndex());
        EXPECT_EQ(index == pumpNo, c.shares) << c.mode << " " << c.reuse;
        EXPECT_NE(index, 0);
        EXPECT_EQ(copy.GetCurrentText(), "Pumpe");
        if (c.mode == CLangTool::kStandingMode && !c.reuse) {
            // A library text of its own with the wording of every language.
            EXPECT_EQ(wording(index, 0), "Pump");
            EXPECT_EQ(wording(index, 1), "Pumpe");
        }
    }
    m_project->GetLangTool().SetAssignMode(CLangTool::kStandingMode);

    // Outside multi-language mode text and index are copied as they are.
    settings().enable.SetValue(false);
    DFMultiLangText plain;
    plain.AssignFrom(source, false);
    EXPECT_EQ(plain.GetValue().GetLibraryIndex(), uint32_t(pumpNo));
}

// Without Reuse index a paste in the project gave the pasted text the current language's
// wording ("Pumpe") in every language, so the first language lost "Pump".
TEST_F(MultiLangText, ClipboardKeepsTheIndexWithReuseAndEveryWordingWithoutWithinTheProject)
{
    withLanguages();
    DFMultiLangText source;
    source.SetLibraryIndex(uint32_t(pumpNo));
    const std::string bytes = clipboard(source);

    m_project->reUseIndex.SetValue(true);
    DFMultiLangText shared;
    paste(shared, bytes);
    EXPECT_EQ(shared.GetValue().GetLibraryIndex(), uint32_t(pumpNo));

    m_project->reUseIndex.SetValue(false);
    DFMultiLangText own;
    paste(own, bytes);
    const int32_t ownNo = int32_t(own.GetValue().GetLibraryIndex());
    EXPECT_NE(ownNo, 0);
    EXPECT_NE(ownNo, pumpNo);
    EXPECT_EQ(own.GetCurrentText(), "Pumpe");
    EXPECT_EQ(wording(ownNo, 0), "Pump");
    EXPECT_EQ(wording(ownNo, 1), "Pumpe");
    // An edit of the pasted text leaves the copied one as it was.
    own.SetTextString("Ventil", true);
    EXPECT_EQ(wording(ownNo, 1), "Ventil");
    EXPECT_EQ(wording(pumpNo, 1), "Pumpe");

    // A copied text no longer in the library leaves only the pasted wording.
    m_project->RemoveLibraryText(pumpNo);
    DFMultiLangText orphan;
    paste(orphan, bytes);
    const int32_t orphanNo = int32_t(orphan.GetValue().GetLibraryIndex());
    EXPECT_NE(orphanNo, 0);
    EXPECT_EQ(wording(orphanNo, 0), "Pumpe");
    EXPECT_EQ(wording(orphanNo, 1), "Pumpe");

    // Another project gives the pasted wording a library text of its own.
    std::unique_ptr<DProject> other = newProject(kTaviro30_410);
    CurrentProjectScope current(other.get());
    ASSERT_EQ(other->AddLanguage(nullptr, "English"), 0);
    other->reUseIndex.SetValue(true);
    other->AddLibraryText("a", false);
    other->AddLibraryText("b", false);
    DFMultiLangText pasted;
    paste(pasted, bytes);
    EXPECT_EQ(pasted.GetCurrentText(), "Pumpe");
    std::string text;
    std::u16string wide;
    bool isUnicode = false;
    ASSERT_TRUE(other->GetLibraryText(int32_t(pasted.GetValue().GetLibraryIndex()), text, wide, isUnicode));
    EXPECT_EQ(text, "Pumpe");
}

TEST_F(MultiLangText, ClipboardCutShortFailsAndLeavesTheValue)
{
    withLanguages();
    DFMultiLangText source;
    source.SetLibraryIndex(uint32_t(pumpNo));
    const std::string bytes = clipboard(source);
    DFMultiLangText target;
    target.SetTextString("Kept", true);
    const uint32_t index = target.GetValue().GetLibraryIndex();
    for (size_t length : {size_t(0), size_t(3), bytes.size() / 2, bytes.size() - 1}) {
        EXPECT_THROW(paste(target, bytes.substr(0, length)), ArchiveException) << length;
        EXPECT_EQ(target.GetValue().GetLibraryIndex(), index);
        EXPECT_EQ(target.GetCurrentText(), "Kept");
    }
    // A wide length far past the end of the data.
    std::string huge = bytes;
    huge.replace(huge.size() - 4 - 10, 4, std::string("\xff\xff\xff\x7f", 4));
    EXPECT_THROW(paste(target, huge), ArchiveException);
    EXPECT_EQ(target.GetCurrentText(), "Kept");
}

} // namespace
} // namespace td::test
