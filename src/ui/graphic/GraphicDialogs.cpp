/*
 * Stores a factory under the dialog's class name, so the dialog is built when the factory runs.
 */
#include "ui/graphic/GraphicDialogs.h"

#include "ui/graphic/DiaGridSettings.h"
#include "ui/shell/DialogRegistry.h"

namespace td {

void RegisterGraphicDialogs()
{
    RegisterDialog("DiaGridSettings", [](QWidget* parent, const std::string&) -> std::unique_ptr<QDialog> {
        return std::make_unique<DiaGridSettings>(parent);
    });
}

} // namespace td
