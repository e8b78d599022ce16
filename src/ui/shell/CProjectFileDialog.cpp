/*
 * Sets up a file dialog from a table of project file types and, when it is accepted, stores the
 * chosen folder in the main project object. The constructor picks the fitting table rows once,
 * then uses them first for the allowed extensions and, after the flags are set, for the filters.
 * The start folder and the proposed name both come from the path passed in.
 */
#include "ui/shell/CProjectFileDialog.h"

#include "core/ProjectAccessors.h"
#include "platform/TextCompare.h"
#include "project/DMain.h"
#include "terminal/Terminal.h"
#include "ui/shell/CKDWinApp.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/ShellAccessors.h"

#include <filesystem>

namespace td {

namespace {

// One row of the table: isEdition is a plain function, while isBrand is a member pointer and needs
// a Terminal to be called on.
struct ProjectFileType {
    const char* extension;
    const char* filterText;
    const char* pattern;
    bool (*isEdition)();
    bool (Terminal::*isBrand)();
};

constexpr ProjectFileType kTypes[] = {
    {".kda", "Vendra Project File (*.kda)", "*.kda", &CKDWinApp::IsVendraEdition, &Terminal::IsBrandZev},
    {".hna", "TAVIRO PROG Project File (*.hna)", "*.hna", &CKDWinApp::IsTaviroEdition, &Terminal::IsBrandTaviro},
    {".wya", "WYWIN Project File (*.wya)", "*.wya", &CKDWinApp::IsWyEdition, &Terminal::IsBrandWy},
    {".lra", "Lumira Builder Project File (*.lra)", "*.lra", &CKDWinApp::IsLrEdition, &Terminal::IsBrandLr},
    {".vna", "VONN HMI-Programmer Project File (*.vna)", "*.vna", &CKDWinApp::IsVonnEdition,
     &Terminal::IsBrandVonn},
    {".krp", "KRT Builder Project File (*.krp)", "*.krp", &CKDWinApp::IsKrtEdition, &Terminal::IsBrandKrt},
    {".hnr", "HN Programmer Project File (*.hnr)", "*.hnr", &CKDWinApp::IsHnEdition, &Terminal::IsBrandHn},
};

} // namespace

CProjectFileDialog::CProjectFileDialog(const std::string& path, const std::string& initialFolder, uint32_t titleId,
                                       bool open, uint32_t flags, QWidget* parent)
    : CKDFileDialog(open, {}, {}, HideReadOnly | OverwritePrompt, parent ? parent : GetMainFrame())
{
    SetTitleFromString(titleId);
    Terminal* terminal = GetCurrentTerminal();
    std::vector<const ProjectFileType*> included;
    for (const ProjectFileType& type : kTypes) {
        // A type gets in by its edition, when saving by the current terminal's brand, or when
        // opening in the Kd edition, which admits every row. The null test on terminal must come
        // before the member call.
        if (type.isEdition() || (!open && terminal && (terminal->*type.isBrand)()) ||
            (open && CKDWinApp::IsKdEdition())) {
            included.push_back(&type);
            AddAllowedExtension(type.extension);
        }
    }
    AddFlags(flags | HideReadOnly | OverwritePrompt | NoChangeDir);
    for (const ProjectFileType* type : included)
        AddFilter(type->filterText, type->pattern, true);
    // A proposed name without a folder starts in the project directory, as every open does.
    const bool nameOnly = EqualsNoCase(std::filesystem::path(path).filename().string(), path);
    // "plant.kda" equals its own file name and starts in initialFolder; "/work/plant.kda" does
    // not, so a save starts from that path. An empty path also counts as a bare name.
    if (open || nameOnly)
        SetInitialDir(initialFolder);
    else
        SetInitialDirFromPath(path);
    if (!path.empty())
        SetFileName(std::filesystem::path(path).filename().string());
    SelectFilter(1);
}

void CProjectFileDialog::done(int result)
{
    if (result == QDialog::Accepted) {
        // Stored before the base class's done runs; without a main object the folder is not kept.
        if (DMain* main = GetMain())
            main->projectDir = GetChosenFolder();
    }
    CKDFileDialog::done(result);
}

} // namespace td
