// The documentation print dialog on populated projects of two models: which choices each
// model offers, how the boxes depend on each other, what OK, "Sa&ve Settings", "Pre&view"
// and Cancel store in the print options and the settings file, and the File menu's print
// command that opens the dialog and prints with its choices.

#include "ui/ShellFixture.h"

#include "core/ProjectAccessors.h"
#include "platform/SettingsStore.h"
#include "project/DMain.h"
#include "project/PrintOptions.h"
#include "support/FixtureProjectTest.h"
#include "support/PopulatedProject.h"
#include "terminal/Terminal.h"
#include "ui/dialogs/CDiaPrint.h"
#include "ui/dialogs/CFormViewGeneral.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/TextCodec.h"
#include "ui/shell/ViewKind.h"
#include "ui/shell/ViewRegistry.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace td::test {
namespace {

using C = CDiaPrint;

// A model that lacks LEDs (the first of the candidates), and one with every part.
const char* const kFullModel = "TAVIRO70_420";

// Holds one print dialog at a time over a populated project, with a PDF printer and print options
// of its own. A test calls Open, works the boxes by their numbers and then reads m_options and the
// settings file, the two places where the dialog stores its choices.
class PrintDialog : public FixtureProjectTest {
protected:
    void SetUp() override
    {
        // The base class goes first because the steps below write into the folders it provides.
        FixtureProjectTest::SetUp();
        // The small models' driver, for the models without LEDs.
        std::filesystem::copy_file(std::filesystem::path(TD_PROJECT_PLUGIN_DIR) / "drv_sample_plc.so",
                                   m_folder / "drv_sample_plc.so");
        // The driver file is copied in after the base set-up, so a list of drivers read before
        // that would not contain it and has to be read again.
        InvalidateDriverList();
        // Output goes to a PDF file in the test's own folder, so no real printer is needed.
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        m_printer.setOutputFileName(FromPath(m_temp / "print.pdf"));
    }
    void TearDown() override
    {
        // The reverse of the order of creation: the dialog goes before the project it was opened
        // on, and both before the base class clears up.
        m_dialog.reset();
        m_populated.reset();
        FixtureProjectTest::TearDown();
    }

