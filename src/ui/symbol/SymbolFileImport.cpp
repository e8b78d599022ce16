/*
 * Imports picture files as symbols of the current project's library. The run asks for the files
 * and the colour reduction, then hands the files one by one to the per-file import, which names
 * the symbol, loads the picture, settles name clashes with the user and only then adds the symbol.
 * Until that last step the symbol is owned locally, so an early return discards it. A false result
 * ends the run, while a file the user skips counts as handled.
 */
#include "ui/symbol/SymbolFileImport.h"

#include "compiler/blocks/TOSymbol.h"
#include "core/ActiveDocumentSeam.h"
#include "core/DDataField.h"
#include "core/ProjectAccessors.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/lists/DSymbol.h"
#include "objects/lists/DSymbolContainer.h"
#include "platform/CodePage.h"
#include "platform/SettingsStore.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "terminal/BuiltInSymbol.h"
#include "terminal/Terminal.h"
#include "ui/dialogs/CDiaColorRes.h"
#include "ui/dialogs/CDiaProgress.h"
#include "ui/dialogs/CPreviewFileDialog.h"
#include "ui/dialogs/CSymbolAlreadyExistDlg.h"
#include "ui/dialogs/CSymbolNameDlg.h"
#include "ui/shell/GeneralSettings.h"
#include "ui/shell/TextCodec.h"
#include "ui/shell/ViewOpening.h"
#include "ui/symbol/BuiltInSymbolName.h"

#include <QDate>
#include <QFileInfo>
#include <QStringList>

#include <memory>
#include <optional>

