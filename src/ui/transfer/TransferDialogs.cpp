/*
 * Registers two dialog factories by name, each of which looks up the main object when it runs and
 * answers null when what its dialog needs is absent.
 */
#include "ui/transfer/TransferDialogs.h"

#include "core/ProjectAccessors.h"
#include "project/DMain.h"
#include "ui/shell/DialogRegistry.h"
#include "ui/transfer/CDiaComParam.h"
#include "ui/transfer/CDiaTransfer.h"

namespace td {

void RegisterTransferDialogs()
{
    RegisterDialog("CDiaTransfer", [](QWidget* parent, const std::string& argument) -> std::unique_ptr<QDialog> {
        DMain* main = GetMain();
        if (!main || !main->GetCurrentProject())
            return nullptr;
        // Any argument but "0", an empty one included, opens the dialog for the project.
        return std::make_unique<CDiaTransfer>(argument != "0", *main, parent);
    });
    RegisterDialog("CDiaComParam", [](QWidget* parent, const std::string&) -> std::unique_ptr<QDialog> {
        DMain* main = GetMain();
        if (!main)
            return nullptr;
        return std::make_unique<CDiaComParam>(main->GetTransferPort(), parent);
    });
}

} // namespace td
