#pragma once
// A bar that fills from the left with a percentage centred on it; the text takes the
// background colour over the filled part and the bar colour over the rest.

#include <QColor>
#include <QWidget>

#include <algorithm>

namespace td {

class CPercentBar : public QWidget {
    Q_OBJECT
public:
    // The bar colour defaults to the active title bar's colour, read once at start-up.
    static QColor DefaultBarColor();

    explicit CPercentBar(QWidget* parent = nullptr, int maximum = 100, QColor bar = DefaultBarColor(),
                         QColor background = QColor(255, 255, 255));

    // Limited to the maximum; repaints only when it changed.
    void SetPos(int position);
    int GetPos() const { return m_position; }
    int GetMaximum() const { return m_maximum; }
    // The percentage as painted: three places, right-aligned, and a percent sign.
    QString GetText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // A maximum of 0 counts as 1 so the percentage never divides by 0.
    int divisor() const { return m_maximum > 0 ? m_maximum : 1; }
    int shown() const { return std::clamp(m_position, 0, divisor()); }

    int m_maximum;
    int m_position = 0;
    QColor m_bar;
    QColor m_background;
};

} // namespace td