    // The dialog over the populated project of the model, shown, with the options given.
    CDiaPrint& Open(const std::string& model, const PrintOptions& options)
    {
        // The old dialog is destroyed before its project can be replaced, so any reference that an
        // earlier Open returned is dead from here on.
        m_dialog.reset();
        // The project is rebuilt only when the model changes. Opening the same model twice keeps
        // the project, and only the options start afresh.
        if (!m_populated || m_populated->Model() != model) {
            m_populated.reset();
            m_populated.emplace(model);
        }
        // The dialog is given m_options and not the caller's object, so what OK or the save button
        // stores is read from m_options while the caller's options keep their starting values.
        m_options = options;
        m_dialog = std::make_unique<CDiaPrint>(&m_printer, m_options);
        m_dialog->show();
        // OK takes the dialog's own file entry: one in the test's folder.
        if (auto* file = m_dialog->findChild<QLineEdit*>("filename"))
            file->setText(FromPath(m_temp / "print.pdf"));
        return *m_dialog;
    }
    // Every stored choice on.
    static PrintOptions AllOn()
    {
        PrintOptions options;
        // Pointers to members let one loop set all the plain 0 or 1 choices; a new choice has to
        // be added to this list to count as on.
        for (int32_t PrintOptions::*member :
             {&PrintOptions::blockList, &PrintOptions::alarms, &PrintOptions::timeChannels, &PrintOptions::functionKeys,
              &PrintOptions::leds, &PrintOptions::symbols, &PrintOptions::setup, &PrintOptions::textLibrary,
              &PrintOptions::blockDiagram, &PrintOptions::textStrips, &PrintOptions::xref, &PrintOptions::xrefAsView,
              &PrintOptions::blockDiagramAsView, &PrintOptions::ioNameList, &PrintOptions::ioNameList2,
              &PrintOptions::ioNameListIntern, &PrintOptions::passwords, &PrintOptions::contents,
              &PrintOptions::flyLeaf, &PrintOptions::testList, &PrintOptions::fillTextStripPage,
              &PrintOptions::drawTerminal, &PrintOptions::compact, &PrintOptions::macros,
              &PrintOptions::dataExchange, &PrintOptions::loggers})
            options.*member = 1;
        // printAll is not a plain switch: 0 opens the dialog with the blocks off, and the interval
        // is stored as 2. It is therefore set apart from the list above. 999 is the highest block
        // number the dialog accepts.
        options.printAll = 1;
        options.toBlock = 999;
        return options;
    }
    QAbstractButton* Box(int32_t id) const
    {
        // The dialog's controls carry their number as object name. A function that returns a value
        // cannot use ASSERT, so a missing box is reported here and the null pointer still goes
        // back to the caller.
        auto* box = m_dialog->findChild<QAbstractButton*>(QString::number(id));
        EXPECT_NE(box, nullptr) << id;
        return box;
    }
    QLineEdit* Edit(int32_t id) const { return m_dialog->findChild<QLineEdit*>(QString::number(id)); }
    QComboBox* ScaleText() const { return m_dialog->findChild<QComboBox*>(QString::number(C::kScaleText)); }
    static void Click(QAbstractButton* button)
    {
        // The click lands 4 pixels from the left edge at half height, on the indicator. A check
        // box ignores clicks beside its contents, and the middle of a wide box with a short text
        // can lie there.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
    }
    // The stored value of a key of section "Settings"; -1 when there is none.
    static int32_t Stored(const char* key)
    {
        SettingsStore& settings = SettingsStore::Instance();
        // Asking HasValue first keeps a key that was never written apart from one stored as 0,
        // which the tests for Cancel and for fixed choices rely on.
        return settings.HasValue("Settings", key) ? settings.GetProfileInt("Settings", key, -1) : -1;
    }

    // The first of the models that has no LEDs.
    static std::string ModelWithoutLeds()
    {
        for (const std::string& model : PopulatedModels()) {
            // Each probe opens a project of its own for one round of the loop and makes its
            // terminal the current one, so this is called before Open and not while a dialog is
            // up.
            PopulatedProject probe(model, false);
            if (Terminal* terminal = GetCurrentTerminal(); terminal && !terminal->GetTOLED())
                return model;
        }
        return {};
    }

