#pragma once
// "Block manager settings": the pages Block, Reference and Edit on a copy of the diagram's
// settings, without Apply. OK copies the pages' values back into the copy, which the
// caller then takes; Cancel leaves it as it was.

#include "project/diagram/BlockDiagram.h"
#include "ui/dialogs/CPropertySheetGeneral.h"

namespace td {

class CPtyPgBlockDiagramBlock;
class CPtyPgBlockDiagramEdit;
class CPtyPgBlockDiagramReference;

class CDiaBlockDiagramSettings : public CPropertySheetGeneral {
public:
    CDiaBlockDiagramSettings(const BlockDiagram::Settings& settings, QWidget* parent = nullptr);

    const BlockDiagram::Settings& GetSettings() const { return m_settings; }
    CPtyPgBlockDiagramBlock& GetBlockPage() const { return *m_block; }
    CPtyPgBlockDiagramReference& GetReferencePage() const { return *m_reference; }
    CPtyPgBlockDiagramEdit& GetEditPage() const { return *m_edit; }

    bool StoreObject(bool final) override;

private:
    BlockDiagram::Settings m_settings;
    CPtyPgBlockDiagramBlock* m_block;
    CPtyPgBlockDiagramReference* m_reference;
    CPtyPgBlockDiagramEdit* m_edit;
};

} // namespace td
