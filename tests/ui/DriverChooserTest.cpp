// The driver chooser driven as a user drives it, on real driver plug-ins in a driver folder
// of the test's own: one brand in several files, a driver that does not serve as second
// driver, preselection and its fallback, "<None>" for controller 2, OK and Cancel.

#include "support/DriverFolderTest.h"

#include "driverhost/DriverCatalogue.h"
#include "project/DriverChoices.h"
#include "terminal/ModelFactory.h"
#include "terminal/Terminal.h"
#include "terminal/TerminalCatalogue.h"
#include "ui/project/CDiaSelectPLC.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <cstdlib>
#include <fstream>
#include <map>

namespace td::test {
namespace {

// Fixture that puts three driver plug-ins into the driver folder, picks a terminal model that all
// three serve, and gives the tests helpers to open the chooser and work it with simulated mouse
// clicks. Each test calls Open first, because the list pointers are null until then.
class DriverChooser : public DriverFolderTest {
protected:
    void SetUp() override
    {
        DriverFolderTest::SetUp();
        for (const char* title : {"drv_sample_plc", "drv_second_plc", "drv_single_plc"}) {
            const std::filesystem::path source = std::filesystem::path(TD_PROJECT_PLUGIN_DIR) / (std::string(title) + ".so");
            std::filesystem::copy_file(source, m_folder / source.filename());
        }
        // Must come after the copying and before the first GetDriverList below, so that the search
        // counts the plug-ins just put in the folder and not an earlier listing.
        InvalidateDriverList();
        TerminalCatalogue::Clear();
        // Takes the first id from 80 to 399 whose model has exactly three drivers. An id may yield
        // no model, so the pointer is tested before the driver list is asked for.
        for (int32_t id = 80; id < 400 && !m_model; ++id) {
            std::unique_ptr<Terminal> model = TerminalCatalogue::CreateTerminal(id);
            std::vector<std::string> drivers;
            if (model && GetDriverList(drivers, id) == 3)
                m_model = std::move(model);
        }
        // A fatal failure in SetUp keeps the test body from running, so the tests can dereference
        // m_model without a check of their own.
        ASSERT_NE(m_model, nullptr) << "no model that all three drivers serve";
    }
    void TearDown() override
    {
        // The dialog was built on *m_model, so it goes first, while the model still exists and
        // before the catalogue and the base fixture are cleaned up.
        m_dialog.reset();
        TerminalCatalogue::Clear();
        DriverFolderTest::TearDown();
    }

    // Passes the same selection for both selection arguments. Uses show() and not exec(), so
    // control returns to the test, which then sends the input itself. The reference and the three
    // list pointers belong to this dialog and become invalid at the next Open or at TearDown.
    CDiaSelectPLC& Open(int controller, const CDriverSelection& selection)
    {
        m_dialog = std::make_unique<CDiaSelectPLC>(*m_model, selection, selection, controller);
        m_dialog->show();
        // The lists are found by object name. findChild gives null for a name that does not exist,
        // so these strings must match the names the dialog sets.
        brands = m_dialog->findChild<QListWidget*>("979");
        protocols = m_dialog->findChild<QListWidget*>("980");
        models = m_dialog->findChild<QListWidget*>("981");
        return *m_dialog;
    }
    static std::vector<std::string> Texts(const QListWidget* list)
    {
        std::vector<std::string> texts;
        for (int n = 0; n < list->count(); ++n)
            texts.push_back(list->item(n)->text().toStdString());
        return texts;
    }
    static void Click(QListWidget* list, int row)
    {
        // visualItemRect gives viewport coordinates and the viewport is the widget that receives
        // mouse events, so the click goes there and not to the list itself. The row must exist, as
        // item() returns null outside the range.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
    QPushButton* Ok() { return m_dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok); }

