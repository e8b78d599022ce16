#pragma once
// The fixture of the block dialog tests: the real shell with a fixture project of the front
// panel tests (tests/data/panels: the 70-line model with the graphic blocks 0 "Main",
// 3 "Pumps" and 12 and the text block 7) or a small project of another model opened as a
// document, the projects of the populated models opened as documents, and the template
// folders of the run forgotten.

#include "project/ProjectFile.h"
#include "support/PopulatedProject.h"
#include "support/ReplaceText.h"
#include "ui-panels/PanelFixture.h"

#include "core/ProjectAccessors.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "terminal/Terminal.h"
#include "ui/project/BlockHeaderDialogs.h"
#include "ui/project/CDiaBlockHeader.h"
#include "ui/project/CDlgBlockTemplates.h"
#include "ui/shell/CKDMdiChildWnd.h"

#include <QLineEdit>
#include <QTest>

#include <fstream>
#include <string>

namespace td::test {

class BlockDialogTest : public PanelTest {
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        CDlgBlockTemplates::BlockTemplateFolder().clear();
        CDlgBlockTemplates::GroupTemplateFolder().clear();
    }

    // A new project of the model over the internal driver, or over the driver, protocol and
    // controller model given, opened as a document.
    void OpenModel(const std::string& model, const char* driver = "Intern", const char* protocol = "Intern",
                   const char* plcModel = "Intern")
    {
        Settings().WriteProfileInt("General", "BlockListAsDefault", 1);
        ASSERT_TRUE(Start());
        const std::filesystem::path path = m_temp / (model + ".hna");
        std::ofstream(path) << "; TAVIRO PROG project\n\n[Project]\nTerminal=" << model << "\nPLCDriver=" << driver
                            << "\nPLCProtocol=" << protocol << "\nPLCModel=" << plcModel << "\n";
        m_document = App().GetDocTemplate()->OpenDocumentFile(path.string());
        ASSERT_NE(m_document, nullptr) << (Messages().empty() ? std::string() : Messages().back());
        SetCurrentProject(m_document->GetProject());
        m_document->SetModifiedFlag(false);
    }

    // The populated project of the model written to a file and opened as a document; false
    // when the program refuses the file (a model of another edition).
    bool OpenPopulated(const std::string& model)
    {
        if (!m_app) {
            Settings().WriteProfileInt("General", "BlockListAsDefault", 1);
            if (!Start())
                return false;
        }
        const std::filesystem::path path = m_temp / (model + "-populated.hna");
        {
            PopulatedProject populated(model);
            EXPECT_TRUE(WriteProjectFile(populated.Project(), path));
        }
        CKDWinDoc* document = App().GetDocTemplate()->OpenDocumentFile(path.string());
        if (!document)
            return false;
        m_document = document;
        SetCurrentProject(m_document->GetProject());
        m_document->SetModifiedFlag(false);
        return true;
    }

    DBlock* Block(int32_t blockNo) { return GetBlockContainer()->FindBlock(blockNo); }
    Terminal& Model() { return *GetCurrentTerminal(); }

    static bool Shown(const QWidget* widget) { return widget && !widget->isHidden(); }
    // Renames the block in its header dialog as a user does: the name typed, then OK.
    void RenameInHeaderDialog(int32_t blockNo, const char* name)
    {
        WhenModal([name](QWidget* dialog) {
            auto* edit = qobject_cast<QLineEdit*>(FindDialogItem(dialog, CDiaBlockHeader::kName));
            ASSERT_NE(edit, nullptr);
            edit->selectAll();
            QTest::keyClicks(edit, name);
            static_cast<QDialog*>(dialog)->accept();
        });
        ASSERT_TRUE(OpenBlockHeaderDialog(blockNo));
    }
};

} // namespace td::test
