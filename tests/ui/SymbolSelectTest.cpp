// The symbol selection dialog on the plant fixture (library symbol "PUMP"): which list it
// opens with, the radios and the setting they write, the columns, the choice by double
// click, the preview's pixels, and the import of picture files written by the tests with
// the naming questions a user meets.

#include "ui/ShellFixture.h"

#include "core/ProjectAccessors.h"
#include "objects/lists/DSymbol.h"
#include "objects/lists/DSymbolContainer.h"
#include "objects/lists/ImageDecoderSeam.h"
#include "terminal/BuiltInSymbol.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"
#include "ui/dialogs/CDiaColorRes.h"
#include "ui/dialogs/CPreviewFileDialog.h"
#include "ui/dialogs/CSymbolAlreadyExistDlg.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/TextCodec.h"
#include "ui/symbol/CSymbolSelect.h"
#include "ui/symbol/DrawSymbolPreview.h"
#include "ui/symbol/QtImageDecoder.h"
#include "ui/symbol/SymbolFileImport.h"
#include "support/AnswerSymbolName.h"
#include "support/MagickPictures.h"
#include "support/PopulatedProject.h"
#include "widgets/CJQListCtrl.h"
#include "widgets/DialogItem.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace td::test {
namespace {

// Drives the symbol dialog and the picture import in a running shell with a project document open,
// and checks the dialog, the symbol library and the document's modified flag afterwards. Tests of
// the dialog go through Open, which keeps the current one in m_dialog, where the list and radio
// helpers look. Imports start either from the dialog's button or by a direct call of
// SymbolFileImport. Both can raise modal dialogs, so the answers are queued with WhenModals before
// the action, in the order the modals will appear. The image decoder is shared by the process and
// is swapped for the length of each test.
class SymbolSelect : public ShellTest {
protected:
    // The order matters: the shell must be running before a document can be opened in it, and the
    // current decoder must be read before the Qt one replaces it, or TearDown would have nothing
    // to put back.
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_TRUE(Start());
        m_previousDecoder = GetImageDecoder();
        InstallQtImageDecoder();
        m_document = OpenProjectDocument(CopyTestProject("graphic/plant.hna"));
        ASSERT_NE(m_document, nullptr);
        // Starts from a clear flag, so that a later IsModified tells what the test itself did to
        // the document.
        m_document->SetModifiedFlag(false);
    }
    // Undoes SetUp backwards. The dialog was built on the main frame, so it goes while the shell
    // still stands; the base class ends the shell last.
    void TearDown() override
    {
        m_dialog.reset();
        SetImageDecoder(m_previousDecoder);
        ShellTest::TearDown();
    }

    // Shows the dialog without running it modally, so the call returns and the test can click in
    // it. A second Open in the same test destroys the dialog before it: pointers taken from List
    // or Radio earlier are then dangling and must be fetched again.
    CSymbolSelect& Open(const std::string& name)
    {
        m_dialog = std::make_unique<CSymbolSelect>(name, App().GetMainFrame());
        m_dialog->show();
        return *m_dialog;
    }
    CJQListCtrl* List() const { return m_dialog->GetListCtrl(); }
    // Returns copies of the cell texts from top to bottom, so they stay usable after the dialog is
    // closed or replaced.
    std::vector<std::string> Column(int column) const
    {
        std::vector<std::string> texts;
        for (int row = 0; row < List()->CountItems(); ++row)
            texts.push_back(List()->topLevelItem(row)->text(column).toStdString());
        return texts;
    }
    // Gives an empty string when no row is selected, which the list reports as a negative index.
    std::string SelectedText() const
    {
        const int row = List()->GetSingleSelection();
        return row < 0 ? std::string() : List()->topLevelItem(row)->text(0).toStdString();
    }
    // The dialog's controls carry their numeric id, written in decimal, as object name. The result
    // is null when no radio button has that id.
    QRadioButton* Radio(int32_t id) const { return m_dialog->findChild<QRadioButton*>(QString::number(id)); }
    // Gives the name at index 0 of the current terminal's built-in symbols, or an empty string if
    // there is none.
    static std::string FirstBuiltIn()
    {
        const BuiltInSymbol* builtIn = nullptr;
        return GetCurrentTerminal()->GetBuiltInSymbol(0, builtIn) ? builtIn->name : std::string();
    }
    // A picture of two colours side by side written to the test's folder.
    std::string WritePicture(const std::string& name, int width, int height)
    {
        // The right part starts at width / 2, rounded down: at width 9 columns 0 to 3 are black
        // and 4 to 8 red. Pixel (0, 0) is black for widths of 2 and more.
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::black);
        for (int y = 0; y < height; ++y)
            for (int x = width / 2; x < width; ++x)
                image.setPixel(x, y, qRgb(255, 0, 0));
        const std::filesystem::path path = m_temp / name;
        // Without a format argument QImage::save goes by the file's suffix, so the name passed in
        // decides whether a BMP or a PNG is written.
        EXPECT_TRUE(image.save(FromPath(path)));
        return path.string();
    }
    DSymbolContainer& Library() { return *GetSymbolContainer(); }

    static std::function<void(QWidget*)> Press(int id)
    {
        return [id](QWidget* modal) {
            auto* button = modal->findChild<QPushButton*>(QString::number(id));
            ASSERT_NE(button, nullptr) << id;
            QTest::mouseClick(button, Qt::LeftButton);
        };
    }
    // Makes the handler for the question about a taken name: it checks the wording, then closes
    // the dialog with the given answer as its result, without clicking a button.
    static std::function<void(QWidget*)> Existing(const std::string& question, CSymbolAlreadyExistDlg::Result answer)
    {
        // Both values are captured by copy because the handler runs later, when the modal opens
        // and this function has long returned.
        return [question, answer](QWidget* modal) {
            auto* dialog = qobject_cast<CSymbolAlreadyExistDlg*>(modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->findChild<QLabel*>("1552")->text().toStdString(), question);
            dialog->done(answer);
        };
    }

    // A plain pointer that the fixture doesn't delete; the tests use it for the modified flag.
    CKDWinDoc* m_document = nullptr;
    ImageDecoder* m_previousDecoder = nullptr;
    // Null until the first Open; tests that call the import directly never fill it.
    std::unique_ptr<CSymbolSelect> m_dialog;
};

