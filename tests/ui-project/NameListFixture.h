/*
 * Sets up a program with a driver folder of its own and lets a test work the name list view
 * through its controls. SetUp() prepares the folder, OpenPlant() or OpenWithDriver() opens a
 * project, and Open() then stores the view in m_view, which List(), Rows(), Fill(), Export() and
 * Import() dereference. Entries() and References() read the project and Rows() the screen, so that
 * the two can be compared. A command that opens modal dialogs blocks its click, so the answers are
 * queued before it.
 */
#pragma once
// The fixture of the name list view and its dialogs: the real shell with the sample
// drivers (one offering the MELSEC, one the NAiS IO naming), the PiC serial driver and the
// internal one in the test's driver folder, the IO naming module, projects opened as
// documents, the view opened through its command, and the modal dialogs of a command
// answered one after the other.

#include "BlockDialogFixture.h"

#include "core/ProjectAccessors.h"
#include "driverhost/CPLCDriver.h"
#include "driverhost/CRefIOTable.h"
#include "driverhost/DIONaming.h"
#include "driverhost/DIONamingContainer.h"
#include "driverhost/IONamingDrvInt.h"
#include "project/DProject.h"
#include "support/ReplaceText.h"
#include "ui/dialogs/CRebind.h"
#include "ui/project/CDiaNamefileSeparator.h"
#include "ui/project/CViewNameList.h"
#include "ui/shell/CKDFileDialog.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/ViewOpening.h"
#include "widgets/CJQListCtrl.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

#include <fstream>

namespace td::test {

constexpr uint32_t kNameListCommand = 30157;

class NameListTest : public BlockDialogTest {
protected:
    void SetUp() override
    {
        BlockDialogTest::SetUp();
        // copy_file() neither makes the target folder nor replaces a file by default, so the
        // folder comes first and must not hold these names yet.
        std::filesystem::create_directories(m_drivers);
        for (const char* title : {"drv_sample_plc", "drv_melsec_naming", "drv_mew_naming"})
            std::filesystem::copy_file(std::filesystem::path(TD_PROJECT_PLUGIN_DIR) / (std::string(title) + ".so"),
                                       m_drivers / (std::string(title) + ".so"));
        for (const char* title : {"Intern", "drv_pic_serial"})
            std::filesystem::copy_file(std::filesystem::path(TD_DRIVER_DIR) / (std::string(title) + ".so"),
                                       m_drivers / (std::string(title) + ".so"));
        Settings().WriteProfileString("HMI Drivers", "Dir", m_drivers.string());
        Settings().WriteProfileString(IONamingDrvInt::kModuleSection, IONamingDrvInt::kModuleKey,
                                      std::string(TD_COMPONENT_DIR) + "/libtagnames_srv.so");
        // Comes last, so that drivers are looked for again with the folder written to the settings
        // above.
        ResetDriverCatalogue();
    }

    // The plant of the internal-variables driver: one numeric field on D100 without name.
    // The driver gets 200 M and 200 D devices, so that "M10" and "D100" are addresses.
    void OpenPlant()
    {
        OpenFixture("plant.hna", "graphic");
        CurrentProjectScope current(&Project());
        CPLCDriver* driver = Project().GetPlcDriver(1);
        ASSERT_NE(driver, nullptr);
        driver->StartConfigurationStrings();
        driver->SetConfigurationString("InternalMDevices", "200");
        driver->SetConfigurationString("InternalDDevices", "200");
        ASSERT_TRUE(driver->EndConfigurationStrings());
        // With 200 devices D100 is in range. It is checked here, so that a driver without it fails
        // in the setup and not in a later rebind.
        ASSERT_TRUE(driver->ValidateIO("D100"));
    }
    // A new project of the 70-line model over a sample driver.
    void OpenWithDriver(const std::string& title, const std::string& protocol = "DEMO",
                        const std::string& model = "DEMO")
    {
        Settings().WriteProfileInt("General", "BlockListAsDefault", 1);
        ASSERT_TRUE(Start());
        const std::filesystem::path path = m_temp / (title + ".hna");
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before the document is opened from it. The title serves both as the file name
        // and as the driver name.
        std::ofstream(path) << "; TAVIRO PROG project\n\n[Project]\nTerminal=TAVIRO70_420\nPLCDriver=" << title
                            << "\nPLCProtocol=" << protocol
                            << "\nPLCModel=" << model << "\n";
        m_document = App().GetDocTemplate()->OpenDocumentFile(path.string());
        ASSERT_NE(m_document, nullptr) << (Messages().empty() ? std::string() : Messages().back());
        // Cleared so that DocumentModified() later tells of the test's own changes.
        m_document->SetModifiedFlag(false);
    }
    CViewNameList* Open()
    {
        SetCurrentProject(&Project());
        App().GetMainFrame()->OnCommand(kNameListCommand);
        m_view = dynamic_cast<CViewNameList*>(FindViewOfKind(kViewNameList));
        EXPECT_NE(m_view, nullptr);
        return m_view;
    }

