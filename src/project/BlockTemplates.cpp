#include "project/BlockTemplates.h"

#include "core/ActiveDocumentSeam.h"
#include "core/ProjectAccessors.h"
#include "core/fields/RefinementKinds.h"
#include "driverhost/CDriverSelection.h"
#include "objects/blocks/BlockObjectWalk.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/graphics/DGrGroup.h"
#include "objects/lists/DSymbol.h"
#include "objects/lists/DSymbolContainer.h"
#include "platform/Exceptions.h"
#include "project/DProject.h"
#include "project/ProjectFile.h"
#include "terminal/EditionTables.h"
#include "terminal/Terminal.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <string>
#include <vector>

namespace td {

namespace {

constexpr int32_t kHeaderLineString = 12;
constexpr size_t kHeaderProbeLength = 254;

DBlockContainer* blocksOf(DProject& project)
{
    return dynamic_cast<DBlockContainer*>(project.GetPart(DProject::Part::Blocks));
}

DSymbolContainer* symbolsOf(DProject& project)
{
    return dynamic_cast<DSymbolContainer*>(project.GetPart(DProject::Part::Symbols));
}

// The names of the symbols the block's objects show, each once.
std::vector<std::string> shownSymbols(DBlock& block)
{
    std::vector<std::string> names;
    ForEachListedObject(block, [&names](DBase& object) {
        ForEachFieldOfKind(object, FieldKind::Symbol, [&names](DDataField& field) {
            std::string name;
            field.GetText(name);
            if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(name);
        });
    });
    return names;
}

// Copies the named symbols of from into to where to has none of that name and the name is
// no built-in symbol of to's terminal; to's own symbols stay as they are.
void copySymbols(const std::vector<std::string>& names, DProject& from, DProject& to)
{
    DSymbolContainer* source = symbolsOf(from);
    DSymbolContainer* target = symbolsOf(to);
    if (!source || !target)
        return;
    CurrentProjectScope current(&to);
    for (const std::string& name : names) {
        const BuiltInSymbol* builtIn = nullptr;
        if (to.GetTerminal() && to.GetTerminal()->FindBuiltInSymbol(name.c_str(), builtIn))
            continue;
        DSymbol* symbol = source->FindSymbol(name);
        if (symbol && !target->FindSymbol(name))
            target->AddSymbol(*symbol);
    }
}

// The first block of a read template that the file holds: the reader adds the system
// blocks of the model, which a template never holds (the header dialog offers no
// template of them).
DBlock* templateBlock(DProject& project)
{
    DBlockContainer* blocks = blocksOf(project);
    Terminal* terminal = project.GetTerminal();
    if (!blocks || !terminal)
        return nullptr;
    DContainer::Position at;
    for (DBase* child = blocks->GetFirst(at); child; child = blocks->GetNext(at)) {
        auto* block = static_cast<DBlock*>(child);
        if (!block->IsSystemBlock() && !terminal->IsSystemBlockNo(block->GetNo()))
            return block;
    }
    return nullptr;
}

bool beginsWithHeaderLine(const std::filesystem::path& path, const std::string& header, bool& readable)
{
    std::ifstream in(path, std::ios::binary);
    readable = static_cast<bool>(in);
    if (!readable)
        return false;
    std::string start(kHeaderProbeLength, '\0');
    in.read(start.data(), static_cast<std::streamsize>(start.size()));
    start.resize(static_cast<size_t>(in.gcount()));
    if (header.empty() || start.size() < header.size())
        return false;
    return std::equal(header.begin(), header.end(), start.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

// The model and the driver selection of controller 1 of a project.
struct TemplateContext {
    explicit TemplateContext(const DProject& project) { project.GetDriverSelection(&model, &driver, 1); }
    int32_t model = -1;
    CDriverSelection driver;
};

// While a template's temporary project is built or read, the user's document is not the
// active one: that project's changes are not the document's.
class DocumentDetached {
public:
    DocumentDetached() : m_previous(SetActiveDocument(nullptr)) {}
    ~DocumentDetached() { SetActiveDocument(m_previous); }
    DocumentDetached(const DocumentDetached&) = delete;
    DocumentDetached& operator=(const DocumentDetached&) = delete;

private:
    ActiveDocument* m_previous;
};

} // namespace

TemplateResult ExportBlockTemplate(const DBlock& block, const std::filesystem::path& path)
{
    DProject* current = GetCurrentProject();
    if (!current)
        return TemplateResult::WriteFailed;
    int32_t model = 0;
    CDriverSelection driver1, driver2;
    current->GetDriverSelection(&model, &driver1, 1);
    current->GetDriverSelection(&model, &driver2, 2);
    try {
        DocumentDetached detached;
        std::unique_ptr<DProject> file = DProject::MakeReadTarget();
        CurrentProjectScope scope(file.get());
        if (!file->SetTerminalAndDrivers(model, &driver1, &driver2) || !file->CreateParts(1))
            return TemplateResult::WriteFailed;
        DBlockContainer* blocks = blocksOf(*file);
        DBlock* copy = blocks ? blocks->CreateBlockWithHeader(block.GetNo(), block.IsGraphicBlock(), block) : nullptr;
        if (!copy)
            return TemplateResult::WriteFailed;
        blocks->RemoveChildrenIf([copy](DBase& child) { return &child != copy; });
        copy->CopyFrom(block);
        if (copy->IsGraphicBlock())
            copySymbols(shownSymbols(*copy), *current, *file);
        if (!WriteProjectFile(*file, path))
            return TemplateResult::WriteFailed;
    } catch (const std::exception&) {
        // The writer keeps the previous file whole when it fails.
        return TemplateResult::WriteFailed;
    }
    return TemplateResult::Ok;
}

TemplateResult ImportBlockTemplate(const std::filesystem::path& path, std::unique_ptr<DBlock>& imported)
{
    DProject* current = GetCurrentProject();
    std::error_code error;
    if (!current || !std::filesystem::is_regular_file(path, error))
        return TemplateResult::Missing;
    bool readable = false;
    if (!beginsWithHeaderLine(path, GetEditionString(kHeaderLineString), readable))
        return readable ? TemplateResult::NoHeaderLine : TemplateResult::NotReadable;

    std::unique_ptr<DProject> file;
    try {
        DocumentDetached detached;
        file = DProject::MakeReadTarget();
        CurrentProjectScope scope(file.get());
        if (!file->CreateParts(1) || !ReadProjectFile(*file, path))
            return TemplateResult::NotValid;
    } catch (const std::exception&) {
        return TemplateResult::NotValid;
    }
    DBlock* read = templateBlock(*file);
    if (!read)
        return TemplateResult::NotValid;
    Terminal* terminal = current->GetTerminal();
    if (read->IsGraphicBlock() && (!terminal || !terminal->GetTOGraphicBlock()))
        return TemplateResult::NotValid;

    std::unique_ptr<DBase> made = read->CreateNew();
    std::unique_ptr<DBlock> block(static_cast<DBlock*>(made.release()));
    block->CopyHeaderFrom(*read);
    block->ApplyColorScheme();
    block->CopyFrom(*read);
    // Groups are laid out from their own rectangles from here on: one that does not span its
    // members would move them.
    DContainer::Position at;
    for (DBase* child = block->GetFirst(at); child; child = block->GetNext(at))
        if (auto* group = dynamic_cast<DGrGroup*>(child))
            group->FitToMembers();
    const TemplateContext written(*file);
    const TemplateContext here(*current);
    const bool sameModel = written.model == here.model;
    if (!sameModel || written.driver != here.driver) {
        SetPreviousPlcDriver(file->GetPlcDriver(1));
        SetPreviousTerminal(file->GetTerminal());
        block->ConvertIOToNewDriver();
        // A template of this very model keeps what it holds: only its addresses convert.
        if (!sameModel)
            block->OnTerminalChange(true);
        SetPreviousPlcDriver(nullptr);
        SetPreviousTerminal(nullptr);
    }
    if (block->IsGraphicBlock())
        copySymbols(shownSymbols(*read), *file, *current);
    imported = std::move(block);
    return TemplateResult::Ok;
}

} // namespace td