    // Declared before the dialog, which keeps using the printer and the options, so that both also
    // outlive it when the members are destroyed in reverse order.
    QPrinter m_printer;
    PrintOptions m_options;
    std::optional<PopulatedProject> m_populated;
    std::unique_ptr<CDiaPrint> m_dialog;
};

// Each model box is checked and enabled exactly when the model offers its part, and OK
// stores 0 for the parts it lacks.
TEST_F(PrintDialog, ModelBoxesFollowWhatTheModelOffers)
{
    const std::string withoutLeds = ModelWithoutLeds();
    ASSERT_FALSE(withoutLeds.empty());
    // Ties a box to the Terminal method that returns the matching part, or null when the model
    // lacks it, and to the settings key the choice is stored under.
    struct Row {
        int32_t id;
        TObject* (Terminal::*offers)();
        const char* key;
    };
    // The keys follow no single pattern: most begin with "Print", but macros, data exchange and
    // loggers do not, and symbols are stored under the singular "PrintSymbol".
    const Row rows[] = {
        {C::kBlockList, &Terminal::GetTOBlock, "PrintBlockList"},
        {C::kAlarms, &Terminal::GetTOAlarm, "PrintAlarms"},
        {C::kTimeChannels, &Terminal::GetTOTimeChannel, "PrintTimeChannels"},
        {C::kFunctionKeys, &Terminal::GetTOKey, "PrintFunctionKeys"},
        {C::kLeds, &Terminal::GetTOLED, "PrintLeds"},
        {C::kSetup, &Terminal::GetTOSetup, "PrintSetup"},
        {C::kSymbols, &Terminal::GetTOSymbol, "PrintSymbol"},
        {C::kTextLibrary, &Terminal::GetTOTextLibraryTable, "PrintTextLibrary"},
        {C::kPasswords, &Terminal::GetTOPassword, "PrintPasswords"},
        {C::kMacros, &Terminal::GetTOMacroEventContainer, "Macros"},
        {C::kDataExchange, &Terminal::GetTODDX, "DDX"},
        {C::kLoggers, &Terminal::GetTOLogger, "Loggers"},
    };
    for (const std::string& model : {std::string(kFullModel), withoutLeds}) {
        SCOPED_TRACE(model);
        Open(model, AllOn());
        // Fetched after Open, because opening another model replaces the project and its terminal.
        Terminal* terminal = GetCurrentTerminal();
        ASSERT_NE(terminal, nullptr);
        for (const Row& row : rows) {
            SCOPED_TRACE(row.key);
            const bool offered = (terminal->*row.offers)() != nullptr;
            // AllOn asks for everything, so a box that is clear here can only be clear because the
            // model lacks the part.
            EXPECT_EQ(Box(row.id)->isChecked(), offered);
            EXPECT_EQ(Box(row.id)->isEnabled(), offered);
        }
        // Always offered, and "C&ompact" never disabled.
        for (int32_t id : {C::kFlyLeaf, C::kContents, C::kBlockDiagram, C::kXRef, C::kTestList, C::kCompact}) {
            EXPECT_TRUE(Box(id)->isChecked()) << id;
            EXPECT_TRUE(Box(id)->isEnabled()) << id;
        }
        // No IO cross reference view is open: its "Print view contents" is cleared.
        EXPECT_FALSE(Box(C::kXRefAsView)->isChecked());
        EXPECT_FALSE(Box(C::kXRefAsView)->isEnabled());
        m_dialog->accept();
        // Shows that OK really closed the dialog; a refused entry would have kept it open with
        // nothing stored.
        EXPECT_EQ(m_dialog->result(), QDialog::Accepted);
        for (const Row& row : rows)
            EXPECT_EQ(Stored(row.key), (terminal->*row.offers)() ? 1 : 0) << row.key;
        // The options asked for this one too, but its box was cleared and disabled, and OK stores
        // what the box shows.
        EXPECT_EQ(Stored("PrintXRefAsView"), 0);
    }
    // Both models write to the same settings, so the second run has to write its 0 and not merely
    // skip the part it lacks.
    EXPECT_EQ(Stored("PrintLeds"), 0);
}

TEST_F(PrintDialog, TheBlockRangeFollowsTheUsersTyping)
{
    PrintOptions options = AllOn();
    // Starts with the blocks off, so the choices that depend on them are disabled until the first
    // click.
    options.printAll = 0;
    CDiaPrint& dialog = Open(kFullModel, options);
    EXPECT_FALSE(Box(C::kAll)->isEnabled());
    EXPECT_FALSE(Edit(C::kFrom)->isEnabled());
    EXPECT_FALSE(Box(C::kDrawTerminal)->isEnabled());
    Click(Box(C::kBlocks));
    EXPECT_TRUE(Box(C::kAll)->isChecked());
    EXPECT_TRUE(Box(C::kInterval)->isEnabled());
    // Switching the blocks on chooses "All", so the From field stays disabled until the interval
    // is chosen.
    EXPECT_FALSE(Edit(C::kFrom)->isEnabled());
    EXPECT_TRUE(Box(C::kDrawTerminal)->isEnabled());
    Click(Box(C::kInterval));
    ASSERT_TRUE(Edit(C::kFrom)->isEnabled());
    // The old number is selected so that the typed digits replace it. Key presses make the field
    // report an edit by the user, which setText would not do, and To ends up with the same 12.
    Edit(C::kFrom)->selectAll();
    QTest::keyClicks(Edit(C::kFrom), "12");
    EXPECT_EQ(Edit(C::kTo)->text(), "12");
    // Focus in To chooses "&Interval:" again after "&All".
    Box(C::kAll)->setChecked(true);
    // Focus events reach a widget only in the active window, so without this setting the focus on
    // To would go unnoticed.
    QApplication::setActiveWindow(&dialog);
    Edit(C::kTo)->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(Box(C::kInterval)->isChecked());
    EXPECT_FALSE(Box(C::kAll)->isChecked());
    dialog.accept();
    // 2 stands for the interval, here from 12 to 12, which is the single block 12.
    EXPECT_EQ(m_options.printAll, 2);
    EXPECT_EQ(m_options.fromBlock, 12);
    EXPECT_EQ(m_options.toBlock, 12);
    EXPECT_EQ(Stored("PrintAll"), 2);
}

TEST_F(PrintDialog, ABlockNumberOutOfRangeKeepsTheDialogOpenAndStoresNothing)
{
    PrintOptions options = AllOn();
    // Starts on the interval, where From is enabled and its text is checked.
    options.printAll = 2;
    CDiaPrint& dialog = Open(kFullModel, options);
    // A text that is no whole number is refused as such before any range is looked at.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"1000", "Please enter an integer between 0 and 999."},
        {"-1", "Please enter an integer between 0 and 999."},
        {"", "Please enter an integer."},
        {"x", "Please enter an integer."},
        {"12x", "Please enter an integer."},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        Edit(C::kFrom)->clear();
        QTest::keyClicks(Edit(C::kFrom), text);
        // Makes sure the field took the text as typed. If it had dropped the "x" or the minus
        // sign, the case would be testing a different entry.
        ASSERT_EQ(Edit(C::kFrom)->text(), text);
        dialog.accept();
        EXPECT_TRUE(dialog.isVisible());
        ASSERT_FALSE(Messages().empty());
        // The messages pile up over the cases, so the last one is the one this OK has just shown.
        EXPECT_EQ(Messages().back(), message);
        EXPECT_EQ(dialog.focusWidget(), Edit(C::kFrom));
        // Saving the settings has to refuse the same text: -1 means that not even the valid
        // choices beside it were written.
        Click(Box(C::kSaveSettings));
        EXPECT_EQ(Stored("PrintFrom"), -1);
        EXPECT_EQ(Stored("PrintAll"), -1);
    }
    // The options given to the dialog also keep their old start of the range, since nothing is
    // copied into them before every entry has passed.
    EXPECT_EQ(m_options.fromBlock, options.fromBlock);
}

