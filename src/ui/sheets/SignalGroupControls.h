#pragma once
// The controls of a signal on an object page: a caption, the address edit, the "I/O"
// button, the index-register combo, the data type combo (only on models with loadable
// drivers) and the signal name; each but the address and the button is optional. They
// are attached to the sheet's I/O address group for one field.

#include <cstdint>
#include <span>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace td {

class CIOButton;
class CPropertyPageGeneral;
class DIOValue;
class IOAddressEntry;
class PageValidationResult;

struct SignalGroupIds {
    // 0 for a control the group does not have.
    int32_t caption = 0;
    int32_t address = 0;
    int32_t browse = 0;
    int32_t index = 0;
    int32_t datatype = 0;
    int32_t name = 0;
    // The data type combo is made on every model; otherwise only where the model loads
    // drivers.
    bool datatypeOnEveryModel = false;
};

class SignalGroupControls {
public:
    // Makes the controls on the grid's row (and the name on the next row), children of page;
    // caption is the caption's text.
    void Create(QWidget* page, QGridLayout& grid, int row, const SignalGroupIds& ids, const char* caption);
    // Attaches the entry to the controls and the field and shows the field.
    void Attach(IOAddressEntry& entry, DIOValue* field) const;

    QLabel* Caption() const { return m_caption; }
    QLineEdit* Address() const { return m_address; }
    QComboBox* Datatype() const { return m_datatype; }

private:
    QLabel* m_caption = nullptr;
    QLineEdit* m_address = nullptr;
    CIOButton* m_browse = nullptr;
    QComboBox* m_index = nullptr;
    QComboBox* m_datatype = nullptr;
    QLineEdit* m_name = nullptr;
};

// One signal group of a page's check: its entry, the field it edits, and whether the check
// tests its address (a group the terminal does not offer is stored but not tested).
struct SignalCheck {
    IOAddressEntry* entry;
    DIOValue* field;
    bool tested = true;
};

// The check of a page's signal groups on OK, whether or not the page was shown: a page
// without controls first attaches each group to its field alone. Every group stores its
// controls into its field, then the tested groups' addresses are checked in order, with the
// group's own message or without; the first refused group is stored again and names its
// address edit as the failing control.
bool CheckSignalGroups(const CPropertyPageGeneral& page, std::span<const SignalCheck> groups, bool withMessages,
                       PageValidationResult& result);

} // namespace td
