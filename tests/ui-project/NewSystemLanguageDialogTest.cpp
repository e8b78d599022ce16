// The dialog that makes a language's user-defined system language, run by the "User
// defined" system language command on the multi-language fixture
// (tests/data/lists/languages.hna) with Chinese as the current language: the languages it
// offers to copy, OK without a choice, OK and Cancel, "&Get" and an empty list. Every
// change saves, reopens and saves again the same.

#include "LanguagesFixture.h"

#include "platform/CodePage.h"
#include "setup/DSetupMultiLanguage.h"
#include "ui/project/CNewSystemLanguage.h"
#include "ui/project/CViewTextLanguageLibrary.h"
#include "ui/shell/DialogRegistry.h"
#include "ui/transfer/TransferDialogs.h"

#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <map>

namespace td::test {
namespace {

constexpr uint32_t kLanguageCombo = 20016;
constexpr uint32_t kUserDefinedCommand = 30248;
constexpr int32_t kChineseIndex = 2;

class NewSystemLanguageDialog : public LanguagesTest<CViewTextLanguageLibrary> {
protected:
    void TearDown() override
    {
        RegisterTransferDialogs();
        LanguagesTest::TearDown();
    }

    // The fixture with Chinese chosen in the main window's language box.
    void OpenOnChinese()
    {
        OpenLanguages();
        SetCurrentProject(&Project());
        App().GetMainFrame()->UpdateCommandStates();
        auto* combo = static_cast<QComboBox*>(App().GetMainFrame()->GetBarControl(kLanguageCombo));
        ASSERT_NE(combo, nullptr);
        combo->setCurrentIndex(combo->findText("Chinese"));
        App().GetMainFrame()->OnCommand(kLanguageCombo);
        ASSERT_EQ(Project().GetCurrentLanguageIndex(), kChineseIndex);
        m_document->SetModifiedFlag(false);
    }
    // Runs "User defined" for the current language and acts in the dialog it opens.
    void ChooseUserDefined(const std::function<void(CNewSystemLanguage&)>& act)
    {
        WhenDialog([act](QWidget* modal) {
            auto* dialog = dynamic_cast<CNewSystemLanguage*>(modal);
            ASSERT_NE(dialog, nullptr);
            act(*dialog);
        });
        App().GetMainFrame()->OnCommand(kUserDefinedCommand);
    }
    static std::vector<std::string> Entries(const CNewSystemLanguage& dialog)
    {
        std::vector<std::string> entries;
        for (int n = 0; n < dialog.GetCopyList()->count(); ++n)
            entries.push_back(dialog.GetCopyList()->itemText(n).toStdString());
        return entries;
    }
    static QPushButton* Ok(const CNewSystemLanguage& dialog) { return Item<QPushButton>(dialog, 1); }
    // Picks the first entry as a user does, from the keyboard.
    static void ChooseFirst(CNewSystemLanguage& dialog)
    {
        QComboBox* list = dialog.GetCopyList();
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        ASSERT_EQ(list->currentIndex(), 0);
    }
    // The system language of Chinese: its value, 10 and up for a user-defined one.
    uint32_t ChineseSystemLanguage() { return settings().sysLang[kChineseIndex].GetValue(); }
    DSetupMultiLanguage& settings()
    {
        return *dynamic_cast<DSetupMultiLanguage*>(Project().GetSetupMultiLanguage());
    }
    // The saved project's multi-language settings equal the open one's.
    void ExpectSettingsSurviveSaving()
    {
        ExpectTablesSurviveSaving();
        std::unique_ptr<DProject> reopened = OpenProjectFile(m_temp / "tables.hna");
        ASSERT_NE(reopened, nullptr);
        CurrentProjectScope current(reopened.get());
        EXPECT_TRUE(reopened->GetSetupMultiLanguage()->IsEqualTo(settings()));
    }
    // The texts of a language table by number, wide.
    std::map<uint32_t, std::u16string> Texts(uint32_t table)
    {
        std::map<uint32_t, std::u16string> texts;
        DTextLibraryTable* entries = Table(table);
        for (DBase* text = entries ? entries->GetFirst() : nullptr; text; text = entries->GetNext()) {
            auto* entry = static_cast<DTextLibraryTextLang*>(text);
            texts[entry->GetNumber()] = entry->IsUnicode() ? entry->textW.GetWideText() : OemToWide(entry->text.Get());
        }
        return texts;
    }
};

TEST_F(NewSystemLanguageDialog, OkCopiesTheChosenLanguageIntoTable1200PlusTheLanguagesIndex)
{
    OpenOnChinese();
    const uint32_t before = ChineseSystemLanguage();
    ASSERT_LT(before, 10u) << "a built-in one";
    ChooseUserDefined([this](CNewSystemLanguage& dialog) {
        EXPECT_EQ(dialog.windowTitle().toStdString(), "User defined system language");
        EXPECT_EQ(Entries(dialog), std::vector<std::string>{"User defined English"});
        EXPECT_EQ(dialog.GetCopyList()->currentIndex(), -1) << "nothing chosen";
        EXPECT_TRUE(Ok(dialog)->isEnabled());
        // OK without a choice says so and keeps the dialog.
        QTest::mouseClick(Ok(dialog), Qt::LeftButton);
        ASSERT_TRUE(dialog.isVisible());
        ASSERT_FALSE(Messages().empty());
        EXPECT_EQ(Messages().back(), "No language to copy from");
        EXPECT_EQ(Table(1202), nullptr);

        ChooseFirst(dialog);
        dialog.grab().save(
            QString::fromStdString((std::filesystem::current_path() / "new-system-language.png").string()));
        QTest::mouseClick(Ok(dialog), Qt::LeftButton);
    });
    DTextLibraryTable* made = Table(1202);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->descr.Get(), "Chinese");
    EXPECT_TRUE(made->IsUnicode()) << "as its language";
    EXPECT_EQ(Texts(1202), Texts(1200)) << "a copy of English's";
    EXPECT_EQ(ChineseSystemLanguage(), 12u);
    EXPECT_TRUE(DocumentModified());
    ExpectSettingsSurviveSaving();
}

TEST_F(NewSystemLanguageDialog, CancelWritesNothing)
{
    OpenOnChinese();
    const std::string before = SavedBytes();
    const uint32_t language = ChineseSystemLanguage();
    ChooseUserDefined([](CNewSystemLanguage& dialog) {
        ChooseFirst(dialog);
        QTest::mouseClick(Item<QPushButton>(dialog, 2), Qt::LeftButton);
    });
    EXPECT_EQ(Table(1202), nullptr);
    EXPECT_EQ(ChineseSystemLanguage(), language);
    EXPECT_FALSE(DocumentModified());
    ExpectBytesAsBefore(before);
}

TEST_F(NewSystemLanguageDialog, AnEmptyListDisablesOkAndGetListsWhatTheTerminalSent)
{
    OpenOnChinese();
    Project().RemoveSystemLanguage(0);
    m_document->SetModifiedFlag(false);
    // The transfer dialog receives the terminal's built-in languages.
    std::vector<std::string> transfers;
    RegisterDialog("CDiaTransfer", [this, &transfers](QWidget* parent, const std::string& argument) {
        transfers.push_back(argument);
        DTextLibraryTable received(true);
        received.no.SetValue(1101);
        received.descr.SetText("Deutsch");
        EXPECT_NE(Library().GetOrCreateTable(received), nullptr);
        Project().RebuildLanguageTables();
        auto dialog = std::make_unique<QDialog>(parent);
        QTimer::singleShot(0, dialog.get(), &QDialog::accept);
        return dialog;
    });
    ChooseUserDefined([&transfers](CNewSystemLanguage& dialog) {
        EXPECT_TRUE(Entries(dialog).empty());
        EXPECT_FALSE(Ok(dialog)->isEnabled());
        QTest::mouseClick(Item<QPushButton>(dialog, CNewSystemLanguage::kIdGet), Qt::LeftButton);
        EXPECT_EQ(transfers, std::vector<std::string>{"0"}) << "the language texts";
        EXPECT_EQ(Entries(dialog), std::vector<std::string>{"Built in Deutsch"});
        EXPECT_EQ(dialog.GetCopyList()->currentIndex(), -1);
        EXPECT_TRUE(Ok(dialog)->isEnabled());
        ChooseFirst(dialog);
        QTest::mouseClick(Ok(dialog), Qt::LeftButton);
    });
    DTextLibraryTable* made = Table(1202);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->descr.Get(), "Chinese");
    EXPECT_EQ(ChineseSystemLanguage(), 12u);
    EXPECT_TRUE(DocumentModified());
    ExpectSettingsSurviveSaving();
}

} // namespace
} // namespace td::test
