// The document header, graphic editor choice and password dialogs driven as a user drives
// them through the main window's commands on real projects opened from files: OK storing
// into the project (or, for the graphic editor, the settings) and marking the document
// modified, Cancel leaving the saved file byte for byte as it was, the edits' limits, the
// file choosers, the order of the signal checks and the masking of the passwords.

#include "ui/SettingsDialogsFixture.h"

#include "core/ProjectAccessors.h"
#include "objects/lists/DDocHeader.h"
#include "objects/lists/DPassword.h"
#include "project/DProject.h"
#include "support/ClickButton.h"
#include "support/ReplaceText.h"
#include "support/TypeKeys.h"
#include "ui/settings/CDiaDocumentHeader.h"
#include "ui/shell/CKDFileDialog.h"
#include "ui/shell/CKDView.h"
#include "ui/shell/CKDMdiChildWnd.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/CIconStatusBar.h"
#include "ui/shell/ViewRegistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <array>
#include <fstream>

namespace td::test {
namespace {

// A coil and a holding register of the projects' Modbus driver, and a text it refuses.
constexpr char kBit[] = "00001";
constexpr char kWord[] = "40100";
// The refusal of this text is what the password signal test rests on. An address the driver
// accepts would let OK close the dialog there.
constexpr char kRefused[] = "R100";

// Types over the edit's text key by key, characters beyond ASCII included.
void TypeOver(QLineEdit* edit, const QString& text)
{
    // The whole text is selected before the first key, so the keys replace it. Without the
    // selection they would be added to the text already in the edit.
    edit->setFocus();
    edit->selectAll();
    TypeKeys(edit, text);
}

// Reads a field through the base class, so that one table can compare fields of different kinds as
// text: the timeout gives "42", the automatic login "TRUE".
std::string TextOf(const DDataField& field)
{
    std::string text;
    field.GetText(text);
    return text;
}

DDocHeader& Header()
{
    // The header is asked for again on each call. A reference kept across Reopen() would belong to
    // the closed document, so callers use the result at once.
    DDocHeader* header = CDiaDocumentHeader::GetHeader();
    EXPECT_NE(header, nullptr);
    return *header;
}

class HeaderEditorPasswordDialogs : public ShellTest {
protected:
    void SetUp() override
    {
        // The base sets up first, since Start() builds on it. A failed ASSERT here makes the test
        // framework skip the test's body.
        ShellTest::SetUp();
        ASSERT_TRUE(Start());
    }

    // Opens a copy of the project file as the active document, unmodified.
    CKDWinDoc* Open(const std::filesystem::path& path)
    {
        // A failed opening leaves m_document null and is returned as such, so each test asserts
        // the result before it goes on.
        m_document = OpenProjectDocument(path);
        if (m_document) {
            // The menu commands are meant for this document, so its first window is made active.
            // The modified flag is cleared last: a flag seen later then comes from the test's own
            // steps and not from opening or activating.
            App().GetMainFrame()->GetMdiArea()->setActiveSubWindow(m_document->GetFrames().front());
            m_document->SetModifiedFlag(false);
        }
        return m_document;
    }
    CKDWinDoc* OpenFixture(const char* fixture) { return Open(CopyTestProject(fixture)); }
    // A project of a model whose passwords take every setting the dialog shows.
    CKDWinDoc* OpenPasswordProject()
    {
        const std::filesystem::path path = m_temp / "passwords.hna";
        // The stream is a temporary and is closed at the end of this statement, so the text is
        // completely on disk when Open() reads it.
        std::ofstream(path) << "; TAVIRO PROG project\n\n[Project]\nTerminal=TAVIRO70_420\n"
                               "PLCDriver=drv_modbus_responder\nPLCProtocol=ModBus S RTU\nPLCModel=ModBus\n";
        return Open(path);
    }
    // Saves the project, closes it and opens the saved file again.
    CKDWinDoc* Reopen()
    {
        // Saving comes before closing, as the document is needed for it. Afterwards m_document is
        // the reopened one, and pointers to fields of the former project must be fetched anew.
        const std::filesystem::path path = m_temp / "reopened.hna";
        EXPECT_TRUE(m_document->SaveProjectFile(path.string()));
        App().GetDocTemplate()->CloseAllDocuments(false);
        return Open(path);
    }
    std::string Saved()
    {
        // Returns the project as the bytes that saving it now would write. Tests compare two such
        // results, so both sides come from the same writer and the layout of the fixture file
        // itself does not matter. The second call overwrites the copy, but the first result is a
        // string of its own.
        const std::filesystem::path copy = m_temp / "copy.hna";
        EXPECT_TRUE(m_document->SaveProjectFile(copy.string()));
        return ReadBytes(copy);
    }

