#pragma once
// The node entry chooser of the PiC settings pages: "MMC/PiC no:" with its spin picks the
// entry whose "Node ID:" and "Check sum:" are shown and edited. Changing the entry, by the
// spin or by a number typed into the edit (taken when the edit loses the focus), first runs
// the page's test and stops when it fails; then the shown values go into the old entry and
// the entry moves by the step, wrapping from the last entry to the first and back; a number
// further off is ignored.

#include "PicNodeEntries.h"

#include <QObject>

#include <functional>
#include <vector>

class CLdSpinButton;
class QGridLayout;
class QLineEdit;
class QString;
class QWidget;

namespace td {

struct PicEntryControls {
    int number;
    int spin;
    int node;
    int checksum;
};

class CPicEntryStepper : public QObject {
public:
    // pageTest checks the page's other values (and tells the user); the node id and checksum
    // are checked here.
    CPicEntryStepper(QWidget* page, const PicEntryControls& ids, std::vector<PicNodeEntry> entries,
                     std::function<bool()> pageTest);

    // Lays out "MMC/PiC no:" with the spin, "Node ID:" and "Check sum:" from the row on.
    void AddRows(QGridLayout* grid, int firstRow) const;

    // Reads the shown node id (0 to 255) and checksum (0 to 65535) into the shown entry;
    // false, telling the user, when one is refused.
    bool TakeShown();
    const std::vector<PicNodeEntry>& Entries() const { return m_entries; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Step(int step);
    void TakeTypedNumber();
    void Show();

    std::vector<PicNodeEntry> m_entries;
    std::function<bool()> m_pageTest;
    int m_shown = 0; // 0-based
    QLineEdit* m_number;
    CLdSpinButton* m_spin;
    QLineEdit* m_node;
    QLineEdit* m_checksum;
};

// A labelled edit box in a row of a page's grid, the spin (if any) beside it.
void PicAddEditRow(QGridLayout* grid, int row, const QString& caption, QLineEdit* edit, QWidget* spin = nullptr);

} // namespace td
