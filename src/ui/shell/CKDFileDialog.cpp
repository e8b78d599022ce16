/*
 * Wraps Qt's own file dialog so that the name field, the file type box and the accepted extensions
 * stay in step. Callers set up filters, extensions and a start folder first, then run the dialog
 * and read the path, extension or encoding. The filter list here and the name filters given to Qt
 * share one order, so a position in one is valid in the other. Choosing a file selects the
 * matching type, choosing a type rewrites the extension in the name field, and accepting checks
 * and completes the typed name before Qt closes the dialog.
 */
#include "ui/shell/CKDFileDialog.h"

#include "platform/StringTable.h"
#include "platform/TextCompare.h"
#include "platform/UserPrompt.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/TextCodec.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace td {

namespace {

constexpr uint32_t kInvalidFileName = 584;
constexpr uint32_t kOnlyExtensions = 18000;
constexpr uint32_t kAreAllowed = 18002;
constexpr uint32_t kSaveAsCaption = 30110;

// "/work/a.hna" gives "/work", and "/a.hna" gives "/": the loop stops at one character so that the
// root keeps its slash. A bare "a.hna" gives an empty text.
std::string folderOf(const std::filesystem::path& path)
{
    std::filesystem::path folder = path.parent_path();
    std::string text = folder.string();
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text;
}

void warn(const std::string& text)
{
    GetUserPrompt().ShowMessage(text, LoadResString(kSaveAsCaption), UserPrompt::Icon::Warning);
}

} // namespace

CKDFileDialog::CKDFileDialog(bool open, const std::string& defaultExtension, const std::string& fileName,
                             uint32_t flags, QWidget* parent)
    : QFileDialog(parent), m_defaultExtension(defaultExtension)
{
    // The widgets this class finds by object name, and the grid that takes the encoding row,
    // belong to Qt's own dialog; a native one would not use them.
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    // Runs after the accept mode is set, because the overwrite option depends on it, and after
    // AnyFile, which FileMustExist replaces.
    AddFlags(flags);
    if (!defaultExtension.empty())
        setDefaultSuffix(QString::fromStdString(defaultExtension));
    if (!fileName.empty())
        SetFileName(fileName);
    // Connected after the initial name is set, so setting that name does not run these handlers.
    connect(this, &QFileDialog::currentChanged, this, &CKDFileDialog::OnFileNameChange);
    connect(this, &QFileDialog::filterSelected, this, &CKDFileDialog::OnTypeChange);
    // The dialog always offers Help: the help page of the dialog, as F1 gives it.
    if (auto* buttons = findChild<QDialogButtonBox*>("buttonBox")) {
        buttons->addButton(QDialogButtonBox::Help);
        connect(buttons, &QDialogButtonBox::helpRequested, this, [this] {
            if (CMainFrame* frame = GetMainFrame())
                frame->ShowHelpFor(this);
        });
    }
}

void CKDFileDialog::AddFlags(uint32_t flags)
{
    if (flags & FileMustExist)
        setFileMode(QFileDialog::ExistingFile);
    setOption(QFileDialog::DontConfirmOverwrite, acceptMode() == QFileDialog::AcceptSave && !(flags & OverwritePrompt));
}

// Qt takes the pattern from the parentheses at the end of the text. "Bitmap Files" with "*.bmp"
// becomes "Bitmap Files (*.bmp)"; a description that already ends that way is left alone.
// SelectFilter compares this text with Qt's selected filter, so both must be built here.
QString CKDFileDialog::qtFilter(const Filter& filter) const
{
    const std::string bracketed = "(" + filter.pattern + ")";
    const std::string& text = filter.description;
    if (text.size() >= bracketed.size() && text.compare(text.size() - bracketed.size(), bracketed.size(), bracketed) == 0)
        return FromAnsi(text);
    return FromAnsi(text + " " + bracketed);
}

void CKDFileDialog::AddFilter(const std::string& description, const std::string& pattern, bool makeDefault)
{
    m_filters.push_back({description, pattern});
    // setNameFilters replaces Qt's whole list, so it is rebuilt from every filter added so far.
    QStringList filters;
    for (const Filter& filter : m_filters)
        filters << qtFilter(filter);
    setNameFilters(filters);
    if (makeDefault) {
        // Skips the leading "*.": "*.hna" gives "hna", while "*" is too short and gives an empty
        // default extension.
        m_defaultExtension = pattern.size() > 2 ? pattern.substr(2) : std::string();
        setDefaultSuffix(QString::fromStdString(m_defaultExtension));
        // The filter just appended is the last, so the count is its one-based number.
        SelectFilter(static_cast<int>(m_filters.size()));
    }
}

