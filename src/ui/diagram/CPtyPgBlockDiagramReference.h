#pragma once
// The "Reference" page of the Block Manager settings: orthogonal or straight lines, the 3D
// look, and between which levels references are shown.

#include "ui/dialogs/CPropertyPageGeneral.h"

#include <cstdint>

class QCheckBox;
class QLabel;
class QRadioButton;

namespace td {

class CPtyPgBlockDiagramReference : public CPropertyPageGeneral {
public:
    enum ItemId : int32_t {
        kOrthogonal = 760, kStraight = 761, k3DLook = 767, kToLower = 762, kToSame = 763, kToHigher = 764,
        kOrthogonalIcon = 771, kStraightIcon = 772
    };

    CPtyPgBlockDiagramReference();

    // The index of the checked style button: 0 orthogonal routes, 1 straight lines.
    int32_t drawStraight = 0;
    bool ref3DLook = false;
    bool toLower = false;
    bool toSame = false;
    bool toHigher = false;

protected:
    void CreateControls() override;
    bool DoDataExchange(bool save) override;

private:
    QRadioButton* m_orthogonal = nullptr;
    QRadioButton* m_straight = nullptr;
    QCheckBox* m_3DLook = nullptr;
    QCheckBox* m_toLower = nullptr;
    QCheckBox* m_toSame = nullptr;
    QCheckBox* m_toHigher = nullptr;
};

} // namespace td
