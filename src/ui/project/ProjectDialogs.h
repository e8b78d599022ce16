#pragma once
// Registers the project dialogs for the commands that run them (the project settings;
// "ShowIONamingDialog": the name-file dialog of the controller the argument names, as its
// driver asks for; the block header dialog, BlockHeaderDialogs.h), installs the block
// options dialog behind the block header's "St&atus...", registers the views of the block
// list, the project test, the data loggers and the language cross reference, the recipe,
// data logger and data exchange dialogs, the multi-language sheet and set-up, installs the
// verify errors dialog and the dialog that makes a user-defined system language, and installs the
// language tool's menus in the main window.

namespace td {

void RegisterProjectDialogs();

} // namespace td