    std::unique_ptr<Terminal> m_model;
    std::unique_ptr<CDiaSelectPLC> m_dialog;
    QListWidget* brands = nullptr;
    QListWidget* protocols = nullptr;
    QListWidget* models = nullptr;
};

TEST_F(DriverChooser, DataTypeCodesFollowTheModelsPorts)
{
    DriverChoices choices(*m_model, false);
    std::vector<int16_t> expected;
    // Pairs of port and expected code, in the order in which the codes must appear. The codes do
    // not simply ascend: a model with ports 2, 10 and 11 gives 1, 10, 9, because port 10 comes
    // before port 11.
    const std::pair<int32_t, int16_t> ports[] = {{2, 1}, {3, 2}, {4, 3}, {5, 4},  {6, 5},
                                                 {7, 6}, {8, 7}, {9, 8}, {10, 10}, {11, 9}};
    for (const auto& [port, code] : ports) {
        if (m_model->IsPortAvailable(port))
            expected.push_back(code);
    }
    // Three ports share code 11, which is added once at most and comes last, however many of them
    // are available.
    if (m_model->IsPortAvailable(13) || m_model->IsPortAvailable(12) || m_model->IsPortAvailable(14))
        expected.push_back(11);
    EXPECT_EQ(choices.GetDataTypeCodes(), expected);
    // Ten table entries plus the shared code make eleven the upper limit.
    EXPECT_LE(expected.size(), 11u);
}

TEST_F(DriverChooser, OneBrandOverSeveralFilesPreselectsTheGivenDriverAndOkTakesIt)
{
    CDiaSelectPLC& dialog = Open(1, CDriverSelection("drv_second_plc", "DEMO", "DEMO"));
    EXPECT_EQ(dialog.windowTitle(), "Select driver for controller 1");
    EXPECT_EQ(Texts(brands), std::vector<std::string>{"DEMOVENDOR"});
    // The brand is merged across the three files, but the protocols are not: each driver
    // contributes its own row, even with identical text.
    EXPECT_EQ(Texts(protocols), (std::vector<std::string>{"Demo protocol", "Demo protocol", "Demo protocol"}));
    EXPECT_EQ(Texts(models), std::vector<std::string>{"Demo PLC"});
    EXPECT_EQ(models->currentRow(), 0);
    EXPECT_TRUE(Ok()->isEnabled());
    QTest::mouseClick(Ok(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_EQ(dialog.GetResultText(), "Demo PLC");
    EXPECT_EQ(dialog.GetSelection().GetProtocol(), "DEMO");
    EXPECT_EQ(dialog.GetSelection().GetModel(), "DEMO");
    EXPECT_FALSE(dialog.GetSelection().GetDriver().empty());
}

TEST_F(DriverChooser, SecondControllerListsNoneFirstLeavesOutSingleDriversAndNoneGivesTheEmptySelection)
{
    CDiaSelectPLC& dialog = Open(2, CDriverSelection("drv_sample_plc", "DEMO", "DEMO"));
    EXPECT_EQ(dialog.windowTitle(), "Select driver for controller 2");
    EXPECT_EQ(Texts(brands), (std::vector<std::string>{"<None>", "DEMOVENDOR"}));
    // "<None>" takes row 0, so the preselected brand moves down to row 1.
    EXPECT_EQ(brands->currentRow(), 1);
    // drv_single_plc does not serve as second driver.
    EXPECT_EQ(protocols->count(), 2);
    // Choosing "<None>" must empty both dependent lists, and OK must still close the dialog
    // although no protocol or model is left to choose.
    Click(brands, 0);
    EXPECT_EQ(protocols->count(), 0);
    EXPECT_EQ(models->count(), 0);
    QTest::mouseClick(Ok(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_EQ(dialog.GetSelection(), CDriverSelection());
    EXPECT_EQ(dialog.GetResultText(), "");
}

TEST_F(DriverChooser, AnUnknownSelectionFallsBackToTheFirstEntriesAndDoubleClickIsOk)
{
    CDiaSelectPLC& dialog = Open(1, CDriverSelection("drv_gone", "GONE", "GONE"));
    EXPECT_EQ(brands->currentRow(), 0);
    EXPECT_EQ(protocols->currentRow(), 0);
    EXPECT_EQ(models->currentRow(), 0);
    // Row 2 is the last of the three protocol rows. After the change of protocol a model must
    // again be current.
    Click(protocols, 2);
    EXPECT_EQ(models->currentRow(), 0);
    Click(models, 0);
    // OK is not clicked in this test, so the accepted result can only come from the list.
    QTest::mouseDClick(models->viewport(), Qt::LeftButton, {}, models->visualItemRect(models->item(0)).center());
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_EQ(dialog.GetResultText(), "Demo PLC");
}

TEST_F(DriverChooser, CancelKeepsTheGivenSelection)
{
    const CDriverSelection given("drv_second_plc", "DEMO", "DEMO");
    CDiaSelectPLC& dialog = Open(2, given);
    // Moves the choice to "<None>" first, so that the dialog's current choice differs from the
    // given one and the last check shows that cancelling discards it.
    Click(brands, 0);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    // The dialog reports 2 on cancel, not the 0 of QDialog::Rejected.
    EXPECT_EQ(dialog.result(), 2);
    EXPECT_EQ(dialog.GetSelection(), given);
}

// The chooser's checks on a driver whose PLC models each fail one of them, on a model with
// loadable drivers and on an older model that judges drivers by the legacy table.
class DriverChooserChecks : public DriverFolderTest {
protected:
    void SetUp() override
    {
        DriverFolderTest::SetUp();
        const std::filesystem::path plugin(TD_CHOOSER_PLUGIN);
        std::filesystem::copy_file(plugin, m_folder / plugin.filename());
        ::setenv("TD_CHOOSER_LOG", m_log.c_str(), 1);
        InvalidateDriverList();
        TerminalCatalogue::Clear();
        // Only one plug-in was copied here, so a count of exactly 1 means that the model accepts
        // it.
        for (int32_t id = 1; id < 400 && !m_loadable; ++id) {
            std::unique_ptr<Terminal> model = TerminalCatalogue::CreateTerminal(id);
            std::vector<std::string> drivers;
            if (model && model->SupportsLoadableDrivers() && GetDriverList(drivers, id) == 1)
                m_loadable = std::move(model);
        }
        ASSERT_NE(m_loadable, nullptr) << "no model with loadable drivers";
        // An older model of another edition, which judges drivers by the legacy table.
        m_legacy = CreateModel("ZEVQ300_100");
        ASSERT_NE(m_legacy, nullptr);
        ASSERT_FALSE(m_legacy->SupportsLoadableDrivers());
        // The legacy case rests on this: the table must accept at least this driver, protocol and
        // model for the expected lists to hold.
        ASSERT_TRUE(m_legacy->IsDriverSupported(CDriverSelection("drv_mitsubishi_a_direct", "Melsec A CPU", "MelsecA3N")));
    }
    void TearDown() override
    {
        ::unsetenv("TD_CHOOSER_LOG");
        TerminalCatalogue::Clear();
        DriverFolderTest::TearDown();
    }
    // The resource codes each model was asked about since the last call, by model key.
    std::map<std::string, std::vector<std::string>> Asked()
    {
        std::map<std::string, std::vector<std::string>> asked;
        // If nothing has been logged, the file does not exist, the loop reads no line and the map
        // stays empty.
        std::ifstream file(m_log);
        for (std::string line; std::getline(file, line);) {
            // Splits at the first colon: "MelsecA:1,2" is stored as "1,2" under "MelsecA". A model
            // asked several times collects one entry per line.
            const size_t colon = line.find(':');
            asked[line.substr(0, colon)].push_back(line.substr(colon + 1));
        }
        file.close();
        // Deleting the log is what limits the next call to newer questions. A missing file is no
        // error for remove.
        std::filesystem::remove(m_log);
        return asked;
    }
    // Builds the text form that the log entries are compared with: {1, 2, 10} becomes "1,2,10",
    // and an empty list gives an empty string.
    static std::string Joined(const std::vector<int16_t>& codes)
    {
        std::string text;
        for (const int16_t code : codes)
            text += (text.empty() ? "" : ",") + std::to_string(code);
        return text;
    }

    // Initialised while the fixture is constructed, so m_temp must already be set by the base
    // class's construction; a value assigned in SetUp would come too late.
    std::filesystem::path m_log = m_temp / "resources.log";
    std::unique_ptr<Terminal> m_loadable;
    std::unique_ptr<Terminal> m_legacy;
};

TEST_F(DriverChooserChecks, EachCheckRefusesItsModelsAndProtocolsWithoutModelsAreLeftOut)
{
    struct Case {
        Terminal* model;
        std::vector<std::string> models;
    } const cases[] = {
        // The interface versions 5 to 6 are no concern of a model without loadable drivers;
        // the legacy table knows no "Other".
        {m_loadable.get(), {"A series", "Other PLC"}},
        {m_legacy.get(), {"A series", "A3N"}},
    };
    for (const Case& c : cases) {
        DriverChoices choices(*c.model, false);
        int preselect = 0;
        const std::vector<BrandEntry> brands = choices.ListBrands("DRV_MITSUBISHI_A_DIRECT", &preselect);
        // Fatal, because brands[0] is read next; the model id tells which of the two cases failed.
        ASSERT_EQ(brands.size(), 1u) << c.model->GetModelId();
        EXPECT_EQ(brands[0].name, "CHOOSERVENDOR");
        EXPECT_EQ(preselect, 0);
        // The link module has only the model that cannot be selected.
        const std::vector<ProtocolEntry> protocols = choices.ListProtocols(brands[0]);
        ASSERT_EQ(protocols.size(), 1u) << c.model->GetModelId();
        EXPECT_EQ(protocols[0].protocolText, "CPU port");
        std::vector<std::string> listed;
        for (const ModelEntry& entry : choices.ListModels(protocols[0]))
            listed.push_back(entry.modelText);
        EXPECT_EQ(listed, c.models) << c.model->GetModelId();
    }
}

TEST_F(DriverChooserChecks, EveryModelIsAskedAboutTheTerminalsResourceCodes)
{
    for (Terminal* model : {m_loadable.get(), m_legacy.get()}) {
        DriverChoices choices(*model, false);
        if (model->SupportsLoadableDrivers()) {
            EXPECT_FALSE(choices.GetDataTypeCodes().empty());  // a model with ports to tell about
        }
        // The result is dropped on purpose: this throws away anything logged so far, for instance
        // during the model search in SetUp, so that the next call covers only the walk below.
        Asked();
        int preselect = 0;
        const std::vector<BrandEntry> brands = choices.ListBrands("", &preselect);
        ASSERT_EQ(brands.size(), 1u);
        // Walks from the brand through each protocol to its models. The returned models are
        // ignored, since only the questions logged on the way matter.
        for (const ProtocolEntry& protocol : choices.ListProtocols(brands[0]))
            choices.ListModels(protocol);
        const std::map<std::string, std::vector<std::string>> asked = Asked();
        // Only models that the terminal accepts and that can be selected are asked, each
        // time with the terminal's own codes.
        std::vector<std::string> keys;
        // The map iterates in key order and holds each key once, so the expected names below must
        // be sorted and without repeats.
        for (const auto& [key, codes] : asked) {
            keys.push_back(key);
            for (const std::string& text : codes)
                EXPECT_EQ(text, Joined(choices.GetDataTypeCodes())) << key;
        }
        // Being asked does not mean being listed: the loadable model asks about four keys here,
        // yet only two models pass all checks in the test above.
        const std::vector<std::string> expected = model->SupportsLoadableDrivers()
                                                      ? std::vector<std::string> {"MelsecA", "MelsecA1S", "MelsecA3N", "Other"}
                                                      : std::vector<std::string> {"MelsecA", "MelsecA1S", "MelsecA3N"};
        EXPECT_EQ(keys, expected) << model->GetModelId();
    }
}

TEST_F(DriverChooserChecks, TheDialogListsOnlyTheModelsThatPass)
{
    // Unlike in Open, the two selections differ: the first is the one expected to be preselected
    // and returned, the second is empty.
    CDiaSelectPLC dialog(*m_loadable, CDriverSelection("drv_mitsubishi_a_direct", "Melsec A CPU", "Other"),
                         CDriverSelection(), 1);
    dialog.show();
    auto* models = dialog.findChild<QListWidget*>("981");
    ASSERT_NE(models, nullptr);
    // Fatal, because items 0 and 1 are dereferenced next.
    ASSERT_EQ(models->count(), 2);
    EXPECT_EQ(models->item(0)->text().toStdString(), "A series");
    EXPECT_EQ(models->item(1)->text().toStdString(), "Other PLC");
    EXPECT_EQ(models->currentRow(), 1);  // the given model is preselected
    QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), 1);
    // OK without any change must give back the keys of the given selection, while the result text
    // is the displayed name: "Other" against "Other PLC".
    EXPECT_EQ(dialog.GetSelection(), CDriverSelection("drv_mitsubishi_a_direct", "Melsec A CPU", "Other"));
    EXPECT_EQ(dialog.GetResultText(), "Other PLC");
}

} // namespace
} // namespace td::test
