/*
 * Shared part of the dialogs that tie a name file to one controller. The constructor looks up the
 * controller's IO naming in the current project and shows the file already attached; Browse and
 * typing change only the edit's text. Nothing reaches the project until a derived dialog calls
 * AttachPath, normally followed by TellViews.
 */
#include "ui/project/CDiaNameFileSource.h"

#include "core/ProjectAccessors.h"
#include "driverhost/IONamingDrvInt.h"
#include "platform/StringTable.h"
#include "project/DProject.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/shell/CKDFileDialog.h"
#include "ui/shell/TextCodec.h"
#include "ui/shell/ViewOpening.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace td {

namespace {

constexpr uint32_t kAllFilesFilter = 692;

} // namespace

// Without a current project m_naming stays null; the dialog still opens with an empty path, and
// AttachPath then does nothing.
CDiaNameFileSource::CDiaNameFileSource(int32_t controller, QWidget* parent)
    : CDiaGeneral(parent),
      m_path(DialogItem(new QLineEdit(this), kIdPath)),
      m_browse(DialogItem(new QPushButton(style()->standardIcon(QStyle::SP_DirOpenIcon), "...", this), kIdBrowse)),
      m_controller(controller),
      m_naming(GetCurrentProject() ? GetCurrentProject()->GetControllerIONaming(controller) : nullptr)
{
    m_path->setMinimumWidth(320);
    m_browse->setToolTip("Choose the name file");
    if (m_naming && m_naming->UsesNameFile())
        m_path->setText(FromPath(m_naming->GetNameFile()));
}

void CDiaNameFileSource::Browse(const std::string& title, const std::string& description, const std::string& pattern)
{
    CKDFileDialog files(true, "asc", "", CKDFileDialog::HideReadOnly | CKDFileDialog::NoChangeDir, this);
    files.SetTitle(title);
    files.AddFilter(description, pattern, true);
    files.AddFilter(LoadResString(kAllFilesFilter), "*.*", false);
    // The folder comes from the text as it stands in the edit, so a path typed but not yet
    // attached already counts.
    files.SetInitialDirFromPath(GetPath());
    // Cancelling the file dialog leaves the typed path untouched.
    if (files.DoModal() == QDialog::Accepted)
        m_path->setText(FromPath(files.GetPathName()));
}

std::string CDiaNameFileSource::GetPath() const
{
    return ToPath(m_path->text().trimmed()).string();
}

void CDiaNameFileSource::AttachPath()
{
    if (!m_naming)
        return;
    const std::string path = GetPath();
    // Only the empty path needs this explicit release. AttachNameFile is called in both cases,
    // with the empty string meaning that no file is used.
    if (path.empty())
        m_naming->ReleaseTagbridgeServer();
    // A non-empty path ends the tag server's connection itself.
    m_naming->AttachNameFile(path);
}

void CDiaNameFileSource::AddButtons(QBoxLayout& layout, const char* okTip)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    buttons->button(QDialogButtonBox::Ok)->setToolTip(okTip);
    buttons->button(QDialogButtonBox::Cancel)->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    buttons->button(QDialogButtonBox::Cancel)->setToolTip("Keep the controller's names as they are");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout.addWidget(buttons);
}

void CDiaNameFileSource::TellViews()
{
    // The first null names no sending view, so the calling dialog excludes none from the hint.
    UpdateAllViewsOfActiveDoc(nullptr, IONamingDrvInt::kNameListChangedHint, nullptr);
}

} // namespace td
