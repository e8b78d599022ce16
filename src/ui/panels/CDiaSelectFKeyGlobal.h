#pragma once
// Asks which free global function key of the project a new jump between two blocks uses.

#include "ui/dialogs/CDiaGeneral.h"
#include "ui/panels/KeyRadios.h"

#include <cstdint>

namespace td {

class DBlock;
class DProject;
class Terminal;

class CDiaSelectFKeyGlobal : public CDiaGeneral {
    Q_OBJECT
public:
    // The target block is the caller's matter: the key jumps to it.
    CDiaSelectFKeyGlobal(DProject& project, DBlock* targetBlock, Terminal& terminal, QWidget* parent = nullptr);

    // The chosen key after OK; 1 before.
    int32_t GetChosenKey() const { return m_chosenKey; }

    void OnInitItems() override;
    void StoreToProject() override;

private:
    DProject& m_project;
    Terminal& m_terminal;
    int32_t m_chosenKey = 1;
    KeyRadioArray m_radios{};
};

} // namespace td
