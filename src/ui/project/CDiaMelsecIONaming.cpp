/*
 * Lets the user choose where a controller's I/O names come from: the internal list, a name file or
 * the tag server. m_choice is the index of the checked radio, and UpdateControls moves it back to
 * the internal list if its source isn't available. m_projects is a working list of the tag
 * server's project texts. Configure edits that list on a temporary server, and StoreToProject
 * gives it to the naming's own server and switches the naming to the chosen source.
 */
#include "ui/project/CDiaMelsecIONaming.h"

#include "ITagbridgeServer.h"
#include "core/ProjectAccessors.h"
#include "driverhost/CPLCDriver.h"
#include "driverhost/IONamingDrvInt.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"
#include "project/DProject.h"
#include "terminal/Terminal.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/project/CDiaTagbridgeErrors.h"
#include "ui/shell/ResourceBitmaps.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace td {

namespace {

// The items of a project text end with this character.
constexpr char kItemEnd = '\x05';
// Configure puts this item in front of each project text for its temporary server; StoreToProject
// passes the texts on without it.
constexpr const char* kNotConnected = "SHOULDBECONNECTED=0";
constexpr uint32_t kSelectMelsecFile = 691;

std::vector<std::string> projectsOf(ITagbridgeServer* server)
{
    std::vector<std::string> texts;
    std::string text;
    // The number of projects isn't asked for: reading goes on from index 0 until the server
    // reports a failure. A null server gives an empty list.
    for (int32_t n = 0; server && TagbridgeSucceeded(server->GetSetting(kTagbridgeConfigList, n, text)); ++n)
        texts.push_back(text);
    return texts;
}

// The value of the key's item in a project text; empty when it has none.
std::string keyText(const std::string& project, const std::string& key)
{
    size_t at = 0;
    while (at < project.size()) {
        // The last item may lack its end character; find then gives npos, and the minimum turns
        // that into the text's length.
        const size_t end = std::min(project.find(kItemEnd, at), project.size());
        const std::string item = project.substr(at, end - at);
        // The "=" is part of the comparison so that a key doesn't match a longer one: "PLC" must
        // not find "PLCID=12". For the key "PLCID" the value starts at position 6, which gives
        // "12".
        if (item.starts_with(key + "="))
            return item.substr(key.size() + 1);
        at = end + 1;
    }
    return {};
}

int32_t keyInt(const std::string& project, const std::string& key)
{
    // A missing key and a value that isn't a number both give 0, so they compare equal to a stored
    // 0.
    return ParseInt32Strict(keyText(project, key)).value_or(0);
}

} // namespace

CDiaMelsecIONaming::CDiaMelsecIONaming(int32_t controller, QWidget* parent)
    : CDiaNameFileSource(controller, parent), m_moduleAvailable(IONamingDrvInt::IsModuleAvailable())
{
    setWindowTitle("Select MELSEC I/O Naming");
    // May be null; the choice below then falls to the internal list.
    IONamingDrvInt* naming = GetNaming();
    if (IONamingDrvInt::IsTagbridgeEdition()) {
        // A server made and dropped at once tells whether the tag server is installed.
        m_tagbridgeAvailable = IONamingDrvInt::CreateTagbridgeServer() != nullptr;
        m_projects = projectsOf(naming ? naming->GetTagbridgeServer() : nullptr);
    }
    // A name file takes precedence over a connected tag server, and the internal list is what
    // remains when neither is in use.
    m_choice = naming && naming->UsesNameFile() ? File : naming && naming->IsTagbridgeConnected() ? Tagbridge : Internal;

    auto* layout = new QVBoxLayout(this);
    auto* choices = new QHBoxLayout;
    auto* picture = DialogItem(new QLabel(this), kIdPicture);
    picture->setPixmap(LoadResourceBitmap(kPicture));
    picture->setAlignment(Qt::AlignTop);
    choices->addWidget(picture);
    auto* grid = new QGridLayout;
    // The order of ids and texts must match the values of Internal, File and Tagbridge, because
    // choose gets the loop index and UpdateControls uses m_choice to index m_radios.
    const int32_t ids[] = {kIdInternal, kIdFile, kIdTagbridge};
    const char* texts[] = {"&Internal name list only", "MELSEC file:", "Tagbridge:"};
    for (int n = 0; n < 3; ++n) {
        m_radios[n] = DialogItem(new QRadioButton(texts[n], this), ids[n]);
        grid->addWidget(m_radios[n], n, 0);
        connect(m_radios[n], &QRadioButton::clicked, this, [this, n] { choose(n); });
    }
    // Row 1 is the file's radio and row 2 the tag server's, so each source's controls stand beside
    // its own button.
    grid->addWidget(m_path, 1, 1);
    grid->addWidget(m_browse, 1, 2);
    m_configure = DialogItem(new QPushButton(style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                                             "Configure...", this),
                             kIdConfigure);
    m_configure->setToolTip("Choose the tag server's projects");
    grid->addWidget(m_configure, 2, 1, Qt::AlignLeft);
    choices->addLayout(grid, 1);
    layout->addLayout(choices);
    AddButtons(*layout, "Take the names from the chosen source");
    connect(m_browse, &QPushButton::clicked, this, [this] { Browse(LoadResString(kSelectMelsecFile), "MELSEC", "*.nam *.asc"); });
    connect(m_configure, &QPushButton::clicked, this, &CDiaMelsecIONaming::Configure);
    UpdateControls();
}

