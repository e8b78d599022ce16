#pragma once
// The fixture of the shell tests: a temporary program folder holding a program file with a
// version record of its own, settings of the test's own (no splash and no start-up tip
// unless a test asks for them, a Unicode font chosen), the program's real driver plug-ins,
// the shipped settings, a scripted prompt that records every message, and an application
// object on that program.

#include "core/ProjectAccessors.h"
#include "driverhost/DriverCatalogue.h"
#include "platform/SettingsStore.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "project/ProgramDefaults.h"
#include "project/ProjectFile.h"
#include "support/TempDir.h"
#include "support/WhenModal.h"
#include "terminal/TerminalCatalogue.h"
#include "ui/shell/CKDDocTemplate.h"
#include "ui/shell/CKDWinApp.h"
#include "ui/shell/CKDWinDoc.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace td::test {

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(m_temp.Path().empty());
        std::filesystem::create_directories(m_programFolder);
        std::filesystem::copy_file(TD_SHELL_PROGRAM, m_program);
        SettingsStore::UseFile(m_temp / "settings.ini");
        Settings().WriteProfileString("HMI Drivers", "Dir", TD_DRIVER_DIR);
        Settings().WriteProfileString("Settings", "NoSplash", "Yes");
        Settings().WriteProfileInt("Tip", "StartUp", 1);
        // The user has chosen the Unicode font: windows in Unicode text mode ask for none.
        Settings().WriteProfileString("General", "UnicodeFontFaceName", "DejaVu Sans");
        SetProgramDefaultsFile(TD_SHIPPED_SETTINGS);
        ResetDriverCatalogue();
        TerminalCatalogue::Clear();
    }
    void TearDown() override
    {
        m_app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetResourceModule(nullptr);
        SetDirectoryBatchSave(false);
        SetProgramDefaultsFile({});
        ResetDriverCatalogue();
        TerminalCatalogue::Clear();
    }

    static SettingsStore& Settings() { return SettingsStore::Instance(); }

    CKDWinApp& App()
    {
        if (!m_app)
            m_app = std::make_unique<CKDWinApp>(m_program);
        return *m_app;
    }
    bool Start(const QStringList& arguments = {}) { return App().InitInstance(arguments); }
    // A language file beside the program: its version record and its "[Strings]" lines.
    void WriteLanguage(const std::string& name, const std::string& version, const std::string& strings)
    {
        std::ofstream(m_programFolder / name) << "; language file\n[Version]\nFileVersion=" << version
                                              << "\n[Strings]\n" << strings;
    }
    // A language file of the program's version with these "[Strings]" lines, chosen for the
    // next start as the user chooses it.
    void UseLanguage(const std::string& strings)
    {
        WriteLanguage("langtst.lng", "3.1.7.2", strings);
        Settings().WriteProfileString("General", "Language_DLL", "langtst.lng");
    }
    // Ends the application as the program does and makes a fresh one for the next start.
    void Restart()
    {
        if (m_app)
            m_app->ExitInstance();
        m_app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const auto& question : m_prompt.Asked())
            texts.push_back(question.text);
        return texts;
    }

    // A project file as the designer writes it, for a terminal and driver the program has.
    std::filesystem::path WriteProject(const std::string& name)
    {
        const std::filesystem::path path = m_temp / name;
        std::ofstream(path) << "; TAVIRO PROG project\n\n[Project]\nTerminal=TAVIRO30_410\n"
                               "PLCDriver=drv_modbus_responder\nPLCProtocol=ModBus S RTU\nPLCModel=ModBus\n";
        return path;
    }

    // A copy of a committed project (its path below the test data folder) in the test's
    // folder, so that saving leaves the fixture alone.
    std::filesystem::path CopyTestProject(const std::filesystem::path& fixture)
    {
        const std::filesystem::path path = m_temp / fixture.filename();
        std::filesystem::copy_file(std::filesystem::path(TD_TEST_DATA_DIR) / fixture, path,
                                   std::filesystem::copy_options::overwrite_existing);
        return path;
    }
    // Opens the project file as the program's document and makes its project current; null
    // when the program refused it, the test failing with the program's last message.
    CKDWinDoc* OpenProjectDocument(const std::filesystem::path& path)
    {
        CKDWinDoc* document = App().GetDocTemplate()->OpenDocumentFile(path.string());
        EXPECT_NE(document, nullptr) << (Messages().empty() ? std::string() : Messages().back());
        if (document)
            SetCurrentProject(document->GetProject());
        return document;
    }

    static std::string ReadBytes(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    // Runs the event loop the way the program does, waiting for events (idle processing runs
    // when it is about to wait), until done() holds; false when timeoutMs passed first.
    static bool RunUntil(const std::function<bool()>& done, int timeoutMs)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            if (clock.elapsed() > timeoutMs)
                return false;
            QEventLoop loop;
            QTimer::singleShot(20, &loop, &QEventLoop::quit);
            loop.exec();
        }
        return true;
    }

    // act works in the next modal dialog and ends it; a dialog it left open fails the test
    // and is closed, so that the code that ran it goes on.
    void WhenDialog(std::function<void(QWidget*)> act)
    {
        WhenModal([this, act](QWidget* dialog) {
            act(dialog);
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the dialog stayed open: " << testing::PrintToString(Messages());
                static_cast<QDialog*>(dialog)->done(QDialog::Rejected);
            }
        });
    }

    TempDir m_temp;
    std::filesystem::path m_programFolder = m_temp / "program";
    std::filesystem::path m_program = m_programFolder / "terminal_designer";
    ScriptedUserPrompt m_prompt;
    UserPromptScope m_promptScope{m_prompt};
    std::unique_ptr<CKDWinApp> m_app;
};

} // namespace td::test
