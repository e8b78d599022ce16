#pragma once
// The "Property" tab of the dynamics page: the object's properties (colours, limits,
// visibility, ...) that a signal sets on the terminal. The list offers the properties the
// property-name table has for the object's type, then any other the object defines; a
// defined one is drawn red. The entry shown in the controls goes into the working function
// container when the user selects another entry, presses Update or the sheet checks the
// page: a digital property switches between an OFF and an ON value by a bit signal, an
// analog one takes the value of a word, array or string signal.

#include "objects/graphics/DAnaProp.h"
#include "objects/graphics/DDigProp.h"
#include "ui/dialogs/CTabCtrlDialogGeneral.h"
#include "ui/dialogs/IOAddressEntry.h"

#include <cstdint>
#include <string>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace td {

class CIOButton;
class CJQListBox;
class CZEVEditOem;
class DBase;
class DFuncContainer;

class CPropPage : public CTabCtrlDialogGeneral {
public:
    static constexpr int32_t kListId = 1404;
    static constexpr int32_t kSpecialGroupId = 1499;
    static constexpr int32_t kSpecialNameId = 1497;
    static constexpr int32_t kAddId = 744;
    static constexpr int32_t kDigitalId = 1488;
    static constexpr int32_t kAnalogId = 1489;
    static constexpr int32_t kUpdateId = 221;
    static constexpr int32_t kClearId = 223;
    static constexpr int32_t kSignalId = 338;
    static constexpr int32_t kDatatypeId = 335;
    static constexpr int32_t kOffValueId = 1402;
    static constexpr int32_t kOnValueId = 1401;
    static constexpr int32_t kLengthId = 1431;
    static constexpr int32_t kDescriptionId = 1510;
    // The list value of a name the property-name table does not offer.
    static constexpr uint32_t kNotPredefined = 868;

    explicit CPropPage(DBase& object);
    ~CPropPage() override;

    // The shown entry into the container; a failure names the control to focus.
    bool Validate(PageValidationResult& result) override;
    // Enter: nothing; the shown entry reaches the container through Validate.
    void OnOK() override {}
    // Lists the properties of the object's current function container afresh.
    void Reload() override;

    CJQListBox* List() const { return m_list; }
    QRadioButton* DigitalRadio() const { return m_digital; }
    QRadioButton* AnalogRadio() const { return m_analog; }
    QLineEdit* SignalEdit() const { return m_address; }
    QComboBox* DatatypeCombo() const { return m_datatype; }
    QLineEdit* OffEdit() const;
    QLineEdit* OnEdit() const;
    QLineEdit* LengthEdit() const { return m_length; }
    QLineEdit* SpecialNameEdit() const { return m_specialName; }
    QGroupBox* SpecialGroup() const { return m_specialGroup; }
    QPushButton* AddButton() const { return m_add; }
    QPushButton* UpdateButton() const { return m_update; }
    QPushButton* ClearButton() const { return m_clear; }
    QPlainTextEdit* Description() const { return m_description; }

private:
    void reloadList();
    void updateModeControls();
    void switchKind();
    // Applies the shown entry, then shows the newly selected one; false (the list back on
    // the shown entry) when the shown entry is refused.
    bool selectionChanged(PageValidationResult* result);
    bool applySelection(PageValidationResult* result);
    // Builds and checks the shown entry and puts it in place of the entry's property.
    bool storeEntry(PageValidationResult* result);
    void removeSelection();
    void onClear();
    void onAdd();
    void onUpdate();
    // Reads the texts, mode and length from the controls; false for a length the edit
    // cannot take.
    bool readControls();
    void showTexts();
    DProp* propertyOfRow(int row) const;
    void setPropertyOfRow(int row, DProp* property);
    int findRow(const QString& text) const;
    void appendRow(const QString& text, uint32_t value);

    DBase& m_object;
    DFuncContainer* m_functions = nullptr;
    DDigProp m_digitalScratch;
    DAnaProp m_analogScratch;
    DProp* m_current = &m_digitalScratch;
    IOAddressEntry m_entry;
    bool m_specialMode = false;
    int m_selection = -1;
    std::string m_offText;
    std::string m_onText;
    int32_t m_mode = 0;
    uint32_t m_lengthValue = 0;

    CJQListBox* m_list = nullptr;
    QGroupBox* m_specialGroup = nullptr;
    QLineEdit* m_specialName = nullptr;
    QPushButton* m_add = nullptr;
    QRadioButton* m_digital = nullptr;
    QRadioButton* m_analog = nullptr;
    QPushButton* m_update = nullptr;
    QPushButton* m_clear = nullptr;
    QLabel* m_signalLabel = nullptr;
    QLineEdit* m_address = nullptr;
    CIOButton* m_browse = nullptr;
    QComboBox* m_datatype = nullptr;
    QLineEdit* m_ioName = nullptr;
    QLabel* m_offLabel = nullptr;
    CZEVEditOem* m_off = nullptr;
    QLabel* m_onLabel = nullptr;
    CZEVEditOem* m_on = nullptr;
    QLabel* m_lengthLabel = nullptr;
    QLineEdit* m_length = nullptr;
    QPlainTextEdit* m_description = nullptr;
};

} // namespace td
