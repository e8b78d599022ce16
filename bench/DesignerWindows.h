#pragma once
// The designer's shell offscreen in the benchmark's process, for timing its windows as a
// user meets them: the application object on a program folder of the benchmark's own (the
// built designer's file, so its version record is the program's), settings without splash
// window and start-up tip, the build's driver folder and the shipped settings; project files
// opened as the program's documents. The Qt application is the benchmark main's
// (BenchQtMain.cpp). Beside it the yardstick of the list views: a plain QTreeWidget filled
// with the same rows.

#include "ProjectFileOfSize.h"

#include "core/ProjectAccessors.h"
#include "platform/SettingsStore.h"
#include "platform/UserPrompt.h"
#include "project/ProgramDefaults.h"
#include "ui/shell/CKDDocTemplate.h"
#include "ui/shell/CKDWinApp.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/ShellAccessors.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace td::bench {

class DesignerShell {
public:
    // The shell, started at the first call; it stays until the process ends (the driver
    // plug-ins' own data is gone by the time static objects are destroyed).
    static DesignerShell& Instance()
    {
        static auto* shell = new DesignerShell;
        return *shell;
    }

    CKDWinApp& App() { return *m_app; }
    CMainFrame& Frame() { return *m_app->GetMainFrame(); }

    // The project file as the program's document, its project current; aborts with the
    // program's message when it is refused.
    CKDWinDoc& Open(const std::filesystem::path& projectFile)
    {
        CKDWinDoc* document = m_app->GetDocTemplate()->OpenDocumentFile(projectFile.string());
        if (!document) {
            std::fprintf(stderr, "the designer did not open %s\n", projectFile.c_str());
            std::abort();
        }
        SetCurrentProject(document->GetProject());
        Settle();
        return *document;
    }

    // Closes every document with its windows, without asking to save.
    void CloseAll()
    {
        for (const auto& document : m_app->GetDocTemplate()->GetDocuments())
            document->SetModifiedFlag(false);
        m_app->GetDocTemplate()->CloseAllDocuments(false);
        Settle();
    }

    // Runs what is posted, deleted later and waiting to be painted, and the program's idle
    // work, as the event loop does before it waits.
    static void Settle()
    {
        for (int pass = 0; pass < 3; ++pass) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        if (CKDWinApp* app = GetApp())
            for (int count = 0; count < 100 && app->OnIdle(count); ++count) {
            }
    }

private:
    DesignerShell()
    {
        // The project files' surroundings first: settings file, driver folder, prompt.
        Surroundings& surroundings = ProjectSurroundings();
        const std::filesystem::path programFolder = surroundings.folder / "program";
        std::filesystem::create_directories(programFolder);
        const std::filesystem::path program = programFolder / "terminal_designer";
        std::error_code ignored;
        std::filesystem::remove(program, ignored);
        std::filesystem::create_symlink(TD_DESIGNER, program);
        SettingsStore& settings = SettingsStore::Instance();
        settings.WriteProfileString("Settings", "NoSplash", "Yes");
        settings.WriteProfileInt("Tip", "StartUp", 1);
        SetProgramDefaultsFile(TD_SHIPPED_SETTINGS);
        m_app = std::make_unique<CKDWinApp>(program);
        if (!m_app->InitInstance({})) {
            std::fprintf(stderr, "the designer's shell did not start\n");
            std::abort();
        }
        Frame().resize(1600, 1000);
        Settle();
    }

    std::unique_ptr<CKDWinApp> m_app;
};

// Milliseconds to fill a plain QTreeWidget with the rows (the first row gives the number of
// columns), show it at size and paint it once: the best of three.
inline double PlainTreeMs(const std::vector<QStringList>& rows, QSize size)
{
    const int columns = rows.empty() ? 1 : std::max<int>(1, int(rows.front().size()));
    double best = 0;
    for (int round = 0; round < 3; ++round) {
        QElapsedTimer clock;
        clock.start();
        {
            QTreeWidget tree;
            tree.setRootIsDecorated(false);
            tree.setColumnCount(columns);
            tree.resize(size);
            QList<QTreeWidgetItem*> items;
            items.reserve(qsizetype(rows.size()));
            for (const QStringList& row : rows)
                items.append(new QTreeWidgetItem(row));
            tree.addTopLevelItems(items);
            tree.show();
            tree.repaint();
            QCoreApplication::processEvents();
            const double ms = double(clock.nsecsElapsed()) / 1e6;
            best = round == 0 ? ms : std::min(best, ms);
        }
    }
    return best;
}

// The exponent of the growth of a time between two sizes: 1 when it grows as the size does.
inline double GrowthExponent(double n1, double t1, double n2, double t2)
{
    return std::log(t2 / t1) / std::log(n2 / n1);
}

} // namespace td::bench
