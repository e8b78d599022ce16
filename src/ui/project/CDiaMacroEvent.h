#pragma once
// "Macro event": one step of a macro, either an action on a signal ("I/O", with its event
// and the event's value) or a jump to a block. The dialog edits its own copy of the step;
// OK leaves the checked step for GetMacroStep. A step of another key function shows no
// radio and comes back unchanged.

#include "objects/lists/DMacroKey.h"
#include "ui/dialogs/CDiaGeneral.h"
#include "ui/dialogs/IOAddressEntry.h"

#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace td {

class CIOButton;
class CIOEdit;

class CDiaMacroEvent : public CDiaGeneral {
    Q_OBJECT
public:
    enum ItemId : int32_t {
        kIORadio = 1026, kAddress = 338, kBrowse = 339, kIndexCombo = 334, kStationCombo = 335, kSignalName = 1034,
        kEventLabel = 551, kEvent = 565, kEventValueLabel = 336, kEventValue = 531, kJumpRadio = 1027,
        kBlockNumber = 564, kBlockName = 1005,
    };

    explicit CDiaMacroEvent(QWidget* parent = nullptr);
    ~CDiaMacroEvent() override;

    void SetMacroStep(const DMacroKey& step) { m_step.Assign(step); }
    // The macro has a jump already: the dialog offers no second one.
    void DisallowBlockJump() { m_jumpPermitted = false; }
    void GetMacroStep(DMacroKey& step) const { step.Assign(m_step); }

    void OnInitItems() override;
    bool Validate() override;
    void StoreToProject() override;

    void LoadStep(const DMacroKey& step);
    void SaveStep(DMacroKey& step);
    void UpdateControls();

private:
    void onIORadio();
    void onJumpRadio();

    DMacroKey m_step;
    // Holds the signal of the entry and the choices of the controls.
    DMacroKey m_binding;
    bool m_jumpPermitted = true;
    bool m_ioSupported = false;
    bool m_jumpSupported = false;
    IOAddressEntry m_io;

    QRadioButton* m_ioRadio;
    CIOEdit* m_address;
    CIOButton* m_browse;
    QComboBox* m_indexCombo;
    QComboBox* m_stationCombo;
    QLineEdit* m_signalName;
    QLabel* m_eventLabel;
    QComboBox* m_event;
    QLabel* m_eventValueLabel;
    QLineEdit* m_eventValue;
    QRadioButton* m_jumpRadio;
    QComboBox* m_blockNumber;
    QComboBox* m_blockName;
};

} // namespace td