// Opens the dialog twice with names from different lists. Each time the mode, the checked radio,
// the selected row and the returned name have to agree, and the user list has three columns more
// than the built-in one.
TEST_F(SymbolSelect, TheInitialNameChoosesItsList)
{
    const std::string builtIn = FirstBuiltIn();
    ASSERT_FALSE(builtIn.empty());
    Open(builtIn);
    EXPECT_EQ(m_dialog->GetShowMode(), CSymbolSelect::kShowBuiltIn);
    EXPECT_TRUE(Radio(CSymbolSelect::kBuiltIn)->isChecked());
    EXPECT_EQ(SelectedText(), builtIn);
    EXPECT_EQ(m_dialog->GetSelectedName(), builtIn);
    ASSERT_EQ(List()->columnCount(), 1);
    EXPECT_EQ(List()->headerItem()->text(0), "Name");
    EXPECT_EQ(List()->columnWidth(0), 180);

    Open("PUMP");
    EXPECT_EQ(m_dialog->GetShowMode(), CSymbolSelect::kShowUser);
    EXPECT_TRUE(Radio(CSymbolSelect::kUserCreated)->isChecked());
    EXPECT_EQ(SelectedText(), "PUMP");
    EXPECT_EQ(m_dialog->GetSelectedName(), "PUMP");
    ASSERT_EQ(List()->columnCount(), 4);
    const std::vector<std::pair<QString, int>> columns = {{"Name", 180}, {"X", 50}, {"Y", 50}, {"Size", 75}};
    for (int column = 0; column < 4; ++column) {
        EXPECT_EQ(List()->headerItem()->text(column), columns[size_t(column)].first);
        EXPECT_EQ(List()->columnWidth(column), columns[size_t(column)].second);
    }
    // The row is asked from the second dialog; the first one's list is gone since Open("PUMP").
    const int row = List()->GetSingleSelection();
    DSymbol* pump = Library().FindSymbol("PUMP");
    ASSERT_NE(pump, nullptr);
    EXPECT_EQ(List()->topLevelItem(row)->text(1), QString::number(pump->xSize.GetValue()));
    EXPECT_EQ(List()->topLevelItem(row)->text(2), QString::number(pump->ySize.GetValue()));
    EXPECT_EQ(List()->topLevelItem(row)->text(3), QString::number(pump->GetSize()));
}

