#pragma once
// "Offset Gain Calculation": works out the offset and gain of a linear scaling (panel value
// = controller value x gain + offset) from the controller's raw value range and the panel's
// value range, and writes them into the caller's offset and gain edits on OK. The panel
// range comes from the caller's edits, or else its real or whole-number variables, and goes
// back to the same place. Numbers read as single precision and print with "%g".

#include "ui/dialogs/CDiaGeneral.h"

#include <cstdint>

class QLineEdit;

namespace td {

class CDiaOffsetGainCalc : public CDiaGeneral {
public:
    static constexpr int32_t kPanelLowId = 943;
    static constexpr int32_t kPanelHighId = 944;
    static constexpr int32_t kControllerLowId = 945;
    static constexpr int32_t kControllerHighId = 946;
    static constexpr int32_t kOffsetId = 947;
    static constexpr int32_t kGainId = 948;

    // The offset and gain edits are required; of each end's panel sources the first given
    // counts, in the order edit, real, whole number.
    CDiaOffsetGainCalc(QLineEdit* panelLowWindow, QLineEdit* panelHighWindow, QLineEdit* offsetWindow,
                       QLineEdit* gainWindow, QWidget* parent, double* panelLowReal = nullptr,
                       double* panelHighReal = nullptr, int32_t* panelLowInt = nullptr,
                       int32_t* panelHighInt = nullptr);

    QLineEdit* PanelLowEdit() const { return m_panelLowEdit; }
    QLineEdit* PanelHighEdit() const { return m_panelHighEdit; }
    QLineEdit* ControllerLowEdit() const { return m_controllerLowEdit; }
    QLineEdit* ControllerHighEdit() const { return m_controllerHighEdit; }
    QLineEdit* OffsetEdit() const { return m_offsetEdit; }
    QLineEdit* GainEdit() const { return m_gainEdit; }

    void OnInitItems() override { Initialise(); }
    // Writes into the caller's controls and variables only; the project is not touched.
    bool ValidateAndStore() override;

private:
    // One end of the panel range: where it comes from and goes back to.
    struct PanelEnd {
        QLineEdit* window = nullptr;
        double* real = nullptr;
        int32_t* integer = nullptr;
    };

    void Initialise();
    void Recalculate();
    void WriteBack();
    // Fills the edit from the end's first source and reads its number.
    void loadEnd(const PanelEnd& end, QLineEdit* edit, double& value);
    static void storeEnd(const PanelEnd& end, const QLineEdit* edit);

    QLineEdit* m_panelLowEdit;
    QLineEdit* m_panelHighEdit;
    QLineEdit* m_controllerLowEdit;
    QLineEdit* m_controllerHighEdit;
    QLineEdit* m_offsetEdit;
    QLineEdit* m_gainEdit;
    double m_panelLow = 0;
    double m_panelHigh = 0;
    double m_controllerLow = 0;
    double m_controllerHigh = 0;
    double m_gain = 0;
    double m_offset = 0;
    PanelEnd m_low;
    PanelEnd m_high;
    QLineEdit* m_offsetWindow;
    QLineEdit* m_gainWindow;
    bool m_initialised = false;
};

} // namespace td