void CDiaMelsecIONaming::choose(int choice)
{
    m_choice = choice;
    UpdateControls();
}

void CDiaMelsecIONaming::UpdateControls()
{
    m_radios[File]->setEnabled(m_moduleAvailable);
    m_radios[Tagbridge]->setEnabled(m_tagbridgeAvailable);
    // Has to follow the two setEnabled calls. A source in use until now may be unavailable here,
    // and the internal list's radio is never disabled by this method, so it can take over.
    if (!m_radios[m_choice]->isEnabled())
        m_choice = Internal;
    m_radios[m_choice]->setChecked(true);
    m_path->setEnabled(m_choice == File);
    m_browse->setEnabled(m_choice == File);
    m_configure->setEnabled(m_choice == Tagbridge);
}

void CDiaMelsecIONaming::setConnection(ITagbridgeServer& server) const
{
    DProject* project = GetCurrentProject();
    CPLCDriver* driver = project ? project->GetPlcDriver(GetController()) : nullptr;
    Terminal* terminal = project ? project->GetTerminal() : nullptr;
    // Without a driver or a terminal the server keeps the connection data it had.
    if (!driver || !terminal)
        return;
    std::string protocol, model;
    driver->GetSelectedPLCModel(protocol, model);
    // Protocol and model come from the driver as OEM text and are converted; the path and the
    // terminal's name are passed as they are.
    server.SetProjectInfo(driver->GetPath(), OemToAnsi(protocol), OemToAnsi(model), terminal->GetModelName());
}

void CDiaMelsecIONaming::ShowTagbridgeErrors(ITagbridgeServer& server, QWidget* parent)
{
    // Starts at 0 so that no error dialog opens if the call leaves the status unset.
    uint32_t status = 0;
    server.GetStatus(status);
    if (status & kTagbridgeErrors) {
        CDiaTagbridgeErrors errors(server, parent);
        errors.exec();
    }
}

void CDiaMelsecIONaming::Configure()
{
    if (!m_tagbridgeAvailable)
        return;
    IONamingDrvInt* naming = GetNaming();
    ITagbridgeServer* present = naming ? naming->GetTagbridgeServer() : nullptr;
    // When the naming has a server, its current projects are the starting point; otherwise the
    // list held by the dialog is used.
    if (present)
        m_projects = projectsOf(present);
    // The configuration runs on a server of its own, so the one in use doesn't receive the new
    // projects before StoreToProject.
    if (const std::shared_ptr<ITagbridgeServer> server = IONamingDrvInt::CreateTagbridgeServer()) {
        setConnection(*server);
        for (const std::string& project : m_projects)
            server->AddSetting(kTagbridgeConfigList, kNotConnected + std::string(1, kItemEnd) + project);
        // Only a successful run replaces the list; after any other result m_projects stays as it
        // was.
        if (TagbridgeSucceeded(server->RunConfiguration()))
            m_projects = projectsOf(server.get());
        // Set whatever the result, so that StoreToProject doesn't open the configuration a second
        // time.
        m_configured = true;
        ShowTagbridgeErrors(*server, this);
    }
    if (present) {
        setConnection(*present);
        ShowTagbridgeErrors(*present, this);
    }
}

void CDiaMelsecIONaming::StoreToProject()
{
    IONamingDrvInt* naming = GetNaming();
    if (!naming)
        return;
    // Choosing the tag server for the first time without pressing Configure opens the
    // configuration now, before the list is handed over below.
    if (m_choice == Tagbridge && !naming->IsTagbridgeConnected() && !m_configured)
        Configure();
    switch (m_choice) {
    case Internal:
        // Both other sources are let go: the server is released and the name file is replaced by
        // an empty one.
        naming->ReleaseTagbridgeServer();
        naming->AttachNameFile({});
        break;
    case File: naming->ServeNameFile(GetPath()); break;
    case Tagbridge: {
        if (!naming->IsTagbridgeConnected())
            naming->SetTagbridgeServer(IONamingDrvInt::CreateTagbridgeServer());
        // Asked for again, because creating a server may have failed. In that case the rest is
        // skipped, but the views are still told.
        ITagbridgeServer* server = naming->GetTagbridgeServer();
        if (!server)
            break;
        // Read before the new projects are added, since the comparison below needs the former
        // first project.
        const std::vector<std::string> old = projectsOf(server);
        setConnection(*server);
        for (const std::string& project : m_projects)
            server->AddSetting(kTagbridgeConfigList, project);
        ShowTagbridgeErrors(*server, this);
        const std::string oldFirst = old.empty() ? std::string() : old.front();
        const std::string newFirst = m_projects.empty() ? std::string() : m_projects.front();
        // Only the first project of each list is compared, and only by these two keys. Going from
        // PLCID=1 to PLCID=2 asks for a refresh; a change in a later project doesn't.
        if (keyText(oldFirst, "KDPROJECT") != keyText(newFirst, "KDPROJECT") ||
            keyInt(oldFirst, "PLCID") != keyInt(newFirst, "PLCID"))
            naming->RequestTagbridgeRefresh();
        naming->AttachNameFile({});
        break;
    }
    default: break;
    }
    // Reached for every choice, so the views hear of it even if the same source was confirmed
    // again.
    TellViews();
}

} // namespace td