// The setting stays at 0, the user's list, for both halves. What turns the second dialog to the
// built-in list is therefore the emptied library and not the setting.
TEST_F(SymbolSelect, WithoutANameTheSettingChoosesUnlessTheProjectHasNoSymbols)
{
    Settings().WriteProfileInt("General", "Show built in symbols", 0);
    Open("");
    EXPECT_EQ(m_dialog->GetShowMode(), CSymbolSelect::kShowUser);
    EXPECT_EQ(List()->GetSingleSelection(), 0);
    EXPECT_EQ(m_dialog->GetSelectedName(), Column(0).front());

    // Must come after the first half, which needs at least one symbol for Column(0).front().
    Library().RemoveAll();
    Open("");
    EXPECT_EQ(m_dialog->GetShowMode(), CSymbolSelect::kShowBuiltIn);
    EXPECT_EQ(List()->GetSingleSelection(), 0);
    EXPECT_EQ(m_dialog->GetSelectedName(), FirstBuiltIn());
}

TEST_F(SymbolSelect, ARadioWritesTheSettingAtOnceAndChoosesTheFirstRow)
{
    Open("PUMP");
    // Clicks near the left edge, on the radio's indicator. QTest would otherwise click the centre
    // of the widget, which can lie beyond the label's text, where a radio button ignores the
    // mouse.
    QTest::mouseClick(Radio(CSymbolSelect::kBuiltIn), Qt::LeftButton, {}, QPoint(4, 4));
    // The default of -1 tells a setting that was never written from a written 0 or 1. The dialog
    // is still open here, so the value can't have waited for OK.
    EXPECT_EQ(Settings().GetProfileInt("General", "Show built in symbols", -1), 1);
    EXPECT_EQ(List()->GetSingleSelection(), 0);
    EXPECT_EQ(m_dialog->GetSelectedName(), FirstBuiltIn());
    QTest::mouseClick(Radio(CSymbolSelect::kUserCreated), Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(Settings().GetProfileInt("General", "Show built in symbols", -1), 0);
    EXPECT_EQ(m_dialog->GetSelectedName(), Column(0).front());
}

TEST_F(SymbolSelect, ADoubleClickEndsWithOkAndTheRowsName)
{
    // The plant's library holds one symbol: the built-in list has more rows.
    Settings().WriteProfileInt("General", "Show built in symbols", 1);
    Open("");
    ASSERT_EQ(m_dialog->GetShowMode(), CSymbolSelect::kShowBuiltIn);
    // The names are copied before the double click ends the dialog.
    const std::vector<std::string> names = Column(0);
    ASSERT_GE(names.size(), 2u);
    // Row 1, because row 0 is what the dialog selects by itself: a double click that chose nothing
    // would otherwise go unnoticed.
    QTreeWidgetItem* item = List()->topLevelItem(1);
    // Item views take the mouse on their viewport, and visualItemRect is in the viewport's
    // coordinates. The single click first makes the row current, as a user's hand would.
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, List()->visualItemRect(item).center());
    QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, List()->visualItemRect(item).center());
    EXPECT_EQ(m_dialog->result(), QDialog::Accepted);
    EXPECT_EQ(m_dialog->GetSelectedName(), names[1]);
    // Choosing a symbol is no change to the project.
    EXPECT_FALSE(m_document->IsModified());
}

