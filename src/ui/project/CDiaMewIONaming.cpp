#include "ui/project/CDiaMewIONaming.h"

#include "driverhost/IONamingDrvInt.h"
#include "platform/SettingsStore.h"
#include "platform/UserPrompt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <filesystem>

namespace td {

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
            [this] { Browse("Select NAiS Control 1131 file", "NAiS Control", "*.asc"); });
}

int CDiaMewIONaming::exec()
{
    if (!IONamingDrvInt::IsModuleAvailable()) {
        // The message names the module's library as the settings give it.
        const std::string module = SettingsStore::Instance().GetProfileString(
            IONamingDrvInt::kModuleSection, IONamingDrvInt::kModuleKey, IONamingDrvInt::kDefaultModule);
        GetUserPrompt().ShowMessage(std::filesystem::path(module).filename().string() + " not registred", {},
                                    UserPrompt::Icon::Warning);
        return QDialog::Rejected;
    }
    return CDiaNameFileSource::exec();
}

void CDiaMewIONaming::StoreToProject()
{
    AttachPath();
    TellViews();
}

} // namespace td
