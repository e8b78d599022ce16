/*
 * Lets the user attach or detach a NAiS Control 1131 name file for one controller. The base class
 * owns the path edit, the browsing and the attaching; the code here lays these out, supplies texts
 * and file filter, and puts a module check in front of the modal loop. Storing attaches the typed
 * path first and then tells the views.
 */
#include "ui/project/CDiaMewIONaming.h"

#include "driverhost/IONamingDrvInt.h"
#include "platform/SettingsStore.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <filesystem>

namespace td {

namespace {

// The browse title: "Select", the file kind, "file".
constexpr uint32_t kSelectNameFile = 790;
constexpr uint32_t kNameFileWord = 791;

} // namespace

CDiaMewIONaming::CDiaMewIONaming(int32_t controller, QWidget* parent) : CDiaNameFileSource(controller, parent)
{
    setWindowTitle("NAiS I/O naming");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("NAiS Control 1131 name file (empty: the project's own name list):", this));
    auto* row = new QHBoxLayout;
    row->addWidget(m_path);
    row->addWidget(m_browse);
    layout->addLayout(row);
    AddButtons(*layout, "Use this name file for the controller");
    connect(m_browse, &QPushButton::clicked, this,
            [this] { Browse(LoadResString(kSelectNameFile) + " NAiS Control 1131 " + LoadResString(kNameFileWord), "NAiS Control", "*.asc"); });
}

int CDiaMewIONaming::exec()
{
    if (!IONamingDrvInt::IsModuleAvailable()) {
        // The message names the module's library as the settings give it.
        const std::string module = SettingsStore::Instance().GetProfileString(
            IONamingDrvInt::kModuleSection, IONamingDrvInt::kModuleKey, IONamingDrvInt::kDefaultModule);
        // Only the file name is shown: a setting with a folder in front of the library is cut to
        // its last part.
        GetUserPrompt().ShowMessage(std::filesystem::path(module).filename().string() + " not registred", {},
                                    UserPrompt::Icon::Warning);
        return QDialog::Rejected;
    }
    return CDiaNameFileSource::exec();
}

void CDiaMewIONaming::StoreToProject()
{
    // The attach comes before the hint, so that views reacting to it read the new names.
    AttachPath();
    TellViews();
}

} // namespace td
