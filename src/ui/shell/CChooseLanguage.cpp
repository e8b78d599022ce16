/*
 * Lists the menu languages that fit the program and switches to the one the user accepts. fillList
 * collects the candidates and fills two maps, from file to name and back, which must stay in step
 * with the list. accept goes from the selected name back to the file, loads it, installs its texts
 * and then saves the choice. The key "EXE" stands for the program's own texts in the maps and in
 * the saved setting alike.
 */
#include "ui/shell/CChooseLanguage.h"

#include "platform/Files.h"
#include "platform/LanguageFile.h"
#include "platform/SettingsStore.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "platform/VersionLibrary.h"
#include "ui/shell/CKDWinApp.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/TextCodec.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

namespace td {

namespace {

constexpr char kProgramTexts[] = "EXE";
constexpr uint32_t kLanguageName = 523;
constexpr char kLanguageFilePrefix[] = "lang";
constexpr char kLanguageFileExtension[] = ".lng";

// Language files are looked for beside this path, and it still works without an application
// object.
std::filesystem::path programFile()
{
    const CKDWinApp* app = GetApp();
    return app ? app->GetProgramFile() : ProgramFile();
}

} // namespace

CChooseLanguage::CChooseLanguage(QWidget* parent) : QDialog(parent), m_list(new QListWidget(this))
{
    setWindowTitle(tr("Choose menu language"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CChooseLanguage::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    fillList();
}

CChooseLanguage::~CChooseLanguage() = default;

void CChooseLanguage::fillList()
{
    m_nameOfFile.clear();
    m_fileOfName.clear();
    m_list->clear();
    const std::string current =
        SettingsStore::Instance().GetProfileString("General", "Language_DLL", kProgramTexts);
    const std::filesystem::path program = programFile();
    uint32_t high = 0, low = 0;
    // Only the low part of the version is compared below; a language file with a different high
    // part is still offered.
    jq_ChkVersion(program.string(), high, low);

    // The one place that adds a language, so that each list item has its entry in both maps.
    auto enter = [this](const std::string& file, const std::string& name) {
        m_list->addItem(FromAnsi(name));
        m_nameOfFile[file] = name;
        m_fileOfName[name] = file;
    };
    if (const std::string own = LoadProgramResString(kLanguageName); !own.empty())
        enter(kProgramTexts, own);

    std::vector<std::filesystem::path> files;
    std::error_code error;
    // The error-code forms keep an unreadable directory from throwing: the loop just ends, and the
    // languages found so far remain.
    for (std::filesystem::directory_iterator entry(program.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.starts_with(kLanguageFilePrefix) && entry->path().extension() == kLanguageFileExtension)
            files.push_back(entry->path());
    }
    // Directory order is unspecified; sorting keeps the list the same from one opening to the
    // next.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        uint32_t fileHigh = 0, fileLow = 0;
        if (!jq_ChkVersion(path.string(), fileHigh, fileLow) || fileLow != low)
            continue;
        const auto file = LanguageFile::Load(path);
        if (!file)
            continue;
        // A file that has no text for its own language name is left out, as there would be nothing
        // to show for it.
        if (const auto name = file->Text(kLanguageName); name && !name->empty())
            enter(path.filename().string(), *name);
    }

    // The saved file may no longer be listed. Then nothing is selected, and OK closes the dialog
    // without a change.
    const auto named = m_nameOfFile.find(current);
    if (named == m_nameOfFile.end())
        return;
    const auto items = m_list->findItems(FromAnsi(named->second), Qt::MatchExactly);
    if (!items.isEmpty())
        m_list->setCurrentItem(items.first());
}

void CChooseLanguage::accept()
{
    const QListWidgetItem* item = m_list->currentItem();
    // A list can have a current item that is not selected, so both are checked before anything is
    // switched.
    if (!item || !item->isSelected()) {
        QDialog::accept();
        return;
    }
    // The map is keyed by the ANSI name, so the item's text is converted back before the lookup.
    const std::string file = m_fileOfName[ToAnsi(item->text())];
    CKDWinApp* app = GetApp();
    const std::filesystem::path program = programFile();
    std::shared_ptr<const LanguageFile> module;
    std::filesystem::path modulePath = program;
    // For "EXE" module stays null, which is how the program's own texts are chosen. Other entries
    // are bare file names, so the program's directory is put in front.
    if (file != kProgramTexts) {
        modulePath = program.parent_path() / file;
        module = LanguageFile::Load(modulePath);
        // Returning here leaves the current texts, the saved choice and the help file as they
        // were.
        if (!module) {
            GetUserPrompt().ShowMessage("Error loading language DLL", {}, UserPrompt::Icon::Warning);
            QDialog::accept();
            return;
        }
    }
    SetResourceModule(module);
    if (module && module->HasBadLines()) {
        GetUserPrompt().ShowMessage("Couldn't use the language file: " + file, {}, UserPrompt::Icon::Warning);
        QDialog::accept();
        return;
    }
    // Reached only for the program's own texts or a file that loaded without bad lines, so no
    // other choice is ever saved.
    SettingsStore::Instance().WriteProfileString("General", "Language_DLL", file);
    if (app)
        app->SetHelpFilePath(module ? app->HelpFileFor(modulePath) : app->ProgramHelpFile());
    QDialog::accept();
}

} // namespace td
