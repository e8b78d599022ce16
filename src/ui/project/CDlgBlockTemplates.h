#pragma once
// The block template file dialog: a save dialog for a block of the current project, which
// it writes as a template, and an open dialog otherwise, which reads a template into a new
// block for the caller. It proposes the block's name as file name (in a save only the
// characters a symbol name may hold), accepts only the template extension and remembers
// the folder of the last template for the program's run.

#include "ui/shell/CKDFileDialog.h"

#include <filesystem>
#include <memory>
#include <string>

namespace td {

class DBlock;

class CDlgBlockTemplates : public CKDFileDialog {
    Q_OBJECT
public:
    // block: the block to save when it is one of the current project's blocks, else the
    // block whose place a loaded template takes (its name is proposed); may be null.
    explicit CDlgBlockTemplates(DBlock* block, QWidget* parent = nullptr);
    ~CDlgBlockTemplates() override;

    // The file dialog; after OK the template is saved or loaded.
    int DoModal();
    bool IsSaving() const { return m_save; }
    bool IsExported() const { return m_exported; }
    bool IsImported() const { return m_imported; }
    // The loaded block, handed to the caller.
    std::unique_ptr<DBlock> TakeImportedBlock() { return std::move(m_importedBlock); }

    // The folders remembered for block and group templates; empty: the program's folder.
    static std::string& BlockTemplateFolder();
    static std::string& GroupTemplateFolder();

protected:
    // The dialog of one kind of template on a block the dialog owns: its filter and
    // extension strings of the edition table, its file name and its remembered folder.
    CDlgBlockTemplates(std::unique_ptr<DBlock> owned, bool save, int32_t filterString, int32_t extensionString,
                       const std::string& fileName, const std::string& folder, QWidget* parent);

    // The name the dialog proposes; the block's name.
    virtual std::string InitFileName();
    virtual bool Export(const std::filesystem::path& path);
    virtual bool Import(const std::filesystem::path& path);

    DBlock* GetBlock() const { return m_block; }
    std::unique_ptr<DBlock>& ImportedBlock() { return m_importedBlock; }

private:
    // The block is the owned one when one is given.
    CDlgBlockTemplates(DBlock* block, std::unique_ptr<DBlock> owned, bool save, int32_t filterString,
                       int32_t extensionString, const std::string& fileName, const std::string& folder,
                       QWidget* parent);
    void proposeName();

    std::unique_ptr<DBlock> m_owned;
    DBlock* m_block;
    bool m_save;
    bool m_exported = false;
    bool m_imported = false;
    std::unique_ptr<DBlock> m_importedBlock;
};

// The characters of a name that a symbol name may hold (letters, digits, "_", "Ä", "Å"
// and "Ö" of the ANSI code page), the others dropped: "Main: Start" gives "MainStart".
std::string SymbolNameCharacters(const std::string& ansi);

} // namespace td
