#pragma once
// "Port selections": on which of the terminal's ports each function runs (printer,
// no-protocol mode, tools, controllers 1 and 2, transparent mode, network, two TCP/IP
// connections, modem and the keyboard network), one list per function. Each choice moves
// the functions that can no longer share the chosen port, in a working copy that belongs
// to no project; OK writes the copy into the project's selection, sets the serial line of
// a port a TCP/IP connection newly takes and switches the transparent-mode service on
// exactly when transparent mode now shares a TCP/IP connection's port. Cancel leaves the
// project as it was.

#include "setup/DPortSel.h"
#include "ui/dialogs/CDiaGeneral.h"

#include <array>
#include <cstdint>

class QComboBox;
class QLabel;

namespace td {

class CDiaSetupPortSelection : public CDiaGeneral {
public:
    static constexpr int32_t kRows = DPortSel::kFieldCount;

    explicit CDiaSetupPortSelection(QWidget* parent = nullptr);

    void OnInitItems() override;
    bool Validate() override;
    void StoreToProject() override;

    // The row's list was chosen from: the copy takes the port, its conflicts resolved,
    // and every list shows the result.
    void ApplyChoice(int32_t row);
    const DPortSel& GetWorkingCopy() const { return m_copy; }

private:
    DPortSel::PortField& field(int32_t row);
    // Every supported function takes the port its list shows.
    void readLists();

    DPortSel m_copy;
    std::array<QLabel*, kRows> m_labels;
    std::array<QComboBox*, kRows> m_lists;
};

} // namespace td
