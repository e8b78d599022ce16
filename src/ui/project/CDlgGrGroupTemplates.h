#pragma once
// The group template ("library") file dialog: saves a group of graphic objects as a
// template when it is given a group with members, and otherwise loads a template whose
// objects the caller inserts into its graphic block. The group travels in a temporary
// graphic block of its own; the folder of the last group template is remembered apart
// from that of block templates.

#include "ui/project/CDlgBlockTemplates.h"

#include <memory>

namespace td {

class DGrGroup;
class DGraphicBlock;
class GraphBlockEditor;

class CDlgGrGroupTemplates : public CDlgBlockTemplates {
    Q_OBJECT
public:
    // group: the group to save; null or without members: a template is loaded.
    explicit CDlgGrGroupTemplates(const DGrGroup* group, QWidget* parent = nullptr);
    ~CDlgGrGroupTemplates() override;

protected:
    std::string InitFileName() override;
    bool Export(const std::filesystem::path& path) override;
    bool Import(const std::filesystem::path& path) override;

private:
    DGraphicBlock& temporary() const;

    std::unique_ptr<DGrGroup> m_groupCopy;
};

// The library command of a graphic block editor: with exactly one group selected that
// group is saved as a template (null is answered); otherwise a template is loaded and its
// block is answered for the editor to paste (null when nothing was loaded).
std::unique_ptr<DBlock> RunGroupTemplateCommand(GraphBlockEditor& editor, QWidget* parent);

} // namespace td
