/*
 * Edits a single path, the picture editor's program file, and keeps it as an application setting.
 * PreInitDialog has to load m_file before DoDataExchange(false) shows it; on the way back
 * StoreToProject pulls the edit into m_file and writes the setting. m_file holds ANSI text, so
 * each exchange with the edit converts it.
 */
#include "ui/settings/CDiaGrahpEdit.h"

#include "platform/StringTable.h"
#include "ui/settings/SettingsControls.h"
#include "ui/shell/CKDFileDialog.h"
#include "ui/shell/GraphEditorSetting.h"
#include "ui/shell/TextCodec.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace td {

namespace {

constexpr uint32_t kBrowseTitle = 10076;
constexpr uint32_t kBrowseFilters = 10078;
// Room for a program's path.
constexpr int kFileChars = 40;

} // namespace

CDiaGrahpEdit::CDiaGrahpEdit(QWidget* parent) : CDiaGeneral(parent), m_fileEdit(SettingsItem(new QLineEdit, 532))
{
    setWindowTitle("Graph Editor");
    Flags() |= kLeavesDocument;
    m_fileEdit->setMinimumWidth(m_fileEdit->fontMetrics().averageCharWidth() * kFileChars);
    auto* browse = SettingsItem(new QPushButton("&Browse..."), 474);
    browse->setToolTip("Choose the editor's program file");
    connect(browse, &QPushButton::clicked, this, [this] { OnBrowse(); });
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* label = SettingsItem(new QLabel("&File Name:"), 531);
    label->setBuddy(m_fileEdit);
    row->addWidget(label);
    row->addWidget(m_fileEdit, 1);
    row->addWidget(browse);
    layout->addLayout(row);
    AddOkCancel(this, layout);
}

void CDiaGrahpEdit::PreInitDialog()
{
    m_file = GetGraphEditorFile();
}

bool CDiaGrahpEdit::DoDataExchange(bool save)
{
    if (save)
        m_file = ToAnsi(m_fileEdit->text());
    else
        m_fileEdit->setText(FromAnsi(m_file));
    return true;
}

void CDiaGrahpEdit::StoreToProject()
{
    // Without this the setting would get the m_file of the last exchange and lose what was typed
    // since.
    UpdateData(true);
    SetGraphEditorFile(m_file);
}

void CDiaGrahpEdit::OnBrowse()
{
    CKDFileDialog dialog(true, {}, {}, CKDFileDialog::HideReadOnly | CKDFileDialog::NoChangeDir, this);
    // Programs here carry no extension: of the filters only the one for every file applies.
    for (const auto& [description, pattern] : CKDFileDialog::SplitFilterText(LoadResString(kBrowseFilters)))
        if (pattern == "*")
            dialog.AddFilter(description, pattern, true);
    dialog.SetTitleFromString(kBrowseTitle);
    if (dialog.DoModal() != QDialog::Accepted)
        return;
    // The dialog's path is read as UTF-8 and turned into ANSI, the form m_file keeps. The edit
    // must be set as well, because StoreToProject reads the edit again and would otherwise
    // overwrite the chosen path with the old text.
    m_file = ToAnsi(QString::fromStdString(dialog.GetPathName()));
    m_fileEdit->setText(FromAnsi(m_file));
}

} // namespace td