// A 300 x 100 picture in a 102 x 102 control: factor 3, 100 x 33 pixels from (1, 1), its
// transparent half in colour 15, white around it, the first row and column untouched.
TEST_F(SymbolSelect, ThePreviewReducesByAWholeFactorAtTheTopLeft)
{
    const TDisplay* display = GetCurrentTerminal()->GetDisplay();
    ASSERT_NE(display, nullptr);
    // The test looks up colours 0 and 15 in the display's table and draws with index 4, so the
    // table needs at least 16 entries.
    ASSERT_GE(display->GetWidth(), 300);
    ASSERT_GE(display->GetColorCount(), 16);
    DSymbol wide;
    wide.name.SetText("WIDE");
    wide.longName.SetText("WIDE");
    ASSERT_TRUE(wide.AllocBitmap(300, 100));
    // The left 150 columns get colour 0, the right 150 colour 4. Declaring 4 the mask colour below
    // is what makes the right half transparent.
    for (uint32_t y = 0; y < 100; ++y)
        for (uint32_t x = 0; x < 300; ++x)
            wide.SetPixel(x, y, x < 150 ? 0 : 4);
    wide.maskColor.SetValue(4);
    // The preview is asked for by name, so the symbol has to be in the library before anything is
    // painted.
    ASSERT_NE(Library().AddSymbol(wide), nullptr);

    QImage image(102, 102, QImage::Format_RGB32);
    // A colour that the painting doesn't use marks the pixels it leaves alone; it reads back as
    // 0x010203.
    image.fill(qRgb(1, 2, 3));
    {
        // The inner scope ends the painter before the image's pixels are read.
        QPainter painter(&image);
        PaintSymbolPreview("WIDE", painter, image.size());
    }
    // Both helpers drop the top byte: QImage::pixel returns an opaque alpha there, which would
    // spoil the comparison with the table's colours.
    const auto colour = [&](uint32_t index) { return display->GetColorTable()[index] & 0xFFFFFF; };
    const auto at = [&](int x, int y) { return image.pixel(x, y) & 0xFFFFFF; };
    EXPECT_EQ(at(0, 0), 0x010203u);
    EXPECT_EQ(at(0, 50), 0x010203u);
    EXPECT_EQ(at(1, 1), colour(0));
    // The last pixel of the left half: source column 150 lands at 1 + 150 / 3 = 51, so colour 0
    // covers columns 1 to 50. The 100 rows shrink to 33, which fill rows 1 to 33.
    EXPECT_EQ(at(50, 33), colour(0));
    EXPECT_EQ(at(51, 1), colour(15));
    EXPECT_EQ(at(100, 33), colour(15));
    // The picture ends at column 100 and row 33. From column 101 and row 34 on, the white
    // background shows up to the last pixel.
    EXPECT_EQ(at(101, 1), 0xFFFFFFu);
    EXPECT_EQ(at(50, 34), 0xFFFFFFu);
    EXPECT_EQ(at(101, 101), 0xFFFFFFu);
    // The dialog's preview is such a control inside its frame: the picture took a factor
    // of 4 there, the frame's lines off the 102 pixels.
    Open("WIDE");
    auto* preview = FindDialogItem(m_dialog.get(), CSymbolSelect::kPreview);
    ASSERT_NE(preview, nullptr);
    // The contents rectangle leaves out the frame's lines. The grabbed image includes them, so
    // shownAt shifts by the rectangle's corner to use the same coordinates as above.
    const QRect inside = static_cast<QFrame*>(preview)->contentsRect();
    ASSERT_EQ(inside.size(), QSize(102, 102));
    const QImage shown = preview->grab().toImage();
    const auto shownAt = [&](int x, int y) { return shown.pixel(inside.left() + x, inside.top() + y) & 0xFFFFFF; };
    EXPECT_EQ(shownAt(1, 1), colour(0));
    // This pixel tells the factors apart: with 4 the picture would be 75 x 25 pixels, and (100,
    // 33) would be white.
    EXPECT_EQ(shownAt(100, 33), colour(15));
    EXPECT_EQ(shownAt(101, 1), 0xFFFFFFu);
    EXPECT_EQ(shownAt(50, 34), 0xFFFFFFu);
    // A picture of the dialog for a person to look at.
    Open("PUMP");
    m_dialog->grab().save(FromPath(std::filesystem::temp_directory_path() / "td-symbol-select.png"));
}

// Goes the user's whole way, from the import button through the file dialog and the colour dialog
// to the library, with a BMP and a PNG chosen together.
TEST_F(SymbolSelect, APictureImportAddsSymbolsThatCancelKeeps)
{
    const std::string bmp = WritePicture("tank.bmp", 20, 10);
    const std::string png = WritePicture("valve2.png", 24, 12);
    Open("PUMP");
    // The handlers stand in the order in which the modals open: first the choice of files, then
    // the colours.
    WhenModals({
        [&](QWidget* modal) {
            auto* files = qobject_cast<CPreviewFileDialog*>(modal);
            ASSERT_NE(files, nullptr);
            EXPECT_EQ(files->windowTitle(), "Import");
            files->setDirectory(FromPath(m_temp.Path()));
            // Several files are typed as quoted names with blanks between them, which QFileDialog
            // resolves against the directory set just before.
            files->findChild<QLineEdit*>("fileNameEdit")->setText("\"tank.bmp\" \"valve2.png\"");
            // QFileDialog declares accept as protected. Through the QDialog base it can be called,
            // and being virtual it still runs the file dialog's own version.
            static_cast<QDialog*>(files)->accept();
        },
        [](QWidget* modal) {
            ASSERT_NE(qobject_cast<CDiaColorRes*>(modal), nullptr);
            qobject_cast<QDialog*>(modal)->accept();
        },
    });
    // The modals run inside this click, so the import is finished when the call returns.
    QTest::mouseClick(m_dialog->findChild<QPushButton*>(QString::number(CSymbolSelect::kImport)), Qt::LeftButton);
    for (const char* name : {"TANK", "VALVE2"}) {
        DSymbol* symbol = Library().FindSymbol(name);
        ASSERT_NE(symbol, nullptr) << name;
        // The two pictures differ in width, 20 and 24, so a mix-up of the files would show here.
        EXPECT_EQ(symbol->xSize.GetValue(), std::string(name) == "TANK" ? 20u : 24u);
        EXPECT_EQ(symbol->GetPixel(0, 0), 0u);
        EXPECT_FALSE(symbol->dateCreated.Get().empty());
    }
    EXPECT_EQ(m_dialog->GetShowMode(), CSymbolSelect::kShowUser);
    EXPECT_TRUE(m_document->IsModified());
    // The folder is remembered with a slash at its end.
    EXPECT_EQ(Settings().GetProfileString("General", "Symbols import path"), m_temp.Path().string() + "/");
    // Imported symbols enter the library at once. Rejecting the dialog takes back no import,
    // merely the choice of a symbol.
    m_dialog->reject();
    EXPECT_NE(Library().FindSymbol("TANK"), nullptr);
}