TEST_F(PrintDialog, MarkNoneThenMarkAllLeavesDrawTerminalClear)
{
    CDiaPrint& dialog = Open(kFullModel, AllOn());
    // Both have to hold at the start, so that the clear box found later is the work of the marking
    // buttons.
    ASSERT_TRUE(Box(C::kDrawTerminal)->isEnabled());
    ASSERT_TRUE(Box(C::kDrawTerminal)->isChecked());
    Click(Box(C::kMarkNone));
    for (int32_t id : {C::kBlockList, C::kBlocks, C::kXRef, C::kBlockDiagram, C::kFlyLeaf, C::kTestList,
                       C::kDrawTerminal})
        EXPECT_FALSE(Box(id)->isChecked()) << id;
    // Untouched by marking.
    EXPECT_TRUE(Box(C::kCompact)->isChecked());
    Click(Box(C::kMarkAll));
    for (int32_t id : {C::kBlockList, C::kBlocks, C::kXRef, C::kBlockDiagram, C::kFlyLeaf, C::kTestList})
        EXPECT_TRUE(Box(id)->isChecked()) << id;
    // Clearing the blocks also cleared this box. Marking all brings the blocks back and enables
    // the box again, but does not check it, so OK stores 0 although the options came in with 1.
    EXPECT_FALSE(Box(C::kDrawTerminal)->isChecked());
    EXPECT_TRUE(Box(C::kDrawTerminal)->isEnabled());
    dialog.accept();
    EXPECT_EQ(Stored("DrawTerminal"), 0);
}

