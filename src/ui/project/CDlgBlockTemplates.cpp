/*
 * Decides from the block's parent whether to save or to open, sets up the file dialog to match and
 * carries out the export or import after the user accepts. DoModal drives this: it proposes a
 * name, runs the dialog and calls Export or Import, which are virtual so that a derived dialog can
 * handle another kind of template. The outcome is kept in flags and in the imported block, apart
 * from the dialog result. Remembered folders are shared by all instances.
 */
#include "ui/project/CDlgBlockTemplates.h"

#include "core/ProjectAccessors.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "platform/CodePage.h"
#include "platform/Files.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "project/BlockTemplates.h"
#include "terminal/EditionTables.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/WaitCursor.h"

#include <cctype>

namespace td {

namespace {

constexpr int32_t kBlockFilter = 1;
constexpr int32_t kBlockExtension = 2;
constexpr uint32_t kNotReadable = 699;
constexpr uint32_t kNotValid = 17492;
constexpr uint32_t kSaveFailed = 61698;
constexpr uint32_t kFlags =
    CKDFileDialog::OverwritePrompt | CKDFileDialog::HideReadOnly | CKDFileDialog::PathMustExist;

// The comparison is by identity of the container, so a block of another container, a null block or
// having no current container all lead to the open dialog.
bool inProject(const DBlock* block)
{
    DBlockContainer* blocks = GetBlockContainer();
    return block && blocks && block->GetParent() == blocks;
}

// "HN Template (*.hnt)|*.hnt||": the description and the pattern.
std::pair<std::string, std::string> splitFilter(const std::string& filter)
{
    // Without a bar the whole text is the description and the pattern stays empty.
    const size_t bar = filter.find('|');
    if (bar == std::string::npos)
        return {filter, {}};
    const size_t end = filter.find('|', bar + 1);
    // In the example the first bar is at 19 and the second at 25, so 25 - 19 - 1 = 5 characters
    // are taken: "*.hnt". Without a second bar, npos as the count takes the rest.
    return {filter.substr(0, bar), filter.substr(bar + 1, end == std::string::npos ? end : end - bar - 1)};
}

std::string folderOrProgram(const std::string& folder)
{
    return folder.empty() ? ProgramDirectory().string() : folder;
}

} // namespace

std::string SymbolNameCharacters(const std::string& ansi)
{
    std::string kept;
    for (const char c : ansi) {
        // The cast comes first because isalnum is undefined for negative values, which bytes from
        // 0x80 up have where char is signed.
        const auto byte = static_cast<unsigned char>(c);
        // Ä, Å and Ö of the ANSI code page.
        if (std::isalnum(byte) || c == '_' || byte == 0xC4 || byte == 0xC5 || byte == 0xD6)
            kept += c;
    }
    return kept;
}

std::string& CDlgBlockTemplates::BlockTemplateFolder()
{
    // Returned by reference so that callers can both read and assign it; it starts empty and lasts
    // until the program ends.
    static std::string folder;
    return folder;
}

std::string& CDlgBlockTemplates::GroupTemplateFolder()
{
    static std::string folder;
    return folder;
}

// The mode is fixed here once: a later change of the block's parent does not turn an open dialog
// into a save dialog.
CDlgBlockTemplates::CDlgBlockTemplates(DBlock* block, QWidget* parent)
    : CDlgBlockTemplates(block, nullptr, inProject(block), kBlockFilter, kBlockExtension, {}, BlockTemplateFolder(),
                         parent)
{
}

CDlgBlockTemplates::CDlgBlockTemplates(std::unique_ptr<DBlock> owned, bool save, int32_t filterString,
                                       int32_t extensionString, const std::string& fileName,
                                       const std::string& folder, QWidget* parent)
    : CDlgBlockTemplates(nullptr, std::move(owned), save, filterString, extensionString, fileName, folder, parent)
{
}

// m_owned is declared before m_block, so it already holds the block when m_block is taken from it;
// the parameter is empty after the move. An existing file is demanded only for opening, since a
// save may name a new one.
CDlgBlockTemplates::CDlgBlockTemplates(DBlock* block, std::unique_ptr<DBlock> owned, bool save, int32_t filterString,
                                       int32_t extensionString, const std::string& fileName,
                                       const std::string& folder, QWidget* parent)
    : CKDFileDialog(!save, GetEditionString(extensionString), fileName,
                    kFlags | (save ? 0u : static_cast<uint32_t>(CKDFileDialog::FileMustExist)), parent),
      m_owned(std::move(owned)), m_block(m_owned ? m_owned.get() : block), m_save(save)
{
    const auto [description, pattern] = splitFilter(GetEditionString(filterString));
    AddFilter(description, pattern, true);
    // The edition string has no leading dot, so one is put in front.
    AddAllowedExtension("." + GetEditionString(extensionString));
    SetInitialDir(folderOrProgram(folder));
}

CDlgBlockTemplates::~CDlgBlockTemplates() = default;

std::string CDlgBlockTemplates::InitFileName()
{
    // The block's name is stored in OEM codes, while SymbolNameCharacters compares ANSI bytes, so
    // the conversion must come before the filtering.
    return m_block ? OemToAnsi(m_block->name.Get()) : std::string();
}

void CDlgBlockTemplates::proposeName()
{
    std::string proposed = InitFileName();
    // Without a block the file name given to the constructor stays in place.
    if (!m_block)
        return;
    // An open dialog proposes the name unfiltered; only a save drops characters such as the colon
    // and blank in "Main: Start".
    if (m_save)
        proposed = SymbolNameCharacters(proposed);
    SetFileNameText(proposed);
}

int CDlgBlockTemplates::DoModal()
{
    // Done here and not in the constructor, where a virtual call would not reach a derived
    // InitFileName.
    proposeName();
    const int result = exec();
    if (result != QDialog::Accepted)
        return result;
    // The path is read only after acceptance; a cancelled dialog leaves both result flags as they
    // were.
    const std::filesystem::path path = GetPathName();
    if (m_save)
        m_exported = Export(path);
    else
        m_imported = Import(path);
    // Says only how the dialog was closed. It is Accepted even when the export or import failed,
    // so callers have to ask IsExported or IsImported.
    return result;
}

bool CDlgBlockTemplates::Export(const std::filesystem::path& path)
{
    if (!m_block)
        return false;
    TemplateResult result;
    {
        // The inner block ends the palette suspension and the wait cursor before a failure message
        // can appear.
        ToolPaletteSuspension palettes(GetMainFrame());
        WaitCursor wait;
        result = ExportBlockTemplate(*m_block, path);
    }
    if (result != TemplateResult::Ok) {
        GetUserPrompt().ShowMessage(LoadResString(kSaveFailed) + "\n" + path.string(), {}, UserPrompt::Icon::Warning);
        return false;
    }
    // Remembered only after a successful write, so a failed attempt does not change where the next
    // dialog starts.
    BlockTemplateFolder() = path.parent_path().string();
    return true;
}

bool CDlgBlockTemplates::Import(const std::filesystem::path& path)
{
    // The new block lands in m_importedBlock and stays owned by the dialog until TakeImportedBlock
    // moves it out.
    const TemplateResult result = ImportBlockTemplate(path, m_importedBlock);
    if (result == TemplateResult::NotReadable)
        GetUserPrompt().ShowMessage(LoadResString(kNotReadable), {}, UserPrompt::Icon::None);
    else if (result == TemplateResult::NotValid)
        GetUserPrompt().ShowMessage(LoadResString(kNotValid), {}, UserPrompt::Icon::Warning);
    // Results other than the two handled above also end here, without a message. The folder is
    // left alone in all these cases.
    if (result != TemplateResult::Ok)
        return false;
    BlockTemplateFolder() = path.parent_path().string();
    return true;
}

} // namespace td