TEST_F(SymbolSelect, ADamagedPictureStopsTheImportAndKeepsTheFilesBefore)
{
    const std::string good = WritePicture("first.png", 8, 8);
    const std::filesystem::path damaged = m_temp / "second.png";
    // Starts with the PNG signature and goes on with text, so the file looks like a PNG but holds
    // no picture.
    std::ofstream(damaged, std::ios::binary) << "\x89PNG\r\n\x1a\n broken";
    // A readable picture: if it is missing from the library afterwards, the import must have
    // stopped at the damaged one before it.
    const std::string later = WritePicture("third.png", 8, 8);
    Open("");
    WhenModals({
        [&](QWidget* modal) {
            auto* files = qobject_cast<CPreviewFileDialog*>(modal);
            ASSERT_NE(files, nullptr);
            files->setDirectory(FromPath(m_temp.Path()));
            files->findChild<QLineEdit*>("fileNameEdit")->setText("\"first.png\" \"second.png\" \"third.png\"");
            static_cast<QDialog*>(files)->accept();
        },
        [](QWidget* modal) { qobject_cast<QDialog*>(modal)->accept(); },
    });
    QTest::mouseClick(m_dialog->findChild<QPushButton*>(QString::number(CSymbolSelect::kImport)), Qt::LeftButton);
    EXPECT_NE(Library().FindSymbol("FIRST"), nullptr);
    EXPECT_EQ(Library().FindSymbol("SECOND"), nullptr);
    EXPECT_EQ(Library().FindSymbol("THIRD"), nullptr);
    // Both messages come, in this order, for the one damaged file.
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Failed to load symbol", "Could not open file."}));
}

// The plant's model shows long names: the file's name is the long name, which the
// library's "PUMP" has since the model was bound.
TEST_F(SymbolSelect, ANameTakenAsksToOverwriteRenameOrSkip)
{
    // The answer depends on the model in use, and the names looked up below hold just for a model
    // with long names.
    ASSERT_TRUE(DSymbol().longName.IsSupported());
    SymbolFileImport import({SymbolFileImport::GraphicFilesFilter(), nullptr});
    const std::string pump = WritePicture("PUMP.png", 10, 10);
    const std::string question = "Symbol \"PUMP\" already exist.";
    // Taken once, before the three answers. They build on each other, so the later counts include
    // the renamed symbol.
    const size_t before = size_t(Library().GetSymbolCount());

    // Skip: nothing changes.
    WhenModals({Existing(question, CSymbolAlreadyExistDlg::Skip)});
    // Skipping counts as success: false is for files that can't be loaded. The old width of 16,
    // against the picture's 10, proves that the symbol was left alone.
    EXPECT_TRUE(import.ImportSymbolFile(pump, false));
    EXPECT_EQ(size_t(Library().GetSymbolCount()), before);
    EXPECT_EQ(Library().FindSymbol("PUMP")->xSize.GetValue(), 16u);
    EXPECT_FALSE(m_document->IsModified());

    // Rename: the new long name is added beside the old symbol, with a short name of its own.
    WhenModals({Existing(question, CSymbolAlreadyExistDlg::Rename), AnswerName("Rename", "PUMP2")});
    EXPECT_TRUE(import.ImportSymbolFile(pump, false));
    // One more than before, and the prompt's answer becomes the long name. The short name has to
    // differ from "PUMP", which is still taken by the old symbol.
    EXPECT_EQ(size_t(Library().GetSymbolCount()), before + 1);
    DSymbol* renamed = Library().FindSymbolByLongName("PUMP2");
    ASSERT_NE(renamed, nullptr);
    EXPECT_NE(renamed->name.Get(), "PUMP");
    EXPECT_EQ(renamed->xSize.GetValue(), 10u);
    EXPECT_TRUE(m_document->IsModified());

    // Overwrite: the picture replaces the old symbol under its short name.
    WhenModals({Existing(question, CSymbolAlreadyExistDlg::Overwrite)});
    EXPECT_TRUE(import.ImportSymbolFile(pump, false));
    // Still before + 1: that one is the renamed symbol from the step above, and overwriting adds
    // none.
    EXPECT_EQ(size_t(Library().GetSymbolCount()), before + 1);
    EXPECT_EQ(Library().FindSymbol("PUMP")->xSize.GetValue(), 10u);
}