TEST_F(PrintDialog, TheScaleStoresItsNumberAndZeroReopensAsFitToPage)
{
    struct Case {
        const char* text;
        int32_t stored;
    };
    // "150 %" gives 150 and "0 %" gives 0, which means fit to page. "wide" holds no number and
    // falls back to 100.
    for (const Case& c : {Case {"150 %", 150}, Case {"0 %", 0}, Case {"wide", 100}}) {
        SCOPED_TRACE(c.text);
        PrintOptions options = AllOn();
        // 75 is none of the expected results, so a scale left unchanged by OK would show.
        options.blockDiagramScale = 75;
        CDiaPrint& dialog = Open(kFullModel, options);
        EXPECT_TRUE(Box(C::kScale)->isChecked());
        EXPECT_EQ(ScaleText()->currentText(), "75 %");
        EXPECT_EQ(ScaleText()->count(), 7);
        // Any text can be entered, not only one of the seven entries.
        ScaleText()->setCurrentText(c.text);
        dialog.accept();
        EXPECT_EQ(Stored("BlockDiagramScale"), c.stored);
        // Opened with the options that OK has just written, so this checks the way back: 0 checks
        // "fit to page" and shows a disabled "100 %", while 150 shows "150 %" and stays enabled.
        Open(kFullModel, m_options);
        EXPECT_EQ(Box(C::kFitToPage)->isChecked(), c.stored == 0);
        EXPECT_EQ(ScaleText()->currentText(), c.stored == 0 ? QString("100 %") : QString::number(c.stored) + " %");
        EXPECT_EQ(ScaleText()->isEnabled(), c.stored != 0);
    }
    // Fit to page stores 0 whatever the text.
    Open(kFullModel, AllOn());
    // AllOn does not set a scale; the click alone has to make OK store 0, whatever the scale list
    // shows.
    Click(Box(C::kFitToPage));
    m_dialog->accept();
    EXPECT_EQ(m_options.blockDiagramScale, 0);
    // Clearing the Block Manager disables its scale.
    Open(kFullModel, AllOn());
    Click(Box(C::kBlockDiagram));
    EXPECT_FALSE(Box(C::kFitToPage)->isEnabled());
    EXPECT_FALSE(Box(C::kScale)->isEnabled());
}

TEST_F(PrintDialog, ClearingTextStripsClearsAndDisablesTheFillBox)
{
    // The full model's front has text strips.
    Open(kFullModel, AllOn());
    ASSERT_TRUE(Box(C::kTextStrips)->isEnabled());
    EXPECT_TRUE(Box(C::kFillTextStripPage)->isChecked());
    Click(Box(C::kTextStrips));
    EXPECT_FALSE(Box(C::kFillTextStripPage)->isChecked());
    EXPECT_FALSE(Box(C::kFillTextStripPage)->isEnabled());
    // Switching the strips on again enables the fill box but does not bring its check mark back,
    // so the user has to set it anew.
    Click(Box(C::kTextStrips));
    EXPECT_TRUE(Box(C::kFillTextStripPage)->isEnabled());
    EXPECT_FALSE(Box(C::kFillTextStripPage)->isChecked());
}

