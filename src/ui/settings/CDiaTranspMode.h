#pragma once
// The station number (0 to 32) of the serial transparent mode of the "50" and "90"
// families, in the project's printer/transparent/no-protocol port. The up-down wraps
// around: above 32 comes 0, below 0 comes 32. The project's station changes only on OK,
// and only to a number the model accepts.

#include "ui/dialogs/CDiaGeneral.h"

class QSpinBox;

namespace td {

class CDiaTranspMode : public CDiaGeneral {
public:
    static constexpr int kMaxStation = 32;

    explicit CDiaTranspMode(QWidget* parent = nullptr);

    QSpinBox* GetStationBox() const { return m_station; }
    void StoreToProject() override;

protected:
    bool OnInitDialog() override;
    // A station the model refuses keeps the dialog open with the focus on it.
    void OnOK() override;

private:
    QSpinBox* m_station;
};

} // namespace td