// Where the model shows long names the file's name is the long name; overwriting keeps the
// old symbol's short name, so that objects using it keep showing it.
TEST_F(SymbolSelect, OverwritingALongNameKeepsTheShortName)
{
    ASSERT_TRUE(DSymbol().longName.IsSupported());
    DSymbol old;
    // Short and long name differ on purpose here, unlike "PUMP", so it can be seen which of the
    // two the import compares and which it keeps.
    old.name.SetText("MAINPMP");
    old.longName.SetText("Main pump");
    ASSERT_TRUE(old.AllocBitmap(4, 4));
    ASSERT_NE(Library().AddSymbol(old), nullptr);
    // Counted after the old symbol was added, so an overwrite must leave the number as it is.
    const size_t before = size_t(Library().GetSymbolCount());
    SymbolFileImport import({SymbolFileImport::GraphicFilesFilter(), nullptr});
    const std::string path = WritePicture("Main pump.png", 9, 5);
    WhenModals({Existing("Symbol \"Main pump\" already exist.", CSymbolAlreadyExistDlg::Overwrite)});
    EXPECT_TRUE(import.ImportSymbolFile(path, false));
    EXPECT_EQ(size_t(Library().GetSymbolCount()), before);
    DSymbol* replaced = Library().FindSymbolByLongName("Main pump");
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(replaced->name.Get(), "MAINPMP");
    EXPECT_EQ(replaced->xSize.GetValue(), 9u);
    // A new long name gets a short name of its own.
    const std::string other = WritePicture("Second pump.png", 3, 3);
    // No answer is queued, since a new long name raises no question.
    EXPECT_TRUE(import.ImportSymbolFile(other, false));
    DSymbol* added = Library().FindSymbolByLongName("Second pump");
    ASSERT_NE(added, nullptr);
    EXPECT_FALSE(added->name.Get().empty());
    EXPECT_NE(added->name.Get(), "MAINPMP");
}

// A model without long names: the file's name, upper-cased with the characters a name
// cannot hold replaced, is the name; a taken name is asked about as it is.
TEST_F(SymbolSelect, WithoutLongNamesTheCleanedFileNameIsTheName)
{
    // Brings in a model without long names for the rest of the test. The check below must come
    // after it, because the same expression is true on the plant's model.
    PopulatedProject populated("ZEVQ700_200");
    ASSERT_FALSE(DSymbol().longName.IsSupported());
    SymbolFileImport import({SymbolFileImport::GraphicFilesFilter(), nullptr});
    const std::string path = WritePicture("my tank.png", 7, 3);
    EXPECT_TRUE(import.ImportSymbolFile(path, false));
    // "my tank" becomes "MY TANK" in capitals, and the blank is then replaced by an underscore:
    // "MY_TANK".
    DSymbol* added = Library().FindSymbol("MY_TANK");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->xSize.GetValue(), 7u);
    const size_t before = size_t(Library().GetSymbolCount());
    WhenModals({Existing("Symbol \"MY_TANK\" already exist.", CSymbolAlreadyExistDlg::Overwrite)});
    // Another spelling that cleans to the same name. The clash is found after the cleaning, and
    // the question shows "MY_TANK" and not the file's name.
    EXPECT_TRUE(import.ImportSymbolFile(WritePicture("My Tank.png", 5, 2), false));
    EXPECT_EQ(size_t(Library().GetSymbolCount()), before);
    EXPECT_EQ(Library().FindSymbol("MY_TANK")->xSize.GetValue(), 5u);
}