void CKDFileDialog::AddAllowedExtension(const std::string& extension)
{
    m_allowedExtensions.push_back(extension);
}

void CKDFileDialog::SelectFilter(int index)
{
    // A number out of range is ignored. SelectFilterByExtension relies on this when it falls back
    // to filter 1 and there are no filters.
    if (index < 1 || index > static_cast<int>(m_filters.size()))
        return;
    // Selecting a type gives a typed name the type's extension in its own spelling: only a
    // real change of type may do that.
    const QString filter = qtFilter(m_filters[static_cast<size_t>(index - 1)]);
    if (filter != selectedNameFilter())
        selectNameFilter(filter);
}

void CKDFileDialog::SetInitialDir(const std::string& folder)
{
    // Without a folder that exists the dialog starts in the working folder, as a file
    // dialog does that is given none, not at the top of the file system.
    const QString path = QString::fromStdString(folder);
    setDirectory(!path.isEmpty() && QDir(path).exists() ? path : QDir::currentPath());
}

void CKDFileDialog::SetInitialDirFromPath(const std::string& path)
{
    SetInitialDir(folderOf(path));
}

std::string CKDFileDialog::GetPathName() const
{
    const QStringList files = selectedFiles();
    return files.isEmpty() ? std::string() : files.first().toStdString();
}

std::string CKDFileDialog::GetChosenFolder() const
{
    return folderOf(GetPathName());
}

void CKDFileDialog::SetFileName(const std::string& text)
{
    selectFile(QString::fromStdString(text));
}

void CKDFileDialog::SetTitle(const std::string& text)
{
    setWindowTitle(FromAnsi(text));
}

void CKDFileDialog::SetTitleFromString(uint32_t id)
{
    SetTitle(LoadResString(id));
}

// Parts alternate between description and pattern. The first empty part, as in the closing "||",
// ends the list, and a last description without a pattern is dropped.
std::vector<std::pair<std::string, std::string>> CKDFileDialog::SplitFilterText(const std::string& text)
{
    std::vector<std::string> parts;
    for (size_t start = 0; start < text.size();) {
        const size_t bar = text.find('|', start);
        const size_t end = bar == std::string::npos ? text.size() : bar;
        if (end == start)
            break;
        std::string part = text.substr(start, end - start);
        // Both parts of a pair are changed: "All Files (*.*)" and "*.*" become "All Files (*)" and
        // "*", so qtFilter still finds the pattern at the end of the description and adds no
        // second one.
        for (size_t any = part.find("*.*"); any != std::string::npos; any = part.find("*.*", any + 1))
            part.replace(any, 3, "*");
        parts.push_back(std::move(part));
        start = end + 1;
    }
    std::vector<std::pair<std::string, std::string>> filters;
    for (size_t n = 0; n + 1 < parts.size(); n += 2)
        filters.emplace_back(parts[n], parts[n + 1]);
    return filters;
}

