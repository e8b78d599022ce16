#pragma once
// The access page of the analog numeric objects: the operator input and security level of
// the small access page, and the minimum and maximum value the operator may enter.

#include "ui/sheets/DiaInputMini.h"

class QLabel;
class QLineEdit;

namespace td {

class DiaGrAnaNumericInput : public DiaInputMini {
public:
    static constexpr int32_t kMinLabelId = 153;
    static constexpr int32_t kMaxLabelId = 154;
    static constexpr int32_t kMinEditId = 224;
    static constexpr int32_t kMaxEditId = 225;

    explicit DiaGrAnaNumericInput(uint32_t captionId) : DiaInputMini(captionId) {}

    QLabel* MinLabel() const { return m_minLabel; }
    QLabel* MaxLabel() const { return m_maxLabel; }
    QLineEdit* MinEdit() const { return m_min; }
    QLineEdit* MaxEdit() const { return m_max; }

    double maxValue = 0;
    double minValue = 0;

protected:
    void CreateControls() override;

private:
    QLabel* m_minLabel = nullptr;
    QLabel* m_maxLabel = nullptr;
    QLineEdit* m_min = nullptr;
    QLineEdit* m_max = nullptr;
};

} // namespace td