TEST_F(SymbolSelect, ABuiltInNameIsAskedForFirstAndCancelSkipsSilently)
{
    SymbolFileImport import({SymbolFileImport::GraphicFilesFilter(), nullptr});
    const std::string builtIn = FirstBuiltIn();
    const std::string path = WritePicture(builtIn + ".png", 6, 6);
    const size_t before = size_t(Library().GetSymbolCount());
    // The empty answer stands for Cancel in the name prompt. The file is then passed over: the
    // import returns true, adds nothing and shows no message.
    WhenModals({AnswerName("Symbol name must not be same as a predefined symbol.", {})});
    EXPECT_TRUE(import.ImportSymbolFile(path, true));
    EXPECT_EQ(size_t(Library().GetSymbolCount()), before);
    EXPECT_TRUE(Messages().empty());
    // The plant's model shows long names: the answer is the new symbol's long name.
    WhenModals({AnswerName("Symbol name must not be same as a predefined symbol.", "OWN")});
    EXPECT_TRUE(import.ImportSymbolFile(path, true));
    EXPECT_NE(Library().FindSymbolByLongName("OWN"), nullptr);
}

TEST_F(SymbolSelect, FormatsTheDecoderCannotReadFailToLoad)
{
    SymbolFileImport import({SymbolFileImport::GraphicFilesFilter(), nullptr});
    const std::filesystem::path pcx = m_temp / "old.pcx";
    // The suffix is one the filter offers, but 200 equal bytes make no picture, so the load has to
    // fail on the content.
    std::ofstream(pcx, std::ios::binary) << std::string(200, '\x0A');
    EXPECT_FALSE(import.ImportSymbolFile(pcx.string(), false));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Failed to load symbol"});
    EXPECT_EQ(Library().FindSymbol("OLD"), nullptr);
}

// The pixels of the symbol as colour indices, row by row.
std::vector<uint32_t> PixelsOf(const DSymbol& symbol)
{
    std::vector<uint32_t> pixels;
    // The vector doesn't tell the shape: 10 x 6 and 6 x 10 both give 60 entries. Compare the sizes
    // as well before trusting equal pixels.
    for (uint32_t y = 0; y < symbol.ySize.GetValue(); ++y)
        for (uint32_t x = 0; x < symbol.xSize.GetValue(); ++x)
            pixels.push_back(symbol.GetPixel(x, y));
    return pixels;
}

// PCX, DCX (its first page) and PCD, written by ImageMagick's own writers, import as the
// same picture written as PNG does: the same size and the same colours of the display.
// Before, they failed with "Failed to load symbol".
TEST_F(SymbolSelect, PcxDcxAndPcdPicturesImportAsThePngOfThemDoes)
{
    SymbolFileImport import({SymbolFileImport::GraphicFilesFilter(), nullptr});
    const uint32_t black = 0x000000, red = 0xFF0000, white = 0xFFFFFF;
    // Split at column 5, the same place where WritePicture divides a width of 10, so all files
    // show one picture.
    const MagickPage page = SplitPage(10, 6, 5, black, red);
    const std::string png = WritePicture("reference.png", 10, 6);
    ASSERT_TRUE(WriteMagickPicture(m_temp / "paintbrush.pcx", "PCX", {page}));
    // The second page differs in size and colours, so an import of the wrong page can't pass for
    // the first.
    ASSERT_TRUE(WriteMagickPicture(m_temp / "pages.dcx", "DCX", {page, SplitPage(7, 3, 1, white, black)}));
    for (const bool dither : {false, true}) {
        SCOPED_TRACE(dither);
        ASSERT_TRUE(import.ImportSymbolFile(png, dither));
        ASSERT_TRUE(import.ImportSymbolFile((m_temp / "paintbrush.pcx").string(), dither));
        ASSERT_TRUE(import.ImportSymbolFile((m_temp / "pages.dcx").string(), dither));
        // The library is searched by long name, as the plant's model takes the file's name for
        // that.
        const DSymbol* reference = Library().FindSymbolByLongName("reference");
        ASSERT_NE(reference, nullptr);
        for (const char* name : {"paintbrush", "pages"}) {
            const DSymbol* symbol = Library().FindSymbolByLongName(name);
            ASSERT_NE(symbol, nullptr) << name;
            EXPECT_EQ(symbol->xSize.GetValue(), 10u) << name;
            EXPECT_EQ(symbol->ySize.GetValue(), 6u) << name;
            EXPECT_EQ(PixelsOf(*symbol), PixelsOf(*reference)) << name;
            // Frees the name for the pass with dithering. Otherwise the second import would find
            // it taken and ask a question for which no answer is queued.
            Library().Remove(const_cast<DSymbol*>(symbol));
        }
        // Removed last, because each symbol in the loop is compared with it.
        Library().Remove(const_cast<DSymbol*>(reference));
    }
    EXPECT_TRUE(Messages().empty()) << testing::PrintToString(Messages());

    // A Photo CD holds its base image of 768 x 512 (YCC, so colours come back near, not
    // equal): cut to the display like any picture, black on the left, red on the right.
    ASSERT_TRUE(WriteMagickPicture(m_temp / "photo.pcd", "PCD", {SplitPage(768, 512, 64, black, red)}));
    ASSERT_TRUE(import.ImportSymbolFile((m_temp / "photo.pcd").string(), false));
    const DSymbol* photo = Library().FindSymbolByLongName("photo");
    ASSERT_NE(photo, nullptr);
    const TDisplay& display = *GetCurrentTerminal()->GetDisplay();
    // Cut and not scaled: each side is the smaller of the picture's and the display's.
    EXPECT_EQ(int32_t(photo->xSize.GetValue()), std::min(768, display.GetWidth()));
    EXPECT_EQ(int32_t(photo->ySize.GetValue()), std::min(512, display.GetHeight()));
    const DibBytes& bitmap = *photo->GetDIB();
    // The pixel is an index, which has to be turned into a colour through the symbol's own bitmap
    // before it can be compared.
    EXPECT_EQ(DibGetColor(bitmap, photo->GetPixel(10, 10)), black);
    const uint32_t right = DibGetColor(bitmap, photo->GetPixel(photo->xSize.GetValue() - 10, 10));
    EXPECT_GT(right >> 16, 0x80u) << std::hex << right;
    // Compares green and blue as one number with green in the higher byte, so the limit holds
    // green to 0x40 at most.
    EXPECT_LT(right & 0xFFFF, 0x4040u) << std::hex << right;
    EXPECT_TRUE(Messages().empty()) << testing::PrintToString(Messages());
}

