#pragma once
// The fixture of the settings dialog tests: the shell on a project opened from a file and
// made the active document, and the helpers that drive a dialog as a user does (the
// control and button helpers serve every dialog test of the shell).

#include "ui/ShellFixture.h"

#include "setup/DSetup.h"
#include "support/DialogControls.h"
#include "ui/shell/CKDDocTemplate.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/CKDMdiChildWnd.h"
#include "ui/shell/CMainFrame.h"
#include "setup/DSetupClock.h"
#include "setup/DSetupCountry.h"
#include "setup/SetupAccessors.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace td::test {

// A register address of the project's controller driver.
constexpr char kAddress[] = "40100";

class SettingsDialogs : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_TRUE(Start());
        m_path = WriteProject("plant.hna");
        m_document = App().GetDocTemplate()->OpenDocumentFile(m_path.string());
        ASSERT_NE(m_document, nullptr);
        App().GetMainFrame()->GetMdiArea()->setActiveSubWindow(m_document->GetFrames().front());
        ASSERT_NE(GetSetupClock(), nullptr);
        ASSERT_NE(GetSetupCountry(), nullptr);
        m_document->SetModifiedFlag(false);
    }

    static void Choose(QComboBox* combo, const QString& text)
    {
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
    }
    void Run(uint32_t command, std::function<void(QWidget*)> act)
    {
        WhenDialog(std::move(act));
        App().GetMainFrame()->OnCommand(command);
    }
    std::string Saved()
    {
        const std::filesystem::path copy = m_temp / "copy.hna";
        EXPECT_TRUE(m_document->SaveProjectFile(copy.string()));
        return ReadBytes(copy);
    }

    static void ClearRuleSections()
    {
        for (const char* section : {"EurSummerTime", "USSummerTime"}) {
            for (const char* key : {"StartWday", "StartOrderWDay", "StartMonth", "EndWDay", "EndOrderWDay", "EndMonth",
                                    "StartHour", "StartAdjust", "EndHour", "EndAdjust"})
                Settings().DeleteValue(section, key);
        }
    }

    template <class Port>
    static Port* PortOf(DSetup::Member member)
    {
        auto* setup = dynamic_cast<DSetup*>(GetProjectSetup());
        return setup ? dynamic_cast<Port*>(setup->GetMember(member)) : nullptr;
    }
    // A new project's controller port is one the model does not offer: the user picks one.
    static void PickPortIfNone(QWidget* dialog)
    {
        auto* ports = Item<QComboBox>(dialog, 188);
        if (ports->currentIndex() < 0)
            ports->setCurrentIndex(0);
    }
    // Another item of the combo than the one shown; empty when there is none.
    static std::string ChooseAnother(QComboBox* combo)
    {
        for (int n = combo->count() - 1; n >= 0; --n) {
            if (n != combo->currentIndex()) {
                combo->setCurrentIndex(n);
                return combo->itemText(n).toStdString();
            }
        }
        ADD_FAILURE() << "only one choice in " << combo->objectName().toStdString();
        return {};
    }

    // Opens a project on the model with the fixture's driver and makes it the active one.
    // driver: the project file's lines that choose the controller's driver.
    CKDWinDoc* OpenModel(const std::string& model,
                         const std::string& driver = "PLCDriver=drv_modbus_responder\nPLCProtocol=ModBus S "
                                                     "RTU\nPLCModel=ModBus\n")
    {
        // A file of its own each time: a project open in a window is locked against a
        // second opening.
        const std::filesystem::path path = m_temp / (model + "-" + std::to_string(++m_opened) + ".hna");
        std::ofstream(path) << "; TAVIRO PROG project\n\n[Project]\nTerminal=" << model << "\n" << driver;
        CKDWinDoc* document = App().GetDocTemplate()->OpenDocumentFile(path.string());
        EXPECT_NE(document, nullptr) << model;
        if (document) {
            App().GetMainFrame()->GetMdiArea()->setActiveSubWindow(document->GetFrames().front());
            document->SetModifiedFlag(false);
        }
        return document;
    }

    // The document saved under another name and opened again as the active document (the
    // fixture's document stays open); null when the program refused it.
    CKDWinDoc* Reopened()
    {
        const std::filesystem::path copy = m_temp / "reopened.hna";
        EXPECT_TRUE(m_document->SaveProjectFile(copy.string()));
        CKDWinDoc* document = App().GetDocTemplate()->OpenDocumentFile(copy.string());
        EXPECT_NE(document, nullptr);
        if (document)
            App().GetMainFrame()->GetMdiArea()->setActiveSubWindow(document->GetFrames().front());
        return document;
    }

    std::filesystem::path m_path;
    int m_opened = 0;
    CKDWinDoc* m_document = nullptr;
};

} // namespace td::test