    // act works in the dialog of the command and ends it; a dialog left open fails the test.
    void Run(uint32_t command, std::function<void(QWidget*)> act)
    {
        // The handler is set up before the command is sent, because the command comes back only
        // when its modal dialog has ended. Code after Run() can therefore check what the dialog
        // stored.
        WhenModal([this, act](QWidget* dialog) {
            act(dialog);
            if (dialog->isVisible()) {
                // The dialog is ended after the failure is noted, with the messages shown so far.
                // Left open, it would keep the command from returning and the test would hang.
                ADD_FAILURE() << "the dialog stayed open: " << testing::PrintToString(Messages());
                static_cast<QDialog*>(dialog)->done(QDialog::Rejected);
            }
        });
        App().GetMainFrame()->OnCommand(command);
    }
    // Clicks the button and hands the file dialog it opens to choose.
    static void ChooseFile(QAbstractButton* button, std::function<void(CKDFileDialog&)> choose)
    {
        // As in Run(), the handler has to be waiting before the click. choose may accept or reject
        // the dialog itself; one that is still showing is rejected so that the click can return.
        WhenModal([choose](QWidget* modal) {
            auto* files = dynamic_cast<CKDFileDialog*>(modal);
            ASSERT_NE(files, nullptr);
            choose(*files);
            if (files->isVisible())
                files->reject();
        });
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Set by Open() and replaced by Reopen(); null until a project is open or when opening failed.
    CKDWinDoc* m_document = nullptr;
};

// ---- document header ---------------------------------------------------------------------

TEST_F(HeaderEditorPasswordDialogs, HeaderOkStoresEveryEditIntoItsFieldAndTheFileKeepsIt)
{
    ASSERT_NE(OpenFixture("shell/small.hna"), nullptr);
    const std::string logo = (m_temp / "logo.bmp").string();
    // field is a function and not a pointer, because the same cases are checked twice: against the
    // header after OK and against another header object after the file is opened again. It has to
    // return a reference, since a copy would be gone before the check reads it.
    struct Case {
        int id;
        std::string typed;
        std::function<const DDocHeader::TextField&(DDocHeader&)> field;
    };
    std::vector<Case> cases = {
        {517, "PLC main", [](DDocHeader& h) -> auto& { return h.plcProgram; }},
        {516, "Drawing 4711", [](DDocHeader& h) -> auto& { return h.drawNo; }},
        {519, "Signed", [](DDocHeader& h) -> auto& { return h.sign; }},
        {522, logo, [](DDocHeader& h) -> auto& { return h.logo; }},
    };
    // The ids have gaps, so they are listed in the order of the texts: index 0 is edit 344, index
    // 1 is 398 and index 7 is 510, which gets "Header text 8". Each edit gets a different text, so
    // two edits stored into each other's fields would be noticed.
    const int textIds[DDocHeader::kFreeTexts] = {344, 398, 400, 402, 404, 406, 408, 510, 511, 512, 513, 514};
    for (size_t k = 0; k < DDocHeader::kFreeTexts; ++k)
        cases.push_back({textIds[k], "Header text " + std::to_string(k + 1),
                         [k](DDocHeader& h) -> auto& { return h.text[k]; }});
    std::string driver, model;
    // The expected driver and model texts come from the project, so the test does not depend on
    // how they are worded.
    ASSERT_TRUE(GetCurrentProject()->GetDriverDescription(&model, &driver, 1));
    Run(30060, [&](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Document Header");
        // What the dialog only shows.
        const std::pair<int, std::string> shown[] = {
            {521, "1"}, {495, m_document->GetPathName()}, {520, driver}, {518, model}};
        // Being read-only is tested twice, by the property and by typing: the keys must leave the
        // shown text as it was.
        for (const auto& [id, text] : shown) {
            EXPECT_EQ(Item<QLineEdit>(dialog, id)->text().toStdString(), text) << id;
            EXPECT_TRUE(Item<QLineEdit>(dialog, id)->isReadOnly()) << id;
            Type(Item<QLineEdit>(dialog, id), "typed");
            EXPECT_EQ(Item<QLineEdit>(dialog, id)->text().toStdString(), text) << id;
        }
        for (const Case& c : cases)
            Type(Item<QLineEdit>(dialog, c.id), QString::fromStdString(c.typed));
        Press(dialog, QDialogButtonBox::Ok);
    });
    EXPECT_TRUE(m_document->IsModified());
    for (const Case& c : cases)
        EXPECT_EQ(c.field(Header()).Get(), c.typed) << c.id;
    ASSERT_NE(Reopen(), nullptr);
    for (const Case& c : cases)
        EXPECT_EQ(c.field(Header()).Get(), c.typed) << c.id;
    // These two fields are still empty after OK and the way through the file, so nothing that the
    // dialog merely shows has been written into them.
    EXPECT_EQ(Header().page.Get(), "");
    EXPECT_EQ(Header().project.Get(), "");
}

TEST_F(HeaderEditorPasswordDialogs, HeaderCancelLeavesTheProjectAsItWas)
{
    ASSERT_NE(OpenFixture("panels/keys.hna"), nullptr);
    // Taken before the dialog opens, as the state that Cancel must leave.
    const std::string before = Saved();
    Run(30060, [](QWidget* dialog) {
        Type(Item<QLineEdit>(dialog, 344), "changed");
        // Emptying an edit counts as a change just as typing does, and Cancel has to drop both.
        Type(Item<QLineEdit>(dialog, 519), "");
        Press(dialog, QDialogButtonBox::Cancel);
    });
    EXPECT_FALSE(m_document->IsModified());
    EXPECT_EQ(Saved(), before);
}

TEST_F(HeaderEditorPasswordDialogs, HeaderEditsTakeTheirFieldsLengthAndEmptyCaptionsAreStored)
{
    ASSERT_NE(OpenFixture("shell/small.hna"), nullptr);
    // Both fields must be empty in the fixture, or the texts the dialog shows below would be the
    // project's own and not the captions that stand in for empty ones.
    ASSERT_EQ(Header().sign.Get(), "");
    ASSERT_EQ(Header().drawNo.Get(), "");
    // Longer than the largest limit below, 19, so each edit typed into has something to cut.
    const QString longText = QString(30, 'x');
    Run(30060, [&](QWidget* dialog) {
        // Empty captions show the header's own.
        EXPECT_EQ(Item<QLineEdit>(dialog, 519)->text(), "Sign:");
        EXPECT_EQ(Item<QLineEdit>(dialog, 516)->text(), "Proj No:");
        // 344 and 514 are the first and the last free text. Of the 30 characters typed, 16 stay in
        // the first three edits and 19 in the last.
        const std::pair<int, int> limits[] = {{344, 16}, {514, 16}, {517, 16}, {516, 19}};
        for (const auto& [id, limit] : limits) {
            Type(Item<QLineEdit>(dialog, id), longText);
            EXPECT_EQ(Item<QLineEdit>(dialog, id)->text(), longText.left(limit)) << id;
        }
        // The limit is read here and not tried by typing, because this edit must still hold its
        // untouched "Sign:" when OK is pressed.
        EXPECT_EQ(Item<QLineEdit>(dialog, 519)->maxLength(), 14);
        Press(dialog, QDialogButtonBox::Ok);
    });
    EXPECT_EQ(Header().text[0].Get(), std::string(16, 'x'));
    EXPECT_EQ(Header().drawNo.Get(), std::string(19, 'x'));
    // The caption shown for the empty signature is written into the project from now on.
    EXPECT_EQ(Header().sign.Get(), "Sign:");
}

TEST_F(HeaderEditorPasswordDialogs, HeaderTextLongerThanTheEditTakesIsShownWholeAndRefused)
{
    // A project file may hold a longer free text than the dialog takes.
    const std::filesystem::path path = CopyTestProject("shell/small.hna");
    std::string file = ReadBytes(path);
    const std::string longText = "Pump station north 2";
    // The search needs the empty line exactly as the fixture has it. Without the assertion a
    // missing line would go unnoticed: npos plus 10 wraps round to 9, and the text would land near
    // the start of the file.
    const size_t at = file.find("    Text1=\n");
    ASSERT_NE(at, std::string::npos);
    // The four spaces and "Text1=" are 10 characters, so the text goes in before the line end and
    // the line reads "Text1=Pump station north 2". That text has 20 characters, 4 more than the
    // edit takes.
    file.insert(at + 10, longText);
    // Written in binary mode so that the line ends stay as they were read.
    std::ofstream(path, std::ios::binary) << file;
    ASSERT_NE(Open(path), nullptr);
    ASSERT_EQ(Header().text[0].Get(), longText);
    const std::string before = Saved();
    WhenModal([&](QWidget* dialog) {
        auto* text1 = Item<QLineEdit>(dialog, 344);
        // Opening once cut the text to the 16 characters the edit takes, and OK stored the
        // cut text although the user had not touched it.
        EXPECT_EQ(text1->text().toStdString(), longText);
        // A refused OK has four effects to check: the dialog stays, the message names the limit,
        // the focus goes to the edit at fault and the project keeps its text.
        Press(dialog, QDialogButtonBox::Ok);
        EXPECT_TRUE(dialog->isVisible());
        ASSERT_FALSE(m_prompt.Asked().empty());
        EXPECT_EQ(m_prompt.Asked().back().text, "Please enter no more than 16 characters.");
        EXPECT_EQ(m_prompt.Asked().back().caption, "Document Header");
        EXPECT_EQ(dialog->focusWidget(), text1);
        EXPECT_EQ(Header().text[0].Get(), longText);
        // The refused dialog is still open, so Cancel has to end it before the command below can
        // return.
        Press(dialog, QDialogButtonBox::Cancel);
    });
    App().GetMainFrame()->OnCommand(30060);
    EXPECT_FALSE(m_document->IsModified());
    EXPECT_EQ(Saved(), before);

    // The same edit with 12 characters passes, which shows that the length alone was the reason
    // for the refusal.
    Run(30060, [](QWidget* dialog) {
        Type(Item<QLineEdit>(dialog, 344), "Pump station");
        Press(dialog, QDialogButtonBox::Ok);
    });
    EXPECT_TRUE(m_document->IsModified());
    EXPECT_EQ(Header().text[0].Get(), "Pump station");
}

TEST_F(HeaderEditorPasswordDialogs, HeaderLogoChooserFillsTheEditOnlyWhenAFileIsChosen)
{
    ASSERT_NE(OpenFixture("shell/small.hna"), nullptr);
    const std::filesystem::path picture = m_temp / "brand.bmp";
    std::ofstream(picture) << "BM";
    Run(30060, [&](QWidget* dialog) {
        QLineEdit* logo = Item<QLineEdit>(dialog, 522);
        Type(logo, "old.bmp");
        auto* choose = Item<QPushButton>(dialog, 1063);
        // The first round is cancelled and must leave the edit alone; the second picks a file and
        // must replace its text. The chooser opens with the name that the edit holds.
        ChooseFile(choose, [](CKDFileDialog& files) {
            EXPECT_EQ(files.nameFilters(), (QStringList{"Bitmap Files (*.bmp)", "All Files (*)"}));
            EXPECT_EQ(files.GetFileNameText(), "old.bmp");
            files.reject();
        });
        EXPECT_EQ(logo->text(), "old.bmp");
        ChooseFile(choose, [&](CKDFileDialog& files) {
            files.SetFileNameText(picture.string());
            files.accept();
        });
        EXPECT_EQ(logo->text().toStdString(), picture.string());
        Press(dialog, QDialogButtonBox::Ok);
    });
    EXPECT_EQ(Header().logo.Get(), picture.string());
}

// ---- graphic editor ------------------------------------------------------------------------

TEST_F(HeaderEditorPasswordDialogs, GraphEditorStoresTheSettingAndLeavesTheDocumentAlone)
{
    ASSERT_NE(OpenFixture("shell/small.hna"), nullptr);
    // The setting must be missing at the start, so that the first dialog shows the default
    // "MSPaint".
    ASSERT_FALSE(Settings().HasValue("Settings", "GraphEditorFile"));
    const std::string before = Saved();
    struct Case {
        QString typed;
        QDialogButtonBox::StandardButton button;
        std::string stored;
    };
    // The order of the rows matters, as each starts from the setting the one before left. The
    // first Cancel leaves it missing, the first OK stores the path, the second OK stores the empty
    // text, and the last dialog must open empty and not with "MSPaint" again.
    const Case cases[] = {
        {"/usr/bin/gimp", QDialogButtonBox::Cancel, "MSPaint"},
        {"/usr/bin/gimp", QDialogButtonBox::Ok, "/usr/bin/gimp"},
        // An empty text is a setting of its own.
        {"", QDialogButtonBox::Ok, ""},
        {"/usr/bin/other", QDialogButtonBox::Cancel, ""},
    };
    std::string shown = "MSPaint";
    for (const Case& c : cases) {
        Run(30069, [&](QWidget* dialog) {
            EXPECT_EQ(dialog->windowTitle(), "Graph Editor");
            EXPECT_EQ(Item<QLineEdit>(dialog, 532)->text().toStdString(), shown);
            Type(Item<QLineEdit>(dialog, 532), c.typed);
            Press(dialog, c.button);
        });
        // "MSPaint" is passed as the default so that a missing setting and an empty one give
        // different results.
        EXPECT_EQ(Settings().GetProfileString("Settings", "GraphEditorFile", "MSPaint"), c.stored);
        // Matters for the rows that expect an empty text: the value must exist in the settings and
        // not have been removed. For the other rows the left side is already true.
        EXPECT_TRUE(c.stored != "" || Settings().HasValue("Settings", "GraphEditorFile"));
        EXPECT_FALSE(m_document->IsModified());
        // What this row left is what the next dialog must show when it opens.
        shown = c.stored;
    }
    EXPECT_EQ(Saved(), before);
}

TEST_F(HeaderEditorPasswordDialogs, GraphEditorBrowseOffersEveryFileAndRunsWithoutAProject)
{
    const std::filesystem::path program = m_temp / "painter";
    std::ofstream(program) << "#!/bin/sh\n";
    // No project was opened before this command, so the dialog must manage without a document.
    Run(30069, [&](QWidget* dialog) {
        QLineEdit* file = Item<QLineEdit>(dialog, 532);
        auto* browse = Item<QPushButton>(dialog, 474);
        ChooseFile(browse, [](CKDFileDialog& files) {
            EXPECT_EQ(files.windowTitle(), "Select Graph Editor");
            EXPECT_EQ(files.nameFilters(), QStringList{"All Files (*)"});
            // The name starts empty although the edit shows "MSPaint", unlike the logo chooser,
            // which takes over the edit's text.
            EXPECT_EQ(files.GetFileNameText(), "");
            files.reject();
        });
        EXPECT_EQ(file->text(), "MSPaint");
        ChooseFile(browse, [&](CKDFileDialog& files) {
            files.SetFileNameText(program.string());
            files.accept();
        });
        EXPECT_EQ(file->text().toStdString(), program.string());
        Press(dialog, QDialogButtonBox::Ok);
    });
    EXPECT_EQ(Settings().GetProfileString("Settings", "GraphEditorFile"), program.string());
}

// ---- passwords -----------------------------------------------------------------------------

constexpr int kPasswordIds[] = {161, 163, 164, 165, 166, 167, 168, 169};
// The three tables run in parallel: the same index in each means the same level, so the third
// level has password edit 164, confirmation edit 179 and comment edit 171.
constexpr int kConfirmIds[] = {177, 178, 179, 180, 181, 182, 183, 184};
// These ids are not in rising order and must not be sorted: level 4 has 174, while levels 5 and 6
// have 172 and 173.
constexpr int kCommentIds[] = {162, 170, 171, 174, 172, 173, 175, 176};

TEST_F(HeaderEditorPasswordDialogs, PasswordOkStoresEveryItemAndTheFileKeepsIt)
{
    ASSERT_NE(OpenPasswordProject(), nullptr);
    struct Case {
        int id;
        QString typed;
        std::function<const DDataField&(DPassword&)> field;
        std::string stored;
    };
    // The entry for 1458 is a check box: it is clicked and not typed into, so its typed text is
    // empty. One click gives "TRUE" because the box starts unchecked in this new project.
    std::vector<Case> cases = {
        {526, "42", [](DPassword& p) -> const DDataField& { return p.timeoutLimit; }, "42"},
        {185, "runprog", [](DPassword& p) -> const DDataField& { return p.passwordRunProg; }, "runprog"},
        {1458, "", [](DPassword& p) -> const DDataField& { return p.autoLogin; }, "TRUE"},
    };
    for (size_t i = 0; i < DPassword::kLevels; ++i) {
        const std::string n = std::to_string(i + 1);
        cases.push_back({kPasswordIds[i], QString::fromStdString("pw" + n),
                         [i](DPassword& p) -> const DDataField& { return p.passwords[i]; }, "pw" + n});
        // The OEM edits store the OEM code of "é".
        cases.push_back({kCommentIds[i], QString::fromStdString("Level " + n) + QChar(0xE9),
                         [i](DPassword& p) -> const DDataField& { return p.names[i]; }, "Level " + n + "\x82"});
        cases.push_back({kConfirmIds[i], QString::fromStdString("Sure " + n + "?"),
                         [i](DPassword& p) -> const DDataField& { return p.confirmTexts[i]; }, "Sure " + n + "?"});
    }
    // Three single items and three for each of the 8 levels make 27. Another number of levels
    // fails here, as a sign that the id tables above need to follow.
    ASSERT_EQ(cases.size(), 27u);
    Run(30079, [&](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Password");
        // The edits are filled key by key with TypeOver(), since the comments hold a character
        // beyond ASCII.
        for (const Case& c : cases) {
            if (c.id == 1458)
                ClickIndicator(Item<QCheckBox>(dialog, c.id));
            else
                TypeOver(Item<QLineEdit>(dialog, c.id), c.typed);
        }
        Press(dialog, QDialogButtonBox::Ok);
    });
    EXPECT_TRUE(m_document->IsModified());
    // The password object is fetched for each check, so the loop after reopening reads the new
    // project's object and not the closed one's.
    for (const Case& c : cases)
        EXPECT_EQ(TextOf(c.field(*GetProjectPassword())), c.stored) << c.id;
    ASSERT_NE(Reopen(), nullptr);
    for (const Case& c : cases)
        EXPECT_EQ(TextOf(c.field(*GetProjectPassword())), c.stored) << c.id;
}

TEST_F(HeaderEditorPasswordDialogs, PasswordTimeoutTakesTwoDigitsAndCancelChangesNothing)
{
    ASSERT_NE(OpenFixture("panels/keys.hna"), nullptr);
    const std::string before = Saved();
    Run(30079, [](QWidget* dialog) {
        QLineEdit* timeout = Item<QLineEdit>(dialog, 526);
        // The third digit is not taken, so "12" stays.
        Type(timeout, "123");
        EXPECT_EQ(timeout->text(), "12");
        // A password, a comment and a signal address are changed besides the timeout, so that
        // Cancel is tried on each kind of edit.
        Type(Item<QLineEdit>(dialog, 161), "secret");
        Type(Item<QLineEdit>(dialog, 162), "comment");
        Type(Item<QLineEdit>(dialog, 601), kBit);
        Press(dialog, QDialogButtonBox::Cancel);
    });
    EXPECT_FALSE(m_document->IsModified());
    EXPECT_EQ(Saved(), before);
}

TEST_F(HeaderEditorPasswordDialogs, PasswordRefusedSignalsKeepTheDialogOpenInTheirCheckOrder)
{
    ASSERT_NE(OpenPasswordProject(), nullptr);
    const std::string before = Saved();
    // The signals set (login, logout, current level, login level) and the edit that takes
    // the focus: the first refused one in the check order.
    struct Case {
        std::array<const char*, 4> addresses;
        int focus;
    };
    // Each row moves the first refused signal one place on, and all but the last row have another
    // refused one behind it. In the second row 604 and 616 are both refused, and 604 must get the
    // focus. A bit address is valid for login and logout, a word address for the current level.
    const Case cases[] = {
        {{kRefused, kRefused, kRefused, kRefused}, 601},
        {{kBit, kRefused, kWord, kRefused}, 604},
        {{kBit, kBit, kRefused, kRefused}, 608},
        {{kBit, kBit, kWord, kRefused}, 616},
    };
    const int addressIds[] = {601, 604, 608, 616};
    for (const Case& c : cases) {
        // Emptied for each row, so that the last prompt read below belongs to this row's refusal.
        m_prompt.ClearAsked();
        Run(30079, [&](QWidget* dialog) {
            for (size_t n = 0; n < 4; ++n)
                Type(Item<QLineEdit>(dialog, addressIds[n]), c.addresses[n]);
            // A valid change goes along with the refused signals. It must not reach the project
            // either, so OK may store nothing before the signals have passed.
            Type(Item<QLineEdit>(dialog, 161), "typed");
            Press(dialog, QDialogButtonBox::Ok);
            EXPECT_TRUE(dialog->isVisible()) << c.focus;
            EXPECT_EQ(dialog->focusWidget(), Item<QLineEdit>(dialog, c.focus));
            Press(dialog, QDialogButtonBox::Cancel);
        });
        // The refusal was shown (the driver's message, or the common one when it gave none).
        ASSERT_FALSE(m_prompt.Asked().empty());
        const std::string caption = m_prompt.Asked().back().caption;
        EXPECT_TRUE(caption == "Entry is not valid" || caption == "Validation error!") << caption;
        EXPECT_FALSE(m_document->IsModified());
        EXPECT_EQ(Saved(), before);
    }
}

TEST_F(HeaderEditorPasswordDialogs, PasswordsOpenMaskedAndAreKeptExactlyWhenNotRetyped)
{
    ASSERT_NE(OpenFixture("panels/keys.hna"), nullptr);
    // The pointer stays good for the whole test, since the project is not reopened; the checks at
    // the end read the object that the dialog stored into.
    DPassword* password = GetProjectPassword();
    ASSERT_EQ(password->passwords[0].Get(), "1111");
    // OEM characters the ANSI code page lacks, and one it has.
    const std::string oem = "\xB0\xDB\x82";
    // Set in the object directly, since what matters is how the dialog treats stored bytes that it
    // cannot show faithfully.
    password->passwords[3].SetText(oem);
    password->passwordRunProg.SetText("run\xB1");
    // Cleared once more, so that the flag checked at the end comes from OK and not from these
    // preparations.
    m_document->SetModifiedFlag(false);
    // A known text to detect copying: if the copy keys below took anything from a password edit,
    // this text would be replaced.
    QApplication::clipboard()->setText("clipboard before");
    Run(30079, [](QWidget* dialog) {
        for (int id : {161, 163, 164, 165, 185}) {
            QLineEdit* edit = Item<QLineEdit>(dialog, id);
            EXPECT_EQ(edit->echoMode(), QLineEdit::PasswordEchoOnEdit) << id;
            // The first password is "1111" and the one in 185 begins with "run", so a "1" or an
            // "r" on display would mean an unmasked text.
            EXPECT_FALSE(edit->displayText().contains('1')) << id;
            EXPECT_FALSE(edit->displayText().contains('r')) << id;
            edit->setFocus();
            edit->selectAll();
            QTest::keySequence(edit, QKeySequence::Copy);
        }
        // What is typed shows while it is typed, and replaces the stored password.
        QLineEdit* level2 = Item<QLineEdit>(dialog, 163);
        level2->setFocus();
        QTest::keyClicks(level2, "new2");
        EXPECT_EQ(level2->displayText(), "new2");
        Press(dialog, QDialogButtonBox::Ok);
    });
    EXPECT_EQ(QApplication::clipboard()->text(), "clipboard before");
    // Levels 1, 3 and 4 were focused and selected but not typed into. They must come back byte for
    // byte, so OK must not rebuild an untouched password from the text of its edit; the characters
    // set above would not survive that.
    EXPECT_EQ(password->passwords[0].Get(), "1111");
    EXPECT_EQ(password->passwords[1].Get(), "new2");
    EXPECT_EQ(password->passwords[2].Get(), "3333");
    EXPECT_EQ(password->passwords[3].Get(), oem);
    EXPECT_EQ(password->passwordRunProg.Get(), "run\xB1");
    EXPECT_TRUE(m_document->IsModified());
    // Nothing of them reached the status bar or a message.
    const std::string status = App().GetMainFrame()->GetStatusBar()->GetPaneText(0).toStdString();
    for (const char* secret : {"1111", "new2", "3333"})
        EXPECT_EQ(status.find(secret), std::string::npos);
    // An empty list is expected: no message at all came up, so none can have contained a password.
    EXPECT_EQ(Messages(), std::vector<std::string>{});
}

// A cross-reference window that records the hints its document sends.
class HintView : public QWidget, public CKDView {
public:
    // Hints are kept in the order they arrive, together with the object they name; the sending
    // view is ignored.
    void OnUpdate(CKDView*, int32_t hint, DBase* object) override { hints.emplace_back(hint, object); }
    std::vector<std::pair<int32_t, DBase*>> hints;
};

TEST_F(HeaderEditorPasswordDialogs, PasswordOkTellsTheOpenViewsTheSettingsChanged)
{
    ASSERT_NE(OpenPasswordProject(), nullptr);
    constexpr int32_t kCrossReferenceView = 14;
    const ViewFactory factory = [](CKDWinDoc&) -> QWidget* { return new HintView; };
    // The factory makes the frame hold a HintView in place of the usual window. The cast gives
    // null if the frame came back with anything else, which the next line catches.
    auto* view = dynamic_cast<HintView*>(App().GetMainFrame()->CreateViewFrame(kCrossReferenceView, &factory));
    ASSERT_NE(view, nullptr);
    // Hints sent while the view was opening are dropped, so that what is found later comes from
    // the dialog.
    view->hints.clear();
    Run(30079, [](QWidget* dialog) {
        Type(Item<QLineEdit>(dialog, 162), "Operator");
        Press(dialog, QDialogButtonBox::Ok);
    });
    // Hint 19 has to arrive with the project's password object. Other hints may come before or
    // after it, as the whole list is searched.
    const std::pair<int32_t, DBase*> changed{19, GetProjectPassword()};
    EXPECT_NE(std::find(view->hints.begin(), view->hints.end(), changed), view->hints.end());
}

// ---- all three -----------------------------------------------------------------------------

// Each dialog opens showing all its controls, every button with a tool tip, and leaves a
// picture of itself (passwords masked) in td-dialog-<command>.png for a person to look at.
TEST_F(HeaderEditorPasswordDialogs, DialogsOpenAtASizeShowingTheirControlsWithButtonTips)
{
    ASSERT_NE(OpenFixture("panels/keys.hna"), nullptr);
    for (uint32_t command : {30060u, 30069u, 30079u}) {
        Run(command, [command](QWidget* dialog) {
            const QRect inside = dialog->rect();
            for (QWidget* child : dialog->findChildren<QWidget*>()) {
                // Controls hidden within the dialog are skipped, and so are child windows, whose
                // position is not measured inside the dialog.
                if (!child->isVisibleTo(dialog) || child->isWindow())
                    continue;
                // A control may sit in a nested container, so its corner is converted to the
                // dialog's coordinates before it is compared with the dialog's area.
                const QRect placed(child->mapTo(dialog, QPoint(0, 0)), child->size());
                EXPECT_TRUE(inside.contains(placed)) << command << " " << child->objectName().toStdString();
                // A control narrower than its minimum hint would cut off its text. Widgets without
                // a hint report -1 and pass.
                EXPECT_GE(child->width(), child->minimumSizeHint().width())
                    << command << " " << child->objectName().toStdString();
            }
            for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
                // Check boxes are buttons to Qt as well, but they carry their own label and need
                // no tool tip here.
                if (qobject_cast<QCheckBox*>(button))
                    continue;
                EXPECT_FALSE(button->toolTip().isEmpty()) << command << " " << button->text().toStdString();
            }
            if (command == 30079) {
                // The signal buttons open the IO browser.
                for (int id : {602, 605, 609, 617})
                    EXPECT_TRUE(Item<QPushButton>(dialog, id)->isEnabled()) << id;
            }
            // The picture goes to the working directory under a fixed name, so a later run there
            // overwrites it.
            const std::filesystem::path path =
                std::filesystem::current_path() / ("td-dialog-" + std::to_string(command) + ".png");
            EXPECT_TRUE(dialog->grab().save(QString::fromStdString(path.string()), "PNG"));
            // Cancel ends the dialog, so the command returns and the next one in the list can
            // open.
            Press(dialog, QDialogButtonBox::Cancel);
        });
    }
}

} // namespace
} // namespace td::test