// The formats no library of Debian reads (CMP, FPX, MPT) stay in the filter and fail with
// the import's message; so does a picture of no pixels or beyond the bounds of a picture
// (the 70-byte bitmap, 1,207,959,552 pixels wide and no row high, the symbol_pictures fuzz
// target found: its colour reduction asked for 14 GB).
TEST_F(SymbolSelect, FormatsNoLibraryReadsAndPicturesBeyondTheBoundsFailWithTheMessage)
{
    SymbolFileImport import({SymbolFileImport::GraphicFilesFilter(), nullptr});
    const std::pair<const char*, std::string> files[] = {
        {"leadtools.cmp", std::string("LEAD") + std::string(200, '\x01')},
        {"flashpix.fpx", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(504, '\0')},
        {"mpt.mpt", std::string(300, '\x7F')},
    };
    for (const auto& [name, content] : files) {
        SCOPED_TRACE(name);
        const std::filesystem::path path = m_temp / name;
        std::ofstream(path, std::ios::binary) << content;
        EXPECT_FALSE(import.ImportSymbolFile(path.string(), false));
        EXPECT_EQ(Messages(), std::vector<std::string>{"Failed to load symbol"});
        // Forgets the message just checked; the next file is again expected to leave exactly one.
        m_prompt.ClearAsked();
    }
    // Sized first and filled with zeros: the header is copied over the front, and the rest stays
    // zero up to the 70 bytes.
    std::string wide(70, '\0');
    const unsigned char header[] = {'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 70, 0, 0, 0, 40, 0, 0, 0, 0, 0, 0, 0x48,
                                    0, 0, 0, 0, 1, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4};
    std::copy(std::begin(header), std::end(header), wide.begin());
    const std::filesystem::path path = m_temp / "wide.bmp";
    std::ofstream(path, std::ios::binary) << wide;
    // Both settings are tried, since the refusal has to come before the colour reduction whichever
    // way that would run.
    for (const bool dither : {false, true}) {
        EXPECT_FALSE(import.ImportSymbolFile(path.string(), dither));
        EXPECT_EQ(Messages(), std::vector<std::string>{"Failed to load symbol"});
        m_prompt.ClearAsked();
    }
    EXPECT_EQ(Library().FindSymbolByLongName("wide"), nullptr);
}

TEST_F(SymbolSelect, TheFilterOffersTheGraphicFormatsFirstCombined)
{
    const QString filter = SymbolFileImport::GraphicFilesFilter();
    EXPECT_TRUE(filter.startsWith("Graphic files (*.bmp *.cmp *.dcx *.fpx *.jpg *.mpt *.pcd *.pcx *.png *.tga *.tif);;"
                                  "BMP - OS/2 or Windows Bitmap (*.bmp);;"));
    EXPECT_TRUE(filter.endsWith("TIF - Tagged Image File Format (*.tif)"));
    // Eleven separators make twelve entries: the combined one and one for each of its eleven
    // suffixes.
    EXPECT_EQ(filter.count(";;"), 11);
}

} // namespace
} // namespace td::test