namespace td {

namespace {

constexpr uint32_t kReading = 650;
constexpr uint32_t kFailedToLoad = 689;
constexpr uint32_t kBuiltInName = 685;
constexpr uint32_t kNewName = 720;
constexpr uint32_t kAlreadyExists = 776;
constexpr uint32_t kRename = 945;
constexpr uint32_t kTooLong = 984;
constexpr uint32_t kCouldNotOpen = 21304;
constexpr const char* kImportPath = "Symbols import path";
// Update hints: a symbol added, a symbol about to be replaced.
constexpr int32_t kImportedSymbolHint = 5;
constexpr int32_t kHintSymbolReplaced = 7;

struct Format {
    const char* description;
    const char* extension;
};

constexpr Format kFormats[] = {
    {"BMP - OS/2 or Windows Bitmap", "bmp"}, {"CMP - CMP", "cmp"},
    {"DCX - DCX", "dcx"},                    {"FPX - FPX", "fpx"},
    {"JPG Compliant", "jpg"},                {"MPT - MPT", "mpt"},
    {"PCD - Kodak Photo CD", "pcd"},         {"PCX - Zsoft Paintbrush", "pcx"},
    {"PNG - Portable Network Graphics", "png"}, {"TGA - Truevision Targa", "tga"},
    {"TIF - Tagged Image File Format", "tif"},
};

std::string NamePrompt()
{
    return LoadResString(kNewName) + ":";
}

// Asks for a name; none when the user cancelled.
std::optional<std::string> AskName(const std::string& caption, const std::string& name)
{
    CSymbolNameDlg dialog(caption, NamePrompt(), name);
    if (dialog.exec() != 1)
        return std::nullopt;
    return dialog.GetName();
}

// The name cut to the longest the model takes, confirmed by the user; as it is when it
// fits, none when the user cancelled.
std::optional<std::string> FittedName(const std::string& name, int32_t longest)
{
    // A limit of 0 or less means no limit; the import passes 0 when the terminal has no converter.
    if (longest <= 0 || int32_t(name.size()) <= longest)
        return name;
    return AskName(LoadResString(kTooLong), name.substr(0, size_t(longest)));
}

CSymbolAlreadyExistDlg::Result AskExisting(const std::string& name)
{
    std::string text = LoadResString(kAlreadyExists);
    // The message text is ANSI and the symbol name OEM, so the name is converted before it takes
    // the place of the marker.
    if (const size_t at = text.find("%1"); at != std::string::npos)
        text.replace(at, 2, OemToAnsi(name));
    CSymbolAlreadyExistDlg dialog(text);
    return CSymbolAlreadyExistDlg::Result(dialog.exec());
}

} // namespace

QString SymbolFileImport::GraphicFilesFilter()
{
    QStringList patterns;
    QStringList filters;
    for (const Format& format : kFormats) {
        const QString pattern = QStringLiteral("*.") + format.extension;
        patterns << pattern;
        filters << QStringLiteral("%1 (%2)").arg(format.description, pattern);
    }
    // The patterns gathered in the loop become a first entry that matches all the listed
    // extensions at once; Qt expects ";;" between the entries.
    filters.prepend(QStringLiteral("Graphic files (%1)").arg(patterns.join(' ')));
    return filters.join(QStringLiteral(";;"));
}

bool SymbolFileImport::Run(QWidget* parent)
{
    SettingsStore& settings = SettingsStore::Instance();
    CPreviewFileDialog files(true, {}, {}, m_settings.filter, parent);
    files.setWindowTitle("Import");
    files.setFileMode(QFileDialog::ExistingFiles);
    const QString folder = FromAnsi(settings.GetProfileString(kGeneralSettings, kImportPath));
    if (!folder.isEmpty())
        files.setDirectory(folder);
    if (files.exec() != QDialog::Accepted || files.selectedFiles().isEmpty())
        return false;
    const QStringList chosen = files.selectedFiles();
    // The folder is stored before the colour dialog opens, so it is remembered even when the user
    // cancels there.
    settings.WriteProfileString(kGeneralSettings, kImportPath, ToAnsi(QFileInfo(chosen.front()).absolutePath() + '/'));
    CDiaColorRes colours(parent);
    if (colours.exec() != 1)
        return false;
    const bool dither = colours.GetChoice() == 0;
    bool failed = false;
    {
        // The progress window lives only in this inner scope, so it is gone before the failure
        // message below appears.
        CDiaProgress progress(false);
        progress.SetText(LoadResString(kReading) + "...");
        progress.SetRange(chosen.size());
        progress.EnableCancel(true);
        progress.show();
        for (qsizetype index = 0; index < chosen.size() && !failed; ++index) {
            // The cancel button is looked at only after a file is finished, so a symbol is never
            // left half imported.
            failed = !ImportSymbolFile(chosen[index].toStdString(), dither);
            progress.SetPos(index);
            if (progress.IsCancelled())
                break;
        }
    }
    if (failed)
        GetUserPrompt().ShowMessage(LoadResString(kCouldNotOpen), {}, UserPrompt::Icon::Warning);
    return true;
}

bool SymbolFileImport::ImportSymbolFile(const std::string& path, bool dither)
{
    DSymbolContainer* library = GetSymbolContainer();
    TOSymbol* converter = GetTOSymbolForCurrentTerminal();
    if (!library)
        return false;
    auto symbol = std::make_unique<DSymbol>();
    // Where the terminal shows long names the file's name is the long name.
    const bool longNames = symbol->longName.IsSupported();
    // The questions below work on this reference, so the same code serves a long name and a short
    // one.
    DString& named = longNames ? static_cast<DString&>(symbol->longName) : symbol->name;
    // Only the last extension is dropped: "pump.v2.bmp" gives "pump.v2".
    std::string name = AnsiToOem(ToAnsi(QFileInfo(QString::fromStdString(path)).completeBaseName()));
    if (!longNames)
        name = DSymbol::SanitizeName(UpperOemText(name));
    const int32_t longest =
        !converter ? 0 : longNames ? converter->GetMaxLongNameLength() : converter->GetMaxNameLength(false);
    const std::optional<std::string> fitted = FittedName(name, longest);
    if (!fitted)
        return true;
    named.SetText(*fitted);
    if (longNames)
        symbol->name.SetText(symbol->MakeUniqueName(*fitted));
    else if (converter && converter->IsNameCaseInsensitive())
        symbol->name.MakeUpperOem();
    symbol->maskColor.SetValue(DSymbol::kNoMaskColor);
    // Loading comes before the questions about existing names, so a file that cannot be read never
    // costs the library the symbol it would have replaced.
    if (symbol->LoadFromFile(path, dither) != DSymbol::kLoaded) {
        GetUserPrompt().ShowMessage(LoadResString(kFailedToLoad), {}, UserPrompt::Icon::None);
        return false;
    }
    symbol->dateCreated.SetText(QDate::currentDate().toString(Qt::ISODate).toStdString());
    // Each new answer is tested again, until the name is no built-in one. Cancelling gives up this
    // file only, hence the true result.
    while (IsBuiltInSymbol(named.Get())) {
        const std::optional<std::string> other = AskName(LoadResString(kBuiltInName), named.Get());
        if (!other)
            return true;
        named.SetText(*other);
    }
    // A renamed symbol is looked up again, since the new name may be taken too. Cancelling the
    // rename leaves the name unchanged, so the next pass asks the same question again.
    for (;;) {
        DSymbol* existing = longNames ? library->FindSymbolByLongName(named.Get()) : library->FindSymbol(named.Get());
        if (!existing)
            break;
        const CSymbolAlreadyExistDlg::Result answer = AskExisting(named.Get());
        if (answer == CSymbolAlreadyExistDlg::Skip)
            return true;
        // The old symbol's short name is read, or the views are told about it, before Remove,
        // while the pointer still refers to a symbol in the library.
        if (answer == CSymbolAlreadyExistDlg::Overwrite) {
            // The objects that show the old symbol by its short name keep showing it.
            if (longNames)
                symbol->name.SetText(existing->name.Get());
            else
                UpdateAllViewsOfActiveDoc(m_settings.sender, kHintSymbolReplaced, existing);
            library->Remove(existing);
            break;
        }
        if (const std::optional<std::string> other = AskName(LoadResString(kRename), named.Get()))
            named.SetText(*other);
    }
    // Ownership leaves the smart pointer here; the plain pointer is kept because the update hint
    // below still has to name the new symbol.
    DSymbol* added = symbol.release();
    library->AddTail(added);
    if (DBlockContainer* blocks = GetBlockContainer())
        blocks->FitObjectsToScreen();
    UpdateAllViewsOfActiveDoc(m_settings.sender, kImportedSymbolHint, added);
    SetActiveDocModified(true);
    return true;
}

} // namespace td
