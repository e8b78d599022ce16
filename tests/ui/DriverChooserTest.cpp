// The driver chooser driven as a user drives it, on real driver plug-ins in a driver folder
// of the test's own: one brand in several files, a driver that does not serve as second
// driver, preselection and its fallback, "<None>" for controller 2, OK and Cancel.

#include "support/DriverFolderTest.h"

#include "driverhost/DriverCatalogue.h"
#include "project/DriverChoices.h"
#include "terminal/Terminal.h"
#include "terminal/TerminalCatalogue.h"
#include "ui/project/CDiaSelectPLC.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace td::test {
namespace {

class DriverChooser : public DriverFolderTest {
protected:
    void SetUp() override
    {
        DriverFolderTest::SetUp();
        for (const char* title : {"drv_sample_plc", "drv_second_plc", "drv_single_plc"}) {
            const std::filesystem::path source = std::filesystem::path(TD_PROJECT_PLUGIN_DIR) / (std::string(title) + ".so");
            std::filesystem::copy_file(source, m_folder / source.filename());
        }
        InvalidateDriverList();
        TerminalCatalogue::Clear();
        for (int32_t id = 80; id < 400 && !m_model; ++id) {
            std::unique_ptr<Terminal> model = TerminalCatalogue::CreateTerminal(id);
            std::vector<std::string> drivers;
            if (model && GetDriverList(drivers, id) == 3)
                m_model = std::move(model);
        }
        ASSERT_NE(m_model, nullptr) << "no model that all three drivers serve";
    }
    void TearDown() override
    {
        m_dialog.reset();
        TerminalCatalogue::Clear();
        DriverFolderTest::TearDown();
    }

    CDiaSelectPLC& Open(int controller, const CDriverSelection& selection)
    {
        m_dialog = std::make_unique<CDiaSelectPLC>(*m_model, selection, selection, controller);
        m_dialog->show();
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
    const std::pair<int32_t, int16_t> ports[] = {{2, 1}, {3, 2}, {4, 3}, {5, 4},  {6, 5},
                                                 {7, 6}, {8, 7}, {9, 8}, {10, 10}, {11, 9}};
    for (const auto& [port, code] : ports) {
        if (m_model->IsPortAvailable(port))
            expected.push_back(code);
    }
    if (m_model->IsPortAvailable(13) || m_model->IsPortAvailable(12) || m_model->IsPortAvailable(14))
        expected.push_back(11);
    EXPECT_EQ(choices.GetDataTypeCodes(), expected);
    EXPECT_LE(expected.size(), 11u);
}

TEST_F(DriverChooser, OneBrandOverSeveralFilesPreselectsTheGivenDriverAndOkTakesIt)
{
    CDiaSelectPLC& dialog = Open(1, CDriverSelection("drv_second_plc", "DEMO", "DEMO"));
    EXPECT_EQ(dialog.windowTitle(), "Select driver for controller 1");
    EXPECT_EQ(Texts(brands), std::vector<std::string>{"DEMOVENDOR"});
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
    EXPECT_EQ(brands->currentRow(), 1);
    // drv_single_plc does not serve as second driver.
    EXPECT_EQ(protocols->count(), 2);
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
    Click(protocols, 2);
    EXPECT_EQ(models->currentRow(), 0);
    Click(models, 0);
    QTest::mouseDClick(models->viewport(), Qt::LeftButton, {}, models->visualItemRect(models->item(0)).center());
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_EQ(dialog.GetResultText(), "Demo PLC");
}

TEST_F(DriverChooser, CancelKeepsTheGivenSelection)
{
    const CDriverSelection given("drv_second_plc", "DEMO", "DEMO");
    CDiaSelectPLC& dialog = Open(2, given);
    Click(brands, 0);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), 2);
    EXPECT_EQ(dialog.GetSelection(), given);
}

} // namespace
} // namespace td::test
