#pragma once
// "I/O change": moves the project's signal references from one address, or from a range
// of addresses, onto another, in the whole project or in the objects selected in the
// active view, each change confirmed or all at once. Start runs one change and the dialog
// stays open for the next; its fields stay as they were.
//
// The references are written into the project at once. A run that changed any marks the
// document modified, and the dialog then ends with OK whichever way it is left, so that
// its command tells the views that signals changed.

#include "core/fields/DIOValue.h"
#include "driverhost/CRefIOTable.h"
#include "ui/dialogs/CDiaGeneral.h"
#include "ui/dialogs/IOAddressEntry.h"

#include <cstdint>
#include <string>

class QCheckBox;
class QRadioButton;

namespace td {

class CDiaIOChange : public CDiaGeneral {
    Q_OBJECT
public:
    enum ItemId : int32_t {
        kScopeGroup = 810,
        kWholeProject = 702,
        kSelectedObjects = 703,
        kModeGroup = 811,
        kSingle = 704,
        kRange = 705,
        kFromCaption = 816,
        kFromAddress = 808,
        kFromBrowse = 812,
        kFromName = 814,
        kEndCaption = 152,
        kEndAddress = 1002,
        kEndBrowse = 340,
        kEndName = 143,
        kToCaption = 817,
        kToAddress = 809,
        kToBrowse = 813,
        kToName = 815,
        kConfirmEach = 706,
        kStart = 1,
        kExit = 2
    };

    explicit CDiaIOChange(QWidget* parent = nullptr);

    static void Register();

    void OnInitItems() override;
    bool Validate() override;
    // Collects the references and runs the change.
    void StoreToProject() override;

protected:
    // Start: the change runs and the dialog stays open.
    void OnOK() override;
    // Exit.
    void OnCancel() override;

private:
    void showMode();
    // The entry's address is there and its driver accepts it.
    static bool holdsValidAddress(IOAddressEntry& entry);
    static bool refuse(const std::string& message, QWidget* focus);
    // To moved on by the length of the range From to End is an address.
    bool targetRangeFits() const;

    QRadioButton* m_whole;
    QRadioButton* m_selected;
    QRadioButton* m_single;
    QRadioButton* m_range;
    QCheckBox* m_confirmEach;
    DIOValue m_from;
    DIOValue m_end;
    DIOValue m_to;
    IOAddressEntry m_fromEntry;
    IOAddressEntry m_endEntry;
    IOAddressEntry m_toEntry;
    CRefIOTable m_table;
    // A run changed at least one reference.
    bool m_changed = false;
};

} // namespace td
