#pragma once
// Block templates: one block of a project saved in a file of its own, a complete project
// in the project text format for the current project's terminal model and drivers holding
// that block and the symbols its objects show, so that it can be loaded into a block of
// another project. A group template is the same file around a graphic block that holds
// one group.

#include <filesystem>
#include <memory>

namespace td {

class DBlock;
class DProject;

enum class TemplateResult {
    Ok,
    // The file does not exist (nothing to say).
    Missing,
    // "The template is not readable!"
    NotReadable,
    // The file does not begin with the edition's header line (nothing to say).
    NoHeaderLine,
    // "The template was not valid!": its content cannot be read, it holds no block, or it
    // holds a graphic block and the current terminal has none.
    NotValid,
    // The file could not be written; the previous file is unchanged.
    WriteFailed,
};

// Writes the block of the current project to path as a template.
TemplateResult ExportBlockTemplate(const DBlock& block, const std::filesystem::path& path);
// Reads the template at path into a new block for the current project (its header, its
// objects with their addresses converted to the current driver and fitted to the current
// terminal when the template was made for others), and copies the symbols its objects
// show into the current project where it has none of that name. imported is set on Ok.
TemplateResult ImportBlockTemplate(const std::filesystem::path& path, std::unique_ptr<DBlock>& imported);

} // namespace td