TEST_F(PrintDialog, FixedChoicesAreReadOnlyAndOkKeepsThemOutOfTheSettings)
{
    PrintOptions options = AllOn();
    // With fixed choices the dialog only displays what it was given, so even the marking and save
    // buttons are disabled.
    options.fixedChoices = true;
    CDiaPrint& dialog = Open(kFullModel, options);
    for (int32_t id : {C::kFlyLeaf, C::kContents, C::kBlockList, C::kBlocks, C::kAlarms, C::kLeds, C::kBlockDiagram,
                       C::kXRef, C::kTextStrips, C::kTestList, C::kMacros, C::kDataExchange, C::kLoggers,
                       C::kDrawTerminal, C::kMarkAll, C::kMarkNone, C::kSaveSettings, C::kFitToPage})
        EXPECT_FALSE(Box(id)->isEnabled()) << id;
    // These four are cleared although AllOn switched them on, while the alarms box below keeps its
    // check mark in its disabled state.
    for (int32_t id : {C::kMacros, C::kDataExchange, C::kLoggers, C::kDrawTerminal})
        EXPECT_FALSE(Box(id)->isChecked()) << id;
    EXPECT_TRUE(Box(C::kAlarms)->isChecked());
    dialog.accept();
    // No earlier step stored anything, so -1 shows that OK wrote no key at all here, neither a 1
    // for the alarms nor a 0 for the cleared macros.
    EXPECT_EQ(Stored("PrintAlarms"), -1);
    EXPECT_EQ(Stored("Macros"), -1);
    EXPECT_TRUE(m_options.fixedChoices);
    EXPECT_EQ(m_options.alarms, 1);
}

TEST_F(PrintDialog, CancelStoresNothingAndSaveSettingsStoresWithoutClosing)
{
    CDiaPrint& dialog = Open(kFullModel, AllOn());
    Click(Box(C::kAlarms));
    dialog.reject();
    EXPECT_EQ(Stored("PrintAlarms"), -1);
    // The click changed only the box. The options are written by OK, preview or the save button,
    // so Cancel has nothing to undo.
    EXPECT_EQ(m_options.alarms, 1);
    // This Open destroys the first dialog, so from here on only the new reference may be used.
    CDiaPrint& again = Open(kFullModel, AllOn());
    Click(Box(C::kAlarms));
    Click(Box(C::kSaveSettings));
    EXPECT_TRUE(again.isVisible());
    EXPECT_EQ(Stored("PrintAlarms"), 0);
    EXPECT_EQ(m_options.alarms, 0);
    EXPECT_FALSE(again.IsPreview());
}

TEST_F(PrintDialog, APrinterThatIsNotValidShowsTheMessageAndCancels)
{
    QPrinter missing;
    missing.setPrinterName("td-no-such-printer");
    // Some print systems accept any name. The printer then counts as valid, the message cannot
    // appear, and the test is skipped instead of failing.
    if (missing.isValid())
        GTEST_SKIP() << "the print system takes any printer name";
    PopulatedProject populated(kFullModel);
    CDiaPrint dialog(&missing, m_options);
    // No handler is set up to close a dialog, so DoModal has to return by itself, with the message
    // as the only thing shown.
    EXPECT_EQ(dialog.DoModal(), QDialog::Rejected);
    EXPECT_EQ(Messages().back(), "No printer installed, add printer.");
}

// The File menu's print command of a view opens the dialog; its choices reach the print.
class PrintCommand : public ShellTest {
protected:
    // The smallest view that can stand in the main frame: the print command goes to a view, and
    // the test needs nothing from it but a title.
    class PlainView : public CFormViewGeneral {
    public:
        PlainView() : CFormViewGeneral(230, QSize(300, 200)) {}
        std::string GetViewTitle() const override { return "Documentation"; }
    };
    // Chooses the dialog's PDF file entry and the file, as a user does.
    static void ChoosePdf(QWidget* dialog, const std::filesystem::path& pdf)
    {
        auto* printers = dialog->findChild<QComboBox*>("printers");
        ASSERT_NE(printers, nullptr);
        // Found by a part of its label, so the full wording of the entry does not matter.
        // "printers" and "filename" are the object names Qt's own print dialog gives these
        // controls.
        const int entry = printers->findText("PDF", Qt::MatchContains);
        ASSERT_GE(entry, 0);
        printers->setCurrentIndex(entry);
        auto* file = dialog->findChild<QLineEdit*>("filename");
        ASSERT_NE(file, nullptr);
        file->setText(FromPath(pdf));
    }
    CFormViewGeneral* OpenView()
    {
        // A function that returns a pointer can only use EXPECT, so a failed start or a project
        // that did not open ends in a null pointer, which each caller checks first.
        EXPECT_TRUE(Start());
        CKDWinDoc* document = OpenProjectDocument(CopyTestProject("graphic/plant.hna"));
        if (!document)
            return nullptr;
        const ViewFactory factory = [](CKDWinDoc&) -> QWidget* { return new PlainView; };
        // The factory is passed by address and used within this call. The cast gives null if the
        // frame holds any other view than the one made here.
        return dynamic_cast<PlainView*>(App().GetMainFrame()->CreateViewFrame(kViewLeds, &factory));
    }
};

