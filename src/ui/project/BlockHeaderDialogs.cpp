/*
 * Registers a factory for the block header dialog and runs that dialog modally on one block of the
 * active document's project. The block number travels through the registry as text, and the
 * factory parses it and looks the block up in the current project. Registration must therefore
 * come before the first open.
 */
#include "ui/project/BlockHeaderDialogs.h"

#include "core/ProjectAccessors.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "platform/Numbers.h"
#include "project/DProject.h"
#include "ui/project/CDiaBlockHeader.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/DialogRegistry.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/ViewOpening.h"

namespace td {

namespace {

constexpr int32_t kBlockHeaderHint = 2;

} // namespace

void RegisterBlockHeaderDialogs()
{
    RegisterDialog("CDiaBlockHeader", [](QWidget* parent, const std::string& argument) -> std::unique_ptr<QDialog> {
        if (argument.empty())
            return std::make_unique<CDiaBlockHeader>(nullptr, parent);
        // Text that is no number, a missing block list and an unknown number all end in a null
        // dialog.
        const std::optional<int32_t> number = ParseInt32Strict(argument);
        DBlockContainer* blocks = GetBlockContainer();
        DBlock* block = number && blocks ? blocks->FindBlock(*number) : nullptr;
        if (!block)
            return nullptr;
        return std::make_unique<CDiaBlockHeader>(block, parent);
    });
}

bool OpenBlockHeaderDialog(int32_t blockNo)
{
    CKDWinDoc* document = GetActiveDoc();
    DProject* project = document ? document->GetProject() : nullptr;
    if (!project)
        return false;
    // The scope has to outlast exec, since the factory and the lookups here find the block list
    // through the current project.
    CurrentProjectScope current(project);
    DBlockContainer* blocks = GetBlockContainer();
    if (!blocks || !blocks->FindBlock(blockNo))
        return false;
    std::unique_ptr<QDialog> dialog = CreateRegisteredDialog("CDiaBlockHeader", GetMainFrame(), std::to_string(blockNo));
    if (!dialog || dialog->exec() != QDialog::Accepted)
        return false;
    auto* header = dynamic_cast<CDiaBlockHeader*>(dialog.get());
    // The block the dialog reports as stored comes first; otherwise the number is looked up again
    // after the dialog has closed.
    DBlock* block = header && header->GetStoredBlock() ? header->GetStoredBlock() : blocks->FindBlock(blockNo);
    UpdateAllViewsOfActiveDoc(nullptr, kBlockHeaderHint, block);
    return true;
}

} // namespace td
