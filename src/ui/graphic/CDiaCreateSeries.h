#pragma once
// "Create series": whether rows or columns are added, in which direction and how many.
// The direction buttons and the count's label read as the chosen kind.

#include "ui/dialogs/CDiaGeneral.h"

#include <array>
#include <cstdint>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace td {

class CDiaCreateSeries : public CDiaGeneral {
    Q_OBJECT
public:
    enum ItemId : int32_t {
        kSeriesGroup = 857, kRows = 702, kColumns = 703, kDirectionGroup = 858, kFirstDirection = 704,
        kSecondDirection = 705, kCountLabel = 859, kCount = 528,
    };

    explicit CDiaCreateSeries(QWidget* parent = nullptr);

    // 0 rows, 1 columns; -1 before the dialog ran.
    int32_t GetMode() const { return m_mode; }
    // 0 the first direction (down, right), 1 the second (up, left); -1 before.
    int32_t GetDirection() const { return m_direction; }
    uint32_t GetCount() const { return m_count; }

    void OnInitItems() override;

protected:
    bool DoDataExchange(bool save) override;

private:
    void showRows();
    void showColumns();

    int32_t m_mode = -1;
    int32_t m_direction = -1;
    uint32_t m_count = 0;

    std::array<QRadioButton*, 2> m_kinds{};
    std::array<QRadioButton*, 2> m_directions{};
    QLabel* m_countLabel;
    QLineEdit* m_countEdit;
};

} // namespace td
