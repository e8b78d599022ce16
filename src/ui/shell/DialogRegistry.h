#pragma once
// The dialogs that the main frame's commands run, by class name. Each dialog registers a
// factory when it is built; a command whose dialog is not registered runs nothing and
// says so in the status bar.

#include <QDialog>

#include <functional>
#include <memory>
#include <string>

namespace td {

// argument: what the command hands to the dialog (a file path), empty for none.
using DialogFactory = std::function<std::unique_ptr<QDialog>(QWidget* parent, const std::string& argument)>;

// An empty factory takes the registration away.
void RegisterDialog(const std::string& className, DialogFactory factory);
// The dialog of the class, or null when none is registered.
std::unique_ptr<QDialog> CreateRegisteredDialog(const std::string& className, QWidget* parent,
                                                const std::string& argument = {});

} // namespace td