TEST_F(PrintCommand, PrintOpensTheDialogAndPrintsWithItsChoices)
{
    CFormViewGeneral* view = OpenView();
    ASSERT_NE(view, nullptr);
    const std::filesystem::path pdf = m_temp / "plant.pdf";
    bool seen = false;
    // Set up before the command, because OnCommand comes back only after the dialog has closed.
    WhenModal([&](QWidget* modal) {
        auto* dialog = dynamic_cast<CDiaPrint*>(modal);
        ASSERT_NE(dialog, nullptr);
        // Without this mark a dialog that never came up would leave all the checks inside the
        // lambda unmade, and the test would not notice.
        seen = true;
        auto* alarms = dialog->findChild<QAbstractButton*>(QString::number(C::kAlarms));
        ASSERT_NE(alarms, nullptr);
        alarms->setChecked(false);
        ChoosePdf(dialog, pdf);
        dialog->accept();
    });
    App().GetMainFrame()->OnCommand(CFormViewGeneral::kFilePrint);
    EXPECT_TRUE(seen);
    // The one cleared box has to arrive in two places, the project's own print options and the
    // settings file.
    EXPECT_EQ(GetMain()->GetPrintOptions().alarms, 0);
    EXPECT_EQ(Settings().GetProfileInt("Settings", "PrintAlarms", -1), 0);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    // A PDF file begins with these five characters, so the output is a real document and not just
    // an empty file.
    EXPECT_EQ(ReadBytes(pdf).substr(0, 5), "%PDF-");
}

TEST_F(PrintCommand, PreviewStoresTheChoicesAndOpensThePreviewWithoutPrinting)
{
    CFormViewGeneral* view = OpenView();
    ASSERT_NE(view, nullptr);
    const std::filesystem::path pdf = m_temp / "preview.pdf";
    WhenModal([&](QWidget* modal) {
        auto* dialog = dynamic_cast<CDiaPrint*>(modal);
        ASSERT_NE(dialog, nullptr);
        // The PDF file is chosen here as well, so that if the preview button printed, the file
        // would be there to show it.
        ChoosePdf(dialog, pdf);
        auto* compact = dialog->findChild<QAbstractButton*>(QString::number(C::kCompact));
        compact->setChecked(true);
        dialog->findChild<QAbstractButton*>(QString::number(C::kPreview))->click();
    });
    App().GetMainFrame()->OnCommand(CFormViewGeneral::kFilePrint);
    EXPECT_FALSE(std::filesystem::exists(pdf));
    EXPECT_EQ(Settings().GetProfileInt("Settings", "PrintCompact", -1), 1);
    // The preview comes up from the queued command.
    bool previewed = false;
    // The first handler has served the print dialog, so a second one waits for the preview.
    // Closing the window ends its modal loop; otherwise the wait below would not return.
    WhenModal([&](QWidget* modal) {
        previewed = qobject_cast<QPrintPreviewDialog*>(modal) != nullptr;
        modal->close();
    });
    // The preview can only open while events are processed, so the loop runs until the handler has
    // seen it, for 30 seconds at the longest.
    EXPECT_TRUE(RunUntil([&] { return previewed; }, 30000));
}

} // namespace
} // namespace td::test