bool CKDFileDialog::CanCreateFile(const std::string& path)
{
    std::error_code error;
    if (std::filesystem::exists(path, error) || path.find_first_of("*?") != std::string::npos)
        return true;
    // O_EXCL makes the call fail if the file has appeared since the test above, so the unlink
    // below removes a file created here and not somebody else's.
    const int fd = ::open(path.c_str(), O_CREAT | O_EXCL | O_RDWR, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    ::unlink(path.c_str());
    return true;
}

// A pattern without a dot, such as "*", gives an empty text, and accept then adds no extension to
// the name.
std::string CKDFileDialog::extensionOf(const std::string& pattern)
{
    const size_t dot = pattern.find('.');
    return dot == std::string::npos ? std::string() : pattern.substr(dot);
}

std::string CKDFileDialog::GetSelectedExtension() const
{
    // With no filters of its own the dialog does not consult Qt's list; the first allowed
    // extension, if there is one, stands in.
    const int index = m_filters.empty() ? -1 : static_cast<int>(nameFilters().indexOf(selectedNameFilter()));
    if (index < 0)
        return m_allowedExtensions.empty() ? std::string() : m_allowedExtensions.front();
    if (index >= static_cast<int>(m_filters.size()))
        return {};
    return extensionOf(m_filters[static_cast<size_t>(index)].pattern);
}

bool CKDFileDialog::SelectFilterByExtension(const std::string& extension)
{
    for (size_t i = 0; i < m_filters.size(); ++i) {
        if (EqualsNoCase(extensionOf(m_filters[i].pattern), extension)) {
            SelectFilter(static_cast<int>(i + 1));
            return true;
        }
    }
    SelectFilter(1);
    return false;
}

// Null when the dialog has no widget of that name, so callers test the result.
QLineEdit* CKDFileDialog::fileNameEdit() const
{
    return findChild<QLineEdit*>("fileNameEdit");
}

QComboBox* CKDFileDialog::fileTypeCombo() const
{
    return findChild<QComboBox*>("fileTypeCombo");
}

std::string CKDFileDialog::GetFileNameText() const
{
    const QLineEdit* edit = fileNameEdit();
    return edit ? edit->text().toStdString() : std::string();
}

void CKDFileDialog::SetFileNameText(const std::string& text)
{
    if (QLineEdit* edit = fileNameEdit())
        edit->setText(QString::fromStdString(!text.empty() && text[0] == '.' ? "*" + text : text));
}

// The order of the checks matters: a folder also passes CanCreateFile because it exists, so it is
// handled first. A refused name returns without calling the base class, which keeps the dialog
// open.
void CKDFileDialog::accept()
{
    const std::string typed = GetFileNameText();
    if (typed.empty()) {
        QFileDialog::accept();
        return;
    }
    // A relative name is resolved against the folder the dialog shows; an absolute one is kept.
    const std::filesystem::path path = directory().absoluteFilePath(QString::fromStdString(typed)).toStdString();
    // A typed folder is opened, as a double click on it does: it names no file.
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        setDirectory(QString::fromStdString(path.string()));
        SetFileNameText({});
        return;
    }
    if (!CanCreateFile(path.string())) {
        warn(LoadResString(kInvalidFileName));
        return;
    }
    // A name ending in a dot has no extension either.
    const std::string extension = path.extension() == "." ? std::string() : path.extension().string();
    // A name without an extension passes here because it is completed below.
    if (!m_allowedExtensions.empty() && !extension.empty()) {
        bool allowed = false;
        for (const std::string& accepted : m_allowedExtensions)
            allowed = allowed || EqualsNoCase(extension, accepted);
        if (!allowed) {
            std::string text = LoadResString(kOnlyExtensions);
            for (const std::string& accepted : m_allowedExtensions)
                text += " '" + accepted + "' ";
            warn(text + LoadResString(kAreAllowed));
            return;
        }
    }
    // With "*.hna" selected, "plan" and "plan." both become "plan.hna". The result goes back into
    // the name field because the base class reads the chosen file from there.
    if (extension.empty()) {
        std::string completed = typed;
        if (!completed.empty() && completed.back() == '.')
            completed.pop_back();
        SetFileNameText(completed + GetSelectedExtension());
    }
    SelectFilterByExtension(GetSelectedExtension());
    QFileDialog::accept();
}

void CKDFileDialog::AddEncodingChoice()
{
    auto* grid = qobject_cast<QGridLayout*>(layout());
    // A second call adds nothing, and without a grid layout there is no choice, so GetEncoding
    // reports ANSI.
    if (!grid || m_encoding)
        return;
    m_encoding = new QComboBox(this);
    m_encoding->setObjectName("encodingCombo");
    m_encoding->addItem("OEM", Oem);
    m_encoding->addItem("ANSI", Ansi);
    m_encoding->addItem("Unicode", Unicode);
    m_encoding->setCurrentIndex(1);
    auto* label = new QLabel("Encoding:", this);
    label->setBuddy(m_encoding);
    // Read once before anything is added: the label makes the grid grow, and a second reading
    // would put the box a row lower.
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    grid->addWidget(m_encoding, row, 1);
}

CKDFileDialog::Encoding CKDFileDialog::GetEncoding() const
{
    // The value comes from the item's data, so it does not depend on the order of the entries.
    return m_encoding ? Encoding(m_encoding->currentData().toInt()) : Ansi;
}

void CKDFileDialog::OnFileNameChange(const QString& path)
{
    // A folder or no item chosen names no file; a file without an extension matches no
    // filter, and the first one is selected.
    const std::filesystem::path chosen = path.toStdString();
    std::error_code error;
    // The error code keeps a path that cannot be examined from throwing; it is then treated as a
    // file.
    if (!chosen.empty() && !std::filesystem::is_directory(chosen, error))
        SelectFilterByExtension(chosen.extension().string());
}

void CKDFileDialog::OnTypeChange()
{
    const QComboBox* combo = fileTypeCombo();
    if (!combo || combo->currentIndex() < 0)
        return;
    std::filesystem::path name = GetFileNameText();
    // With "*.bmp" chosen, "plan.hna" becomes "plan.bmp". An empty field becomes ".bmp", which
    // SetFileNameText shows as "*.bmp". A type without an extension removes the one in the name.
    name.replace_extension(GetSelectedExtension());
    SetFileNameText(name.string());
}

} // namespace td
