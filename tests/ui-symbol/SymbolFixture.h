#pragma once
// The fixture of the symbol manager and symbol editor tests: a project of the test data
// opened as the program's document, the manager opened with its menu command, modal
// dialogs answered as a user answers them, and the project saved and opened again.

#include "ui/ShellFixture.h"

#include "core/ProjectAccessors.h"
#include "objects/lists/DSymbol.h"
#include "objects/lists/DSymbolContainer.h"
#include "objects/lists/ImageDecoderSeam.h"
#include "support/AnswerSymbolName.h"
#include "ui/shell/CKDDocTemplate.h"
#include "ui/shell/CKDMdiChildWnd.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/ViewKind.h"
#include "ui/shell/ViewRegistry.h"
#include "ui/symbol/CSymbolManager.h"
#include "ui/symbol/QtImageDecoder.h"
#include "widgets/CJQListCtrl.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRadioButton>
#include <QStyleHints>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

namespace td::test {

using Answer = UserPrompt::Answer;

class SymbolTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        CSymbolManager::Register();
        m_previousDecoder = GetImageDecoder();
        InstallQtImageDecoder();
    }
    void TearDown() override
    {
        SetImageDecoder(m_previousDecoder);
        RegisterViewFactory(kViewSymbolManager, {});
        ShellTest::TearDown();
    }

    // The fixture project opened as the program's document, not modified.
    CKDWinDoc* OpenFixture(const std::string& fixture)
    {
        Settings().WriteProfileInt("General", "BlockListAsDefault", 1);
        EXPECT_TRUE(Start());
        path = CopyTestProject(fixture);
        document = OpenProjectDocument(path);
        if (document)
            document->SetModifiedFlag(false);
        return document;
    }
    // The manager opened as the user opens it, "&View/&Symbol manager...".
    CSymbolManager* OpenManager()
    {
        GetMainFrame()->OnCommand(30055);
        auto* manager = dynamic_cast<CSymbolManager*>(GetActiveChildView());
        EXPECT_NE(manager, nullptr);
        return manager;
    }
    DSymbolContainer& Library() { return *GetSymbolContainer(); }

    // Saves, closes and opens the project again; the new document.
    CKDWinDoc* SaveAndReopen()
    {
        EXPECT_TRUE(document->DoSave(path.string(), true));
        App().GetDocTemplate()->CloseDocument(document);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        document = OpenProjectDocument(path);
        return document;
    }

    template <typename Control>
    static Control* Item(QWidget* view, int32_t id)
    {
        auto* control = view->findChild<Control*>(QString::number(id));
        EXPECT_NE(control, nullptr) << id;
        return control;
    }
    static void PressButton(QWidget* view, int32_t id) { QTest::mouseClick(Item<QPushButton>(view, id), Qt::LeftButton); }

    // Makes the project window the active one, as a click on it does.
    static void Activate(QWidget* frame)
    {
        GetMainFrame()->GetMdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(frame));
        QCoreApplication::processEvents();
    }

    std::filesystem::path path;
    CKDWinDoc* document = nullptr;
    ImageDecoder* m_previousDecoder = nullptr;
};

} // namespace td::test