    // This is the project's own container. Changing it bypasses the view, which needs RefillList()
    // to show entries added while it is open.
    DIONamingContainer& Names(int32_t controller = 1)
    {
        return *Project().GetControllerIONaming(controller)->GetNamingContainer();
    }
    // The list's entries in its order as "name=address#comment".
    std::vector<std::string> Entries(int32_t controller = 1)
    {
        std::vector<std::string> texts;
        DContainer::Position at;
        for (DBase* child = Names(controller).GetFirst(at); child; child = Names(controller).GetNext(at)) {
            const auto& entry = static_cast<const DIONaming&>(*child);
            // An entry without comment still ends in the mark: the name Old on M1 gives "Old=M1#".
            texts.push_back(entry.GetIOName() + "=" + entry.GetIOAddress() + "#" + entry.GetIOComment());
        }
        return texts;
    }
    void AddEntry(const std::string& name, const std::string& address, const std::string& comment = {})
    {
        DIONaming entry(1);
        entry.SetIOName(name);
        entry.SetIOAddress(address);
        entry.SetIOComment(comment);
        ASSERT_NE(Names().AddNew(entry), nullptr);
    }
    CJQListCtrl& List() { return *m_view->GetList(); }
    std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        for (int row = 0; row < List().CountItems(); ++row)
            rows.push_back(RowText(List(), row));
        return rows;
    }
    void Fill(const QString& name, const QString& address, const QString& comment = {})
    {
        Type(Item<QLineEdit>(*m_view, CViewNameList::kIdName), name);
        Type(Item<QLineEdit>(*m_view, CViewNameList::kIdAddress), address);
        Type(Item<QLineEdit>(*m_view, CViewNameList::kIdComment), comment);
    }
    // The project's IO fields as "address/name".
    std::vector<std::string> References()
    {
        CurrentProjectScope current(&Project());
        CRefIOTable table;
        Project().CollectIOReferences(table);
        std::vector<std::string> texts;
        // The table gives the records, and each record its fields. A field whose address was
        // cleared is not collected and drops out of the result.
        for (IOFieldCursor* record = table.FirstObject(); record; record = table.NextObject())
            for (DIOValue* field = record->GetFirst(); field; field = record->GetNext())
                texts.push_back(field->GetAddress() + "/" + field->GetName());
        return texts;
    }
    std::string LastMessage() { return m_prompt.Asked().empty() ? std::string() : m_prompt.Asked().back().text; }
    std::filesystem::path WriteFile(const std::string& name, const std::string& content)
    {
        const std::filesystem::path path = m_temp / name;
        // Binary mode keeps the line ends as given on every platform, and the temporary stream has
        // closed the file before the path is returned.
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    static ModalAction ChooseFile(const std::filesystem::path& path)
    {
        // The action runs later, when the dialog is up, so it holds a copy of the path.
        return [path](QWidget* modal) {
            auto* files = qobject_cast<CKDFileDialog*>(modal);
            ASSERT_NE(files, nullptr);
            files->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(path.string()));
            files->accept();
        };
    }
    // The separator dialog: checks the preset separator when given, then chooses.
    static ModalAction Layout(int separator, int comment = 2, int presetSeparator = -1, bool ok = true)
    {
        return [=](QWidget* modal) {
            auto* dialog = qobject_cast<CDiaNamefileSeparator*>(modal);
            ASSERT_NE(dialog, nullptr);
            auto* list = Item<QComboBox>(*dialog, CDiaNamefileSeparator::kIdSeparator);
            // The offered separator is compared before the choice overwrites it; -1 leaves the
            // check out.
            if (presetSeparator >= 0) {
                EXPECT_EQ(list->currentIndex(), presetSeparator);
            }
            list->setCurrentIndex(separator);
            // Both values are list positions from zero: separator 0 is the tab and 1 the
            // semicolon, comment 2 is the third column and 10 the entry "-" for no comment.
            Item<QComboBox>(*dialog, CDiaNamefileSeparator::kIdComment)->setCurrentIndex(comment);
            dialog->findChild<QDialogButtonBox*>()
                ->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)
                ->click();
        };
    }
    // The rebind question: a choice (0 or 1) and OK, or Cancel for -1.
    static ModalAction RebindAnswer(int choice)
    {
        return [choice](QWidget* modal) {
            auto* dialog = qobject_cast<CRebind*>(modal);
            ASSERT_NE(dialog, nullptr);
            if (choice < 0) {
                dialog->reject();
                return;
            }
            dialog->SetChoice(choice);
            dialog->accept();
        };
    }
    void Export(const std::filesystem::path& path, int separator, int comment = 2)
    {
        // The actions stand in the order in which the dialogs come: the file first, then the
        // separator.
        WhenModals({ChooseFile(path), Layout(separator, comment)});
        Click(*m_view, CViewNameList::kIdExport);
    }
    void Import(const std::filesystem::path& path, int separator, int comment = 2, int preset = -1)
    {
        // An import can go on to the rebind question. It is cancelled here, so that a test sees
        // the imported names without a rebind of the project's references.
        WhenModals({ChooseFile(path), Layout(separator, comment, preset), RebindAnswer(-1)});
        Click(*m_view, CViewNameList::kIdImport);
    }

    // Base members are initialised first, so m_temp is ready when this path is built from it.
    std::filesystem::path m_drivers = m_temp / "drivers";
    // Null until Open() has found the view; the fixture does not delete it.
    CViewNameList* m_view = nullptr;
};

} // namespace td::test
